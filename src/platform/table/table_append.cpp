// Appends of many rows: every row is checked and stored in memory first, then the records and the
// end mark reach the file in one write, with the header marked before and counted after
// (FORMAT.md: appends of many rows).
#include <sys/mman.h>

#include <algorithm>
#include <cstring>

#include "platform/table/dbf_format.h"
#include "platform/table/field_codec.h"
#include "platform/table/row_appender.h"
#include "platform/table/table_impl.h"

namespace quvel::table {

namespace {

bool isMemoType(FieldType t) { return t == FieldType::Memo || t == FieldType::Picture; }

}  // namespace

void PendingRows::reserve(size_t bytes) {
    records.reserve(bytes);
    // Tens of megabytes for a refill: their pages are asked for in large pieces, which spares
    // the system a fault for every 4 KiB written.
    constexpr uintptr_t kLargePage = uintptr_t(2) << 20;
    if (records.capacity() < 4 * kLargePage) return;
    const uintptr_t first = (uintptr_t(records.data()) + kLargePage - 1) & ~(kLargePage - 1);
    const uintptr_t last = (uintptr_t(records.data()) + records.capacity()) & ~(kLargePage - 1);
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

std::vector<int> TableImpl::fieldsOf(const std::vector<std::string>& names) const {
    std::vector<int> fields;
    fields.reserve(names.size());
    for (const std::string& name : names) fields.push_back(fieldIndex(name));
    return fields;
}

Status TableImpl::checkAppend(uint64_t rows) const {
    if (!m_open) return Status::error(m_path.string() + ": the table is closed");
    if (m_mode == OpenMode::ReadOnly)
        return Status::error(m_path.string() + ": the table is open read-only");
    if (uint64_t(m_count) + rows > UINT32_MAX)
        return Status::error(m_path.string() + ": the table is full");
    return Status::ok();
}

Status TableImpl::addPending(const std::vector<int>& fields, const std::vector<std::string>& values,
                             PendingRows& pending) const {
    const size_t length = m_header.recordLength;
    const size_t at = pending.records.size();
    const size_t memos = pending.memos.size();
    const uint32_t ofAppend = pending.rows + 1;
    const uint32_t recno = m_count + ofAppend;
    pending.records.resize(at + length, ' ');
    char* rec = pending.records.data() + at;
    const size_t n = std::min(fields.size(), values.size());
    for (size_t i = 0; i < n; ++i) {
        const int field = fields[i];
        if (field < 0) continue;
        const FieldDef& f = m_header.fields[size_t(field)];
        char* out = rec + m_header.offsets[size_t(field)];
        const std::string& value = values[i];
        // The quick ways for what a refill writes most; anything else goes the general way.
        if (f.type == FieldType::Character && value.size() <= size_t(f.width)) {
            std::memcpy(out, value.data(), value.size());
            std::memset(out + value.size(), ' ', size_t(f.width) - value.size());
            continue;
        }
        if (f.type == FieldType::Numeric && codec::formatPlainNumber(value, f.width, f.decimals, out))
            continue;
        Status refused;
        if (isMemoType(f.type)) {
            // A memo goes to the memo file with the rows (an empty one only blanks the pointer).
            if (value.empty() || m_memo.isOpen())
                pending.memos.push_back({pending.rows, field, value});
            else
                refused = Status::error(where(recno, f.name, ofAppend) + ": no memo file is open");
        } else {
            refused = encodeValue(recno, field, value, out, ofAppend);
        }
        if (!refused) {
            pending.records.resize(at);
            pending.memos.resize(memos);
            return refused;
        }
    }
    ++pending.rows;
    return Status::ok();
}

Status TableImpl::writePending(PendingRows& pending) {
    if (Status s = checkAppend(pending.rows); !s) return s;
    if (pending.rows == 0) return Status::ok();
    const size_t length = m_header.recordLength;
    for (const PendingRows::Memo& memo : pending.memos) {
        auto pointer = storeMemo(memo.field, memo.data);
        if (!pointer) return pointer.status();
        std::memcpy(pending.records.data() + size_t(memo.row) * length +
                        m_header.offsets[size_t(memo.field)],
                    pointer->data(), pointer->size());
    }
    const uint32_t before = m_count;
    const uint64_t start = rowOffset(m_count + 1);
    const size_t rowBytes = pending.records.size();
    // Rows past the count are the unfinished append's while the mark is set: a crash before the
    // count leaves a table that opens with the rows it had.
    if (pending.rows > 1) {
        if (Status s = touchHeader(); !s) return s;
        if (Status s = markAppendPending(); !s) return s;
    }
    pending.records += char(format::kEndOfFile);
    if (Status s = writeRows(pending.records.data(), pending.records.size(), start,
                             start + rowBytes);
        !s) {
        // The rows past the count are not shown, and the mark lets the file open; taking them
        // away, where that can be done, leaves it as it was (and the mark is cleared).
        pending.records.pop_back();
        if (m_file.truncate(start))
            m_fileSize = start;
        else
            m_fileSize = std::max<uint64_t>(m_fileSize, start + rowBytes + 1);
        static_cast<void>(touchHeader());
        return s;
    }
    const uint64_t end = start + pending.records.size();
    if (m_fileSize > end)  // bytes of a row that a crash left uncounted
        if (Status s = m_file.truncate(end); !s) return s;
    m_fileSize = end;
    m_count += pending.rows;
    pending = PendingRows();  // its memory too
    if (before == 0) {
        rebuildTags();
    } else {
        for (uint32_t r = before + 1; r <= m_count; ++r) afterRowChange(r, -1);
    }
    m_bof = false;
    settle(m_count);
    return touchHeader();
}

Status TableImpl::appendRows(const std::vector<RowValues>& rows) {
    if (Status s = checkAppend(rows.size()); !s) return s;
    PendingRows pending;
    pending.reserve(rows.size() * m_header.recordLength + 1);
    std::vector<int> fields;
    const std::vector<std::string>* names = nullptr;
    for (const RowValues& row : rows) {
        // The fields are looked up again only for a row whose names differ from the last.
        if (!names || row.names != *names) {
            fields = fieldsOf(row.names);
            names = &row.names;
        }
        if (Status s = addPending(fields, row.values, pending); !s) return s;
    }
    return writePending(pending);
}

RowAppender::RowAppender(Table& table, const std::vector<std::string>& names)
    : m_table(*table.m_impl),
      m_names(names),
      m_fields(m_table.fieldsOf(names)),
      m_pending(std::make_unique<PendingRows>()) {}

RowAppender::~RowAppender() = default;

void RowAppender::reserve(size_t rows) { m_pending->reserve(rows * m_table.recordLength() + 1); }

Status RowAppender::add(const std::vector<std::string>& values) {
    if (Status s = m_table.checkAppend(uint64_t(m_pending->rows) + 1); !s) return s;
    return m_table.addPending(m_fields, values, *m_pending);
}

Status RowAppender::add(const RowValues& row) {
    if (row.names != m_names) {
        m_names = row.names;
        m_fields = m_table.fieldsOf(m_names);
    }
    return add(row.values);
}

size_t RowAppender::rows() const { return m_pending->rows; }

Status RowAppender::finish() { return m_table.writePending(*m_pending); }

}  // namespace quvel::table
