/*
 * Keeps memos in whole blocks behind a header, each memo led by its type and length as big-endian
 * numbers. The block size and next free block are taken from the header when the file is opened
 * and divide or bound everything that follows. Reads check a block number against the size this
 * object remembers, while an append first asks the file again for its size and next free block.
 * Failures come back as a Status that names the file.
 */
#include "platform/table/memo_file.h"

#include <fcntl.h>

#include <algorithm>

#include "platform/table/dbf_format.h"

namespace quvel::table {

using namespace format;

// Rounds the header size up to whole blocks: a block size of 64 gives block 8 for the 512-byte
// header, and a block size of 1000 gives block 1. The block size must not be 0.
uint32_t MemoFile::firstBlock() const {
    return uint32_t((kMemoHeaderSize + m_blockSize - 1) / m_blockSize);
}

Result<MemoFile> MemoFile::open(const std::filesystem::path& file, bool writable) {
    auto handle = FileHandle::open(file, writable ? O_RDWR : O_RDONLY);
    if (!handle) return handle.status();
    MemoFile memo;
    memo.m_file = std::move(*handle);
    auto size = memo.m_file.size();
    if (!size) return size.status();
    memo.m_size = *size;
    auto damaged = [&](const std::string& what) {
        return Status::error(file.string() + ": not a readable memo file: " + what);
    };
    // Checked first, so that the header read below asks only for bytes the file has.
    if (memo.m_size < kMemoHeaderSize)
        return damaged("the file is " + std::to_string(memo.m_size) +
                       " bytes long, shorter than the 512-byte header (truncated)");
    unsigned char header[kMemoHeaderSize];
    if (Status s = memo.m_file.readAt(header, sizeof header, 0); !s) return s;
    memo.m_blockSize = readBe16(header + kMemoBlockSizeOffset);
    // Every block calculation divides by this size, so 0 has to be refused before checkNextFree()
    // runs.
    if (memo.m_blockSize == 0) return damaged("the block size is 0");
    memo.m_nextFree = readBe32(header + kMemoNextFreeOffset);
    if (Status s = memo.checkNextFree(memo.m_nextFree, memo.m_size); !s) return s;
    return memo;
}

// Rounds the size up to blocks and accepts a next free block up to and including that end. With
// 1000 bytes and 64-byte blocks the end is (1000 + 63) / 64 = 16, so 16 passes and 17 is refused.
Status MemoFile::checkNextFree(uint64_t nextFree, uint64_t size) const {
    const uint64_t endBlock = (size + m_blockSize - 1) / m_blockSize;
    if (nextFree <= endBlock) return Status::ok();
    return Status::error(path().string() + ": not a readable memo file: the next free block " +
                         std::to_string(nextFree) + " lies past the end of the file (block " +
                         std::to_string(endBlock) + ", " + std::to_string(size) +
                         " bytes); a memo written there would grow the file to " +
                         std::to_string(nextFree * m_blockSize) + " bytes");
}

Result<MemoFile> MemoFile::create(const std::filesystem::path& file) {
    auto handle = FileHandle::open(file, O_RDWR | O_CREAT | O_TRUNC);
    if (!handle) return handle.status();
    MemoFile memo;
    memo.m_file = std::move(*handle);
    memo.m_blockSize = kMemoBlockSize;
    memo.m_nextFree = memo.firstBlock();
    // Zeroed, so the header bytes outside the two fields set below are written as zeros.
    unsigned char header[kMemoHeaderSize] = {};
    writeBe32(header + kMemoNextFreeOffset, uint32_t(memo.m_nextFree));
    writeBe16(header + kMemoBlockSizeOffset, uint16_t(memo.m_blockSize));
    if (Status s = memo.m_file.writeAt(header, sizeof header, 0); !s) return s;
    memo.m_size = kMemoHeaderSize;
    return memo;
}

Result<std::string> MemoFile::read(uint32_t block) const {
    auto outside = [&](const std::string& what) {
        return Status::error(path().string() + ": memo block " + std::to_string(block) + " " +
                             what);
    };
    if (block < firstBlock()) return outside("lies inside the memo file's header");
    // Widened before multiplying: block 100,000,000 of 64 bytes starts at 6,400,000,000, which 32
    // bits cannot hold.
    const uint64_t offset = uint64_t(block) * m_blockSize;
    // The whole block head must fit in the file. This also keeps the subtraction in the length
    // check below from going under zero.
    if (offset + kMemoBlockHeaderSize > m_size)
        return outside("lies past the end of the memo file (" + std::to_string(m_size) + " bytes)");
    unsigned char head[kMemoBlockHeaderSize];
    if (Status s = m_file.readAt(head, sizeof head, offset); !s) return s;
    const uint32_t length = readBe32(head + 4);
    // Compared with what is left of the file before the string is allocated, so a damaged length
    // cannot ask for gigabytes of memory.
    if (length > m_size - offset - kMemoBlockHeaderSize)
        return outside("declares " + std::to_string(length) +
                       " bytes, more than the memo file holds");
    std::string data(length, '\0');
    if (Status s = m_file.readAt(data.data(), length, offset + kMemoBlockHeaderSize); !s) return s;
    return data;
}

Result<uint32_t> MemoFile::append(std::string_view data, uint32_t type) {
    // The file's own size and next free block, as they are now: a damaged or shortened file is
    // refused before anything is written.
    auto size = m_file.size();
    if (!size) return size.status();
    unsigned char stored[4];
    if (Status s = m_file.readAt(stored, sizeof stored, kMemoNextFreeOffset); !s) return s;
    m_size = *size;
    // The larger of the two wins, so blocks this object has already given out are not reused when
    // the header's number lags behind.
    m_nextFree = std::max<uint64_t>(m_nextFree, readBe32(stored));
    if (Status s = checkNextFree(m_nextFree, m_size); !s) return s;
    const uint64_t used = kMemoBlockHeaderSize + data.size();
    // The head counts too, so an empty memo still takes a block. With 64-byte blocks, 108 used
    // bytes take (108 + 63) / 64 = 2.
    const uint64_t blocks = (used + m_blockSize - 1) / m_blockSize;
    // Starts past the header and past every byte now in the file, even if the stored number is
    // lower: with 1000 bytes, 64-byte blocks and a next free block of 12, the memo goes to block
    // 16, at byte 1024.
    const uint64_t start =
        std::max({m_nextFree, uint64_t(firstBlock()), (m_size + m_blockSize - 1) / m_blockSize});
    // The length, the block number and the next free block are each stored in 32 bits.
    if (data.size() > UINT32_MAX || start + blocks > UINT32_MAX)
        return Status::error(path().string() + ": the memo file cannot grow past 4 GB of blocks");
    std::string bytes(size_t(blocks * m_blockSize), '\0');
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    writeBe32(out, type);
    writeBe32(out + 4, uint32_t(data.size()));
    std::copy(data.begin(), data.end(), bytes.begin() + kMemoBlockHeaderSize);
    // The memo is written before the header's number moves on. If this write fails, neither the
    // header nor m_nextFree has counted the new blocks.
    if (Status s = m_file.writeAt(bytes.data(), bytes.size(), start * m_blockSize); !s) return s;
    m_nextFree = start + blocks;
    // Lets read() accept the new block without asking the file for its size again.
    m_size = std::max(m_size, m_nextFree * m_blockSize);
    unsigned char next[4];
    writeBe32(next, uint32_t(m_nextFree));
    if (Status s = m_file.writeAt(next, sizeof next, kMemoNextFreeOffset); !s) return s;
    return uint32_t(start);
}

}  // namespace quvel::table
