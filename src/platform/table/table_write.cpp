/*
 * Changes to an open table's rows, in the file and in memory together. The single-row edits check
 * that the table can be written, encode values into a copy of the row's fixed-width bytes, and
 * hand that copy to writeRecord or writeAppended. Those pass through writeRows, which keeps the
 * mapped rows in step with the file, then update the index tags and finally the header's date and
 * count. Memo data goes into the memo file first, so that a row receives a pointer to a block
 * already there. pack and zap instead build new files beside the old ones and rename them into
 * place.
 */
#include <fcntl.h>

#include <algorithm>
#include <cstring>
#include <ctime>

#include "platform/base/clock.h"
#include "platform/table/dbf_format.h"
#include "platform/table/field_codec.h"
#include "platform/table/table_files.h"
#include "platform/table/table_impl.h"

namespace quvel::table {

namespace {

bool isMemoType(FieldType t) { return t == FieldType::Memo || t == FieldType::Picture; }

// An empty text counts as blank too, so an empty value clears a numeric, date or logical field.
bool allBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The type as messages show it: the type letter, the width and, for numeric fields only, the
// decimals, as in "N 8,2".
std::string typeText(const FieldDef& f) {
    std::string t(1, char(f.type));
    t += " " + std::to_string(f.width);
    if (f.type == FieldType::Numeric) t += "," + std::to_string(f.decimals);
    return t;
}

// A memo pointer in the form the field's width calls for: four little-endian bytes in a binary
// pointer field (block 258 is stored as 02 01 00 00), formatted text otherwise. Block 0 stands for
// "no memo".
std::string memoPointer(uint32_t block, int width) {
    if (width == format::kBinaryMemoPointerWidth) {
        unsigned char bytes[4];
        format::writeLe32(bytes, block);
        return std::string(reinterpret_cast<const char*>(bytes), 4);
    }
    return codec::formatMemoPointer(block);
}

}  // namespace

// The check made before a row is edited. An empty field name asks about the row alone and leaves
// index at -1; callers that pass "" do not use the index. Otherwise index receives the field's
// position, and an unknown name is an error.
Status TableImpl::needWritableRow(std::string_view field, int& index) const {
    if (!m_open) return Status::error(m_path.string() + ": the table is closed");
    if (m_mode == OpenMode::ReadOnly)
        return Status::error(m_path.string() + ": the table is open read-only");
    if (!hasRow()) return Status::error(m_path.string() + ": there is no current row to write");
    index = -1;
    if (field.empty()) return Status::ok();
    index = fieldIndex(field);
    if (index < 0)
        return Status::error(where(m_recno, "") + ": the table has no field " + std::string(field));
    return Status::ok();
}

Status TableImpl::encodeValue(uint32_t recno, int field, std::string_view bytes, char* out,
                              uint32_t ofAppend) const {
    const FieldDef& f = m_header.fields[size_t(field)];
    auto refuse = [&](const std::string& what) {
        return Status::error(where(recno, f.name, ofAppend) + ": " + what);
    };
    const size_t width = size_t(f.width);
    switch (f.type) {
        case FieldType::Character: {
            // Only blanks may be lost past the width: "ABC  " fits a field of 3 bytes, "ABCD" is
            // refused rather than cut.
            if (bytes.size() > width && !allBlank(bytes.substr(width)))
                return refuse("a text of " + std::to_string(bytes.size()) +
                              " bytes does not fit the field (" + typeText(f) + ")");
            const size_t n = std::min(width, bytes.size());
            std::memcpy(out, bytes.data(), n);
            std::memset(out + n, ' ', width - n);
            return Status::ok();
        }
        case FieldType::Numeric: {
            // The short way: a text that can be laid out directly in the field's width and
            // decimals is done here. Anything else is parsed and formatted below, which also finds
            // the reason for a refusal.
            if (codec::formatPlainNumber(bytes, f.width, f.decimals, out)) return Status::ok();
            auto units = codec::parseMillionths(bytes);
            if (!units) return refuse("\"" + std::string(bytes) + "\" is not a number");
            // A blank number stays blank in the row instead of being written as the digits of
            // zero.
            if (allBlank(bytes)) {
                std::memset(out, ' ', width);
                return Status::ok();
            }
            auto text =
                codec::formatNumber(text::Decimal::fromMillionths(*units), f.width, f.decimals);
            if (!text)
                return refuse("the number " + std::string(bytes) + " does not fit the field (" +
                              typeText(f) + ")");
            std::memcpy(out, text->data(), width);
            return Status::ok();
        }
        case FieldType::Date: {
            if (allBlank(bytes)) {
                std::memset(out, ' ', width);
                return Status::ok();
            }
            // The check comes before the copy, which takes the field's full width from the text
            // without looking at its length.
            if (!Date::fromStored(bytes))
                return refuse("\"" + std::string(bytes) + "\" is not a date (YYYYMMDD)");
            std::memcpy(out, bytes.data(), width);  // eight digits, as stored
            return Status::ok();
        }
        case FieldType::Logical: {
            size_t first = bytes.find_first_not_of(' ');
            if (first == std::string_view::npos) {
                *out = ' ';
                return Status::ok();
            }
            char c = bytes[first];
            // The character found must also be the last one of the text: " T" is accepted, "T "
            // and "TRUE" are not. A "?" is stored as it stands, while the letters are brought to
            // the codec's own byte for true or false.
            if (bytes.size() - first != 1 || !std::strchr("TtYyFfNn?", c))
                return refuse("\"" + std::string(bytes) + "\" is not a logical value (T or F)");
            *out = c == '?' ? '?' : codec::logicalByte(codec::parseLogical(bytes.substr(first)));
            return Status::ok();
        }
        case FieldType::Memo:
        case FieldType::Picture:
            break;
    }
    return refuse("a memo field takes its text through the memo file");
}

// Appends the data to the memo file and returns the pointer bytes for the row; the row itself is
// not touched, so the caller must still write it. Each call with data adds a new block, and the
// block the row pointed to before is left alone. Empty data needs no memo file and gives the
// pointer to block 0.
Result<std::string> TableImpl::storeMemo(int field, std::string_view data) {
    const FieldDef& f = m_header.fields[size_t(field)];
    if (data.empty()) return memoPointer(0, f.width);
    if (!m_memo.isOpen()) return Status::error(where(m_recno, f.name) + ": no memo file is open");
    auto block = m_memo.append(
        data, f.type == FieldType::Picture ? format::kMemoTypePicture : format::kMemoTypeText);
    if (!block) return block.status();
    return memoPointer(*block, f.width);
}

// The calendar date is worked out again only when the second has changed, so a run of writes
// within one second asks the system clock for its date once.
Date TableImpl::today() {
    const std::time_t now = std::time(nullptr);
    if (now != m_clockSecond) {
        m_clockSecond = now;
        m_clockDate = SystemClock().today();
    }
    return m_clockDate;
}

// Brings the header on disk up to date after a row write. m_diskDate, m_diskCount and
// m_diskPending mirror what the file holds, so a second edit on the same day with the same row
// count writes nothing. Each mirror changes only after its write succeeded, so a failed write is
// tried again at the next call.
Status TableImpl::touchHeader() {
    const Date today = this->today();
    if (today != m_diskDate || m_count != m_diskCount) {
        const std::string bytes = encodeDateAndCount(m_header.version, today, m_count);
        if (Status s = m_file.writeAt(bytes.data(), bytes.size(), format::kDateOffset); !s)
            return s;
        m_diskDate = today;
        m_diskCount = m_count;
    }
    // The mark stays while anything but the end mark lies past the counted rows (what an
    // unfinished append of many rows left), so that the file still opens.
    if (m_diskPending && m_fileSize <= rowOffset(m_count + 1) + 1) {
        const char clear = 0;
        if (Status s = m_file.writeAt(&clear, 1, format::kAppendPendingOffset); !s) return s;
        m_diskPending = false;
    }
    return Status::ok();
}

// Sets the header's mark for an append under way, at most once until touchHeader clears it. The
// flag in memory follows the byte on disk and is set only when the write went through.
Status TableImpl::markAppendPending() {
    if (m_diskPending) return Status::ok();
    const char mark = 1;
    if (Status s = m_file.writeAt(&mark, 1, format::kAppendPendingOffset); !s) return s;
    m_diskPending = true;
    return Status::ok();
}

// Lets the tags note the row while its old bytes can still be read. A negative onlyField means the
// whole row changes and every tag is told; otherwise only tags that read the field at that record
// offset are, so editing a field no tag uses costs no index work.
void TableImpl::beforeRowChange(uint32_t recno, int onlyField) {
    const uint32_t offset = onlyField >= 0 ? m_header.offsets[size_t(onlyField)] : 0;
    for (auto& tag : m_tags)
        if (onlyField < 0 || tag->readsField(offset)) tag->beforeChange(*this, recno);
    if (m_temporary && (onlyField < 0 || m_temporary->readsField(offset)))
        m_temporary->beforeChange(*this, recno);
}

// The counterpart of beforeRowChange. Both must choose tags by the same test, or a tag could be
// moved without having noted the old row, or note it and not be moved. For an appended row it is
// called alone, there being no old row to note.
void TableImpl::afterRowChange(uint32_t recno, int onlyField) {
    const uint32_t offset = onlyField >= 0 ? m_header.offsets[size_t(onlyField)] : 0;
    for (auto& tag : m_tags)
        if (onlyField < 0 || tag->readsField(offset)) tag->update(*this, recno);
    if (m_temporary && (onlyField < 0 || m_temporary->readsField(offset)))
        m_temporary->update(*this, recno);
}

// The one way row bytes reach the open table's file. The row view is told before the write and
// again after it, with shown as the file offset up to which rows are visible. Once the rows are
// lost, each call returns the stored status and writes nothing.
Status TableImpl::writeRows(const void* bytes, size_t size, uint64_t offset, uint64_t shown) {
    if (rowsLost()) return m_lostStatus;
    m_rows.beforeWrite(offset);
    if (Status s = m_file.writeAt(bytes, size, offset); !s) return s;
    return m_rows.wrote(m_file, offset, bytes, size, shown);
}

// Takes the full row in bytes but writes only one field's slice when onlyField is given: for a
// field at offset 11 with width 8, 8 bytes go to start + 11. The buffer must therefore hold the
// complete row in either case.
Status TableImpl::writeRecord(uint32_t recno, const std::string& bytes, int onlyField) {
    const uint64_t start = rowOffset(recno);
    size_t from = 0, length = bytes.size();
    if (onlyField >= 0) {
        from = m_header.offsets[size_t(onlyField)];
        length = size_t(m_header.fields[size_t(onlyField)].width);
    }
    // The row is read from the file's mapping, which shows the write at once: the tags note the
    // row before it changes and move it after, whether the write went through or not.
    beforeRowChange(recno, onlyField);
    // Rewriting a row adds none, so the visible end is passed on as it is.
    Status written = writeRows(bytes.data() + from, length, start + from, m_rows.shown());
    afterRowChange(recno, onlyField);
    recheckValues(recno);
    // The header is left alone when the row could not be written, and the caller gets the row's
    // error.
    if (!written) return written;
    return touchHeader();
}

// Adds one finished row, which lands where the old end mark stood, with a new end mark behind it
// in the same write. With the new row starting at 300 and rows of 20 bytes, 21 bytes are written,
// rows are shown up to 320 and the file ends at 321.
Status TableImpl::writeAppended(const std::string& bytes) {
    const uint64_t start = rowOffset(m_count + 1);
    std::string out = bytes;
    out += char(format::kEndOfFile);
    // The row reaches the file before the count that shows it.
    if (Status s = writeRows(out.data(), out.size(), start, start + bytes.size()); !s) return s;
    const uint64_t end = start + out.size();
    if (m_fileSize > end)  // bytes of a row that a crash left uncounted
        if (Status s = m_file.truncate(end); !s) return s;
    m_fileSize = end;
    ++m_count;
    // The count must already include the row here, since m_count is now its record number and the
    // tags are updated under it.
    afterRowChange(m_count, -1);
    m_bof = false;
    settle(m_count);
    return touchHeader();
}

// Replaces one field of the current row from text. The row is copied first and the new value put
// into the copy, so a refused value leaves both the file and the tags unchanged.
Status TableImpl::replaceStored(std::string_view field, std::string_view bytes) {
    int index;
    if (Status s = needWritableRow(field, index); !s) return s;
    std::string rec(record(m_recno), m_header.recordLength);
    char* at = rec.data() + m_header.offsets[size_t(index)];
    if (isMemoType(m_header.fields[size_t(index)].type)) {
        auto pointer = storeMemo(index, bytes);
        if (!pointer) return pointer.status();
        std::memcpy(at, pointer->data(), pointer->size());
    } else if (Status s = encodeValue(m_recno, index, bytes, at); !s) {
        return s;
    }
    return writeRecord(m_recno, rec, index);
}

// Formats the decimal straight into the field's width without going through text parsing.
// formatNumber's result takes the field's place in the row copy, so the row keeps its length.
Status TableImpl::replaceNumber(std::string_view field, text::Decimal value) {
    int index;
    if (Status s = needWritableField(field, FieldType::Numeric, "numeric", index); !s) return s;
    const FieldDef& f = m_header.fields[size_t(index)];
    auto text = codec::formatNumber(value, f.width, f.decimals);
    if (!text) {
        // The message formats the number again in a width of 64, so that the user can see the
        // value that the field was too narrow for.
        auto shown = codec::formatNumber(value, 64, f.decimals);
        return Status::error(where(m_recno, f.name) + ": the number " + (shown ? *shown : "") +
                             " does not fit the field (" + typeText(f) + ")");
    }
    std::string rec(record(m_recno), m_header.recordLength);
    rec.replace(m_header.offsets[size_t(index)], text->size(), *text);
    return writeRecord(m_recno, rec, index);
}

// needWritableRow plus a check of the field's type; kind is the word for the type in the message.
// The typed setters use it to refuse a wrong field before anything is encoded.
Status TableImpl::needWritableField(std::string_view field, FieldType type, const char* kind,
                                    int& index) const {
    if (Status s = needWritableRow(field, index); !s) return s;
    if (m_header.fields[size_t(index)].type != type)
        return Status::error(where(m_recno, m_header.fields[size_t(index)].name) + ": not a " +
                             kind + " field");
    return Status::ok();
}

// After the type check the date takes the same path as a typed one, through its stored text, so
// replaceStored does the encoding and writing.
Status TableImpl::replaceDate(std::string_view field, Date value) {
    int index;
    if (Status s = needWritableField(field, FieldType::Date, "date", index); !s) return s;
    return replaceStored(field, value.toStored());
}

Status TableImpl::replaceLogical(std::string_view field, bool value) {
    int index;
    if (Status s = needWritableField(field, FieldType::Logical, "logical", index); !s) return s;
    return replaceStored(field, std::string(1, codec::logicalByte(value)));
}

// Encodes the named values into rec, which must already be a full row. Names the table lacks are
// skipped, and pairing stops at the shorter of the two lists. If a name of an ordinary field comes
// twice, the later value stays. Memo fields are not encoded but listed in memos as (field index,
// value index), or passed over when memos is null.
Status TableImpl::encodeFields(const RowValues& values, uint32_t recno, std::string& rec,
                               std::vector<std::pair<int, size_t>>* memos) const {
    for (size_t i = 0; i < values.names.size() && i < values.values.size(); ++i) {
        int index = fieldIndex(values.names[i]);
        if (index < 0) continue;
        if (isMemoType(m_header.fields[size_t(index)].type)) {
            if (memos) memos->emplace_back(index, i);
            continue;
        }
        if (Status s = encodeValue(recno, index, values.values[i],
                                   rec.data() + m_header.offsets[size_t(index)]);
            !s)
            return s;
    }
    return Status::ok();
}

// Works in two passes: all ordinary fields are encoded first, and only when none is refused are
// the memos appended. Otherwise a bad date in a late column would leave blocks in the memo file
// that no row points to.
Status TableImpl::fillRow(const RowValues& values, uint32_t recno, std::string& rec) {
    std::vector<std::pair<int, size_t>> memos;
    if (Status s = encodeFields(values, recno, rec, &memos); !s) return s;
    for (auto [index, i] : memos) {
        auto stored = storeMemo(index, values.values[i]);
        if (!stored) return stored.status();
        rec.replace(m_header.offsets[size_t(index)], stored->size(), *stored);
    }
    return Status::ok();
}

// Gives the values as setRow would store them, without writing anything. Ordinary fields come back
// in full width, so "AB" for a character field of 5 returns as "AB" and three blanks; memo values
// return as given. Unknown names are dropped from the result, so it can be shorter than the input.
Result<RowValues> TableImpl::storedRow(const RowValues& values) const {
    int index;
    if (Status s = needWritableRow("", index); !s) return s;
    std::string rec(record(m_recno), m_header.recordLength);
    if (Status s = encodeFields(values, m_recno, rec, nullptr); !s) return s;
    RowValues stored;
    for (size_t i = 0; i < values.names.size() && i < values.values.size(); ++i) {
        const int field = fieldIndex(values.names[i]);
        if (field < 0) continue;
        const FieldDef& f = m_header.fields[size_t(field)];
        stored.names.push_back(values.names[i]);
        stored.values.push_back(isMemoType(f.type)
                                    ? values.values[i]
                                    : rec.substr(m_header.offsets[size_t(field)], size_t(f.width)));
    }
    return stored;
}

// Starts from a copy of the current row, so fields not named in values keep their contents. The
// row is written in one piece and every tag is updated.
Status TableImpl::setRow(const RowValues& values) {
    int index;
    if (Status s = needWritableRow("", index); !s) return s;
    std::string rec(record(m_recno), m_header.recordLength);
    if (Status s = fillRow(values, m_recno, rec); !s) return s;
    return writeRecord(m_recno, rec, -1);
}

// A row starts as blanks throughout, its first byte included, which is where deleteCurrent puts
// the deletion mark; a new row is thus not deleted. Fields not named in values stay blank. The
// values are encoded for record m_count + 1, the number the row will get.
Status TableImpl::append(const RowValues* values) {
    if (!m_open) return Status::error(m_path.string() + ": the table is closed");
    if (m_mode == OpenMode::ReadOnly)
        return Status::error(m_path.string() + ": the table is open read-only");
    // Record numbers are 32 bits wide, so one more row would wrap the count to 0.
    if (m_count == UINT32_MAX) return Status::error(m_path.string() + ": the table is full");
    std::string rec(m_header.recordLength, ' ');
    if (values) {
        if (Status s = fillRow(*values, m_count + 1, rec); !s) return s;
    }
    return writeAppended(rec);
}

// Only the mark at the start of the row is written; its fields stay in the file until pack. A row
// already deleted is left alone, so that m_deleted does not count it twice, and a negative
// m_deleted is not counted up.
Status TableImpl::deleteCurrent() {
    int index;
    if (Status s = needWritableRow("", index); !s) return s;
    if (isDeleted(m_recno)) return Status::ok();
    const char mark = format::kDeletedMark;
    if (Status s = writeRows(&mark, 1, rowOffset(m_recno), m_rows.shown()); !s) return s;
    if (m_deleted >= 0) ++m_deleted;
    for (auto& tag : m_tags) tag->remove(*this, m_recno);
    if (m_temporary) m_temporary->remove(*this, m_recno);
    recheckValues(m_recno);
    return touchHeader();
}

// The current row by field name, with ordinary fields as their raw stored bytes, padding included.
// A memo that cannot be read gives an empty string, and without a current row both lists are
// empty.
RowValues TableImpl::row() const {
    RowValues out;
    if (!hasRow()) return out;
    for (size_t i = 0; i < m_header.fields.size(); ++i) {
        out.names.push_back(m_header.fields[i].name);
        if (isMemoType(m_header.fields[i].type)) {
            auto memo = readMemo(int(i));
            out.values.push_back(memo ? *memo : std::string());
        } else {
            out.values.emplace_back(rawOf(m_recno, int(i)));
        }
    }
    return out;
}

// Keeps the undeleted rows in their order and numbers them anew: with rows 1 to 4 and row 2
// deleted, old row 3 becomes 2 and old row 4 becomes 3. The memo file is not rewritten, so the
// memo pointers are copied as they are.
Status TableImpl::pack() {
    std::vector<uint32_t> keep;
    keep.reserve(m_count);
    for (uint32_t r = 1; r <= m_count; ++r)
        if (!isDeleted(r)) keep.push_back(r);
    return rewriteFiles(keep, false);
}

// Keeps no rows and replaces an open memo file by a new one as well.
Status TableImpl::zap() { return rewriteFiles({}, true); }

// Builds the row area of the new table in memory, end mark included. With an open memo target,
// each memo is copied there and the row's pointer changed to its new block; without one, rows are
// copied byte for byte. A bad pointer or unreadable memo stops the rewrite rather than losing the
// text.
Result<std::string> TableImpl::rewrittenRows(const std::vector<uint32_t>& keep,
                                             MemoFile& memo) const {
    std::string bytes;
    bytes.reserve(keep.size() * m_header.recordLength + 1);
    for (uint32_t r : keep) {
        std::string rec(record(r), m_header.recordLength);
        for (size_t f = 0; memo.isOpen() && f < m_header.fields.size(); ++f) {
            const FieldDef& def = m_header.fields[f];
            if (!isMemoType(def.type)) continue;
            auto block = codec::parseMemoPointer(rawOf(r, int(f)));
            if (!block)
                return Status::error(where(r, def.name) +
                                     ": the memo pointer is not a block number");
            // Block 0 means no memo, so there is nothing to copy and the pointer stays.
            if (*block == 0) continue;
            auto data = m_memo.read(*block);
            if (!data) return Status::error(where(r, def.name) + ": " + data.message());
            auto moved =
                memo.append(*data, def.type == FieldType::Picture ? format::kMemoTypePicture
                                                                  : format::kMemoTypeText);
            if (!moved) return moved.status();
            rec.replace(m_header.offsets[f], size_t(def.width), memoPointer(*moved, def.width));
        }
        bytes += rec;
    }
    bytes += char(format::kEndOfFile);
    return bytes;
}

namespace {
// Files written beside a table for a rewrite; removed unless the rewrite put them in place.
struct ScratchFiles {
    std::vector<std::filesystem::path> files;
    // After a successful rename the .new name no longer exists and the removal does nothing, so
    // the same clean-up serves both outcomes.
    ~ScratchFiles() {
        std::error_code ignored;
        for (const auto& f : files) std::filesystem::remove(f, ignored);
    }
};
}  // namespace

// Has three phases: write the new files under .new names, rename them over the old ones, then take
// over the new handles and counts. An error in the first phase leaves the old files in place and
// the table as it was. Record numbers change, so the tags are rebuilt and the position goes to the
// top.
Status TableImpl::rewriteFiles(const std::vector<uint32_t>& keep, bool rewriteMemo) {
    if (!m_open) return Status::error(m_path.string() + ": the table is closed");
    if (m_mode == OpenMode::ReadOnly)
        return Status::error(m_path.string() + ": the table is open read-only");
    const std::filesystem::path memoPath =
        rewriteMemo && m_memo.isOpen() ? m_memo.path() : std::filesystem::path();
    std::filesystem::path newTable = m_path, newMemo = memoPath;
    newTable += ".new";
    newMemo += ".new";
    ScratchFiles scratch{{newTable}};

    MemoFile memo;
    if (!memoPath.empty()) {
        scratch.files.push_back(newMemo);
        auto created = MemoFile::create(newMemo);
        if (!created) return created.status();
        memo = std::move(*created);
    }
    // The new header is prepared in a copy; m_header has to keep describing the old file until the
    // new one is in place.
    TableHeader header = m_header;
    header.recordCount = uint32_t(keep.size());
    header.appendPending = false;
    const Date today = this->today();
    header.block = encodeHeader(header, today);
    auto rows = rewrittenRows(keep, memo);
    if (!rows) return rows.status();

    auto file = FileHandle::open(newTable, O_RDWR | O_CREAT | O_TRUNC);
    if (!file) return file.status();
    Status written = file->writeAt(header.block.data(), header.block.size(), 0);
    if (written) written = file->writeAt(rows->data(), rows->size(), header.block.size());
    // The contents are synced before the rename, so that the table's name does not come to stand
    // for data still unwritten. The lock is also taken beforehand, so the new file is already
    // locked when it appears under that name.
    if (written) written = file->sync();
    if (written && memo.isOpen()) written = memo.sync();
    if (written) {
        auto locked = file->tryLockExclusive();
        if (!locked) written = locked.status();
    }
    if (!written) return written;
    memo.close();

    // The table first: should the memo's rename not follow, an emptied table is still sound.
    std::error_code ec;
    std::filesystem::rename(newTable, m_path, ec);
    if (ec) return Status::error(m_path.string() + ": cannot replace the table: " + ec.message());
    if (!memoPath.empty()) std::filesystem::rename(newMemo, memoPath, ec);
    syncFolderOf(m_path);
    if (ec) {
        // The old table has been replaced on disk, but m_file still refers to it, so going on
        // would write to a file that no longer has a name.
        static_cast<void>(close());  // the rename error is the one to report
        return Status::error(memoPath.string() + ": cannot replace the memo file: " + ec.message() +
                             "; the table is closed");
    }

    // The new files are in place: take them over.
    file->setPath(m_path);
    m_file = std::move(*file);
    if (!memoPath.empty()) {
        auto reopened = MemoFile::open(memoPath, true);
        if (!reopened) {
            m_memo.close();
            return reopened.status();
        }
        m_memo = std::move(*reopened);
    }
    m_header = header;
    // The size includes the end mark; the mapping below takes one byte less so that it covers rows
    // only.
    m_fileSize = header.block.size() + rows->size();
    m_diskCount = header.recordCount;
    m_diskDate = today;
    m_diskPending = false;
    m_count = header.recordCount;
    m_deleted = 0;
    if (Status s = m_rows.map(m_file, m_fileSize - 1, false, !m_tags.empty()); !s) {
        static_cast<void>(close());
        return Status::error(s.message() + "; the table is closed");
    }
    rebuildTags();
    checkValues(1);  // the rows are numbered anew
    goTop();
    return Status::ok();
}

}  // namespace quvel::table
