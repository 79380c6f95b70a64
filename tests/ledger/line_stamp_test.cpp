/*
 * Stamps the voucher lines of a month's CTCT table with a kind's line code, the voucher number,
 * the date and the kind's sort code, and checks which rows were changed. The parameterized tests
 * add rows through a VoucherMonth, open the table for writing, stamp and close it, then read whole
 * columns back from the file. The table must be closed before the columns are read. A plain test
 * compares the name and value lists of the voucher and line stamps directly, with no table.
 */
#include "ledger/line_stamp.h"

#include <gtest/gtest.h>

#include "ledger_month.h"
#include "platform/text/compare.h"

namespace quvel::ledger {
namespace {

using data::VoucherKind;
using quvel::testing::VoucherMonth;

// Ends each test's name with the kind's code instead of an index; GoogleTest needs these endings
// to be unique and made of letters, digits or underscores.
std::string kindName(const ::testing::TestParamInfo<VoucherKind>& info) {
    return std::string(data::kindInfo(info.param).code);
}

// Another kind than `kind`, whose number field a line may fill with the same number.
const data::VoucherKindInfo& otherKind(VoucherKind kind) {
    // PT gets PC and every other kind gets PT, so the result is never the kind under test.
    return data::kindInfo(kind == VoucherKind::PT ? VoucherKind::PC : VoucherKind::PT);
}

// GoogleTest builds a new fixture for every test and kind, so each starts with its own month and
// no rows from another.
class LineStampTest : public ::testing::TestWithParam<VoucherKind> {
  protected:
    const data::VoucherKindInfo& kind() const { return data::kindInfo(GetParam()); }
    VoucherMonth m_month;
};

TEST_P(LineStampTest, EveryLineOfTheVoucherAndNoOtherTakesTheFullStamp) {
    // Physical order: 0004, 0003, 0003, another kind's 0003, 0003, 0030.
    m_month.addLine(GetParam(), "0004", {{"tkno", "1"}});
    // Already has a sort code, which the stamp must overwrite.
    m_month.addLine(GetParam(), "0003", {{"tkno", "2"}, {"sapxep", "99"}});
    m_month.addLine(GetParam(), "0003", {{"tkno", "3"}});
    // Only the other kind's number field holds 0003 here. A search that looked at the number
    // without regard to the kind's own field would stamp this row too.
    m_month.add("CTCT", {{{std::string(otherKind(GetParam()).numberField), "0003"}}});
    // The wrong code ZZ must not hide this line: lines are found by their number field, not by
    // loaict.
    m_month.addLine(GetParam(), "0003", {{"tkno", "5"}, {"loaict", "ZZ"}});
    m_month.addLine(GetParam(), "0030", {{"tkno", "6"}});
    // Read before the stamping: the numbers decide which rows should be stamped, and the accounts
    // show afterwards that tkno was left alone.
    const std::vector<std::string> numbers = m_month.column("CTCT", kind().numberField);
    const std::vector<std::string> accounts = m_month.column("CTCT", "tkno");
    {
        auto ctct = testing::openMonthTable(m_month, "CTCT");
        ASSERT_TRUE(ctct);
        ASSERT_TRUE(stampVoucherLines(*ctct, kind(), "0003", Date(2024, 3, 21)).isOk());
        ASSERT_TRUE(ctct->close().isOk());
    }
    const auto codes = m_month.column("CTCT", "loaict");
    const auto sorts = m_month.column("CTCT", "sapxep");
    const auto soct = m_month.column("CTCT", "soct");
    const auto dates = m_month.column("CTCT", "ngayct");
    ASSERT_EQ(codes.size(), 6u);
    for (size_t row = 0; row < codes.size(); ++row) {
        SCOPED_TRACE(row);
        const bool stamped = numbers[row] == "0003";
        EXPECT_EQ(codes[row], stamped ? std::string(kind().lineCode) : row == 4 ? "ZZ" : "  ");
        EXPECT_EQ(sorts[row], stamped ? std::string(kind().sortCode) : "  ");
        // An unstamped field reads back as blanks to its full width: two for the codes, four for
        // the number, eight for the date.
        EXPECT_EQ(soct[row], stamped ? "0003" : "    ");
        EXPECT_EQ(dates[row], stamped ? "20240321" : "        ");
    }
    EXPECT_EQ(m_month.column("CTCT", "tkno"), accounts);  // nothing else changed
}

// Both lines have the number 0001, so only the current row, set by go(2), tells them apart. A
// search by number would stamp the first as well.
TEST_P(LineStampTest, StampLineWritesTheCurrentRowOnly) {
    m_month.addLine(GetParam(), "0001");
    m_month.addLine(GetParam(), "0001");
    {
        auto ctct = testing::openMonthTable(m_month, "CTCT");
        ASSERT_TRUE(ctct);
        ASSERT_TRUE(ctct->go(2));
        ASSERT_TRUE(stampLine(*ctct, kind(), "0001", Date(2024, 3, 2)).isOk());
        ASSERT_TRUE(ctct->close().isOk());
    }
    EXPECT_EQ(m_month.column("CTCT", "soct"), (std::vector<std::string>{"    ", "0001"}));
    EXPECT_EQ(m_month.column("CTCT", "sapxep"),
              (std::vector<std::string>{"  ", std::string(kind().sortCode)}));
}

// Names and values are parallel lists, so their order matters. The line stamp is the voucher stamp
// with the sort code, 07 for PK, added at the end.
TEST(VoucherStamp, LeavesTheSortCodeOut) {
    const auto& kind = data::kindInfo(VoucherKind::PK);
    EXPECT_EQ(voucherStamp(kind, "0001", Date(2024, 3, 2)).names,
              (std::vector<std::string>{"loaict", "soct", "ngayct"}));
    EXPECT_EQ(voucherStamp(kind, "0001", Date(2024, 3, 2)).values,
              (std::vector<std::string>{"TH", "0001", "20240302"}));
    EXPECT_EQ(lineStamp(kind, "0001", Date(2024, 3, 2)).values,
              (std::vector<std::string>{"TH", "0001", "20240302", "07"}));
}

// A kind is tested only if it is listed here.
INSTANTIATE_TEST_SUITE_P(EveryKind, LineStampTest,
                         ::testing::Values(VoucherKind::PT, VoucherKind::PC, VoucherKind::BC,
                                           VoucherKind::BN, VoucherKind::BT, VoucherKind::MT,
                                           VoucherKind::PK),
                         kindName);

}  // namespace
}  // namespace quvel::ledger
