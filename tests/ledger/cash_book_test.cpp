// The cash and bank books on small periods: the account found from the chosen one, its SOCAI_CT
// block, and the SOQUY rows, one per voucher, with their numbers and running balance.
#include "ledger/cash_book.h"

#include <gtest/gtest.h>

#include "ledger/book_period_builder.h"
#include "support/scripted_prompter.h"

namespace quvel::ledger {
namespace {

using testing::amounts;
using testing::leaf;
using testing::Line;
using testing::money;
using testing::parentAccount;

const std::string kTitle = text::vni("Thaùng ") + "03/2024";

// The two stages of one book, kept together so that a case can check the ledger rows as well as
// the voucher rows made from them.
struct Book {
    std::vector<LedgerRow> block;
    std::vector<CashBookRow> rows;
};

// Runs the whole path: find the account, build its ledger block, then gather the block into
// voucher rows. The same kind goes to both later steps, since the second works on the sort codes
// the first wrote. A function that returns a value cannot use ASSERT_TRUE, hence the explicit
// early return when no account is found.
Book book(const BookPeriod& period, std::string_view chosen, CashBookKind kind,
          BookCurrency currency = BookCurrency::Local) {
    const auto account = cashBookAccount(period, chosen);
    EXPECT_TRUE(account.has_value()) << chosen;
    Book result;
    if (!account) return result;
    result.block = cashBookLedgerRows(period, *account, kind, currency);
    // A Progress made without a prompter, for the cases that do not look at its steps.
    Progress none;
    result.rows = cashBookRows(result.block, kind, kTitle, none);
    return result;
}

// The openings 1000 on 1111 and 5000 on 1121 are the starting point of the running balances below.
// The parents carry no opening of their own. Each parent stands before its leaves, and the search
// for the first matching account depends on that order.
std::vector<BookAccount> chart() {
    return {parentAccount("111"), leaf("1111", 1000, 0), leaf("1112"),
            parentAccount("112"), leaf("1121", 5000, 0), leaf("131"),
            leaf("331"),          leaf("3331"),          leaf("5111")};
}

TEST(CashBookAccount, IsTheFirstAccountThatBeginsWithTheChosenOne) {
    const BookPeriod period = testing::period(chart(), {});
    struct Case {
        const char* chosen;
        std::optional<std::string> account;
    };
    // Blanks around the chosen number are ignored. 11 is not in this chart, so it finds 111, the
    // first account beginning with it. The result is an index into period.accounts, and a number
    // that nothing begins with gives no value.
    for (const Case& c : std::vector<Case>{{"1111", "1111"},
                                           {" 111 ", "111"},
                                           {"11", "111"},
                                           {"1121    ", "1121"},
                                           {"999", std::nullopt}}) {
        SCOPED_TRACE(c.chosen);
        const auto found = cashBookAccount(period, c.chosen);
        ASSERT_EQ(found.has_value(), c.account.has_value());
        if (found) {
            EXPECT_EQ(period.accounts[*found].sotk, *c.account);
        }
    }
}

TEST(CashBook, AReceiptOfThreeLinesIsOneRowWithTheirSum) {
    const BookPeriod period =
        testing::period(chart(), {Line("1111", "131", 100).customer("KH01").text("Thu no"),
                                  Line("1111", "5111", 200), Line("1111", "3331", 20),
                                  Line("131", "1111", 70).voucher("PC", "04", "0001").on(11)});
    const Book cash = book(period, "1111", CashBookKind::Cash);
    // The block has one row per posting line, four here, while the book has one per voucher: the
    // three receipt lines share kind, number and date and become one row.
    ASSERT_EQ(cash.block.size(), 4u);
    EXPECT_EQ(cash.block[0].diengiai, "Thu no (KH01)");
    EXPECT_EQ(cash.block[1].diengiai, " ()");  // always the parentheses, empty ones too
    EXPECT_EQ(cash.block[0].makh, "KH01");
    EXPECT_EQ(cash.block[0].no, "");
    EXPECT_EQ(cash.block[0].opening, amounts(1000, 0));
    EXPECT_EQ(cash.block[3].closing, amounts(1250, 0));

    ASSERT_EQ(cash.rows.size(), 2u);
    const CashBookRow& receipt = cash.rows[0];
    EXPECT_EQ(receipt.sophieut, "0001");
    EXPECT_EQ(receipt.sophieuc, "");
    EXPECT_EQ(receipt.sophieubc, "");
    EXPECT_EQ(receipt.loaict, "PT");
    EXPECT_EQ(receipt.stno, Decimal(320));
    EXPECT_EQ(receipt.stco, Decimal());
    EXPECT_EQ(receipt.tondk, Decimal(1000));
    // 1000 opening plus 100 + 200 + 20 makes 1320; the payment of 70 then brings the balance to
    // 1250. tondk does not move along: it stays at 1000 in the second row too.
    EXPECT_EQ(receipt.tonlk, Decimal(1320));
    // The reason comes from the voucher's first line; the " ()" of the later lines does not
    // replace it.
    EXPECT_EQ(receipt.lydo, "Thu no (KH01)");
    EXPECT_EQ(receipt.ngay, Date(2024, 3, 10));
    EXPECT_EQ(receipt.sotk, "1111");
    EXPECT_EQ(receipt.tieude, kTitle);
    const CashBookRow& payment = cash.rows[1];
    EXPECT_EQ(payment.sophieut, "");
    EXPECT_EQ(payment.sophieuc, "0001");
    EXPECT_EQ(payment.tonlk, Decimal(1250));
    EXPECT_EQ(payment.tondk, Decimal(1000));
}

TEST(CashBook, ATransferBetweenLeavesOfTheParentFillsBothNumbers) {
    const BookPeriod period =
        testing::period(chart(), {Line("1112", "1111", 300).voucher("TH", "07", "0005"),
                                  Line("1111", "131", 50).voucher("TH", "07", "0005")});
    // With the parent chosen, both 1111 and 1112 belong to the book, so the transfer of 300 counts
    // as debit and as credit. The debit side is 300 + 50 = 350, the credit side 300, and the
    // balance 1000 + 350 - 300 = 1050.
    const Book cash = book(period, "111", CashBookKind::Cash);
    ASSERT_EQ(cash.rows.size(), 1u);
    EXPECT_EQ(cash.rows[0].sophieut, "0005");
    EXPECT_EQ(cash.rows[0].sophieuc, "0005");
    EXPECT_EQ(cash.rows[0].stno, Decimal(350));
    EXPECT_EQ(cash.rows[0].stco, Decimal(300));
    EXPECT_EQ(cash.rows[0].tondk, Decimal(1000));  // the parent's leaves' openings
    EXPECT_EQ(cash.rows[0].tonlk, Decimal(1050));
    EXPECT_EQ(cash.rows[0].sotk, "111");
}

TEST(CashBook, AnOpeningWithoutLinesIsOneRowAndACreditOpeningIsNegative) {
    const BookPeriod period = testing::period({leaf("1111", 0, 50)}, {});
    const Book cash = book(period, "1111", CashBookKind::Cash);
    // An opening alone still yields one ledger row, and from it one book row with a blank date and
    // no numbers. The balance is debit less credit, 0 - 50 = -50.
    ASSERT_EQ(cash.block.size(), 1u);
    EXPECT_EQ(cash.block[0].opening, amounts(0, 50));
    EXPECT_EQ(cash.block[0].closing, amounts(0, 50));
    ASSERT_EQ(cash.rows.size(), 1u);
    const CashBookRow& row = cash.rows[0];
    EXPECT_EQ(row.tondk, Decimal(-50));
    EXPECT_EQ(row.tonlk, Decimal(-50));
    EXPECT_EQ(row.sophieut, "");
    EXPECT_EQ(row.sophieuc, "");
    EXPECT_TRUE(row.ngay.isBlank());
    EXPECT_EQ(row.stno, Decimal());
    EXPECT_EQ(row.stco, Decimal());
}

TEST(CashBook, NothingToShowGivesNoBlock) {
    const BookPeriod period = testing::period(chart(), {Line("131", "5111", 10)});
    // 1112 exists but has no opening, and the only line touches other accounts. The account is
    // therefore found, and the empty result comes from the block having nothing to show.
    const auto account = cashBookAccount(period, "1112");
    ASSERT_TRUE(account);
    EXPECT_TRUE(
        cashBookLedgerRows(period, *account, CashBookKind::Cash, BookCurrency::Local).empty());
}

TEST(BankBook, PaymentsComeFirstAndReceiptsLastWithinADay) {
    const BookPeriod period =
        testing::period(chart(), {Line("1121", "131", 10).voucher("BC", "05", "0001"),
                                  Line("331", "1121", 20).voucher("BN", "06", "0002"),
                                  Line("1111", "1121", 30).voucher("PT", "03", "0003"),
                                  Line("1121", "1111", 40).voucher("PC", "04", "0009"),
                                  Line("1121", "131", 5).voucher("BC", "05", "0001").on(9)});
    const Book bank = book(period, "1121", CashBookKind::Bank);
    std::vector<std::string> order;
    for (const CashBookRow& row : bank.rows)
        order.push_back(row.loaict + row.sophieubc + row.sophieubn);
    // Dates come first, so the voucher of the 9th leads. A debit to the bank account puts the
    // number in sophieubc and a credit in sophieubn; only one is filled per row here, so joining
    // both gives kind and number.
    EXPECT_EQ(order, (std::vector<std::string>{"BC0001", "PC0009", "BC0001", "BN0002", "PT0003"}));
    // The sort codes the bank book writes into the ledger rows.
    std::vector<std::string> codes;
    for (const LedgerRow& row : bank.block) codes.push_back(row.loaict + row.sapxep);
    // The bank book replaces two codes: PC goes from 04 to 01 and PT from 03 to 07, while BC and
    // BN keep 05 and 06. The block itself still has PT before PC; the new codes take effect when
    // the voucher rows are put in order.
    EXPECT_EQ(codes, (std::vector<std::string>{"BC05", "PT07", "PC01", "BC05", "BN06"}));
    EXPECT_EQ(bank.rows.back().tonlk, Decimal(5000 + 5 + 10 - 20 - 30 + 40));
    for (const CashBookRow& row : bank.rows) {
        EXPECT_EQ(row.sophieut, "");
        EXPECT_EQ(row.sophieuc, "");
    }
}

TEST(BankBook, ACashReceiptAndAnOtherVoucherOfOneNumberAndDateStayTwoRows) {
    const BookPeriod period =
        testing::period(chart(), {Line("1111", "1121", 30).voucher("PT", "03", "0004"),
                                  Line("1121", "131", 70).voucher("TH", "07", "0004")});
    // PT is recoded from 03 to 07, the code TH already has, so number, date and code are all equal
    // here. Only loaict keeps the two vouchers apart. The balance runs 5000 - 30 = 4970, then 4970
    // + 70 = 5040.
    const Book bank = book(period, "1121", CashBookKind::Bank);
    ASSERT_EQ(bank.rows.size(), 2u);
    EXPECT_EQ(bank.rows[0].loaict, "PT");
    EXPECT_EQ(bank.rows[0].sophieubn, "0004");
    EXPECT_EQ(bank.rows[0].stco, Decimal(30));
    EXPECT_EQ(bank.rows[1].loaict, "TH");
    EXPECT_EQ(bank.rows[1].sophieubc, "0004");
    EXPECT_EQ(bank.rows[1].stno, Decimal(70));
    EXPECT_EQ(bank.rows[1].tonlk, Decimal(5040));
}

TEST(CashBook, KeepsTheForeignRunningBalanceAndTheFirstRowsRate) {
    BookAccount usd = testing::foreignLeaf("1112", 230000, 0, "10", "0");
    const BookPeriod period = testing::period(
        {usd, leaf("131")}, {Line("1112", "131", 240000).foreign("10").voucher("PT", "03", "0001"),
                             Line("131", "1112", 47000).foreign("2").voucher("PC", "04", "0001")});
    const Book cash = book(period, "1112", CashBookKind::Cash, BookCurrency::Both);
    ASSERT_EQ(cash.rows.size(), 2u);
    // The foreign balance runs beside the local one: 10 opening, 20 after the receipt, 18 after
    // the payment. The rates are worked out per row, 240000 / 10 = 24000 and 47000 / 2 = 23500.
    EXPECT_EQ(cash.rows[0].tondknt, money("10"));
    EXPECT_EQ(cash.rows[0].tonlknt, money("20"));
    EXPECT_EQ(cash.rows[1].tonlknt, money("18"));
    EXPECT_EQ(cash.rows[1].stcont, money("2"));
    EXPECT_EQ(cash.rows[0].tygia, money("24000"));
    EXPECT_EQ(cash.rows[1].tygia, money("23500"));
    EXPECT_EQ(cash.rows[0].dvnt, "USD");
}

TEST(CashBook, TheProgressCountsTheLedgerRowsAndStepsPerVoucher) {
    const BookPeriod period =
        testing::period(chart(), {Line("1111", "131", 1), Line("1111", "5111", 2),
                                  Line("131", "1111", 3).voucher("PC", "04", "0007")});
    const auto account = cashBookAccount(period, "1111");
    ASSERT_TRUE(account);
    const auto block =
        cashBookLedgerRows(period, *account, CashBookKind::Cash, BookCurrency::Local);
    testing::ScriptedPrompter prompter;
    Progress progress = prompter.startProgress();
    const auto rows = cashBookRows(block, CashBookKind::Cash, kTitle, progress);
    ASSERT_EQ(rows.size(), 2u);
    const auto& record = *prompter.progresses()[0];
    // The upper bound counts the three ledger rows, but the position moves once per voucher, so it
    // ends at 2 and does not reach 3.
    EXPECT_EQ(record.upper, 3);
    EXPECT_EQ(record.positions, (std::vector<long>{1, 2}));
    EXPECT_EQ(record.messages,
              (std::vector<std::string>{
                  text::vni("Chöông trình ñang laäp soå quyõ tieàn maët: ") + "PT 0001",
                  text::vni("Chöông trình ñang laäp soå quyõ tieàn maët: ") + "PC 0007"}));
    // The local progress is still in scope here, so the closing is done by cashBookRows and not by
    // the end of the variable's life.
    EXPECT_FALSE(record.open);
}

}  // namespace
}  // namespace quvel::ledger
