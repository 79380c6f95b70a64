// What the books read of a working month: the chart in number order with its kinds and
// openings, the customers in code order, the lines in stored order without the deleted ones,
// and the standard entries; a table that cannot be read names its file.
#include "ledger/balance_month.h"

#include <gtest/gtest.h>

#include "data/account_table.h"
#include "data/layout_registry.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "support/voucher_month.h"

namespace quvel::ledger {
namespace {

namespace fs = std::filesystem;
using testing::VoucherMonth;

// Writes the opening figures of one account straight into the month's chart table. It has to run
// before the month is read. ASSERT_TRUE needs a void function and leaves only this helper, so
// after a failure here the calling test still goes on.
void setOpening(const VoucherMonth& month, const char* sotk, const char* sdno, const char* sdco,
                const char* sdnont = "0", const char* sdcont = "0") {
    auto chart =
        table::Table::open(month.file("TK"), &data::accountLayout(), table::OpenMode::ReadWrite);
    ASSERT_TRUE(chart) << chart.message();
    ASSERT_TRUE((*chart)->setOrder("sotk"));
    // The number is padded with blanks to 8 characters for the exact seek, the same width the sort
    // check of the chart below uses.
    ASSERT_TRUE((*chart)->seek(text::padRight(sotk, 8), table::SeekMode::Exact)) << sotk;
    // The first element spells out std::pair and so fixes the element type of the list; the braced
    // ones after it convert to that type. Each value is parsed and dereferenced unchecked, so it
    // has to be a valid number.
    for (auto [field, value] :
         {std::pair{"sdno", sdno}, {"sdco", sdco}, {"sdnont", sdnont}, {"sdcont", sdcont}})
        ASSERT_TRUE((*chart)->replace(field, *text::Decimal::parse(value)));
}

TEST(BookMonth, ReadsTheChartTheCustomersAndTheLinesOfTheMonth) {
    VoucherMonth month;
    setOpening(month, "1112", "2500000", "0", "100", "0");
    // KH02 is stored before KH01, so finding KH01 first in the result shows code order and not
    // stored order.
    month.add(
        "KHDM",
        {{{"makh", "KH02"}, {"tenkh", "B"}, {"sdno131", "200"}, {"sdco331", "15"}},
         {{"makh", "KH01"}, {"tenkh", "A"}, {"khnt", "C"}, {"dvnt", "USD"}, {"sdno131nt", "1.5"}}});
    const data::VoucherKind receipt = data::VoucherKind::PT;
    // Number 0002 goes in before 0001. The lines are expected in stored order, so this one has to
    // come back as lines[0].
    month.addLine(receipt, "0002",
                  {{"loaict", "PT"},
                   {"soct", "0002"},
                   {"sapxep", "03"},
                   {"ngayct", "20240305"},
                   {"tkno", "1111"},
                   {"tkco", "131"},
                   {"stno", "50"},
                   {"stco", "50"},
                   {"makh", "KH02"},
                   {"diengiai", "Thu tien"}});
    // No date is given here, which is what the blank ngayct of lines[1] is checked against.
    month.addLine(receipt, "0001",
                  {{"tkno", "1112"},
                   {"tkco", "131"},
                   {"stno", "25000"},
                   {"stco", "25000"},
                   {"stnont", "1"},
                   {"stcont", "1"},
                   {"dvnt", "USD"}});
    month.addLine(receipt, "0003",
                  {{"tkno", "1111"}, {"tkco", "5111"}, {"stno", "9"}, {"stco", "9"}});
    {
        // The inner braces end the life of this table handle before readBookMonth opens the same
        // file. go(3) counts on the three addLine calls above having filled records 1 to 3.
        auto lines = table::Table::open(month.file("CTCT"), data::findLayout("CTCT"),
                                        table::OpenMode::ReadWrite);
        ASSERT_TRUE(lines);
        ASSERT_TRUE((*lines)->go(3));
        ASSERT_TRUE((*lines)->deleteCurrent());
    }

    // Lines are not asked for, yet they are expected below: they are read unless switched off, as
    // the chartOnly call does.
    auto read = readBookMonth(month.dataFolder(), month.period(), {.customers = true});
    ASSERT_TRUE(read) << read.message();
    const BookPeriod& period = *read;
    ASSERT_GT(period.accounts.size(), 100u);
    EXPECT_TRUE(std::is_sorted(period.accounts.begin(), period.accounts.end(),
                               [](const BookAccount& a, const BookAccount& b) {
                                   return text::padRight(a.sotk, 8) < text::padRight(b.sotk, 8);
                               }));
    // Returns a copy and does not test for the end of the list, so the number asked for must be in
    // the chart.
    const auto account = [&](std::string_view sotk) {
        return *std::find_if(period.accounts.begin(), period.accounts.end(),
                             [&](const BookAccount& a) { return a.sotk == sotk; });
    };
    EXPECT_TRUE(account("111").parent);
    EXPECT_FALSE(account("1111").parent);
    const BookAccount usd = account("1112");
    // The figures stand as local debit, local credit, foreign debit, foreign credit: sdno 2500000,
    // sdco 0, sdnont 100, sdcont 0.
    EXPECT_EQ(usd.opening, (BookAmounts{2500000, 0, 100, 0}));
    EXPECT_EQ(usd.dvnt, "USD");
    EXPECT_TRUE(usd.foreign);
    EXPECT_EQ(usd.tentk, text::vni("Ngoaïi teä"));

    ASSERT_EQ(period.customers.size(), 2u);
    EXPECT_EQ(period.customerRecords, 2u);
    EXPECT_EQ(period.customers[0].makh, "KH01");
    EXPECT_TRUE(period.customers[0].foreign);
    EXPECT_EQ(period.customers[0].receivable.nont, *text::Decimal::parse("1.5"));
    // The 131 fields end up in receivable and the 331 fields in payable: sdno131 200 is a
    // receivable debit, sdco331 15 a payable credit.
    EXPECT_EQ(period.customers[1].receivable, (BookAmounts{200, 0, 0, 0}));
    EXPECT_EQ(period.customers[1].payable, (BookAmounts{0, 15, 0, 0}));

    ASSERT_EQ(period.lines.size(), 2u);  // the third was deleted
    const BookLine& first = period.lines[0];
    EXPECT_EQ(first.tkno, "1111");
    EXPECT_EQ(first.tkco, "131");
    EXPECT_EQ(first.stno, text::Decimal(50));
    EXPECT_EQ(first.makh, "KH02");
    EXPECT_EQ(first.diengiai, "Thu tien");
    EXPECT_EQ(first.soct, "0002");
    EXPECT_EQ(first.sapxep, "03");
    EXPECT_EQ(first.ngayct, Date(2024, 3, 5));
    EXPECT_EQ(period.lines[1].stnont, text::Decimal(1));
    EXPECT_TRUE(period.lines[1].ngayct.isBlank());
    EXPECT_EQ(period.thang, "");

    auto chartOnly =
        readBookMonth(month.dataFolder(), month.period(), {.customers = false, .lines = false});
    ASSERT_TRUE(chartOnly);
    EXPECT_TRUE(chartOnly->lines.empty());
    EXPECT_TRUE(chartOnly->customers.empty());
}

TEST(BookMonth, AMissingTableNamesItsFile) {
    VoucherMonth month;
    fs::remove(month.file("CTCT"));
    auto read = readBookMonth(month.dataFolder(), month.period());
    ASSERT_FALSE(read);
    // The file name is the table's name followed by month and year, here CTCT, 03 and 2024.
    EXPECT_NE(read.message().find("CTCT032024"), std::string::npos) << read.message();
}

TEST(BookMonth, ReadsTheStandardEntriesInStoredOrder) {
    VoucherMonth month;
    auto entries = readStandardEntries(month.dataFolder());
    ASSERT_TRUE(entries) << entries.message();
    ASSERT_FALSE(entries->empty());
    EXPECT_EQ((*entries)[0].tkno, "1111");
    EXPECT_EQ((*entries)[0].tkco, "1121");
    // The text keeps its trailing blanks up to 45 characters, which is why the next check trims it
    // before comparing.
    EXPECT_EQ((*entries)[0].diengiai.size(), 45u);
    EXPECT_EQ(text::trimRight((*entries)[0].diengiai),
              *text::encode(text::Code::Vni, "Rút tiền gửi ngân hàng về nhập quỹ"));
}

}  // namespace
}  // namespace quvel::ledger
