// One order of a table's rows, built in memory: a tag of the layout or a temporary order. Each
// row of the order is one entry of fixed size: its key, blank-padded to the tag's key length,
// then its row number as four big-endian bytes, so that entries order by (key, row number) as
// their bytes compare. The entries are kept sorted in leaves of about 4 KiB, each one contiguous
// block of entries, found through one contiguous list that holds each leaf's last entry. A build
// writes every entry into one block, sorts it in place (a radix sort on the entries' bytes) and
// spreads it into leaves that keep a few slots free, so the order costs little more than its
// keys and row numbers, and a write moves one row in a microsecond or so, mostly inside its
// leaf. The tag keeps no other copy of a key: a row's key is made from the row's bytes whenever
// it is needed, so the table tells the tag before a write changes a row (beforeChange) and after
// (update). Rows that join the order wait in a short list until the order is next read, and
// then go in all at once in key order: a run of appends costs far less than as many inserts.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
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
    ~IndexTag();
    IndexTag(const IndexTag&) = delete;
    IndexTag& operator=(const IndexTag&) = delete;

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
    // A write of row `recno` is about to change its bytes: the tag notes the row's key and
    // membership as they are. Then, once the bytes are written (or the write failed), update
    // moves the row where its key now puts it; update alone takes in an appended row.
    void beforeChange(const RowAccess& rows, uint32_t recno);
    void update(const RowAccess& rows, uint32_t recno);
    void remove(const RowAccess& rows, uint32_t recno);  // the row was deleted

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
    uint32_t at(Position p) const { return recnoOf(entry(p)); }
    std::string_view keyAt(Position p) const { return {entry(p), m_keyLength}; }
    Position next(Position p) const {
        if (++p.index >= m_leaves[p.leaf].count) return {p.leaf + 1, 0};
        return p;
    }
    bool prev(Position& p) const;  // false at the beginning
    Position last();               // end() when empty

    bool contains(uint32_t recno) const {
        return recno >= 1 && recno <= m_member.size() && m_member[recno - 1] != kOut;
    }
    // The first entry whose key begins with something not less than `key`.
    // Requires: key.size() <= keyLength().
    Position lowerBound(std::string_view key);
    // Where `recno` stands, or the first entry after where it would stand.
    Position locate(const RowAccess& rows, uint32_t recno);

  private:
    struct Leaf {
        char* data;
        uint32_t count;
        std::unique_ptr<char[]> own;  // empty when the entries lie in m_block
    };
    enum Membership : uint8_t { kOut, kIn, kWaiting };

    const char* entry(Position p) const {
        return m_leaves[p.leaf].data + size_t(p.index) * m_entrySize;
    }
    uint32_t recnoOf(const char* e) const;
    const char* fence(size_t leaf) const { return m_fences.data() + leaf * m_entrySize; }
    void setFence(size_t leaf);
    // The row's entry into `out` (m_entrySize bytes); false when its key is longer than the
    // tag's key length, which is then in m_scratch.
    bool makeEntry(const RowAccess& rows, uint32_t recno, char* out);
    bool isMember(const RowAccess& rows, uint32_t recno) const;
    void setKeyLength(size_t length);
    size_t slotsFor(size_t entries) const;  // leaf slots that hold `entries` as a build fills them
    void widenKeys(size_t length);
    void ensureRows(uint32_t count);
    void leavesFromSorted(const char* sorted, size_t count);  // into a new block
    Leaf newLeaf();
    void insert(const char* e);  // into the leaves
    void erase(const char* e);   // from the leaves
    void settle();               // the rows that wait go into the leaves
    void mergeJoining(const char* joining, size_t count);
    auto probeLess(const char* probe) const {
        return [this, probe](const char* e) { return std::memcmp(e, probe, m_entrySize) < 0; };
    }
    // The first entry for which `isLess` is false (entries are partitioned by it).
    template <class Less>
    Position search(const Less& isLess) const;

    std::string m_name;
    std::vector<Slice> m_slices;
    KeyFunction m_key;
    RowPredicate m_filter;
    size_t m_keyLength;
    size_t m_entrySize;      // key length + 4
    size_t m_leafCapacity;   // entries
    size_t m_buildFill;      // entries per leaf when an order is built
    std::unique_ptr<char[]> m_block;  // the leaves of the last build (or the entries it sorts)
    size_t m_collected = 0;           // entries in m_block between collect and sort
    bool m_collecting = false;        // between collect and sort
    std::vector<Leaf> m_leaves;
    std::vector<char> m_fences;       // the last entry of each leaf
    std::vector<uint8_t> m_member;    // per row: a Membership
    std::vector<char> m_waiting;      // entries of rows that joined since the order was read
    size_t m_size = 0;
    uint64_t m_version = 0;
    std::string m_scratch;
    std::string m_entry;               // one entry being made
    std::string m_before;              // the entry of the row beforeChange saw
    uint32_t m_beforeRecno = 0;
};

}  // namespace quvel::table
