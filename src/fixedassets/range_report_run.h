// The opening steps of every fixed-asset report over a range of months, in this order: the month
// range, asked on the working month and checked (every month must hold its ledger, its asset
// register KHTS and its disposals GIAM); the register and the disposals of the range consolidated
// into KHTSTH, GIAMTH and KHTSTH_CU (register_consolidation.h); the report's own selection, asked
// from the first and the last code of its catalog and kept in the settings. Any refusal, Cancel
// or blank bound ends the run there with every message already shown; the work tables are
// touched only once the whole range has been read.
//
// A report program reads:
//
//     const shell::ProgramRun run(context);
//     if (!run.month()) return shell::tellFailure(context, run.month().status());
//     auto range = askAssetMonthRange(context, dialogs, *run.month());
//     if (!range) return shell::tellFailure(context, range.status());
//     if (!*range) return Status::ok();
//     if (Status built = consolidateAssetRange(context, **range); !built) return built;
//     auto chosen = askSelection(context, dialogs, catalog, bounds, "tubophan", "denbophan");
//     ...
//     auto consolidated = readConsolidatedRange(context.session.ddata1);
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/period.h"
#include "fixedassets/depreciation_range_dialogs.h"
#include "fixedassets/depreciation_rows.h"
#include "fixedassets/register_consolidation.h"
#include "ledger/range_period.h"
#include "platform/base/status.h"
#include "shell/dialogs/dialog_description.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/reports/khoang_thang.h"
#include "shell/reports/range_settings.h"
#include "shell/shell_context.h"

namespace quvel::fixedassets {

// The month range of the run: khoang_thang opened with both ends on `workingMonth`; after OK the
// range is kept in tuthang and denthang, then checked as every month-range report checks it
// (ledger::askMonthRange), each month also needing its KHTS and GIAM. None when the run ends
// there; a failure when the settings cannot be read or written (nothing is shown for it).
Result<std::optional<ledger::RangePeriod>> askAssetMonthRange(shell::ShellContext& context,
                                                              shell::DialogService& dialogs,
                                                              data::Period workingMonth);

// How the consolidation's walk over the files is told.
enum class RangeSums {
    Depreciation,  // the range reports: "Chöông trình ñang xöû lyù: "
    TotalsOnly,    // the increases and decreases list: "Chöông trình ñang tính toång khaáu hao: "
};

// The consolidation of the range, with the month being read shown in the status line and the
// walks under the progress form. A failure is shown (titled with the program) and returned.
Status consolidateAssetRange(shell::ShellContext& context, const ledger::RangePeriod& range,
                             RangeSums sums = RangeSums::Depreciation);

// Whether a bound holds only blanks.
bool isBlankBound(const std::string& bound);

// The selection of the run: the key range of `start` set to the first and the last code of
// `defaults` (both blank for an empty table), the dialog asked, and after OK the chosen bounds
// kept in the settings fields `fromField` and `toField` before anything is checked. None after
// Cancel or when either bound is blank; a failure when the catalog or the settings cannot be read
// or written (nothing is shown for it).
template <class Values>
Result<std::optional<Values>> askSelection(shell::ShellContext& context,
                                           shell::DialogService& dialogs,
                                           const shell::LookupCatalog& defaults,
                                           KeyBounds<Values> bounds, const char* fromField,
                                           const char* toField, Values start = {}) {
    if (Status primed = primeBounds(defaults, start.*bounds.from, start.*bounds.to); !primed)
        return primed;
    std::optional<Values> chosen = askRange(dialogs, std::move(start));
    if (!chosen) return std::optional<Values>{};
    const std::string& from = (*chosen).*bounds.from;
    const std::string& to = (*chosen).*bounds.to;
    if (Status stored = shell::writeSettings(context.session.ddata1,
                                             {{fromField, from}, {toField, to}});
        !stored)
        return stored;
    if (isBlankBound(from) || isBlankBound(to)) return std::optional<Values>{};
    return chosen;
}

// The consolidated range as the reports read it, after the rows without a file number have been
// deleted from GIAMTH and KHTSTH (for good): KHTSTH in file-number order (with tgsdtn), GIAMTH in
// stored order (month order), the asset codes' groups.
using ConsolidatedRange = RowSources;
Result<ConsolidatedRange> readConsolidatedRange(const std::filesystem::path& dataFolder);

// "Töø thaùng " + tuthang trimmed + "->" + denthang trimmed (VNI), from the settings.
Result<std::string> rangeTitle(const std::filesystem::path& dataFolder);

// The variables of a range report: khoang_thang's, then the selection dialog's.
template <class Values>
std::vector<std::string> rangeProgramFields() {
    std::vector<std::string> fields = shell::dialogFieldNames<shell::KhoangThang>();
    for (std::string& name : shell::dialogFieldNames<Values>()) fields.push_back(std::move(name));
    return fields;
}

}  // namespace quvel::fixedassets
