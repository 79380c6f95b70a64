/*
 * Merges the monthly registers and disposals in three phases: check and read, work out in memory,
 * write. readMonthTable fills RangeRows in month order; consolidateRegister then sums the figures
 * per file number and picks the row that stands for each file by pointers into those rows. refill
 * writes the three results to their work tables. The month order of the reading is what makes the
 * first row met for a file its earliest one.
 */
#include "fixedassets/register_consolidation.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "ledger/range_period.h"
#include "platform/table/field_codec.h"
#include "platform/table/row_appender.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::fixedassets {

namespace {

namespace fs = std::filesystem;
using text::Decimal;

// One stored row of a month's register or disposals, in the month table's field order.
struct MonthRow {
    // Raw field text, so a row can go to a work table without being parsed; file numbers are
    // compared in this untrimmed form.
    std::vector<std::string> values;
    // Zero means the first month of the range, which the choice of rows and the blank thang both
    // rely on.
    size_t month = 0;  // index into the range's months
};

// Owns the rows of the run. The lists of kept rows point into `files`, so that vector must not
// grow once they are being built.
struct RangeRows {
    std::vector<std::string> registerNames, disposalNames;
    std::vector<MonthRow> files;      // every month's register, month by month, stored order
    std::vector<MonthRow> disposals;  // the same for the disposals
};

std::vector<std::string> fieldNames(const table::RecordLayout& layout) {
    std::vector<std::string> names;
    for (const auto& field : layout.fields) names.push_back(field.name);
    return names;
}

// The rows of one month table in stored order, each in the layout's field order.
Status readMonthTable(const fs::path& file, const table::RecordLayout& layout, size_t month,
                      std::vector<MonthRow>& out) {
    auto opened = table::Table::open(file, &layout, table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& t = **opened;
    std::vector<int> fields;
    for (const auto& field : layout.fields) {
        // Positions are looked up by name in each file, so a month table with its columns in
        // another order still yields rows in layout order.
        fields.push_back(t.fieldIndex(field.name));
        if (fields.back() < 0)
            return Status::error(file.string() + ": no field " + field.name);
    }
    for (t.goTop(); !t.eof(); t.skip()) {
        MonthRow row{{}, month};
        row.values.reserve(fields.size());
        for (int field : fields) row.values.emplace_back(t.raw(field));
        out.push_back(std::move(row));
    }
    return t.close();
}

// The first month of the range whose register or disposals is missing, with the message that
// names it; ok when every month has both.
Status checkMonths(const fs::path& dataFolder, const std::vector<data::Period>& months) {
    // KHTS is tested before GIAM within a month, so a month lacking both is reported for its
    // register.
    for (const data::Period month : months)
        for (const char* family : {"KHTS", "GIAM"}) {
            const std::string name = data::periodStem(family, month) + ".DBF";
            if (!table::tableExists(dataFolder, name))
                return Status::error(ledger::monthWithoutDataMessage(
                    data::monthText(month), data::yearText(month), name));
        }
    return Status::ok();
}

// Totals of one file number over the range; depreciatedMonths goes up once for each register row
// whose khkn is not zero.
struct Sums {
    Decimal khkn, dc_ng, dctgkh;
    long depreciatedMonths = 0;
};

// Gives -1 for an unknown name. consolidateRegister uses the results directly as subscripts, so
// the names it asks for must stay in the register layout.
int indexOf(const std::vector<std::string>& names, std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return int(i);
    return -1;
}

// Replaces the contents of `work`. `names` gives the column for each position in a row, so both
// must have the same length and order. The old rows are gone once zap succeeds, which is why the
// callers read and work out their data beforehand.
Status refill(table::Table& work, const std::vector<std::string>& names,
              const std::vector<std::vector<std::string>>& rows) {
    if (Status s = work.zap(); !s) return s;
    table::RowAppender appender(work, names);
    appender.reserve(rows.size());
    for (const auto& row : rows)
        if (Status s = appender.add(row); !s) return s;
    return appender.finish();
}

// A walk over the rows in file-number order (rows of one file in their order), told to the
// progress form; the rows themselves keep the order in which they are written.
void showWalk(const ConsolidationProgress& progress, const std::vector<const MonthRow*>& rows,
              int mahoso) {
    if (!progress.walk) return;
    std::vector<std::string_view> keys;
    keys.reserve(rows.size());
    for (const MonthRow* row : rows) keys.push_back(row->values[mahoso]);
    // Sorts views of the file numbers, not the rows, so the order of writing is untouched; the
    // views point into the rows, which must outlive the walk.
    std::stable_sort(keys.begin(), keys.end());
    Progress shown = progress.walk(long(keys.size()));
    long step = 0;
    for (std::string_view key : keys) shown.step(++step, progress.walkText + text::trimmed(key));
}

}  // namespace

const std::string& consolidationMonthText() {
    static const std::string text =
        text::vni("Chöông trình ñang toång hôïp soá lieäu ñeán thaùng: ");
    return text;
}

const std::string& consolidationProgressText() {
    static const std::string text = text::vni("Chöông trình ñang xöû lyù: ");
    return text;
}

std::string monthStamp(data::Period month) {
    return data::monthText(month) + "/" + data::yearText(month);
}

Status consolidateRegister(const fs::path& dataFolder, data::Period first, data::Period last,
                           const ConsolidationProgress& progress) {
    // Equal ends pass: a range of one month has no later files, and each consolidated row then has
    // a blank thang.
    if (last < first) return Status::error(ledger::invalidMonthRangeMessage());
    const std::vector<data::Period> months = ledger::monthsOf(first, last);
    if (Status s = checkMonths(dataFolder, months); !s) return s;

    RangeRows rows;
    rows.registerNames = fieldNames(data::assetRegisterLayout());
    rows.disposalNames = fieldNames(data::assetDisposalLayout());
    for (size_t m = 0; m < months.size(); ++m) {
        if (progress.month) progress.month(consolidationMonthText() + monthStamp(months[m]));
        if (Status s = readMonthTable(data::periodFile(dataFolder, "KHTS", months[m]),
                                      data::assetRegisterLayout(), m, rows.files);
            !s)
            return s;
        if (Status s = readMonthTable(data::periodFile(dataFolder, "GIAM", months[m]),
                                      data::assetDisposalLayout(), m, rows.disposals);
            !s)
            return s;
    }

    const auto& names = rows.registerNames;
    const int mahoso = indexOf(names, "mahoso");
    const int khkn = indexOf(names, "khkn");
    const int dc_ng = indexOf(names, "dc_ng");
    const int dctgkh = indexOf(names, "dctgkh");

    // The files of the first month keep their row of that month; a file first standing in a
    // later month keeps its earliest row, stamped with its month.
    std::unordered_set<std::string> inFirstMonth;
    // Covers the rows of the first month as well as later ones, so each kept row finds its totals
    // here by file number.
    std::unordered_map<std::string, Sums> sums;
    for (const MonthRow& row : rows.files) {
        const std::string& key = row.values[mahoso];
        if (row.month == 0) inFirstMonth.insert(key);
        Sums& file = sums[key];
        // Parsed once for two uses, the sum and the month count. With khkn of 100, 0 and 100 in
        // three months, the file gets khkn 200 and tgsdtn 2.
        const Decimal amount = table::codec::parseNumber(row.values[khkn]);
        file.khkn += amount;
        file.dc_ng += table::codec::parseNumber(row.values[dc_ng]);
        file.dctgkh += table::codec::parseNumber(row.values[dctgkh]);
        // A negative khkn counts as well, since the test excludes zero alone.
        if (!amount.isZero()) ++file.depreciatedMonths;
    }
    std::vector<const MonthRow*> kept;
    {
        // Holds each later row of a file absent from the first month, repeats included. A file
        // standing in the second, third and fourth months takes three steps in this walk and one
        // in the walk over `kept`.
        std::vector<const MonthRow*> later;
        for (const MonthRow& row : rows.files)
            if (row.month > 0 && !inFirstMonth.count(row.values[mahoso])) later.push_back(&row);
        showWalk(progress, later, mahoso);
        // insert succeeds for the first row of a file number alone, and the rows run month by
        // month, so the earliest row is kept and the others are passed over.
        std::unordered_set<std::string> seen;
        for (const MonthRow* row : later)
            if (seen.insert(row->values[mahoso]).second) kept.push_back(row);
    }
    // These rows follow the later files in KHTSTH and are not tested against `seen`: a number
    // repeated within the first month keeps each of its rows, each with the file's totals.
    for (const MonthRow& row : rows.files)
        if (row.month == 0) kept.push_back(&row);

    std::vector<std::string> consolidatedNames = names;
    // The two extra columns must stay in the order in which the loop below appends their values:
    // thang, then tgsdtn.
    consolidatedNames.insert(consolidatedNames.end(), {"thang", "tgsdtn"});
    std::vector<std::vector<std::string>> consolidated;
    consolidated.reserve(kept.size());
    showWalk(progress, kept, mahoso);
    for (const MonthRow* row : kept) {
        const Sums& file = sums.at(row->values[mahoso]);
        // Works on a copy because the same rows are written to KHTSTH_CU afterwards, where each
        // month must keep its own figures.
        std::vector<std::string> values = row->values;
        table::codec::numberText(file.khkn, 0, values[khkn]);
        table::codec::numberText(file.dc_ng, 0, values[dc_ng]);
        table::codec::numberText(file.dctgkh, 0, values[dctgkh]);
        // A blank thang marks a file of the first month. In a range of three months, a file first
        // found in the second has month 1 and gets the stamp of months[1].
        values.push_back(row->month == 0 ? std::string() : monthStamp(months[row->month]));
        values.emplace_back();
        table::codec::numberText(Decimal(file.depreciatedMonths), 0, values.back());
        consolidated.push_back(std::move(values));
    }

    // Copies the month rows with their month as the last value, matching the thang added last to
    // historyNames and disposalNames. Rows of the first month are stamped here too, unlike in
    // KHTSTH.
    const auto stamped = [&](const std::vector<MonthRow>& monthRows) {
        std::vector<std::vector<std::string>> out;
        out.reserve(monthRows.size());
        for (const MonthRow& row : monthRows) {
            out.push_back(row.values);
            out.back().push_back(monthStamp(months[row.month]));
        }
        return out;
    };
    std::vector<std::string> historyNames = names;
    historyNames.push_back("thang");
    std::vector<std::string> disposalNames = rows.disposalNames;
    disposalNames.push_back("thang");

    // Every work table is opened before the first is emptied.
    auto registerTable = table::openOrCreate(dataFolder, data::consolidatedRegisterLayout(),
                                             table::OpenMode::ReadWrite);
    if (!registerTable) return registerTable.status();
    auto disposalTable = table::openOrCreate(dataFolder, data::consolidatedDisposalLayout(),
                                             table::OpenMode::ReadWrite);
    if (!disposalTable) return disposalTable.status();
    auto historyTable = table::openOrCreate(dataFolder, data::registerHistoryLayout(),
                                            table::OpenMode::ReadWrite);
    if (!historyTable) return historyTable.status();
    if (Status s = refill(**registerTable, consolidatedNames, consolidated); !s) return s;
    if (Status s = refill(**disposalTable, disposalNames, stamped(rows.disposals)); !s) return s;
    if (Status s = refill(**historyTable, historyNames, stamped(rows.files)); !s) return s;
    // Closed explicitly so that a failure in closing reaches the caller as a status.
    for (auto* work : {registerTable->get(), disposalTable->get(), historyTable->get()})
        if (Status s = work->close(); !s) return s;
    return Status::ok();
}

}  // namespace quvel::fixedassets
