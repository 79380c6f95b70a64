// The month books' own layout parameters; the steps every book shares once it has computed its
// rows (messages, the work table's refill, the show, the export copy) are the ledger's.
#pragma once

#include "ledger/book_output.h"
#include "platform/report/report_parameters.h"
#include "shell/shell_context.h"

namespace quvel::books {

using ledger::bookOutput;
using ledger::exportBook;
using ledger::noAccountMessage;
using ledger::noDataMessage;
using ledger::openBookTable;
using ledger::outputBook;
using ledger::refillBookTable;
using shell::tellFailure;

// The parameters of every book's layout: the company's particulars and the working month
// (tencongty, diachi, masothue, thang, nam, kybc); each book adds its own.
report::ReportParameters bookParameters(const shell::ShellContext& context);

}  // namespace quvel::books
