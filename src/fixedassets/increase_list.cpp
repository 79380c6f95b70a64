/*
 * Builds the list by running the shared depreciationRows walk under rules of its own, then giving
 * each row the caption its ghichu calls for, so the marks the walk leaves in ghichu decide the
 * grouping.
 */
#include "fixedassets/increase_list.h"

#include "platform/text/literal.h"

namespace quvel::fixedassets {

const std::string& increaseProgressText() {
    static const std::string text =
        text::vni("Chöông trình ñang laäp baûng tình hình taêng taøi saûn: ");
    return text;
}

// Any mark other than kNewFileRow and kCostChangeRow falls through to the disposals' caption, so a
// further kind of row would need a test of its own here.
const std::string& increaseListCaption(const std::string& ghichu) {
    static const std::string added = text::vni("Taøi saûn coá ñònh taêng");
    static const std::string changed = text::vni("Ñieàu chænh nguyeân giaù");
    static const std::string disposed = text::vni("Taøi saûn coá ñònh giaûm");
    if (ghichu == kNewFileRow) return added;
    if (ghichu == kCostChangeRow) return changed;
    return disposed;
}

std::vector<DepreciationRow> increaseListRows(const std::vector<RegisterFile>& files,
                                              const std::vector<DisposalRow>& disposals,
                                              const RowCatalogs& catalogs, data::Period first,
                                              int closingDay, const RowFilters& filters,
                                              const ProgressStarter& progress) {
    // A rule not set here keeps the default of RowRules, so a changed default reaches this list
    // too.
    RowRules rules;
    rules.newByInvoiceDate = true;
    rules.newFilesOnly = true;
    rules.bareCostChanges = true;
    rules.monthsDepreciated = false;
    rules.fileRowsText = increaseProgressText();
    std::vector<DepreciationRow> rows =
        depreciationRows(files, disposals, catalogs, first, closingDay, filters, progress, rules);
    for (DepreciationRow& row : rows) row.tieude = increaseListCaption(row.ghichu);
    return rows;
}

}  // namespace quvel::fixedassets
