// The state behind a Table: the open files, the mapping its rows are read through, the index
// tags, the order, the filter and the cursor. table_impl.cpp opens, reads and moves; table_write.cpp writes,
// packs and zaps. Only table.cpp and those two include this header.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/status.h"
#include "platform/table/dbf_header.h"
#include "platform/table/field_names.h"
#include "platform/table/file_handle.h"
#include "platform/table/index_tag.h"
#include "platform/table/memo_file.h"
#include "platform/table/row_mapping.h"
#include "platform/table/table.h"

namespace quvel::table {

class TableImpl;

// Rows checked and stored for one append of many rows, not yet written (table_append.cpp).
struct PendingRows {
    struct Memo {
        uint32_t row;  // among the pending rows, from 0
        int field;
        std::string data;
    };
    std::string records;      // the rows' records, one after another
    uint32_t rows = 0;
    std::vector<Memo> memos;  // memo and picture values, stored in the memo file with the rows

    void reserve(size_t bytes);  // room for the records
};

// One row seen through the field names; the row is found again on every read, so the view stays
// valid while rows are appended.
class RowView : public RecordView {
  public:
    explicit RowView(const TableImpl& table) : m_table(table) {}
    void point(uint32_t recno) { m_recno = recno; }
    std::string_view raw(std::string_view fieldName) const override;

  private:
    const TableImpl& m_table;
    uint32_t m_recno = 0;
};

class TableImpl : public RowAccess {
  public:
    static Result<std::unique_ptr<TableImpl>> open(const std::filesystem::path& file,
                                                   const RecordLayout* layout, OpenMode mode,
                                                   BadValues badValues = BadValues::Refuse);
    static Result<std::unique_ptr<TableImpl>> create(const std::filesystem::path& file,
                                                     const RecordLayout& layout);
    TableImpl();
    ~TableImpl() override;

    // RowAccess
    uint32_t rowCount() const override { return m_count; }
    const char* record(uint32_t recno) const override {
        return m_rows.data() + m_header.headerLength + size_t(recno - 1) * m_header.recordLength;
    }
    const RecordView& view(uint32_t recno) const override {
        m_scanView.point(recno);
        return m_scanView;
    }

    // Fields.
    const std::filesystem::path& path() const { return m_path; }
    const std::vector<FieldDef>& fields() const { return m_header.fields; }
    size_t recordLength() const { return m_header.recordLength; }
    int fieldIndex(std::string_view name) const { return m_names.find(name); }
    bool isReadOnly() const { return m_mode == OpenMode::ReadOnly; }
    std::string_view rawOf(uint32_t recno, int field) const {
        return {record(recno) + m_header.offsets[size_t(field)],
                size_t(m_header.fields[size_t(field)].width)};
    }
    bool hasRow() const { return !m_eof && m_recno >= 1 && m_recno <= m_count; }
    uint32_t currentRecno() const { return m_recno; }
    std::string_view currentRaw(int field) const {
        if (!hasRow() || field < 0 || size_t(field) >= m_header.fields.size()) return {};
        return rawOf(m_recno, field);
    }
    Result<std::string> readMemo(int field) const;
    // The field `name` for a read by name: its index, or -1 after noting the unknown name in
    // fieldStatus (and, the first time, on stderr).
    int readField(std::string_view name) const;
    const Status& fieldStatus() const {
        if (!m_fieldStatus) return m_fieldStatus;
        if (!m_lostStatus) return m_lostStatus;
        return m_badValueStatus;
    }
    ValueFault valueFault() const { return m_badValue; }
    const RecordView& current() const {
        m_currentView.point(hasRow() ? m_recno : 0);
        return m_currentView;
    }

    // Navigation.
    void goTop();
    void goBottom();
    void skip(long rows);
    bool go(uint32_t recno);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    uint32_t recno() const { return m_eof ? m_count + 1 : m_recno; }
    uint32_t recordCount() const { return m_count; }
    size_t count() const;

    // Orders and search.
    Status setOrder(std::string_view tagName);
    void setTemporaryOrder(TagDef tag);
    std::string order() const { return m_order ? m_order->name() : std::string(); }
    bool seek(std::string_view key, SeekMode mode);
    void setFilter(RowPredicate filter) { m_filter = std::move(filter); }
    bool locate(const RowPredicate& condition);
    bool continueLocate(const RowPredicate& condition);

    // Writes (table_write.cpp).
    Status replaceStored(std::string_view field, std::string_view bytes);
    Status replaceNumber(std::string_view field, text::Decimal value);
    Status replaceDate(std::string_view field, Date value);
    Status replaceLogical(std::string_view field, bool value);
    Status setRow(const RowValues& values);
    Result<RowValues> storedRow(const RowValues& values) const;
    Status append(const RowValues* values);
    // Appends of many rows (table_append.cpp). The field of each name, -1 for a name the table
    // does not have (its value is passed over, as appendRow does).
    std::vector<int> fieldsOf(const std::vector<std::string>& names) const;
    // Ok when `rows` more rows can be appended: the table is open for writing and not full.
    Status checkAppend(uint64_t rows) const;
    // Checks one row (`values[i]` for the field `fields[i]`) and adds its record to `pending`;
    // a refused value leaves `pending` as it was.
    Status addPending(const std::vector<int>& fields, const std::vector<std::string>& values,
                      PendingRows& pending) const;
    // Writes the pending rows at the end, emptying `pending`; the last becomes current.
    Status writePending(PendingRows& pending);
    Status appendRows(const std::vector<RowValues>& rows);
    Status deleteCurrent();
    Status pack();
    Status zap();
    RowValues row() const;

    Status close();

  private:
    friend class RowView;

    // Opening.
    Status load(const std::filesystem::path& file, const RecordLayout* layout, OpenMode mode,
                BadValues badValues);
    Status readRows(uint64_t fileSize, bool readsAll);
    // The rows the file holds fit the count in its header, but for what a crash while appending
    // leaves; else the error, naming the file.
    Status checkRowsFit(uint64_t fileSize) const;
    uint32_t deletedRows() const;  // counted when first asked
    // Finds the first row from `from` on (not deleted) whose numeric or date field does not
    // read as a number or a date, and keeps it in m_badValue and m_badValueStatus (ok when
    // there is none).
    void checkValues(uint32_t from);
    // After row `recno` was written or deleted: when it held the kept bad value, the check goes
    // on from there.
    void recheckValues(uint32_t recno) {
        if (m_badValue.recno != 0 && recno == m_badValue.recno) checkValues(recno);
    }
    // Whether the file was shortened under the mapping by another program, which the reads
    // then no longer show; the first time, the error goes into m_lostStatus (and to stderr).
    bool rowsLost() const;
    // `strict`: a field the table lacks is an error (a layout's tag), else it reads as empty.
    Result<std::unique_ptr<IndexTag>> makeTag(const TagDef& def, bool strict) const;
    void rebuildTags();

    // Cursor.
    bool isDeleted(uint32_t recno) const { return record(recno)[0] == '*'; }
    uint64_t rowOffset(uint32_t recno) const {
        return m_header.headerLength + uint64_t(recno - 1) * m_header.recordLength;
    }
    bool visible(uint32_t recno) const;
    void settle(uint32_t recno);  // makes `recno` current (0: eof)
    void settleAt(IndexTag::Position p);
    void toEof();
    IndexTag::Position orderPosition();
    bool stepForward();   // false at the end (then eof)
    bool stepBackward();  // false before the first row (then bof)

    // Writing.
    Status needWritableRow(std::string_view field, int& index) const;
    Status needWritableField(std::string_view field, FieldType type, const char* kind,
                             int& index) const;
    // "file, row R, field F" for a message; `ofAppend` > 0 adds the row's place in an append of
    // many rows.
    std::string where(uint32_t recno, std::string_view field, uint32_t ofAppend = 0) const;
    // Checks `bytes` for a field that is not a memo and writes its stored form (width bytes).
    Status encodeValue(uint32_t recno, int field, std::string_view bytes, char* out,
                       uint32_t ofAppend = 0) const;
    Status writeRecord(uint32_t recno, const std::string& bytes, int onlyField);
    // A write of the table file's rows: the read-only tables of this file that show those bytes
    // take their copies first, and the mapping follows the write.
    Status writeRows(const void* bytes, size_t size, uint64_t offset, uint64_t shown);
    Status writeAppended(const std::string& bytes);
    // The header's date and count as the table's, and the append mark cleared once no rows of
    // an unfinished append are left past the count.
    Status touchHeader();
    Status markAppendPending();  // sets the append mark (FORMAT.md: appends of many rows)
    Date today();  // the system's date, looked up at most once a second
    Result<std::string> storeMemo(int field, std::string_view data);
    // The values of the fields other than memo fields encoded into `rec`; the memo fields
    // found are listed in `memos` (field, place in `values`) when it is given.
    Status encodeFields(const RowValues& values, uint32_t recno, std::string& rec,
                        std::vector<std::pair<int, size_t>>* memos) const;
    // Fills `rec` from `values` (fields matched by name); every value is checked before any memo
    // is written, so a refused value leaves the files as they were.
    Status fillRow(const RowValues& values, uint32_t recno, std::string& rec);
    // Pack and zap: the rows `keep` into new files renamed over the old ones.
    // Writes the kept rows into a new table file renamed over the old one. With `rewriteMemo` the
    // memo file is rewritten too (zap); otherwise it stays as it is, so that one rename is the
    // whole change and a crash can never pair rows with the wrong memo blocks (pack).
    Status rewriteFiles(const std::vector<uint32_t>& keep, bool rewriteMemo);
    // The rows `keep` as the new table file stores them, their memos copied into `memo`.
    Result<std::string> rewrittenRows(const std::vector<uint32_t>& keep, MemoFile& memo) const;
    // Around a write of row `recno` (of `onlyField`, or all of it for -1): the tags that read
    // what changes note the row before and move it after.
    void beforeRowChange(uint32_t recno, int onlyField);
    void afterRowChange(uint32_t recno, int onlyField);

    std::filesystem::path m_path;
    OpenMode m_mode = OpenMode::ReadOnly;
    bool m_open = false;
    FileHandle m_file;
    MemoFile m_memo;
    TableHeader m_header;
    FieldNames m_names;
    RowMapping m_rows;
    uint32_t m_count = 0;              // complete rows the header counts
    mutable int64_t m_deleted = -1;    // of them, marked deleted; -1 until counted
    mutable Status m_fieldStatus;      // the first read of a field the table does not have
    mutable Status m_lostStatus;       // the file was shortened under the table
    ValueFault m_badValue;             // the first value that is not a number or a date
    Status m_badValueStatus;           // its error, naming the file, the row and the field
    uint64_t m_fileSize = 0;
    uint32_t m_diskCount = 0;  // the count, date and append mark the file's header holds
    Date m_diskDate;
    bool m_diskPending = false;
    long long m_clockSecond = -1;
    Date m_clockDate;

    std::vector<std::unique_ptr<IndexTag>> m_tags;
    std::unique_ptr<IndexTag> m_temporary;
    IndexTag* m_order = nullptr;
    RowPredicate m_filter;

    uint32_t m_recno = 0;
    bool m_eof = true;
    bool m_bof = true;
    IndexTag::Position m_position;
    const IndexTag* m_positionTag = nullptr;
    uint64_t m_positionVersion = 0;

    mutable RowView m_scanView;
    mutable RowView m_currentView;
};

}  // namespace quvel::table
