/*
 * Wraps one file descriptor that has a single owner: moving a handle hands the descriptor over and
 * leaves -1 behind, so it is closed once. Reads and writes carry their own offset and loop until
 * the whole size is done, so they neither use nor move the file position. Failures come back as a
 * Status built from the path and errno.
 */
#include "platform/table/file_handle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace quvel::table {

FileHandle::FileHandle(FileHandle&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far is closed first, or overwriting m_fd would leak it.
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

Result<FileHandle> FileHandle::open(const std::filesystem::path& file, int flags, int mode) {
    int fd = ::open(file.c_str(), flags | O_CLOEXEC, mode);
    if (fd < 0) return Status::error(file.string() + ": cannot open: " + std::strerror(errno));
    return FileHandle(fd, file);
}

Status FileHandle::failure(const std::string& what) const {
    // Reads errno, so call it directly after the failed system call, before anything else can
    // change it.
    return Status::error(m_path.string() + ": " + what + ": " + std::strerror(errno));
}

Status FileHandle::readAt(void* buffer, size_t size, uint64_t offset) const {
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        ssize_t n = ::pread(m_fd, out, size, off_t(offset));
        if (n < 0) {
            if (errno == EINTR) continue;
            return failure("cannot read");
        }
        // Zero means the end of the file, which sets no errno, so failure() would report an
        // unrelated reason.
        if (n == 0)
            return Status::error(m_path.string() + ": the file ends before the data it declares");
        out += n;
        size -= size_t(n);
        offset += uint64_t(n);
    }
    return Status::ok();
}

Status FileHandle::writeAt(const void* buffer, size_t size, uint64_t offset) {
    const auto* in = static_cast<const char*>(buffer);
    while (size > 0) {
        ssize_t n = ::pwrite(m_fd, in, size, off_t(offset));
        if (n < 0) {
            if (errno == EINTR) continue;
            return failure("cannot write");
        }
        in += n;
        // A short write is no error: the loop goes on with what is left.
        size -= size_t(n);
        offset += uint64_t(n);
    }
    return Status::ok();
}

Result<uint64_t> FileHandle::size() const {
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) return failure("cannot read the file's size");
    return uint64_t(st.st_size);
}

Status FileHandle::truncate(uint64_t size) {
    if (::ftruncate(m_fd, off_t(size)) != 0) return failure("cannot set the file's size");
    return Status::ok();
}

Status FileHandle::sync() {
    if (::fsync(m_fd) != 0) return failure("cannot flush to disk");
    return Status::ok();
}

Result<bool> FileHandle::tryLockExclusive() {
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Someone else's lock is an answer, not a failure.
        if (errno == EWOULDBLOCK) return false;
        return failure("cannot lock");
    }
    return true;
}

void FileHandle::close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

void syncFolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    // A bare file name has an empty parent path; its folder is the current one.
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the caller is not told when the folder could not be opened or synced.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace quvel::table
