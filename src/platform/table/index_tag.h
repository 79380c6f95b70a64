// One order of a table's rows, built in memory: a tag of the layout or a temporary order. Every
// row's key is kept blank-padded to the tag's key length in one block of bytes indexed by row
// number; the rows of the order (those not deleted and passing the tag's filter) are kept sorted
// by (key, row number) in leaves of a few hundred entries, each entry holding the first 24
// bytes of its key beside its row number, so that a write moves one row in a microsecond or so
// however large the table is, mostly without leaving the leaf it searches. Rows that join the
// order wait in a short list until the order is next read, and then go in all at once in key
// order: a run of appends costs far less than as many single inserts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/table/record_layout.h"

namespace quvel::table {

// What a tag reads its rows through.
class RowAccess {
  public:
    virtual ~RowAccess() = default;
    virtual uint32_t rowCount() const = 0;
    virtual const char* record(uint32_t recno) const = 0;  // the row's bytes, deletion mark first
    virtual const RecordView& view(uint32_t recno) const = 0;
};

class IndexTag {
  public:
    struct Slice {
        uint32_t offset;
        uint32_t width;
    };
    // A key made of stored bytes (`slices` of the record) or by `key`; `minKeyLength` is the
    // length that every key is padded to at least.
    IndexTag(std::string name, std::vector<Slice> slices, KeyFunction key, RowPredicate filter,
             size_t minKeyLength);

    const std::string& name() const { return m_name; }
    size_t keyLength() const { return m_keyLength; }
    size_t size() const { return m_size; }
    // Changes whenever a row moves in the order; a Position from an older version is stale.
    uint64_t version() const { return m_version; }
    bool readsOnlySlices() const { return !m_key && !m_filter; }
    bool readsField(uint32_t offset) const;  // the key or the filter may read that field

    void build(const RowAccess& rows) {
        collect(rows);
        sort();
    }
    // build in two steps: collect computes every row's key and membership (it calls the key
    // function and the filter); sort orders the entries and touches nothing but this tag, so
    // the tags of a table can sort on threads of their own. A tag that readsOnlySlices() may
    // collect on another thread too.
    void collect(const RowAccess& rows);
    void sort();
    void clear();
    // Recomputes the key and membership of `recno` (appended rows included) after a write.
    void update(const RowAccess& rows, uint32_t recno);
    void remove(uint32_t recno);  // the row was deleted

    struct Position {
        uint32_t leaf = 0;
        uint32_t index = 0;
        bool operator==(const Position&) const = default;
    };
    // begin, last, lowerBound and locate bring in the rows that wait; a Position they give holds
    // until the version changes.
    Position begin() {
        settle();
        return {0, 0};
    }
    Position end() const { return {uint32_t(m_leaves.size()), 0}; }
    uint32_t at(Position p) const { return m_leaves[p.leaf][p.index].recno; }
    Position next(Position p) const;
    bool prev(Position& p) const;  // false at the beginning
    Position last();               // end() when empty

    bool contains(uint32_t recno) const {
        return recno >= 1 && recno <= m_member.size() && m_member[recno - 1] != kOut;
    }
    std::string_view keyOf(uint32_t recno) const { return {slot(recno), m_keyLength}; }
    // The first entry whose key begins with something not less than `key`.
    // Requires: key.size() <= keyLength().
    Position lowerBound(std::string_view key);
    // Where `recno` stands, or the first entry after where it would stand.
    Position locate(uint32_t recno);

  private:
    static constexpr int kEntryWords = 3;
#pragma pack(push, 4)
    struct Entry {
        uint64_t words[kEntryWords];  // the key's first 24 bytes as big-endian words
        uint32_t recno;
    };
#pragma pack(pop)
    using Leaf = std::vector<Entry>;

    Entry entryOf(uint32_t recno) const;
    bool entryLess(const Entry& a, const Entry& b) const {
        for (int i = 0; i < kEntryWords; ++i)
            if (a.words[i] != b.words[i]) return a.words[i] < b.words[i];
        if (m_stride <= kEntryWords * 8) return a.recno < b.recno;
        return tailLess(a, b);
    }
    bool tailLess(const Entry& a, const Entry& b) const;  // keys longer than the entry holds
    const char* slot(uint32_t recno) const { return m_keys.data() + size_t(recno - 1) * m_stride; }
    char* slot(uint32_t recno) { return m_keys.data() + size_t(recno - 1) * m_stride; }
    void store(uint32_t recno, const std::string& key);
    void computeKey(const RowAccess& rows, uint32_t recno, std::string& out) const;
    void widenKeys(size_t length);
    void ensureRows(uint32_t count);
    enum Membership : uint8_t { kOut, kIn, kWaiting };
    void insert(const Entry& entry);  // into the leaves
    void erase(uint32_t recno);       // from the leaves or the rows that wait
    void settle();                    // the rows that wait go into the leaves
    void fillLeaves(const std::vector<Entry>& sorted);
    auto probeLess(const Entry& probe) const {
        return [this, probe](const Entry& e) { return entryLess(e, probe); };
    }
    // The first entry for which `isLess` is false (entries are partitioned by it).
    template <class Less>
    Position search(const Less& isLess) const;

    std::string m_name;
    std::vector<Slice> m_slices;
    KeyFunction m_key;
    RowPredicate m_filter;
    size_t m_keyLength;
    size_t m_stride;                // keyLength rounded up to whole 8-byte words
    std::vector<char> m_keys;       // stride bytes per row, blank-padded
    std::vector<uint8_t> m_member;  // per row: a Membership
    std::vector<Leaf> m_leaves;
    std::vector<Entry> m_fences;  // the last entry of each leaf
    size_t m_size = 0;
    uint64_t m_version = 0;
    std::string m_scratch;
    std::vector<uint32_t> m_collected;  // members between collect and sort
    std::vector<uint32_t> m_waiting;    // rows that joined since the order was last read
};

}  // namespace quvel::table
