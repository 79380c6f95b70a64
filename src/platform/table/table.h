// A dBase-format table file (FoxPro 2 flavour, .FPT memo file beside it) opened as a cursor:
// the current row, an order (physical, a named tag of the layout, or a temporary order), an
// optional filter, and reads and writes of fields by name. Deleted rows are invisible to every
// read, seek, scan and count until pack. Rows are read in place from a read-only mapping of the
// file (row_mapping.h); writes reach the file at once. FORMAT.md draws the bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/status.h"
#include "platform/table/record_layout.h"
#include "platform/text/decimal.h"

namespace quvel::table {

enum class OpenMode { ReadOnly, ReadWrite };

// What opening does with a table in which a numeric field holds bytes that are not a number, or
// a date field bytes that are not a date (FORMAT.md: what opening checks): Refuse gives the error
// naming the file, the row and the field; Open opens the table with the error kept in
// fieldStatus(), for a screen where the value can be typed again.
enum class BadValues { Refuse, Open };

// Where the first such value lies: its row's physical number (0 when every value reads) and the
// field's index.
struct ValueFault {
    uint32_t recno = 0;
    int field = -1;
};

// How seek compares a key: Prefix matches a row whose key begins with the sought text (the
// text 131 is found by a seek for 13, any row by an empty key); Exact asks for the whole key
// (blank-padded to the tag's key length).
enum class SeekMode { Prefix, Exact };

// The stored bytes of every field of one row, in the order of the table's fields; for copying
// rows between tables of the same or a similar shape (fields matched by name).
struct RowValues {
    std::vector<std::string> names;
    std::vector<std::string> values;  // raw field bytes; memo and picture fields hold their text
};

class TableImpl;

class Table {
  public:
    // Creates an empty table (and its memo file when the layout has memo or picture fields).
    // Fails when the file exists.
    static Result<std::unique_ptr<Table>> create(const std::filesystem::path& file,
                                                 const RecordLayout& layout);
    // Opens an existing table. With a layout, its tags are built; without one, the fields come
    // from the file and there are no tags. ReadWrite locks the file against a second writer;
    // ReadOnly reads the rows as they were when it opened. A damaged, truncated or foreign file
    // is an error that names it; so is a row (not deleted) whose numeric or date field does not
    // read as a number or a date, unless `badValues` is Open.
    static Result<std::unique_ptr<Table>> open(const std::filesystem::path& file,
                                               const RecordLayout* layout = nullptr,
                                               OpenMode mode = OpenMode::ReadOnly,
                                               BadValues badValues = BadValues::Refuse);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::filesystem::path& path() const;
    const std::vector<FieldDef>& fields() const;  // as the file declares them
    int fieldIndex(std::string_view name) const;  // case-insensitive; -1 when absent
    bool isReadOnly() const;

    // Navigation in the current order, skipping deleted and filtered-out rows.
    void goTop();
    void goBottom();
    void skip(long rows = 1);
    bool go(uint32_t recno);  // false (and eof) when recno is out of range or deleted
    bool eof() const;
    bool bof() const;
    uint32_t recno() const;        // physical number of the current row, from 1
    uint32_t recordCount() const;  // physical rows in the file, deleted ones included
    size_t count() const;          // visible rows: not deleted, passing the filter

    // The current row. Requires: !eof(). Reading a field the table does not have is an error:
    // it reads as empty, and the table keeps the first such error (naming the file and the
    // field) in fieldStatus(), which close() returns too; the first one is also written to
    // stderr, so that a misspelt field is never silent.
    std::string getString(std::string_view field) const;  // C: the bytes, trailing blanks kept
    text::Decimal getNumber(std::string_view field) const;
    Date getDate(std::string_view field) const;
    bool getLogical(std::string_view field) const;
    std::string getMemo(std::string_view field) const;  // M and G: the block's bytes
    // The same, with the error when the memo pointer is damaged or outside the memo file, or
    // the table has no such field (getMemo reads such a memo as empty).
    Result<std::string> readMemo(std::string_view field) const;
    // Fast path for scans: the stored bytes, in place; good until this table writes, packs,
    // zaps or closes.
    std::string_view raw(int fieldIndex) const;
    text::Decimal getNumber(int fieldIndex) const;
    const RecordView& current() const;
    RowValues row() const;
    // Ok, or what keeps the table's values from being read as they are: the first read by name
    // of a field the table does not have (it stays until close); rows lost because another
    // program shortened the file while it was open (the scans end there; it stays until
    // close); a value that is not a number or a date (BadValues::Open), which lasts until that
    // value is replaced by a good one or its row deleted, the next such value then taking its
    // place.
    const Status& fieldStatus() const;
    ValueFault valueFault() const;

    // Writes to the current row; a value that does not fit its field is refused, never cut
    // (numbers round half away from zero to the field's decimals; text may only lose trailing
    // blanks). The bytes form takes a field's stored text for any type: digits for N,
    // YYYYMMDD for D, T or F for L, the memo's bytes for M and G.
    Status replace(std::string_view field, std::string_view bytes);
    Status replace(std::string_view field, text::Decimal value);  // N
    Status replace(std::string_view field, Date value);           // D
    Status replace(std::string_view field, bool value);           // L
    Status replace(std::string_view field, const char* bytes) {
        return replace(field, std::string_view(bytes));
    }
    Status setRow(const RowValues& values);  // the fields of `values` that this table has
    // The fields of `values` that this table has, as setRow would store them in the current
    // row (each field's bytes as the file would hold them; a memo field keeps the text given),
    // or the refusal setRow would give; nothing is written.
    Result<RowValues> storedRow(const RowValues& values) const;

    Status append();  // a blank row at the end, which becomes current
    // A row with these values at the end (as append then setRow, in one write).
    Status appendRow(const RowValues& values);
    // `rows` at the end, in their order, as appendRow for each gives them (the file the same,
    // byte for byte), in one write: every row is checked first, and when one is refused nothing
    // is written and the error names the file, the row (its number and its place among `rows`)
    // and the field. The last row becomes current. Fields are looked up once for a run of rows
    // with the same names. RowAppender does the same for rows given one by one.
    Status appendRows(const std::vector<RowValues>& rows);
    Status deleteCurrent();
    Status pack();  // drops deleted rows: a new file written beside the old and renamed over
    Status zap();   // drops every row, the same way

    // Orders and search.
    Status setOrder(std::string_view tagName);  // "" for the physical order
    void setTemporaryOrder(TagDef tag);         // an order made now, kept current while set
    std::string order() const;                  // the tag's name, "" for physical
    // Positions on the first row of the current order whose key matches; on no match, eof.
    bool seek(std::string_view key, SeekMode mode = SeekMode::Prefix);
    void setFilter(RowPredicate filter);  // an empty predicate clears it
    // From the top of the current order, the first visible row for which `condition` holds.
    bool locate(const RowPredicate& condition);
    bool continueLocate(const RowPredicate& condition);  // the next one after the current row

    // Closes the files; the error of fieldStatus(), if any.
    Status close();
    // Exchanges the opened files, orders, filters and current rows of the two tables: a table
    // that others hold by reference takes over a copy reopened after its file was replaced.
    void swap(Table& other) noexcept { m_impl.swap(other.m_impl); }

  private:
    friend class RowAppender;
    explicit Table(std::unique_ptr<TableImpl> impl);
    std::unique_ptr<TableImpl> m_impl;
};

// The file in `folder` whose name is `name` without regard to case; `folder / name` with the
// stem in upper case when there is none.
std::filesystem::path resolveTableFile(const std::filesystem::path& folder, std::string_view name);
bool tableExists(const std::filesystem::path& folder, std::string_view name);

// The table `layout.stem` of `folder` opened in `mode`, made empty from the layout first when
// the folder lacks it (a work table, or a folder made before the table was installed).
Result<std::unique_ptr<Table>> openOrCreate(const std::filesystem::path& folder,
                                            const RecordLayout& layout, OpenMode mode);

// Copies a table file and its memo file (when there is one) to `target` (a file path); the
// memo file takes the target's stem.
Status copyTableFile(const std::filesystem::path& source, const std::filesystem::path& target);

// Held while the program works on a data folder; a second program on the same folder is refused.
// The lock is on the folder itself (no lock file), so nothing in the folder can be deleted to
// break it.
class FolderLock {
  public:
    static Result<std::unique_ptr<FolderLock>> acquire(const std::filesystem::path& folder);
    ~FolderLock();

  private:
    explicit FolderLock(int fd) : m_fd(fd) {}
    int m_fd;
};

}  // namespace quvel::table
