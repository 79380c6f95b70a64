#include "support/full_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace quvel::testing {

namespace fs = std::filesystem;

namespace {

// Writes zeros into a new file of `folder` until the file system is full, then gives `room`
// bytes back; true when the filling ended with ENOSPC.
bool fillUp(const fs::path& folder, size_t room) {
    const int fd =
        ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::vector<char> zeros(4096, 0);
    int error = 0;
    off_t written = 0;
    for (;;) {
        const ssize_t n = ::write(fd, zeros.data(), zeros.size());
        if (n > 0) {
            written += n;
            continue;
        }
        error = errno;
        if (n < 0 && error == EINTR) continue;
        break;
    }
    const bool full =
        error == ENOSPC && written > off_t(room) && ::ftruncate(fd, written - off_t(room)) == 0;
    ::close(fd);
    return full;
}

}  // namespace

FullDisk::FullDisk(fs::path folder)
    : m_folder(folder.empty() ? m_dir / "full" : std::move(folder)) {
    fs::create_directories(m_folder);
    // The mount is kept out of every other process's view when the test can have its own mount
    // namespace; without one it is still taken down by the destructor.
    if (::unshare(CLONE_NEWNS) == 0) ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    if (::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0) {
        m_mounted = true;
        m_available = fillUp(m_folder, kRoom);
        if (!m_available) m_whyNot = "the small tmpfs did not fill up with ENOSPC";
        return;
    }
    const std::string mountError = std::strerror(errno);
    std::error_code error;
    if (fs::is_character_file("/dev/full", error)) {
        m_available = true;
        return;
    }
    m_whyNot = "no tmpfs can be mounted here (" + mountError + ") and there is no /dev/full";
}

FullDisk::~FullDisk() {
    if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
}

bool FullDisk::refuseWritesTo(const fs::path& file) {
    if (!m_available) return false;
    if (m_mounted) return true;
    std::error_code error;
    fs::remove(file, error);
    fs::create_symlink("/dev/full", file, error);
    return !error;
}

}  // namespace quvel::testing
