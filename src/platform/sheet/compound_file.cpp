/*
 * Reads one stream out of a compound file held in memory. parse checks the header and then builds
 * the tables in the order they depend on each other: the list of FAT sectors, the FAT, the
 * directory, the mini-stream and the mini FAT. readStream then follows a stream's chain through
 * the FAT or, for a small stream, through the mini FAT into the mini-stream that parse has copied.
 * Both ways go through chain, which bounds the walk, and a chain's surplus bytes are cut to the
 * size the directory gives.
 */
#include "platform/sheet/compound_file.h"

#include <algorithm>

namespace quvel::sheet {

namespace {

constexpr uint32_t kFreeSector = 0xFFFFFFFF;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
// Numbers above this are markers such as free or end of chain, not places in the file.
constexpr uint32_t kLastRegular = 0xFFFFFFFA;  // MAXREGSECT
constexpr size_t kHeaderSize = 512;
constexpr size_t kHeaderFatSlots = 109;
constexpr size_t kEntrySize = 128;

// The caller has to check that the bytes are there. The casts to uint8_t keep a byte of 0x80 or
// more from spreading its sign into the upper bits.
uint16_t u16(std::string_view b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}
uint32_t u32(std::string_view b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint64_t u64(std::string_view b, size_t at) { return u32(b, at) | uint64_t(u32(b, at + 4)) << 32; }

// Takes one UTF-16 unit, so three bytes are enough. 0xE9 becomes C3 A9: 0xC0 | 3, then 0x80 |
// 0x29.
void appendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Only A to Z are folded; other bytes must match exactly. Names of different lengths are unequal,
// since std::equal is given both ends.
bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
        return lower(x) == lower(y);
    });
}

}  // namespace

Status CompoundFile::fail(const std::string& what) const {
    return Status::error(m_label + ": " + what);
}

// Counts whole sectors after the header; a partial one at the end is left out, so a sector number
// below this count can be read in full. m_bytes and m_sectorSize have to be set first.
uint64_t CompoundFile::sectorCount() const {
    return m_bytes.size() <= kHeaderSize ? 0 : (m_bytes.size() - kHeaderSize) / m_sectorSize;
}

// Follows the links from `start` until the end-of-chain mark; a start that is already the mark
// gives an empty list. The other markers are larger than any table index, so they are reported as
// leaving the file.
Result<std::vector<uint32_t>> CompoundFile::chain(const std::vector<uint32_t>& table,
                                                  uint32_t start, uint64_t limit,
                                                  const char* what) const {
    std::vector<uint32_t> links;
    std::vector<bool> seen(table.size(), false);
    for (uint32_t at = start; at != kEndOfChain;) {
        if (at >= table.size())
            return fail(std::string("the chain of the ") + what + " leaves the file (sector " +
                        std::to_string(at) + ")");
        // A sector met twice would lead round the same links without end.
        if (seen[at])
            return fail(std::string("the chain of the ") + what + " loops (sector " +
                        std::to_string(at) + " again)");
        if (links.size() >= limit)
            return fail(std::string("the chain of the ") + what + " is longer than the file");
        seen[at] = true;
        links.push_back(at);
        at = table[at];
    }
    return links;
}

Result<std::string> CompoundFile::readChain(uint32_t start, const char* what) const {
    // A FAT entry past the sectors the file holds is a chain that leaves the file.
    auto links = chain(m_fat, start, sectorCount(), what);
    if (!links) return links.status();
    std::string out;
    out.reserve(links->size() * m_sectorSize);
    for (uint32_t sector : *links) {
        // The FAT is made of whole sectors and usually has entries beyond the end of the file: a
        // single 512-byte FAT sector has 128 entries even when the file holds ten sectors. Being
        // inside the table therefore does not prove that the sector exists.
        if (sector >= sectorCount())
            return fail(std::string("the chain of the ") + what + " leaves the file (sector " +
                        std::to_string(sector) + ")");
        out.append(m_bytes.substr(kHeaderSize + size_t(sector) * m_sectorSize, m_sectorSize));
    }
    return out;
}

Result<CompoundFile> CompoundFile::parse(std::string_view bytes, std::string label) {
    CompoundFile file;
    file.m_bytes = bytes;
    file.m_label = std::move(label);
    if (bytes.size() < kHeaderSize || !bytes.starts_with(kCompoundSignature))
        return file.fail("not a compound file (no .xls workbook)");
    const uint16_t major = u16(bytes, 0x1A);
    const uint16_t shift = u16(bytes, 0x1E);
    if ((major != 3 && major != 4) || u16(bytes, 0x1C) != 0xFFFE ||
        (shift != 9 && shift != 12) || u16(bytes, 0x20) != 6)
        return file.fail("the compound file's header is damaged");
    file.m_sectorSize = 1u << shift;
    file.m_miniSectorSize = 64;
    file.m_cutoff = u32(bytes, 0x38);
    if (file.m_cutoff == 0 || file.m_cutoff > 0x10000)
        return file.fail("the compound file's mini-stream cutoff is damaged");
    // Asks for the header and, with 4,096-byte sectors, one sector after it: 8,192 bytes in all.
    // The substr below relies on this.
    if (bytes.size() < size_t(file.m_sectorSize) + (shift == 12 ? file.m_sectorSize : 0))
        return file.fail("the compound file is truncated");
    // With 4,096-byte sectors the header takes a whole sector; sector 0 follows it.
    std::string_view body = bytes;
    // Dropping 4,096 - 512 = 3,584 bytes puts sector 0 at offset 512 of `body`, so one formula,
    // kHeaderSize + n * sector size, serves both sector sizes. From here on header fields are read
    // from `bytes` and sectors from `body`.
    if (shift == 12) body = bytes.substr(file.m_sectorSize - kHeaderSize);
    file.m_bytes = body;

    // The FAT's own sectors: the header's 109, then the DIFAT chain of sector lists.
    const uint64_t sectors = file.sectorCount();
    const uint32_t fatSectors = u32(bytes, 0x2C);
    // Bounds the count from the header before it sizes the lists and the reserve below.
    if (fatSectors > sectors) return file.fail("the compound file is truncated (FAT)");
    std::vector<uint32_t> fatList;
    for (size_t i = 0; i < kHeaderFatSlots && fatList.size() < fatSectors; ++i)
        fatList.push_back(u32(bytes, 0x4C + 4 * i));
    uint32_t difat = u32(bytes, 0x44);
    const uint32_t perSector = file.m_sectorSize / 4;
    std::vector<bool> difatSeen(sectors, false);
    // Runs only when the header's 109 slots are not enough. The last number of a DIFAT sector is
    // the link to the next one, so a 512-byte sector lists 127 FAT sectors, not 128.
    while (fatList.size() < fatSectors) {
        if (difat >= sectors) return file.fail("the DIFAT chain leaves the file");
        if (difatSeen[difat]) return file.fail("the DIFAT chain loops");
        difatSeen[difat] = true;
        const size_t at = kHeaderSize + size_t(difat) * file.m_sectorSize;
        for (uint32_t i = 0; i + 1 < perSector && fatList.size() < fatSectors; ++i)
            fatList.push_back(u32(body, at + 4 * i));
        difat = u32(body, at + 4 * (perSector - 1));
    }
    file.m_fat.reserve(size_t(fatSectors) * perSector);
    // The order of fatList matters: the FAT sector at position k describes the sectors from k *
    // perSector on.
    for (uint32_t sector : fatList) {
        if (sector >= sectors) return file.fail("a FAT sector lies outside the file (truncated file)");
        const size_t at = kHeaderSize + size_t(sector) * file.m_sectorSize;
        for (uint32_t i = 0; i < perSector; ++i) file.m_fat.push_back(u32(body, at + 4 * i));
    }

    auto directory = file.readChain(u32(bytes, 0x30), "directory");
    if (!directory) return directory.status();
    for (size_t at = 0; at + kEntrySize <= directory->size(); at += kEntrySize) {
        std::string_view entry = std::string_view(*directory).substr(at, kEntrySize);
        CompoundEntry e;
        e.type = uint8_t(entry[0x42]);
        // Unused slots are skipped, so a position in m_entries is not the entry's number in the
        // directory.
        if (e.type == 0) continue;
        // The length counts the terminating zero. The cap at 64, the size of the name field, keeps
        // a damaged length from reading the fields behind it as letters.
        const size_t nameBytes = std::min<size_t>(u16(entry, 0x40), 64);
        for (size_t i = 0; i + 1 < nameBytes; i += 2) {
            const uint16_t c = u16(entry, i);
            if (c == 0) break;
            appendUtf8(e.name, c);
        }
        e.start = u32(entry, 0x74);
        // In a version 3 file only the low four bytes of the size are used.
        e.size = major == 3 ? u32(entry, 0x78) : u64(entry, 0x78);
        file.m_entries.push_back(std::move(e));
    }
    if (file.m_entries.empty() || file.m_entries.front().type != 5)
        return file.fail("the compound file's directory has no root entry");

    // The mini FAT and the mini-stream, when there is one.
    const CompoundEntry& root = file.m_entries.front();
    // A root without a size or a real first sector means that there is no mini-stream; both mini
    // tables stay empty, and a small stream that is not empty then fails in chain.
    if (root.size > 0 && root.start <= kLastRegular) {
        auto mini = file.readChain(root.start, "mini-stream");
        if (!mini) return mini.status();
        if (mini->size() < root.size) return file.fail("the mini-stream is shorter than it says");
        mini->resize(root.size);
        file.m_miniStream = std::move(*mini);
        const uint32_t miniFatStart = u32(bytes, 0x3C);
        if (miniFatStart <= kLastRegular) {
            auto miniFat = file.readChain(miniFatStart, "mini FAT");
            if (!miniFat) return miniFat.status();
            for (size_t at = 0; at + 4 <= miniFat->size(); at += 4)
                file.m_miniFat.push_back(u32(*miniFat, at));
        }
    }
    return file;
}

const CompoundEntry* CompoundFile::findStream(std::string_view name) const {
    for (const auto& entry : m_entries)
        if (entry.type == 2 && sameName(entry.name, name)) return &entry;
    return nullptr;
}

// An empty stream returns before its first sector is looked at, since it need not have one. For
// the others the chain must hold at least entry.size bytes; what the last sector has beyond that
// is cut off.
Result<std::string> CompoundFile::readStream(const CompoundEntry& entry) const {
    if (entry.size == 0) return std::string();
    if (entry.start == kFreeSector || entry.start > kLastRegular)
        return fail("the stream " + entry.name + " has no first sector");
    if (!inMiniStream(entry)) {
        auto bytes = readChain(entry.start, "stream");
        if (!bytes) return bytes.status();
        if (bytes->size() < entry.size)
            return fail("the stream " + entry.name + " is shorter than its size (truncated file)");
        bytes->resize(entry.size);
        return bytes;
    }
    const uint64_t miniSectors = m_miniStream.size() / m_miniSectorSize;
    auto links = chain(m_miniFat, entry.start, miniSectors, "mini-stream");
    if (!links) return links.status();
    std::string out;
    for (uint32_t sector : *links) {
        if (sector >= miniSectors)
            return fail("the stream " + entry.name + " leaves the mini-stream (mini sector " +
                        std::to_string(sector) + ")");
        out.append(std::string_view(m_miniStream).substr(size_t(sector) * m_miniSectorSize,
                                                         m_miniSectorSize));
    }
    if (out.size() < entry.size)
        return fail("the stream " + entry.name + " is shorter than its size (truncated file)");
    out.resize(entry.size);
    return out;
}

}  // namespace quvel::sheet
