/*
 * Builds a compound file image with 512-byte sectors from a list of named streams. The body is
 * laid down in a fixed order: large streams, the mini-stream of the small ones, the mini FAT, the
 * directory and last the FAT, whose size depends on all that comes before. The header is made at
 * the end, when the places are known. Each part takes its FAT entries and its bytes of the body in
 * the same step, and that keeps sector numbers and positions in agreement.
 */
#include "platform/sheet/compound_file_writer.h"

namespace quvel::sheet {

namespace {

constexpr uint32_t kSector = 512;
constexpr uint32_t kMini = 64;
constexpr uint32_t kCutoff = 4096;
constexpr uint32_t kFree = 0xFFFFFFFF;
constexpr uint32_t kFatMark = 0xFFFFFFFD;
constexpr uint32_t kNoEntry = 0xFFFFFFFF;

void put16(std::string& b, size_t at, uint32_t v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8 & 0xFF);
}
void put32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (8 * i) & 0xFF);
}
// Rounds up: 513 bytes take two sectors of 512, and 0 bytes take none.
uint32_t sectorsFor(size_t bytes, uint32_t size) { return uint32_t((bytes + size - 1) / size); }

}  // namespace

// Overwrites one link in the finished image and leaves the rest as it is. The FAT sectors lie side
// by side, so a single offset reaches every entry; `sector` must be one the FAT covers.
void CompoundImage::setFat(uint32_t sector, uint32_t next) { put32(bytes, fatOffset + 4 * sector, next); }
void CompoundImage::setMiniFat(uint32_t miniSector, uint32_t next) {
    put32(bytes, miniFatOffset + 4 * miniSector, next);
}

CompoundImage writeCompoundFile(const std::vector<CompoundStream>& streams) {
    CompoundImage image;
    std::vector<uint32_t> fat;
    // Adds a chain of `count` neighbouring sectors to the FAT and returns the first. The next FAT
    // index is also the next sector of `body`, so the same number of sectors must be added to the
    // body before the next call.
    auto chainOf = [&fat](uint32_t count) {
        const uint32_t first = uint32_t(fat.size());
        for (uint32_t i = 0; i < count; ++i) fat.push_back(i + 1 < count ? first + i + 1 : kEndOfChain);
        return count ? first : kEndOfChain;
    };
    std::string body;
    auto placeSectors = [&body](const std::string& bytes) {
        std::string padded = bytes;
        padded.resize(size_t(sectorsFor(bytes.size(), kSector)) * kSector, '\0');
        body += padded;
    };

    // Regular streams, then the mini-stream of the small ones.
    std::string mini;
    std::vector<uint32_t> miniFat;
    for (const auto& stream : streams) {
        // The same rule as CompoundFile::inMiniStream: 4,095 bytes go into the mini-stream, 4,096
        // into regular sectors.
        const bool small = stream.bytes.size() < kCutoff;
        image.inMiniStream.push_back(small);
        if (small) {
            const uint32_t count = sectorsFor(stream.bytes.size(), kMini);
            const uint32_t first = uint32_t(miniFat.size());
            for (uint32_t i = 0; i < count; ++i)
                miniFat.push_back(i + 1 < count ? first + i + 1 : kEndOfChain);
            image.firstSectors.push_back(count ? first : kEndOfChain);
            std::string padded = stream.bytes;
            padded.resize(size_t(count) * kMini, '\0');
            mini += padded;
        } else {
            image.firstSectors.push_back(chainOf(sectorsFor(stream.bytes.size(), kSector)));
            placeSectors(stream.bytes);
        }
    }
    image.miniStreamSector = chainOf(sectorsFor(mini.size(), kSector));
    placeSectors(mini);
    const size_t miniFatAt = body.size();
    const uint32_t miniFatSector = chainOf(sectorsFor(miniFat.size() * 4, kSector));
    {
        // The 0xFF fill makes the unused slots at the end read as free sectors.
        std::string bytes(size_t(sectorsFor(miniFat.size() * 4, kSector)) * kSector, '\xFF');
        for (size_t i = 0; i < miniFat.size(); ++i) put32(bytes, 4 * i, miniFat[i]);
        body += bytes;
    }

    const uint32_t entries = uint32_t(streams.size()) + 1;
    const uint32_t dirSectors = sectorsFor(entries * 128, kSector);
    image.directorySector = chainOf(dirSectors);
    std::string dir(size_t(dirSectors) * kSector, '\0');
    auto entry = [&dir](uint32_t index, const std::string& name, int type, uint32_t right,
                        uint32_t child, uint32_t start, uint32_t size) {
        const size_t at = size_t(index) * 128;
        for (size_t i = 0; i < name.size(); ++i) put16(dir, at + 2 * i, uint8_t(name[i]));
        // The length is in bytes and includes the terminating zero: "Book" gives 2 * (4 + 1) = 10.
        // A name can have at most 31 characters, as the field holds 64 bytes.
        put16(dir, at + 0x40, name.empty() ? 0 : uint32_t(2 * (name.size() + 1)));
        dir[at + 0x42] = char(type);
        dir[at + 0x43] = 1;
        put32(dir, at + 0x44, kNoEntry);
        put32(dir, at + 0x48, right);
        put32(dir, at + 0x4C, child);
        put32(dir, at + 0x74, start);
        put32(dir, at + 0x78, size);
    };
    // Four entries fill a sector. All are written as unused first, because their links must hold
    // kNoEntry rather than the 0 of the fresh buffer, which would point to the root.
    for (uint32_t i = 0; i < dirSectors * 4; ++i) entry(i, "", 0, kNoEntry, kNoEntry, 0, 0);
    entry(0, "Root Entry", 5, kNoEntry, streams.empty() ? kNoEntry : 1,
          mini.empty() ? kEndOfChain : image.miniStreamSector, uint32_t(mini.size()));
    // The streams hang in one line: the root's child is entry 1, and each entry's right link names
    // the next until the last.
    for (uint32_t i = 0; i < streams.size(); ++i)
        entry(i + 1, streams[i].name, 2, i + 2 < entries ? i + 2 : kNoEntry, kNoEntry,
              image.firstSectors[i], uint32_t(streams[i].bytes.size()));
    body += dir;

    // The FAT covers every sector, its own too.
    const uint32_t before = uint32_t(fat.size());
    // The FAT has to cover its own sectors, so its size is raised until it fits. With 128 sectors
    // before it, one FAT sector would have to describe 129, so the loop goes to 2, which covers
    // the 130.
    uint32_t fatSectors = 1;
    while ((before + fatSectors + kSector / 4 - 1) / (kSector / 4) > fatSectors) ++fatSectors;
    for (uint32_t i = 0; i < fatSectors; ++i) fat.push_back(kFatMark);
    fat.resize(size_t(fatSectors) * (kSector / 4), kFree);
    const size_t fatAt = body.size();
    std::string fatBytes(size_t(fatSectors) * kSector, '\0');
    for (size_t i = 0; i < fat.size(); ++i) put32(fatBytes, 4 * i, fat[i]);
    body += fatBytes;

    std::string header(512, '\0');
    header.replace(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    put16(header, 0x18, 0x3E);
    put16(header, 0x1A, 3);
    put16(header, 0x1C, 0xFFFE);
    put16(header, 0x1E, 9);
    put16(header, 0x20, 6);
    put32(header, 0x2C, fatSectors);
    put32(header, 0x30, image.directorySector);
    put32(header, 0x38, kCutoff);
    put32(header, 0x3C, miniFat.empty() ? kEndOfChain : miniFatSector);
    put32(header, 0x40, sectorsFor(miniFat.size() * 4, kSector));
    put32(header, 0x44, kEndOfChain);
    // No DIFAT sector is written, so these 109 slots must list the whole FAT, enough for 109 * 128
    // = 13,952 sectors. The FAT's sectors start at number `before`.
    for (uint32_t i = 0; i < 109; ++i) put32(header, 0x4C + 4 * i, i < fatSectors ? before + i : kFree);

    image.bytes = header + body;
    image.fatOffset = 512 + fatAt;
    // 0 means that no mini FAT was written; setMiniFat needs an image that has one.
    image.miniFatOffset = miniFat.empty() ? 0 : 512 + miniFatAt;
    return image;
}

}  // namespace quvel::sheet
