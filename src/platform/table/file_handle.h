// An open file descriptor that closes itself, with the positioned reads and writes the table and
// memo files use. Every failure is a Status naming the file and the system's reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/base/status.h"

namespace quvel::table {

class FileHandle {
  public:
    FileHandle() = default;
    ~FileHandle() { close(); }
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // `flags` as open(2) takes them; O_CLOEXEC is always added.
    static Result<FileHandle> open(const std::filesystem::path& file, int flags, int mode = 0644);

    bool isOpen() const { return m_fd >= 0; }
    int descriptor() const { return m_fd; }
    const std::filesystem::path& path() const { return m_path; }
    void setPath(std::filesystem::path file) { m_path = std::move(file); }  // after a rename

    Status readAt(void* buffer, size_t size, uint64_t offset) const;  // all of it, or an error
    Status writeAt(const void* buffer, size_t size, uint64_t offset);
    Result<uint64_t> size() const;
    Status truncate(uint64_t size);
    Status sync();
    // A non-blocking exclusive flock; false when another open file holds it.
    Result<bool> tryLockExclusive();
    void close();

  private:
    FileHandle(int fd, std::filesystem::path file) : m_fd(fd), m_path(std::move(file)) {}
    Status failure(const std::string& what) const;

    int m_fd = -1;
    std::filesystem::path m_path;
};

// Makes a finished rename durable: syncs the folder that holds `file`.
void syncFolderOf(const std::filesystem::path& file);

}  // namespace quvel::table
