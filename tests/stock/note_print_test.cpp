/*
 * Checks how a stored stock note becomes a printed one, first on rows held in memory and then
 * through whole command runs. The in-memory cases build ledger rows, pass them to printedNote with
 * a side and the form's row count, and read the resulting rows and header back by field name. The
 * last case stores lines in a month's tables, runs the print commands headless, and reads back the
 * two work tables and the text of the PDFs. Table text is in VNI encoding while console and PDF
 * text is Unicode, so expected strings differ in form between the two.
 */
#include "stock/note_print.h"

#include <gtest/gtest.h>

#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "stock/printed_rows.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::stock {
namespace {

namespace fs = std::filesystem;
using testing::printedColumn;
using testing::printedField;
using text::Decimal;
using text::vni;

// A stored receipt line of note 0005 dated 7 March 2027.
table::RowValues receiptLine(int stt, const char* masp, const char* soluong, const char* dongia,
                             const char* thanhtien) {
    // The amounts come as text and are parsed to decimals, so a caller must pass text that parses.
    // The value thanhtien is given on its own and not worked out from quantity times price, which
    // lets a case store a line with quantity 0, price 0 and value 10.
    ledger::RowWrite row;
    row.text("sophieu", "0005").number("stt", stt).date("ngay", Date(2027, 3, 7));
    row.text("no", "1561").text("co", "331").text("nguoigiao", "Le Van An").text("masp", masp);
    row.text("tensp", std::string("Hang ") + masp).text("dvt", "kg");
    row.number("soluong", *Decimal::parse(soluong)).number("dongia", *Decimal::parse(dongia));
    // Both fields stand on the line, but the header is expected to take over cua and leave out
    // makh.
    row.number("thanhtien", *Decimal::parse(thanhtien))
        .text("cua", "Cong ty B")
        .text("makh", "KH01");
    return row.values();
}

TEST(NotePrint, LinesThenFillerRowsUpToTheFormsRows) {
    const std::vector<table::RowValues> lines{receiptLine(1, "A", "2", "100", "200"),
                                              receiptLine(2, "B", "1", "50", "50"),
                                              receiptLine(3, "C", "4", "25", "100")};
    // Three lines on a form of 10 rows leave 10 - 3 = 7 filler rows, at indexes 3 to 9.
    const PrintedNote note = printedNote(NoteSide::Receipt, lines, 10);
    ASSERT_EQ(note.rows.size(), 10u);
    EXPECT_EQ(printedField(note.rows[0], "masp"), "A");
    EXPECT_EQ(printedField(note.rows[2], "thanhtien"), "100");
    // The first filler row holds dashes; the ones after it hold a backslash that steps to the
    // right.
    EXPECT_EQ(printedField(note.rows[3], "tensp"), "----");
    // Filler k sits at index 2 + k, because filler 1 follows the three lines at index 3. A filler
    // row carries the tensp field alone, so reading another field from it finds nothing.
    for (size_t filler = 2; filler <= 7; ++filler)
        EXPECT_EQ(note.rows[2 + filler].names, std::vector<std::string>{"tensp"});
    // The two rows checked are the ends of the diagonal: filler 2 is indented 4 blanks and filler
    // 7 is indented 14, which fits 2 blanks for each filler number.
    EXPECT_EQ(note.rows[4].values[0], "    \\");
    EXPECT_EQ(note.rows[9].values[0], std::string(14, ' ') + "\\");
    EXPECT_FALSE(note.tooManyRows);

    // The header: the date in three pieces, the first line's header, the total and its words.
    EXPECT_EQ(printedField(note.header, "ngay"), "07");
    EXPECT_EQ(printedField(note.header, "thang"), "03");
    EXPECT_EQ(printedField(note.header, "nam"), "2027");
    EXPECT_EQ(printedField(note.header, "nguoigiao"), "Le Van An");
    EXPECT_EQ(printedField(note.header, "cua"), "Cong ty B");
    EXPECT_EQ(printedField(note.header, "makh"), "<none>");
    // The sum of the lines' thanhtien: 200 + 50 + 100 = 350.
    EXPECT_EQ(printedField(note.header, "tongcong"), "350");
    EXPECT_EQ(printedField(note.header, "tienchu1"),
              text::trimRight(text::vni("Ba traêm naêm möôi ñoàng")));
    EXPECT_EQ(printedField(note.header, "tienchu2"), "");
}

// The quantity is soluong and the cost is dongia; thanhtien does not make a line count, as the
// second case shows with a line worth 10 that has neither. Counting decides only the tooManyRows
// flag, for uncounted lines are still printed. In these cases the number of rows is the larger of
// the line count and the form's rows.
TEST(NotePrint, OnlyLinesWithAQuantityOrACostCountAgainstTheFormsRows) {
    struct Case {
        const char* what;
        std::vector<table::RowValues> lines;
        // The form's row count, passed to printedNote as its third argument.
        int sdpnx;
        bool tooMany;
        size_t rows;
    };
    const Case cases[] = {
        {"three counted lines on a two-row form: all printed, no filler",
         {receiptLine(1, "A", "2", "100", "200"), receiptLine(2, "B", "1", "0", "0"),
          receiptLine(3, "C", "0", "5", "0")},
         2,
         true,
         3},
        {"lines of quantity and cost 0 never count",
         {receiptLine(1, "A", "0", "0", "10"), receiptLine(2, "B", "0", "0", "0"),
          receiptLine(3, "C", "0", "0", "0")},
         1,
         false,
         3},
        {"as many lines as rows", {receiptLine(1, "A", "1", "1", "1")}, 1, false, 1},
        {"one line on the widest form", {receiptLine(1, "A", "1", "1", "1")}, 99, false, 99},
    };
    for (const Case& c : cases) {
        const PrintedNote note = printedNote(NoteSide::Receipt, c.lines, c.sdpnx);
        // The flag needs more counted lines than rows: 3 on a form of 2 sets it, while 1 on a form
        // of 1 does not.
        EXPECT_EQ(note.tooManyRows, c.tooMany) << c.what;
        EXPECT_EQ(note.rows.size(), c.rows) << c.what;
    }
}

TEST(NotePrint, TheIssueNotesHeaderIsItsOwn) {
    ledger::RowWrite line;
    line.text("sophieu", "0002").number("stt", 1).date("ngay", Date(2027, 3, 9));
    line.text("nguoinhan", "Tran B").text("bophan", "Phan xuong 1").text("lydoxuat", "San xuat");
    // A receipt's header shows nguoigiao, so storing it on an issue line proves that the side
    // passed in, not the fields present, picks the header.
    line.text("nguoigiao", "not an issue field").number("thanhtien", 1234567);
    const PrintedNote note = printedNote(NoteSide::Issue, {line.values()}, 3);
    EXPECT_EQ(printedField(note.header, "nguoinhan"), "Tran B");
    EXPECT_EQ(printedField(note.header, "bophan"), "Phan xuong 1");
    EXPECT_EQ(printedField(note.header, "lydoxuat"), "San xuat");
    EXPECT_EQ(printedField(note.header, "nguoigiao"), "<none>");
}

TEST(NotePrint, HeadlessPrintsOfBothNotesWriteTheirFormsAsPdf) {
    testing::VoucherMonth month;  // March 2024, the installed form of 15 rows
    const fs::path root = month.dataFolder().parent_path();
    month.add("NLNK", {{{"sophieu", "0005"},
                        {"stt", "2"},
                        {"ngay", "20240307"},
                        {"masp", "VT02"},
                        {"tensp", vni("Xi maêng")},
                        {"soluong", "3"},
                        {"dongia", "1000"},
                        {"thanhtien", "3000"},
                        {"nguoigiao", vni("Nguyeãn Vaên Ba")}},
                       {{"sophieu", "0004"}, {"stt", "1"}, {"ngay", "20240307"}, {"masp", "XX"}},
                       {{"sophieu", "0005"},
                        {"stt", "1"},
                        {"ngay", "20240307"},
                        {"masp", "VT01"},
                        {"tensp", vni("Theùp cuoän")},
                        {"soluong", "10"},
                        {"dongia", "12000"},
                        {"thanhtien", "120000"},
                        {"nguoigiao", vni("Nguyeãn Vaên An")}}});
    month.add("NLXK", {{{"sophieu", "0001"},
                        {"stt", "1"},
                        {"ngay", "20240308"},
                        {"masp", "VT01"},
                        {"tensp", vni("Theùp cuoän")},
                        {"soluong", "1"},
                        {"dongia", "12000"},
                        {"thanhtien", "12000"},
                        {"lydoxuat", vni("Xuaát saûn xuaát")}}});

    const testing::HeadlessOutcome receipt =
        testing::runHeadless(root, {"NL_nhapkho_in", "sophieu=0005"});
    ASSERT_EQ(receipt.status, 0) << receipt.err << receipt.out;
    EXPECT_NE(receipt.out.find("note: Chương trình đang tạo số liệu in phiếu nhập kho :0005"),
              std::string::npos)
        << receipt.out;
    const fs::path lines = table::resolveTableFile(month.dataFolder(), "ND1_GV.DBF");
    const std::vector<std::string> names = printedColumn(lines, "masp");
    // Two lines and 13 filler rows make the installed form's 15. If the table can't be opened,
    // printedColumn returns a single entry with the message, and this check stops the test before
    // the indexing below.
    ASSERT_EQ(names.size(), 15u);
    EXPECT_EQ(names[0], "VT01");  // line 1 first, whatever the order stored
    EXPECT_EQ(names[1], "VT02");
    EXPECT_EQ(
        printedColumn(table::resolveTableFile(month.dataFolder(), "ND11_GV.DBF"), "nguoigiao"),
        std::vector<std::string>{vni("Nguyeãn Vaên An")});
    const std::string receiptPdf = testing::pdfText(root / "PDF" / "phieunhap.pdf", true);
    // The total is 120000 + 3000 = 123000, shown with a point between thousands and spelled out in
    // words.
    for (const char* shown : {"PHIẾU NHẬP KHO", "Mẫu số 01 - VT", "Thép cuộn", "Xi măng", "VT02",
                              "Nguyễn Văn An", "123.000", "Một trăm hai mươi ba ngàn đồng"})
        EXPECT_NE(receiptPdf.find(shown), std::string::npos) << shown << "\n" << receiptPdf;

    const testing::HeadlessOutcome issue =
        testing::runHeadless(root, {"NL_xuatkho_in", "sophieu=0001"});
    ASSERT_EQ(issue.status, 0) << issue.err << issue.out;
    const std::string issuePdf = testing::pdfText(root / "PDF" / "phieuxuat.pdf", true);
    for (const char* shown :
         {"PHIẾU XUẤT KHO", "Mẫu số 02 - VT", "Xuất sản xuất", "12.000", "Mười hai ngàn đồng"})
        EXPECT_NE(issuePdf.find(shown), std::string::npos) << shown << "\n" << issuePdf;

    const testing::HeadlessOutcome missing =
        testing::runHeadless(root, {"NL_xuatkho_in", "sophieu=0042"});
    // A number absent from the month fails the command with a nonzero status and names the note
    // asked for.
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.out.find("NL_xuatkho_in: the working month has no note 0042"),
              std::string::npos)
        << missing.out;
}

}  // namespace
}  // namespace quvel::stock
