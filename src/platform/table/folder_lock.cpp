#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/table/table.h"

namespace quvel::table {

// The lock is taken on the data folder itself, through a descriptor of the folder, not on a file
// inside it: a lock file can be deleted while a program holds it, and a second program would then
// make a new one and lock that. Nothing is written into the folder, and a crash leaves nothing
// behind that keeps anyone out.
Result<std::unique_ptr<FolderLock>> FolderLock::acquire(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
