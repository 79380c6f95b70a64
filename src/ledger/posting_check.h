// The posting-line check: pass 1 of the month's data check over the month's CTCT and TK, and the
// range posting check over the gathered CTCTTH and TKTH, which every ledger and trial balance
// over a range and the statement run make before they build. Each line is tested in the stored
// order of its table: its debit and its credit account must be in the chart and be leaf
// accounts, its debit and credit amounts must be equal, and its two accounts must differ. Each
// fault gives one KQKT row, in that order, numbered from 1 over the whole check, so a line with
// two faults gives two rows.
//
// Our rule: the account test is exact. An account exists when the chart holds that very number
// (trailing blanks aside); a blank account, or one that only begins a longer number of the
// chart, does not exist (it is not judged by the kind of some longer account).
#pragma once

#include <string>
#include <vector>

#include "ledger/check_result_row.h"
#include "ledger/consolidation.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "platform/table/table.h"
#include "shell/session.h"

namespace quvel::ledger {

enum class PostingFault {
    DebitMissing,   // "Taøi khoaûn NÔÏ khoâng toàn taïi"
    DebitParent,    // "Taøi khoaûn NÔÏ phaûi laø tk Con!"
    CreditMissing,  // "Taøi khoaûn COÙ khoâng toàn taïi"
    CreditParent,   // "Taøi khoaûn COÙ phaûi laø tk Con!"
    Unbalanced,     // "Soá tieàn taøi khoaûn NÔÏ, COÙ khoâng caân baèng"
    SameAccounts,   // "Taøi khoaûn NÔÏ truøng vôùi Taøi khoaûn COÙ"
};

// The finding's text (VNI).
const std::string& postingFaultText(PostingFault fault);

// The check over `lines` (CTCT or CTCTTH, every visible row in stored order) against `chart`
// (TK or TKTH; a parent is an account whose kind begins with "Meï"). The progress form's bound
// is the number of lines and it steps once per line with "Chöông trình ñang kieåm tra buùt toaùn
// laàn 1: ", the line's kind and its number. A field a table lacks is an error naming it.
Result<std::vector<CheckResultRow>> checkPostingLines(table::Table& lines, table::Table& chart,
                                                      Progress& progress);

// The gathering's findings as KQKT rows numbered on from `firstNumber`: the account or
// customer code and name in noidung, an account's number in tkno, the row's local openings in
// stno and stco (debit, credit; a customer's receivable and payable summed), and the text (VNI
// bytes of): "Số tài khoản trùng ở tháng đầu: bỏ dòng này", "Mã khách hàng trùng ở tháng đầu: bỏ
// dòng này", "Dòng tài khoản không có số: bỏ dòng này", "Dòng khách hàng không có mã: bỏ dòng
// này", "Tài khoản mới từ tháng 03/2024: số dư đầu bằng 0", "Khách hàng mới từ tháng 03/2024: số
// dư đầu bằng 0".
std::vector<CheckResultRow> gatheringFindingRows(const std::vector<ConsolidationFinding>& findings,
                                                 long firstNumber);

// The range posting check: the lines of CTCTTH against TKTH, then the gathering's findings,
// written into KQKT of the data folder (made when missing), and KQKT shown in preview only with
// the layout kqkt_tkcon of the report folder when it holds a row. The run goes on whatever was
// found; a table that cannot be read or written, or a report that cannot be shown, is an error.
Result<std::vector<CheckResultRow>> rangePostingCheck(
    const shell::Session& session, Prompter& prompter, report::ReportService& reports,
    const std::vector<ConsolidationFinding>& findings);

}  // namespace quvel::ledger
