// The month-end closing run thuchien_buttoan_kctd: the closing date and the families asked in
// khoang_ngay_kc, the date tested against the working month, the chosen families' earlier
// vouchers removed and the month's closing entries posted as the other vouchers KC01, KC02,
// KC03 and GT01 (closing_plan.h), all in one change of the month's CT and CTCT: the tables are
// written as staged copies and moved over the month's files once every write has succeeded.
//
// Generated lines carry the other voucher's stamp at once (loaict "TH", sapxep "07", soct the
// number, ngayct the date), so the books that group by date, sort code, kind and number keep
// the four vouchers apart; each header carries the total of its lines in sotien.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "closing/closing_plan.h"
#include "data/period.h"
#include "platform/base/date.h"
#include "platform/base/status.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"
#include "shell/staged_tables.h"

namespace quvel::closing {

// What a run posted and what it found, for its final note.
struct ClosingReport {
    int linesPosted = 0;
    std::vector<PlannedLine> negativeLines;  // posted with their negative amount
    std::vector<ClosingPair> unfit;          // catalog pairs that fit no rule
    std::vector<ClosingPair> parents;        // catalog pairs that name a parent account
    // Accounts of classes 5 to 9 whose opening and month's lines leave a balance after the run:
    // the account (trimmed) and its debit balance (negative for a credit balance).
    std::vector<std::pair<std::string, text::Decimal>> leftWithBalance;
};

// The closing date's month by the closing-day rule, and its year, are the working month's. A
// blank date fits no month.
bool closingDateFits(Date date, data::Period working, int closingDay);

// Removes the chosen families' earlier vouchers from the month's CT and CTCT and posts the
// month's closing entries dated `date`, all or nothing.
Result<ClosingReport> postClosingEntries(const std::filesystem::path& dataFolder,
                                         data::Period month, Date date, ClosingSwitches switches,
                                         shell::StagingFaults faults = {});

// The final note (VNI): the done text, the lines posted, the negative ones, the pairs that fit
// no rule or name a parent, and the accounts left with a balance.
std::string closingNote(const ClosingReport& report);

// The program. Cancel, or both switches "K": nothing changes and nothing is shown. The chosen
// date is kept in BienChung.tungay before it is tested, a refused one too.
Status thuchien_buttoan_kctd(shell::ShellContext& context, shell::DialogService& dialogs,
                             shell::StagingFaults faults = {});

}  // namespace quvel::closing
