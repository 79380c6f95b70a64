// bcnxt and bcnxt_th run headless over months written in the test: DLBCNXT's rows, NXTH, the
// export copy, the reports read back, and the range's refusals.
#include <gtest/gtest.h>

#include "data/period.h"
#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::stock {
namespace {

namespace fs = std::filesystem;
using testing::Fields;

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

using testing::appendRows;

// Each test writes its months into the data folder, runs a report command headless from the
// folder's parent, and reads the work tables, the exported copy and the PDF back from disk. The
// stock groups are stored before each test, since the catalog items refer to them by manhom.
class StockBalanceRun : public ::testing::Test {
  protected:
    void SetUp() override {
        appendRows(table::resolveTableFile(folder(), "NHOMDM_HH.DBF"), data::stockGroupLayout(),
              {{{"manhom", "01"}, {"tennhom", "Vat lieu"}},
               {{"manhom", "02"}, {"tennhom", "Hang hoa"}},
               {{"manhom", "03"}, {"tennhom", "Thanh pham"}}});
    }
    fs::path root() const { return m_month.dataFolder().parent_path(); }
    const fs::path& folder() const { return m_month.dataFolder(); }
    fs::path month(const char* family, data::Period period) const {
        // Names the table file of one family for a given month, which lets a test fill months
        // other than the fixture's own.
        return data::periodFile(folder(), family, period);
    }
    fs::path work(const char* name) const { return table::resolveTableFile(folder(), name); }

    testing::VoucherMonth m_month;  // March 2024
};

// Rows are compared as one text with the fields joined by slashes in this order: line number and
// item, then quantity and value of the opening stock, the receipts, the issues and the closing
// stock.
const std::vector<const char*> kFields{"stt", "masp", "slt", "ttt", "sln", "ttn", "slx",
                                       "ttx", "sltck", "tttck"};

TEST_F(StockBalanceRun, TheMonthsReportListsItemsWithAQuantityOrAValue) {
    // Each item tests one reason to be listed: A has an opening stock and moves, C has a value
    // without a quantity, and D has only a receipt. B has neither stock nor moves and has to stay
    // out.
    m_month.add("NLDM", {{{"masp", "A"}, {"tensp", "Hang A"}, {"manhom", "01"}, {"slt", "10"},
                          {"dongia", "100"}, {"thanhtien", "1000"}},
                         {{"masp", "B"}, {"tensp", "Hang B"}, {"manhom", "02"}},
                         {{"masp", "C"}, {"tensp", "Hang C"}, {"manhom", "02"}, {"thanhtien", "500"}},
                         {{"masp", "D"}, {"tensp", "Hang D"}, {"manhom", "03"}}});
    m_month.add("NLNK", {{{"sophieu", "0001"}, {"stt", "1"}, {"ngay", "20240305"}, {"masp", "A"},
                          {"soluong", "10"}, {"thanhtien", "1005"}},
                         {{"sophieu", "0002"}, {"stt", "1"}, {"ngay", "20240306"}, {"masp", "D"},
                          {"soluong", "3"}, {"thanhtien", "330"}}});
    m_month.add("NLXK", {{{"sophieu", "0001"}, {"stt", "1"}, {"ngay", "20240307"}, {"masp", "A"},
                          {"soluong", "4"}, {"thanhtien", "402"}}});

    // Both ends of the group range are included. B belongs to group 02 but is still left out, and
    // the line numbers start at 1 among the items listed.
    const testing::HeadlessOutcome groups =
        testing::runHeadless(root(), {"bcnxt", "manhom1=02", "manhom2=03"});
    ASSERT_EQ(groups.status, 0) << groups.err << groups.out;
    EXPECT_EQ(testing::tableRows(work("DLBCNXT.DBF"), kFields),
              (std::vector<std::string>{"1/C/0.00/500/0.00/0/0.00/0/0.00/500",
                                        "2/D/0.00/0/3.00/330/0.00/0/3.00/330"}));

    const testing::HeadlessOutcome all = testing::runHeadless(root(), {"bcnxt"});
    ASSERT_EQ(all.status, 0) << all.err << all.out;
    // The closing figures of A are 10 + 10 - 4 = 16 and 1000 + 1005 - 402 = 1603. The numbering
    // from 1 and the exact row count show that this run replaced the rows of the one before.
    const std::vector<std::string> expected{"1/A/10.00/1000/10.00/1005/4.00/402/16.00/1603",
                                            "2/C/0.00/500/0.00/0/0.00/0/0.00/500",
                                            "3/D/0.00/0/3.00/330/0.00/0/3.00/330"};
    EXPECT_EQ(testing::tableRows(work("DLBCNXT.DBF"), kFields), expected);
    // The prices dgn and dgtck stay at 0 here even for A, which has receipts and a closing stock;
    // only the range report fills them. The group is blank too. The title is in VNI, where the
    // byte F9 follows the letter it marks.
    EXPECT_EQ(testing::tableRows(work("DLBCNXT.DBF"), {"dgt", "dgn", "dgtck", "manhom", "tieude"}),
              (std::vector<std::string>{"100.00/0.00/0.00//Tha\xF9ng 03/2024",
                                        "0.00/0.00/0.00//Tha\xF9ng 03/2024",
                                        "0.00/0.00/0.00//Tha\xF9ng 03/2024"}));
    // The export copy has to hold the same rows as the work table.
    const fs::path copy = root() / "drive_d" / "qv2007" / "vs_quvel" / "ddata1" / "DLBCNXT.DBF";
    EXPECT_EQ(testing::tableRows(copy, kFields), expected);
    const std::string pdf = testing::pdfText(root() / "PDF" / "bcnxt.pdf", true);
    // The total of the closing values is 1603 + 500 + 330 = 2433. The PDF writes a point between
    // thousands and a comma before decimals.
    for (const char* shown : {"BÁO CÁO NHẬP XUẤT TỒN KHO", "Hang C", "1.603", "16,00", "2.433"})
        EXPECT_TRUE(has(pdf, shown)) << shown << "\n" << pdf;

}

TEST_F(StockBalanceRun, TheRangeReportSumsTheMonthsWithTheirAveragePrices) {
    // February goes in through appendRows with explicit layouts, because the fixture's add()
    // writes to March.
    const data::Period feb{2, 2024}, mar{3, 2024};
    // February: A 10 / 1,000, receipts 10 / 1,005, issues 4 / 402; F 2 / 200, all issued.
    appendRows(month("NLDM", feb), data::materialCatalogLayout(),
          {{{"masp", "A"}, {"tensp", "Hang A"}, {"manhom", "01"}, {"slt", "10"}, {"thanhtien", "1000"}},
           {{"masp", "F"}, {"tensp", "Hang F"}, {"manhom", "02"}, {"slt", "2"}, {"thanhtien", "200"}}});
    appendRows(month("NLNK", feb), data::stockReceiptLineLayout(),
          {{{"sophieu", "0001"}, {"stt", "1"}, {"masp", "A"}, {"soluong", "10"}, {"thanhtien", "1005"}}});
    appendRows(month("NLXK", feb), data::stockIssueLineLayout(),
          {{{"sophieu", "0001"}, {"stt", "1"}, {"masp", "A"}, {"soluong", "4"}, {"thanhtien", "402"}},
           {{"sophieu", "0002"}, {"stt", "1"}, {"masp", "F"}, {"soluong", "2"}, {"thanhtien", "200"}}});
    // March: E first found, with 3 units worth 300; a line of an item the catalog lacks.
    m_month.add("NLDM", {{{"masp", "A"}, {"tensp", "Hang A"}, {"manhom", "01"}, {"slt", "16"}, {"thanhtien", "1603"}},
                         {{"masp", "E"}, {"tensp", "Hang E"}, {"manhom", "02"}, {"slt", "3"}, {"dongia", "100"}, {"thanhtien", "300"}},
                         {{"masp", "F"}, {"tensp", "Hang F"}, {"manhom", "02"}}});
    // Z has no catalog row in either month, so neither the report nor NXTH is expected to show
    // this issue.
    m_month.add("NLXK", {{{"sophieu", "0001"}, {"stt", "1"}, {"ngay", "20240305"}, {"masp", "Z"},
                          {"soluong", "1"}, {"thanhtien", "50"}}});

    const testing::HeadlessOutcome run = testing::runHeadless(
        root(), {"bcnxt_th", "th1=02", "nm1=2024", "th2=03", "nm2=2024"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    // The opening comes from the first month in which an item is found: February for A and F,
    // March for E. Prices are value over quantity: 1005 / 10 = 100.50, and 1603 / 16 = 100.1875,
    // rounded to 100.19. A quantity of 0 gives a price of 0.00, as in F's closing stock.
    EXPECT_EQ(testing::tableRows(work("DLBCNXT.DBF"), {"stt", "masp", "manhom", "slt", "ttt", "sln", "ttn",
                                             "dgn", "slx", "ttx", "dgx", "sltck", "tttck", "dgtck"}),
              (std::vector<std::string>{
                  "1/A/01/10.00/1000/10.00/1005/100.50/4.00/402/100.50/16.00/1603/100.19",
                  "2/E/02/3.00/300/0.00/0/0.00/0.00/0/0.00/3.00/300/100.00",
                  "3/F/02/2.00/200/0.00/0/0.00/2.00/200/100.00/0.00/0/0.00"}));
    EXPECT_EQ(testing::tableRows(work("DLBCNXT.DBF"), {"tieude"})[0], "T\xF6\xF8 tha\xF9ng 02/2024->03/2024");
    // NXTH: each month's catalog items with their month's moves.
    EXPECT_EQ(testing::tableRows(work("NXTH.DBF"), {"masp", "sln", "ttn", "slx", "ttx"}),
              (std::vector<std::string>{"A/10.00/1005/4.00/402", "F/0.00/0/2.00/200",
                                        "A/0.00/0/0.00/0", "E/0.00/0/0.00/0", "F/0.00/0/0.00/0"}));
    const std::string pdf = testing::pdfText(root() / "PDF" / "bcnxt_th.pdf", true);
    for (const char* shown : {"BÁO CÁO NHẬP XUẤT TỒN KHO NHIỀU THÁNG", "Hang E", "100,50", "1.603"})
        EXPECT_TRUE(has(pdf, shown)) << shown << "\n" << pdf;
    EXPECT_TRUE(fs::exists(root() / "drive_d" / "qv2007" / "vs_quvel" / "ddata1" / "DLBCNXT.DBF"));
}

TEST_F(StockBalanceRun, ARangeIsRefusedWhenReversedOrAMonthLacksATable) {
    m_month.add("NLDM", {{{"masp", "A"}, {"slt", "1"}, {"thanhtien", "100"}}});
    const testing::HeadlessOutcome reversed = testing::runHeadless(
        root(), {"bcnxt_th", "th1=03", "nm1=2024", "th2=02", "nm2=2024"});
    EXPECT_TRUE(has(reversed.out, "Tháng không hợp lệ!")) << reversed.out;
    // The refusal comes before any month is gathered, so NXTH stays empty.
    EXPECT_TRUE(testing::tableRows(work("NXTH.DBF"), {"masp"}).empty());
    // The typed bounds are stored even though the range is refused. Each value contains a slash
    // itself: the text reads as 03/2024 for tuthang and 02/2024 for denthang.
    EXPECT_EQ(testing::tableRows(work("BIENCHUNG.DBF"), {"tuthang", "denthang"}),
              (std::vector<std::string>{"03/2024/02/2024"}));

    // January holds its catalog alone.
    appendRows(month("NLDM", {1, 2024}), data::materialCatalogLayout(), {{{"masp", "A"}}});
    // A catalog alone is not enough for a month to count as having data. February has no tables at
    // all, but the message names January, the first month of the range that falls short.
    const testing::HeadlessOutcome missing = testing::runHeadless(
        root(), {"bcnxt_th", "th1=01", "nm1=2024", "th2=03", "nm2=2024"});
    EXPECT_TRUE(has(missing.out, "Tháng 01 năm 2024 không có số liệu")) << missing.out;
    // March does have a catalog, yet nothing of it is gathered: one month lacking a table stops
    // the whole range.
    EXPECT_TRUE(testing::tableRows(work("NXTH.DBF"), {"masp"}).empty());
}

}  // namespace
}  // namespace quvel::stock
