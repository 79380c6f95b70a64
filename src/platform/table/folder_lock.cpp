#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/table/table.h"

namespace quvel::table {

namespace {
// Lives in the data folder for as long as a program works on it; the lock, not the file, is what
// counts, so a file left behind by a crash does not keep anyone out.
constexpr const char* kFolderLockName = "QUVEL.LCK";
}  // namespace

Result<std::unique_ptr<FolderLock>> FolderLock::acquire(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFolderLockName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return Status::error(folder.string() +
                             ": cannot lock the data folder: " + std::strerror(errno));
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Status::error(folder.string() +
                                 ": another copy of the program is already working on this data "
                                 "folder; close it first");
        return Status::error(folder.string() +
                             ": cannot lock the data folder: " + std::strerror(error));
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace quvel::table
