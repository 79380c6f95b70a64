// The compound file that holds an .xls workbook (the "structured storage" of OLE2): a 512-byte
// header, sectors of 512 or 4,096 bytes chained by the FAT, a directory of named streams, and
// the mini-stream of 64-byte sectors chained by the mini FAT that holds every stream under the
// header's cutoff (4,096 bytes). This reader takes the file's bytes as they are and gives one
// stream's bytes; every chain is followed with a bound, so a chain that loops, leaves the file or
// is shorter than its stream is an error naming the file, never a crash.
//
// Bytes (little-endian): header 0x00 signature D0 CF 11 E0 A1 B1 1A E1, 0x1A major version 3/4,
// 0x1C byte order FE FF, 0x1E sector shift (9 or 12), 0x20 mini sector shift (6), 0x2C FAT
// sectors, 0x30 first directory sector, 0x38 mini-stream cutoff, 0x3C first mini FAT sector,
// 0x40 mini FAT sectors, 0x44 first DIFAT sector, 0x48 DIFAT sectors, 0x4C the first 109 FAT
// sector numbers. Sector n starts at (n + 1) * sector size. A directory entry is 128 bytes: the
// name in UTF-16LE (64 bytes) and its length in bytes with the terminating zero (0x40), the type
// (0x42: 1 storage, 2 stream, 5 root), the first sector (0x74) and the size (0x78, 8 bytes).
// The root entry's chain is the mini-stream.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/status.h"

namespace quvel::sheet {

struct CompoundEntry {
    std::string name;  // the UTF-16 name as UTF-8
    int type = 0;      // 1 storage, 2 stream, 5 root
    uint32_t start = 0;
    uint64_t size = 0;
};

class CompoundFile {
  public:
    // Reads the header, the FAT, the directory and the mini FAT of `bytes`. `label` names the
    // file in every message. Requires: `bytes` outlive the object.
    static Result<CompoundFile> parse(std::string_view bytes, std::string label);

    const std::vector<CompoundEntry>& entries() const { return m_entries; }
    uint32_t miniStreamCutoff() const { return m_cutoff; }
    // The first stream entry named `name` without regard to case.
    const CompoundEntry* findStream(std::string_view name) const;
    // The stream's bytes: out of the mini-stream when it is under the cutoff, else out of the
    // regular sectors.
    Result<std::string> readStream(const CompoundEntry& entry) const;
    bool inMiniStream(const CompoundEntry& entry) const { return entry.size < m_cutoff; }

  private:
    CompoundFile() = default;
    Status fail(const std::string& what) const;
    uint64_t sectorCount() const;
    // The chain from `start` in `table`, at most `limit` links; `what` names it in an error.
    Result<std::vector<uint32_t>> chain(const std::vector<uint32_t>& table, uint32_t start,
                                        uint64_t limit, const char* what) const;
    Result<std::string> readChain(uint32_t start, const char* what) const;

    std::string_view m_bytes;
    std::string m_label;
    uint32_t m_sectorSize = 512;
    uint32_t m_miniSectorSize = 64;
    uint32_t m_cutoff = 4096;
    std::vector<uint32_t> m_fat;
    std::vector<uint32_t> m_miniFat;
    std::vector<CompoundEntry> m_entries;
    std::string m_miniStream;
};

// The signature every compound file begins with.
inline constexpr std::string_view kCompoundSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

}  // namespace quvel::sheet
