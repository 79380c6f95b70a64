#include "platform/table/index_tag.h"

#include <algorithm>
#include <cstring>

namespace quvel::table {

namespace {

constexpr size_t kLeafMax = 512;    // a leaf splits in two when it grows past this
constexpr size_t kLeafFill = 256;   // entries per leaf when an order is built
constexpr size_t kWord = 8;         // keys compare a big-endian word at a time
constexpr size_t kFewJoining = 64;  // fewer rows than this join one by one

size_t strideFor(size_t keyLength) {
    return std::max(kWord, (keyLength + kWord - 1) / kWord * kWord);
}

uint64_t word(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, kWord);
    return __builtin_bswap64(w);
}

// Compares two keys of `stride` bytes (a multiple of kWord) as bytes.
int compareKeys(const char* a, const char* b, size_t stride) {
    for (size_t i = 0; i < stride; i += kWord) {
        uint64_t x = word(a + i), y = word(b + i);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace

IndexTag::IndexTag(std::string name, std::vector<Slice> slices, KeyFunction key,
                   RowPredicate filter, size_t minKeyLength)
    : m_name(std::move(name)),
      m_slices(std::move(slices)),
      m_key(std::move(key)),
      m_filter(std::move(filter)),
      m_keyLength(minKeyLength),
      m_stride(strideFor(minKeyLength)) {}

bool IndexTag::readsField(uint32_t offset) const {
    if (!readsOnlySlices()) return true;
    for (const auto& s : m_slices)
        if (s.offset == offset) return true;
    return false;
}

IndexTag::Entry IndexTag::entryOf(uint32_t recno) const {
    const char* key = slot(recno);
    Entry e{{0, 0, 0}, recno};
    for (size_t i = 0; i < size_t(kEntryWords) && i * kWord < m_stride; ++i)
        e.words[i] = word(key + i * kWord);
    return e;
}

bool IndexTag::tailLess(const Entry& a, const Entry& b) const {
    const size_t held = kEntryWords * kWord;
    int c = compareKeys(slot(a.recno) + held, slot(b.recno) + held, m_stride - held);
    return c < 0 || (c == 0 && a.recno < b.recno);
}

void IndexTag::computeKey(const RowAccess& rows, uint32_t recno, std::string& out) const {
    out.clear();
    if (m_key) {
        out = m_key(rows.view(recno));
    } else {
        const char* rec = rows.record(recno);
        for (const auto& s : m_slices) out.append(rec + s.offset, s.width);
    }
}

void IndexTag::store(uint32_t recno, const std::string& key) {
    char* to = slot(recno);
    std::memcpy(to, key.data(), key.size());
    std::memset(to + key.size(), ' ', m_stride - key.size());
}

void IndexTag::widenKeys(size_t length) {
    const size_t rows = m_member.size(), stride = strideFor(length);
    std::vector<char> wider(rows * stride, ' ');
    for (size_t i = 0; i < rows; ++i)
        std::memcpy(wider.data() + i * stride, m_keys.data() + i * m_stride, m_stride);
    m_keys.swap(wider);
    m_keyLength = length;
    m_stride = stride;
    // The order stands (every key gained the same blanks); the words in the entries are redone.
    for (Leaf& leaf : m_leaves)
        for (Entry& e : leaf) e = entryOf(e.recno);
    for (Entry& e : m_fences) e = entryOf(e.recno);
    ++m_version;
}

void IndexTag::ensureRows(uint32_t count) {
    if (count <= m_member.size()) return;
    m_member.resize(count, 0);
    m_keys.resize(size_t(count) * m_stride, ' ');
}

void IndexTag::clear() {
    m_keys.clear();
    m_member.clear();
    m_leaves.clear();
    m_fences.clear();
    m_waiting.clear();
    m_size = 0;
    ++m_version;
}

void IndexTag::collect(const RowAccess& rows) {
    clear();
    const uint32_t count = rows.rowCount();
    // Room for an eighth more rows, so that a run of appends does not copy every key at once.
    const size_t room = size_t(count) + count / 8 + 64;
    m_keys.reserve(room * m_stride);
    m_member.reserve(room);
    ensureRows(count);
    std::vector<uint32_t>& members = m_collected;
    members.clear();
    members.reserve(count);
    for (uint32_t r = 1; r <= count; ++r) {
        computeKey(rows, r, m_scratch);
        if (m_scratch.size() > m_keyLength) widenKeys(m_scratch.size());
        store(r, m_scratch);
        bool live = rows.record(r)[0] != '*';
        if (live && (!m_filter || m_filter(rows.view(r)))) {
            m_member[r - 1] = kIn;
            members.push_back(r);
        }
    }
}

void IndexTag::sort() {
    std::vector<Entry> items;
    items.reserve(m_collected.size());
    for (uint32_t r : m_collected) items.push_back(entryOf(r));
    std::vector<uint32_t>().swap(m_collected);
    std::sort(items.begin(), items.end(),
              [&](const Entry& a, const Entry& b) { return entryLess(a, b); });
    fillLeaves(items);
}

void IndexTag::fillLeaves(const std::vector<Entry>& sorted) {
    m_leaves.clear();
    m_fences.clear();
    for (size_t i = 0; i < sorted.size(); i += kLeafFill) {
        Leaf leaf(sorted.begin() + i, sorted.begin() + std::min(sorted.size(), i + kLeafFill));
        m_fences.push_back(leaf.back());
        m_leaves.push_back(std::move(leaf));
    }
    m_size = sorted.size();
    ++m_version;
}

void IndexTag::settle() {
    if (m_waiting.empty()) return;
    std::vector<Entry> joining;
    joining.reserve(m_waiting.size());
    for (uint32_t r : m_waiting) {
        if (m_member[r - 1] != kWaiting) continue;  // left again, or listed twice
        m_member[r - 1] = kIn;
        joining.push_back(entryOf(r));
    }
    m_waiting.clear();
    auto less = [&](const Entry& a, const Entry& b) { return entryLess(a, b); };
    std::sort(joining.begin(), joining.end(), less);
    ++m_version;
    if (joining.size() < kFewJoining || m_leaves.empty()) {
        if (m_leaves.empty()) {
            fillLeaves(joining);
            return;
        }
        for (const Entry& e : joining) insert(e);
        return;
    }
    // Many at once: each leaf takes the rows that fall before its last entry in one merge.
    std::vector<Leaf> leaves;
    std::vector<Entry> fences;
    leaves.reserve(m_leaves.size() + joining.size() / kLeafFill + 1);
    auto next = joining.begin();
    for (size_t i = 0; i < m_leaves.size(); ++i) {
        Leaf& leaf = m_leaves[i];
        const bool lastLeaf = i + 1 == m_leaves.size();
        auto upTo = lastLeaf ? joining.end()
                             : std::partition_point(next, joining.end(), [&](const Entry& e) {
                                   return less(e, m_fences[i]);
                               });
        if (upTo == next) {
            fences.push_back(m_fences[i]);
            leaves.push_back(std::move(leaf));
            continue;
        }
        Leaf merged(leaf.size() + size_t(upTo - next));
        std::merge(leaf.begin(), leaf.end(), next, upTo, merged.begin(), less);
        next = upTo;
        for (size_t k = 0; k < merged.size();) {
            const size_t end = merged.size() - k <= kLeafMax ? merged.size() : k + kLeafFill;
            leaves.emplace_back(merged.begin() + long(k), merged.begin() + long(end));
            fences.push_back(leaves.back().back());
            k = end;
        }
    }
    m_leaves.swap(leaves);
    m_fences.swap(fences);
}

template <class Less>
IndexTag::Position IndexTag::search(const Less& isLess) const {
    auto fence = std::partition_point(m_fences.begin(), m_fences.end(), isLess);
    if (fence == m_fences.end()) return end();
    const size_t leaf = size_t(fence - m_fences.begin());
    auto it = std::partition_point(m_leaves[leaf].begin(), m_leaves[leaf].end(), isLess);
    return {uint32_t(leaf), uint32_t(it - m_leaves[leaf].begin())};
}

IndexTag::Position IndexTag::lowerBound(std::string_view key) {
    settle();
    return search(
        [&](const Entry& e) { return std::memcmp(slot(e.recno), key.data(), key.size()) < 0; });
}

IndexTag::Position IndexTag::locate(uint32_t recno) {
    settle();
    return search(probeLess(entryOf(recno)));
}

IndexTag::Position IndexTag::next(Position p) const {
    if (++p.index >= m_leaves[p.leaf].size()) return {p.leaf + 1, 0};
    return p;
}

bool IndexTag::prev(Position& p) const {
    if (p.index > 0) {
        --p.index;
        return true;
    }
    if (p.leaf == 0) return false;
    --p.leaf;
    p.index = uint32_t(m_leaves[p.leaf].size() - 1);
    return true;
}

IndexTag::Position IndexTag::last() {
    settle();
    if (m_leaves.empty()) return end();
    return {uint32_t(m_leaves.size() - 1), uint32_t(m_leaves.back().size() - 1)};
}

void IndexTag::insert(const Entry& entry) {
    if (m_leaves.empty()) {
        m_leaves.emplace_back(1, entry);
        m_fences.push_back(entry);
        return;
    }
    Position p = search(probeLess(entry));
    if (p == end()) p = {uint32_t(m_leaves.size() - 1), uint32_t(m_leaves.back().size())};
    Leaf& leaf = m_leaves[p.leaf];
    leaf.insert(leaf.begin() + p.index, entry);
    m_fences[p.leaf] = leaf.back();
    if (leaf.size() > kLeafMax) {
        Leaf upper(leaf.begin() + leaf.size() / 2, leaf.end());
        leaf.resize(leaf.size() / 2);
        m_fences[p.leaf] = leaf.back();
        m_fences.insert(m_fences.begin() + p.leaf + 1, upper.back());
        m_leaves.insert(m_leaves.begin() + p.leaf + 1, std::move(upper));
    }
}

void IndexTag::erase(uint32_t recno) {
    const uint8_t was = m_member[recno - 1];
    if (was == kOut) return;
    m_member[recno - 1] = kOut;
    ++m_version;
    --m_size;
    if (was == kWaiting) return;  // settle passes it over
    Position p = search(probeLess(entryOf(recno)));
    if (p == end() || at(p) != recno) return;
    Leaf& leaf = m_leaves[p.leaf];
    leaf.erase(leaf.begin() + p.index);
    if (leaf.empty()) {
        m_leaves.erase(m_leaves.begin() + p.leaf);
        m_fences.erase(m_fences.begin() + p.leaf);
    } else {
        m_fences[p.leaf] = leaf.back();
    }
}

void IndexTag::update(const RowAccess& rows, uint32_t recno) {
    ensureRows(recno);
    computeKey(rows, recno, m_scratch);
    const bool wasMember = m_member[recno - 1] != kOut;
    const bool live = rows.record(recno)[0] != '*';
    const bool member = live && (!m_filter || m_filter(rows.view(recno)));
    std::string_view old = keyOf(recno);
    const bool sameKey = m_scratch.size() <= m_keyLength &&
                         std::memcmp(old.data(), m_scratch.data(), m_scratch.size()) == 0 &&
                         old.find_first_not_of(' ', m_scratch.size()) == std::string_view::npos;
    if (wasMember && member && sameKey) return;
    erase(recno);  // under its old key
    if (m_scratch.size() > m_keyLength) widenKeys(m_scratch.size());
    store(recno, m_scratch);
    if (!member) return;
    m_member[recno - 1] = kWaiting;
    m_waiting.push_back(recno);
    ++m_size;
    ++m_version;
}

void IndexTag::remove(uint32_t recno) {
    if (contains(recno)) erase(recno);
}

}  // namespace quvel::table
