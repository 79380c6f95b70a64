/*
 * Builds the whole compound file in one zero-filled string and returns it, without touching the
 * disk. singleStreamFile first settles the sector counts, because the position of the directory
 * and the FAT follows from them, then fills the header, the stream, the directory and the FAT in
 * place. The helpers overwrite bytes at absolute offsets and never grow the string, so it must
 * have its full size before the first of them runs.
 */
#include "platform/sheet/single_stream_file.h"

#include <cstdint>

#include "platform/sheet/compound_file.h"

namespace quvel::sheet {

namespace {

constexpr uint32_t kSector = 512;
constexpr uint32_t kPadTo = 4096;
constexpr uint32_t kFree = 0xFFFFFFFF;
constexpr uint32_t kEnd = 0xFFFFFFFE;
constexpr uint32_t kFatMark = 0xFFFFFFFD;
constexpr uint32_t kNoEntry = 0xFFFFFFFF;

void put16(std::string& b, size_t at, uint16_t v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}
void put32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (8 * i) & 0xFF);
}

// The name goes in as 16-bit units, and its length field counts bytes with the terminator:
// "Workbook" gives 2 * (8 + 1) = 18. The terminator itself is the zero fill already there.
void putEntry(std::string& b, size_t at, std::string_view name, uint8_t type, uint32_t child,
              uint32_t start, uint32_t size) {
    for (size_t i = 0; i < name.size(); ++i) put16(b, at + 2 * i, uint8_t(name[i]));
    put16(b, at + 0x40, uint16_t(2 * (name.size() + 1)));
    b[at + 0x42] = char(type);
    b[at + 0x43] = 1;  // black
    put32(b, at + 0x44, kNoEntry);
    put32(b, at + 0x48, kNoEntry);
    put32(b, at + 0x4C, child);
    put32(b, at + 0x74, start);
    put32(b, at + 0x78, size);
}

}  // namespace

Result<std::string> singleStreamFile(std::string_view name, std::string_view stream) {
    if (name.empty() || name.size() > 31) return Status::error("a stream name of 1 to 31 characters is needed");
    // Rounds up to whole sectors: 5,000 bytes become 5,120, which is 10 sectors.
    uint32_t padded = uint32_t(stream.size() + kSector - 1) / kSector * kSector;
    if (padded < kPadTo) padded = kPadTo;
    const uint32_t streamSectors = padded / kSector;
    const uint32_t perFat = kSector / 4;
    // The FAT also needs entries for the directory and for its own sectors, so its size is found
    // by trial. 126 stream sectors fit one FAT sector (126 + 1 + 1 = 128 entries); 127 need two.
    uint32_t fatSectors = 1;
    while ((streamSectors + 1 + fatSectors + perFat - 1) / perFat > fatSectors) ++fatSectors;
    if (fatSectors > 109) return Status::error("the stream is too large to rewrite");
    const uint32_t dirSector = streamSectors;
    const uint32_t firstFat = dirSector + 1;
    const uint32_t total = firstFat + fatSectors;

    std::string b(size_t(512) + size_t(total) * kSector, '\0');
    b.replace(0, kCompoundSignature.size(), kCompoundSignature);
    put16(b, 0x18, 0x3E);
    put16(b, 0x1A, 3);
    put16(b, 0x1C, 0xFFFE);
    put16(b, 0x1E, 9);
    put16(b, 0x20, 6);
    put32(b, 0x2C, fatSectors);
    put32(b, 0x30, dirSector);
    put32(b, 0x38, kPadTo);
    put32(b, 0x3C, kEnd);
    put32(b, 0x40, 0);
    put32(b, 0x44, kEnd);
    put32(b, 0x48, 0);
    for (uint32_t i = 0; i < 109; ++i) put32(b, 0x4C + 4 * i, i < fatSectors ? firstFat + i : kFree);

    b.replace(512, stream.size(), stream);
    const size_t dir = 512 + size_t(dirSector) * kSector;
    putEntry(b, dir, "Root Entry", 5, 1, kEnd, 0);
    // The padded size is recorded, so a reader gets the trailing zeros as part of the stream.
    putEntry(b, dir + 128, name, 2, kNoEntry, 0, padded);
    // A sector holds four entries. The two unused ones need explicit "no entry" links, since zero
    // would name entry 0, the root.
    for (size_t at = dir + 256; at < dir + kSector; at += 128) {
        put32(b, at + 0x44, kNoEntry);
        put32(b, at + 0x48, kNoEntry);
        put32(b, at + 0x4C, kNoEntry);
    }
    const size_t fat = 512 + size_t(firstFat) * kSector;
    // With 8 stream sectors, entries 0 to 6 link to the next one, 7 ends the stream, 8 ends the
    // directory, 9 marks the FAT and the rest are free.
    for (uint32_t i = 0; i < fatSectors * perFat; ++i) {
        uint32_t value = kFree;
        if (i + 1 < streamSectors) value = i + 1;
        else if (i + 1 == streamSectors) value = kEnd;
        else if (i == dirSector) value = kEnd;
        else if (i >= firstFat && i < total) value = kFatMark;
        put32(b, fat + 4 * i, value);
    }
    return b;
}

}  // namespace quvel::sheet
