/*
 * Sorts the month's depreciation rows under the codes of one catalog and turns them into detail
 * copies or summary lines, for any of four keys. A traits table holds what differs between the
 * keys, so the rest of the code is shared. The usual path is to read the catalog in code order,
 * pass it with the rows to the detail or summary builder, and write the result to the by-key
 * table. Both builders run on the same range walk and differ only in what they do with the rows of
 * each code.
 */
#include "fixedassets/depreciation_by_key.h"

#include <unordered_map>

#include "data/fixed_asset_tables.h"
#include "platform/table/row_appender.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::fixedassets {

namespace {

// What sets the keys apart: the row's key field and its width, the catalog's code, tag and name
// fields, the by-key table and its name field, and the walk's progress text.
struct KeyTraits {
    // Pointer to the row member that holds the key, which lets one grouping routine serve every
    // key.
    std::string DepreciationRow::*field;
    int width;
    const char* codeField;
    const char* tag;
    const char* nameField;
    const table::RecordLayout& layout;
    const char* keyedName;
    std::string progressText;
};

// The enum value is used directly as the index, so the entries must stand in the order of
// DepreciationKey: Department 0, AssetCode 1, Group 2, Method 3. A new key needs its entry at the
// matching place. The table is built once, on the first call, and the references handed out stay
// valid afterwards.
const KeyTraits& traitsOf(DepreciationKey key) {
    static const KeyTraits traits[] = {
        {&DepreciationRow::mabophan, 2, "mabophan", "MABOPHAN", "tenbophan",
         data::departmentDepreciationLayout(), "tenbophan",
         text::vni("Chöông trình ñang laäp baûng khaáu hao boä phaän: ")},
        {&DepreciationRow::matscd, 15, "matscd", "MATSCD", "tentscd",
         data::assetCodeDepreciationLayout(), "tentscd_c",
         text::vni("Chöông trình ñang laäp baûng khaáu hao maõ taøi saûn: ")},
        {&DepreciationRow::manhom, 2, "manhom", "MANHOM", "tennhom",
         data::groupDepreciationLayout(), "tennhom",
         text::vni("Chöông trình ñang laäp baûng khaáu hao nhoùm taøi saûn: ")},
        {&DepreciationRow::mappkh, 2, "mappkh", "MAPPKH", "tenppkh",
         data::methodDepreciationLayout(), "tenppkh",
         text::vni("Chöông trình ñang laäp baûng khaáu hao phöông phaùp khaáu hao: ")},
    };
    return traits[static_cast<int>(key)];
}

// The rows under each key, in their stored order.
using RowsOfKey = std::unordered_map<std::string, KeyRows>;

// Groups pointers, not copies, so `rows` must stay alive and unchanged while the result is in use.
// Trailing blanks are cut from the key, so "01" and "01 " fall in one group.
RowsOfKey rowsOfKey(const std::vector<DepreciationRow>& rows, const KeyTraits& traits) {
    RowsOfKey grouped;
    for (const DepreciationRow& row : rows)
        grouped[text::trimRight(row.*traits.field)].push_back(&row);
    return grouped;
}

}  // namespace

const table::RecordLayout& keyedLayout(DepreciationKey key) { return traitsOf(key).layout; }

const std::string& keyProgressText(DepreciationKey key) { return traitsOf(key).progressText; }

// Groups the rows once, then looks each catalog code up in the groups. The catalog leads the walk,
// which is why a row with an unlisted key is never reached. A range whose start lies after its end
// visits nothing.
void walkKeyRange(const std::vector<DepreciationRow>& rows, const std::vector<KeyEntry>& catalog,
                  DepreciationKey key, const KeyRange& range, const std::string& progressText,
                  const ProgressStarter& progress, const KeyVisit& visit) {
    const KeyTraits& traits = traitsOf(key);
    const RowsOfKey grouped = rowsOfKey(rows, traits);
    // Both ends and each code are padded to the key's width, so the comparison is between texts of
    // equal length.
    const std::string from = text::padRight(range.from, traits.width);
    const std::string to = text::padRight(range.to, traits.width);
    const KeyRows none;
    Progress shown = progress ? progress(long(catalog.size())) : Progress{};
    long visited = 0;
    for (const KeyEntry& entry : catalog) {
        const std::string code = text::padRight(entry.code, traits.width);
        // Skipped codes are not counted, so the steps can end below the total the progress opened
        // with: 10 catalog rows with 3 in range step 1, 2, 3 of 10.
        if (code < from || code > to) continue;
        ++visited;
        if (shown.isOpen()) shown.step(visited, progressText + text::trimmed(entry.code));
        // The code must be trimmed the same way as the keys in rowsOfKey, or the lookup would
        // miss.
        const auto it = grouped.find(text::trimRight(entry.code));
        visit(entry, it == grouped.end() ? none : it->second);
    }
}

std::vector<KeyedRow> rowsByKey(const std::vector<DepreciationRow>& rows,
                                const std::vector<KeyEntry>& catalog, DepreciationKey key,
                                const KeyRange& range, const ProgressStarter& progress) {
    std::vector<KeyedRow> keyed;
    walkKeyRange(rows, catalog, key, range, keyProgressText(key), progress,
                 [&](const KeyEntry& entry, const KeyRows& ofKey) {
                     // Restarts for each code, so two codes with 2 and 3 rows are numbered 1, 2
                     // and 1, 2, 3. The number is set on the copy; the source row keeps its own.
                     long stt = 0;
                     for (const DepreciationRow* row : ofKey) {
                         keyed.push_back({*row, entry.name});
                         keyed.back().row.stt = ++stt;
                     }
                 });
    return keyed;
}

std::vector<KeyedRow> summaryByKey(const std::vector<DepreciationRow>& rows,
                                   const std::vector<KeyEntry>& catalog, DepreciationKey key,
                                   const KeyRange& range, const ProgressStarter& progress) {
    std::vector<KeyedRow> lines;
    walkKeyRange(rows, catalog, key, range, keyProgressText(key), progress,
                 [&](const KeyEntry& entry, const KeyRows& ofKey) {
                     // Leaving before a line is made keeps the numbering free of gaps: with rows
                     // under the first and third codes only, the lines are numbered 1 and 2.
                     if (ofKey.empty()) return;
                     KeyedRow line;
                     line.row.stt = long(lines.size()) + 1;
                     line.name = entry.name;
                     if (key == DepreciationKey::AssetCode) line.row.dvt = entry.dvt;
                     for (const DepreciationRow* row : ofKey) {
                         line.row.soluong += row->soluong;
                         line.row.thanhtien += row->thanhtien;
                         line.row.hmlkktcq += row->hmlkktcq;
                         line.row.gtcl += row->gtcl;
                         line.row.khkn += row->khkn;
                         line.row.gtclcks += row->gtclcks;
                     }
                     lines.push_back(std::move(line));
                 });
    return lines;
}

// Sets the code order that walkKeyRange requires. Field errors are checked once after the loop,
// and a failure returns no entries at all.
Result<std::vector<KeyEntry>> readKeyCatalog(table::Table& catalog, DepreciationKey key) {
    const KeyTraits& traits = traitsOf(key);
    if (Status ordered = catalog.setOrder(traits.tag); !ordered) return ordered;
    const bool withUnit = key == DepreciationKey::AssetCode;
    std::vector<KeyEntry> entries;
    entries.reserve(catalog.count());
    for (catalog.goTop(); !catalog.eof(); catalog.skip())
        entries.push_back({catalog.getString(traits.codeField), catalog.getString(traits.nameField),
                           withUnit ? catalog.getString("dvt") : std::string()});
    if (const Status& status = catalog.fieldStatus(); !status) return status;
    return entries;
}

// Replaces the table's contents; a failed emptying returns before any row is appended.
Status writeKeyedRows(table::Table& table, DepreciationKey key, const std::vector<KeyedRow>& rows) {
    if (Status emptied = table.zap(); !emptied) return emptied;
    std::vector<std::string> names = sharedRowFieldNames();
    // The name field goes last in the list because its value is pushed last for each row; the two
    // orders must agree.
    names.emplace_back(traitsOf(key).keyedName);
    table::RowAppender appender(table, names);
    appender.reserve(rows.size());
    std::vector<std::string> values;
    for (const KeyedRow& keyed : rows) {
        sharedRowValues(keyed.row, values);
        values.push_back(keyed.name);
        if (Status added = appender.add(values); !added) return added;
    }
    // The write counts as successful only if finishing the appender succeeds too.
    return appender.finish();
}

}  // namespace quvel::fixedassets
