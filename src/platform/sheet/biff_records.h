// The records of a BIFF5 or BIFF8 workbook stream, one at a time from a given offset: a type
// (2 bytes), a length (2 bytes) and that many bytes of data, little-endian. A record that is
// longer than a record may be goes on in the CONTINUE records (0x003C) right after it; each
// record comes with those, so that a reader of shared strings or long texts sees the whole of
// it. A record whose length runs past the stream is an error; nothing is read outside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/status.h"

namespace quvel::sheet {

inline constexpr uint16_t kBiffContinue = 0x003C;

struct BiffRecord {
    uint16_t type = 0;
    size_t offset = 0;                    // where its header lies in the stream
    std::vector<std::string_view> parts;  // its data, then each CONTINUE record's data

    std::string_view data() const { return parts.front(); }
};

class BiffRecords {
  public:
    // Requires: `stream` outlives the object.
    BiffRecords(std::string_view stream, size_t from) : m_stream(stream), m_at(from) {}

    // The next record; nothing at the stream's end. The error says where the record lies.
    Result<std::optional<BiffRecord>> next();

  private:
    std::string_view m_stream;
    size_t m_at;
};

// Reads the parts of one record as one run of bytes; every read is checked against what is
// left, and a failed read leaves the cursor failed for good.
class RecordCursor {
  public:
    explicit RecordCursor(const BiffRecord& record);

    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    double f64();
    void skip(uint64_t count);
    // The rest of the current part, at most `count` bytes of it.
    std::string_view take(size_t count);
    // `count` characters of a BIFF8 string, each one byte when `wide` is false, else two. A
    // string cut by a CONTINUE record goes on there after a new flags byte that says whether
    // the rest is one or two bytes a character. Gives the UTF-16 code units.
    std::u16string characters(size_t count, bool wide);

    bool failed() const { return m_failed; }
    // Bytes left in the current part and after it.
    uint64_t remaining() const;

  private:
    bool nextPart();

    const std::vector<std::string_view>* m_parts;
    std::vector<uint64_t> m_after;  // bytes in the parts after each part
    size_t m_part = 0;
    size_t m_at = 0;
    bool m_failed = false;
};

uint16_t readU16(std::string_view bytes, size_t at);
uint32_t readU32(std::string_view bytes, size_t at);

}  // namespace quvel::sheet
