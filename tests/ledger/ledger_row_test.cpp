// The books' rows written into their work tables: every field as its row value holds it (blank
// dates, foreign decimals, negative balances), a refill replacing the previous rows, and a table
// that lacks a field refused before anything is emptied.
#include "ledger/ledger_row.h"

#include <gtest/gtest.h>

#include "data/book_tables.h"
#include "ledger/cash_book.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "support/temp_dir.h"

namespace quvel::ledger {
namespace {

// Names the file after the layout's stem, which the refusal test relies on when it looks for
// SOQUY.DBF in the message. Fatal asserts cannot be used in a function that returns a value, so a
// failed creation is recorded and null returned; callers must assert the pointer before using it.
std::unique_ptr<table::Table> made(const testing::TempDir& temp,
                                   const table::RecordLayout& layout) {
    auto created = table::Table::create(temp / (layout.stem + ".DBF"), layout);
    EXPECT_TRUE(created) << created.message();
    return created ? std::move(*created) : nullptr;
}

TEST(BookRows, AreWrittenFieldByFieldAndARefillReplacesThePreviousRows) {
    testing::TempDir temp;
    auto work = made(temp, data::ledgerRowsLayout());
    ASSERT_TRUE(work);
    LedgerRow first;
    first.sotk = "1122";
    first.tentk = "Ngoai te";
    first.soct = "0007";
    first.ngayct = Date(2024, 3, 9);
    // As long as kLedgerTextWidth, so this text is compared below without trimming, unlike sotk
    // and no.
    first.diengiai = std::string(data::kLedgerTextWidth, 'x');
    first.stno = 2350000;
    first.stnont = *text::Decimal::parse("100.5");
    first.tygia = *text::Decimal::parse("23383.08");
    first.no = "0007";
    // The order is debit, credit, foreign debit, foreign credit: the 2 is read back from codk and
    // the 0.25 from nodknt.
    first.opening = {1, 2, *text::Decimal::parse("0.25"), 0};
    LedgerRow second;
    second.sotk = "1122";
    second.closing = {0, 300, 0, *text::Decimal::parse("12.5")};
    ASSERT_TRUE(refillRows(*work, std::vector<LedgerRow>{first, first}));
    // The second refill differs from the first only in its second row. Rows added to the old ones
    // would give a count of 4, and a kept second row would still show a date and 2350000.
    ASSERT_TRUE(refillRows(*work, std::vector<LedgerRow>{first, second}));

    ASSERT_EQ(work->count(), 2u);
    work->goTop();
    EXPECT_EQ(text::trimRight(work->getString("sotk")), "1122");
    EXPECT_EQ(work->getDate("ngayct"), Date(2024, 3, 9));
    EXPECT_EQ(work->getString("diengiai"), first.diengiai);
    EXPECT_EQ(work->getNumber("stno"), text::Decimal(2350000));
    EXPECT_EQ(work->getNumber("stnont"), *text::Decimal::parse("100.5"));
    EXPECT_EQ(work->getNumber("tygia"), *text::Decimal::parse("23383.08"));
    EXPECT_EQ(work->getNumber("codk"), text::Decimal(2));
    EXPECT_EQ(work->getNumber("nodknt"), *text::Decimal::parse("0.25"));
    EXPECT_EQ(text::trimRight(work->getString("no")), "0007");
    work->skip();
    EXPECT_TRUE(work->getDate("ngayct").isBlank());
    EXPECT_EQ(work->getNumber("cock"), text::Decimal(300));
    EXPECT_EQ(work->getNumber("cocknt"), *text::Decimal::parse("12.5"));
    EXPECT_EQ(work->getNumber("stno"), text::Decimal());
}

// The running balances keep their sign in a single field, so the minus must survive in both the
// whole and the decimal figures.
TEST(BookRows, CarryANegativeRunningBalanceIntoSoquy) {
    testing::TempDir temp;
    auto work = made(temp, data::cashBookLayout());
    ASSERT_TRUE(work);
    CashBookRow row;
    row.tondk = -50;
    row.tonlk = -1234567;
    row.tonlknt = *text::Decimal::parse("-0.75");
    ASSERT_TRUE(refillRows(*work, std::vector<CashBookRow>{row}));
    work->goTop();
    EXPECT_EQ(work->getNumber("tondk"), text::Decimal(-50));
    EXPECT_EQ(work->getNumber("tonlk"), text::Decimal(-1234567));
    EXPECT_EQ(work->getNumber("tonlknt"), *text::Decimal::parse("-0.75"));
}

// The table starts with one cash book row and is then offered ledger rows. The message must name
// the file and the field it lacks, and the count still being 1 shows that the fields were checked
// before the old row was removed.
TEST(BookRows, ATableWithoutTheRowsFieldsIsRefusedBeforeItIsEmptied) {
    testing::TempDir temp;
    auto work = made(temp, data::cashBookLayout());
    ASSERT_TRUE(work);
    ASSERT_TRUE(refillRows(*work, std::vector<CashBookRow>{CashBookRow{}}));
    const Status refused = refillRows(*work, std::vector<LedgerRow>{LedgerRow{}});
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.message().find("SOQUY.DBF"), std::string::npos) << refused.message();
    EXPECT_NE(refused.message().find("makh"), std::string::npos) << refused.message();
    EXPECT_EQ(work->count(), 1u);
}

}  // namespace
}  // namespace quvel::ledger
