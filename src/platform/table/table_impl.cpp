/*
 * Opens a dBase table as a cursor over mapped rows, checks it before it is used, and moves the
 * current row in physical order or in the key order of a tag. Opening reads the header, compares
 * its row count with the file size, maps the rows, checks their numbers and dates, opens the memo
 * file, builds the tags and goes to the top. Moves set the current row through settle, settleAt
 * and toEof, which keep the row number, the eof flag and the remembered place in the order in
 * step. Once rowsLost finds the file shortened, moves end at eof and the error is kept.
 */
#include "platform/table/table_impl.h"

#include <fcntl.h>
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/base/clock.h"
#include "platform/table/dbf_format.h"
#include "platform/table/field_codec.h"
#include "platform/table/table_files.h"

namespace quvel::table {

namespace {
constexpr uint32_t kParallelBuildRows = 50'000;  // below this one thread builds every tag
                                                 // and checks every value
constexpr uint32_t kScanAhead = 8;               // rows a scan in physical order fetches ahead
}  // namespace

// Gives an empty view for row 0, for a row past the count (where toEof leaves the cursor) and for
// an unknown field, so key functions and filters need no check of their own.
std::string_view RowView::raw(std::string_view fieldName) const {
    if (m_recno == 0 || m_recno > m_table.m_count) return {};
    int index = m_table.fieldIndex(fieldName);
    if (index < 0) return {};
    return m_table.rawOf(m_recno, index);
}

// Both views are bound to this object, and open and create hand it on by unique_ptr, so its
// address stays the same for as long as they are used.
TableImpl::TableImpl() : m_scanView(*this), m_currentView(*this) {}

TableImpl::~TableImpl() = default;

Result<std::unique_ptr<TableImpl>> TableImpl::open(const std::filesystem::path& file,
                                                   const RecordLayout* layout, OpenMode mode,
                                                   BadValues badValues) {
    auto impl = std::make_unique<TableImpl>();
    // On an error the half-loaded object is dropped here, and the files it had opened go with it.
    if (Status s = impl->load(file, layout, mode, badValues); !s) return s;
    return impl;
}

Result<std::unique_ptr<TableImpl>> TableImpl::create(const std::filesystem::path& file,
                                                     const RecordLayout& layout) {
    // Made before the disk is touched, so a layout that cannot be stored leaves no file behind.
    auto header = headerForFields(layout.fields, file);
    if (!header) return header.status();
    std::error_code ec;
    if (std::filesystem::exists(file, ec))
        return Status::error(file.string() + ": cannot create the table: the file exists already");
    {
        // The test above gives the clearer message; O_EXCL still refuses a file that appears after
        // it. The handle goes out of scope with this block, before open takes its own handle on
        // the file.
        auto handle = FileHandle::open(file, O_RDWR | O_CREAT | O_EXCL);
        if (!handle) return handle.status();
        std::string bytes = encodeHeader(*header, SystemClock().today());
        bytes += char(format::kEndOfFile);
        Status made = handle->writeAt(bytes.data(), bytes.size(), 0);
        if (made && header->hasMemoFields()) {
            auto memo = MemoFile::create(memoFileFor(file));
            if (!memo) made = memo.status();
        }
        if (!made) {
            std::filesystem::remove(file, ec);  // no half-made table stays behind
            return made;
        }
    }
    return open(file, &layout, OpenMode::ReadWrite);
}

Status TableImpl::load(const std::filesystem::path& file, const RecordLayout* layout,
                       OpenMode mode, BadValues badValues) {
    m_path = file;
    m_mode = mode;
    auto handle = FileHandle::open(file, mode == OpenMode::ReadWrite ? O_RDWR : O_RDONLY);
    if (!handle) return handle.status();
    m_file = std::move(*handle);
    // The lock is taken before the size and the header are read, so they cannot be out of date
    // through another writer that takes the same lock. ReadOnly takes no lock.
    if (mode == OpenMode::ReadWrite) {
        auto locked = m_file.tryLockExclusive();
        if (!locked) return locked.status();
        if (!*locked)
            return Status::error(file.string() +
                                 ": the table is open for writing elsewhere (another window or "
                                 "program); close it there first");
    }
    auto size = m_file.size();
    if (!size) return size.status();
    m_fileSize = *size;
    auto header = readHeader(m_file, m_fileSize);
    if (!header) return header.status();
    m_header = std::move(*header);
    std::vector<std::string> names;
    for (const auto& f : m_header.fields) names.push_back(f.name);
    m_names.assign(names);
    if (Status s = checkRowsFit(m_fileSize); !s) return s;
    // Tags to be built mean that all the rows will be read soon, and the mapping is told so.
    if (Status s = readRows(m_fileSize, layout && !layout->tags.empty()); !s) return s;
    // A wrong header length would shift every field of every row. The first byte of row 1 shows it
    // at little cost; an empty table has no row to test.
    if (m_count > 0 && !(record(1)[0] == format::kLiveMark || record(1)[0] == format::kDeletedMark))
        return Status::error(file.string() +
                             ": not a readable table: the first row does not start with a "
                             "deletion mark, so the header length " +
                             std::to_string(m_header.headerLength) + " does not point at the rows");
    // Runs for BadValues::Open too: the fault is then kept for the caller and the loading goes on.
    checkValues(1);
    if (rowsLost()) return m_lostStatus;  // what the check read was not the file's
    if (!m_badValueStatus && badValues == BadValues::Refuse) return m_badValueStatus;

    if (m_header.hasMemoFields()) {
        const std::filesystem::path memoPath = memoFileFor(file);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(memoPath, ec))
            return Status::error(file.string() + ": the table has memo fields but its memo file " +
                                 memoPath.filename().string() + " is missing");
        auto memo = MemoFile::open(memoPath, mode == OpenMode::ReadWrite);
        if (!memo) return memo.status();
        m_memo = std::move(*memo);
    }
    // Set before goTop below, which compares the file's size with the mapping only when the table
    // is open.
    m_open = true;
    if (rowsLost()) return m_lostStatus;

    if (layout) {
        for (const TagDef& def : layout->tags) {
            // Strict: a layout's tag that names a field missing from the file refuses the opening.
            // The tags are only set up here; rebuildTags then fills them together, so that it can
            // share the work among threads.
            auto tag = makeTag(def, true);
            if (!tag) return tag.status();
            m_tags.push_back(std::move(*tag));
        }
        rebuildTags();
    }
    goTop();
    // goTop looks at the file's size again, so a file shortened during the loading is an error
    // here and not a table that seems empty.
    if (rowsLost()) return m_lostStatus;
    return Status::ok();
}

// Requires a file at least as long as its header, since the subtraction is unsigned. Take a header
// of 100 bytes that counts 5 rows of 20. With the end mark the file has 201 bytes: 5 complete
// rows. At 221 bytes there are 6 and a tail of 1, an uncounted row, accepted. At 199 bytes there
// are 4, accepted as an unfinished last row. At 179 bytes there are 3, refused as truncated.
Status TableImpl::checkRowsFit(uint64_t fileSize) const {
    const uint64_t recordLength = m_header.recordLength;
    const uint64_t complete = (fileSize - m_header.headerLength) / recordLength;
    const uint64_t tail = (fileSize - m_header.headerLength) % recordLength;
    const uint64_t counted = m_header.recordCount;
    // What one crash while appending can leave: the counted rows and part of the next one (or
    // the end mark); the next row complete but not yet counted, then perhaps the end mark; the
    // count already raised for a last row not yet complete.
    if (complete == counted) return Status::ok();
    if (complete == counted + 1 && tail <= 1) return Status::ok();
    if (counted > 0 && complete == counted - 1) return Status::ok();
    // An append of many rows marks the header before it writes them and clears the mark after
    // the count: a crash meanwhile leaves any number of its rows past the count.
    if (m_header.appendPending && complete > counted) return Status::ok();
    const std::string sizes = "the header counts " + std::to_string(counted) + " rows of " +
                              std::to_string(recordLength) + " bytes after " +
                              std::to_string(m_header.headerLength) + " header bytes, but the " +
                              "file is " + std::to_string(fileSize) + " bytes long and holds " +
                              std::to_string(complete) + " complete rows";
    if (complete < counted)
        return Status::error(m_path.string() + ": not a readable table: " + sizes +
                             " (truncated); opening it would lose the rows that are missing");
    return Status::error(m_path.string() + ": not a readable table: " + sizes +
                         " (the header's count or lengths are damaged)");
}

Status TableImpl::readRows(uint64_t fileSize, bool readsAll) {
    const uint64_t recordLength = m_header.recordLength;
    const uint64_t present = (fileSize - m_header.headerLength) / recordLength;
    // A crash between writing a row and counting it in the header leaves either a row more than
    // the count (not shown) or a count that includes a row never finished (not shown either).
    m_count = uint32_t(std::min<uint64_t>(m_header.recordCount, present));
    // What the header on disk says is kept apart from m_count, as the two differ when a crash left
    // the last counted row unfinished or rows uncounted.
    m_diskCount = m_header.recordCount;
    m_diskPending = m_header.appendPending;
    // -1 stands for not yet counted; deletedRows counts when it is first asked.
    m_deleted = -1;
    // The mapping ends with the last row shown, so an uncounted row or an end mark lies outside
    // it.
    return m_rows.map(m_file, m_header.headerLength + uint64_t(m_count) * recordLength,
                      m_mode == OpenMode::ReadOnly, readsAll);
}

// Walks all the rows once and keeps the result, so later calls cost nothing until m_deleted is set
// back to -1.
uint32_t TableImpl::deletedRows() const {
    if (m_deleted < 0) {
        uint32_t deleted = 0;
        for (uint32_t r = 1; r <= m_count; ++r) deleted += isDeleted(r) ? 1 : 0;
        m_deleted = deleted;
    }
    return uint32_t(m_deleted);
}

namespace {

// A stored value for a message: its printable ASCII bytes as they are, any other byte as '?',
// the blanks around it dropped.
std::string shownValue(std::string_view stored) {
    const size_t first = stored.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    stored = stored.substr(first, stored.find_last_not_of(' ') - first + 1);
    std::string out;
    // Bytes from 0x80 up fail one of the two tests whether char is signed or not, so they become
    // '?' on every platform.
    for (char c : stored) out += (c >= 0x20 && c < 0x7F) ? c : '?';
    return out;
}

}  // namespace

// Finds the first bad value from row `from` on, by row and then by field order, and keeps its
// place and message. The fault held before is dropped first and earlier rows are not looked at, so
// a caller that starts past row 1 must know that those are good.
void TableImpl::checkValues(uint32_t from) {
    struct Checked {
        uint32_t offset, width;
        bool date;
        int field;
    };
    std::vector<Checked> checked;
    for (size_t f = 0; f < m_header.fields.size(); ++f) {
        const FieldType type = m_header.fields[f].type;
        if (type == FieldType::Numeric || type == FieldType::Date)
            checked.push_back({m_header.offsets[f], uint32_t(m_header.fields[f].width),
                               type == FieldType::Date, int(f)});
    }
    m_badValue = {};
    m_badValueStatus = Status::ok();
    from = std::max<uint32_t>(from, 1);
    // The second test also keeps the row count below from wrapping when `from` lies past the last
    // row.
    if (checked.empty() || from > m_count) return;
    // The first bad value of rows first..last.
    auto scan = [this, &checked](uint32_t first, uint32_t last) -> ValueFault {
        for (uint32_t r = first; r <= last; ++r) {
            const char* rec = record(r);
            // Deleted rows are invisible to reads, so a bad value in one must not keep the table
            // from opening.
            if (rec[0] == format::kDeletedMark) continue;
            // A record lies after the header, so the bytes before a field can be read with it.
            for (const Checked& c : checked)
                if (!(c.date ? codec::isDateText({rec + c.offset, c.width})
                             : codec::isNumberTextBefore(rec + c.offset + c.width, c.width)))
                    return {r, c.field};
        }
        return {};
    };
    ValueFault found;
    const uint32_t rows = m_count - from + 1;
    // hardware_concurrency may give 0 when the number is not known; the clamp makes that 1 and
    // stops at 8.
    const unsigned threads =
        rows < kParallelBuildRows ? 1u : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    if (threads == 1) {
        found = scan(from, m_count);
    } else {
        // A large table is checked in as many parts as there are threads to be had; the first
        // part that finds one gives the fault.
        std::vector<ValueFault> faults(threads);
        std::vector<std::thread> workers;
        // Rounded up so that the parts cover every row: 50,001 rows on 8 threads give parts of
        // 6,251, and the last one runs from row 43,758 to 50,001.
        const uint32_t part = (rows + threads - 1) / threads;
        for (unsigned i = 0; i < threads; ++i) {
            const uint32_t first = from + i * part;
            if (first > m_count) break;
            // Added in 64 bits, as the end of the last part could pass the largest 32-bit row
            // number before it is cut to m_count.
            const uint32_t last = std::min<uint64_t>(uint64_t(first) + part - 1, m_count);
            // The part's number and bounds are copied because the loop changes them while the
            // worker runs. Each worker writes only its own slot of `faults`, so no lock is needed.
            auto work = [&faults, &scan, i, first, last] { faults[i] = scan(first, last); };
            try {
                workers.emplace_back(work);
            } catch (const std::system_error&) {
                work();  // no thread to be had: do it here
            }
        }
        // The results may be read only after all the workers have ended. The parts lie in row
        // order and each scan stops at its first fault, so the first slot filled holds the lowest
        // row.
        for (auto& worker : workers) worker.join();
        for (const ValueFault& fault : faults)
            if (fault.recno != 0) {
                found = fault;
                break;
            }
    }
    if (found.recno == 0) return;
    const FieldDef& f = m_header.fields[size_t(found.field)];
    m_badValue = found;
    m_badValueStatus =
        Status::error(where(found.recno, f.name) + ": the value \"" +
                      shownValue(rawOf(found.recno, found.field)) + "\" is not " +
                      (f.type == FieldType::Date ? "a date" : "a number") +
                      "; type it again in its entry screen");
}

// Once a loss is found it stays: the kept status answers first, so the message is made and printed
// once, and the mapping is asked only while nothing is known to be lost.
bool TableImpl::rowsLost() const {
    if (!m_lostStatus) return true;
    if (!m_rows.lost()) return false;
    m_lostStatus = Status::error(m_path.string() +
                                 ": the file was shortened by another program while it was open; "
                                 "its rows can no longer be read, and the reading stopped there");
    std::fprintf(stderr, "quvel: %s\n", m_lostStatus.message().c_str());
    return true;
}

// Looks a field up for a read by name. An unknown one still gives -1, but the first is kept as the
// table's error and printed; later ones change nothing, so a misspelt name in a scan does not fill
// stderr.
int TableImpl::readField(std::string_view name) const {
    const int index = fieldIndex(name);
    if (index >= 0 || !m_fieldStatus.isOk()) return index;
    m_fieldStatus = Status::error(m_path.string() + " has no field " + std::string(name));
    std::fprintf(stderr, "quvel: %s (read as empty)\n", m_fieldStatus.message().c_str());
    return index;
}

// A tag takes its keys either from a key function or from slices, the offset and width of each
// named field within the record. With `strict` an unknown field or an empty field list is an
// error; without it no path here fails, which setTemporaryOrder relies on. The names a key
// function reads are not checked in either case.
Result<std::unique_ptr<IndexTag>> TableImpl::makeTag(const TagDef& def, bool strict) const {
    std::vector<IndexTag::Slice> slices;
    size_t keyLength = 0;
    if (def.key) {
        // The key of a blank row gives the length every key is padded to.
        std::string blank(m_header.recordLength, ' ');
        struct BlankRow : RecordView {
            const TableImpl* table;
            const std::string* bytes;
            std::string_view raw(std::string_view name) const override {
                int i = table->fieldIndex(name);
                if (i < 0) return {};
                return std::string_view(*bytes).substr(
                    table->m_header.offsets[size_t(i)],
                    size_t(table->m_header.fields[size_t(i)].width));
            }
        } view;
        view.table = this;
        view.bytes = &blank;
        // The key function is run once on a record of blanks, so it must cope with blank fields
        // and give a key of full length for them.
        keyLength = def.key(view).size();
    } else {
        if (def.fields.empty() && strict)
            return Status::error(m_path.string() + ": the tag " + def.name + " names no field");
        for (const std::string& name : def.fields) {
            int i = fieldIndex(name);
            if (i < 0 && !strict) continue;  // reads as empty, as an unknown field does
            if (i < 0)
                return Status::error(m_path.string() + ": the tag " + def.name +
                                     " names the field " + name +
                                     ", which the table does not have");
            slices.push_back(
                {m_header.offsets[size_t(i)], uint32_t(m_header.fields[size_t(i)].width)});
            // The key is the fields' whole widths end to end: fields of 6 and 8 bytes give keys of
            // 14.
            keyLength += size_t(m_header.fields[size_t(i)].width);
        }
    }
    return std::make_unique<IndexTag>(def.name, std::move(slices), def.key, def.filter, keyLength);
}

void TableImpl::rebuildTags() {
    std::vector<IndexTag*> tags;
    for (auto& tag : m_tags) tags.push_back(tag.get());
    if (m_temporary) tags.push_back(m_temporary.get());
    // One tag, or a table of few rows, is not worth a thread.
    if (tags.size() < 2 || m_count < kParallelBuildRows) {
        for (IndexTag* tag : tags) tag->build(*this);
        return;
    }
    // Tags whose keys are stored bytes build on threads of their own; key functions and filters
    // run here, on the caller's thread, and only the sorts of those tags go to other threads.
    std::vector<std::thread> workers;
    auto launch = [&](auto work) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            work();  // no thread to be had: do it here
        }
    };
    // These start first, so they run while this thread collects the keys of the others.
    for (IndexTag* tag : tags)
        if (tag->readsOnlySlices()) launch([this, tag] { tag->build(*this); });
    for (IndexTag* tag : tags)
        if (!tag->readsOnlySlices()) {
            // The keys must be complete before the sort is handed to another thread.
            tag->collect(*this);
            launch([tag] { tag->sort(); });
        }
    // The workers use plain pointers to the tags and to this table, so none may outlive this call.
    for (auto& worker : workers) worker.join();
}

Result<std::string> TableImpl::readMemo(int field) const {
    std::string_view stored = currentRaw(field);
    // No current row and an unknown field read as empty without an error, as does block 0 below,
    // which means no memo. A pointer that is not a number, or a block that cannot be read, is an
    // error that names the row.
    if (!hasRow() || field < 0) return std::string();
    const FieldDef& f = m_header.fields[size_t(field)];
    // A field of any other type gives its stored bytes.
    if (f.type != FieldType::Memo && f.type != FieldType::Picture) return std::string(stored);
    auto block = codec::parseMemoPointer(stored);
    if (!block)
        return Status::error(where(m_recno, f.name) + ": the memo pointer \"" +
                             std::string(stored) + "\" is not a block number");
    if (*block == 0) return std::string();
    if (!m_memo.isOpen()) return Status::error(where(m_recno, f.name) + ": no memo file is open");
    auto data = m_memo.read(*block);
    if (!data) return Status::error(where(m_recno, f.name) + ": " + data.message());
    return data;
}

// Names the place for an error message, such as STOCK.DBF, row 12 (row 3 of the append), field
// QTY. An `ofAppend` of 0 or an empty field leaves its part out.
std::string TableImpl::where(uint32_t recno, std::string_view field, uint32_t ofAppend) const {
    std::string text = m_path.string() + ", row " + std::to_string(recno);
    if (ofAppend > 0) text += " (row " + std::to_string(ofAppend) + " of the append)";
    if (!field.empty()) text += ", field " + std::string(field);
    return text;
}

// Navigation ----------------------------------------------------------------------------------

bool TableImpl::visible(uint32_t recno) const {
    // The deletion mark is tested first, so a filter is never run on a deleted row.
    return !isDeleted(recno) && (!m_filter || m_filter(view(recno)));
}

// The row number is set one past the last row, where RowView::raw reads as empty, and the place in
// the order is forgotten.
void TableImpl::toEof() {
    m_recno = m_count + 1;
    m_eof = true;
    m_positionTag = nullptr;
}

// Makes `recno` the current row, with 0 meaning that none was found. The place in the order is
// forgotten because only the number is known here; orderPosition finds it again when a step needs
// it.
void TableImpl::settle(uint32_t recno) {
    // A read on the way here may have found the file shortened: no row of it is shown then.
    if (recno == 0 || rowsLost()) return toEof();
    m_recno = recno;
    m_eof = false;
    m_bof = false;
    m_positionTag = nullptr;
}

// Like settle, for a row reached through the order. The position is stored after settle, which
// clears it, together with the tag's version, so that a later change to the tag is noticed.
void TableImpl::settleAt(IndexTag::Position p) {
    settle(m_order->at(p));
    if (m_eof) return;  // the rows were lost
    m_position = p;
    m_positionTag = m_order;
    m_positionVersion = m_order->version();
}

// The remembered position holds only for the same tag at the same version. After go, a change of
// order or a change to the tag, it is looked up again from the current row.
IndexTag::Position TableImpl::orderPosition() {
    if (m_positionTag != m_order || m_positionVersion != m_order->version()) {
        m_position = m_order->locate(*this, m_recno);
        m_positionTag = m_order;
        m_positionVersion = m_order->version();
    }
    return m_position;
}

void TableImpl::goTop() {
    m_bof = false;
    // A scan starts here: a file shortened since the last one is found before a row is read.
    if (m_open) m_rows.checkSize(m_file);
    if (rowsLost()) {
        toEof();
        m_bof = true;
        return;
    }
    if (!m_order) {
        uint32_t r = 1;
        while (r <= m_count && !visible(r)) ++r;
        // When no visible row was found r has passed the count, and the 0 given here makes settle
        // go to eof.
        settle(r <= m_count ? r : 0);
    } else {
        IndexTag::Position p = m_order->begin();
        while (p != m_order->end() && !visible(m_order->at(p))) p = m_order->next(p);
        if (p == m_order->end())
            toEof();
        else
            settleAt(p);
    }
    // With no visible row both eof and bof hold.
    if (m_eof) m_bof = true;  // nothing to show
}

void TableImpl::goBottom() {
    m_bof = false;
    if (rowsLost()) {
        toEof();
        m_bof = true;
        return;
    }
    if (!m_order) {
        uint32_t r = m_count;
        while (r >= 1 && !visible(r)) --r;
        // r is unsigned and the loop stops at 0, which settle takes as no row; an empty table
        // starts there.
        settle(r);
    } else {
        IndexTag::Position p = m_order->last();
        // An empty order has no last row to test. In the loop prev gives false at the first
        // position, which ends the search with `any` false.
        bool any = p != m_order->end();
        while (any && !visible(m_order->at(p))) any = m_order->prev(p);
        if (any)
            settleAt(p);
        else
            toEof();
    }
    if (m_eof) m_bof = true;
}

bool TableImpl::stepForward() {
    if (m_eof) return false;
    if (rowsLost()) {
        toEof();
        return false;
    }
    m_bof = false;
    if (!m_order) {
        uint32_t r = m_recno + 1;
        // A scan reads the rows in the file's order: the rows a few ahead are fetched meanwhile.
        if (r + kScanAhead <= m_count) {
            const char* ahead = record(r + kScanAhead);
            // One hint for every 64 bytes, the usual size of a cache line: a record of 130 bytes
            // gets three, at 0, 64 and 128.
            for (size_t at = 0; at < m_header.recordLength; at += 64) __builtin_prefetch(ahead + at);
        }
        while (r <= m_count && !visible(r)) ++r;
        settle(r <= m_count ? r : 0);
        return !m_eof;
    }
    IndexTag::Position p = orderPosition();
    // The current row may be missing from the order, for example after go. The position then holds
    // another row, which is itself the next candidate and must not be stepped over.
    if (p != m_order->end() && m_order->at(p) == m_recno) p = m_order->next(p);
    while (p != m_order->end() && !visible(m_order->at(p))) p = m_order->next(p);
    if (p == m_order->end()) {
        toEof();
        return false;
    }
    settleAt(p);
    // settleAt can end at eof when the rows turn out to be lost, so the flag is asked and not
    // assumed.
    return !m_eof;
}

bool TableImpl::stepBackward() {
    if (rowsLost()) {
        toEof();
        m_bof = true;
        return false;
    }
    if (m_eof) {
        // At eof one step back is the last visible row, so this counts as the whole step.
        goBottom();
        return !m_eof;
    }
    uint32_t found = 0;
    IndexTag::Position p{};
    if (!m_order) {
        uint32_t r = m_recno - 1;
        while (r >= 1 && !visible(r)) --r;
        found = r;
    } else {
        p = orderPosition();
        while (m_order->prev(p)) {
            if (visible(m_order->at(p))) {
                found = m_order->at(p);
                break;
            }
        }
    }
    if (found == 0) {
        // Before the first row: bof, on the first visible row as it was.
        bool onVisible =
            m_recno <= m_count && visible(m_recno) && (!m_order || m_order->contains(m_recno));
        // A current row that is deleted, filtered out or absent from the order cannot stay, so the
        // first visible one is taken. goTop clears bof when it finds a row, hence the flag is set
        // after it.
        if (!onVisible) goTop();
        m_bof = true;
        return false;
    }
    // settleAt keeps the position already found, which spares the next step a lookup.
    if (m_order)
        settleAt(p);
    else
        settle(found);
    return !m_eof;
}

// Counts visible rows and stops at the first step that fails. From the third visible row, skip(-5)
// takes two steps, and the next attempt sets bof on the first row.
void TableImpl::skip(long rows) {
    for (; rows > 0; --rows)
        if (!stepForward()) return;
    for (; rows < 0; ++rows)
        if (!stepBackward()) return;
}

bool TableImpl::go(uint32_t recno) {
    m_bof = false;
    // Neither the filter nor the order is asked: a row they hide can still be made current by its
    // number.
    if (rowsLost() || recno < 1 || recno > m_count || isDeleted(recno)) {
        toEof();
        return false;
    }
    settle(recno);
    return !m_eof;
}

size_t TableImpl::count() const {
    if (rowsLost()) return 0;
    // Without a filter no walk over the order is needed: its size is the answer, which relies on
    // the order holding no deleted rows.
    if (!m_filter) return m_order ? m_order->size() : size_t(m_count - deletedRows());
    size_t n = 0;
    if (!m_order) {
        for (uint32_t r = 1; r <= m_count; ++r) n += visible(r) ? 1 : 0;
    } else {
        for (auto p = m_order->begin(); p != m_order->end(); p = m_order->next(p))
            n += visible(m_order->at(p)) ? 1 : 0;
    }
    return n;
}

// Orders and search ---------------------------------------------------------------------------

Status TableImpl::setOrder(std::string_view tagName) {
    if (tagName.empty()) {
        m_order = nullptr;
    } else {
        IndexTag* found = nullptr;
        for (auto& tag : m_tags)
            if (tag->name().size() == tagName.size() &&
                strncasecmp(tag->name().data(), tagName.data(), tagName.size()) == 0)
                found = tag.get();
        if (!found)
            return Status::error(m_path.string() + ": the table has no tag " +
                                 std::string(tagName));
        m_order = found;
    }
    // m_order already points elsewhere at this point, so the temporary tag can be freed. The
    // current row does not move.
    m_temporary.reset();
    m_positionTag = nullptr;
    return Status::ok();
}

void TableImpl::setTemporaryOrder(TagDef def) {
    // Not strict, so makeTag gives no error and its result is used without a test.
    auto tag = makeTag(def, false);
    // The remembered place is recognised by the tag's address, and a new tag could be given the
    // address of the one it replaces.
    m_positionTag = nullptr;
    m_temporary = std::move(*tag);
    m_temporary->build(*this);
    m_order = m_temporary.get();
}

bool TableImpl::seek(std::string_view key, SeekMode mode) {
    m_bof = false;
    // Physical order has no keys, so a seek without a tag ends at eof.
    if (!m_order || rowsLost()) {
        toEof();
        return false;
    }
    const size_t length = m_order->keyLength();
    std::string sought(key);
    // With keys of 5 bytes, ABCDE followed by a blank is cut to ABCDE, while ABCDEF can match
    // nothing.
    if (sought.size() > length) {
        // The part past the tag's key must be blank to match anything.
        if (sought.find_first_not_of(' ', length) != std::string::npos) {
            toEof();
            return false;
        }
        sought.resize(length);
    }
    // With keys of 5 bytes, 13 becomes 13 and three blanks, which does not match 131; as a Prefix
    // only its two bytes are compared, and 131 is found.
    if (mode == SeekMode::Exact) sought.resize(length, ' ');
    for (IndexTag::Position p = m_order->lowerBound(sought); p != m_order->end();
         p = m_order->next(p)) {
        uint32_t r = m_order->at(p);
        // Keys are sorted, so the matching ones stand together and the first that differs ends the
        // search. The sought text is no longer than a key by now, and an empty one compares equal
        // to every key.
        if (std::memcmp(m_order->keyAt(p).data(), sought.data(), sought.size()) != 0) break;
        if (visible(r)) {
            settleAt(p);
            return !m_eof;
        }
    }
    toEof();
    return false;
}

// Tests `condition` on visible rows only, as goTop and stepForward pass over the others; with no
// match the cursor is left at eof.
bool TableImpl::locate(const RowPredicate& condition) {
    for (goTop(); !m_eof; stepForward())
        if (condition(current())) return true;
    return false;
}

bool TableImpl::continueLocate(const RowPredicate& condition) {
    // Steps before the first test, so the current row is not found again; at eof it gives false at
    // once.
    while (stepForward())
        if (condition(current())) return true;
    return false;
}

Status TableImpl::close() {
    // The last look at the file's size has to come before the file is closed.
    if (m_open) m_rows.checkSize(m_file);
    // Called for what it stores: a loss found just now becomes the kept error.
    rowsLost();
    m_file.close();
    m_memo.close();
    m_rows.release();
    m_tags.clear();
    m_temporary.reset();
    m_order = nullptr;
    m_filter = nullptr;
    // Cleared before toEof, which derives the row number from it; with no rows and row number 1,
    // reads through a view give empty.
    m_count = 0;
    m_deleted = 0;
    m_open = false;
    toEof();
    m_bof = true;
    return fieldStatus();
}

}  // namespace quvel::table
