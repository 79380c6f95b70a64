/*
 * Converts a table header between its bytes and a TableHeader. A TableHeader comes either from
 * readHeader, which checks the bytes of an existing file, or from headerForFields, which checks
 * and completes a caller's field list; both apply the same width rules and compute each field's
 * offset by adding up the widths. encodeHeader turns either kind back into bytes. What tells them
 * apart is `block`: readHeader keeps the original header bytes there, headerForFields leaves it
 * empty, and encodeHeader patches the former and builds the latter from scratch.
 */
#include "platform/table/dbf_header.h"

#include <strings.h>

#include <cstdio>

#include "platform/table/dbf_format.h"

namespace quvel::table {

namespace {

using namespace format;

bool isMemoType(FieldType t) { return t == FieldType::Memo || t == FieldType::Picture; }

// Ignores case, so "Name" and "NAME" count as the same field. The sizes are compared first because
// strncasecmp looks at no more than the length it is given.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string hexByte(unsigned value) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", value & 0xFF);
    return buf;
}

// The width rule of each type; empty when `f` fits it, else what is wrong.
std::string widthProblem(const FieldDef& f) {
    switch (f.type) {
        case FieldType::Character:
            if (f.width < 1 || f.width > kMaxCharacterWidth)
                return "a text field must be 1 to 254 bytes wide";
            return {};
        case FieldType::Numeric:
            if (f.width < 1 || f.width > kMaxNumericWidth)
                return "a numeric field must be 1 to 20 bytes wide";
            // Decimals need the point and at least one digit before it: a width of 5 allows 3
            // decimals (9.999) but not 4. With no decimals there is no point, so a width of 1 is
            // enough.
            if (f.decimals < 0 || (f.decimals > 0 && f.decimals > f.width - 2))
                return "a numeric field needs room for its point and decimals";
            return {};
        case FieldType::Date:
            return f.width == kDateWidth ? std::string() : "a date field is 8 bytes wide";
        case FieldType::Logical:
            return f.width == kLogicalWidth ? std::string() : "a logical field is 1 byte wide";
        // Both pointer widths pass because readHeader meets 4-byte pointers in existing tables.
        // headerForFields sets the width to 10 before it asks, so new tables get only that one.
        case FieldType::Memo:
        case FieldType::Picture:
            return f.width == kMemoPointerWidth || f.width == kBinaryMemoPointerWidth
                       ? std::string()
                       : "a memo field is 10 bytes wide";
    }
    // Reached only when `type` holds a value outside the enumeration, which a cast from a byte can
    // produce.
    return "unknown field type";
}

// Takes the raw type byte, so that readHeader can refuse an unknown one before it stores it as a
// FieldType.
bool knownType(char c) {
    switch (FieldType(c)) {
        case FieldType::Character:
        case FieldType::Numeric:
        case FieldType::Date:
        case FieldType::Logical:
        case FieldType::Memo:
        case FieldType::Picture:
            return true;
    }
    return false;
}

Status damaged(const FileHandle& file, const std::string& what) {
    return Status::error(file.path().string() + ": not a readable table: " + what);
}

}  // namespace

bool TableHeader::hasMemoFields() const {
    for (const auto& f : fields)
        if (isMemoType(f.type)) return true;
    return false;
}

// Reads twice: the fixed 32 bytes first, to learn the header length, then the whole header from
// offset 0 once that length is known to be plausible. The first problem found ends the read with
// an error that names the file, so a returned header has passed all the checks below.
Result<TableHeader> readHeader(const FileHandle& file, uint64_t fileSize) {
    if (fileSize < kHeaderSize)
        return damaged(file, "the file is " + std::to_string(fileSize) +
                                 " bytes long, too short for a table header");
    unsigned char fixed[kHeaderSize];
    if (Status s = file.readAt(fixed, kHeaderSize, 0); !s) return s;

    TableHeader h;
    h.version = fixed[kVersionOffset];
    if (h.version != kVersionPlain && h.version != kVersionWithMemo)
        return damaged(file, "version byte " + hexByte(h.version) +
                                 " is not a dBase or FoxPro 2 table (0x03 or 0xF5)");
    h.recordCount = readLe32(fixed + kRecordCountOffset);
    h.headerLength = readLe16(fixed + kHeaderLengthOffset);
    h.recordLength = readLe16(fixed + kRecordLengthOffset);
    h.appendPending = fixed[kAppendPendingOffset] != 0;
    // The smallest header is 65 bytes: 32 fixed, one descriptor of 32 and the end mark.
    if (h.headerLength < kHeaderSize + kFieldDescriptorSize + 1)
        return damaged(file, "the header length " + std::to_string(h.headerLength) +
                                 " leaves no room for a field");
    // Must come before the block is read, which asks the file for exactly this many bytes.
    if (h.headerLength > fileSize)
        return damaged(file, "the header declares " + std::to_string(h.headerLength) +
                                 " bytes but the file has only " + std::to_string(fileSize) +
                                 " (truncated)");

    std::string block(h.headerLength, '\0');
    if (Status s = file.readAt(block.data(), block.size(), 0); !s) return s;
    const auto* bytes = reinterpret_cast<const unsigned char*>(block.data());

    uint32_t offset = 1;  // after the deletion mark
    size_t terminator = 0;
    // The order of the three tests matters. The position must lie inside the header before its
    // byte is read, and the end mark is tested before the room for a descriptor, because the mark
    // is a single byte and may be the header's last.
    for (size_t pos = kHeaderSize;; pos += kFieldDescriptorSize) {
        if (pos >= h.headerLength)
            return damaged(file, "the field descriptors have no end mark inside the header");
        if (bytes[pos] == kHeaderTerminator) {
            terminator = pos;
            break;
        }
        if (pos + kFieldDescriptorSize > h.headerLength)
            return damaged(file, "a field descriptor runs past the end of the header");
        const unsigned char* d = bytes + pos;
        FieldDef f;
        // Stops at the first NUL or after 11 bytes. A name that fills all 11 without a NUL comes
        // out one character too long and is refused by the next test.
        for (size_t k = 0; k < kFieldNameSize && d[k] != 0; ++k) f.name += char(d[k]);
        const std::string which = "field " + std::to_string(h.fields.size() + 1);
        if (f.name.empty() || f.name.size() > kMaxFieldNameLength)
            return damaged(file, which + " has no valid name");
        // Bytes from 0x80 up are refused whether char is signed or not: they are either negative,
        // so below the space, or above '~'.
        for (char c : f.name)
            if (c <= ' ' || c > '~') return damaged(file, which + " has no valid name");
        for (const auto& other : h.fields)
            if (sameName(other.name, f.name))
                return damaged(file, "field " + f.name + " appears twice");
        char type = char(d[kFieldTypeOffset]);
        if (!knownType(type))
            return damaged(file,
                           "field " + f.name + " has the unknown type " + hexByte(uint8_t(type)));
        f.type = FieldType(type);
        f.width = d[kFieldWidthOffset];
        // The decimals byte is ignored for the other types, whatever the file has there.
        f.decimals = f.type == FieldType::Numeric ? d[kFieldDecimalsOffset] : 0;
        if (std::string why = widthProblem(f); !why.empty())
            return damaged(
                file, "field " + f.name + " is " + std::to_string(f.width) + " bytes wide; " + why);
        // Offsets are the running sum of the widths; the displacement stored in the descriptor is
        // not consulted.
        h.offsets.push_back(offset);
        offset += uint32_t(f.width);
        h.fields.push_back(std::move(f));
    }
    if (h.fields.empty()) return damaged(file, "the table declares no fields");
    // What other writers put between the end mark and the rows is zeros; a header length that
    // ends on anything else points into the rows, which would all be read out of line.
    if (size_t(h.headerLength) - 1 > terminator && bytes[h.headerLength - 1] != 0)
        return damaged(file, "the header length " + std::to_string(h.headerLength) +
                                 " points past the end of the header (" +
                                 std::to_string(terminator + 1) + " bytes for " +
                                 std::to_string(h.fields.size()) + " fields) into the rows");
    // `offset` now counts the deletion mark and all the fields: widths 10 and 8 give 1 + 10 + 8 =
    // 19. If the header disagreed, each row after the first would be read from the wrong place.
    if (offset != h.recordLength)
        return damaged(file, "the header says " + std::to_string(h.recordLength) +
                                 " bytes per record but the fields take " + std::to_string(offset));
    // Moved only here, after the last use of `bytes`, which points into it.
    h.block = std::move(block);
    return h;
}

// Works on copies, so the caller's definitions stay unchanged; the names and widths to use
// afterwards are those in the result. `file` serves only the error messages, and nothing is
// created on disk.
Result<TableHeader> headerForFields(const std::vector<FieldDef>& fields,
                                    const std::filesystem::path& file) {
    auto refuse = [&](const std::string& what) {
        return Status::error(file.string() + ": cannot create the table: " + what);
    };
    if (fields.empty()) return refuse("a table needs at least one field");
    TableHeader h;
    uint32_t offset = 1;
    for (const auto& in : fields) {
        FieldDef f = in;
        if (f.name.empty() || f.name.size() > kMaxFieldNameLength)
            return refuse("the field name \"" + f.name + "\" must be 1 to 10 characters");
        // Letters are put in upper case as they are checked, so the copy may be half converted
        // when a bad character turns up. The message therefore quotes `in.name`, the caller's
        // spelling.
        for (char& c : f.name) {
            bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '_';
            if (!ok)
                return refuse("the field name \"" + in.name +
                              "\" may hold only letters, digits and _");
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        }
        for (const auto& other : h.fields)
            if (sameName(other.name, f.name))
                return refuse("the field " + f.name + " appears twice");
        // The types with a fixed width get it here, whatever the caller gave. Character and
        // numeric fields keep the caller's width, which widthProblem then checks.
        switch (f.type) {
            case FieldType::Date:
                f.width = kDateWidth;
                break;
            case FieldType::Logical:
                f.width = kLogicalWidth;
                break;
            case FieldType::Memo:
            case FieldType::Picture:
                f.width = kMemoPointerWidth;
                break;
            default:
                break;
        }
        if (f.type != FieldType::Numeric) f.decimals = 0;
        if (!knownType(char(f.type))) return refuse("the field " + f.name + " has an unknown type");
        if (std::string why = widthProblem(f); !why.empty())
            return refuse("the field " + f.name + ": " + why);
        h.offsets.push_back(offset);
        offset += uint32_t(f.width);
        h.fields.push_back(std::move(f));
    }
    // The sum is kept in 32 bits and checked before it is narrowed to the 16-bit record length
    // below.
    if (offset > kMaxRecordLength) return refuse("the fields take more than 65535 bytes");
    const size_t headerLength = kHeaderSize + kFieldDescriptorSize * h.fields.size() + 1;
    // A separate limit from the record's: 2,046 fields make a header of 65,505 bytes, while 2,047
    // would need 65,537, even if each were only one byte wide.
    if (headerLength > 65535) return refuse("too many fields");
    // Must follow the loop, since the version depends on whether a memo or picture field was
    // added. It also decides the base year of the header date.
    h.version = h.hasMemoFields() ? kVersionWithMemo : kVersionPlain;
    h.headerLength = uint16_t(headerLength);
    h.recordLength = uint16_t(offset);
    return h;
}

// The date (offsets 1 to 3) and the record count (4 to 7) lie side by side in the header, so one
// run of seven bytes updates both. The year byte depends on the version: 2024 is stored as 24 with
// a memo file and as 124 without.
std::string encodeDateAndCount(uint8_t version, Date updated, uint32_t recordCount) {
    unsigned char out[7];
    const int base = version == kVersionWithMemo ? kFoxProDateYearBase : kDBaseDateYearBase;
    out[0] = uint8_t(updated.isBlank() ? 0 : (updated.year() - base) & 0xFF);
    out[1] = uint8_t(updated.month());
    out[2] = uint8_t(updated.day());
    writeLe32(out + 3, recordCount);
    return std::string(reinterpret_cast<const char*>(out), sizeof out);
}

std::string encodeHeader(const TableHeader& h, Date updated) {
    // A header that was read keeps its own bytes, including the flags, the code page and whatever
    // follows the end mark. Only the date, the count and the append mark are replaced, so changes
    // made to `fields` or the lengths of such a header do not reach the result.
    if (h.block.size() == h.headerLength) {
        std::string block = h.block;
        block.replace(kDateOffset, 7, encodeDateAndCount(h.version, updated, h.recordCount));
        // The result always describes a finished append, even when `appendPending` is set in `h`.
        block[kAppendPendingOffset] = 0;
        return block;
    }
    // The zero fill matters: it pads the short names with NULs and leaves the append mark and the
    // unset descriptor bytes at 0.
    std::string block(h.headerLength, '\0');
    auto* out = reinterpret_cast<unsigned char*>(block.data());
    out[kVersionOffset] = h.version;
    // Seven bytes take the place of seven, so nothing after them moves.
    block.replace(kDateOffset, 7, encodeDateAndCount(h.version, updated, h.recordCount));
    writeLe16(out + kHeaderLengthOffset, h.headerLength);
    writeLe16(out + kRecordLengthOffset, h.recordLength);
    out[kTableFlagsOffset] = 0;
    out[kCodePageOffset] = kCodePageWindowsAnsi;
    size_t pos = kHeaderSize;
    for (size_t i = 0; i < h.fields.size(); ++i, pos += kFieldDescriptorSize) {
        const FieldDef& f = h.fields[i];
        unsigned char* d = out + pos;
        // At most 10 of the 11 name bytes are written, which leaves a NUL at the end for
        // readHeader to stop at.
        for (size_t k = 0; k < f.name.size() && k < kMaxFieldNameLength; ++k)
            d[k] = uint8_t(f.name[k]);
        d[kFieldTypeOffset] = uint8_t(f.type);
        writeLe32(d + kFieldDisplacementOffset, h.offsets[i]);
        d[kFieldWidthOffset] = uint8_t(f.width);
        d[kFieldDecimalsOffset] = uint8_t(f.decimals);
        if (f.type == FieldType::Picture) d[kFieldFlagsOffset] = kFieldFlagBinary;
    }
    // The loop leaves `pos` just past the last descriptor. With three fields that is 32 + 3 * 32 =
    // 128, the last byte of the 129 that headerForFields reckons.
    out[pos] = kHeaderTerminator;
    return block;
}

}  // namespace quvel::table
