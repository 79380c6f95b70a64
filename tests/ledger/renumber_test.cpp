/*
 * Checks that changing a voucher's number, or stamping its rows with the header's data, touches
 * the rows of that number and no others. The same tests run on a kind's line table and on its
 * invoice table, chosen by the test parameter. Rows are added through the fixture, the table is
 * then opened for the call under test and closed again, and the columns are read back afterwards
 * and compared.
 */
#include "ledger/renumber.h"

#include <gtest/gtest.h>

#include "ledger_month.h"

namespace quvel::ledger {
namespace {

using data::VoucherKind;
using quvel::testing::VoucherMonth;

// The line table of the kind and, for the kinds with invoices, its invoice table: both are
// renumbered and restamped alike.
class RenumberTest : public ::testing::TestWithParam<std::tuple<VoucherKind, bool>> {
  protected:
    VoucherKind kindCode() const { return std::get<0>(GetParam()); }
    const data::VoucherKindInfo& kind() const { return data::kindInfo(kindCode()); }
    // The second parameter picks the table: true for the invoices, false for the lines.
    bool invoices() const { return std::get<1>(GetParam()); }
    std::string family() const {
        return invoices() ? std::string(data::invoiceTableStem(kind().invoiceTable)) : "CTCT";
    }
    void addRow(const std::string& number, quvel::testing::Fields more = {}) {
        if (invoices())
            m_month.addInvoice(kindCode(), number, std::move(more));
        else
            m_month.addLine(kindCode(), number, std::move(more));
    }
    std::vector<std::string> numbers() const {
        return m_month.column(family(), kind().numberField);
    }
    // The suite pairs the kinds with both tables, so a kind without an invoice table comes up too.
    // It is skipped before a row is added.
    void SetUp() override {
        if (invoices() && kind().invoiceTable == data::InvoiceTable::None)
            GTEST_SKIP() << "the other voucher has no invoices";
    }

    VoucherMonth m_month;
};

// The two rows numbered 0005 have another between them, so the change must go on past the first
// match. 0050 holds the same digits and must stay.
TEST_P(RenumberTest, OnlyTheRowsOfTheOldNumberMoveAndAFilterDoesNotHideThem) {
    addRow("0005", {{"loaict", "99"}});
    addRow("0006");
    addRow("0005");
    addRow("0050");
    const std::vector<std::string> before = numbers();
    {
        auto table = testing::openMonthTable(m_month, family());
        ASSERT_TRUE(table);
        // A list's filter shows one voucher's rows; the renumber sees past it.
        const std::string field(kind().numberField);
        // The filter shows the 0006 row alone, so both rows to be changed are hidden when the call
        // is made.
        table->setFilter(
            [field](const table::RecordView& row) { return row.raw(field) == "0006"; });
        ASSERT_TRUE(renumberRows(*table, kind(), "0005", "0009").isOk());
        ASSERT_TRUE(renumberRows(*table, kind(), "0006", "0006").isOk());  // to itself: nothing
        ASSERT_TRUE(table->close().isOk());
    }
    std::vector<std::string> expected = before;
    for (auto& number : expected)
        if (number == "0005") number = "0009";
    EXPECT_EQ(numbers(), expected);
    EXPECT_EQ(m_month.column(family(), "loaict")[0], "99");  // nothing but the number changes
}

// The new number has five characters and the field holds four. Two rows match, and neither may
// change, so the width has to be refused before the first write.
TEST_P(RenumberTest, ANumberTooWideForTheFieldMovesNothing) {
    addRow("0005");
    addRow("0005");
    const std::vector<std::string> before = numbers();
    {
        auto table = testing::openMonthTable(m_month, family());
        ASSERT_TRUE(table);
        EXPECT_FALSE(renumberRows(*table, kind(), "0005", "00009").isOk());
        ASSERT_TRUE(table->close().isOk());
    }
    EXPECT_EQ(numbers(), before);
}

TEST_P(RenumberTest, RestampGivesTheHeadersNumberAndDateButNotTheSortCode) {
    const bool lines = !invoices();
    // Only the lines get a sort code here, and only in the first row, so that a kept value and a
    // blank one can both be checked.
    addRow("0007", lines ? quvel::testing::Fields{{"sapxep", "99"}} : quvel::testing::Fields{});
    addRow("0008");
    addRow("0007");
    {
        auto table = testing::openMonthTable(m_month, family());
        ASSERT_TRUE(table);
        const std::string field(kind().numberField);
        table->setFilter(
            [field](const table::RecordView& row) { return row.raw(field) == "0008"; });
        ASSERT_TRUE(restampRows(*table, kind(), "0007", Date(2024, 3, 15)).isOk());
        ASSERT_TRUE(table->close().isOk());
    }
    const std::string code(kind().lineCode);
    // Rows one and three get the kind's code, the number and the date as 20240315. The 0008 row
    // between them stays blank, although it is the one the filter shows.
    EXPECT_EQ(m_month.column(family(), "loaict"), (std::vector<std::string>{code, "  ", code}));
    EXPECT_EQ(m_month.column(family(), "soct"), (std::vector<std::string>{"0007", "    ", "0007"}));
    EXPECT_EQ(m_month.column(family(), "ngayct"),
              (std::vector<std::string>{"20240315", "        ", "20240315"}));
    if (lines) {
        // The third row was stamped too, yet its sort code is still blank: the restamp neither
        // replaces nor fills this field.
        EXPECT_EQ(m_month.column(family(), "sapxep"), (std::vector<std::string>{"99", "  ", "  "}));
    }
}

// Seven kinds by two tables give fourteen runs. The suffix keeps the two runs of one kind apart,
// since googletest wants unique names.
INSTANTIATE_TEST_SUITE_P(EveryKind, RenumberTest,
                         ::testing::Combine(::testing::Values(VoucherKind::PT, VoucherKind::PC,
                                                              VoucherKind::BC, VoucherKind::BN,
                                                              VoucherKind::BT, VoucherKind::MT,
                                                              VoucherKind::PK),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<VoucherKind, bool>>& info) {
                             return std::string(data::kindInfo(std::get<0>(info.param)).code) +
                                    (std::get<1>(info.param) ? "_Invoices" : "_Lines");
                         });

}  // namespace
}  // namespace quvel::ledger
