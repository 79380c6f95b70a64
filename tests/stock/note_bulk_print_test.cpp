// The bulk print of stock notes: the rows of each note as values (its lines in print order, the
// filler rows up to the form's rows, its words on every row), the range as typed, and headless
// runs of both programs written as PDF and read back.
#include "stock/note_bulk_print.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ledger/row_write.h"
#include "platform/table/row_value.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/print_words.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::stock {
namespace {

namespace fs = std::filesystem;
using text::Decimal;
using text::vni;

std::string field(const table::RowValues& row, std::string_view name) {
    const size_t at = table::fieldPosition(row, name);
    return at < row.values.size() ? text::trimmed(row.values[at]) : "<none>";
}

std::vector<std::string> fieldOf(const std::vector<table::RowValues>& rows, std::string_view name) {
    std::vector<std::string> values;
    for (const table::RowValues& row : rows) values.push_back(field(row, name));
    return values;
}

// A stored line of a note: number, line number, date (YYYYMMDD), item and value.
table::RowValues line(const char* sophieu, int stt, const char* ngay, const char* masp,
                      long long thanhtien) {
    // Holds the header fields of both kinds of note, so one helper feeds both sides; the tests
    // then check that a field of the other side is gone from the printed rows.
    ledger::RowWrite row;
    row.text("sophieu", sophieu).number("stt", stt).text("ngay", ngay).text("masp", masp);
    row.text("tensp", std::string("Hang ") + masp).text("dvt", "kg");
    row.number("soluong", 1).number("dongia", thanhtien).number("thanhtien", thanhtien);
    // The receipt's header and the issue's, each line its own.
    row.text("nguoigiao", std::string("Giao ") + masp).text("cua", "Cong ty B").text("no", "1561");
    row.text("loaict", "Hoa don").text("ngayct", "20240301");
    row.text("nguoinhan", std::string("Nhan ") + masp).text("bophan", "Xuong 1");
    row.text("lydoxuat", "San xuat").text("taikho", "Kho 1");
    return row.values();
}

TEST(NoteBulkPrint, ThreeLinesOnATenRowFormGiveSevenFillersNumberedFour) {
    const std::vector<table::RowValues> rows = bulkNoteRows(
        NoteSide::Receipt,
        {line("0007", 1, "20240305", "A", 200), line("0007", 2, "20240305", "B", 50),
         line("0007", 3, "20240305", "C", 100)},
        10);
    ASSERT_EQ(rows.size(), 10u);
    // The first filler takes the number after the last line, 3 + 1 = 4, and the other six repeat
    // it.
    EXPECT_EQ(fieldOf(rows, "stt"),
              (std::vector<std::string>{"1", "2", "3", "4", "4", "4", "4", "4", "4", "4"}));
    EXPECT_EQ(fieldOf(rows, "sophieu"), std::vector<std::string>(10, "0007"));
    EXPECT_EQ(fieldOf(rows, "ngay"), std::vector<std::string>(10, "20240305"));
    EXPECT_EQ(fieldOf(rows, "masp"),
              (std::vector<std::string>{"A", "B", "C", "", "", "", "", "", "", ""}));
    // storedValue keeps the leading blanks that field would trim. The fillers draw a stroke down
    // the page: dashes on row 3, counted from 0, then a backslash indented by 2 * k blanks, from 4
    // on row 4 to 14 on row 9.
    EXPECT_EQ(storedValue(rows[3], "tensp"), "----");
    for (size_t k = 2; k <= 7; ++k)
        EXPECT_EQ(storedValue(rows[2 + k], "tensp"), std::string(2 * k, ' ') + "\\") << k;
    EXPECT_EQ(field(rows[4], "tensp"), "\\");
    EXPECT_EQ(field(rows[1], "thanhtien"), "50");
    EXPECT_EQ(field(rows[3], "thanhtien"), "");  // the fillers carry no figures
    // On the receipt side the fillers carry the first line's header.
    EXPECT_EQ(fieldOf(rows, "nguoigiao"),
              (std::vector<std::string>{"Giao A", "Giao B", "Giao C", "Giao A", "Giao A", "Giao A",
                                        "Giao A", "Giao A", "Giao A", "Giao A"}));
    EXPECT_EQ(field(rows[9], "ngayct"), "20240301");
    // nguoinhan belongs to the issue side and was given in the line, so a receipt row has to lack
    // the field, not hold it blank.
    EXPECT_EQ(field(rows[0], "nguoinhan"), "<none>");
    // 350 in words on every row.
    EXPECT_EQ(fieldOf(rows, "tienchu1"),
              std::vector<std::string>(10, text::trimRight(vni("Ba traêm naêm möôi ñoàng"))));
    EXPECT_EQ(fieldOf(rows, "tienchu2"), std::vector<std::string>(10, ""));
}

TEST(NoteBulkPrint, IssueFillersCarryNoHeader) {
    // One line on a form of three rows leaves two fillers. Unlike a receipt's, they have blank
    // header fields, yet they still carry the date and the words of the note.
    const std::vector<table::RowValues> rows =
        bulkNoteRows(NoteSide::Issue, {line("0002", 1, "20240306", "A", 0)}, 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(fieldOf(rows, "nguoinhan"), (std::vector<std::string>{"Nhan A", "", ""}));
    EXPECT_EQ(fieldOf(rows, "bophan"), (std::vector<std::string>{"Xuong 1", "", ""}));
    EXPECT_EQ(fieldOf(rows, "taikho"), (std::vector<std::string>{"Kho 1", "", ""}));
    EXPECT_EQ(fieldOf(rows, "ngay"), std::vector<std::string>(3, "20240306"));
    EXPECT_EQ(field(rows[0], "nguoigiao"), "<none>");
    // A total of 0 is the currency word alone.
    EXPECT_EQ(fieldOf(rows, "tienchu1"), std::vector<std::string>(3, vni("ñoàng")));
    EXPECT_EQ(fieldOf(rows, "tienchu2"), std::vector<std::string>(3, ""));
}

TEST(NoteBulkPrint, NotesPrintInNumberOrderTheirLinesByDateThenLineNumber) {
    // The lines come in mixed order. Note 0003 prints Z of the 1st before A and B of the 2nd,
    // which go by line number; in 0005, C of the 9th comes before D of the 10th though its line
    // number is higher.
    const std::vector<table::RowValues> rows = bulkNoteRows(
        NoteSide::Issue,
        {line("0005", 1, "20240310", "D", 5), line("0003", 2, "20240302", "B", 1000),
         line("0005", 2, "20240309", "C", 0), line("0003", 1, "20240302", "A", 5),
         line("0003", 1, "20240301", "Z", 0)},
        2);
    EXPECT_EQ(fieldOf(rows, "masp"), (std::vector<std::string>{"Z", "A", "B", "C", "D"}));
    // Printed numbers are counted anew in each note: Z, A and B were stored as 1, 1 and 2 and
    // print as 1, 2 and 3, while C turns from 2 into 1.
    EXPECT_EQ(fieldOf(rows, "stt"), (std::vector<std::string>{"1", "2", "3", "1", "2"}));
    // A note of as many lines as the form's rows, or more, gets no filler.
    EXPECT_EQ(fieldOf(rows, "sophieu"),
              (std::vector<std::string>{"0003", "0003", "0003", "0005", "0005"}));
    // Each note its own words: 1 005 and 5.
    EXPECT_EQ(field(rows[0], "tienchu1"),
              text::trimRight(vni("Moät ngaøn khoâng traêm leû naêm ñoàng")));
    EXPECT_EQ(field(rows[4], "tienchu1"), text::trimRight(vni("Naêm ñoàng")));
    EXPECT_TRUE(bulkNoteRows(NoteSide::Receipt, {}, 10).empty());
}

TEST(NoteBulkPrint, WordsOfSeventyFiveOrMoreAreCutAtTheFirstBlankFromSixtyEight) {
    // 80 characters with blanks at 66, 71 and 73 (from 1).
    std::string words(80, 'x');
    // Positions are counted from 1, the string from 0. The blank at 66 lies before 68 and is
    // passed over, 71 is the first that counts, and 73 comes too late.
    for (size_t blank : {66u, 71u, 73u}) words[blank - 1] = ' ';
    const shell::AmountWords cut = shell::splitWords(words, shell::kStockFormCut);
    EXPECT_EQ(cut.first, words.substr(0, 71));
    EXPECT_EQ(cut.first.back(), ' ');
    EXPECT_EQ(cut.second, words.substr(71));
    EXPECT_EQ(cut.second.size(), 9u);
    // 74 characters stay whole.
    EXPECT_EQ(shell::splitWords(words.substr(0, 74), shell::kStockFormCut).second, "");
}

// Opens the table afresh to read what a finished run wrote. A failed open gives one entry with the
// message, so it shows in a failing comparison and cannot pass for an empty table.
std::vector<std::string> column(const fs::path& file, const char* name) {
    std::vector<std::string> values;
    auto opened = table::Table::open(file);
    if (!opened) return {"<" + opened.message() + ">"};
    for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip())
        values.push_back(text::trimRight((*opened)->getString(name)));
    return values;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(NoteBulkPrintRun, BoundsTypedShortMeanTheFourDigitNumbers) {
    testing::VoucherMonth month;  // March 2024, the installed form of 15 rows
    const fs::path root = month.dataFolder().parent_path();
    std::vector<testing::Fields> rows;
    // Compared as plain text, 12 to 20 would let in 1200, 1500 and 1999 and leave out 0012, 0015
    // and 0020. The notes 0011 and 0021 lie just outside the range.
    for (const char* n : {"0011", "0012", "0015", "0020", "0021", "1200", "1500", "1999"})
        rows.push_back({{"sophieu", n}, {"stt", "1"}, {"ngay", "20240305"}, {"masp", "A"},
                        {"soluong", "1"}, {"dongia", "10"}, {"thanhtien", "10"}});
    month.add("NLNK", rows);
    const testing::HeadlessOutcome run =
        testing::runHeadless(root, {"In_phieunhap", "sophieu1=12", "sophieu2=20"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const fs::path work = table::resolveTableFile(month.dataFolder(), "DLPNK.DBF");
    std::vector<std::string> numbers = column(work, "sophieu");
    ASSERT_EQ(numbers.size(), 45u);  // three notes of 15 rows
    // The row count alone proves little, as 1200, 1500 and 1999 would also make 45 rows; the first
    // row of each note tells which notes were printed.
    EXPECT_EQ(numbers[0], "0012");
    EXPECT_EQ(numbers[15], "0015");
    EXPECT_EQ(numbers[30], "0020");

    // A range without notes says so and leaves the work table empty.
    const testing::HeadlessOutcome none =
        testing::runHeadless(root, {"In_phieunhap", "sophieu1=0030", "sophieu2=0040"});
    // This run uses the same data folder, so the 45 rows of the run before have to be cleared. A
    // range without notes still ends with status 0.
    ASSERT_EQ(none.status, 0) << none.err << none.out;
    EXPECT_TRUE(has(none.out, "message: Không có phiếu thỏa điều kiện")) << none.out;
    EXPECT_TRUE(column(work, "sophieu").empty());
}

TEST(NoteBulkPrintRun, BothProgramsWriteTheirFormsAsPdf) {
    testing::VoucherMonth month;
    const fs::path root = month.dataFolder().parent_path();
    month.add("NLNK", {{{"sophieu", "0005"}, {"stt", "2"}, {"ngay", "20240307"}, {"masp", "VT02"},
                        {"tensp", vni("Xi maêng")}, {"soluong", "3"}, {"dongia", "1000"},
                        {"thanhtien", "3000"}, {"nguoigiao", vni("Nguyeãn Vaên Ba")}},
                       {{"sophieu", "0006"}, {"stt", "1"}, {"ngay", "20240308"}, {"masp", "VT03"},
                        {"tensp", vni("Caùt vaøng")}, {"soluong", "2"}, {"dongia", "500"},
                        {"thanhtien", "1000"}, {"nguoigiao", vni("Leâ Thò Hoa")}},
                       {{"sophieu", "0005"}, {"stt", "1"}, {"ngay", "20240307"}, {"masp", "VT01"},
                        {"tensp", vni("Theùp cuoän")}, {"soluong", "10"}, {"dongia", "12000"},
                        {"thanhtien", "120000"}, {"nguoigiao", vni("Nguyeãn Vaên An")}}});
    month.add("NLXK", {{{"sophieu", "0001"}, {"stt", "1"}, {"ngay", "20240308"}, {"masp", "VT01"},
                        {"tensp", vni("Theùp cuoän")}, {"soluong", "1"}, {"dongia", "12000"},
                        {"thanhtien", "12000"}, {"lydoxuat", vni("Xuaát saûn xuaát")},
                        {"nguoinhan", vni("Traàn Bình")}}});

    const testing::HeadlessOutcome receipts =
        testing::runHeadless(root, {"In_phieunhap", "sophieu1=0005", "sophieu2=0006"});
    ASSERT_EQ(receipts.status, 0) << receipts.err << receipts.out;
    // The tables hold VNI bytes, while the text read back from the PDF is compared with Unicode
    // strings, so this also covers the conversion of names and words.
    const std::string receiptPdf = testing::pdfText(root / "PDF" / "phieunhap_n.pdf", true);
    for (const char* shown :
         {"PHIẾU NHẬP KHO", "Thép cuộn", "Xi măng", "Cát vàng", "Nguyễn Văn An", "Lê Thị Hoa",
          "123.000", "Một trăm hai mươi ba ngàn đồng", "Một ngàn đồng", "07/03/2024", "0006"})
        EXPECT_TRUE(has(receiptPdf, shown)) << shown << "\n" << receiptPdf;
    // Each note on a page of its own.
    EXPECT_EQ(std::count(receiptPdf.begin(), receiptPdf.end(), '\f'), 2) << receiptPdf;

    const testing::HeadlessOutcome issues =
        testing::runHeadless(root, {"In_phieuxuat", "sophieu1=1", "sophieu2=1"});
    ASSERT_EQ(issues.status, 0) << issues.err << issues.out;
    const std::string issuePdf = testing::pdfText(root / "PDF" / "phieuxuat_n.pdf", true);
    for (const char* shown : {"PHIẾU XUẤT KHO", "Xuất sản xuất", "Trần Bình", "12.000",
                              "Mười hai ngàn đồng", "08/03/2024"})
        EXPECT_TRUE(has(issuePdf, shown)) << shown << "\n" << issuePdf;
}

}  // namespace
}  // namespace quvel::stock
