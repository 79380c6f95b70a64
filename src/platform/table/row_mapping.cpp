/*
 * Gives a table its file's bytes through a guarded shared mapping, or through allocated memory
 * when mapping fails. Read-only mappings enter a process-wide list, which a writer walks to make
 * those showing the bytes it is about to change copy them first. A writer therefore calls
 * beforeWrite() ahead of the write to the file and wrote() after it. m_mapped tells the two kinds
 * of storage apart, and m_registered tells whether a snapshot still depends on the file.
 */
#include "platform/table/row_mapping.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace quvel::table {

namespace {

// Room a writer's mapping keeps past what it shows, so that a run of appends maps again rarely.
constexpr uint64_t kMinimumReserve = 8u << 20;

size_t pageSize() {
    static const size_t size = size_t(::sysconf(_SC_PAGESIZE));
    return size;
}

// Rounds up to whole pages: with 4096-byte pages, 5000 becomes 8192 and 8192 stays as it is.
size_t roundToPages(uint64_t bytes) {
    const size_t page = pageSize();
    return size_t((bytes + page - 1) / page * page);
}

// The read-only tables of this program whose rows are still read through their mappings.
struct Snapshots {
    std::mutex mutex;
    std::vector<RowMapping*> mappings;
    // Kept equal to the length of the list, so that a writer can see without the lock that there
    // is nothing to copy.
    std::atomic<size_t> count{0};
};

Snapshots& snapshots() {
    static Snapshots registry;
    return registry;
}

}  // namespace

Status RowMapping::map(const FileHandle& file, uint64_t shown, bool snapshot, bool readsAll) {
    release();
    m_snapshot = snapshot;
    m_shown = shown;
    const int fd = file.descriptor();
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return Status::error(file.path().string() + ": cannot read the file's size: " +
                             std::strerror(errno));
    // Device and inode identify the file whatever path it was opened by; beforeWrite() matches
    // mappings on them.
    m_device = st.st_dev;
    m_inode = st.st_ino;
    // A snapshot needs only what it shows, but at least 1 byte because mmap refuses a length of 0.
    // A writer gets a reserve on top: a 100 MB table maps 125 MB, a 1 MB table 9 MB.
    const uint64_t length =
        snapshot ? std::max<uint64_t>(shown, 1)
                 : std::max<uint64_t>(shown, uint64_t(st.st_size)) +
                       std::max(kMinimumReserve, shown / 4);
    // Bytes read into memory are already the table's own, so this path does not register the
    // snapshot.
    if (!mapFile(file, length)) {
        // A file that cannot be mapped is read into memory (the snapshot it keeps, or a writer's
        // copy that its writes update).
        if (Status s = readIntoMemory(file, shown); !s) return s;
        return Status::ok();
    }
    if (readsAll) mapInPages();
    if (snapshot) {
        Snapshots& registry = snapshots();
        std::lock_guard lock(registry.mutex);
        registry.mappings.push_back(this);
        registry.count.fetch_add(1, std::memory_order_relaxed);
        m_registered = true;
    }
    return Status::ok();
}

// Sets m_data and m_mapped only once the mapping is made and guarded. It does not unmap an earlier
// mapping; wrote() does that after a successful call.
Status RowMapping::mapFile(const FileHandle& file, uint64_t length) {
    const size_t mapped = roundToPages(length);
    void* at = ::mmap(nullptr, mapped, PROT_READ, MAP_SHARED, file.descriptor(), 0);
    if (at == MAP_FAILED)
        return Status::error(file.path().string() + ": cannot map: " + std::strerror(errno));
    // Guarding a new range starts a new mark, so a loss already seen is carried over first.
    m_shortened = m_shortened || m_guard.lost();
    if (!m_guard.guard(static_cast<const char*>(at), mapped)) {
        ::munmap(at, mapped);
        return Status::error(file.path().string() + ": cannot map: too many tables are open");
    }
    m_data = static_cast<char*>(at);
    m_mapped = mapped;
    return Status::ok();
}

void RowMapping::mapInPages() const {
    const size_t length = roundToPages(m_shown);
#ifdef MADV_POPULATE_READ
    if (::madvise(m_data, length, MADV_POPULATE_READ) == 0) return;
#endif
    // Reads one byte of each page to bring it in; volatile keeps the compiler from dropping the
    // reads. The loop stops at m_shown, as the mapping may reach past the end of the file.
    volatile char sink = 0;
    for (size_t at = 0; at < length && at < m_shown; at += pageSize()) sink = sink + m_data[at];
}

Status RowMapping::readIntoMemory(const FileHandle& file, uint64_t length) {
    // At least 4096 bytes, so an empty table still gets a buffer. m_mapped stays 0, which tells
    // release() to use free.
    m_capacity = size_t(std::max<uint64_t>(length, 4096));
    m_data = static_cast<char*>(std::malloc(m_capacity));
    if (!m_data) {
        m_capacity = 0;
        return Status::error(file.path().string() + ": no memory to read the table into");
    }
    return file.readAt(m_data, size_t(length), 0);
}

void RowMapping::unregister() {
    // A snapshot that has taken its copy is off the list already, so the count must not go down
    // again.
    if (!m_registered) return;
    Snapshots& registry = snapshots();
    std::lock_guard lock(registry.mutex);
    auto& list = registry.mappings;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    registry.count.fetch_sub(1, std::memory_order_relaxed);
    m_registered = false;
}

// The order matters: off the list first, so no writer copies from a range that is going away, then
// the guard, then the memory itself.
void RowMapping::release() {
    unregister();
    m_guard.release();
    m_shortened = false;
    if (m_mapped > 0)
        ::munmap(m_data, m_mapped);
    else
        std::free(m_data);
    m_data = nullptr;
    m_mapped = m_capacity = 0;
    m_shown = 0;
}

void RowMapping::takeCopy() {
    // Called with the registry locked, so it leaves the list to its caller. The copy takes the
    // mapping's place at the same address, so that what the table's reads handed out stays good.
    void* copy = ::mmap(nullptr, m_mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                        -1, 0);
    if (copy == MAP_FAILED) return;  // no memory: it goes on reading the file as it is now
    // Only the bytes shown are copied; the rest of the anonymous mapping reads as zeros.
    std::memcpy(copy, m_data, size_t(m_shown));
    ::mprotect(copy, m_mapped, PROT_READ);
    void* moved = MAP_FAILED;
#ifdef __linux__
    // With MREMAP_FIXED the move also replaces the file mapping at that address, so no separate
    // munmap is needed.
    moved = ::mremap(copy, m_mapped, m_mapped, MREMAP_MAYMOVE | MREMAP_FIXED, m_data);
#endif
    if (moved == MAP_FAILED) {
        ::munmap(m_data, m_mapped);
        m_data = static_cast<char*>(copy);
    }
    // Tells beforeWrite() that the copy was made; after the early return above the flag is still
    // set.
    m_registered = false;
}

bool RowMapping::readsFile() const {
    return m_mapped > 0 && (!m_snapshot || m_registered);
}

bool RowMapping::lost() const { return m_shortened || m_guard.lost(); }

// A snapshot with its own copy no longer depends on the file's size and is not compared. If fstat
// fails, the mark stays as it was.
bool RowMapping::checkSize(const FileHandle& file) {
    if (m_shortened || !readsFile()) return m_shortened;
    struct stat st {};
    if (::fstat(file.descriptor(), &st) == 0 && uint64_t(st.st_size) < m_shown) m_shortened = true;
    return lost();
}

void RowMapping::beforeWrite(uint64_t offset) const {
    Snapshots& registry = snapshots();
    if (registry.count.load(std::memory_order_relaxed) == 0) return;
    std::lock_guard lock(registry.mutex);
    auto& list = registry.mappings;
    for (auto it = list.begin(); it != list.end();) {
        RowMapping* other = *it;
        // A snapshot showing 1000 bytes is left alone by a write from offset 1000 on, but copies
        // for one from 999.
        if (other != this && other->m_device == m_device && other->m_inode == m_inode &&
            other->m_shown > offset) {
            other->takeCopy();
            // A snapshot that could not copy stays on the list and is tried again at the next
            // write.
            if (!other->m_registered) {
                it = list.erase(it);
                registry.count.fetch_sub(1, std::memory_order_relaxed);
                continue;
            }
        }
        ++it;
    }
}

Status RowMapping::wrote(const FileHandle& file, uint64_t offset, const void* bytes, size_t size,
                         uint64_t shown) {
    m_shown = std::max(m_shown, shown);
    if (m_mapped > 0) {
        // The shared mapping shows the written bytes by itself, so within the reserve there is
        // nothing to copy.
        if (m_shown <= m_mapped) return Status::ok();
        // Outgrown: map again with room for as many rows again as a quarter of the table.
        const size_t old = m_mapped;
        char* oldData = m_data;
        // The new mapping is made while the old one still stands, so m_data keeps pointing at
        // mapped bytes if this fails.
        if (Status s = mapFile(file, m_shown + std::max(kMinimumReserve, m_shown / 4)); !s)
            return s;
        ::munmap(oldData, old);
        return Status::ok();
    }
    if (!m_data) return Status::ok();
    const uint64_t end = offset + size;
    if (end > m_capacity) {
        // Grows by at least half, so that a run of small appends reallocates rarely: from 4096
        // bytes, a write ending at 4200 gives 6144.
        const size_t capacity = size_t(std::max<uint64_t>(end, m_capacity + m_capacity / 2));
        // Held apart from m_data, because realloc leaves the old block valid when it fails.
        char* grown = static_cast<char*>(std::realloc(m_data, capacity));
        if (!grown) return Status::error(file.path().string() + ": no memory for the table");
        m_data = grown;
        m_capacity = capacity;
    }
    std::memcpy(m_data + offset, bytes, size);
    return Status::ok();
}

}  // namespace quvel::table
