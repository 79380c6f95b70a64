/*
 * Turns an account range and level switches into the subjects of a book, then matches posting
 * lines to them. ledgerSubjects filters the chart; its subjects feed a SubjectIndex, whose walk
 * and openings return vectors parallel to those subjects. Matching looks up each prefix of an
 * account number in a hash map, so the work grows with the lines and not with lines times
 * subjects. Results refer to the chart and the lines by position, so neither may be reordered
 * between the calls.
 */
#include "ledger/balance_range.h"

#include <numeric>

#include "platform/text/compare.h"

namespace quvel::ledger {

namespace {

// The environment's `<=` on texts: `left` is compared as far as `right` reaches (blank-padded
// when shorter), so a left text that begins with the whole right text is equal to it.
bool notGreaterThan(std::string_view left, std::string_view right) {
    for (size_t i = 0; i < right.size(); ++i) {
        // Bytes are compared unsigned, so that VNI letters above 127 sort after ASCII, as they do
        // in the std::string comparison of the lower end.
        const unsigned char l = i < left.size() ? static_cast<unsigned char>(left[i]) : ' ';
        const unsigned char r = static_cast<unsigned char>(right[i]);
        if (l != r) return l < r;
    }
    return true;
}

bool isYes(std::string_view flag) { return text::trimmed(flag) == "C"; }

}  // namespace

bool inAccountRange(std::string_view sotk, const AccountRange& range) {
    const std::string from = text::trimRight(range.from);
    const std::string to = text::trimRight(range.to);
    // Padding makes a short account compare as blank-filled: with from 1111, account 111 becomes
    // "111 " and falls below the range.
    const std::string head = text::padRight(sotk, static_cast<int>(from.size()));
    return head >= from && notGreaterThan(head, to);
}

std::vector<uint32_t> accountsInRange(const std::vector<BookAccount>& chart,
                                      const AccountRange& range) {
    std::vector<uint32_t> positions;
    for (uint32_t i = 0; i < chart.size(); ++i)
        if (inAccountRange(chart[i].sotk, range)) positions.push_back(i);
    return positions;
}

LedgerSubjects ledgerSubjects(const std::vector<BookAccount>& chart, const LedgerChoice& choice) {
    LedgerSubjects out;
    out.range = accountsInRange(chart, choice.range);
    // subjectOf runs parallel to range, while accounts runs parallel to subjects. If range is {4,
    // 5, 6} and the levels leave out 5, subjectOf is {0, -1, 1} and accounts is {4, 6}.
    out.subjectOf.assign(out.range.size(), -1);
    for (size_t i = 0; i < out.range.size(); ++i) {
        const BookAccount& account = chart[out.range[i]];
        if (!takesLevel(account, choice.levels)) continue;
        out.subjectOf[i] = static_cast<int>(out.subjects.size());
        out.subjects.push_back({text::trimmed(account.sotk), account.parent});
        out.accounts.push_back(out.range[i]);
    }
    return out;
}

LevelSwitches levelSwitches(std::string_view cap1, std::string_view cap2) {
    return {isYes(cap1), isYes(cap2)};
}

bool takesLevel(const BookAccount& account, LevelSwitches levels) {
    return account.parent ? levels.parents : levels.leaves;
}

BookAmounts movementOf(const BookLine& line, LineSides sides) {
    BookAmounts movement;
    if (sides.debit) {
        movement.no = line.stno;
        movement.nont = line.stnont;
    }
    if (sides.credit) {
        movement.co = line.stco;
        movement.cont = line.stcont;
    }
    return movement;
}

const std::string& contraAccount(const BookLine& line, LineSides sides) {
    // A line with both sides on one parent counts as a debit here, so the answer is tkco. The
    // reference points into the line and lives no longer than it.
    return sides.debit ? line.tkco : line.tkno;
}

void TouchedSubjects::add(uint32_t subject, bool debit) {
    for (size_t i = 0; i < size; ++i) {
        if (items[i].subject != subject) continue;
        (debit ? items[i].sides.debit : items[i].sides.credit) = true;
        return;
    }
    if (size == kMost) return;  // cannot happen: a side has at most eight prefixes
    Item item{subject, {}};
    (debit ? item.sides.debit : item.sides.credit) = true;
    items[size++] = item;
}

SubjectIndex::SubjectIndex(const std::vector<BookSubject>& subjects) : m_subjects(subjects) {
    // The keys are views into the subjects' own strings, so the vector must stay unchanged while
    // the index lives.
    for (uint32_t i = 0; i < subjects.size(); ++i) m_byNumber.emplace(subjects[i].number, i);
}

void SubjectIndex::touchSide(std::string_view account, bool debit, TouchedSubjects& out) const {
    // A parent is moved by an account that begins with its number, a leaf by itself alone.
    for (size_t length = 1; length <= account.size(); ++length) {
        // Account 1121 is looked up as 1, 11, 112 and 1121; a blank-free parent 11 is moved, a
        // leaf 112 is not.
        const auto found = m_byNumber.find(account.substr(0, length));
        if (found == m_byNumber.end()) continue;
        if (m_subjects[found->second].parent || length == account.size())
            out.add(found->second, debit);
    }
}

void SubjectIndex::touched(const BookLine& line, TouchedSubjects& out) const {
    // The caller reuses one buffer for line after line, so the items of the line before must be
    // dropped first.
    out.size = 0;
    touchSide(line.tkno, true, out);
    touchSide(line.tkco, false, out);
}

std::vector<SubjectLines> SubjectIndex::walk(const std::vector<BookLine>& lines,
                                             const std::vector<uint32_t>& order) const {
    std::vector<SubjectLines> result(m_subjects.size());
    TouchedSubjects touchedNow;
    for (const uint32_t position : order) {
        const BookLine& line = lines[position];
        touched(line, touchedNow);
        for (size_t i = 0; i < touchedNow.size; ++i) {
            const auto& item = touchedNow.items[i];
            SubjectLines& subject = result[item.subject];
            subject.lines.push_back({position, item.sides});
            subject.movement += movementOf(line, item.sides);
        }
    }
    return result;
}

std::vector<BookAmounts> SubjectIndex::openings(
    const std::vector<BookAccount>& chart, const std::vector<uint32_t>& subjectAccounts) const {
    std::vector<BookAmounts> result(m_subjects.size());
    // Leaves take their opening directly through subjectAccounts, which must be parallel to the
    // subjects; parents start from zero and are summed below.
    for (size_t i = 0; i < m_subjects.size(); ++i)
        if (!m_subjects[i].parent) result[i] = chart[subjectAccounts[i]].opening;
    for (const BookAccount& account : chart) {
        // Parent rows are skipped so that their leaves are not counted twice. The whole chart is
        // walked, so a parent also sums leaves that the range or the level switches left out.
        if (account.parent) continue;
        const std::string_view number = account.sotk;
        for (size_t length = 1; length <= number.size(); ++length) {
            const auto found = m_byNumber.find(number.substr(0, length));
            if (found != m_byNumber.end() && m_subjects[found->second].parent)
                result[found->second] += account.opening;
        }
    }
    return result;
}

std::vector<uint32_t> storedOrder(const std::vector<BookLine>& lines) {
    std::vector<uint32_t> order(lines.size());
    std::iota(order.begin(), order.end(), 0u);
    return order;
}

}  // namespace quvel::ledger
