// bk_02gtgt and bk_03gtgt over a small working month made in code: the dialogs opened with the
// presets, the grouped and the plain lists as the switches leave them, the title, the particulars
// and the cancelled invoice's note, Cancel and a blank switch, the no-data message, a layout
// switch that names no layout, the export copies and their reported failure, the progress, the
// registration, and the pages of the four layouts kept as text beside this test and read back
// from their PDFs.
#include "statements/vat_list_programs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ledger/vat_list_report.h"
#include "platform/report/page_dump.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "quvel-dataset/run_tool.h"
#include "statements/bk_02gtgt.h"
#include "statements/bk_03gtgt.h"
#include "statements/vat_list_fixture.h"

namespace quvel::statements {
namespace {

namespace fs = std::filesystem;
using testing::purchaseSwitches;
using testing::salesSwitches;
using testing::TestInvoice;
using testing::vatListLines;
using testing::vniBytes;

// Each test gets a fresh month and program set. The set records dialogs, boxes, reports and
// progress over all runs of a test, so a test that runs a program twice checks running counts or
// the last entry.
class VatListProgramsTest : public ::testing::Test {
  protected:
    // Only the customers are written here. A test adds the invoice lines it needs, which lets the
    // empty month be tested as well.
    VatListProgramsTest() : set(testing::vatMonthSession(month)) {
        testing::addVatCustomers(month);
    }

    // Five lines written out of date order, so that the order of a list has to come from the
    // program. By date they run 0000001, 0000002, 0000004, 0000003, 0000005, with the rates 0, 5,
    // 10, 10 and -1.
    void addSales() {
        // ts is left at its default of 10, so the cancelled invoice falls into the 10% group
        // although its amounts are zero.
        TestInvoice cancelled{.sohd = "0000004",
                              .ngayhd = "20240305",
                              .makh = "KH02",
                              .tienhang = "0",
                              .thuevat = "0"};
        cancelled.ghichu = text::vni("Huûy");
        testing::addSalesInvoices(month, {{.sohd = "0000003", .ngayhd = "20240312"},
                                          {.sohd = "0000001",
                                           .ts = "0",
                                           .ngayhd = "20240302",
                                           .makh = "KH03",
                                           .thuevat = "0",
                                           .manhom = "HH00"},
                                          {.sohd = "0000002",
                                           .ts = "5",
                                           .ngayhd = "20240304",
                                           .makh = "KH02",
                                           .thuevat = "50000",
                                           .khaithue = "K",
                                           .manhom = "HH05"},
                                          cancelled,
                                          {.sohd = "0000005",
                                           .ts = "-1",
                                           .ngayhd = "20240320",
                                           .makh = "NOBODY",
                                           .thuevat = "0",
                                           .manhom = "KCT"}});
    }
    // Classes 01 and 03 get two lines each, 02 gets one and 04 none. khaithue takes all three
    // forms: C on 0000011 and 0000013, K on 0000012 and 0000014, blank on 0000015. The last line
    // also has leading blanks in loaihd.
    void addPurchases() {
        testing::addPurchaseLines(
            month, {{.sohd = "0000011", .ngayhd = "20240303", .phanloai = "01"},
                    {.sohd = "0000012", .ngayhd = "20240301", .khaithue = "K", .phanloai = "01"},
                    {.sohd = "0000013", .ngayhd = "20240306", .loaihd = "TKHQ", .phanloai = "03"},
                    {.sohd = "0000014", .ngayhd = "20240302", .khaithue = "K", .phanloai = "02"},
                    {.sohd = "0000015",
                     .ngayhd = "20240307",
                     .khaithue = " ",
                     .loaihd = "  GTKT01",
                     .phanloai = "03"}});
    }
    Status sales() { return bk_02gtgt(set.context, set.reports, set.dialogs); }
    Status purchases() { return bk_03gtgt(set.context, set.reports, set.dialogs); }
    // Both programs leave their list in this one file, so a run that goes through replaces the
    // list of the run before it, whichever program made that.
    fs::path work() const { return ledger::vatListFile(month.dataFolder()); }
    fs::path exported(const char* name) const {
        return ledger::vatListExportFile(set.session, name);
    }

    // month has to stay above set: members are built in the order of their declaration, and the
    // session for set is made from month.
    testing::VoucherMonth month;
    testing::ProgramSet set;
};

const std::vector<std::string> kGroupedSales = {"1 0000005 -1", "1 0000001 0", "1 0000002 5",
                                                "- 10",
                                                // the cancelled invoice, then the 10% one
                                                "1 0000004 10", "2 0000003 10"};

TEST_F(VatListProgramsTest, TheSalesListIsGroupedByRateWithThePresets) {
    addSales();
    set.dialogs.then<ledger::KhoangDaura>(testing::acceptAsIs<ledger::KhoangDaura>);
    ASSERT_TRUE(sales());

    ASSERT_EQ(set.dialogs.openedAs<ledger::KhoangDaura>().size(), 1u);
    // These are the values the dialog was opened with, taken before the answer ran. That is why
    // btv is still false below although the dialog was accepted.
    const ledger::KhoangDaura opened = set.dialogs.openedAs<ledger::KhoangDaura>()[0];
    EXPECT_EQ(
        std::vector<std::string>({opened.ts1, opened.ts2, opened.ts3, opened.ts4, opened.ts5}),
        std::vector<std::string>({"C", "C", "C", "C", "THONGTU60"}));
    EXPECT_FALSE(opened.btv);

    // No 10% placeholder: its group has invoices. The grouped list keeps the "K" invoice.
    const std::vector<std::string> expected = {"1 0000005 -1", "1 0000001 0", "1 0000002 5",
                                               "1 0000004 10", "2 0000003 10"};
    EXPECT_EQ(vatListLines(work()), expected);
    // The rows follow the list above: row 0 is 0000005 with the unknown customer, row 1 is 0000001
    // of KH03, row 3 is the cancelled invoice and row 4 is 0000003.
    const auto rows =
        testing::openTableRows(work(), {"tenkh", "mst", "tennhom", "ghichu", "tieude", "diachi"});
    EXPECT_EQ(rows[0][0], "");  // a customer missing from KHDM
    EXPECT_EQ(rows[0][2], vniBytes("Không chịu thuế GTGT"));
    EXPECT_EQ(rows[1][0], vniBytes("Nhà sách Tiến Thọ"));
    EXPECT_EQ(rows[1][1], "0400778899");
    EXPECT_EQ(rows[1][5], vniBytes("40 Trần Phú, Đà Nẵng"));
    EXPECT_EQ(rows[3][3], text::vni("Huûy"));  // the cancelled invoice carries its note
    EXPECT_EQ(rows[4][3], "");
    // The title is made from the session's month 03 and year 2024.
    EXPECT_EQ(rows[0][4], text::vni("Thaùng 03 naêm 2024"));

    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "bk_02gtgt_tt60");
    EXPECT_EQ(set.reports.shown()[0].mode, report::ShowMode::PreviewThenPrint);
    EXPECT_EQ(vatListLines(exported("bk_02gtgt")), expected);
    EXPECT_EQ(exported("bk_02gtgt").filename(), "BK_02GTGT.DBF");
    EXPECT_TRUE(set.prompter.boxes().empty());
    // One run makes two calls, true at the start and false at the end.
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));

    ASSERT_EQ(set.prompter.progresses().size(), 1u);
    const auto& progress = *set.prompter.progresses()[0];
    // The upper bound is the number of invoice lines, while the position moves once for each of
    // the rates -1, 0, 5 and 10.
    EXPECT_EQ(progress.upper, 5);
    EXPECT_EQ(progress.positions.size(), 4u);  // once per run of one rate
    // The last message names the last line of the grouped list, 0000003 in the 10% group, and not
    // 0000005, which has the latest date.
    EXPECT_EQ(progress.messages.back(),
              text::vni("Chöông trình ñang laäp baûng keâ haøng hoùa, dv baùn ra tôùi hoùa ñôn "
                        "soá: 0000003 ngaøy: 12/03/2024"));
    EXPECT_FALSE(progress.open);
}

TEST_F(VatListProgramsTest, ThePlainSalesListFollowsTheSwitches) {
    addSales();
    set.dialogs.then<ledger::KhoangDaura>(salesSwitches([](ledger::KhoangDaura& s) {
        s.ts5 = "BINHTHUONG";
        s.ts1 = "K";
    }));
    // In the plain list the numbers run on from 1 to 4 through all rates, whereas the grouped list
    // starts again at 1 for each rate.
    ASSERT_TRUE(sales());
    // By date; the 0% invoice is gone, the cancelled one is listed with its note.
    EXPECT_EQ(vatListLines(work()), (std::vector<std::string>{"1 0000002 5", "2 0000004 10",
                                                              "3 0000003 10", "4 0000005 -1"}));
    EXPECT_EQ(testing::openTableRows(work(), {"ghichu"})[1][0], text::vni("Huûy"));
    EXPECT_EQ(set.reports.shown().back().name, "bk_02gtgt");
    ASSERT_EQ(set.prompter.progresses().size(), 1u);
    // The 0% invoice moves the progress too, although the list leaves it out: five steps for four
    // rows.
    EXPECT_EQ(set.prompter.progresses()[0]->positions.size(), 5u);  // once per invoice

    // ts1 is not set here and the 0% invoice is back, so the dialog opens with its presets again
    // and not with the last answers. The line that goes this time is 0000002, which has both rate
    // 5 and khaithue K.
    set.dialogs.then<ledger::KhoangDaura>(salesSwitches([](ledger::KhoangDaura& s) {
        s.ts5 = "BINHTHUONG";
        s.ts2 = "K";
        s.ts4 = "K";
    }));
    ASSERT_TRUE(sales());
    EXPECT_EQ(vatListLines(work()), (std::vector<std::string>{"1 0000001 0", "2 0000004 10",
                                                              "3 0000003 10", "4 0000005 -1"}));
}

TEST_F(VatListProgramsTest, CancelOrABlankSwitchChangesNothing) {
    addSales();
    set.dialogs.then<ledger::KhoangDaura>(testing::acceptAsIs<ledger::KhoangDaura>);
    ASSERT_TRUE(sales());
    // The list of one complete run, against which the five refused or cancelled attempts below are
    // compared.
    const auto before = vatListLines(work());

    ASSERT_TRUE(sales());  // no answer: closed by its box, btv stays false
    set.dialogs.then<ledger::KhoangDaura>([](ledger::KhoangDaura& s) { s.btv = false; });  // Cancel
    ASSERT_TRUE(sales());
    // OK is given here, yet a blank ts1 stops the run just as Cancel does, and without a message.
    set.dialogs.then<ledger::KhoangDaura>(salesSwitches([](ledger::KhoangDaura& s) { s.ts1 = " "; }));
    ASSERT_TRUE(sales());
    // The purchase program would write to the same work file, so stopping on an empty bc7 must
    // leave the sales list in place.
    set.dialogs.then<ledger::KhoangDauvao>(purchaseSwitches([](ledger::KhoangDauvao& s) { s.bc7 = ""; }));
    ASSERT_TRUE(purchases());
    EXPECT_EQ(vatListLines(work()), before);
    EXPECT_EQ(vatListLines(exported("bk_02gtgt")), before);
    EXPECT_FALSE(fs::exists(exported("bk_03gtgt")));
    EXPECT_EQ(set.reports.shown().size(), 1u);
    EXPECT_TRUE(set.prompter.boxes().empty());
    // Five runs at two calls each: the accepted one, the unanswered one, the cancelled one and the
    // two with a blank switch. The stopped runs must make the closing call as well.
    EXPECT_EQ(set.frame.calls.size(), 10u);
    EXPECT_FALSE(set.frame.calls.back());  // the menu is usable again

    // A blank bc8 counts as off.
    addPurchases();
    set.dialogs.then<ledger::KhoangDauvao>(purchaseSwitches([](ledger::KhoangDauvao& s) {
        s.bc8 = " ";
        s.ts5 = "BINHTHUONG";
    }));
    // bc7 keeps its preset K, so the plain list takes just the two lines marked C. 0000015 has a
    // blank khaithue and is left out here, although the grouped list with the same bc7 includes
    // it.
    ASSERT_TRUE(purchases());
    EXPECT_EQ(vatListLines(work()), (std::vector<std::string>{"1 0000011 10", "2 0000013 10"}));
}

TEST_F(VatListProgramsTest, AMonthWithoutInvoices) {
    // The plain list has no placeholder rows, so a month without lines gives an empty table, the
    // message and no report.
    set.dialogs.then<ledger::KhoangDaura>(
        salesSwitches([](ledger::KhoangDaura& s) { s.ts5 = "BINHTHUONG"; }));
    ASSERT_TRUE(sales());
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_EQ(set.prompter.boxes()[0].text, text::vni("Khoâng coù soá lieäu thoûa ñieàu kieän!"));
    EXPECT_TRUE(set.reports.shown().empty());
    ASSERT_TRUE(fs::exists(exported("bk_02gtgt")));  // the empty table is still copied
    EXPECT_TRUE(vatListLines(exported("bk_02gtgt")).empty());

    // The grouped list puts a placeholder under each of its four rates. Those rows are enough for
    // the report to be shown, and no second message appears.
    set.dialogs.then<ledger::KhoangDaura>(testing::acceptAsIs<ledger::KhoangDaura>);
    ASSERT_TRUE(sales());
    EXPECT_EQ(vatListLines(work()), (std::vector<std::string>{"- -1", "- 0", "- 5", "- 10"}));
    EXPECT_EQ(set.reports.shown().size(), 1u);

    set.dialogs.then<ledger::KhoangDauvao>(testing::acceptAsIs<ledger::KhoangDauvao>);
    ASSERT_TRUE(purchases());
    EXPECT_EQ(vatListLines(work()), (std::vector<std::string>{"- 01", "- 02", "- 03", "- 04"}));
    EXPECT_EQ(set.reports.shown().back().name, "bk_03gtgt_TT60");
    set.dialogs.then<ledger::KhoangDauvao>(
        purchaseSwitches([](ledger::KhoangDauvao& s) { s.ts5 = "BINHTHUONG"; }));
    ASSERT_TRUE(purchases());
    // Only the two plain runs brought a message; the two grouped ones added none.
    EXPECT_EQ(set.prompter.boxes().size(), 2u);
    // The copy from the grouped run held four placeholders, so finding it empty shows that the
    // plain run replaced it.
    EXPECT_TRUE(vatListLines(exported("bk_03gtgt")).empty());
}

TEST_F(VatListProgramsTest, ALayoutSwitchThatNamesNoLayoutListsNothing) {
    addSales();
    addPurchases();
    // "TT60" is close to the report's name but is not the value THONGTU60. Such a value gives
    // neither list, not even placeholders, and ends in the no-data message.
    set.dialogs.then<ledger::KhoangDaura>(salesSwitches([](ledger::KhoangDaura& s) { s.ts5 = "TT60"; }));
    ASSERT_TRUE(sales());
    set.dialogs.then<ledger::KhoangDauvao>(
        purchaseSwitches([](ledger::KhoangDauvao& s) { s.ts5 = "X"; }));
    ASSERT_TRUE(purchases());
    ASSERT_EQ(set.prompter.boxes().size(), 2u);
    EXPECT_EQ(set.prompter.boxes()[1].text, text::vni("Khoâng coù soá lieäu thoûa ñieàu kieän!"));
    EXPECT_TRUE(set.reports.shown().empty());
    EXPECT_TRUE(vatListLines(work()).empty());
}

TEST_F(VatListProgramsTest, ThePurchaseListByClassAndPlain) {
    addPurchases();
    set.dialogs.then<ledger::KhoangDauvao>(testing::acceptAsIs<ledger::KhoangDauvao>);
    ASSERT_TRUE(purchases());
    ASSERT_EQ(set.dialogs.openedAs<ledger::KhoangDauvao>().size(), 1u);
    const ledger::KhoangDauvao opened = set.dialogs.openedAs<ledger::KhoangDauvao>()[0];
    EXPECT_EQ(std::vector<std::string>({opened.bc1, opened.bc2, opened.bc3, opened.bc4, opened.bc5,
                                        opened.bc6, opened.bc7, opened.bc8, opened.ts5}),
              std::vector<std::string>({"C", "C", "C", "C", "C", "C", "K", "K", "THONGTU60"}));
    // bc7 "K": the K lines are left out; class 02 had only one, so it stands as a placeholder.
    EXPECT_EQ(
        vatListLines(work()),
        (std::vector<std::string>{"1 0000011 10", "- 02", "1 0000013 10", "2 0000015 10", "- 04"}));
    EXPECT_EQ(testing::openTableRows(work(), {"phanloai"})[0][0], "01");
    EXPECT_EQ(set.reports.shown().back().name, "bk_03gtgt_TT60");
    EXPECT_EQ(vatListLines(exported("bk_03gtgt")), vatListLines(work()));
    EXPECT_EQ(exported("bk_03gtgt").filename(), "BK_03GTGT.DBF");
    // Class 04 comes after 0000015 in the list, but its placeholder adds no progress message.
    EXPECT_EQ(set.prompter.progresses()[0]->messages.back(),
              text::vni("Chöông trình ñang laäp baûng keâ haøng hoùa, dv mua vaøo tôùi hoùa ñôn "
                        "soá: 0000015 ngaøy: 07/03/2024"));

    set.dialogs.then<ledger::KhoangDauvao>(purchaseSwitches([](ledger::KhoangDauvao& s) {
        s.ts5 = "BINHTHUONG";
        s.bc7 = "C";
        s.bc3 = "K";
    }));
    ASSERT_TRUE(purchases());
    // Every class, by date; the TKHQ line is gone; phanloai stays blank in the plain list.
    EXPECT_EQ(vatListLines(work()), (std::vector<std::string>{"1 0000012 10", "2 0000014 10",
                                                              "3 0000011 10", "4 0000015 10"}));
    EXPECT_EQ(testing::openTableRows(work(), {"phanloai"})[0][0], "");
    EXPECT_EQ(set.reports.shown().back().name, "bk_03gtgt");

    set.dialogs.then<ledger::KhoangDauvao>(purchaseSwitches([](ledger::KhoangDauvao& s) {
        s.ts5 = "BINHTHUONG";
        s.bc7 = "C";
        s.bc8 = "C";
    }));
    // With bc8 at C the lines marked C drop out, 0000011 and 0000013. The blank khaithue of
    // 0000015 counts as undeclared here, so that line stays with the two marked K.
    ASSERT_TRUE(purchases());
    EXPECT_EQ(vatListLines(work()),
              (std::vector<std::string>{"1 0000012 10", "2 0000014 10", "3 0000015 10"}));
}

TEST_F(VatListProgramsTest, AFailedExportCopyIsReported) {
    addSales();
    const fs::path folder = exported("bk_02gtgt").parent_path();
    // Opening an ofstream does not create folders, so the parent must exist before the blocking
    // file can be written.
    fs::create_directories(folder.parent_path());
    // A plain file now stands where the export folder should be, so the folder cannot be made and
    // the copy has to fail.
    std::ofstream(folder) << "not a folder";
    set.dialogs.then<ledger::KhoangDaura>(testing::acceptAsIs<ledger::KhoangDaura>);
    EXPECT_FALSE(sales());
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_TRUE(set.prompter.boxes()[0].text.starts_with(
        vniBytes("Không chép được bảng in vào thư mục xuất: ")));
    // The failed copy makes the program return an error, but the report has been shown all the
    // same.
    EXPECT_EQ(set.reports.shown().size(), 1u);
}

TEST_F(VatListProgramsTest, AnEarlierExportCopyIsReplaced) {
    addPurchases();
    const fs::path folder = exported("bk_03gtgt").parent_path();
    fs::create_directories(folder);
    // The old copy has a lower-case name, while a first export is named BK_03GTGT.DBF. The count
    // below must be 1, so a second file differing only in its capitals would fail the test.
    std::ofstream(folder / "bk_03gtgt.dbf") << "an old copy";
    set.dialogs.then<ledger::KhoangDauvao>(testing::acceptAsIs<ledger::KhoangDauvao>);
    ASSERT_TRUE(purchases());
    EXPECT_EQ(vatListLines(folder / "bk_03gtgt.dbf"), vatListLines(work()));
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1u);
}

// quvel-dataset run answers the dialogs by their variables' names and prints the layout.
TEST_F(VatListProgramsTest, RunHeadlessWithTheAnsweredSwitches) {
    addSales();
    addPurchases();
    // The tool gets the same root as the fixture's session, so the lists it writes can be read
    // through work().
    const fs::path root = month.dataFolder().parent_path();
    // args is taken by value because the common arguments are put in front of it. The exit code is
    // checked with EXPECT, as ASSERT cannot be used in a lambda that returns a string.
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"run", "--root", root.string()});
        std::ostringstream out, err;
        const int exit = dataset::runTool(args, out, err, dataset::builtInResources());
        EXPECT_EQ(exit, 0) << err.str();
        return out.str();
    };
    run({"bk_02gtgt", "ts5=BINHTHUONG", "ts2=K", "ts4=K"});
    EXPECT_EQ(vatListLines(work()), (std::vector<std::string>{"1 0000001 0", "2 0000004 10",
                                                              "3 0000003 10", "4 0000005 -1"}));
    EXPECT_TRUE(fs::exists(root / "PDF" / "bk_02gtgt.pdf"));
    // Without any name=value arguments the presets apply, and the result equals that of accepting
    // the dialog unchanged.
    run({"bk_03gtgt"});
    EXPECT_EQ(
        vatListLines(work()),
        (std::vector<std::string>{"1 0000011 10", "- 02", "1 0000013 10", "2 0000015 10", "- 04"}));
    EXPECT_TRUE(fs::exists(root / "PDF" / "bk_03gtgt_TT60.pdf"));
    // bc7=K leaves out the undeclared lines and bc8=C the declared ones, so nothing remains. The
    // message is looked for as Unicode text in the tool's output.
    const std::string empty = run({"bk_03gtgt", "ts5=BINHTHUONG", "bc7=K", "bc8=C"});
    EXPECT_TRUE(vatListLines(work()).empty());
    EXPECT_NE(empty.find("Không có số liệu thỏa điều kiện!"), std::string::npos) << empty;
}

TEST_F(VatListProgramsTest, AreRegisteredWithTheirDialogsVariables) {
    addSales();
    shell::ProgramHost host(set.context, set.reports, set.dialogs);
    registerVatListPrograms(host);
    const auto* salesList = set.registry.runnable("BK_02GTGT");
    ASSERT_NE(salesList, nullptr);
    // btv is not among the names: it carries the OK or Cancel, not a switch.
    EXPECT_EQ(salesList->fields, (std::vector<std::string>{"ts1", "ts2", "ts3", "ts4", "ts5"}));
    const auto* purchaseList = set.registry.runnable("bk_03gtgt");
    ASSERT_NE(purchaseList, nullptr);
    EXPECT_EQ(purchaseList->fields, (std::vector<std::string>{"bc1", "bc2", "bc3", "bc4", "bc5",
                                                              "bc6", "bc7", "bc8", "ts5"}));
    set.dialogs.then<ledger::KhoangDaura>(testing::acceptAsIs<ledger::KhoangDaura>);
    ASSERT_TRUE(salesList->run());
    EXPECT_EQ(vatListLines(work()).size(), 5u);
}

// The pages of each layout over the month's lists, kept beside the test, and their PDFs read back.
struct PageCase {
    // The name of the report that must be shown, and also the start of the kept text file's name.
    const char* layout;
    bool sales;
    const char* ts5;
    // Texts that must be found in the PDF, with amounts written with dots between the thousands.
    std::vector<const char*> words;
};

TEST_F(VatListProgramsTest, ThePagesOfTheFourLayoutsReadAsKeptAndTheirPdfsInVietnamese) {
    addSales();
    addPurchases();
    // The amounts follow from the lines added above. Four sales lines of 1,000,000 and the
    // cancelled one with 0 give 4.000.000; the taxes 100,000 and 50,000 give 150.000; five
    // purchase lines give 5.000.000.
    const std::vector<PageCase> cases = {
        {"bk_02gtgt",
         true,
         "BINHTHUONG",
         {"BẢNG KÊ HÓA ĐƠN, CHỨNG TỪ HÀNG HÓA, DỊCH VỤ BÁN RA", "Tháng 03 năm 2024",
          "Công ty TNHH Thương mại Hà Nội", "Cửa hàng Bảo Ngọc", "Nhà sách Tiến Thọ", "Hủy",
          "Hàng hóa thuế 10%", "4.000.000", "Trang 1"}},
        {"bk_02gtgt_tt60",
         true,
         "THONGTU60",
         {"BẢNG KÊ HÓA ĐƠN, CHỨNG TỪ HÀNG HÓA, DỊCH VỤ BÁN RA", "Nhóm thuế suất (%):",
          "Cửa hàng Bảo Ngọc", "Nhà sách Tiến Thọ", "Hủy", "Cộng nhóm", "150.000"}},
        {"bk_03gtgt",
         false,
         "BINHTHUONG",
         {"BẢNG KÊ HÓA ĐƠN, CHỨNG TỪ HÀNG HÓA, DỊCH VỤ MUA VÀO", "Tên người bán",
          "Công ty TNHH Thương mại Hà Nội", "TKHQ", "5.000.000"}},
        {"bk_03gtgt_TT60",
         false,
         "THONGTU60",
         {"BẢNG KÊ HÓA ĐƠN, CHỨNG TỪ HÀNG HÓA, DỊCH VỤ MUA VÀO",
          "Phân loại:", "Công ty TNHH Thương mại Hà Nội", "Cộng nhóm", "Tổng cộng"}},
    };
    // Looked up once: the shell command returns 0 only if pdftotext is found.
    const bool withPdf = std::system("command -v pdftotext >/dev/null 2>&1") == 0;
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.layout);
        if (c.sales) {
            set.dialogs.then<ledger::KhoangDaura>(
                salesSwitches([&c](ledger::KhoangDaura& s) { s.ts5 = c.ts5; }));
            ASSERT_TRUE(sales());
        } else {
            set.dialogs.then<ledger::KhoangDauvao>(purchaseSwitches([&c](ledger::KhoangDauvao& s) {
                s.ts5 = c.ts5;
                // The lines marked K are left out by the preset; with C all five lines reach the
                // pages.
                s.bc7 = "C";
            }));
            ASSERT_TRUE(purchases());
        }
        ASSERT_EQ(set.reports.shown().back().name, c.layout);
        // The pages are composed from the work file, so this has to happen before the next case
        // writes its own list there.
        const report::ComposedReport pages = testing::composeShown(set, work());
        const fs::path kept = testing::sourceDir() / "tests" / "statements" / "expected" /
                              (std::string(c.layout) + "_page1.txt");
        testing::expectText(kept, report::dumpPages(pages));
        // Without pdftotext only the PDF part is passed over; the comparison with the kept text
        // has already been made.
        if (!withPdf) continue;
        const std::string text = testing::pdfText(pages, month.dataFolder());
        for (const char* word : c.words) EXPECT_NE(text.find(word), std::string::npos) << word;
    }
    // The skip stands after the loop because it ends the test at once, and the kept pages of all
    // four layouts should be compared first.
    if (!withPdf) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
}

}  // namespace
}  // namespace quvel::statements
