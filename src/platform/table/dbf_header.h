// The header block of a table file: the fixed 32 bytes (version, date, row count, lengths) and
// the field descriptors, read with every check that keeps a damaged or foreign file from being
// misread, and written for a new or rewritten file. FORMAT.md draws the bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/status.h"
#include "platform/table/file_handle.h"
#include "platform/table/record_layout.h"

namespace quvel::table {

struct TableHeader {
    uint8_t version = 0;
    uint32_t recordCount = 0;   // as the header states it
    uint16_t headerLength = 0;  // where the first record starts
    uint16_t recordLength = 0;  // the deletion mark and every field
    bool appendPending = false;  // the file holds what an unfinished append of many rows left
    std::vector<FieldDef> fields;
    std::vector<uint32_t> offsets;  // of each field in a record; the deletion mark is byte 0
    std::string block;              // the header's bytes as read or written, kept on rewrites

    bool hasMemoFields() const;
};

// Reads and checks the header of `file` (`fileSize` bytes long). The message of a failure names
// the file and what is wrong with it.
Result<TableHeader> readHeader(const FileHandle& file, uint64_t fileSize);

// The header of a new, empty table with these fields: names upper-cased, the widths of date,
// logical, memo and picture fields set by their type. Refuses a field the format cannot hold.
Result<TableHeader> headerForFields(const std::vector<FieldDef>& fields,
                                    const std::filesystem::path& file);

// The whole header block (headerLength bytes) with `updated` as the date of the last change:
// the block that was read with its date and count changed and no append pending, or a new one.
std::string encodeHeader(const TableHeader& header, Date updated);
// The seven bytes from kDateOffset: the date of the last change and the row count.
std::string encodeDateAndCount(uint8_t version, Date updated, uint32_t recordCount);

}  // namespace quvel::table
