/*
 * Register files, disposals and catalog codes become depreciation rows in memory, and those rows
 * are moved to and from their table. The sources are purged and read whole into vectors; one list
 * of visits, with each file's group and filter verdict settled beforehand, then drives three
 * passes that append to a single vector. The readers set an order, walk the table and check its
 * field status once at the end. Writing relies on the list of field names and the list of values
 * keeping the same order, position by position.
 */
#include "fixedassets/depreciation_rows.h"

#include <unordered_map>
#include <unordered_set>

#include "data/fixed_asset_tables.h"
#include "platform/table/field_codec.h"
#include "platform/table/row_appender.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/blank_rows.h"
#include "shell/working_month.h"

namespace quvel::fixedassets {

namespace {

using text::Decimal;

// Codes are padded with blanks to these widths before they are compared or used as keys, so "12"
// and "12  " count as the same file number.
constexpr int kFileWidth = 4;
constexpr int kGroupWidth = 2;

// Both ends are included. With width 4, the value "12" becomes "12  ", which lies between "0012"
// and "1200" because a blank sorts before a digit. A blank `to` is not an open end: it becomes
// four blanks, and any printable code sorts after it.
bool inRange(const std::string& value, const std::string& from, const std::string& to,
             int width) {
    const std::string v = text::padRight(value, width);
    return text::padRight(from, width) <= v && v <= text::padRight(to, width);
}

// The joined catalogs: each asset code's group in TSCD, and whether NHOMTSDM has that group.
class GroupJoin {
  public:
    // Builds the lookup once, so that each file later costs one search by its asset code.
    explicit GroupJoin(const RowCatalogs& catalogs) {
        std::unordered_set<std::string> groups;
        for (const std::string& code : catalogs.groups) groups.insert(text::padRight(code, kGroupWidth));
        m_codes.reserve(catalogs.assetCodes.size());
        for (const AssetCodeGroup& code : catalogs.assetCodes) {
            // The first row of a code is the one a seek finds.
            const std::string group = text::padRight(code.manhom, kGroupWidth);
            // Codes are keyed without trailing blanks, as find() looks them up. If TSCD gives a
            // code the group "05" and the group list lacks it, `stored` is "05" and `known` is
            // blank; if the list has it, both are "05".
            m_codes.try_emplace(text::trimRight(code.matscd),
                                Entry{code.manhom, groups.contains(group) ? group : ""});
        }
    }
    // The group written into the rows: TSCD's, blank when the code is not there.
    const std::string& storedGroup(const std::string& matscd) const {
        const Entry* entry = find(matscd);
        return entry ? entry->stored : m_blank;
    }
    // The group for the filter: blank also when NHOMTSDM lacks TSCD's group.
    const std::string& filterGroup(const std::string& matscd) const {
        const Entry* entry = find(matscd);
        return entry ? entry->known : m_blank;
    }

  private:
    // `stored` goes into the rows and `known` is what the filter judges; they differ only when the
    // group list lacks the code's group.
    struct Entry {
        std::string stored, known;
    };
    const Entry* find(const std::string& matscd) const {
        const auto it = m_codes.find(text::trimRight(matscd));
        return it == m_codes.end() ? nullptr : &it->second;
    }
    std::unordered_map<std::string, Entry> m_codes;
    // Gives the two getters something lasting to refer to when a code is not found. Their
    // references point into this object, so it must outlive those who hold them.
    std::string m_blank;
};

bool passesGroup(const RowFilters& filters, const std::string& group) {
    if (!filters.byGroup) return true;
    // Without this test two blank ends would form a range that only blank groups fit.
    if (text::trimRight(filters.manhom1).empty() && text::trimRight(filters.manhom2).empty())
        return true;  // both ends blank: every file
    // A single blank end is taken literally. With manhom1 blank and manhom2 "05", files without a
    // group pass as well; with manhom1 "05" and manhom2 blank, no group passes.
    return inRange(group, filters.manhom1, filters.manhom2, kGroupWidth);
}

// The fields every row kind copies from the register.
DepreciationRow copiedFields(const RegisterFile& file, const std::string& group) {
    DepreciationRow row;
    row.mahoso = file.mahoso;
    row.matscd = file.matscd;
    row.tentscd = file.tentscd;
    row.manhom = group;
    row.dvt = file.dvt;
    row.dctgkh = file.dctgkh;
    row.ngayhd = file.ngayhd;
    row.sohd = file.sohd;
    row.mappkh = file.mappkh;
    row.mabophan = file.mabophan;
    return row;
}

// The adjustment dctgkh lengthens or shortens the life by its sign: 60 + 12 - 20 leaves 52. There
// is no floor at zero, so 60 + 0 - 61 gives -1.
Decimal remainingLife(const RegisterFile& file) {
    return file.sothangkh + file.dctgkh - file.tgdakh;
}

DepreciationRow fileRow(const RegisterFile& file, const std::string& group, data::Period reference,
                        int closingDay, const RowRules& rules) {
    DepreciationRow row = copiedFields(file, group);
    row.soluong = file.soluong;
    row.thanhtien = file.thanhtien;
    row.sothangkh = file.sothangkh;
    row.tgdakh = file.tgdakh;
    row.hmlkktcq = file.hmlkktcq;
    // With thanhtien 1200, hmlkktcq 300 and khkn 100, gtcl is 900 here and gtclcks below is 800.
    row.gtcl = file.thanhtien - file.hmlkktcq;
    row.khkn = file.khkn;
    row.gtclcks = row.gtcl - file.khkn;
    row.ngaydvsd = file.ngaydvsd;
    row.tgsdcl = remainingLife(file);
    if (rules.monthsDepreciated) row.tgsdtn = file.tgsdtn;
    const Date entered = rules.newByInvoiceDate ? file.ngayhd : file.ngaygs;
    // A file without a date counts as old, and the blank test comes first so that voucherMonth is
    // not asked about a blank date.
    const bool isNew = !entered.isBlank() && shell::voucherMonth(entered, closingDay) >= reference;
    row.ghichu = isNew ? kNewFileRow : kOldFileRow;
    return row;
}

DepreciationRow costChangeRow(const RegisterFile& file, const std::string& group,
                              const RowRules& rules) {
    DepreciationRow row = copiedFields(file, group);
    // The change goes in with its own sign, so a reduction gives a negative row. Quantity and
    // depreciation are left at their defaults, and the row adds nothing to those columns.
    row.thanhtien = file.dc_ng;
    if (!rules.bareCostChanges) {
        row.gtcl = file.dc_ng;
        row.gtclcks = file.dc_ng;
    }
    row.ghichu = kCostChangeRow;
    return row;
}

DepreciationRow disposalRow(const RegisterFile& file, const std::string& group,
                            const DisposalRow& disposal) {
    DepreciationRow row = copiedFields(file, group);
    row.soluong = -disposal.soluong;
    row.thanhtien = -disposal.thanhtien;
    // The month counts keep the register's sign and values; only the quantity and the amounts are
    // negated.
    row.sothangkh = file.sothangkh;
    row.tgdakh = file.tgdakh;
    row.hmlkktcq = -disposal.hmlkktcq;
    row.gtcl = -disposal.gtcl;
    row.khkn = -disposal.khkn;  // what the month roll subtracts
    // Worked out from fields already negated. A disposal with thanhtien 1000, hmlkktcq 400 and
    // khkn 50 gives -1000 + 400 + 50 = -550. The disposal's stored gtcl takes no part in it.
    row.gtclcks = row.thanhtien - row.hmlkktcq - row.khkn;
    row.ngaydvsd = file.ngaydvsd;
    row.tgsdcl = remainingLife(file);
    row.ghichu = kDisposalRow;
    return row;
}

}  // namespace

// Converted once, on first use, and kept for the rest of the run, so callers may hold the
// reference. The trailing blank separates the text from the file number added at each step; the
// two texts below work the same way.
const std::string& fileRowsProgressText() {
    static const std::string text =
        text::vni("Chöông trình ñang laäp baûng khaáu hao taøi saûn hoà sô: ");
    return text;
}

const std::string& costChangeProgressText() {
    static const std::string text =
        text::vni("Chöông trình laäp baûng ñieàu chænh taêng, giaûm nguyeân giaù hoà sô: ");
    return text;
}

const std::string& disposalProgressText() {
    static const std::string text =
        text::vni("Chöông trình laäp baûng tình hình giaûm taøi saûn hoà sô: ");
    return text;
}

std::vector<DepreciationRow> depreciationRows(const std::vector<RegisterFile>& files,
                                              const std::vector<DisposalRow>& disposals,
                                              const RowCatalogs& catalogs, data::Period reference,
                                              int closingDay, const RowFilters& filters,
                                              const ProgressStarter& progress,
                                              const RowRules& rules) {
    // Must live until the passes are over, since the visits point at the group strings it holds.
    const GroupJoin join(catalogs);
    // Each file's disposal rows, in stored order.
    std::unordered_map<std::string, std::vector<const DisposalRow*>> disposalsOf;
    // The map holds pointers into the caller's vector, not copies. Trimming and then padding
    // brings file numbers stored with different trailing blanks to one key; the disposal pass must
    // form its key in the same way.
    for (const DisposalRow& disposal : disposals)
        disposalsOf[text::padRight(text::trimRight(disposal.mahoso), kFileWidth)].push_back(
            &disposal);

    // The files each pass visits, with their groups.
    struct Visit {
        // Both pointers refer to data that outlives the passes: the caller's `files` and the
        // strings inside `join`.
        const RegisterFile* file;
        const std::string* group;
        // The group verdict is recorded instead of dropping the file, because a file that fails it
        // still counts in the numbering of the file rows.
        bool kept;
    };
    std::vector<Visit> visits;
    visits.reserve(files.size());
    for (const RegisterFile& file : files) {
        // A file outside the range gets no visit and so no number. With files 0001 to 0005 and a
        // range from 0003, file 0003 is number 1; if its group then fails the filter, 0004 is
        // still number 2.
        if (filters.byFile && !inRange(file.mahoso, filters.mahoso1, filters.mahoso2, kFileWidth))
            continue;
        // The group written and the group judged can differ: a file whose group is missing from
        // the group list is filtered as having none, yet its rows show TSCD's group.
        visits.push_back({&file, &join.storedGroup(file.matscd),
                          passesGroup(filters, join.filterGroup(file.matscd))});
    }

    std::vector<DepreciationRow> rows;
    // Room for a quarter more rows than visits, plus one per disposal: 100 visits and 8 disposals
    // reserve 133. It is an estimate only, and the vector still grows when cost changes are more
    // frequent.
    rows.reserve(visits.size() * 5 / 4 + disposals.size());
    const auto pass = [&](const std::string& lead, const auto& visit) {
        // Local to the pass, so one pass's form is let go before the next one opens. An empty
        // starter cannot be called, hence the default Progress, and the isOpen test below keeps it
        // from being stepped. Files outside the file range make the last step fall short of the
        // upper bound.
        Progress shown = progress ? progress(long(files.size())) : Progress{};
        long visited = 0;
        for (const Visit& v : visits) {
            ++visited;
            // Stepped for each visit, including files that the pass then leaves without a row.
            if (shown.isOpen()) shown.step(visited, lead + text::trimmed(v.file->mahoso));
            visit(v, visited);
        }
    };

    const std::string& fileRowsText =
        rules.fileRowsText.empty() ? fileRowsProgressText() : rules.fileRowsText;
    pass(fileRowsText, [&](const Visit& v, long visited) {
        if (!v.kept) return;
        DepreciationRow row = fileRow(*v.file, *v.group, reference, closingDay, rules);
        // The row has to be built before this test, since fileRow is what decides between new and
        // old.
        if (rules.newFilesOnly && row.ghichu != kNewFileRow) return;
        // The number is the place among the visits, not among the rows written, so skipped files
        // leave gaps: if the second of three is skipped, the rows carry 1 and 3.
        row.stt = visited;
        rows.push_back(std::move(row));
    });
    // The next two passes number the rows they write, so these blocks have no gaps, unlike the
    // file rows.
    long counter = 0;
    pass(costChangeProgressText(), [&](const Visit& v, long) {
        // Only a change of exactly zero is left out; a negative change gets its row like a
        // positive one.
        if (!v.kept || v.file->dc_ng.isZero()) return;
        rows.push_back(costChangeRow(*v.file, *v.group, rules));
        rows.back().stt = ++counter;
    });
    // Started again so that the disposal block has its own numbers from 1.
    counter = 0;
    pass(disposalProgressText(), [&](const Visit& v, long) {
        if (!v.kept) return;
        const auto it = disposalsOf.find(text::padRight(text::trimRight(v.file->mahoso), kFileWidth));
        if (it == disposalsOf.end()) return;
        // A file with several disposals gets one row for each, next to one another and with
        // consecutive numbers. Disposals whose file is not in the register, or was filtered out,
        // are not reached by this pass.
        for (const DisposalRow* disposal : it->second) {
            rows.push_back(disposalRow(*v.file, *v.group, *disposal));
            rows.back().stt = ++counter;
        }
    });
    return rows;
}

Status purgeBlankAssetRows(table::Table& disposals, table::Table& files) {
    // A failure on the disposals returns at once and leaves the register unpurged.
    if (Status purged = shell::purgeBlankRows(disposals, "mahoso"); !purged) return purged;
    return shell::purgeBlankRows(files, "mahoso");
}

Result<std::vector<RegisterFile>> readRegisterFiles(table::Table& files) {
    // The order set here becomes the order of the visits, and with it the order and numbering of
    // the rows in all three blocks.
    if (Status ordered = files.setOrder("MAHOSO"); !ordered) return ordered;
    std::vector<RegisterFile> read;
    read.reserve(files.count());
    for (files.goTop(); !files.eof(); files.skip()) read.push_back(registerFileOf(files));
    // registerFileOf returns bare values with no status, so reading errors are asked for here,
    // after the walk; on failure none of the files read are returned.
    if (const Status& status = files.fieldStatus(); !status) return status;
    return read;
}

RegisterFile registerFileOf(const table::Table& files) {
    RegisterFile f;
    f.mahoso = files.getString("mahoso");
    f.matscd = files.getString("matscd");
    f.tentscd = files.getString("tentscd");
    f.dvt = files.getString("dvt");
    f.sohd = files.getString("sohd");
    f.mabophan = files.getString("mabophan");
    f.mappkh = files.getString("mappkh");
    f.ngayhd = files.getDate("ngayhd");
    f.ngaygs = files.getDate("ngaygs");
    f.ngaydvsd = files.getDate("ngaydvsd");
    f.soluong = files.getNumber("soluong");
    f.thanhtien = files.getNumber("thanhtien");
    f.sothangkh = files.getNumber("sothangkh");
    f.tgdakh = files.getNumber("tgdakh");
    f.dctgkh = files.getNumber("dctgkh");
    f.dc_ng = files.getNumber("dc_ng");
    f.hmlkktcq = files.getNumber("hmlkktcq");
    f.khkn = files.getNumber("khkn");
    // Looked up by index first because not every register table has this field; without it the
    // default value stays.
    if (const int monthsDepreciated = files.fieldIndex("tgsdtn"); monthsDepreciated >= 0)
        f.tgsdtn = files.getNumber(monthsDepreciated);
    return f;
}

Result<std::vector<DisposalRow>> readDisposalRows(table::Table& disposals) {
    if (Status ordered = disposals.setOrder(""); !ordered) return ordered;
    std::vector<DisposalRow> read;
    read.reserve(disposals.count());
    // The braces fill DisposalRow by position, so the fields must be read in the order of its
    // members. Five of the six are numbers, and two of them exchanged would still compile.
    for (disposals.goTop(); !disposals.eof(); disposals.skip())
        read.push_back({disposals.getString("mahoso"), disposals.getNumber("soluong"),
                        disposals.getNumber("thanhtien"), disposals.getNumber("hmlkktcq"),
                        disposals.getNumber("gtcl"), disposals.getNumber("khkn")});
    if (const Status& status = disposals.fieldStatus(); !status) return status;
    return read;
}

Result<RowSources> readRowSources(const std::filesystem::path& dataFolder,
                                  const std::filesystem::path& filesTable,
                                  const table::RecordLayout& filesLayout,
                                  const std::filesystem::path& disposalsTable,
                                  const table::RecordLayout& disposalsLayout) {
    // Opened for writing because the purge deletes rows and packs the tables.
    auto files = table::Table::open(filesTable, &filesLayout, table::OpenMode::ReadWrite);
    if (!files) return files.status();
    auto disposals = table::Table::open(disposalsTable, &disposalsLayout, table::OpenMode::ReadWrite);
    if (!disposals) return disposals.status();
    // Both tables are open by now, so a failure to open either one has returned before anything
    // was deleted. The purge comes before the reads so that no row with a blank file number
    // reaches the vectors.
    if (Status purged = purgeBlankAssetRows(**disposals, **files); !purged) return purged;
    RowSources sources;
    auto read = readRegisterFiles(**files);
    if (!read) return read.status();
    sources.files = std::move(*read);
    auto disposed = readDisposalRows(**disposals);
    if (!disposed) return disposed.status();
    sources.disposals = std::move(*disposed);
    // Closed explicitly so that a failure to close is returned, before the catalogs are opened.
    if (Status closed = (*disposals)->close(); !closed) return closed;
    if (Status closed = (*files)->close(); !closed) return closed;

    auto codes = table::Table::open(table::resolveTableFile(dataFolder, "TSCD.DBF"),
                                    &data::assetCodeLayout());
    if (!codes) return codes.status();
    auto groups = table::Table::open(table::resolveTableFile(dataFolder, "NHOMTSDM.DBF"),
                                     &data::assetGroupLayout());
    if (!groups) return groups.status();
    auto catalogs = readRowCatalogs(**codes, **groups);
    if (!catalogs) return catalogs.status();
    sources.catalogs = std::move(*catalogs);
    return sources;
}

Result<RowCatalogs> readRowCatalogs(table::Table& assetCodes, table::Table& groups) {
    RowCatalogs catalogs;
    // Stored order matters when a code occurs twice: GroupJoin keeps the first row it meets, so
    // another order could give the code another group.
    if (Status ordered = assetCodes.setOrder(""); !ordered) return ordered;
    for (assetCodes.goTop(); !assetCodes.eof(); assetCodes.skip())
        catalogs.assetCodes.push_back(
            {assetCodes.getString("matscd"), assetCodes.getString("manhom")});
    if (const Status& status = assetCodes.fieldStatus(); !status) return status;
    // The order has no effect on GroupJoin, which puts these codes into a set.
    if (Status ordered = groups.setOrder(""); !ordered) return ordered;
    for (groups.goTop(); !groups.eof(); groups.skip())
        catalogs.groups.push_back(groups.getString("manhom"));
    if (const Status& status = groups.fieldStatus(); !status) return status;
    return catalogs;
}

// The names pair by position with what sharedRowValues writes; a field added, removed or moved
// here must be changed there in the same place.
const std::vector<std::string>& sharedRowFieldNames() {
    static const std::vector<std::string> names{
        "stt",      "mahoso", "matscd", "tentscd",  "manhom", "dvt",      "soluong", "thanhtien",
        "sothangkh", "tgdakh", "dctgkh", "hmlkktcq", "gtcl",   "khkn",     "gtclcks", "ngayhd",
        "sohd",     "ngaydvsd", "tgsdcl", "mappkh", "mabophan", "ghichu"};
    return names;
}

void sharedRowValues(const DepreciationRow& row, std::vector<std::string>& values) {
    // Also cuts off whatever the caller appended for the previous row, and lets the remaining
    // strings be reused from row to row.
    values.resize(sharedRowFieldNames().size());
    size_t i = 0;
    // Each of these helpers fills the next slot and moves `i` on, so the order of the calls below
    // is the order of the fields.
    const auto put = [&](const std::string& text) { values[i++].assign(text); };
    const auto number = [&](Decimal value) { table::codec::numberText(value, 0, values[i++]); };
    const auto date = [&](Date value) { table::codec::dateText(value, values[i++]); };
    number(row.stt);
    put(row.mahoso);
    put(row.matscd);
    put(row.tentscd);
    put(row.manhom);
    put(row.dvt);
    // Nine amounts in the order of the name list, from soluong to gtclcks; exchanging two would
    // put figures under the wrong field without any error.
    for (const Decimal* amount : {&row.soluong, &row.thanhtien, &row.sothangkh, &row.tgdakh,
                                  &row.dctgkh, &row.hmlkktcq, &row.gtcl, &row.khkn, &row.gtclcks})
        number(*amount);
    date(row.ngayhd);
    put(row.sohd);
    date(row.ngaydvsd);
    number(row.tgsdcl);
    put(row.mappkh);
    put(row.mabophan);
    put(row.ghichu);
}

DepreciationRow sharedRowOf(const table::Table& table) {
    DepreciationRow row;
    // The field is read as a decimal and only its whole part is kept, as stt is an integer in the
    // row.
    row.stt = long(table.getNumber("stt").wholePart());
    row.mahoso = table.getString("mahoso");
    row.matscd = table.getString("matscd");
    row.tentscd = table.getString("tentscd");
    row.manhom = table.getString("manhom");
    row.dvt = table.getString("dvt");
    row.soluong = table.getNumber("soluong");
    row.thanhtien = table.getNumber("thanhtien");
    row.sothangkh = table.getNumber("sothangkh");
    row.tgdakh = table.getNumber("tgdakh");
    row.dctgkh = table.getNumber("dctgkh");
    row.hmlkktcq = table.getNumber("hmlkktcq");
    row.gtcl = table.getNumber("gtcl");
    row.khkn = table.getNumber("khkn");
    row.gtclcks = table.getNumber("gtclcks");
    row.ngayhd = table.getDate("ngayhd");
    row.sohd = table.getString("sohd");
    row.ngaydvsd = table.getDate("ngaydvsd");
    row.tgsdcl = table.getNumber("tgsdcl");
    row.mappkh = table.getString("mappkh");
    row.mabophan = table.getString("mabophan");
    // Fields are found by name here, so their order in the table does not matter. tgsdtn and
    // tieude are not among the shared fields and stay at their defaults unless the caller reads
    // them.
    row.ghichu = table.getString("ghichu");
    return row;
}

Status writeDepreciationRows(table::Table& table, const std::vector<DepreciationRow>& rows) {
    // The old rows are gone from this point on, so a failure further down does not bring them
    // back.
    if (Status emptied = table.zap(); !emptied) return emptied;
    // A copy, because the two names added below must not enter the shared static list that the
    // by-key tables also use.
    std::vector<std::string> names = sharedRowFieldNames();
    names.push_back("tgsdtn");
    names.push_back("tieude");
    table::RowAppender appender(table, names);
    appender.reserve(rows.size());
    std::vector<std::string> values;
    for (const DepreciationRow& row : rows) {
        sharedRowValues(row, values);
        // The two extra values follow the shared ones in the order their names were added: tgsdtn,
        // then tieude. The next call of sharedRowValues removes them again.
        values.emplace_back();
        table::codec::numberText(row.tgsdtn, 0, values.back());
        values.push_back(row.tieude);
        // The first row refused ends the writing, and the rows after it are not tried.
        if (Status added = appender.add(values); !added) return added;
    }
    // Success depends on finish as well, so its status is returned and not dropped.
    return appender.finish();
}

Result<std::vector<DepreciationRow>> readDepreciationRows(table::Table& table) {
    // Stored order gives the rows back as writeDepreciationRows wrote them, with the three blocks
    // in their sequence; stt could not restore it, since it starts again in each block.
    if (Status ordered = table.setOrder(""); !ordered) return ordered;
    std::vector<DepreciationRow> rows;
    rows.reserve(table.count());
    for (table.goTop(); !table.eof(); table.skip()) {
        DepreciationRow row = sharedRowOf(table);
        // These two are read apart because sharedRowOf covers only the fields common to the by-key
        // tables.
        row.tgsdtn = table.getNumber("tgsdtn");
        row.tieude = table.getString("tieude");
        rows.push_back(std::move(row));
    }
    if (const Status& status = table.fieldStatus(); !status) return status;
    return rows;
}

}  // namespace quvel::fixedassets
