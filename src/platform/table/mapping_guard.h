// Keeps a read of a mapped table file from crashing the program when another program shortens
// the file while it is mapped. Reading a page of a shared file mapping that lies wholly past the
// file's end raises SIGBUS; a mapping guarded here has such a fault mended by the handler this
// installs: zero pages are mapped over the rest of the guarded range, from the faulting page on,
// the range is marked lost, and the read goes on (it reads zeros). The table checks the mark on
// its next move and stops there with an error that names it (table.h: fieldStatus()).
//
// The handler only looks up a fixed array of ranges (no lock, no allocation) and makes one mmap
// call; a fault outside every guarded range goes to the handler that was there before (by
// default the program ends as it did without the guard). The ranges are a fixed number of
// slots: a mapping that finds none free is not guarded, and its table reads the file into
// memory instead.
#pragma once

#include <cstddef>

namespace quvel::table {

class MappingGuard {
  public:
    MappingGuard() = default;
    ~MappingGuard() { release(); }
    MappingGuard(const MappingGuard&) = delete;
    MappingGuard& operator=(const MappingGuard&) = delete;

    // Guards `length` bytes from `begin` (a mapping of a file), in place of what was guarded
    // before; false when no slot is free.
    bool guard(const char* begin, size_t length);
    // Stops guarding, before the range is unmapped.
    void release();
    // Whether a fault in the range was mended since guard(): the file was shortened under it.
    bool lost() const;

  private:
    int m_slot = -1;
};

}  // namespace quvel::table
