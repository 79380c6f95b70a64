// The bytes of an open table file as its reads see them: a read-only shared mapping of the file
// (PROT_READ, MAP_SHARED), so that opening copies nothing and reads, scans and index builds work
// on the page cache itself. Writes never go through the mapping: the table writes to its file
// descriptor (pwrite), which the shared mapping shows at once; a writer's mapping reserves room
// past the end of the file and is mapped again when appends outgrow it.
//
// A read-only table reads the rows as they were when it opened. A shared mapping alone would
// show another table's later writes, and MAP_PRIVATE would not help (on Linux the pages a process
// has not written to show later changes of the file too), so a read-only table registers its
// mapping here, and before a table of this program writes over bytes that a read-only table of
// the same file (the same inode) shows, that table copies what it shows into memory of its own,
// once, and reads the copy from then on. Another program cannot write the tables meanwhile (one
// program per data folder, and a writer holds the table's flock); the store never shortens a
// file that a table shows (appends write past every reader's rows, pack and zap rename a new file
// over the old one, which a reader keeps until it closes), so no read runs past the end of a
// mapped file in normal use. A foreign program that truncates a table file in place while this
// program reads it would make such a read fault: the mapping is guarded (mapping_guard.h), the
// faulting pages then read as zeros and the mapping counts as lost, which the table checks as it
// moves. Where a file cannot be mapped, its bytes are read into memory instead, and writes are
// copied there too.
//
// The tables of one file are used from one thread at a time (the program works on its tables
// from its main thread): the copy a writer causes is made on the writer's thread.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

#include "platform/base/status.h"
#include "platform/table/file_handle.h"
#include "platform/table/mapping_guard.h"

namespace quvel::table {

class RowMapping {
  public:
    RowMapping() = default;
    ~RowMapping() { release(); }
    RowMapping(const RowMapping&) = delete;
    RowMapping& operator=(const RowMapping&) = delete;

    // Maps `file`, whose first `shown` bytes (the header and the complete rows the table shows)
    // the table reads. `snapshot`: the table is read-only and keeps those bytes as they are now.
    // Replaces what was mapped before. `readsAll`: the table is about to read every row (to
    // build its tags), so the pages are mapped in at once, on this thread, rather than page by
    // page by the threads that build the tags.
    Status map(const FileHandle& file, uint64_t shown, bool snapshot, bool readsAll = false);
    void release();

    const char* data() const { return m_data; }  // byte 0 of the file
    uint64_t shown() const { return m_shown; }

    // Before this program writes the file from `offset` on (through any table): the read-only
    // tables of the same file that show bytes from there on take their copies.
    void beforeWrite(uint64_t offset) const;
    // Whether the rows shown can no longer be read from the file: another program shortened it
    // under the mapping (a read faulted, or checkSize found it shorter). Stays until map().
    bool lost() const;
    // Compares the file's size with the bytes shown when they are read through the mapping of
    // the file (not a copy); returns lost().
    bool checkSize(const FileHandle& file);
    // After a write of `size` bytes at `offset` by this table, which now shows `shown` bytes:
    // maps again when they pass the mapped length; without a mapping, copies the bytes in.
    Status wrote(const FileHandle& file, uint64_t offset, const void* bytes, size_t size,
                 uint64_t shown);

  private:
    Status mapFile(const FileHandle& file, uint64_t length);
    Status readIntoMemory(const FileHandle& file, uint64_t length);
    void mapInPages() const;
    void takeCopy();  // a registered snapshot leaves the file for memory of its own
    void unregister();
    bool readsFile() const;  // the shown bytes are read through a mapping of the file

    char* m_data = nullptr;
    size_t m_mapped = 0;         // length of the mapping (of the file, or of a snapshot's copy);
                                 // 0 when the bytes were read into allocated memory
    size_t m_capacity = 0;       // of the memory copy
    uint64_t m_shown = 0;
    bool m_snapshot = false;
    bool m_registered = false;   // a snapshot still reading the file through the mapping
    MappingGuard m_guard;
    bool m_shortened = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

}  // namespace quvel::table
