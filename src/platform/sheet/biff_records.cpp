/*
 * Cuts a workbook stream into records with their continuations, then reads a record's parts as one
 * little-endian run. The parts are views into the stream and the cursor points at the record's
 * list of them, so stream and record must both outlive the cursor. Reads after a failure give zero
 * or nothing, so a caller may read several fields and test failed() once.
 */
#include "platform/sheet/biff_records.h"

#include <algorithm>
#include <cstring>

namespace quvel::sheet {

// The casts stop a signed char of 0x80 or more from spreading its sign into the high bits. Bytes
// 34 12 give 0x1234. The caller makes sure both bytes exist.
uint16_t readU16(std::string_view b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

uint32_t readU32(std::string_view b, size_t at) {
    return uint32_t(readU16(b, at)) | uint32_t(readU16(b, at + 2)) << 16;
}

Result<std::optional<BiffRecord>> BiffRecords::next() {
    if (m_at >= m_stream.size()) return std::optional<BiffRecord>();
    auto header = [&](size_t at, uint16_t& type, uint16_t& length) {
        if (m_stream.size() - at < 4) return false;
        type = readU16(m_stream, at);
        length = readU16(m_stream, at + 2);
        return m_stream.size() - at - 4 >= length;
    };
    BiffRecord record;
    record.offset = m_at;
    uint16_t length = 0;
    if (!header(m_at, record.type, length))
        return Status::error("the record at byte " + std::to_string(m_at) +
                             " of the workbook stream runs past its end (truncated file)");
    record.parts.push_back(m_stream.substr(m_at + 4, length));
    m_at += 4 + size_t(length);
    for (uint16_t type = 0; m_at < m_stream.size();) {
        // A cut-off CONTINUE record is left in place, and the following call reports it as the
        // error.
        if (!header(m_at, type, length) || type != kBiffContinue) break;
        record.parts.push_back(m_stream.substr(m_at + 4, length));
        m_at += 4 + size_t(length);
    }
    return std::optional<BiffRecord>(std::move(record));
}

RecordCursor::RecordCursor(const BiffRecord& record)
    : m_parts(&record.parts), m_after(record.parts.size(), 0) {
    // Summed from the back: parts of 10, 20 and 5 bytes give 25, 5, 0.
    for (size_t p = m_after.size(); p-- > 1;) m_after[p - 1] = m_after[p] + record.parts[p].size();
}

bool RecordCursor::nextPart() {
    if (m_part + 1 >= m_parts->size()) return false;
    ++m_part;
    m_at = 0;
    return true;
}

uint8_t RecordCursor::u8() {
    if (m_failed) return 0;
    // A loop, because a part may be empty. The cursor stays at a part's end until another byte is
    // wanted, which lets characters() notice the boundary.
    while (m_at >= (*m_parts)[m_part].size()) {
        if (!nextPart()) {
            m_failed = true;
            return 0;
        }
    }
    return uint8_t((*m_parts)[m_part][m_at++]);
}

uint16_t RecordCursor::u16() {
    // Read in its own statement, since C++ does not fix which operand of | is evaluated first.
    const uint16_t low = u8();
    return uint16_t(low | u8() << 8);
}

uint32_t RecordCursor::u32() {
    const uint32_t low = u16();
    return low | uint32_t(u16()) << 16;
}

double RecordCursor::f64() {
    const uint64_t low = u32();
    const uint64_t bits = low | uint64_t(u32()) << 32;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

uint64_t RecordCursor::remaining() const {
    return (*m_parts)[m_part].size() - m_at + m_after[m_part];
}

void RecordCursor::skip(uint64_t count) {
    if (m_failed) return;
    // Checked against the whole record first, so nextPart below always finds a part.
    if (count > remaining()) {
        m_failed = true;
        return;
    }
    while (count > 0) {
        const size_t here = (*m_parts)[m_part].size() - m_at;
        if (count <= here) {
            m_at += size_t(count);
            return;
        }
        count -= here;
        nextPart();
    }
}

std::string_view RecordCursor::take(size_t count) {
    if (m_failed) return {};
    std::string_view part = (*m_parts)[m_part];
    const size_t n = std::min(count, part.size() - m_at);
    // Stops at the part's end, so the result can be empty while later parts still hold bytes.
    m_at += n;
    return part.substr(m_at - n, n);
}

std::u16string RecordCursor::characters(size_t count, bool wide) {
    std::u16string out;
    if (m_failed) return out;
    // Never more than the bytes left can hold: a declared length is not trusted.
    if (count > remaining()) {
        m_failed = true;
        return out;
    }
    // One byte a character is the least possible, so a wide string that is too short gets this far
    // and fails in the loop.
    out.reserve(count);
    while (out.size() < count) {
        if (m_at >= (*m_parts)[m_part].size()) {
            if (!nextPart()) {
                m_failed = true;
                return out;
            }
            // The flags byte may be the last of its part, so the boundary is tested again before a
            // character is read.
            wide = (u8() & 0x01) != 0;
            continue;
        }
        const uint16_t c = wide ? u16() : u8();
        if (m_failed) return out;
        out.push_back(char16_t(c));
    }
    return out;
}

}  // namespace quvel::sheet
