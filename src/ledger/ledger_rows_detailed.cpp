/*
 * Builds the detailed ledger one account block at a time. The chosen accounts are indexed as
 * subjects, one walk over the sorted lines deals them out to the subjects they move, and the loop
 * over the range then writes a block for each account that is selected and shown. Line order is
 * settled before the walk, so rows come out in the order the lines were dealt.
 */
#include "ledger/ledger_rows_detailed.h"

#include <algorithm>
#include <tuple>

#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::ledger {

std::vector<uint32_t> detailedLineOrder(const std::vector<BookLine>& lines, LedgerLineOrder kind) {
    // The result holds positions in `lines`, which itself is not moved. Starting from stored order
    // and sorting stably is what leaves lines with equal keys in stored order.
    std::vector<uint32_t> order = storedOrder(lines);
    if (kind == LedgerLineOrder::DateNumberSort) {
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            const BookLine& x = lines[a];
            const BookLine& y = lines[b];
            return std::tie(x.ngayct, x.soct, x.sapxep) < std::tie(y.ngayct, y.soct, y.sapxep);
        });
    } else {
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
            const BookLine& x = lines[a];
            const BookLine& y = lines[b];
            // Here the sort code outranks the voucher number: on one date, number 9 with sort code
            // 1 comes before number 2 with sort code 2.
            return std::tie(x.ngayct, x.sapxep, x.loaict, x.soct) <
                   std::tie(y.ngayct, y.sapxep, y.loaict, y.soct);
        });
    }
    return order;
}

std::vector<LedgerRow> detailedLedgerRows(const BookPeriod& period, const LedgerChoice& choice,
                                          Progress& progress, LedgerLineOrder order,
                                          std::string_view progressTail) {
    const LedgerSubjects chosen = ledgerSubjects(period.accounts, choice);
    const std::vector<uint32_t>& range = chosen.range;
    const std::vector<int>& subjectOf = chosen.subjectOf;
    const std::vector<uint32_t>& subjectAccounts = chosen.accounts;
    const SubjectIndex index(chosen.subjects);
    const std::vector<SubjectLines> moved =
        index.walk(period.lines, detailedLineOrder(period.lines, order));
    const std::vector<BookAmounts> openings = index.openings(period.accounts, subjectAccounts);

    static const std::string message =
        text::vni("Chöông trình ñang laäp soå caùi chi tieát taøi khoaûn: ");
    progress.setUpper(static_cast<long>(range.size()));
    std::vector<LedgerRow> rows;
    size_t most = 0;
    // An upper bound: a subject gives one row per line, or a single row when it has none. Subjects
    // with 3 and 0 lines reserve 4 + 1 = 5 and write at most 4 rows.
    for (const SubjectLines& lines : moved) most += lines.lines.size() + 1;
    rows.reserve(most);
    for (size_t i = 0; i < range.size(); ++i) {
        const BookAccount& account = period.accounts[range[i]];
        // Stepped before the skips below, so the bar reaches its total even when accounts are left
        // out.
        progress.step(static_cast<long>(i + 1), message + account.sotk + std::string(progressTail));
        // A negative entry marks an account of the range that is no subject; otherwise the entry
        // is the index into `moved` and `openings`.
        if (subjectOf[i] < 0) continue;
        const auto s = static_cast<size_t>(subjectOf[i]);
        const SubjectLines& lines = moved[s];
        if (!showsBlock(openings[s], lines.movement, choice.currency)) continue;

        LedgerRow head;
        head.sotk = account.sotk;
        head.tentk = account.tentk;
        head.dvnt = account.dvnt;
        head.thang = period.thang;
        BlockWriter block(rows);
        for (const auto& entry : lines.lines) {
            const BookLine& line = period.lines[entry.line];
            // The reference points into `rows` and is used up before the next add, which could
            // move the rows if the reserve were ever too small.
            LedgerRow& row = block.add(lineRow(head, line, entry.sides));
            row.diengiai = describedLine(line.diengiai, line.makh, false);
            if (!line.thang.empty()) row.thang = line.thang;
            // Reads soct, stno and stco, so it must follow lineRow.
            markNumbers(row);
        }
        // The closing uses the movement the walk gathered for the subject, not a sum over the rows
        // written.
        block.close(head, openings[s], oneSidedClosing(openings[s], lines.movement));
    }
    progress.finish();
    return rows;
}

}  // namespace quvel::ledger
