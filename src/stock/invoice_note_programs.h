// The programs that make the month's stock notes from its goods invoices: tao_noidung writes the
// accounts and the reason asked in khoang_nd on every sales invoice of the month; taophieunk_tudong
// and taophieuxk_tudong replace the month's receipt or issue notes with those made from the
// purchase or sales invoice lines of the groups asked in khoang_nhom1_inhd (invoice_notes.h).
// The builders run only for a business that prints its invoices with the program (sdmayin_hd
// "C"). They make the new notes apart first: a refusal, or no invoice line in the groups, ends the
// run with the month's notes as they were; when the month has notes already, only the question's
// first button replaces them, in one step through a staged copy. Headless, --answer answers it.
#pragma once

#include "platform/base/status.h"
#include "shell/program_host.h"

namespace quvel::stock {

// The programs. Every failure is shown and returned.
Status taoNoidung(const shell::ProgramHost& host);
Status taophieunkTudong(const shell::ProgramHost& host);
Status taophieuxkTudong(const shell::ProgramHost& host);

// Registers tao_noidung (no1, co1, nd1), taophieunk_tudong and taophieuxk_tudong (manhom1,
// manhom2, masp1, masp2).
// Requires: `host` and everything it refers to outlive the registry's use of them.
void registerInvoiceNotePrograms(shell::ProgramHost& host);

}  // namespace quvel::stock
