// Which accounts a book takes, and which of them a posting line moves. The range rule picks the
// accounts of a from- and to-account by the environment's prefix comparison; the level switches
// take or leave the parent and the leaf accounts; a book's subjects (the accounts it writes
// blocks for) are then matched to the lines in one walk over the lines, however many subjects
// there are: a parent is moved by every line whose account begins with its number, a leaf by the
// lines on itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ledger/balance_month.h"

namespace quvel::ledger {

// The dialog's from- and to-account as typed (trailing blanks do not count).
struct AccountRange {
    std::string from, to;
};

// Let f and t be the two ends without trailing blanks and n the length of f: an account lies in
// the range when its first n characters (blank-padded) are not less than f and not greater than
// t, where a text that begins with the whole of t counts as equal to it. So 111..112 takes 111,
// 1111 and 1121; a range from 1111 leaves 111 out; 1111..11 ends with the last account that
// begins with 11.
// Requires: f is not empty.
bool inAccountRange(std::string_view sotk, const AccountRange& range);

// cap1 and cap2 of the dialog: "C" takes the parent (leaf) accounts of the range.
struct LevelSwitches {
    bool parents = false;
    bool leaves = true;
};
LevelSwitches levelSwitches(std::string_view cap1, std::string_view cap2);
bool takesLevel(const BookAccount& account, LevelSwitches levels);

// What a ledger's dialog chose: the range, the level switches and the currency.
struct LedgerChoice {
    AccountRange range;
    LevelSwitches levels;
    BookCurrency currency = BookCurrency::Local;
};

// The chart's accounts that lie in the range, as positions in the chart (its number order).
std::vector<uint32_t> accountsInRange(const std::vector<BookAccount>& chart,
                                      const AccountRange& range);

// An account a book writes a block for: its number and level.
struct BookSubject {
    std::string number;  // without blanks
    bool parent = false;
};

// The subjects of a ledger: the chart's accounts in the choice's range (positions in the chart),
// each one's subject when its level switch takes it (-1 when not), and each subject's number,
// level and chart position.
struct LedgerSubjects {
    std::vector<uint32_t> range;
    std::vector<int> subjectOf;
    std::vector<BookSubject> subjects;
    std::vector<uint32_t> accounts;
};
LedgerSubjects ledgerSubjects(const std::vector<BookAccount>& chart, const LedgerChoice& choice);

// The sides of a line on a subject.
struct LineSides {
    bool debit = false;   // the line's tkno is (or, for a parent, begins with) the subject
    bool credit = false;  // the same for tkco
};

// The movement a line carries on a subject: its debit amounts on the debit side, its credit
// amounts on the credit side.
BookAmounts movementOf(const BookLine& line, LineSides sides);
// The other side's account: tkco when the line debits the subject, tkno otherwise.
const std::string& contraAccount(const BookLine& line, LineSides sides);

// The lines that move each subject, in the order given, with their sides and the subject's
// movements, found in one walk over the lines.
struct SubjectLines {
    struct Entry {
        uint32_t line;
        LineSides sides;
    };
    std::vector<Entry> lines;
    BookAmounts movement;
};

// The subjects one line moves, each once, with its sides: at most one per prefix of either
// account (eight characters a side).
struct TouchedSubjects {
    struct Item {
        uint32_t subject;
        LineSides sides;
    };
    static constexpr size_t kMost = 16;
    Item items[kMost];
    size_t size = 0;

    void add(uint32_t subject, bool debit);
};

class SubjectIndex {
  public:
    // Requires: `subjects` outlives the index; their numbers are distinct.
    explicit SubjectIndex(const std::vector<BookSubject>& subjects);

    void touched(const BookLine& line, TouchedSubjects& out) const;

    // The subjects' lines over `order` (positions in `lines`), in that order.
    std::vector<SubjectLines> walk(const std::vector<BookLine>& lines,
                                   const std::vector<uint32_t>& order) const;
    // The openings of the subjects, subject i being the chart's account subjectAccounts[i]: a
    // leaf's own, a parent's summed over the chart's leaf accounts whose number begins with its
    // own, debit and credit apart (never netted account by account).
    std::vector<BookAmounts> openings(const std::vector<BookAccount>& chart,
                                      const std::vector<uint32_t>& subjectAccounts) const;

  private:
    void touchSide(std::string_view account, bool debit, TouchedSubjects& out) const;

    const std::vector<BookSubject>& m_subjects;
    std::unordered_map<std::string_view, uint32_t> m_byNumber;
};

// Line positions 0..n-1 in stored order.
std::vector<uint32_t> storedOrder(const std::vector<BookLine>& lines);

}  // namespace quvel::ledger
