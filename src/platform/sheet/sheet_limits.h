// How much of a workbook the reader takes in: the file's size, the first worksheet's rows and
// columns, and what its grid of cells may hold, so that no workbook, however it is made, can
// make the reader take more memory than these allow.
#pragma once

#include <cstdint>

namespace quvel::sheet {

struct SheetLimits {
    uint64_t maxFileBytes = 16u << 20;  // 16 MiB
    uint32_t maxRows = 65536;
    uint32_t maxColumns = 256;
    // The grid: rows times the widest row's cells (64 MiB of cells), and the bytes of all the
    // text in it. Real workbooks of this size are far under these; a sparse sheet with a cell
    // at its far corner is not read.
    uint64_t maxCells = 1u << 20;
    uint64_t maxTextBytes = 64u << 20;
};

}  // namespace quvel::sheet
