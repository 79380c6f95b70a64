// The .FPT memo file beside a table: a 512-byte header, then blocks of a fixed size; each memo
// or picture starts a block with its type and length. New values are appended after the last
// block (the old block stays until pack), so a crash never leaves a row pointing at half a memo.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/status.h"
#include "platform/table/file_handle.h"

namespace quvel::table {

class MemoFile {
  public:
    MemoFile() = default;
    static Result<MemoFile> open(const std::filesystem::path& file, bool writable);
    // A new, empty memo file; one that is there already is overwritten.
    static Result<MemoFile> create(const std::filesystem::path& file);

    bool isOpen() const { return m_file.isOpen(); }
    const std::filesystem::path& path() const { return m_file.path(); }
    uint32_t blockSize() const { return m_blockSize; }

    // The bytes of the memo that starts at `block`; an error when the block lies outside the file.
    Result<std::string> read(uint32_t block) const;
    // Appends a memo of `type` (kMemoTypeText or kMemoTypePicture) and gives its block number.
    Result<uint32_t> append(std::string_view data, uint32_t type);
    Status sync() { return m_file.sync(); }
    void close() { m_file.close(); }

  private:
    uint32_t firstBlock() const;
    // A next free block past the end of the file (in blocks, rounded up) is damage: a memo
    // written there would grow the file by as much as the block number says.
    Status checkNextFree(uint64_t nextFree, uint64_t size) const;

    FileHandle m_file;
    uint32_t m_blockSize = 0;
    uint64_t m_nextFree = 0;  // block number
    uint64_t m_size = 0;
};

}  // namespace quvel::table
