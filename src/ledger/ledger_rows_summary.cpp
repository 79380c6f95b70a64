/*
 * Builds the summary ledger by folding an account's lines into one total per pair of debit and
 * credit account. The lines are dealt out to the chosen accounts in one walk, a sorted map per
 * account collects the pairs, and the map's order becomes the order of the rows. Standard texts
 * are looked up by the same pair, and the pair totals add up to the movement from which the
 * block's closing is worked out.
 */
#include "ledger/ledger_rows_summary.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::ledger {

namespace {

constexpr int kStandardTextWidth = 45;

// The zero character keeps the two accounts apart: without it 111 with 1331 and 1111 with 331
// would both give 1111331. Trailing blanks are cut so that the catalog's and the lines' spellings
// of an account meet.
std::string pairKey(std::string_view tkno, std::string_view tkco) {
    std::string key(text::trimRight(tkno));
    key += '\0';
    key += text::trimRight(tkco);
    return key;
}

// The first entry of each pair in the catalog's order (debit, credit, then stored order).
std::unordered_map<std::string, std::string> standardTexts(
    const std::vector<StandardEntry>& entries) {
    // emplace leaves an existing key alone, so the first entry of a pair wins and the order of
    // `entries` matters.
    std::unordered_map<std::string, std::string> texts;
    for (const StandardEntry& entry : entries)
        texts.emplace(pairKey(entry.tkno, entry.tkco),
                      text::padRight(entry.diengiai, kStandardTextWidth));
    return texts;
}

// One pair of an account's lines, keyed by the joined accounts and then the pair itself.
struct PairKey {
    std::string joined;  // debit account then credit account, no trailing blanks
    std::string tkno, tkco;
    // Compares the members in the order they are declared, so `joined` sorts first. The two
    // accounts after it keep pairs apart whose joined text is the same.
    auto operator<=>(const PairKey&) const = default;
};

struct PairTotal {
    LineSides sides;
    BookAmounts movement;
};

}  // namespace

std::vector<LedgerRow> summaryLedgerRows(const BookPeriod& period,
                                         const std::vector<StandardEntry>& standardEntries,
                                         const LedgerChoice& choice, Progress& progress) {
    const LedgerSubjects chosen = ledgerSubjects(period.accounts, choice);
    const std::vector<uint32_t>& range = chosen.range;
    const std::vector<int>& subjectOf = chosen.subjectOf;
    const std::vector<uint32_t>& subjectAccounts = chosen.accounts;
    const SubjectIndex index(chosen.subjects);
    // Stored order is enough here, since the map below puts the pairs in their own order.
    const std::vector<SubjectLines> moved = index.walk(period.lines, storedOrder(period.lines));
    const std::vector<BookAmounts> openings = index.openings(period.accounts, subjectAccounts);
    const auto texts = standardTexts(standardEntries);
    const std::string noText(kStandardTextWidth, ' ');

    static const std::string message =
        text::vni("Chöông trình ñang laäp soå caùi toång hôïp taøi khoaûn: ");
    progress.setUpper(static_cast<long>(range.size()));
    std::vector<LedgerRow> rows;
    for (size_t i = 0; i < range.size(); ++i) {
        const BookAccount& account = period.accounts[range[i]];
        progress.step(static_cast<long>(i + 1), message + account.sotk);
        if (subjectOf[i] < 0) continue;
        const auto s = static_cast<size_t>(subjectOf[i]);
        // Tested on lines, not on amounts: an account whose movements cancel out still gets its
        // block.
        if (moved[s].lines.empty()) continue;

        std::map<PairKey, PairTotal> pairs;
        for (const auto& entry : moved[s].lines) {
            const BookLine& line = period.lines[entry.line];
            // The first line of a pair creates its entry, later ones add to it.
            PairTotal& pair = pairs[{line.tkno + line.tkco, line.tkno, line.tkco}];
            pair.sides = entry.sides;  // the same for every line of a pair
            pair.movement += movementOf(line, entry.sides);
        }
        LedgerRow head;
        head.sotk = account.sotk;
        head.tentk = account.tentk;
        head.dvnt = account.dvnt;
        head.thang = period.thang;
        BlockWriter block(rows);
        BookAmounts movement;
        for (const auto& [key, pair] : pairs) {
            // The head sets no voucher number, date, kind or customer, so these stay empty on a
            // row that stands for many lines.
            LedgerRow row = head;
            // The contra account is the other one of the pair. A pair that moves the account on
            // both sides takes the debit branch and shows the credit account.
            row.tkdu = pair.sides.debit ? key.tkco : key.tkno;
            row.stno = pair.movement.no;
            row.stco = pair.movement.co;
            row.stnont = pair.movement.nont;
            row.stcont = pair.movement.cont;
            // The rate comes from the pair's totals, not from the rates of its lines.
            row.tygia = rowRate(row.stno, row.stco, row.stnont, row.stcont);
            const auto found = texts.find(pairKey(key.tkno, key.tkco));
            // Either way the text is filled up with blanks to the standard width.
            row.diengiai = found == texts.end() ? noText : found->second;
            // Each line belongs to one pair, so the pairs sum to the account's whole movement.
            movement += pair.movement;
            block.add(std::move(row));
        }
        // At least one line means at least one pair, so close() finds a row and does not add the
        // bare head.
        block.close(head, openings[s], oneSidedClosing(openings[s], movement));
    }
    progress.finish();
    return rows;
}

}  // namespace quvel::ledger
