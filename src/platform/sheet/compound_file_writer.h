// Writes compound files (the container of .xls workbooks), for the data-set tool's workbooks and
// the reader's tests: any streams, each of those under the cutoff (4,096 bytes) in the
// mini-stream in the order given, the others in regular 512-byte sectors, so that a test makes
// the tiny workbooks whose stream lies in the mini-stream, alone or after other small streams. The result tells where the FAT and the mini FAT lie, so
// that a test can break a chain (make it loop, or point outside the file).
//
// Sectors in order: each regular stream's, the mini-stream's, the mini FAT's, the directory's,
// the FAT's. The directory is the root entry, then one entry per stream (siblings on the right).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quvel::sheet {

struct CompoundStream {
    std::string name;   // ASCII, up to 31 characters
    std::string bytes;
};

struct CompoundImage {
    std::string bytes;
    uint32_t directorySector = 0;
    uint32_t miniStreamSector = 0;          // the mini-stream's first sector
    std::vector<uint32_t> firstSectors;     // each stream's first (mini) sector, in order
    std::vector<bool> inMiniStream;         // each stream's
    size_t fatOffset = 0;                   // the FAT's first byte in `bytes`
    size_t miniFatOffset = 0;               // the mini FAT's first byte (0 when none)

    // Rewrites one link of a chain.
    void setFat(uint32_t sector, uint32_t next);
    void setMiniFat(uint32_t miniSector, uint32_t next);
};

CompoundImage writeCompoundFile(const std::vector<CompoundStream>& streams);

inline constexpr uint32_t kEndOfChain = 0xFFFFFFFE;

}  // namespace quvel::sheet
