/*
 * Checks how a stored invoice header and its lines turn into the rows and header fields of a
 * printed form. Most tests call printedInvoice on rows built in memory by line() and header() and
 * read the result by field name. One goes through printInvoice with a scripted prompter and a
 * recording report service, and the last runs the print commands headless and reads the work
 * tables and PDFs back. Table text is VNI, so accented literals pass through vni() or vniOf(),
 * while PDF text is compared as UTF-8.
 */
#include "stock/invoice_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "platform/report/recording_report_service.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/text/money_words.h"
#include "stock/printed_rows.h"
#include "support/headless_run.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::stock {
namespace {

namespace fs = std::filesystem;
using testing::printedColumn;
using testing::printedField;
using text::Decimal;
using text::vni;

// A stored line of invoice 00007.
table::RowValues line(const char* masp, Decimal soluong, Decimal dongia, Decimal ck = 0,
                      const char* manhom = "01") {
    ledger::RowWrite row;
    row.text("sophieu", "00007").text("manhom", manhom).text("masp", masp);
    row.text("tensp", std::string("Hang ") + masp).text("dvt", "cai");
    // thanhtien is the amount before discount and ck is a percentage: line("A", 2, 500000, 5)
    // stores 1000000 and 5, which leaves the discount of 50000 for the print to work out.
    row.number("soluong", soluong).number("dongia", dongia).number("thanhtien", soluong * dongia);
    // A quarter of the quantity, so that a line of 4 weighs exactly 1 and the expected text needs
    // no decimals.
    row.number("ck", ck).number("trongluong", soluong / 4);
    return row.values();
}

// A stored header of invoice 00007: received (or issued) on 26 March 2024, invoiced on 15
// February, its stored VAT `thuegtgt`.
table::RowValues header(Decimal thuegtgt = 0) {
    // The row holds no goods amount and no grand total, so those figures in a printed header have
    // to come from the lines and from thuegtgt.
    ledger::RowWrite row;
    row.text("sophieu", "00007").date("ngay", Date(2024, 3, 26)).text("sohd", "0001234");
    // This date differs from ngay in both day and month, so a form that took the wrong one would
    // show 15 and 02 in place of 26 and 03.
    row.date("ngayhd", Date(2024, 2, 15)).text("soseri", "AA/24T").text("makh", "KH01");
    row.text("tenkh", "Cong ty B").text("diachi", "12 Le Loi").text("mst", "0301234567");
    row.text("sotk", "0071000").text("httt", "TM/CK").text("ts", "10").text("taikho", "Kho A");
    row.number("thuegtgt", thuegtgt);
    return row.values();
}

// Line i has quantity i at a price of 1000, so every amount differs and n lines add up to 1000 * n
// * (n + 1) / 2: twelve lines make 78000.
std::vector<table::RowValues> countedLines(int count) {
    std::vector<table::RowValues> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(line(("SP" + std::to_string(i)).c_str(), i, 1000));
    return lines;
}

std::string parameter(const report::ShownReport& shown, std::string_view name) {
    const std::string* value = shown.parameters.find(name);
    return value ? *value : "<none>";
}

// The labels of the total rows stand behind eleven blanks, and the comparisons below are exact, so
// the width counts.
const std::string kIndent(11, ' ');

// The text expected in the struck row at a 1-based position among the struck rows. The first is
// "----"; from the second on a backslash moves two blanks to the right each time, so position 2
// has four blanks before it and position 6 has twelve.
std::string filler(int position) {
    return position == 1 ? "----" : std::string(2 * position, ' ') + "\\";
}

// No line has a discount here, so no total rows appear and the struck rows start right after the
// goods: 10 - 4 = 6.
TEST(InvoicePrint, FourLinesOnATenRowFormLeaveSixStruckRows) {
    const PrintedInvoice invoice =
        printedInvoice(InvoiceSide::Sales, header(), countedLines(4), 10);
    // The size is asserted, not just expected, because the checks below index up to row 9.
    ASSERT_EQ(invoice.rows.size(), 10u);
    EXPECT_EQ(invoice.rowsOver, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(printedField(invoice.rows[i], "stt"), std::to_string(i + 1));
        EXPECT_EQ(printedField(invoice.rows[i], "masp"), "SP" + std::to_string(i + 1));
    }
    EXPECT_EQ(printedField(invoice.rows[1], "thanhtien"), "2000");
    EXPECT_EQ(printedField(invoice.rows[3], "trongluong"), "1");
    // Spelled out instead of built with filler(), so the pattern is held against plain literals at
    // least once.
    const char* const struck[] = {"----",       "    \\",       "      \\",
                                  "        \\", "          \\", "            \\"};
    for (int i = 0; i < 6; ++i) {
        // A struck row carries tensp and no other field, so its number, quantity and amount
        // columns stay unwritten and do not print as zeros.
        EXPECT_EQ(invoice.rows[4 + i].names, std::vector<std::string>{"tensp"});
        EXPECT_EQ(invoice.rows[4 + i].values[0], struck[i]) << i;
    }
}

TEST(InvoicePrint, ADiscountAddsTheThreeTotalRows) {
    // Gross 1,500,000 of which 1,000,000 at 5 %: a discount of 50,000, 3.3 % of the gross.
    const std::vector<table::RowValues> lines{line("A", 2, 500000, Decimal::parse("5").value()),
                                              line("B", 3, 100000), line("C", 1, 150000),
                                              line("D", 1, 50000)};
    // Four goods lines, three total rows and three struck rows fill the ten exactly, so nothing
    // runs over.
    const PrintedInvoice invoice = printedInvoice(InvoiceSide::Sales, header(145000), lines, 10);
    ASSERT_EQ(invoice.rows.size(), 10u);
    EXPECT_EQ(invoice.rowsOver, 0);
    EXPECT_EQ(printedField(invoice.rows[0], "ck"), "5");
    EXPECT_EQ(printedField(invoice.rows[4], "tensp"), kIndent + vni("Toång coäng"));
    EXPECT_EQ(printedField(invoice.rows[4], "thanhtien"), "1500000");
    // 50000 / 1500000 is 3.33 %, shown with one decimal and a decimal comma.
    EXPECT_EQ(printedField(invoice.rows[5], "tensp"), kIndent + vni("Chieát khaáu") + "( 3,3 %)");
    EXPECT_EQ(printedField(invoice.rows[5], "thanhtien"), "50000");
    EXPECT_EQ(printedField(invoice.rows[6], "tensp"), kIndent + vni("Coøn laïi"));
    EXPECT_EQ(printedField(invoice.rows[6], "thanhtien"), "1450000");
    // The numbering belongs to the goods lines, and a total row has no stt field at all.
    EXPECT_EQ(printedField(invoice.rows[6], "stt"), "<none>");
    // Filler positions count from the first struck row and not from the top of the form, so row 7
    // gets position 1, the dashes.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(printedField(invoice.rows[7 + i], "tensp"), filler(i + 1));

    // The header: the net amount from the lines, the stored VAT, their sum and its words.
    EXPECT_EQ(printedField(invoice.header, "tienhang"), "1450000");
    // The VAT is taken as stored and is not worked out from a rate; the total then follows as
    // 1450000 + 145000 = 1595000.
    EXPECT_EQ(printedField(invoice.header, "thuevat"), "145000");
    EXPECT_EQ(printedField(invoice.header, "tongcong"), "1595000");
    EXPECT_EQ(printedField(invoice.header, "tongcongtl"), "0");
    EXPECT_EQ(printedField(invoice.header, "tienchu1"),
              text::trimRight(text::tienchu(1595000) + vni("ñoàng")));
}

TEST(InvoicePrint, EachLinesDiscountIsRoundedOnItsOwn) {
    // 1.5 and 1.5 round to 2 and 2: 4 on a gross of 300 (1.33 %), not 3.
    const std::vector<table::RowValues> lines{line("A", 1, 150, 1), line("B", 1, 150, 1)};
    // Two lines and three total rows fill a form of five, which puts the discount in row 3 and the
    // net amount in row 4.
    const PrintedInvoice invoice = printedInvoice(InvoiceSide::Sales, header(30), lines, 5);
    EXPECT_EQ(printedField(invoice.rows[3], "tensp"), kIndent + vni("Chieát khaáu") + "( 1,3 %)");
    EXPECT_EQ(printedField(invoice.rows[3], "thanhtien"), "4");
    EXPECT_EQ(printedField(invoice.rows[4], "thanhtien"), "296");
    // The header agrees with the total rows because it takes the same rounded discount: 300 - 4 =
    // 296, and with a VAT of 30 the total is 326.
    EXPECT_EQ(printedField(invoice.header, "tienhang"), "296");
    EXPECT_EQ(printedField(invoice.header, "tongcong"), "326");
}

TEST(InvoicePrint, ADiscountOnNoGrossShowsNoPercentage) {
    // A line of 100 at 50 % and a returned line of -100: a discount of 50 on a gross of 0.
    const std::vector<table::RowValues> lines{line("A", 1, 100, 50), line("B", -1, 100)};
    // A percentage would need a division by the gross of 0. The total rows still appear, because
    // the discount itself is not zero.
    const PrintedInvoice invoice = printedInvoice(InvoiceSide::Sales, header(), lines, 10);
    ASSERT_EQ(invoice.rows.size(), 10u);
    EXPECT_EQ(printedField(invoice.rows[2], "thanhtien"), "0");
    // Five blanks stand where " 3,3 " would, so the label keeps its width.
    EXPECT_EQ(printedField(invoice.rows[3], "tensp"), kIndent + vni("Chieát khaáu") + "(     %)");
    EXPECT_EQ(printedField(invoice.rows[3], "thanhtien"), "50");
    // The net amount may go below zero: 0 - 50 = -50.
    EXPECT_EQ(printedField(invoice.rows[4], "thanhtien"), "-50");
}

TEST(InvoicePrint, RowsBeyondTheFormAreAllPrintedAndCounted) {
    // One form of ten rows for every case. `rows` counts goods, total and struck rows together,
    // `over` is the part beyond the ten, and `fillers` is how many rows are struck, so rows - over
    // is 10 throughout.
    struct Case {
        const char* what;
        std::vector<table::RowValues> lines;
        size_t rows;
        int over;
        int fillers;
    };
    // The discount sits on the first line, so cutting lines off the end below keeps it, and the
    // three total rows with it: 7 + 3 fills the form exactly, while 6 + 3 leaves one row to
    // strike.
    std::vector<table::RowValues> discounted = countedLines(9);
    discounted[0] = line("A", 10, 1000, 10);
    const Case cases[] = {
        {"twelve lines", countedLines(12), 12, 2, 0},
        {"nine lines and the three total rows", discounted, 12, 2, 0},
        {"ten lines", countedLines(10), 10, 0, 0},
        {"seven lines and the three total rows",
         std::vector(discounted.begin(), discounted.end() - 2), 10, 0, 0},
        {"six lines and the three total rows",
         std::vector(discounted.begin(), discounted.end() - 3), 10, 0, 1},
        {"no line: the whole form struck", {}, 10, 0, 10},
    };
    for (const Case& c : cases) {
        const PrintedInvoice invoice = printedInvoice(InvoiceSide::Sales, header(), c.lines, 10);
        EXPECT_EQ(invoice.rows.size(), c.rows) << c.what;
        EXPECT_EQ(invoice.rowsOver, c.over) << c.what;
        // Struck rows are recognised by their text. The ten patterns all differ, so a row matches
        // one of them at most and is not counted twice.
        int fillers = 0;
        for (const table::RowValues& row : invoice.rows)
            for (int position = 1; position <= 10; ++position)
                if (printedField(row, "tensp") == filler(position)) ++fillers;
        EXPECT_EQ(fillers, c.fillers) << c.what;
    }
    // The count is padded to two places, so 2 has one blank more in front of it than 15 and the
    // message keeps its length.
    EXPECT_EQ(rowsOverMessage(2), vni("Phieáu vöôït quùa soá doøng quy ñònh!  2 doøng"));
    EXPECT_EQ(rowsOverMessage(15), vni("Phieáu vöôït quùa soá doøng quy ñònh! 15 doøng"));
}

// A line with neither quantity nor price still prints, but does not advance the number.
TEST(InvoicePrint, OnlyLinesWithAQuantityOrAPriceAreNumbered) {
    const std::vector<table::RowValues> lines{line("Z", 0, 0), line("A", 2, 10), line("B", 0, 0),
                                              line("C", 0, 5), line("D", 1, 0)};
    const PrintedInvoice invoice = printedInvoice(InvoiceSide::Sales, header(), lines, 10);
    // Such a line repeats the number reached so far: Z comes before anything was counted and shows
    // 0, A takes 1, B repeats 1, C counts for its price alone and D for its quantity alone.
    const char* const numbers[] = {"0", "1", "1", "2", "3"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(printedField(invoice.rows[i], "stt"), numbers[i]) << i;
}

TEST(InvoicePrint, TheHeaderRowOfEachSide) {
    const PrintedInvoice purchase =
        printedInvoice(InvoiceSide::Purchase, header(100), countedLines(1), 10);
    // The receipt date, not the invoice date.
    EXPECT_EQ(printedField(purchase.header, "ngay"), "26");
    // The month is text of two digits, "03" and not "3".
    EXPECT_EQ(printedField(purchase.header, "thang"), "03");
    EXPECT_EQ(printedField(purchase.header, "nam"), "2024");
    // The expectation is read from header() itself, so these fields must arrive unchanged whatever
    // values the helper stores.
    for (const char* copied :
         {"makh", "tenkh", "diachi", "mst", "sophieu", "sohd", "httt", "ts", "sotk", "taikho"})
        EXPECT_EQ(printedField(purchase.header, copied), printedField(header(), copied)) << copied;
    EXPECT_EQ(printedField(purchase.header, "soseri"), "<none>");  // written blank
    // One line of 1000 with the stored VAT of 100.
    EXPECT_EQ(printedField(purchase.header, "tongcong"), "1100");

    // The same stored header on the sales side, where the series is printed and the date is again
    // ngay.
    const PrintedInvoice sales =
        printedInvoice(InvoiceSide::Sales, header(100), countedLines(1), 10);
    EXPECT_EQ(printedField(sales.header, "soseri"), "AA/24T");
    EXPECT_EQ(printedField(sales.header, "ngay"), "26");
}

TEST(InvoicePrint, TheWordsBreakOnlyWhenTheyReach75Characters) {
    // Every amount runs through the same loop, and the length of its words picks the branch to
    // check.
    for (const long long amount : {350LL, 1595000LL, 987654321987LL, 777777777777LL}) {
        SCOPED_TRACE(amount);
        // The length that matters is that of the VNI text, where an accented vowel can take two
        // characters, as in the last word here.
        const std::string words = text::tienchu(amount) + vni("ñoàng");
        // A single undiscounted line and no VAT make the grand total equal to the amount, so the
        // words printed are those of `amount`.
        const PrintedInvoice invoice =
            printedInvoice(InvoiceSide::Sales, header(), {line("A", 1, amount)}, 10);
        const std::string first = printedField(invoice.header, "tienchu1");
        const std::string second = printedField(invoice.header, "tienchu2");
        if (words.size() < 75) {
            EXPECT_EQ(first, text::trimRight(words));
            EXPECT_EQ(second, "");
            continue;
        }
        // Cut after the first blank among characters 68 to 74.
        size_t cut = 0;
        // Positions count from 1, hence the index position - 1. With a blank as character 70, cut
        // is 70: the first part keeps that blank, which trimRight drops, and the second starts at
        // character 71.
        for (size_t position = 68; position <= 74 && cut == 0; ++position)
            if (words[position - 1] == ' ') cut = position;
        // A cut of 0 would mean that the window holds no blank, and the two expectations below
        // would then split the words at the wrong place.
        ASSERT_NE(cut, 0u);
        EXPECT_EQ(first, text::trimRight(words.substr(0, cut)));
        EXPECT_EQ(second, text::trimRight(words.substr(cut)));
        // Makes sure that the words really went on to the second field and were not just cut off.
        EXPECT_FALSE(second.empty());
    }
}

TEST(InvoicePrint, ThePrintWritesBothTablesAndPreviewsTheSidesLayout) {
    testing::VoucherMonth month;  // the installed form of 10 rows
    shell::Session session;
    session.ddata1 = month.dataFolder();
    session.drepo_inhd = month.dataFolder().parent_path() / "DREPORT_inhd";
    session.m_tencongty = "Cong ty A";
    testing::ScriptedPrompter prompter;
    report::RecordingReportService reports;
    // Twelve lines on a form of ten: the user is told, and the print still goes through with all
    // twelve rows.
    ASSERT_TRUE(
        printInvoice(InvoiceSide::Purchase, header(), countedLines(12), session, prompter, reports)
            .isOk());
    ASSERT_EQ(prompter.notes().size(), 1u);
    EXPECT_EQ(prompter.notes()[0].text,
              vni("Chöông trình ñang taïo soá lieäu in hoùa ñôn :") + "0001234");
    EXPECT_EQ(prompter.notes()[0].mode, 400);
    // The overflow comes in a box of its own, apart from the progress note checked above.
    ASSERT_EQ(prompter.boxes().size(), 1u);
    EXPECT_EQ(prompter.boxes()[0].text, rowsOverMessage(2));
    ASSERT_EQ(reports.shown().size(), 1u);
    const report::ShownReport& shown = reports.shown()[0];
    EXPECT_EQ(shown.folder, session.drepo_inhd);
    EXPECT_EQ(shown.name, "MAU_HDDV");
    EXPECT_EQ(shown.mode, report::ShowMode::PreviewOnly);
    EXPECT_EQ(shown.title, "XEM TRUOC KHI IN,  ESC THOAT");
    EXPECT_EQ(shown.rows.size(), 12u);
    // The fields of the header row reach the report as parameters with the prefix nd11_, while the
    // company name comes from the session.
    EXPECT_EQ(parameter(shown, "nd11_sohd"), "0001234");
    // 1000 * (1 + 2 + ... + 12) = 78000, since countedLines gives no discount.
    EXPECT_EQ(parameter(shown, "nd11_tienhang"), "78000");
    EXPECT_EQ(parameter(shown, "tencongty"), "Cong ty A");

    // A second print replaces the first.
    ASSERT_TRUE(
        printInvoice(InvoiceSide::Sales, header(), countedLines(2), session, prompter, reports)
            .isOk());
    // Read back from disk after the second print: two lines and eight struck rows. Had the first
    // print's twelve rows stayed, the count would be 22.
    auto lines = table::Table::open(table::resolveTableFile(month.dataFolder(), "ND1_INHD.DBF"));
    ASSERT_TRUE(lines.isOk()) << lines.message();
    EXPECT_EQ((*lines)->count(), 10u);
    auto head = table::Table::open(table::resolveTableFile(month.dataFolder(), "ND11_INHD.DBF"));
    ASSERT_TRUE(head.isOk()) << head.message();
    ASSERT_EQ((*head)->count(), 1u);
    (*head)->goTop();
    // The purchase print leaves soseri blank, so the series found here shows that the one header
    // row is that of the sales print.
    EXPECT_EQ(text::trimRight((*head)->getString("soseri")), "AA/24T");
    EXPECT_EQ(reports.shown()[1].name, "MAU_HDDR");
}

// The UTF-8 text stored as VNI.
std::string vniOf(const std::string& utf8) { return text::encode(text::Code::Vni, utf8).value(); }

// A plain substring search, so an expected text may stand anywhere in the output and be part of a
// longer one.
bool shows(const std::string& pdf, const std::string& text) {
    return pdf.find(text) != std::string::npos;
}

TEST(InvoicePrint, HeadlessPrintsOfBothSidesWriteTheirFormsAsPdf) {
    testing::VoucherMonth month;  // March 2024, "Công ty Thử", the installed form of 10 rows
    const fs::path root = month.dataFolder().parent_path();
    {
        // The company's address and tax code are set in the month's own settings table, and the
        // table is closed before the first run starts, since that run opens the files for itself.
        auto settings =
            table::Table::open(table::resolveTableFile(month.dataFolder(), "BienChung.dbf"),
                               nullptr, table::OpenMode::ReadWrite);
        ASSERT_TRUE(settings.isOk()) << settings.message();
        (*settings)->goTop();
        ASSERT_TRUE((*settings)->replace("diachi", vniOf("5 Nguyễn Huệ, Quận 1")).isOk());
        ASSERT_TRUE((*settings)->replace("masothue", "0309998887").isOk());
        ASSERT_TRUE((*settings)->close().isOk());
    }
    // A sales invoice of three lines in two groups: 1,000,000 at 5 %, 200,000 and 300,000; a
    // gross of 1,500,000, a discount of 50,000, 1,450,000 net and a stored VAT of 145,000.
    month.add("HHXK", {{{"sophieu", "00001"},
                        {"ngay", "20240326"},
                        {"sohd", "0000124"},
                        {"ngayhd", "20240326"},
                        {"soseri", "AB/24T"},
                        {"makh", "KH01"},
                        {"tenkh", vniOf("Công ty Bình An")},
                        {"diachi", vniOf("9 Lê Lợi, Huế")},
                        {"mst", "3301122334"},
                        {"httt", vniOf("Chuyển khoản")},
                        {"ts", "10"},
                        {"thanhtien", "1450000"},
                        {"thuegtgt", "145000"},
                        {"tongcong", "1595000"}}});
    // The lines are stored out of print order, with a line of invoice 00002 between them, so the
    // print has to select by sophieu and order by manhom. A print in stored order would start with
    // HH02.
    month.add("XKCT", {{{"sophieu", "00001"},
                        {"manhom", "02"},
                        {"masp", "HH02"},
                        {"tensp", vniOf("Bàn gỗ")},
                        {"dvt", "cai"},
                        {"soluong", "3"},
                        {"dongia", "100000"},
                        {"thanhtien", "300000"}},
                       {{"sophieu", "00002"}, {"manhom", "01"}, {"masp", "XX"}},
                       {{"sophieu", "00001"},
                        {"manhom", "01"},
                        {"masp", "HH01"},
                        {"tensp", vniOf("Ghế nhựa")},
                        {"dvt", "cai"},
                        {"soluong", "2"},
                        {"dongia", "500000"},
                        {"thanhtien", "1000000"},
                        {"ck", "5"}},
                       {{"sophieu", "00001"},
                        {"manhom", "01"},
                        {"masp", "HH03"},
                        {"tensp", vniOf("Tủ sắt")},
                        {"dvt", "cai"},
                        {"soluong", "1"},
                        {"dongia", "200000"},
                        {"thanhtien", "200000"}}});

    const testing::HeadlessOutcome sales =
        testing::runHeadless(root, {"hh_xuatkho_in", "sophieu=00001"});
    // A failed run ends the test here, with both output streams in the message, because the files
    // read next would be missing or stale.
    ASSERT_EQ(sales.status, 0) << sales.err << sales.out;
    EXPECT_TRUE(shows(sales.out, "note: Chương trình đang tạo số liệu in hóa đơn :0000124"))
        << sales.out;
    const fs::path lines = table::resolveTableFile(month.dataFolder(), "ND1_INHD.DBF");
    const std::vector<std::string> codes = printedColumn(lines, "masp");
    ASSERT_EQ(codes.size(), 10u);  // three lines, three total rows, four fillers
    // The fourth code is blank because that row is the first total row, which has no item.
    EXPECT_EQ(std::vector(codes.begin(), codes.begin() + 4),
              (std::vector<std::string>{"HH01", "HH03", "HH02", ""}));  // by group code
    const std::string salesPdf = testing::pdfText(root / "PDF" / "MAU_HDDR.pdf", true);
    // The form prints amounts with a dot between thousands. The discount, the gross and the net
    // all follow from the lines, the gross being 1000000 + 200000 + 300000.
    for (const char* shown : {"HOÁ ĐƠN",
                              "GIÁ TRỊ GIA TĂNG",
                              "Đơn vị bán hàng:",
                              "Công ty Thử",
                              "5 Nguyễn Huệ, Quận 1",
                              "0309998887",
                              "Công ty Bình An",
                              "9 Lê Lợi, Huế",
                              "3301122334",
                              "Chuyển khoản",
                              "AB/24T",
                              "0000124",
                              "Ghế nhựa",
                              "Tủ sắt",
                              "Bàn gỗ",
                              "1.000.000",
                              "300.000",
                              "1.500.000",
                              "Chiết khấu( 3,3 %)",
                              "50.000",
                              "1.450.000",
                              "145.000",
                              "1.595.000"})
        EXPECT_TRUE(shows(salesPdf, shown)) << shown << "\n" << salesPdf;
    // The expected words are built in VNI like those of the form, then decoded, because the PDF
    // text is UTF-8.
    const std::string words =
        text::decode(text::Code::Vni, text::trimRight(text::tienchu(1595000) + vni("ñoàng")));
    EXPECT_TRUE(shows(salesPdf, words)) << words << "\n" << salesPdf;

    // A purchase prints its receipt date, and the supplier as the seller.
    month.add("HHNK", {{{"sophieu", "00003"},
                        {"ngay", "20240320"},
                        {"sohd", "0007788"},
                        {"ngayhd", "20240305"},
                        {"makh", "NCC1"},
                        {"tenkh", vniOf("Xưởng Mộc Tân Phú")},
                        {"ts", "5"},
                        {"thuegtgt", "12000"}}});
    // 4 * 60000 = 240000, and with the stored VAT of 12000 the form must show 252000. The header
    // row above holds neither sum.
    month.add("NKCT", {{{"sophieu", "00003"},
                        {"manhom", "01"},
                        {"masp", "HH09"},
                        {"tensp", vniOf("Gỗ thông")},
                        {"dvt", "m3"},
                        {"soluong", "4"},
                        {"dongia", "60000"},
                        {"thanhtien", "240000"}}});
    const testing::HeadlessOutcome purchase =
        testing::runHeadless(root, {"hh_nhapkho_in", "sophieu=00003"});
    ASSERT_EQ(purchase.status, 0) << purchase.err << purchase.out;
    const fs::path head = table::resolveTableFile(month.dataFolder(), "ND11_INHD.DBF");
    // The day comes from ngay, 20 March, and not from ngayhd, which is 5 March.
    EXPECT_EQ(printedColumn(head, "ngay"), std::vector<std::string>{"20"});
    EXPECT_EQ(printedColumn(head, "thang"), std::vector<std::string>{"03"});
    const std::string purchasePdf = testing::pdfText(root / "PDF" / "MAU_HDDV.pdf", true);
    for (const char* shown : {"HOÁ ĐƠN", "Xưởng Mộc Tân Phú", "Đơn vị mua hàng:", "Công ty Thử",
                              "0007788", "00003", "Gỗ thông", "240.000", "12.000", "252.000"})
        EXPECT_TRUE(shows(purchasePdf, shown)) << shown << "\n" << purchasePdf;

    // An unknown number must end in a failing status and a message that names the command and the
    // number.
    const testing::HeadlessOutcome missing =
        testing::runHeadless(root, {"hh_xuatkho_in", "sophieu=00042"});
    EXPECT_NE(missing.status, 0);
    EXPECT_TRUE(shows(missing.out, "hh_xuatkho_in: the working month has no invoice 00042"))
        << missing.out;
}

}  // namespace
}  // namespace quvel::stock
