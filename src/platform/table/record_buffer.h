// The rows of an open table, held in memory as the file stores them (record length bytes each),
// so that reads, scans and index builds never touch the disk. Grows without zero-filling and,
// for large tables, without copying (realloc moves the pages).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace quvel::table {

class RecordBuffer {
  public:
    RecordBuffer() = default;
    ~RecordBuffer() { std::free(m_data); }
    RecordBuffer(const RecordBuffer&) = delete;
    RecordBuffer& operator=(const RecordBuffer&) = delete;

    // Makes room for `bytes` uninitialised bytes and returns them.
    char* reset(size_t bytes) {
        clear();
        reserve(bytes);
        m_size = bytes;
        return m_data;
    }
    void append(const char* bytes, size_t n) {
        if (m_size + n > m_capacity) reserve(std::max(m_size + n, m_capacity + m_capacity / 2));
        std::memcpy(m_data + m_size, bytes, n);
        m_size += n;
    }
    void clear() {
        std::free(m_data);
        m_data = nullptr;
        m_size = m_capacity = 0;
    }
    char* data() { return m_data; }
    const char* data() const { return m_data; }
    size_t size() const { return m_size; }

  private:
    void reserve(size_t capacity) {
        if (capacity < 4096) capacity = 4096;
        void* grown = std::realloc(m_data, capacity);
        if (!grown) throw std::bad_alloc();
        m_data = static_cast<char*>(grown);
        m_capacity = capacity;
    }

    char* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

}  // namespace quvel::table
