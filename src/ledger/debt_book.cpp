/*
 * Turns a period's posting lines into the receivable or payable book of a range of customers,
 * either as blocks of ledger rows or as one summary row per customer. Both books start from
 * walkDebts, a single pass that collects lines and totals per customer and sets aside those whose
 * code the catalog lacks. Openings come from the catalog, movements from that pass, and each
 * closing is worked out from the two. Customers come out in the catalog's order, since nothing
 * here sorts them. missingCustomersNote makes one message of the lines set aside.
 */
#include "ledger/debt_book.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include "data/account_code.h"
#include "ledger/balance_range.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"

namespace quvel::ledger {

namespace {

// Both sides of a range test are padded to this width, so that a short code compares as if blanks
// followed it.
constexpr int kCustomerWidth = 15;

// The movement totals are filled in the same pass as the entries, so the books can decide whether
// to show a customer before they touch a line.
struct CustomerLines {
    std::vector<SubjectLines::Entry> onAccount;  // in stored order
    BookAmounts movement;                        // on the account
    BookAmounts otherMovement;                   // on the other account
};

// customers[i] and lines[i] belong together: an index into one is good for the other, but the
// catalog position is the value customers[i], not i.
struct DebtWalk {
    std::vector<uint32_t> customers;   // the range's, as positions in the catalog
    std::vector<CustomerLines> lines;  // beside them
    std::vector<MissingCustomerLine> missing;
};

// The comparison is by bytes and not by prefix. With makh1 "A" and makh2 "B", code "A01" is
// inside, but "B01" is outside because "0" sorts after the blank that pads "B".
bool inCustomerRange(std::string_view code, const DebtChoice& choice) {
    const std::string padded = text::padRight(code, kCustomerWidth);
    return padded >= text::padRight(choice.makh1, kCustomerWidth) &&
           padded <= text::padRight(choice.makh2, kCustomerWidth);
}

// An empty account yields no side at all, so a setting left blank cannot pick up lines whose own
// account is blank.
LineSides sidesOn(const BookLine& line, const std::string& account) {
    if (account.empty()) return {};
    return {data::isSameAccount(line.tkno, account), data::isSameAccount(line.tkco, account)};
}

// One walk over the lines: each line on the account (or the other account) goes to its
// customer when that customer lies in the range.
DebtWalk walkDebts(const BookPeriod& period, const DebtChoice& choice) {
    DebtWalk walk;
    // The keys are views into period.customers, so that list must not change while the map is in
    // use.
    std::unordered_map<std::string_view, uint32_t> byCode;
    for (uint32_t i = 0; i < period.customers.size(); ++i) {
        if (!inCustomerRange(period.customers[i].makh, choice)) continue;
        // emplace keeps the first position of a code that the catalog holds twice. The second row
        // still gets its own place in the walk, but with no lines, so movements are not counted
        // twice.
        byCode.emplace(period.customers[i].makh, static_cast<uint32_t>(walk.customers.size()));
        walk.customers.push_back(i);
    }
    // Sized only now, when the number of customers is final, so every position stored in byCode
    // has its bucket.
    walk.lines.resize(walk.customers.size());
    const std::string account = text::trimmed(choice.account);
    const std::string other = text::trimmed(choice.otherAccount);
    for (uint32_t position = 0; position < period.lines.size(); ++position) {
        const BookLine& line = period.lines[position];
        const LineSides sides = sidesOn(line, account);
        const LineSides otherSides = sidesOn(line, other);
        // A line may pass on either account or on both: one that debits the book's account and
        // credits the other adds to both totals of its customer.
        if (!sides.debit && !sides.credit && !otherSides.debit && !otherSides.credit) continue;
        // The lookup takes the code exactly as stored, trailing blanks included, while the range
        // test pads; line and catalog must therefore hold a code in the same form.
        const auto found = byCode.find(line.makh);
        if (found == byCode.end()) {
            // Only lines on the book's own account are reported. One that touches just the other
            // account would have changed no figure here except the mark.
            if ((sides.debit || sides.credit) && inCustomerRange(line.makh, choice))
                walk.missing.push_back({line.makh, line.loaict, line.soct, line.ngayct});
            continue;
        }
        CustomerLines& lines = walk.lines[found->second];
        if (sides.debit || sides.credit) {
            // A line with the account on both sides is one entry with both sides set, not two
            // entries.
            lines.onAccount.push_back({position, sides});
            lines.movement += movementOf(line, sides);
        }
        if (otherSides.debit || otherSides.credit)
            lines.otherMovement += movementOf(line, otherSides);
    }
    return walk;
}

// This and otherOpening must stay opposites: the first feeds the balances, the second only the
// summary's mark. Both return references into the customer, so nothing is copied.
const BookAmounts& openingOn(const BookCustomer& customer, DebtKind kind) {
    return kind == DebtKind::Receivable ? customer.receivable : customer.payable;
}
const BookAmounts& otherOpening(const BookCustomer& customer, DebtKind kind) {
    return kind == DebtKind::Receivable ? customer.payable : customer.receivable;
}

// Only one currency's figures of `amounts`: the other's become 0.
BookAmounts onlyCurrency(const BookAmounts& amounts, bool foreignReport) {
    BookAmounts kept;
    if (foreignReport) {
        kept.nont = amounts.nont;
        kept.cont = amounts.cont;
    } else {
        kept.no = amounts.no;
        kept.co = amounts.co;
    }
    return kept;
}

}  // namespace

// Writes one block for each customer that showsBlock accepts. A customer with an opening but no
// lines can still get a block, made by the closing step alone.
DebtDetail debtDetailRows(const BookPeriod& period, const DebtChoice& choice, Progress& progress) {
    DebtWalk walk = walkDebts(period, choice);
    const std::string account = text::trimmed(choice.account);
    static const std::string message =
        text::vni("Chöông trình ñang laäp soå chi tieát coâng nôï: ");
    progress.setUpper(static_cast<long>(period.customerRecords));

    DebtDetail detail;
    detail.missing = std::move(walk.missing);
    for (size_t c = 0; c < walk.customers.size(); ++c) {
        progress.step(static_cast<long>(c + 1), message + account);
        const BookCustomer& customer = period.customers[walk.customers[c]];
        CustomerLines& lines = walk.lines[c];
        const BookAmounts& opening = openingOn(customer, choice.kind);
        if (!showsBlock(opening, lines.movement, choice.currency)) continue;

        // Entries arrive in stored order, and the stable sort keeps it for equal keys: two lines
        // of the same date and sort code at positions 4 and 9 stay in that order.
        std::stable_sort(lines.onAccount.begin(), lines.onAccount.end(),
                         [&](const SubjectLines::Entry& a, const SubjectLines::Entry& b) {
                             const BookLine& x = period.lines[a.line];
                             const BookLine& y = period.lines[b.line];
                             return std::tie(x.ngayct, x.sapxep) < std::tie(y.ngayct, y.sapxep);
                         });
        LedgerRow head;
        head.makh = customer.makh;
        head.sotk = account;
        head.tentk = customer.tenkh;
        head.dvnt = customer.dvnt;
        head.thang = period.thang;
        BlockWriter block(detail.rows);
        for (const auto& entry : lines.onAccount) {
            const BookLine& line = period.lines[entry.line];
            LedgerRow& row = block.add(lineRow(head, line, entry.sides));
            // The sort code has served its purpose in the ordering above and is left blank in the
            // book's rows.
            row.sapxep.clear();
            row.diengiai = line.diengiai;
            markNumbers(row);
        }
        block.close(head, opening, oneSidedClosing(opening, lines.movement));
        // Must follow close: only then is the last row of detail.rows the one that ends this
        // customer's block.
        detail.rows.back().dvnt = customer.dvnt;
    }
    progress.finish();
    return detail;
}

// Uses the same walk as the detail book, but tests and fills one currency only. A choice of Both
// counts as foreign here, so its local figures stay 0.
DebtSummary debtSummaryRows(const BookPeriod& period, const DebtChoice& choice,
                            std::string_view tieude, Progress& progress) {
    DebtWalk walk = walkDebts(period, choice);
    const std::string account = text::trimmed(choice.account);
    const bool foreignReport = choice.currency != BookCurrency::Local;
    const auto has = foreignReport ? hasForeignFigures : hasLocalFigures;
    static const std::string message =
        text::vni("Chöông trình ñang laäp baûng toång hôïp coâng nôï: ");
    progress.setUpper(static_cast<long>(period.customerRecords));

    DebtSummary summary;
    summary.missing = std::move(walk.missing);
    for (size_t c = 0; c < walk.customers.size(); ++c) {
        progress.step(static_cast<long>(c + 1), message + account);
        const BookCustomer& customer = period.customers[walk.customers[c]];
        const CustomerLines& lines = walk.lines[c];
        const BookAmounts& opening = openingOn(customer, choice.kind);
        // A customer with figures on the other account alone gets no row, because the mark is set
        // only on rows that pass this test.
        if (!has(opening, lines.movement)) continue;

        DebtSummaryRow row;
        // Numbers the rows written, not the customers walked: if the first of three is skipped,
        // the second gets 1.
        row.stt = static_cast<long>(summary.rows.size() + 1);
        row.makh = customer.makh;
        row.tenkh = customer.tenkh;
        row.dvnt = customer.dvnt;
        row.opening = onlyCurrency(opening, foreignReport);
        row.movement = onlyCurrency(lines.movement, foreignReport);
        // The closing is computed from the full amounts first and cut to the report's currency
        // afterwards.
        row.closing = onlyCurrency(oneSidedClosing(opening, lines.movement), foreignReport);
        if (has(otherOpening(customer, choice.kind), lines.otherMovement))
            row.gc = choice.kind == DebtKind::Receivable ? "331" : "131";
        row.tieude = std::string(tieude);
        summary.rows.push_back(std::move(row));
    }
    progress.finish();
    return summary;
}

// The order here must match storedValues position by position, 18 entries in each; a field added
// to one list needs its value at the same place in the other.
const std::vector<std::string>& DebtSummaryRow::fieldNames() {
    static const std::vector<std::string> names = {
        "stt",  "makh",   "tenkh",  "dvnt",   "nodk",   "codk",   "psno",   "psco", "nock",
        "cock", "nodknt", "codknt", "psnont", "pscont", "nocknt", "cocknt", "gc",   "tieude"};
    return names;
}

// Local amounts are written without decimals and foreign ones with two, so a foreign 1234.5 is
// stored as "1234.50".
void DebtSummaryRow::storedValues(std::vector<std::string>& values) const {
    values = {std::to_string(stt),
              makh,
              tenkh,
              dvnt,
              opening.no.toFixed(0),
              opening.co.toFixed(0),
              movement.no.toFixed(0),
              movement.co.toFixed(0),
              closing.no.toFixed(0),
              closing.co.toFixed(0),
              opening.nont.toFixed(2),
              opening.cont.toFixed(2),
              movement.nont.toFixed(2),
              movement.cont.toFixed(2),
              closing.nont.toFixed(2),
              closing.cont.toFixed(2),
              gc,
              tieude};
}

// Builds the text by grouping vouchers under their code. Undated lines PT 01 and PT 02 of A1 and
// PC 07 of B2 give "A1: PT 01, PT 02; B2: PC 07". With an empty list the sentence still comes
// back, with nothing after the colon, so callers need at least one line to name.
std::string missingCustomersNote(const std::vector<MissingCustomerLine>& missing,
                                 std::string_view account) {
    // Text that cannot be encoded is kept as UTF-8, so the note is still produced.
    const auto vni = [](std::string_view utf8) {
        auto encoded = text::encode(text::Code::Vni, utf8);
        return encoded ? *encoded : std::string(utf8);
    };
    // Each code once, in code order, with its vouchers in the order of the lines. Codes and
    // numbers are stored bytes already.
    std::map<std::string, std::vector<std::string>> byCode;
    for (const MissingCustomerLine& line : missing) {
        std::string voucher = line.loaict + " " + line.soct;
        if (!line.ngayct.isBlank()) voucher += " " + text::formatDate(line.ngayct);
        byCode[line.makh].push_back(std::move(voucher));
    }
    std::string codes;
    for (const auto& [code, vouchers] : byCode) {
        if (!codes.empty()) codes += "; ";
        // A code of blanks only would be invisible in the list, so a word stands in for it.
        codes += (text::trimmed(code).empty() ? vni("(trống)") : code) + ":";
        for (size_t i = 0; i < vouchers.size(); ++i) codes += (i ? ", " : " ") + vouchers[i];
    }
    return vni("Các dòng định khoản trên tài khoản ") + std::string(account) +
           vni(" mang mã khách hàng không có trong danh mục khách hàng nên không vào sổ: ") + codes;
}

}  // namespace quvel::ledger
