/*
 * Checks how stock is carried from one month's item catalog into the next, and how the stock
 * journal is built. The carry tests seed NLDM with opening figures, and one adds receipts in NLNK
 * and issues in NLXK; they run carry() once and read the next month's NLDM back through next().
 * Expected figures are text, so the number of decimals is pinned along with the value. The journal
 * test works without the fixture: it runs NXTH on a folder of its own and reads DLNX.
 */
#include "shell/roll/carry_stock.h"

#include <gtest/gtest.h>

#include <map>

#include "data/layout_registry.h"
#include "platform/text/compare.h"
#include "shell/roll/nxth.h"
#include "shell/roll/roll_fixture.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::shell {
namespace {

using data::Period;

const Period kSource{8, 2027};
const Period kTarget{9, 2027};

using testing::RowsByKey;

class StockCarry : public ::testing::Test {
protected:
    void SetUp() override {
        testing::makeCompany(m_dir.path(), kSource);
        testing::makeEmptyMonth(m_dir.path(), kTarget);
        // The group table is rebuilt to hold exactly HH of kind C and DV of kind K. The first test
        // depends on this, as group ZZ must not be found.
        std::filesystem::remove(table::resolveTableFile(m_dir.path(), "NHOMDM_HH.DBF"));
        testing::makeTable(table::resolveTableFile(m_dir.path(), "NHOMDM_HH.DBF"),
                           *data::findLayout("NHOMDM_HH"),
                           {{{"manhom", "HH"}, {"maxl", "C"}}, {{"manhom", "DV"}, {"maxl", "K"}}});
    }
    Status carry() {
        return chuyensolieu_giavon({m_dir.path(), m_dir.path(), kSource, kTarget}, m_prompter);
    }
    RowsByKey next() { return testing::rowsByKey(data::periodFile(m_dir.path(), "NLDM", kTarget)); }

    testing::TempDir m_dir;
    testing::ScriptedPrompter m_prompter;
};

TEST_F(StockCarry, QuantityValueAndUnitCostFollowTheMonthsMovements) {
    // One opening row per case: A moves both ways, B is in a group of kind K, C is issued down to
    // nothing, D names a group that does not exist, and E gives a unit cost that is not whole.
    testing::addRows(m_dir.path(), "NLDM", kSource,
                     {{{"masp", "A"}, {"tensp", "Item A"}, {"manhom", "HH"}, {"slt", "10"},
                       {"thanhtien", "1000"}, {"dongiaban", "150"}},
                      {{"masp", "B"}, {"manhom", "DV"}, {"slt", "5"}, {"thanhtien", "500"}},
                      {{"masp", "C"}, {"manhom", "HH"}, {"slt", "2"}, {"thanhtien", "300"}},
                      {{"masp", "D"}, {"manhom", "ZZ"}, {"slt", "7"}, {"thanhtien", "70"}},
                      {{"masp", "E"}, {"manhom", "HH"}, {"slt", "3"}, {"thanhtien", "10"}}});
    testing::addRows(m_dir.path(), "NLNK", kSource,
                     {{{"masp", "A"}, {"soluong", "5"}, {"thanhtien", "600"}},
                      {{"masp", "E"}, {"soluong", "1"}, {"thanhtien", "0"}}});
    testing::addRows(m_dir.path(), "NLXK", kSource,
                     {{{"masp", "A"}, {"soluong", "3"}, {"thanhtien", "400"}},
                      {{"masp", "C"}, {"soluong", "2"}, {"thanhtien", "250"}}});
    // The target month already has rows: A with a price of its own, and GONE, which the source
    // catalog does not have.
    testing::addRows(m_dir.path(), "NLDM", kTarget,
                     {{{"masp", "A"}, {"dongiaban", "160"}, {"thanhtienb", "99"}},
                      {{"masp", "GONE"}, {"slt", "4"}, {"thanhtien", "40"}, {"thanhtienb", "44"},
                       {"dongia", "10"}}});

    ASSERT_TRUE(carry().isOk());

    RowsByKey items = next();
    // A: quantity 10 + 5 - 3 = 12 and value 1000 + 600 - 400 = 1200, so the unit cost is 1200 / 12
    // = 100.
    EXPECT_EQ(items["A"]["SLT"], "12.00");
    EXPECT_EQ(items["A"]["THANHTIEN"], "1200");
    EXPECT_EQ(items["A"]["DONGIA"], "100.00");
    EXPECT_EQ(items["A"]["DONGIABAN"], "160.00");  // the next month's own price stays
    EXPECT_EQ(items["A"]["THANHTIENB"], "99");     // not written for carried items
    EXPECT_EQ(items["A"]["TENSP"], "Item A");
    EXPECT_EQ(items["B"]["SLT"], "0.00");  // group "K": the value carries, the quantity not
    EXPECT_EQ(items["B"]["THANHTIEN"], "500");
    EXPECT_EQ(items["B"]["DONGIA"], "0.00");
    EXPECT_EQ(items["C"]["SLT"], "0.00");  // quantity 0 with a value left
    EXPECT_EQ(items["C"]["THANHTIEN"], "50");
    // C keeps 300 - 250 = 50 in value but 2 - 2 = 0 in quantity; with nothing to divide by, the
    // unit cost is 0.
    EXPECT_EQ(items["C"]["DONGIA"], "0.00");
    EXPECT_EQ(items["D"]["SLT"], "0.00");  // a group that is missing
    EXPECT_EQ(items["D"]["THANHTIEN"], "70");
    EXPECT_EQ(items["E"]["DONGIA"], "2.50");  // 10 / 4, two decimals
    // An item found only in the target month keeps its row and unit cost, while its quantity and
    // values go to 0.
    EXPECT_EQ(items["GONE"]["SLT"], "0.00");
    EXPECT_EQ(items["GONE"]["THANHTIEN"], "0");
    EXPECT_EQ(items["GONE"]["THANHTIENB"], "0");
    EXPECT_EQ(items["GONE"]["DONGIA"], "10.00");
}

TEST_F(StockCarry, UnitCostRoundsOnceFromTheExactQuotient) {
    // 201000 / 200000.01 = 1.0049999497...: 1.00, where rounding a six-decimal quotient
    // (1.005000) first would give 1.01.
    testing::addRows(m_dir.path(), "NLDM", kSource,
                     {{{"masp", "R"}, {"manhom", "HH"}, {"slt", "200000.01"}, {"thanhtien", "201000"}},
                      {{"masp", "H"}, {"manhom", "HH"}, {"slt", "8"}, {"thanhtien", "-3"}}});
    ASSERT_TRUE(carry().isOk());
    RowsByKey items = next();
    EXPECT_EQ(items["R"]["DONGIA"], "1.00");
    EXPECT_EQ(items["H"]["DONGIA"], "-0.38");  // -0.375: halves away from zero
}

TEST(StockJournal, ReceiptsThenIssuesWithTheirDescriptions) {
    testing::TempDir dir;
    testing::makeCompany(dir.path(), kSource);
    testing::addRows(dir.path(), "NLNK", kSource,
                     {{{"masp", "A"}, {"sophieu", "0001"}, {"loaict", " HD "}, {"soct", "12"},
                       {"ngayct", "20270802"}, {"cua", " Supplier "}, {"co", "331"},
                       {"soluong", "5"}, {"thanhtien", "600"}},
                      {{"masp", ""}, {"soluong", "1"}},
                      {{"masp", "B"}, {"soct", "1234567"}, {"loaict", "PN"}, {"co", "111"}}});
    testing::addRows(dir.path(), "NLXK", kSource,
                     {{{"masp", "A"}, {"lydoxuat", " Sale "}, {"bophan", "Shop"}, {"no", "632"},
                       {"soluong", "3"}},
                      {{"masp", "C"}}});
    // A second run replaces the journal whole.
    ASSERT_TRUE(NXTH(dir.path(), kSource).isOk());
    ASSERT_TRUE(NXTH(dir.path(), kSource).isOk());

    // Rows are looked up by position here, because item A occurs both as a receipt and as an
    // issue.
    RowsByKey rows = testing::rowsByKey(table::resolveTableFile(dir.path(), "DLNX.DBF"), true);
    // The receipt with a blank item code is left out, so two receipts and two issues remain; a
    // second run that appended would give 8.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows["0"]["MAXL"], "N");
    EXPECT_EQ(rows["0"]["TKDU"], "331");
    // The document number is padded to 7 places, so 12 is followed by five blanks, while the type
    // and supplier lose their outer blanks.
    EXPECT_EQ(rows["0"]["DIENGIAI"],
              testing::vniText("Nhaäp theo HD 12     ngaøy 02/08/2027 cuûa: Supplier"));
    // A number of 7 characters leaves no gap, and a missing date still prints its slashes.
    EXPECT_EQ(rows["1"]["DIENGIAI"],
              testing::vniText("Nhaäp theo PN 1234567ngaøy   /  /     cuûa:"));
    EXPECT_EQ(rows["2"]["MAXL"], "X");
    EXPECT_EQ(rows["2"]["TKDU"], "632");
    EXPECT_EQ(rows["2"]["DIENGIAI"], "Sale-Shop");
    EXPECT_EQ(rows["3"]["DIENGIAI"], "-");
}

}  // namespace
}  // namespace quvel::shell
