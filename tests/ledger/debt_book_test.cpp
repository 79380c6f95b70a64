// The receivable and payable books on small periods: a customer's block on the account, the
// exact match of the settings account, the range of customers and the progress over the whole
// catalog, the summary's rows in one currency with the other account's mark, and the lines whose
// customer is missing from the catalog.
#include "ledger/debt_book.h"

#include <gtest/gtest.h>

#include "ledger/book_period_builder.h"
#include "support/scripted_prompter.h"

namespace quvel::ledger {
namespace {

using testing::amounts;
using testing::customer;
using testing::leaf;
using testing::Line;
using testing::money;

// The summary is handed this title and must repeat it in the tieude of its rows.
const std::string kTitle = text::vni("Thaùng ") + "03/2024";

// The account is padded to eight characters here, while the rows are expected to show "131", so
// the books must match and print it without the blanks. The default range takes in the KH codes
// and leaves out ZZ01.
DebtChoice receivables(std::string from = "KH01", std::string to = "KH99",
                       BookCurrency currency = BookCurrency::Local) {
    return {DebtKind::Receivable, "131     ", "331", std::move(from), std::move(to), currency};
}

// The two accounts change places against receivables: 331 is the book's own and 131 the other one,
// whose code serves as the mark.
DebtChoice payables(BookCurrency currency = BookCurrency::Local) {
    return {DebtKind::Payable, "331", "131", "", "ZZZ", currency};
}

// Passes a progress that nobody watches. A test that looks at the steps calls debtDetailRows with
// one of its own.
DebtDetail detail(const BookPeriod& period, const DebtChoice& choice) {
    Progress none;
    return debtDetailRows(period, choice, none);
}

// Hands over kTitle, so the rows can be checked for it.
DebtSummary summary(const BookPeriod& period, const DebtChoice& choice) {
    Progress none;
    return debtSummaryRows(period, choice, kTitle, none);
}

// Holds both 131 and 1311, so a match on the beginning of the code would find a second account.
std::vector<BookAccount> chart() {
    return {leaf("1111"), leaf("131"), leaf("1311"), leaf("331"), leaf("5111")};
}

TEST(DebtDetail, AReceiptLowersTheCustomersOpeningDebit) {
    // The receipt is listed before the sale but has the later date: a line without on() falls on
    // the 10th, and the sale is on the 2nd. The line of 70 names the customer but touches 131 on
    // neither side, so two rows are due.
    const BookPeriod period = testing::period(
        chart(),
        {Line("1111", "131", 50).customer("KH01").text("Thu tien").voucher("PT", "03", "0004"),
         // Lines of the customer on another account do not reach the book.
         Line("131", "5111", 999).customer("KH01").voucher("BT", "01", "0001").on(2),
         Line("1111", "5111", 70).customer("KH01")},
        {customer("KH01", amounts(200, 0))});
    const DebtDetail book = detail(period, receivables());
    ASSERT_EQ(book.rows.size(), 2u);
    const LedgerRow& sale = book.rows[0];
    EXPECT_EQ(sale.ngayct, Date(2024, 3, 2));
    EXPECT_EQ(sale.stno, Decimal(999));
    // The voucher number goes into no when the book's account is debited and into co when it is
    // credited, and the other of the two stays empty, as the receipt below shows.
    EXPECT_EQ(sale.no, "0001");
    // tkdu is the account on the other side of the line: 5111 for the sale, 1111 for the receipt.
    EXPECT_EQ(sale.tkdu, "5111");
    EXPECT_EQ(sale.opening, amounts(200, 0));
    const LedgerRow& receipt = book.rows[1];
    EXPECT_EQ(receipt.stco, Decimal(50));
    EXPECT_EQ(receipt.stno, Decimal());
    EXPECT_EQ(receipt.co, "0004");
    EXPECT_EQ(receipt.no, "");
    EXPECT_EQ(receipt.tkdu, "1111");
    EXPECT_EQ(receipt.diengiai, "Thu tien");  // no customer code added
    // 200 opening + 999 sale - 50 receipt = 1149, still a debit.
    EXPECT_EQ(receipt.closing, amounts(1149, 0));
    // The customer and the account are repeated on each row of the block, so a row can be read
    // without the one before it.
    for (const LedgerRow& row : book.rows) {
        EXPECT_EQ(row.makh, "KH01");
        EXPECT_EQ(row.sotk, "131");
        EXPECT_EQ(row.tentk, text::vni("Khaùch ") + "KH01");
        EXPECT_EQ(row.sapxep, "");
    }
    EXPECT_TRUE(book.missing.empty());
}

TEST(DebtDetail, OpeningTwoHundredAndAReceiptOfFiftyCloseAtOneHundredFifty) {
    // The single row is first and last of its block at once, so it has to carry the closing as
    // well: 200 - 50 = 150.
    const BookPeriod period = testing::period(
        chart(), {Line("1111", "131", 50).customer("KH01").voucher("PT", "03", "0004")},
        {customer("KH01", amounts(200, 0))});
    const DebtDetail book = detail(period, receivables());
    ASSERT_EQ(book.rows.size(), 1u);
    EXPECT_EQ(book.rows[0].stco, Decimal(50));
    EXPECT_EQ(book.rows[0].co, "0004");
    EXPECT_EQ(book.rows[0].closing, amounts(150, 0));
}

TEST(DebtDetail, MatchesTheSettingsAccountExactlyNotAsABeginning) {
    // Both lines belong to KH01 and differ only in the account. Matching by beginning would take
    // in 1311 and give two rows.
    const BookPeriod period = testing::period(
        chart(),
        {Line("1311", "5111", 80).customer("KH01"), Line("131", "5111", 20).customer("KH01")},
        {customer("KH01")});
    const DebtDetail book = detail(period, receivables());
    ASSERT_EQ(book.rows.size(), 1u);
    EXPECT_EQ(book.rows[0].stno, Decimal(20));
}

TEST(DebtDetail, TakesTheCustomersOfTheRangeInCodeOrderAndTheirLinesByDateAndSortCode) {
    // The amounts 1 to 6 are labels for the lines, which are given out of order on purpose. On the
    // 6th, KH02 has sort codes 03, 04 and 01, so the expected order is 5, 3, 4, and the line of
    // the 7th, amount 2, comes last although it is listed first.
    const BookPeriod period =
        testing::period(chart(),
                        {Line("131", "5111", 1).customer("KH03").on(5),
                         Line("131", "5111", 2).customer("KH02").voucher("BT", "01", "0009").on(7),
                         Line("1111", "131", 3).customer("KH02").voucher("PT", "03", "0001").on(6),
                         Line("131", "1111", 4).customer("KH02").voucher("PC", "04", "0001").on(6),
                         Line("131", "5111", 5).customer("KH02").voucher("BT", "01", "0002").on(6),
                         Line("131", "5111", 6).customer("KH01")},
                        {customer("KH01"), customer("KH02", amounts(0, 10)), customer("KH03"),
                         customer("KH04", amounts(7, 0))});
    testing::ScriptedPrompter prompter;
    Progress progress = prompter.startProgress();
    // KH01 and KH04 are outside the range and must give no rows, though KH01 has a line and KH04
    // an opening.
    const DebtDetail book = debtDetailRows(period, receivables("KH02", "KH03"), progress);
    std::vector<std::string> seen;
    // A row fills either stno or stco, so their sum is the line's amount on whichever side it
    // stands.
    for (const LedgerRow& row : book.rows)
        seen.push_back(row.makh + ":" + (row.stno + row.stco).toFixed(0));
    EXPECT_EQ(seen, (std::vector<std::string>{"KH02:5", "KH02:3", "KH02:4", "KH02:2", "KH03:1"}));
    // An opening in credit stays on the credit side and is not shown as a negative debit.
    EXPECT_EQ(book.rows[0].opening, amounts(0, 10));
    EXPECT_EQ(book.rows[3].closing, amounts(0, 2));  // 0 - 10 + 5 - 3 + 4 + 2
    // Every stored customer counts in the total; only those of the range are stepped.
    const auto& record = *prompter.progresses()[0];
    // The catalog has four customers and the range two, so the positions end at 2 of 4.
    EXPECT_EQ(record.upper, 4);
    EXPECT_EQ(record.positions, (std::vector<long>{1, 2}));
    EXPECT_EQ(record.messages.back(),
              text::vni("Chöông trình ñang laäp soå chi tieát coâng nôï: ") + "131");
}

TEST(DebtDetail, LastRowTakesTheCustomersCurrencyBackAndForeignOnlyCustomersShowInForeignLayouts) {
    // The customer's own currency is USD, while the line below is in EUR, so the currency on the
    // row tells where it was taken from.
    BookCustomer usd = customer("KH05", amounts(0, 0, "0", "0"));
    usd.dvnt = "USD";
    usd.foreign = true;
    const BookPeriod period =
        testing::period(chart(),
                        {Line("131", "5111", 0).customer("KH05").foreign("40", "EUR"),
                         Line("131", "5111", 23000).customer("KH06")},
                        {usd, customer("KH06")});
    // The line of KH05 has a local amount of 0, so the local layout has nothing to show for that
    // customer.
    EXPECT_EQ(testing::blockAccounts(detail(period, receivables()).rows),
              (std::vector<std::string>{"KH06"}));
    const DebtDetail foreign = detail(period, receivables("KH01", "KH99", BookCurrency::Foreign));
    // The foreign layout keeps KH06, which has local amounts only. The summary differs here and
    // leaves such a customer out.
    ASSERT_EQ(testing::blockAccounts(foreign.rows), (std::vector<std::string>{"KH05", "KH06"}));
    EXPECT_EQ(foreign.rows[0].dvnt, "USD");  // a one-row block: the last row's currency wins
    // The last two figures of amounts are the foreign debit and credit, so the 40 closes as a
    // foreign debit and the local side stays 0.
    EXPECT_EQ(foreign.rows[0].closing, amounts(0, 0, "40", "0"));
}

TEST(DebtDetail, NamesTheLinesWhoseCustomerIsNotInTheCatalog) {
    // KH09 is in the range and on the account but not in the catalog, and has two lines. The
    // others each fail one condition: ZZ01 is outside the range, KH08 has no side on 131, and KH01
    // is in the catalog.
    const BookPeriod period =
        testing::period(chart(),
                        {Line("131", "5111", 10).customer("KH09").voucher("BT", "01", "0003").on(4),
                         Line("1111", "131", 4).customer("KH09").voucher("PT", "03", "0002"),
                         Line("131", "5111", 10).customer("ZZ01"),   // outside the range
                         Line("5111", "1111", 10).customer("KH08"),  // not on the account
                         Line("131", "5111", 7).customer("KH01")},
                        {customer("KH01")});
    const DebtDetail book = detail(period, receivables("KH01", "KH99"));
    // One entry for each line, not for each customer.
    ASSERT_EQ(book.missing.size(), 2u);
    EXPECT_EQ(book.missing[0].makh, "KH09");
    EXPECT_EQ(book.missing[0].soct, "0003");
    EXPECT_EQ(book.missing[1].loaict, "PT");
    const std::string note = missingCustomersNote(book.missing, "131");
    // The note gathers the lines of a customer behind a single code, with type, number and date
    // for each. The second date is the 10th, as that line sets none.
    EXPECT_NE(note.find("KH09: BT 0003 04/03/2024, PT 0002 10/03/2024"), std::string::npos) << note;
    EXPECT_NE(note.find(text::vni("khoâng coù trong danh muïc")), std::string::npos) << note;
    EXPECT_EQ(note.find("ZZ01"), std::string::npos);
    // The summary has to report the same lines as the detail book, though it prints no single
    // lines.
    EXPECT_EQ(summary(period, receivables("KH01", "KH99")).missing.size(), 2u);
}

TEST(DebtSummary, OneRowPerCustomerWithTheOtherAccountsMark) {
    // KH04 has no figures at all and KH05 only a payable opening, so neither belongs in the
    // receivable summary. KH03 has a movement on both accounts.
    const BookPeriod period = testing::period(
        chart(),
        {Line("131", "5111", 300).customer("KH01"), Line("1111", "131", 100).customer("KH01"),
         Line("131", "5111", 40).customer("KH02"), Line("331", "1111", 5).customer("KH03"),
         Line("131", "5111", 60).customer("KH03")},
        {customer("KH01", amounts(200, 0), amounts(0, 15)), customer("KH02"), customer("KH03"),
         customer("KH04"), customer("KH05", {}, amounts(0, 9))});
    const DebtSummary book = summary(period, receivables());
    ASSERT_EQ(book.rows.size(), 3u);
    const DebtSummaryRow& first = book.rows[0];
    EXPECT_EQ(first.stt, 1);
    EXPECT_EQ(first.makh, "KH01");
    EXPECT_EQ(first.opening, amounts(200, 0));
    EXPECT_EQ(first.movement, amounts(300, 100));
    // 200 + 300 - 100 = 400. The payable opening of 15 sets the mark and is not netted against it.
    EXPECT_EQ(first.closing, amounts(400, 0));
    EXPECT_EQ(first.gc, "331");  // a payable opening
    EXPECT_EQ(first.tieude, kTitle);
    EXPECT_EQ(book.rows[1].makh, "KH02");
    EXPECT_EQ(book.rows[1].gc, "");  // receivables only
    EXPECT_EQ(book.rows[2].makh, "KH03");
    // Rows are numbered as they are listed, so the customers left out make no gap.
    EXPECT_EQ(book.rows[2].stt, 3);
    EXPECT_EQ(book.rows[2].gc, "331");  // a payable movement

    // The same period seen from 331. KH02 drops out, as it has receivables only, and KH05 comes in
    // with its credit opening of 9.
    const DebtSummary payable = summary(period, payables());
    ASSERT_EQ(payable.rows.size(), 3u);
    EXPECT_EQ(payable.rows[0].makh, "KH01");
    EXPECT_EQ(payable.rows[0].gc, "131");
    EXPECT_EQ(payable.rows[0].closing, amounts(0, 15));
    EXPECT_EQ(payable.rows[1].makh, "KH03");
    // The payment of 5 without any opening leaves 331 on the debit side.
    EXPECT_EQ(payable.rows[1].closing, amounts(5, 0));
    EXPECT_EQ(payable.rows[2].makh, "KH05");
    // KH05 has nothing on 131, so there is no other account to mark.
    EXPECT_EQ(payable.rows[2].gc, "");
}

TEST(DebtSummary, TheForeignReportTestsAndFillsTheForeignFiguresAlone) {
    // KH01 has a local movement of 230000 beside its foreign 10, so a report that mixed the two
    // would show at once.
    const BookPeriod period = testing::period(
        chart(),
        {Line("131", "5111", 230000).customer("KH01").foreign("10"),
         Line("131", "5111", 50000).customer("KH02")},
        {customer("KH01", amounts(0, 0, "5", "0")), customer("KH02", amounts(100, 0))});
    // Both choices that include the foreign currency must give the same rows, with the local
    // figures at 0: 5 opening + 10 movement = 15.
    for (BookCurrency currency : {BookCurrency::Foreign, BookCurrency::Both}) {
        const DebtSummary book = summary(period, receivables("KH01", "KH99", currency));
        ASSERT_EQ(book.rows.size(), 1u);  // KH02 has local amounts only
        EXPECT_EQ(book.rows[0].makh, "KH01");
        EXPECT_EQ(book.rows[0].opening, amounts(0, 0, "5", "0"));
        EXPECT_EQ(book.rows[0].movement, amounts(0, 0, "10", "0"));
        EXPECT_EQ(book.rows[0].closing, amounts(0, 0, "15", "0"));
    }
    const DebtSummary local = summary(period, receivables());
    // KH02 comes back in the local report, with its opening of 100 and its movement of 50000.
    ASSERT_EQ(local.rows.size(), 2u);
    EXPECT_EQ(local.rows[0].movement, amounts(230000, 0));  // the foreign figures stay 0
}

TEST(DebtSummary, ListsACustomerWhoseFiguresSumToZeroByOurPerFigureRule) {
    // KH01 moves by -50 in debit and 50 in credit, and KH02 opens at 100 and -100. Added up, each
    // comes to 0, so a test on the sum would lose both. Each figure has to be tested by itself.
    const BookPeriod period = testing::period(
        chart(),
        {Line("131", "5111", -50).customer("KH01"), Line("1111", "131", 50).customer("KH01")},
        {customer("KH01"), customer("KH02", amounts(100, -100))});
    const DebtSummary book = summary(period, receivables());
    ASSERT_EQ(book.rows.size(), 2u);
    // 0 + (-50) - 50 = -100, which stands as a credit of 100.
    EXPECT_EQ(book.rows[0].closing, amounts(0, 100));
    // The detail book keeps to the same rule, and KH02 gets a block although it has no lines.
    EXPECT_EQ(testing::blockAccounts(detail(period, receivables()).rows),
              (std::vector<std::string>{"KH01", "KH02"}));
}

}  // namespace
}  // namespace quvel::ledger
