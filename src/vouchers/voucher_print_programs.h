// The voucher print of a list key, registered for the headless runner (quvel-dataset run): in
// the program it is F12 of a voucher list, not a command of the menus, so the program does not
// register it. The runner names the voucher by its kind's own number field and the working
// month's tables are opened as the list opens them:
//
//     quvel-dataset run --root DIR BC51_khac sophieut=0001
//
// prints receipt 0001 in its two copies through the same BC51_khac as F12 of the receipts list
// (the work tables ND1, ND11 and ND111 filled in the data folder).
#pragma once

#include "platform/base/status.h"
#include "shell/program_host.h"

namespace quvel::vouchers {

// BC51_khac of the voucher host.answers names: exactly one of the seven number fields
// (sophieut, sophieuc, sophieubc, sophieubn, sophieubt, sophieumt, sophieuk) with its number.
// A voucher that is not named, named twice or missing from the working month is refused; every
// failure is shown and returned.
Status printNamedVoucher(const shell::ProgramHost& host);

// Registers BC51_khac with the seven number fields as its fields.
// Requires: `host` and everything it refers to outlive the registry's use of it.
void registerVoucherPrintPrograms(shell::ProgramHost& host);

}  // namespace quvel::vouchers
