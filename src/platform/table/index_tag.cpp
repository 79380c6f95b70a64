/*
 * Keeps rows ordered by key as entries of one fixed size, each a blank-padded key followed by the
 * row number, in sorted leaves of bounded size. A fence, the copy of a leaf's last entry, lets a
 * search pick the leaf by halving and then halve inside it. A full build runs collect, then sort;
 * later writes go through beforeChange and update, or through remove. New entries wait in a list
 * until settle merges them into the leaves, which lowerBound, locate and last do first. m_member
 * tells for each row whether it is out, in or waiting, and settle goes by it when the list holds
 * outdated entries.
 */
#include "platform/table/index_tag.h"

#include <algorithm>
#include <cstring>

namespace quvel::table {

namespace {

constexpr size_t kLeafBytes = 4096;      // a leaf holds about this many bytes of entries
// With 200-byte keys an entry takes 204 bytes and 4096 / 204 gives only 20, so the leaf gets 32.
constexpr size_t kMinLeafEntries = 32;   // however long the keys
constexpr size_t kFewJoining = 64;       // fewer rows than this join one by one
constexpr size_t kInsertionSortBelow = 24;
constexpr size_t kRecnoBytes = 4;

// Row numbers are stored high byte first so that memcmp over a whole entry orders equal keys by
// row number: 258 is 00 00 01 02 and sorts before 259.
uint32_t readBe32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | uint32_t(b[3]);
}

void writeBe32(char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = char(uint8_t(v >> (8 * (3 - i))));
}

// Entries are a few bytes to a few dozen long, and a sort moves each many times: copied a word at
// a time, inline, rather than through memcpy's call for a length it cannot know.
inline void copyEntry(char* to, const char* from, size_t es) {
    // Goes forward and reads each word before writing it, so the two entries must be different
    // slots, not overlapping ranges.
    size_t i = 0;
    for (; i + 8 <= es; i += 8) {
        uint64_t w;
        std::memcpy(&w, from + i, 8);
        std::memcpy(to + i, &w, 8);
    }
    for (; i < es; ++i) to[i] = from[i];
}

inline void swapEntries(char* a, char* b, size_t es) {
    size_t i = 0;
    for (; i + 8 <= es; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        std::memcpy(a + i, &y, 8);
        std::memcpy(b + i, &x, 8);
    }
    for (; i < es; ++i) std::swap(a[i], b[i]);
}

// The bytes hold no defined value until written. At least one byte is requested, so the pointer is
// real even for an empty block.
std::unique_ptr<char[]> uninitialised(size_t bytes) {
    return std::make_unique_for_overwrite<char[]>(std::max<size_t>(bytes, 1));
}

// Sorting entries of `es` bytes in place, as their bytes compare. Entries are distinct (each
// ends with its own row number).
struct EntrySorter {
    // Must stay declared before tmp, whose initialiser reads it.
    size_t es;
    size_t keyLength;
    std::string tmp;
    std::vector<uint32_t> recnos, scratch;

    EntrySorter(size_t entrySize, size_t key) : es(entrySize), keyLength(key), tmp(es, '\0') {}


    // Entries whose first `from` bytes are equal.
    void insertionSort(char* data, size_t n, size_t from) {
        const size_t rest = es - from;
        for (size_t i = 1; i < n; ++i) {
            char* e = data + i * es;
            // An entry already in place costs one comparison and no copy.
            if (std::memcmp(e - es + from, e + from, rest) <= 0) continue;
            copyEntry(tmp.data(), e, es);
            size_t j = i;
            while (j > 0 && std::memcmp(data + (j - 1) * es + from, tmp.data() + from, rest) > 0) {
                copyEntry(data + j * es, data + (j - 1) * es, es);
                --j;
            }
            copyEntry(data + j * es, tmp.data(), es);
        }
    }

    // Entries of one key: only their row numbers differ.
    void sortRecnos(char* data, size_t n) {
        // The row numbers are lifted out, sorted as integers and written back; the keys are
        // identical, so they need not move.
        recnos.resize(n);
        bool sorted = true;
        for (size_t i = 0; i < n; ++i) {
            recnos[i] = readBe32(data + i * es + keyLength);
            if (i > 0 && recnos[i] < recnos[i - 1]) sorted = false;
        }
        if (sorted) return;
        if (n < 256) {
            std::sort(recnos.begin(), recnos.end());
        } else {
            // Least significant digit first, eleven bits a pass.
            scratch.resize(n);
            uint32_t* from = recnos.data();
            uint32_t* to = scratch.data();
            // Three passes, at shifts 0, 11 and 22, cover all 32 bits.
            for (int shift = 0; shift < 32; shift += 11) {
                uint32_t count[2048] = {};
                for (size_t i = 0; i < n; ++i) ++count[(from[i] >> shift) & 2047];
                // When every number has the same digit here, the pass would change nothing.
                // Skipping it leaves from and to unswapped.
                if (count[(from[0] >> shift) & 2047] == n) continue;
                uint32_t at = 0;
                for (uint32_t& c : count) {
                    const uint32_t k = c;
                    c = at;
                    at += k;
                }
                for (size_t i = 0; i < n; ++i) to[count[(from[i] >> shift) & 2047]++] = from[i];
                std::swap(from, to);
            }
            // After an odd number of passes that moved data the result lies in scratch and has to
            // come back.
            if (from != recnos.data()) std::copy(from, from + n, recnos.data());
        }
        for (size_t i = 0; i < n; ++i) writeBe32(data + i * es + keyLength, recnos[i]);
    }

    // Most significant byte first, in place (each byte's buckets are filled by swaps); the bytes
    // that all the entries share (a blank padding, a year and month) cost one reading pass.
    void sort(char* data, size_t n, size_t depth) {
        if (n <= 1) return;
        if (n < kInsertionSortBelow) return insertionSort(data, n, depth);
        // Needs depth at most keyLength, as sharedBytes subtracts the two unsigned values. The
        // recursion keeps to this: it passes depth + 1 only when depth is below keyLength.
        depth += sharedBytes(data, n, depth);
        if (depth >= keyLength) return sortRecnos(data, n);
        {
            uint32_t count[256] = {};
            const auto* bytes = reinterpret_cast<const unsigned char*>(data) + depth;
            for (size_t i = 0; i < n; ++i) ++count[bytes[i * es]];
            uint32_t start[257], next[256];
            start[0] = 0;
            for (int b = 0; b < 256; ++b) start[b + 1] = start[b] + count[b];
            std::copy(start, start + 256, next);
            for (int b = 0; b < 256; ++b) {
                // next[b] is the first slot of bucket b not yet settled. Each swap puts one entry
                // into its final bucket, so the loop ends; buckets before b are already full, so c
                // is never below b.
                while (next[b] < start[b + 1]) {
                    char* e = data + size_t(next[b]) * es;
                    const unsigned c = static_cast<unsigned char>(e[depth]);
                    if (c == unsigned(b)) {
                        ++next[b];
                        continue;
                    }
                    swapEntries(e, data + size_t(next[c]++) * es, es);
                }
            }
            for (int b = 0; b < 256; ++b)
                if (count[b] > 1) sort(data + size_t(start[b]) * es, count[b], depth + 1);
        }
    }

    // How many key bytes from `depth` on every entry shares with the first one.
    size_t sharedBytes(const char* data, size_t n, size_t depth) const {
        size_t shared = keyLength - depth;
        const char* first = data + depth;
        for (size_t i = 1; i < n && shared > 0; ++i) {
            const char* e = data + i * es + depth;
            size_t k = 0;
            while (k < shared && e[k] == first[k]) ++k;
            // Shrinks to the shortest match so far, so later entries are compared over fewer bytes
            // and a zero ends the loop.
            shared = k;
        }
        return shared;
    }
};

}  // namespace

IndexTag::IndexTag(std::string name, std::vector<Slice> slices, KeyFunction key,
                   RowPredicate filter, size_t minKeyLength)
    : m_name(std::move(name)),
      m_slices(std::move(slices)),
      m_key(std::move(key)),
      m_filter(std::move(filter)) {
    setKeyLength(minKeyLength);
}

IndexTag::~IndexTag() = default;

// Sets every size that depends on the key length. Entries already stored keep their old layout, so
// outside the constructor only widenKeys may call it, which rewrites them.
void IndexTag::setKeyLength(size_t length) {
    m_keyLength = length;
    m_entrySize = length + kRecnoBytes;
    m_leafCapacity = std::max(kMinLeafEntries, kLeafBytes / m_entrySize);
    // Leaves are built slightly under capacity so that the first inserts need no split. A 20-byte
    // key gives entries of 24 bytes, a capacity of 170 and a fill of 170 - 5 = 165.
    m_buildFill = m_leafCapacity - std::max<size_t>(1, m_leafCapacity / 32);
}

bool IndexTag::readsField(uint32_t offset) const {
    // When readsOnlySlices() is false, the slices do not tell which fields matter, so every field
    // counts as read.
    if (!readsOnlySlices()) return true;
    for (const auto& s : m_slices)
        if (s.offset == offset) return true;
    return false;
}

uint32_t IndexTag::recnoOf(const char* e) const { return readBe32(e + m_keyLength); }

// Must run whenever a leaf's last entry changes, since search chooses the leaf by its fence alone.
// The leaf must not be empty: count - 1 would wrap.
void IndexTag::setFence(size_t leaf) {
    const Leaf& l = m_leaves[leaf];
    std::memcpy(m_fences.data() + leaf * m_entrySize, l.data + (l.count - 1) * m_entrySize,
                m_entrySize);
}

// Writes m_entrySize bytes to out. False means that the key function gave a key longer than
// m_keyLength; the key then stays in m_scratch, and callers widen to its size and try again. The
// widths of the slices must add up to no more than m_keyLength, as they are not checked here.
bool IndexTag::makeEntry(const RowAccess& rows, uint32_t recno, char* out) {
    size_t length = 0;
    if (m_key) {
        m_scratch = m_key(rows.view(recno));
        if (m_scratch.size() > m_keyLength) return false;
        length = m_scratch.size();
        std::memcpy(out, m_scratch.data(), length);
    } else {
        const char* rec = rows.record(recno);
        for (const auto& s : m_slices) {
            std::memcpy(out + length, rec + s.offset, s.width);
            length += s.width;
        }
    }
    std::memset(out + length, ' ', m_keyLength - length);
    writeBe32(out + m_keyLength, recno);
    return true;
}

bool IndexTag::isMember(const RowAccess& rows, uint32_t recno) const {
    // The deletion mark is tested first, so the filter is not run on deleted rows.
    return rows.record(recno)[0] != '*' && (!m_filter || m_filter(rows.view(recno)));
}

// Rows start as out. The list only grows here; row r has its state at r - 1.
void IndexTag::ensureRows(uint32_t count) {
    if (count > m_member.size()) m_member.resize(count, kOut);
}

void IndexTag::clear() {
    m_block.reset();
    m_collected = 0;
    m_collecting = false;
    m_leaves.clear();
    m_fences.clear();
    m_member.clear();
    // The swap gives the buffer's memory back, which clear() on the vector would not.
    std::vector<char>().swap(m_waiting);
    m_beforeRecno = 0;
    m_size = 0;
    ++m_version;
}

namespace {
// Entries of `from` bytes rewritten as entries of `to` bytes (a longer key, blank-padded).
void widen(const char* in, size_t n, size_t fromKey, size_t toKey, char* out) {
    // fromKey and toKey count the key alone; the row number after it is copied unchanged to its
    // new place.
    for (size_t i = 0; i < n; ++i) {
        const char* e = in + i * (fromKey + kRecnoBytes);
        char* w = out + i * (toKey + kRecnoBytes);
        std::memcpy(w, e, fromKey);
        std::memset(w + fromKey, ' ', toKey - fromKey);
        std::memcpy(w + toKey, e + fromKey, kRecnoBytes);
    }
}
}  // namespace

// Rewrites all that is stored in the old layout: the leaves, a collection under way, the waiting
// list and the noted entry. Entry pointers taken before the call are no longer valid, and callers
// must resize their own buffers to the new m_entrySize.
void IndexTag::widenKeys(size_t length) {
    const size_t oldKey = m_keyLength;
    // The entries in order, as they are now.
    std::vector<char> ordered;
    for (const Leaf& leaf : m_leaves)
        ordered.insert(ordered.end(), leaf.data, leaf.data + leaf.count * m_entrySize);
    const size_t inLeaves = ordered.size() / m_entrySize;
    std::unique_ptr<char[]> collected;
    if (m_collecting) {
        collected = uninitialised(m_collected * m_entrySize);
        std::memcpy(collected.get(), m_block.get(), m_collected * m_entrySize);
    }
    setKeyLength(length);

    // Every key gains the same blanks, so the order stands.
    std::vector<char> wider(inLeaves * m_entrySize);
    widen(ordered.data(), inLeaves, oldKey, length, wider.data());
    std::vector<char>().swap(ordered);
    m_leaves.clear();
    m_fences.clear();
    m_block.reset();
    if (inLeaves > 0) leavesFromSorted(wider.data(), inLeaves);
    if (m_collecting) {
        // Between collect and sort: the block takes the entries again, with room for every row.
        const size_t rows = std::max(m_member.size(), m_collected);
        m_block = uninitialised(slotsFor(rows) * m_entrySize);
        widen(collected.get(), m_collected, oldKey, length, m_block.get());
    }
    const size_t waiting = m_waiting.size() / (oldKey + kRecnoBytes);
    std::vector<char> waitingWider(waiting * m_entrySize);
    widen(m_waiting.data(), waiting, oldKey, length, waitingWider.data());
    m_waiting.swap(waitingWider);
    // Widened too, so that update can still compare it with the row's new entry byte for byte.
    if (m_before.size() == oldKey + kRecnoBytes) {
        std::string before(m_entrySize, ' ');
        widen(m_before.data(), 1, oldKey, length, before.data());
        m_before.swap(before);
    }
    ++m_version;
}

// Leaves needed at the build fill, rounded up, times the full capacity: with a fill of 165 and a
// capacity of 170, 400 entries need 3 leaves and 510 slots.
size_t IndexTag::slotsFor(size_t entries) const {
    return (entries + m_buildFill - 1) / m_buildFill * m_leafCapacity;
}

// Gathers the members' entries in row order at the front of m_block. The rows already count as in,
// but there are no leaves until sort() runs, so that must come before any search.
void IndexTag::collect(const RowAccess& rows) {
    clear();
    const uint32_t count = rows.rowCount();
    // Room for an eighth more rows, so that a run of appends does not copy the memberships.
    m_member.reserve(size_t(count) + count / 8 + 64);
    ensureRows(count);
    if (count == 0) return;
    m_collecting = true;
    // Slots for every row; the pages of those that are not used are never touched.
    m_block = uninitialised(slotsFor(count) * m_entrySize);
    for (uint32_t r = 1; r <= count; ++r) {
        if (!isMember(rows, r)) continue;
        if (!makeEntry(rows, r, m_block.get() + m_collected * m_entrySize)) {
            // Replaces m_block, which is why the target address is worked out again below. The
            // entries collected so far are carried over.
            widenKeys(m_scratch.size());
            makeEntry(rows, r, m_block.get() + m_collected * m_entrySize);
        }
        m_member[r - 1] = kIn;
        ++m_collected;
    }
    m_size = m_collected;
}

// Must follow collect: with nothing collected it drops the leaves and leaves the tag without
// entries.
void IndexTag::sort() {
    const size_t n = m_collected;
    m_collected = 0;
    m_collecting = false;
    m_leaves.clear();
    m_fences.clear();
    ++m_version;
    if (n == 0) {
        m_block.reset();
        return;
    }
    char* block = m_block.get();
    EntrySorter(m_entrySize, m_keyLength).sort(block, n, 0);
    // Spread into leaves from the last one back, each keeping a few slots free.
    const size_t leaves = (n + m_buildFill - 1) / m_buildFill;
    m_leaves.resize(leaves);
    // A leaf's slots never start before its entries' present place, so going backwards overwrites
    // only entries already moved. With a fill of 165 and a capacity of 170, leaf 2 moves from
    // entry 330 to slot 340. Source and target may overlap, hence memmove.
    for (size_t i = leaves; i-- > 0;) {
        const size_t first = i * m_buildFill;
        const size_t count = std::min(m_buildFill, n - first);
        char* to = block + i * m_leafCapacity * m_entrySize;
        std::memmove(to, block + first * m_entrySize, count * m_entrySize);
        m_leaves[i].data = to;
        m_leaves[i].count = uint32_t(count);
    }
    m_fences.resize(leaves * m_entrySize);
    for (size_t i = 0; i < leaves; ++i) setFence(i);
}

// Replaces m_block before it copies, so sorted must not point into the old block.
void IndexTag::leavesFromSorted(const char* sorted, size_t count) {
    m_leaves.clear();
    m_fences.clear();
    m_block = uninitialised(slotsFor(count) * m_entrySize);
    const size_t leaves = (count + m_buildFill - 1) / m_buildFill;
    m_leaves.resize(leaves);
    for (size_t i = 0; i < leaves; ++i) {
        const size_t first = i * m_buildFill;
        const size_t n = std::min(m_buildFill, count - first);
        char* to = m_block.get() + i * m_leafCapacity * m_entrySize;
        std::memcpy(to, sorted + first * m_entrySize, n * m_entrySize);
        m_leaves[i].data = to;
        m_leaves[i].count = uint32_t(n);
    }
    m_fences.resize(leaves * m_entrySize);
    for (size_t i = 0; i < leaves; ++i) setFence(i);
}

// The leaf owns its slots, unlike those cut from m_block. Moving a Leaf keeps data valid, because
// the heap buffer itself stays where it is.
IndexTag::Leaf IndexTag::newLeaf() {
    Leaf leaf;
    leaf.own = uninitialised(m_leafCapacity * m_entrySize);
    leaf.data = leaf.own.get();
    leaf.count = 0;
    return leaf;
}

// Finds the first entry for which isLess is false. isLess must hold for a leading run of the order
// and for nothing after it. The first leaf whose fence is not less must contain the answer, so the
// index returned is always a real entry; when every fence is less, the result is end().
template <class Less>
IndexTag::Position IndexTag::search(const Less& isLess) const {
    size_t lo = 0, hi = m_leaves.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (isLess(fence(mid)))
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo == m_leaves.size()) return end();
    const Leaf& leaf = m_leaves[lo];
    size_t a = 0, b = leaf.count;
    while (a < b) {
        const size_t mid = (a + b) / 2;
        if (isLess(leaf.data + mid * m_entrySize))
            a = mid + 1;
        else
            b = mid;
    }
    return {uint32_t(lo), uint32_t(a)};
}

void IndexTag::settle() {
    if (m_waiting.empty()) return;
    // The latest entry of each row that still waits (a row may have been listed more than once).
    const size_t listed = m_waiting.size() / m_entrySize;
    std::vector<char> joining;
    joining.reserve(m_waiting.size());
    // Going backwards meets the newest listing first and marks the row as in, which makes its
    // older listings fail the test. If row 7 was listed under A and then under B, only B joins.
    for (size_t i = listed; i-- > 0;) {
        const char* e = m_waiting.data() + i * m_entrySize;
        const uint32_t r = recnoOf(e);
        if (m_member[r - 1] != kWaiting) continue;  // left again, or an older listing
        m_member[r - 1] = kIn;
        joining.insert(joining.end(), e, e + m_entrySize);
    }
    if (m_waiting.capacity() > (1u << 20))
        std::vector<char>().swap(m_waiting);
    else
        m_waiting.clear();
    const size_t n = joining.size() / m_entrySize;
    EntrySorter(m_entrySize, m_keyLength).sort(joining.data(), n, 0);
    ++m_version;
    // Possible although the list was not empty: all the rows in it may have left since.
    if (n == 0) return;
    if (m_leaves.empty()) return leavesFromSorted(joining.data(), n);
    // A few rows are cheaper to insert singly than to rebuild the leaf list and every fence.
    if (n < kFewJoining) {
        for (size_t i = 0; i < n; ++i) insert(joining.data() + i * m_entrySize);
        return;
    }
    mergeJoining(joining.data(), n);
}

// Needs joining sorted and at least one leaf present. m_fences keeps its old contents until the
// end, because the loop still reads it after leaves have been moved out.
void IndexTag::mergeJoining(const char* joining, size_t count) {
    // Each leaf takes the rows that fall before its last entry in one merge.
    const size_t es = m_entrySize;
    std::vector<Leaf> leaves;
    leaves.reserve(m_leaves.size() + count / m_buildFill + 1);
    std::vector<char> merged;
    size_t next = 0;
    for (size_t i = 0; i < m_leaves.size(); ++i) {
        Leaf& leaf = m_leaves[i];
        size_t upTo = count;
        if (i + 1 < m_leaves.size()) {
            size_t lo = next, hi = count;
            while (lo < hi) {
                const size_t mid = (lo + hi) / 2;
                if (std::memcmp(joining + mid * es, fence(i), es) < 0)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            // The last leaf skips this search and takes all that remains, including entries beyond
            // its fence.
            upTo = lo;
        }
        const size_t take = upTo - next;
        if (take == 0) {
            leaves.push_back(std::move(leaf));
            continue;
        }
        const size_t total = leaf.count + take;
        const char* in = joining + next * es;
        if (total <= m_leafCapacity) {
            // Merged in place, from the back.
            size_t a = leaf.count, b = take, w = total;
            // w stays equal to a + b, so while b is above zero the slot written lies past every
            // unread leaf entry. Once b reaches zero, the rest of the leaf is already in place.
            while (b > 0) {
                if (a > 0 && std::memcmp(leaf.data + (a - 1) * es, in + (b - 1) * es, es) > 0) {
                    std::memcpy(leaf.data + --w * es, leaf.data + --a * es, es);
                } else {
                    std::memcpy(leaf.data + --w * es, in + --b * es, es);
                }
            }
            leaf.count = uint32_t(total);
            leaves.push_back(std::move(leaf));
        } else {
            merged.resize(total * es);
            size_t a = 0, b = 0, w = 0;
            while (a < leaf.count || b < take) {
                if (b == take ||
                    (a < leaf.count && std::memcmp(leaf.data + a * es, in + b * es, es) < 0))
                    std::memcpy(merged.data() + w++ * es, leaf.data + a++ * es, es);
                else
                    std::memcpy(merged.data() + w++ * es, in + b++ * es, es);
            }
            for (size_t k = 0; k < total;) {
                // Parts take the build fill until the remainder fits one leaf. With a fill of 165
                // and a capacity of 170, 365 entries become 165, 165 and 35. No part is ever
                // empty.
                const size_t end = total - k <= m_leafCapacity ? total : k + m_buildFill;
                Leaf part = newLeaf();
                std::memcpy(part.data, merged.data() + k * es, (end - k) * es);
                part.count = uint32_t(end - k);
                leaves.push_back(std::move(part));
                k = end;
            }
        }
        next = upTo;
    }
    m_leaves.swap(leaves);
    m_fences.resize(m_leaves.size() * es);
    for (size_t i = 0; i < m_leaves.size(); ++i) setFence(i);
}

// Compares only key.size() bytes, so a prefix finds the first entry that starts with it or sorts
// after it. The key must not be longer than an entry.
IndexTag::Position IndexTag::lowerBound(std::string_view key) {
    settle();
    return search([&](const char* e) { return std::memcmp(e, key.data(), key.size()) < 0; });
}

// Builds the entry from the row's present bytes. If the tag does not hold it, the result is the
// place where it would stand.
IndexTag::Position IndexTag::locate(const RowAccess& rows, uint32_t recno) {
    settle();
    m_entry.resize(m_entrySize);
    if (!makeEntry(rows, recno, m_entry.data())) {
        widenKeys(m_scratch.size());
        m_entry.resize(m_entrySize);
        makeEntry(rows, recno, m_entry.data());
    }
    return search(probeLess(m_entry.data()));
}

// Steps back one entry, or returns false at the first one and leaves p as it was. Taking count - 1
// of the leaf before relies on no leaf being empty. It does not settle, so p must come from the
// present state of the leaves.
bool IndexTag::prev(Position& p) const {
    if (p.index > 0) {
        --p.index;
        return true;
    }
    if (p.leaf == 0) return false;
    --p.leaf;
    p.index = m_leaves[p.leaf].count - 1;
    return true;
}

IndexTag::Position IndexTag::last() {
    settle();
    if (m_leaves.empty()) return end();
    return {uint32_t(m_leaves.size() - 1), m_leaves.back().count - 1};
}

// Changes leaves and fences only; settle has already set the row's membership, and update has
// counted it in m_size.
void IndexTag::insert(const char* e) {
    const size_t es = m_entrySize;
    if (m_leaves.empty()) {
        m_leaves.push_back(newLeaf());
        m_fences.resize(es);
    }
    Position p = search(probeLess(e));
    // Greater than every entry: it goes behind the last one of the last leaf.
    if (p == end()) p = {uint32_t(m_leaves.size() - 1), m_leaves.back().count};
    if (m_leaves[p.leaf].count == m_leafCapacity) {
        // Split: the upper half moves to a new leaf; the lower half stays where it is.
        Leaf& full = m_leaves[p.leaf];
        const uint32_t half = full.count / 2;
        Leaf upper = newLeaf();
        upper.count = full.count - half;
        std::memcpy(upper.data, full.data + half * es, upper.count * es);
        full.count = half;
        // May reallocate m_leaves, so the reference to the full leaf must not be used after this;
        // the leaf is looked up again below.
        m_leaves.insert(m_leaves.begin() + p.leaf + 1, std::move(upper));
        m_fences.insert(m_fences.begin() + long((p.leaf + 1) * es), es, '\0');
        setFence(p.leaf);
        setFence(p.leaf + 1);
        // An index equal to half stays, as the new last entry of the lower leaf. With 170 entries
        // half is 85, so index 100 becomes index 15 of the upper leaf.
        if (p.index > half) p = {p.leaf + 1, p.index - half};
    }
    Leaf& leaf = m_leaves[p.leaf];
    char* at = leaf.data + size_t(p.index) * es;
    std::memmove(at + es, at, (leaf.count - p.index) * es);
    std::memcpy(at, e, es);
    ++leaf.count;
    setFence(p.leaf);
}

// Takes out the entry equal to e, or failing that the one with the same row number, which costs a
// walk through all leaves. Membership and m_size are left to the caller.
void IndexTag::erase(const char* e) {
    const size_t es = m_entrySize;
    Position p = search(probeLess(e));
    if (p == end() || std::memcmp(entry(p), e, es) != 0) {
        // Not under that key (a write the tag was not told of): found by its row number.
        const uint32_t recno = recnoOf(e);
        bool found = false;
        for (uint32_t l = 0; l < m_leaves.size() && !found; ++l)
            for (uint32_t i = 0; i < m_leaves[l].count && !found; ++i)
                if (recnoOf(m_leaves[l].data + size_t(i) * es) == recno) {
                    p = {l, i};
                    found = true;
                }
        if (!found) return;
    }
    Leaf& leaf = m_leaves[p.leaf];
    char* at = leaf.data + size_t(p.index) * es;
    std::memmove(at, at + es, (leaf.count - p.index - 1) * es);
    // An emptied leaf goes together with its fence, because setFence, prev and last all read entry
    // count - 1.
    if (--leaf.count == 0) {
        m_leaves.erase(m_leaves.begin() + p.leaf);
        m_fences.erase(m_fences.begin() + long(p.leaf * es),
                       m_fences.begin() + long((p.leaf + 1) * es));
    } else {
        setFence(p.leaf);
    }
}

// Call it before the row's bytes change, and update afterwards. It notes the entry the row is
// stored under, so that update can find it by search. Only one row is noted at a time; another
// call replaces it.
void IndexTag::beforeChange(const RowAccess& rows, uint32_t recno) {
    m_beforeRecno = 0;
    // A waiting row needs no note: its entry is not in the leaves, and settle drops the outdated
    // listing.
    if (recno > m_member.size() || m_member[recno - 1] != kIn) return;
    m_before.resize(m_entrySize);
    if (!makeEntry(rows, recno, m_before.data())) return;  // not the key it was stored under
    m_beforeRecno = recno;
}

// Call it after the row's bytes have changed. It takes the old entry out of the leaves if there is
// one, and lists the new one as waiting if the row is still a member.
void IndexTag::update(const RowAccess& rows, uint32_t recno) {
    ensureRows(recno);
    const bool noted = m_beforeRecno == recno;
    m_beforeRecno = 0;
    const uint8_t was = m_member[recno - 1];
    const bool member = isMember(rows, recno);
    m_entry.resize(m_entrySize);
    if (member && !makeEntry(rows, recno, m_entry.data())) {
        widenKeys(m_scratch.size());
        m_entry.resize(m_entrySize);
        makeEntry(rows, recno, m_entry.data());
    }
    if (was == kIn && member && noted && std::memcmp(m_before.data(), m_entry.data(), m_entrySize) == 0)
        return;  // its key and place are as they were
    if (was == kIn) {
        if (noted) {
            erase(m_before.data());
        } else {
            // Not told before the write: its old key is unknown, so it is found by row number.
            std::string probe(m_entrySize, '\0');
            // A key of zero bytes serves only to carry the row number into erase, whose walk
            // through the leaves then finds the entry.
            writeBe32(probe.data() + m_keyLength, recno);
            erase(probe.data());
        }
    }
    // A waiting row is counted out here as well and counted in again below, so m_size holds it
    // once even when it is listed twice.
    if (was != kOut) {
        m_member[recno - 1] = kOut;
        --m_size;
        ++m_version;
    }
    if (!member) return;
    m_waiting.insert(m_waiting.end(), m_entry.begin(), m_entry.end());
    m_member[recno - 1] = kWaiting;
    ++m_size;
    ++m_version;
}

void IndexTag::remove(const RowAccess& rows, uint32_t recno) {
    if (!contains(recno)) return;
    // For a waiting row the change of state below is enough, as settle skips listings of rows that
    // are not waiting.
    if (m_member[recno - 1] == kIn) {
        // A deletion changes no field: the row's entry is what its bytes give.
        m_entry.resize(m_entrySize);
        if (!makeEntry(rows, recno, m_entry.data())) {
            // The key no longer fits the stored length, so the row number alone has to find the
            // entry.
            m_entry.assign(m_entrySize, '\0');
            writeBe32(m_entry.data() + m_keyLength, recno);
        }
        erase(m_entry.data());
    }
    m_member[recno - 1] = kOut;
    --m_size;
    ++m_version;
}

}  // namespace quvel::table
