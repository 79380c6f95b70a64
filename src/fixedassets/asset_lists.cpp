/*
 * Computes the month's file lists in memory: tables are read into plain vectors, the vectors
 * become list rows, and the rows become named text values for the work tables. The three lists
 * that walk the files share selectedFiles, which has depreciationRows choose and compute the rows
 * and then finds the file each row came from. The list builders filter, number and complete those
 * rows with names from the catalogs. The fully depreciated list starts from finished month rows
 * instead. The matching of rows to files goes forward only, so the files must come in file-number
 * order.
 */
#include "fixedassets/asset_lists.h"

#include <unordered_map>

#include "fixedassets/depreciation_range_dialogs.h"
#include "platform/table/field_codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::fixedassets {

namespace {

using text::Decimal;

// The key a code is looked up by: its text without trailing blanks.
std::string keyOf(const std::string& code) { return text::trimRight(code); }

// A catalog's names by code; the first row of a code is the one a seek finds.
class NameIndex {
  public:
    explicit NameIndex(const std::vector<CodeName>& entries) {
        // try_emplace leaves an existing key alone, so the first entry wins: with "01" and later
        // "01  " in the catalog both have the key "01", and the second name is ignored.
        for (const CodeName& entry : entries) m_names.try_emplace(keyOf(entry.code), entry.name);
    }
    // The reference points into this index, also for an unknown code, where it is the blank
    // member; it must not outlive the index. An unknown code therefore gives a blank name and the
    // file stays in its list.
    const std::string& nameOf(const std::string& code) const {
        const auto it = m_names.find(keyOf(code));
        return it == m_names.end() ? m_blank : it->second;
    }

  private:
    std::unordered_map<std::string, std::string> m_names;
    std::string m_blank;
};

// A file's row of the month's depreciation with the file's place in the register.
struct SelectedFile {
    DepreciationRow row;
    // Position in the vector given to selectedFiles, not a record number; it holds as long as that
    // vector keeps its order.
    size_t file;
};

// The files of the selection with their rows as the month's depreciation makes them (kind by
// the booking month against `reference`), in file-number order, `progress` stepped with `lead`
// once per file kept.
std::vector<SelectedFile> selectedFiles(const std::vector<RegisterFile>& files,
                                        const RowCatalogs& groups, data::Period reference,
                                        int closingDay, const ListSelection& selection,
                                        const std::string& lead, const ProgressStarter& progress) {
    const std::vector<DepreciationRow> rows =
        depreciationRows(files, {}, groups, reference, closingDay, selection);
    std::vector<SelectedFile> selected;
    selected.reserve(rows.size());
    // Without a starter a default Progress stands in, and steps are made only while it is open.
    // The total is the whole register but the steps count the files kept, so a range that keeps 3
    // of 200 files ends at 3.
    Progress shown = progress ? progress(long(files.size())) : Progress{};
    // The file rows are the first block, a part of the files in their order.
    size_t next = 0;
    for (const DepreciationRow& row : rows) {
        // Later blocks, such as the cost changes, hold rows with file numbers too; going on would
        // pair them with files and list a file again.
        if (row.ghichu != kNewFileRow && row.ghichu != kOldFileRow) break;
        while (next < files.size() && files[next].mahoso != row.mahoso) ++next;
        // Reached when no remaining file has the row's number. The walk does not turn back, so
        // files out of order would end the list here with the rest of the rows left out.
        if (next == files.size()) break;
        selected.push_back({row, next});
        if (shown.isOpen()) shown.step(long(selected.size()), lead + text::trimmed(row.mahoso));
        // Steps past the matched file, so each file is paired at most once. With files 0001, 0003,
        // 0005 and rows 0001, 0005, the first row takes position 0, the walk passes 0003, and the
        // second row takes position 2.
        ++next;
    }
    return selected;
}

// Copies out the register part of each file, because the depreciation rows are made from plain
// register files. The copy keeps the order, so the positions returned index the caller's `files`
// just as well.
std::vector<SelectedFile> selectedFiles(const std::vector<ListedFile>& files,
                                        const RowCatalogs& groups, const ListSelection& selection,
                                        const std::string& lead, const ProgressStarter& progress) {
    std::vector<RegisterFile> register_;
    register_.reserve(files.size());
    for (const ListedFile& file : files) register_.push_back(file.file);
    // Every booked file is old against the last month there is; these lists keep both kinds.
    return selectedFiles(register_, groups, {12, data::kLastYear}, 31, selection, lead, progress);
}

// Full depreciation counts this month's amount: cost 1200 with 1100 accumulated and 100 this month
// is full, with 1000 accumulated it is not. A cost of 0 never counts, though 0 would reach its
// sum; a negative cost with nothing accumulated does count.
bool isFullyDepreciated(const DepreciationRow& row) {
    return !row.thanhtien.isZero() && !(row.thanhtien > row.hmlkktcq + row.khkn);
}

// The values of the shared row fields under their names, to pick a work table's fields from.
class SharedValues {
  public:
    // Must be called before a value is asked for by name: until then m_values is empty while the
    // names are not. Each call replaces the values of the row before, so callers copy what they
    // keep.
    void of(const DepreciationRow& row) { sharedRowValues(row, m_values); }
    // Names and values run in parallel, so the position of the name is that of its value. A name
    // that is not a shared field gives a blank, not an error.
    const std::string& operator[](const std::string& name) const {
        const auto& names = sharedRowFieldNames();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return m_values[i];
        return m_blank;
    }
    const std::vector<std::string>& all() const { return m_values; }

  private:
    std::vector<std::string> m_values;
    std::string m_blank;
};

// The values of a work-table row are strings, so a number must be turned into text before it joins
// them.
std::string numberOf(Decimal value) {
    std::string text;
    table::codec::numberText(value, 0, text);
    return text;
}

}  // namespace

// Like the two texts below, built on the first call and kept for the program's run, so the
// reference stays good. The text ends in a blank because the file number is appended directly.
const std::string& methodRegistrationProgressText() {
    static const std::string text = text::vni(
        "Chöông trình ñang laäp baûng ñaêng kyù phöông phaùp khaáu hao hoà sô: ");
    return text;
}

const std::string& fileListingProgressText() {
    static const std::string text = text::vni("Chöông trình ñang laäp baûng chi tieát hoà sô: ");
    return text;
}

const std::string& assetCardProgressText() {
    static const std::string text =
        text::vni("Chöông trình ñang laäp theû taøi saûn coá ñònh hoà sô: ");
    return text;
}

// Selects and computes first, then drops rows by kind and by cost. The progress has therefore
// already counted files that do not appear in the list.
std::vector<MethodRegistrationRow> methodRegistrationRows(const std::vector<RegisterFile>& files,
                                                          const ListCatalogs& catalogs,
                                                          data::Period reference, int closingDay,
                                                          const ListSelection& selection,
                                                          const std::string& tatca,
                                                          const ProgressStarter& progress) {
    const NameIndex methods(catalogs.methods);
    const bool everyFile = takesFullyDepreciated(tatca);
    std::vector<MethodRegistrationRow> rows;
    for (SelectedFile& selected :
         selectedFiles(files, catalogs.groups, reference, closingDay, selection,
                       methodRegistrationProgressText(), progress)) {
        DepreciationRow& row = selected.row;
        if (row.ghichu != kOldFileRow) continue;  // booked in the month or later
        // Compares with the accumulated depreciation alone, unlike isFullyDepreciated: cost 1200
        // with 1200 accumulated is dropped, but 1100 accumulated and 100 this month stays. A file
        // with both at 0 is dropped too.
        if (!everyFile && row.thanhtien == row.hmlkktcq) continue;
        // Numbered only after the filters, so a dropped file leaves no gap.
        row.stt = long(rows.size()) + 1;
        rows.push_back({std::move(row), methods.nameOf(files[selected.file].mappkh)});
    }
    return rows;
}

std::vector<FileListingRow> fileListingRows(const std::vector<ListedFile>& files,
                                            const ListCatalogs& catalogs,
                                            const ListSelection& selection,
                                            const ProgressStarter& progress) {
    const NameIndex departments(catalogs.departments);
    const NameIndex methods(catalogs.methods);
    // Holds pointers into catalogs.notes, which must stay unchanged while the rows are built. If a
    // file number has several notes, the first in stored order is used.
    std::unordered_map<std::string, const FileNote*> notes;
    for (const FileNote& note : catalogs.notes) notes.try_emplace(keyOf(note.mahoso), &note);

    std::vector<FileListingRow> rows;
    for (SelectedFile& selected : selectedFiles(files, catalogs.groups, selection,
                                                fileListingProgressText(), progress)) {
        const ListedFile& file = files[selected.file];
        FileListingRow row;
        row.row = std::move(selected.row);
        // Replaces the number that came with the depreciation row, so the listing counts its own
        // rows from 1.
        row.row.stt = long(rows.size()) + 1;
        row.particulars = file.particulars;
        if (const auto note = notes.find(keyOf(file.file.mahoso)); note != notes.end()) {
            row.ghichu = note->second->ghichu;
            row.hinhanh = note->second->hinhanh;
        }
        row.tenbophan = departments.nameOf(file.file.mabophan);
        row.tenppkh = methods.nameOf(file.file.mappkh);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Leaves stt as the depreciation rows set it, since assetCardValues does not pass it on.
std::vector<AssetCardRow> assetCardRows(const std::vector<ListedFile>& files,
                                        const ListCatalogs& catalogs,
                                        const ListSelection& selection,
                                        const ProgressStarter& progress) {
    const NameIndex departments(catalogs.departments);
    std::vector<AssetCardRow> rows;
    for (SelectedFile& selected : selectedFiles(files, catalogs.groups, selection,
                                                assetCardProgressText(), progress)) {
        const ListedFile& file = files[selected.file];
        rows.push_back({std::move(selected.row), file.particulars.nuocsx,
                        departments.nameOf(file.file.mabophan)});
    }
    return rows;
}

std::vector<DepreciationRow> fullyDepreciatedRows(const std::vector<DepreciationRow>& monthRows) {
    std::vector<DepreciationRow> rows;
    for (const DepreciationRow& row : monthRows) {
        if (!isFullyDepreciated(row)) continue;
        // Builds a fresh row rather than clearing a copy, so a field later added to
        // DepreciationRow stays at its default here unless it is copied too.
        if (row.ghichu == kCostChangeRow) {
            DepreciationRow change;
            change.mahoso = row.mahoso;
            change.matscd = row.matscd;
            change.tentscd = row.tentscd;
            change.dvt = row.dvt;
            change.thanhtien = row.thanhtien;
            change.dctgkh = row.dctgkh;
            change.ghichu = row.ghichu;
            rows.push_back(std::move(change));
        } else {
            rows.push_back(row);
        }
        // Set after the push, so both kinds of row share one count starting at 1.
        rows.back().stt = long(rows.size());
    }
    return rows;
}

std::vector<table::RowValues> methodRegistrationValues(
    const std::vector<MethodRegistrationRow>& rows) {
    std::vector<std::string> names = sharedRowFieldNames();
    // Appended last, as its value is below: names and values are matched by position.
    names.push_back("tenppkh");
    std::vector<table::RowValues> values;
    values.reserve(rows.size());
    SharedValues shared;
    for (const MethodRegistrationRow& row : rows) {
        shared.of(row.row);
        table::RowValues out{names, shared.all()};
        out.values.push_back(row.tenppkh);
        values.push_back(std::move(out));
    }
    return values;
}

std::vector<table::RowValues> fileListingValues(const std::vector<FileListingRow>& rows) {
    // The shared fields' ghichu is the file's note here.
    std::vector<std::string> names = sharedRowFieldNames();
    for (const char* name : {"nuocsx", "congsuattk", "sanluongtk", "nguonvontt", "lydotang",
                             "hinhanh", "tenbophan", "tenppkh"})
        names.push_back(name);
    std::vector<table::RowValues> values;
    values.reserve(rows.size());
    SharedValues shared;
    for (const FileListingRow& row : rows) {
        shared.of(row.row);
        table::RowValues out{names, shared.all()};
        // Relies on ghichu being the last of the shared fields. A field added after it in
        // sharedRowFieldNames would be overwritten by the note, and ghichu would keep the row's
        // kind.
        out.values[sharedRowFieldNames().size() - 1] = row.ghichu;
        const FileParticulars& p = row.particulars;
        // Must follow the order of the names appended above, since nothing else ties a value to
        // its field.
        for (const std::string& value :
             {p.nuocsx, p.congsuattk, numberOf(p.sanluongtk), p.nguonvontt, p.lydotang,
              row.hinhanh, row.tenbophan, row.tenppkh})
            out.values.push_back(value);
        values.push_back(std::move(out));
    }
    return values;
}

std::vector<table::RowValues> assetCardValues(const std::vector<AssetCardRow>& rows) {
    // The shared fields a card takes; the same list gives the names and drives the picking of the
    // values, so the two cannot drift apart. A misspelt name would yield a blank column without an
    // error.
    static const std::vector<std::string> kShared{
        "mahoso",   "matscd", "tentscd", "dvt",    "soluong", "thanhtien", "sothangkh",
        "tgdakh",   "dctgkh", "hmlkktcq", "khkn",  "gtcl",    "gtclcks",   "ngayhd",
        "sohd",     "ngaydvsd", "mappkh", "mabophan"};
    std::vector<std::string> names = kShared;
    names.push_back("nuocsx");
    names.push_back("bophansd");
    std::vector<table::RowValues> values;
    values.reserve(rows.size());
    SharedValues shared;
    for (const AssetCardRow& row : rows) {
        shared.of(row.row);
        table::RowValues out{names, {}};
        for (const std::string& name : kShared) out.values.push_back(shared[name]);
        out.values.push_back(row.nuocsx);
        out.values.push_back(row.bophansd);
        values.push_back(std::move(out));
    }
    return values;
}

Result<std::vector<ListedFile>> readListedFiles(table::Table& files) {
    auto read = readRegisterFiles(files);
    if (!read) return read.status();
    std::vector<ListedFile> listed;
    listed.reserve(read->size());
    // The same order again, for the particulars.
    size_t at = 0;
    // Pairs by position, not by number: it needs readRegisterFiles to leave its order set on the
    // table and to have returned one entry for each row walked here. Otherwise a file would get
    // another's particulars.
    for (files.goTop(); !files.eof() && at < read->size(); files.skip(), ++at) {
        ListedFile file{std::move((*read)[at]), {}};
        file.particulars.nuocsx = files.getString("nuocsx");
        file.particulars.congsuattk = files.getString("congsuattk");
        file.particulars.sanluongtk = files.getNumber("sanluongtk");
        file.particulars.nguonvontt = files.getString("nguonvontt");
        file.particulars.lydotang = files.getString("lydotang");
        listed.push_back(std::move(file));
    }
    // The getters return plain values, so a field that could not be read shows up only here; the
    // whole list is then given up.
    if (const Status& status = files.fieldStatus(); !status) return status;
    return listed;
}

Result<std::vector<CodeName>> readCodeNames(table::Table& catalog, const char* codeField,
                                            const char* nameField) {
    // Without a tag the rows come in stored order, and that decides which of two rows with the
    // same code NameIndex keeps.
    if (Status ordered = catalog.setOrder(""); !ordered) return ordered;
    std::vector<CodeName> entries;
    entries.reserve(catalog.count());
    for (catalog.goTop(); !catalog.eof(); catalog.skip())
        entries.push_back({catalog.getString(codeField), catalog.getString(nameField)});
    if (const Status& status = catalog.fieldStatus(); !status) return status;
    return entries;
}

Result<std::vector<FileNote>> readFileNotes(table::Table& notes) {
    if (Status ordered = notes.setOrder(""); !ordered) return ordered;
    std::vector<FileNote> read;
    for (notes.goTop(); !notes.eof(); notes.skip()) {
        std::string mahoso = notes.getString("mahoso");
        if (text::trimRight(mahoso).empty()) continue;  // a customer's note
        // The memos are read only for rows that are kept, and a failed one ends the reading at
        // once, so no list is printed with a note silently left out.
        auto note = notes.readMemo("ghichu");
        if (!note) return note.status();
        auto picture = notes.readMemo("hinhanh");
        if (!picture) return picture.status();
        read.push_back({std::move(mahoso), std::move(*note), std::move(*picture)});
    }
    if (const Status& status = notes.fieldStatus(); !status) return status;
    return read;
}

}  // namespace quvel::fixedassets
