/*
 * Walks a BIFF stream record by record, and builds records or splices them in for tests. Each edit
 * walks the stream afresh to find its place, since an insertion shifts the offsets behind it.
 * Numbers go in low byte first, over bytes that must already be there.
 */
#include "support/biff_patch.h"

#include <stdexcept>

namespace quvel::testing {

std::vector<BiffRecordAt> biffRecords(const std::string& stream) {
    std::vector<BiffRecordAt> out;
    // A tail shorter than a four-byte header is left out; a record whose stated length runs past
    // the end is still listed and ends the walk.
    for (size_t at = 0; at + 4 <= stream.size();) {
        const uint16_t type = uint16_t(uint8_t(stream[at]) | uint8_t(stream[at + 1]) << 8);
        const size_t length = uint8_t(stream[at + 2]) | uint8_t(stream[at + 3]) << 8;
        out.push_back({type, at, length});
        at += 4 + length;
    }
    return out;
}

size_t biffDataOf(const std::string& stream, uint16_t type) {
    for (const auto& r : biffRecords(stream))
        if (r.type == type) return r.offset + 4;
    throw std::logic_error("the stream has no record " + std::to_string(type));
}

void put16(std::string& b, size_t at, uint32_t v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8 & 0xFF);
}

void put32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (8 * i) & 0xFF);
}

std::string biffRecord(uint16_t type, const std::string& data) {
    std::string out(4, '\0');
    put16(out, 0, type);
    put16(out, 2, uint32_t(data.size()));
    return out + data;
}

std::string withGlobalsRecord(std::string stream, const std::string& inserted) {
    const size_t boundSheet = biffDataOf(stream, 0x0085);
    uint32_t offset = 0;
    for (int i = 3; i >= 0; --i) offset = offset << 8 | uint8_t(stream[boundSheet + i]);
    // Changed before the insertion, while boundSheet still points at the right bytes; inserting 6
    // bytes turns an offset of 500 into 506.
    put32(stream, boundSheet, offset + uint32_t(inserted.size()));
    const size_t afterBof = biffRecords(stream).front().length + 4;
    return stream.insert(afterBof, inserted);
}

std::string withSheetRecord(std::string stream, const std::string& inserted) {
    // Padding after the EOF would be listed as records too, so the stream has to end with the EOF
    // itself.
    return stream.insert(biffRecords(stream).back().offset, inserted);
}

std::string biffNumber(uint16_t row, uint16_t column) {
    std::string data(14, '\0');
    put16(data, 0, row);
    put16(data, 2, column);
    put16(data, 4, 15);
    // The double starts at byte 6, so byte 13 is its highest.
    data[13] = 0x40;  // 2.0
    return biffRecord(0x0203, data);
}

}  // namespace quvel::testing
