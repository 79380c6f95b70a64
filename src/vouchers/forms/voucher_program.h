// The list programs of the seven voucher kinds, as the command registry starts them: in the
// program frame (menu disabled, the keys below at rest), the list screen of the kind opens on the
// working month and keeps its keys while it is open, and when it closes the month's core tables
// are backed up (origin marks blanked on a single machine) and the menu is rebuilt.
#pragma once

#include "data/voucher_kind.h"
#include "shell/program_host.h"
#include "vouchers/forms/voucher_list_screen.h"

namespace quvel::vouchers::forms {

// The list keys `actions` gives keep their action; the others (F5, F6, F7, F11, F12) get the
// list's own.
// Requires: host.keys is not null.
void runVoucherProgram(data::VoucherKind kind, const shell::ProgramHost& host,
                       ListKeyActions actions = {});

void cn_phieuthu(const shell::ProgramHost& host);   // cash receipts
void cn_phieuchi(const shell::ProgramHost& host);   // cash payments
void cn_baoco(const shell::ProgramHost& host);      // bank credit notes
void cn_baono(const shell::ProgramHost& host);      // bank debit notes
void cn_banthieu(const shell::ProgramHost& host);   // credit sales
void cn_muathieu(const shell::ProgramHost& host);   // credit purchases
void cn_phieukhac(const shell::ProgramHost& host);  // other vouchers

// Registers the seven programs under their names (cn_phieuthu ...).
// Requires: `host` and everything it refers to outlive the registry's use of them.
void registerVoucherPrograms(shell::ProgramHost& host);

}  // namespace quvel::vouchers::forms
