// The stock detail book and stock card as values (opening row, running balance, order, ranges),
// the merge of a range of months into DLNX and NLTH, and the three books run headless as PDF.
#include "stock/stock_book.h"

#include <gtest/gtest.h>

#include "data/stock_book_tables.h"
#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/range_settings.h"
#include "shell/session.h"
#include "stock/stock_book_dialogs.h"
#include "stock/stock_range_book.h"
#include "support/headless_run.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "support/voucher_month.h"

namespace quvel::stock {
namespace {

namespace fs = std::filesystem;
using text::Decimal;

Decimal d(const char* value) { return *Decimal::parse(value); }

// The catalog name starts with "Ten " while move writes "Dong ", so a test can tell which source
// the name on a row came from.
BookItem item(const char* masp, const char* manhom, const char* slt, const char* thanhtien) {
    return {masp, std::string("Ten ") + masp, "kg", manhom, d(slt), d(thanhtien)};
}

// A journal row: receipt or issue, item, note, day of March 2024, quantity, value, contra account.
BookMovement move(bool receipt, const char* masp, const char* sophieu, int day, const char* qty,
                  const char* value, const char* tkdu = "331", const char* thang = "") {
    // Receipts and issues share one shape; the flag tells them apart and decides the wording of
    // the description. The month tag thang stays empty unless passed, as for a book of a single
    // month.
    BookMovement m;
    m.receipt = receipt;
    m.masp = masp;
    m.tensp = std::string("Dong ") + masp;
    m.dvt = "kg";
    m.sophieu = sophieu;
    m.ngay = Date(2024, 3, day);
    m.diengiai = std::string(receipt ? "Nhap " : "Xuat ") + sophieu;
    m.soluong = d(qty);
    m.thanhtien = d(value);
    m.tkdu = tkdu;
    m.thang = thang;
    return m;
}

// What the test expects of a row: stt, the note numbers, the in and out, the running pair and
// the unit price.
struct Expected {
    // An stt of 0 marks the opening row; movements count from 1 within their item.
    long stt;
    const char* sophieun;
    const char* sophieux;
    const char *sln, *ttn, *slx, *ttx, *slt, *ttt, *dongia;
};

void expectRows(const std::vector<StockBookRow>& rows, const std::vector<Expected>& expected,
                const std::string& what) {
    // A wrong count ends the helper here, before the loop could index past the shorter list. The
    // calling test itself runs on.
    ASSERT_EQ(rows.size(), expected.size()) << what;
    for (size_t i = 0; i < rows.size(); ++i) {
        const StockBookRow& r = rows[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(what + ", row " + std::to_string(i));
        EXPECT_EQ(r.stt, e.stt);
        EXPECT_EQ(text::trimmed(r.sophieun), e.sophieun);
        EXPECT_EQ(text::trimmed(r.sophieux), e.sophieux);
        EXPECT_EQ(r.sln, d(e.sln));
        EXPECT_EQ(r.ttn, d(e.ttn));
        EXPECT_EQ(r.slx, d(e.slx));
        EXPECT_EQ(r.ttx, d(e.ttx));
        EXPECT_EQ(r.slt, d(e.slt));
        EXPECT_EQ(r.ttt, d(e.ttt));
        EXPECT_EQ(r.dongia, d(e.dongia));
    }
}

// The upper bounds, fifteen Z and 99, lie above the codes and groups used here, and the empty
// lower bounds let blank groups in.
const BookRange kAll{"", "ZZZZZZZZZZZZZZZ", "", "99"};

// The running pair adds receipts and subtracts issues row by row, whereas dongia belongs to the
// row itself: its own value over its own quantity, or 0 when that quantity is 0. On the opening
// row it is the opening value over the opening quantity.
TEST(StockBook, RowsOfOneItemForTheBooksCases) {
    struct Case {
        const char* name;
        BookItem item;
        std::vector<BookMovement> movements;
        std::vector<Expected> rows;
    };
    // In the first case the receipt gives 10 + 6 = 16 and 1000 + 660 = 1660, then the issue gives
    // 16 - 4 = 12 and 1660 - 400 = 1260, at prices 660 / 6 = 110 and 400 / 4 = 100. In the third
    // the stock may run below zero, 0 - 3 = -3, and 100 / 3 is rounded to 33.33.
    const Case cases[] = {
        {"a same-day issue numbered before a receipt comes after it",
         item("A", "01", "10", "1000"),
         {move(false, "A", "0001", 5, "4", "400"), move(true, "A", "0006", 5, "6", "660")},
         {{0, "", "", "0", "0", "0", "0", "10", "1000", "100"},
          {1, "0006", "", "6", "660", "0", "0", "16", "1660", "110.00"},
          {2, "", "0001", "0", "0", "4", "400", "12", "1260", "100"}}},
        {"a movement of quantity 0 changes only the value, at a unit price of 0",
         item("A", "01", "5", "500"),
         {move(true, "A", "0002", 7, "0", "35")},
         {{0, "", "", "0", "0", "0", "0", "5", "500", "100"},
          {1, "0002", "", "0", "35", "0", "0", "5", "535", "0"}}},
        {"an opening quantity of 0 has a unit price of 0", item("A", "01", "0", "120"),
         {move(false, "A", "0003", 2, "3", "100")},
         {{0, "", "", "0", "0", "0", "0", "0", "120", "0"},
          {1, "", "0003", "0", "0", "3", "100", "-3", "20", "33.33"}}},
        {"dates first, then receipts, then note numbers", item("A", "01", "1", "10"),
         {move(false, "A", "0009", 3, "1", "10"), move(true, "A", "0004", 9, "2", "20"),
          move(true, "A", "0002", 9, "1", "10"), move(false, "A", "0001", 9, "1", "10")},
         {{0, "", "", "0", "0", "0", "0", "1", "10", "10"},
          {1, "", "0009", "0", "0", "1", "10", "0", "0", "10"},
          {2, "0002", "", "1", "10", "0", "0", "1", "10", "10"},
          {3, "0004", "", "2", "20", "0", "0", "3", "30", "10"},
          {4, "", "0001", "0", "0", "1", "10", "2", "20", "10"}}},
        {"an item without movements writes no row, not even its opening",
         item("A", "01", "10", "1000"), {move(true, "B", "0001", 1, "1", "1")}, {}},
    };
    for (const Case& c : cases)
        expectRows(stockBookRows({c.item}, c.movements, kAll, BookKind::Detail), c.rows, c.name);
}

TEST(StockBook, OpeningAndMovementRowsCarryTheirTexts) {
    const std::vector<StockBookRow> detail = stockBookRows(
        {item("A", "01", "10", "1000")}, {move(true, "A", "0006", 5, "6", "660", "331")}, kAll,
        BookKind::Detail);
    ASSERT_EQ(detail.size(), 2u);
    EXPECT_EQ(detail[0].diengiai, text::vni("Toàn ñaàu kyø:"));
    EXPECT_EQ(detail[0].tensp, "Ten A");  // the catalog's name on the opening row
    EXPECT_TRUE(detail[0].ngay.isBlank());
    EXPECT_EQ(detail[0].tkdu, "");
    EXPECT_EQ(detail[1].tensp, "Dong A");  // the note line's own name on a movement
    EXPECT_EQ(detail[1].diengiai, "Nhap 0006");
    EXPECT_EQ(detail[1].ngay, Date(2024, 3, 5));
    EXPECT_EQ(detail[1].tkdu, "331");
    EXPECT_EQ(detail[1].thang, "");

    const std::vector<StockBookRow> card = stockBookRows(
        {item("A", "01", "10", "1000")}, {move(true, "A", "0006", 5, "6", "660", "331")}, kAll,
        BookKind::Card);
    ASSERT_EQ(card.size(), 2u);
    EXPECT_EQ(card[1].tkdu, "");
}

TEST(StockBook, ItemAndGroupRangesAsStoredText) {
    const std::vector<BookItem> items{item("A1", "01", "1", "1"), item("B1", "02", "1", "1"),
                                      item("B2", "  ", "1", "1"), item("C1", "03", "1", "1")};
    // One movement per item, since an item without movements would drop out whatever the range
    // says.
    std::vector<BookMovement> movements;
    for (const char* code : {"A1", "B1", "B2", "C1"})
        movements.push_back(move(true, code, "0001", 1, "1", "1"));
    struct Case {
        BookRange range;
        std::vector<std::string> listed;
    };
    // Codes compare as text: B1 and B2 lie between B and B9, A1 and C1 outside. Both ranges must
    // hold, as the second case shows by losing B2 to its group alone.
    const Case cases[] = {
        {{"B", "B9", "", "99"}, {"B1", "B2"}},
        {{"B", "B9", "01", "99"}, {"B1"}},  // a blank group lies below "01"
        {{"A1", "C1", "02", "02"}, {"B1"}},
        {{"A1", "C1", "  ", "  "}, {"B2"}},
        {{"C1", "A1", "", "99"}, {}},  // a from-code above the to-code selects nothing
    };
    for (const Case& c : cases) {
        std::vector<std::string> listed;
        // A listed item has one opening row, so collecting the rows with stt 0 gives each code
        // once, in book order.
        for (const StockBookRow& row : stockBookRows(items, movements, c.range, BookKind::Detail))
            if (row.stt == 0) listed.push_back(text::trimmed(row.masp));
        EXPECT_EQ(listed, c.listed) << c.range.masp1 << ".." << c.range.masp2 << " / "
                                    << c.range.manhom1 << ".." << c.range.manhom2;
    }
}

// The stock tables of several months in one folder, written by the test.
class Months {
  public:
    const fs::path& folder() const { return m_dir.path(); }

    // Creates the catalog, receipts and issues of a month empty. This has to come before rows are
    // added, because append only opens tables that exist.
    void make(data::Period month) {
        for (const auto* layout : {&data::materialCatalogLayout(), &data::stockReceiptLineLayout(),
                                   &data::stockIssueLineLayout()})
            ASSERT_TRUE(table::Table::create(data::periodFile(folder(), layout->stem, month),
                                             *layout));
    }
    // The quantity and value are the opening stock of that month, not its closing figures; the
    // item lands in group 01.
    void item(data::Period month, const char* masp, const char* slt, const char* thanhtien) {
        append("NLDM", data::materialCatalogLayout(), month,
               ledger::RowWrite().text("masp", masp).text("manhom", "01")
                   .number("slt", d(slt)).number("thanhtien", d(thanhtien)));
    }
    void receipt(data::Period month, const char* masp, Date ngay, const char* qty,
                 const char* value, const char* sophieu = "0001") {
        append("NLNK", data::stockReceiptLineLayout(), month,
               ledger::RowWrite().text("masp", masp).text("sophieu", sophieu).date("ngay", ngay)
                   .number("soluong", d(qty)).number("thanhtien", d(value)).text("co", "331")
                   .text("loaict", "HD").text("soct", "12").text("cua", "Cong ty B"));
    }
    // For an issue the contra account comes from no. The blanks around the reason are there for
    // the merge to trim, and the department PX1 for it to leave out.
    void issue(data::Period month, const char* masp, Date ngay, const char* qty,
               const char* value) {
        append("NLXK", data::stockIssueLineLayout(), month,
               ledger::RowWrite().text("masp", masp).text("sophieu", "0001").date("ngay", ngay)
                   .number("soluong", d(qty)).number("thanhtien", d(value)).text("no", "621")
                   .text("lydoxuat", "  San xuat ").text("bophan", "PX1"));
    }

    // The merge, then the book over every item.
    std::vector<StockBookRow> book(const std::vector<data::Period>& months) {
        // The merge leaves its result in two tables of the same folder, NLTH for the items and
        // DLNX for the movements, and the book is computed from what is read back. Merge, readers
        // and book are thus tested as one chain.
        testing::ScriptedPrompter prompter;
        const Status merged = mergeStockMonths(folder(), months, prompter);
        EXPECT_TRUE(merged) << merged.message();
        auto items = table::Table::open(table::resolveTableFile(folder(), "NLTH.DBF"),
                                        &data::stockRangeItemsLayout());
        auto journal = table::Table::open(table::resolveTableFile(folder(), "DLNX.DBF"),
                                          &data::stockMovementLayout());
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded by
        // hand and an empty book handed back; the tests check the rows before indexing them.
        if (!items || !journal) {
            ADD_FAILURE() << "the merged tables do not open";
            return {};
        }
        auto readItems = readBookItems(**items);
        auto readMovements = readBookMovements(**journal);
        EXPECT_TRUE(readItems && readMovements);
        return stockBookRows(*readItems, *readMovements, kAll, BookKind::OverMonths);
    }

  private:
    // Each row opens and closes its table again, so nothing stays open when the merge or the next
    // row comes to the file. An ASSERT here ends this helper, not the test.
    void append(const char* family, const table::RecordLayout& layout, data::Period month,
                const ledger::RowWrite& row) {
        auto opened = table::Table::open(data::periodFile(folder(), family, month), &layout,
                                         table::OpenMode::ReadWrite);
        ASSERT_TRUE(opened) << opened.status().message();
        ASSERT_TRUE(row.appendTo(**opened));
        ASSERT_TRUE((*opened)->close());
    }

    testing::TempDir m_dir;
};

// An item's book over several months starts from the opening stock of the first month that has the
// item; the openings of later months are neither added nor shown again.
TEST(StockRangeBook, AnItemRunsThroughTheMonthsFromTheRangesOpening) {
    Months m;
    const data::Period jan{1, 2024}, feb{2, 2024}, mar{3, 2024};
    for (const data::Period month : {jan, feb, mar}) m.make(month);
    // March opens with 15 and 1600, which is February's 10 + 5 and 1000 + 600. The book does not
    // restart from it but runs on to 15 - 8 = 7 and 1600 - 880 = 720.
    m.item(jan, "A", "10", "1000");
    m.item(feb, "A", "10", "1000");
    m.item(mar, "A", "15", "1600");
    m.receipt(feb, "A", Date(2024, 2, 10), "5", "600");
    m.issue(mar, "A", Date(2024, 3, 3), "8", "880");
    // First found in February with 3 units on hand: its book starts at 3, not at 0.
    m.item(feb, "B", "3", "300");
    m.item(mar, "B", "2", "200");
    m.issue(feb, "B", Date(2024, 2, 11), "1", "100");

    const std::vector<StockBookRow> rows = m.book({jan, feb, mar});
    // A gives an opening and two movements, B an opening and one. January has no movement and
    // leaves no row.
    ASSERT_EQ(rows.size(), 5u);
    expectRows({rows[0], rows[1], rows[2]},
               {{0, "", "", "0", "0", "0", "0", "10", "1000", "100"},
                {1, "0001", "", "5", "600", "0", "0", "15", "1600", "120"},
                {2, "", "0001", "0", "0", "8", "880", "7", "720", "110"}},
               "A");
    EXPECT_EQ(rows[0].thang, "022024");  // the opening row takes its first movement's month
    EXPECT_EQ(rows[1].thang, "022024");
    EXPECT_EQ(rows[2].thang, "032024");
    EXPECT_EQ(rows[2].diengiai, "San xuat");  // the reason alone, without the department
    EXPECT_EQ(text::trimmed(rows[2].tkdu), "621");
    // The parts of the description keep a fixed width: 12 is padded with blanks, and the
    // document's date, which receipt leaves unset, shows as an empty date between its slashes.
    EXPECT_EQ(rows[1].diengiai, text::vni("Nhaäp theo ") + "HD 12     " + text::vni("ngaøy ") +
                                    "  /  /    " + text::vni(" cuûa: ") + "Cong ty B");
    expectRows({rows[3], rows[4]},
               {{0, "", "", "0", "0", "0", "0", "3", "300", "100"},
                {1, "", "0001", "0", "0", "1", "100", "2", "200", "100"}},
               "B");
}

// The month whose tables hold a note ranks before the note's own date. By date alone 0002 of 29
// December would come before 0005 of 30 December, and by the tag as text 012024 would come before
// 112023; the expected order rules out both.
TEST(StockRangeBook, MonthsMergeInCalendarOrderAndANotesMonthStandsBeforeItsDate) {
    Months m;
    const data::Period nov{11, 2023}, dec{12, 2023}, jan{1, 2024}, feb{2, 2024};
    for (const data::Period month : {nov, dec, jan, feb}) {
        m.make(month);
        m.item(month, "A", "0", "0");
    }
    // Entered in reverse, each dated in its own month but for January's, whose receipt of 29
    // December (past the closing day) belongs to January's notes.
    m.receipt(feb, "A", Date(2024, 2, 2), "1", "10", "0004");
    m.receipt(jan, "A", Date(2024, 1, 20), "1", "10", "0003");
    m.receipt(jan, "A", Date(2023, 12, 29), "1", "10", "0002");
    m.receipt(dec, "A", Date(2023, 12, 30), "1", "10", "0005");
    m.receipt(nov, "A", Date(2023, 11, 15), "1", "10", "0001");

    const std::vector<StockBookRow> rows = m.book({nov, dec, jan, feb});
    std::vector<std::string> order;
    for (const StockBookRow& row : rows)
        if (row.stt > 0) order.push_back(text::trimmed(row.sophieun) + "@" + row.thang);
    EXPECT_EQ(order, (std::vector<std::string>{"0001@112023", "0005@122023", "0002@012024",
                                               "0003@012024", "0004@022024"}));
    ASSERT_FALSE(rows.empty());
    // The openings are 0, so five receipts of 1 each leave 5 on the last row.
    EXPECT_EQ(rows.back().slt, d("5"));
}

// btv reports a cancel and nothing else. An accepted form and one closed without an answer both
// give false, so false must not be read as accepted.
TEST(StockBookDialogs, BtvIsTrueOnlyAfterCancelAndARangeShownIsKeptEvenThen) {
    testing::VoucherMonth month;  // March 2024
    shell::Session session;
    session.ddata1 = month.dataFolder();
    session._th = "03";
    session._nm = "2024";
    testing::ScriptedDialogService dialogs(session);
    KhoangTg start;
    start.th1 = "01";
    // Answers are queued one per dialog and used up in order, so each then stands before the call
    // it serves. The third call below has none queued.
    dialogs.then(testing::cancel());
    EXPECT_TRUE(askStockDialog(dialogs, start).btv);
    dialogs.then(testing::accept({{"th1", "02"}}));
    const StockDialogAnswer<KhoangTg> accepted = askStockDialog(dialogs, start);
    EXPECT_FALSE(accepted.btv);
    EXPECT_EQ(accepted.values.th1, "02");
    EXPECT_FALSE(askStockDialog(dialogs, start).btv);  // closed by the window box: the run goes on

    // Cancel ends the range book's asking, the range shown kept in the settings.
    testing::ScriptedPrompter prompter;
    dialogs.then(testing::cancel());
    // The result has two layers: a truthy outer one says that nothing failed, and the empty
    // optional inside says that the user cancelled. No message box appears for it.
    auto months = askStockMonths(month.dataFolder(), {3, 2024}, prompter, dialogs);
    ASSERT_TRUE(months) << months.message();
    EXPECT_FALSE(months->has_value());
    EXPECT_TRUE(prompter.boxes().empty());
    auto tuthang = shell::readSettingText(month.dataFolder(), "tuthang");
    ASSERT_TRUE(tuthang);
    EXPECT_EQ(text::trimRight(*tuthang), "03/2024");
}

// Takes one field from every row in table order, trimmed. A table that does not open yields its
// message as a single value, so that the comparison in the test fails and prints the reason.
std::vector<std::string> column(const fs::path& file, const char* name) {
    std::vector<std::string> values;
    auto opened = table::Table::open(file);
    if (!opened) return {"<" + opened.message() + ">"};
    for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip())
        values.push_back(text::trimmed((*opened)->getString(name)));
    return values;
}

// March 2024 with two items of group 01: VT01 moves, VT02 does not.
void fillMarch(testing::VoucherMonth& month) {
    // VT01 opens with 10 and 1000, then receives 6 for 660 and issues 4 for 400 on the same day,
    // which gives 1660 and then 1260. VT02 has stock but no movement and so gets no row in the
    // books.
    month.add("NLDM", {{{"masp", "VT01"}, {"tensp", text::vni("Theùp cuoän")}, {"manhom", "01"},
                        {"dvt", "kg"}, {"slt", "10"}, {"thanhtien", "1000"}},
                       {{"masp", "VT02"}, {"tensp", "Xi mang"}, {"manhom", "01"},
                        {"slt", "4"}, {"thanhtien", "40"}}});
    month.add("NLNK", {{{"sophieu", "0006"}, {"stt", "1"}, {"ngay", "20240305"}, {"masp", "VT01"},
                        {"tensp", text::vni("Theùp cuoän")}, {"soluong", "6"},
                        {"thanhtien", "660"}, {"co", "331"}, {"loaict", "HD"}}});
    month.add("NLXK", {{{"sophieu", "0001"}, {"stt", "1"}, {"ngay", "20240305"}, {"masp", "VT01"},
                        {"tensp", text::vni("Theùp cuoän")}, {"soluong", "4"},
                        {"thanhtien", "400"}, {"no", "621"}, {"lydoxuat", "San xuat"},
                        {"bophan", "PX1"}}});
}

TEST(StockBookRuns, TheDetailBookAndTheStockCardWriteTheirFormsAsPdf) {
    testing::VoucherMonth month;
    fillMarch(month);
    const fs::path root = month.dataFolder().parent_path();
    // Both programs fill this one table. Finding exactly three rows again after the second run
    // shows that the old content is replaced, not added to.
    const fs::path book = table::resolveTableFile(month.dataFolder(), "DLTHEKHO.DBF");
    struct Case {
        const char* program;
        std::vector<const char*> shown;
        std::vector<std::string> tkdu;
    };
    // Printed amounts have a dot between thousands and a comma before decimals, so 1660 is looked
    // for as 1.660 and 110 as 110,00. The one-month detail book joins reason and department as San
    // xuat-PX1, and the card leaves the contra accounts blank.
    const Case cases[] = {
        {"sochitiet",
         {"SỔ CHI TIẾT VẬT LIỆU", "Mẫu số S10-DN", "Thép cuộn", "Tồn đầu kỳ:", "1.660",
          "1.260", "110,00", "San xuat-PX1", "Tháng 03 năm 2024"},
         {"", "331", "621"}},
        {"thekho", {"THẺ KHO", "Mẫu số S12-DN", "Thép cuộn", "16,00", "12,00"}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const testing::HeadlessOutcome run = testing::runHeadless(root, {c.program, "manhom1=00", "manhom2=99"});
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        EXPECT_EQ(column(book, "masp"), (std::vector<std::string>{"VT01", "VT01", "VT01"}));
        EXPECT_EQ(column(book, "ttt"), (std::vector<std::string>{"1000", "1660", "1260"}));
        EXPECT_EQ(column(book, "tkdu"), c.tkdu);
        const std::string pdf = testing::pdfText(root / "PDF" / (std::string(c.program) + ".pdf"));
        for (const char* shown : c.shown) EXPECT_NE(pdf.find(shown), std::string::npos) << shown << "\n" << pdf;
    }
    // An item range that holds no movement gives the book empty.
    const testing::HeadlessOutcome none =
        testing::runHeadless(root, {"sochitiet", "masp1=VT02", "masp2=VT02", "manhom1=00", "manhom2=99"});
    ASSERT_EQ(none.status, 0) << none.err << none.out;
    // A range that selects nothing is a valid run: the status is 0, and the rows left by the
    // card's run are gone from the table.
    EXPECT_TRUE(column(book, "masp").empty());
}

TEST(StockBookRuns, TheRangeBookMergesTheMonthsAndRefusesAReversedRange) {
    testing::VoucherMonth month;  // March 2024
    fillMarch(month);
    const fs::path root = month.dataFolder().parent_path();
    const data::Period feb{2, 2024};
    for (const auto* layout : {&data::materialCatalogLayout(), &data::stockReceiptLineLayout()})
        ASSERT_TRUE(table::Table::create(data::periodFile(month.dataFolder(), layout->stem, feb),
                                         *layout));

    // February lacks its issue notes: the month is refused, naming the table.
    const testing::HeadlessOutcome missing =
        testing::runHeadless(root, {"sochitiet_nt", "th1=02", "nm1=2024"});
    // A refused month still ends with status 0, so the refusal can only be told from the message
    // in the output.
    ASSERT_EQ(missing.status, 0) << missing.err << missing.out;
    EXPECT_NE(missing.out.find("Tháng 02 năm 2024 không có số liệu (thiếu bảng NLXK022024.DBF)"),
              std::string::npos)
        << missing.out;

    // With this table in place February is complete, so the next refusal concerns the order of the
    // months.
    ASSERT_TRUE(table::Table::create(data::periodFile(month.dataFolder(), "NLXK", feb),
                                     data::stockIssueLineLayout()));
    const testing::HeadlessOutcome reversed =
        testing::runHeadless(root, {"sochitiet_nt", "th1=03", "nm1=2024", "th2=02", "nm2=2024"});
    ASSERT_EQ(reversed.status, 0) << reversed.err << reversed.out;
    EXPECT_NE(reversed.out.find("Tháng không hợp lệ!"), std::string::npos) << reversed.out;
    const fs::path settings = table::resolveTableFile(month.dataFolder(), "BienChung.dbf");
    EXPECT_EQ(column(settings, "tuthang"), std::vector<std::string>{"03/2024"});
    EXPECT_EQ(column(settings, "denthang"), std::vector<std::string>{"02/2024"});

    // th2 and nm2 are left out, and the range then ends at 03/2024, the month of the data, not at
    // the 02/2024 which the refused run stored.
    const testing::HeadlessOutcome run = testing::runHeadless(
        root, {"sochitiet_nt", "th1=02", "nm1=2024", "manhom1=00", "manhom2=99"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const fs::path book = table::resolveTableFile(month.dataFolder(), "DLTHEKHO.DBF");
    // February holds no movement, so all three rows, the opening among them, carry March's tag.
    EXPECT_EQ(column(book, "thang"), (std::vector<std::string>{"032024", "032024", "032024"}));
    // The last row is the issue. Over months its description is the reason alone, where the
    // one-month detail book prints San xuat-PX1.
    EXPECT_EQ(column(book, "diengiai")[2], "San xuat");
    const std::string pdf = testing::pdfText(root / "PDF" / "sochitiet_nt.pdf");
    for (const char* shown : {"SỔ CHI TIẾT VẬT LIỆU", "Từ tháng 02/2024 đến tháng 03/2024",
                              "032024", "1.260", "Thép cuộn"})
        EXPECT_NE(pdf.find(shown), std::string::npos) << shown << "\n" << pdf;
}

}  // namespace
}  // namespace quvel::stock
