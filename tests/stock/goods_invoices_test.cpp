/*
 * Exercises the goods invoice store for purchases and sales: how it opens and orders a month's
 * tables, proposes new headers, checks and saves headers and lines, deletes them, works out totals
 * and weights, and answers with a stock figure. The fixture writes rows into the month's tables,
 * opens one side over them, drives it as the forms would, then closes it and reads the saved rows
 * back from the files. An edit is begun, changed and handed to its save, and what the user would
 * be told or asked is recorded by a scripted prompter. Deleting and editing act on the row the
 * list stands on, so the tests position the list first. The last tests call the free functions for
 * weight, settings and notes directly.
 */
#include "stock/goods_invoices.h"

#include <gtest/gtest.h>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/range_settings.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::stock {
namespace {

using shell::EditMode;
using shell::EditResult;
using testing::Fields;
using text::Decimal;
using text::vni;

// The settings below repeat this month and year, so the date tests and the tables the fixture
// makes speak of the same March 2024.
const data::Period kMonth{3, 2024};
// Filled by position: month, year, digits of the invoice number, then the warning flag. The tests
// that vary the digits write out the same four values in this order.
const InvoiceSettings kSettings{3, 2024, 5, false};

// The parse result is dereferenced without a test, so the text has to be a valid number.
Decimal d(const char* text) { return *Decimal::parse(text); }

// GoogleTest builds a new fixture for every test, so rows, notes and queued answers do not pass
// from one test to the next. Inside a test they do add up, which is why the tests that loop over
// cases compare counts taken before and after.
class GoodsInvoicesTest : public ::testing::Test {
  protected:
    // Two catalog items that the other tests compute with: A opens the month with 10 in stock and
    // weighs 250 grams a unit, B opens with 11 and has no weight. They stand in different groups,
    // 02 and 01, so that ordering by group and ordering by item give different results.
    void SetUp() override {
        m_month.add("NLDM", {{{"masp", "A"}, {"tensp", "Hang A"}, {"manhom", "02"},
                              {"slt", "10"}, {"cannang", "250"}},
                             {{"masp", "B"}, {"tensp", "Hang B"}, {"manhom", "01"},
                              {"slt", "11"}, {"cannang", "0"}}});
    }
    // Gives null after recording the failure with its message. Callers therefore assert the
    // pointer before using it.
    std::unique_ptr<GoodsInvoices> open(InvoiceSide side, InvoiceSettings settings = kSettings) {
        auto opened = GoodsInvoices::open(m_month.dataFolder(), kMonth, side, settings);
        EXPECT_TRUE(opened) << opened.status().message();
        return opened ? std::move(*opened) : nullptr;
    }
    // The two sides keep their headers in separate table families, so one test body can run for
    // both sides in the same month.
    static const char* headers(InvoiceSide side) {
        return side == InvoiceSide::Purchase ? "HHNK" : "HHXK";
    }
    static const char* lines(InvoiceSide side) {
        return side == InvoiceSide::Purchase ? "NKCT" : "XKCT";
    }
    // The field's values over the month's table of `family`, without their blanks.
    std::vector<std::string> column(const char* family, const char* field) const {
        std::vector<std::string> values = m_month.column(family, field);
        for (std::string& value : values) value = text::trimmed(value);
        return values;
    }
    // Uses a fatal assertion, so it must return void. A failed seek ends this helper only, and the
    // calling test goes on with the list wherever it stands.
    static void goToHeader(GoodsInvoices& invoices, const char* sophieu) {
        ASSERT_TRUE(invoices.headers().seek(sophieu, table::SeekMode::Exact)) << sophieu;
    }
    // A line added through the line form's save.
    static void addLine(GoodsInvoices& invoices, const char* sophieu, const char* masp,
                        const char* manhom, const char* soluong, const char* thanhtien,
                        const char* ck = "0", Prompter* prompter = nullptr) {
        // The helper is static and cannot reach m_prompter. This local one takes the question
        // about a quantity of 0, so such lines do not disturb the boxes and notes a test counts.
        testing::ScriptedPrompter quiet;
        // No header with this number is needed: some tests add lines to a month that has no header
        // rows at all.
        std::optional<InvoiceLineEdit> edit = invoices.beginLine(EditMode::Add, sophieu);
        ASSERT_TRUE(edit);
        edit->line.setText("masp", masp);
        edit->line.setText("manhom", manhom);
        edit->line.setNumber("soluong", d(soluong));
        edit->line.setNumber("thanhtien", d(thanhtien));
        edit->line.setNumber("ck", d(ck));
        ASSERT_EQ(invoices.saveLine(*edit, prompter ? *prompter : quiet), EditResult::Saved);
    }
    std::vector<std::string> noteTexts() const {
        std::vector<std::string> texts;
        for (const auto& note : m_prompter.notes()) texts.push_back(note.text);
        return texts;
    }

    // Rows are added before a side is opened, and saved values are read back after it is closed.
    testing::VoucherMonth m_month{kMonth};
    // Keeps notes and boxes in two lists, and hands out queued answers in order. For the delete
    // questions 0 leaves the row and 1 deletes it.
    testing::ScriptedPrompter m_prompter;
};

TEST_F(GoodsInvoicesTest, OpeningPurgesBlankKeysAndOrdersTheLists) {
    for (InvoiceSide side : {InvoiceSide::Purchase, InvoiceSide::Sales}) {
        // Out of order on purpose, with one blank number in the middle. The highest number stands
        // first in the file, so ending on 00003 shows that the list goes by number and not by file
        // position.
        m_month.add(headers(side), {{{"sophieu", "00003"}, {"ngay", "20240305"}},
                                    {{"sophieu", "     "}, {"ngay", "20240306"}},
                                    {{"sophieu", "00001"}, {"ngay", "20240307"}},
                                    {{"sophieu", "00002"}, {"ngay", "20240308"}}});
        // The third row has an invoice number but a blank item, which is enough for it to be
        // purged. The other four are stored in an order that differs from the one expected below.
        m_month.add(lines(side), {{{"sophieu", "00002"}, {"manhom", "02"}, {"masp", "A"}},
                                  {{"sophieu", "00001"}, {"manhom", "02"}, {"masp", "A"}},
                                  {{"sophieu", "00001"}, {"manhom", "01"}, {"masp", "   "}},
                                  {{"sophieu", "00001"}, {"manhom", "01"}, {"masp", "B"}},
                                  {{"sophieu", "00001"}, {"manhom", "02"}, {"masp", "B"}}});
        auto invoices = open(side);
        ASSERT_TRUE(invoices);
        // The headers stand on the last internal number.
        EXPECT_EQ(invoices->headers().getString("sophieu"), "00003");
        // Each entry joins invoice number, group and item, so 00001, 01 and B give 0000101B.
        std::vector<std::string> order;
        table::Table& t = invoices->lines();
        for (t.goTop(); !t.eof(); t.skip())
            order.push_back(text::trimmed(t.getString("sophieu") + t.getString("manhom") +
                                          t.getString("masp")));
        // Within invoice 00001 item B of group 01 comes before item A of group 02, which proves
        // that the group is compared before the item.
        EXPECT_EQ(order, (std::vector<std::string>{"0000101B", "0000102A", "0000102B",
                                                   "0000202A"}));
        ASSERT_TRUE(invoices->close());
        // Packed: the blank rows are gone from the files.
        EXPECT_EQ(m_month.recordCount(headers(side)), 3u);
        EXPECT_EQ(m_month.recordCount(lines(side)), 4u);
    }
}

// Covers the three fates of a field when a header is added: counted on from the current row,
// carried over unchanged, or started afresh.
TEST_F(GoodsInvoicesTest, ANewHeaderTakesTheNextNumbersAndTheCarriedFields) {
    m_month.add("HHNK", {{{"sophieu", "00041"}, {"ngay", "20240312"}, {"sohd", "0001234"},
                          {"ngayhd", "20240310"}, {"makh", "KH1"}, {"tenkh", "Cong ty"},
                          {"manv", "NV1"}, {"httt", "TM"}, {"ts", "10"}, {"lydo", "Mua"},
                          {"tkno", "156"}, {"tkco", "331"}, {"loaict", "HD"},
                          {"thanhtien", "500"}, {"sotk", "123"}}});
    auto invoices = open(InvoiceSide::Purchase);
    ASSERT_TRUE(invoices);
    std::optional<HeaderEdit> edit = invoices->beginHeader(EditMode::Add, m_prompter);
    ASSERT_TRUE(edit);
    // Both numbers are one more than those of the current row: 00041 gives 00042. The invoice
    // number 0001234 has seven digits, but 1235 comes back on five, as 01235.
    EXPECT_EQ(edit->header.text("sophieu"), "00042");
    EXPECT_EQ(text::trimRight(edit->header.text("sohd")), "01235");
    EXPECT_EQ(edit->header.date("ngay"), Date(2024, 3, 12));
    // The last two pairs expect blanks: the name and sotk are filled in the source row but are not
    // carried. The first pair is spelled out because the type of the braced list is deduced from
    // it.
    for (auto [field, value] : {std::pair{"makh", "KH1"}, {"manv", "NV1"}, {"httt", "TM"},
                                {"lydo", "Mua"}, {"tkno", "156"}, {"tkco", "331"},
                                {"loaict", "HD"}, {"tenkh", ""}, {"sotk", ""}})
        EXPECT_EQ(text::trimRight(edit->header.text(field)), value) << field;
    // The rate is carried while the amount restarts at zero, since a new invoice has no lines yet.
    EXPECT_EQ(edit->header.number("ts"), Decimal(10));
    EXPECT_EQ(edit->header.number("thanhtien"), Decimal());
    EXPECT_TRUE(edit->header.date("ngayhd").isBlank());
    EXPECT_EQ(text::trimRight(edit->storedMakh), "KH1");
    // Captions are compared through tcvn3 and prompter notes through vni. A literal typed for one
    // of the two would not match through the other.
    EXPECT_EQ(edit->caption, text::tcvn3("Thªm sè hãa ®¬n míi"));
    EXPECT_TRUE(m_prompter.notes().empty());

    // The added header was never saved, so the list still stands on 00041 and the edit reads that
    // row with its stored amount of 500.
    const std::optional<HeaderEdit> edited = invoices->beginHeader(EditMode::Edit, m_prompter);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->header.number("thanhtien"), Decimal(500));
    EXPECT_EQ(edited->storedSophieu, "00041");
    EXPECT_EQ(edited->caption, text::tcvn3("Söa sè liÖu hãa ®¬n"));
}

// With no row to stand on there is nothing to edit, so beginHeader returns nothing in Edit mode.
// Add still works: both numbers start at 1 on five digits, and the date stays blank because there
// is no row to carry it from.
TEST_F(GoodsInvoicesTest, OnAnEmptyListTheNumbersStartAtOne) {
    auto invoices = open(InvoiceSide::Purchase);
    ASSERT_TRUE(invoices);
    EXPECT_FALSE(invoices->beginHeader(EditMode::Edit, m_prompter));
    const std::optional<HeaderEdit> edit = invoices->beginHeader(EditMode::Add, m_prompter);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->header.text("sophieu"), "00001");
    EXPECT_EQ(text::trimRight(edit->header.text("sohd")), "00001");
    EXPECT_TRUE(edit->header.date("ngay").isBlank());
}

TEST_F(GoodsInvoicesTest, SalesInvoiceNumbersHaveTheSettingsDigits) {
    // The stored number has six digits, yet the next one is written on the length from the
    // settings: 123 + 1 is 0124 on four digits and 0000124 on seven.
    m_month.add("HHXK", {{{"sophieu", "00007"}, {"soseri", "AA/24"}, {"sohd", "000123"},
                          {"ngay", "20240311"}, {"ngayhd", "20240301"}, {"loaict", "X"}}});
    struct Case {
        int dodai_hd;
        const char* sohd;
    };
    // Lengths the field cannot hold fall back on five digits.
    for (const Case c : {Case{5, "00124"}, {6, "000124"}, {7, "0000124"}, {4, "0124"},
                         {0, "00124"}, {9, "00124"}}) {
        // The length is handed over on opening, so each case opens the side again. Nothing is
        // saved, and every case counts on from 00007 and 000123.
        auto invoices = open(InvoiceSide::Sales, {3, 2024, c.dodai_hd, false});
        ASSERT_TRUE(invoices);
        const std::optional<HeaderEdit> edit = invoices->beginHeader(EditMode::Add, m_prompter);
        ASSERT_TRUE(edit);
        EXPECT_EQ(text::trimRight(edit->header.text("sohd")), c.sohd) << c.dodai_hd;
        EXPECT_EQ(edit->header.text("sophieu"), "00008");
        EXPECT_EQ(text::trimRight(edit->header.text("soseri")), "AA/24");
        // The sales side carries no invoice date and no document kind.
        EXPECT_TRUE(edit->header.date("ngayhd").isBlank());
        EXPECT_EQ(text::trimRight(edit->header.text("loaict")), "");
        ASSERT_TRUE(invoices->close());
    }
}

TEST_F(GoodsInvoicesTest, ANumberItsDigitsCannotHoldIsLeftBlankWithANote) {
    // Each row brings its own pair of numbers to the edge, and the case chooses the row by its
    // internal number.
    m_month.add("HHXK", {{{"sophieu", "99999"}, {"sohd", "9999999"}, {"ngay", "20240311"}},
                         {{"sophieu", "00005"}, {"sohd", "99999"}, {"ngay", "20240311"}}});
    struct Case {
        const char* current;
        int dodai_hd;
        const char* sophieu;
        const char* sohd;
        size_t notes;
    };
    // Whether a number fits depends on the digits allowed: 99999 + 1 needs six, so it is refused
    // on five and becomes 100000 on six. Internal numbers have five digits whatever the setting,
    // so 99999 has no successor even with 7 in the settings.
    const Case cases[] = {
        {"99999", 7, "", "", 2},        // both numbers overflow
        {"00005", 5, "00006", "", 1},   // the invoice number after 99999 on five digits
        {"00005", 6, "00006", "100000", 0},
    };
    for (const Case& c : cases) {
        auto invoices = open(InvoiceSide::Sales, {3, 2024, c.dodai_hd, false});
        ASSERT_TRUE(invoices);
        // Opening leaves the list on the highest internal number, 99999. Without this seek the
        // cases for 00005 would count on from the wrong row.
        goToHeader(*invoices, c.current);
        // A prompter for each case, so that its notes can be counted from zero.
        testing::ScriptedPrompter prompter;
        const std::optional<HeaderEdit> edit = invoices->beginHeader(EditMode::Add, prompter);
        // An overflow does not stop the add: the form still opens, with the number left blank for
        // the user to fill in.
        ASSERT_TRUE(edit);
        EXPECT_EQ(text::trimRight(edit->header.text("sophieu")), c.sophieu) << c.current;
        EXPECT_EQ(text::trimRight(edit->header.text("sohd")), c.sohd) << c.current;
        ASSERT_EQ(prompter.notes().size(), c.notes) << c.current;
        for (const auto& note : prompter.notes()) EXPECT_EQ(note.mode, 301);
        ASSERT_TRUE(invoices->close());
    }
}

// What counts is the month and year of the date ngay. The refused dates cover the month after, the
// month before, the right month in another year, and a blank date.
TEST_F(GoodsInvoicesTest, TheSaveTestsTheCalendarMonthOfTheTestedDate) {
    // With a closing day of 25, 26 March would fall outside a period that ends on that day. The
    // first case shows that the save goes by the calendar month instead.
    m_month.setClosingDay(25);
    struct Case {
        InvoiceSide side;
        const char* ngay;    // YYYYMMDD, "" blank
        const char* ngayhd;  // purchases only
        bool saved;
    };
    const Case cases[] = {
        {InvoiceSide::Purchase, "20240326", "", true},  // after the closing day, still March
        {InvoiceSide::Purchase, "20240401", "", false},
        {InvoiceSide::Purchase, "20230315", "", false},
        {InvoiceSide::Purchase, "", "", false},
        {InvoiceSide::Purchase, "20240310", "20230715", true},  // the invoice date is not tested
        {InvoiceSide::Sales, "20240331", "", true},
        {InvoiceSide::Sales, "20240229", "", false},
    };
    // Numbers run from 10001 to 10007, so no case is refused for a blank or taken number and the
    // date alone decides.
    int added = 0;
    for (const Case& c : cases) {
        auto invoices = open(c.side);
        ASSERT_TRUE(invoices);
        std::optional<HeaderEdit> edit = invoices->beginHeader(EditMode::Add, m_prompter);
        ASSERT_TRUE(edit);
        edit->header.setText("sophieu", std::to_string(10000 + ++added));
        // Set even when the case is blank, because a header added after a saved one begins with
        // that row's date.
        edit->header.setDate("ngay", *c.ngay ? *Date::fromStored(c.ngay) : Date());
        if (*c.ngayhd) edit->header.setDate("ngayhd", *Date::fromStored(c.ngayhd));
        // The prompter and the tables are shared by all cases, so each one measures its own change
        // against these two counts.
        const size_t before = m_prompter.notes().size();
        const size_t rows = m_month.recordCount(headers(c.side));
        const EditResult result = invoices->saveHeader(*edit, m_prompter);
        ASSERT_TRUE(invoices->close());
        if (c.saved) {
            EXPECT_EQ(result, EditResult::Saved) << c.ngay;
            EXPECT_EQ(m_month.recordCount(headers(c.side)), rows + 1) << c.ngay;
            EXPECT_EQ(m_prompter.notes().size(), before) << c.ngay;
        } else {
            EXPECT_EQ(result, EditResult::Refused) << c.ngay;
            EXPECT_EQ(m_month.recordCount(headers(c.side)), rows) << c.ngay;
            ASSERT_EQ(m_prompter.notes().size(), before + 1) << c.ngay;
            EXPECT_EQ(m_prompter.notes().back().text,
                      vni("Ngaøy khoâng phuø hôïp vôùi thaùng hieän haønh"));
            EXPECT_EQ(m_prompter.notes().back().mode, 301);
        }
    }
    // Only two purchase cases were saved: the first without an invoice date, the second with one
    // from July 2023, stored as given.
    EXPECT_EQ(column("HHNK", "ngayhd"), (std::vector<std::string>{"", "20230715"}));
}

TEST_F(GoodsInvoicesTest, TheSaveRefusesABlankATakenOrAnOverlongValue) {
    // Two neighbouring numbers, so that the number proposed after the first is already in use.
    m_month.add("HHNK", {{{"sophieu", "00007"}, {"ngay", "20240305"}},
                         {{"sophieu", "00008"}, {"ngay", "20240306"}}});
    struct Case {
        const char* what;
        const char* sophieu;  // null: as proposed
        const char* tenkh;
        const char* note;     // VNI source, or the field the note names
    };
    const std::string longName(101, 'x');
    const Case cases[] = {
        {"a blank internal number", "     ", "", "Chöa nhaäp soá hoùa ñôn! "},
        {"the proposal after 00007 while 00008 exists", nullptr, "", "Soá hoùa ñôn naøy ñaõ toàn taïi! "},
        {"a name longer than its field", "00009", longName.c_str(), "TENKH"},
    };
    for (const Case& c : cases) {
        auto invoices = open(InvoiceSide::Purchase);
        ASSERT_TRUE(invoices);
        // Standing on 00007 makes the proposal 00008, which exists. From the last row it would be
        // 00009 and the second case would be saved.
        goToHeader(*invoices, "00007");
        std::optional<HeaderEdit> edit = invoices->beginHeader(EditMode::Add, m_prompter);
        ASSERT_TRUE(edit);
        // Null keeps the proposed number, while a string of blanks replaces it. The two must stay
        // distinct for the first two cases.
        if (c.sophieu) edit->header.setText("sophieu", c.sophieu);
        if (*c.tenkh) edit->header.setText("tenkh", c.tenkh);
        const size_t before = m_prompter.notes().size();
        EXPECT_EQ(invoices->saveHeader(*edit, m_prompter), EditResult::Refused) << c.what;
        ASSERT_TRUE(invoices->close());
        EXPECT_EQ(m_month.recordCount("HHNK"), 2u) << c.what;
        ASSERT_EQ(m_prompter.notes().size(), before + 1) << c.what;
        const std::string& note = m_prompter.notes().back().text;
        // Length tells the two kinds of expectation apart: TENKH has five characters and is
        // searched for within the note, while the full sentences are compared whole. A field name
        // of more than six characters would be taken for a sentence.
        if (std::string_view(c.note).size() > 6)
            EXPECT_EQ(note, vni(c.note)) << c.what;
        else
            EXPECT_NE(note.find(c.note), std::string::npos) << c.what << ": " << note;
    }
}

// The test stores no lines, so the new VAT can only come from the amount in the header: 1,450,000
// at 5% is 72,500, and the total becomes 1,522,500.
TEST_F(GoodsInvoicesTest, ANewRateWorksOutTheVatAgainOnOk) {
    m_month.add("HHNK", {{{"sophieu", "00001"}, {"ngay", "20240305"}, {"ts", "10"},
                          {"thanhtien", "1450000"}, {"thuegtgt", "145000"},
                          {"tongcong", "1595000"}}});
    auto invoices = open(InvoiceSide::Purchase);
    ASSERT_TRUE(invoices);
    std::optional<HeaderEdit> edit = invoices->beginHeader(EditMode::Edit, m_prompter);
    ASSERT_TRUE(edit);
    edit->header.setNumber("ts", 5);
    ASSERT_EQ(invoices->saveHeader(*edit, m_prompter), EditResult::Saved);
    ASSERT_TRUE(invoices->close());
    EXPECT_EQ(column("HHNK", "thuegtgt"), (std::vector<std::string>{"72500"}));  // 1,450,000 x 5%
    EXPECT_EQ(column("HHNK", "tongcong"), (std::vector<std::string>{"1522500"}));
}

// Changing the internal number of a saved header has to rewrite its lines as well, since the
// number is what ties them together. The test also checks that tables and row positions obtained
// before the save can still be used after it.
TEST_F(GoodsInvoicesTest, ARenumberedInvoiceCarriesItsLines) {
    m_month.add("HHXK", {{{"sophieu", "00005"}, {"ngay", "20240305"}, {"thanhtien", "100"}},
                         {{"sophieu", "00006"}, {"ngay", "20240306"}}});
    // The three lines of 00005 are spread around one of 00006, so the rewrite has to pick them out
    // by number and leave their neighbour alone.
    m_month.add("XKCT", {{{"sophieu", "00005"}, {"masp", "A"}, {"soluong", "1"}},
                         {{"sophieu", "00006"}, {"masp", "A"}, {"soluong", "2"}},
                         {{"sophieu", "00005"}, {"masp", "B"}, {"soluong", "3"}},
                         {{"sophieu", "00005"}, {"masp", "A"}, {"soluong", "4"}}});
    auto invoices = open(InvoiceSide::Sales);
    ASSERT_TRUE(invoices);
    table::Table& lines = invoices->lines();  // as a list holds it
    table::Table& headers = invoices->headers();
    invoices->showLinesOf("00005");
    goToHeader(*invoices, "00005");
    // Remembered because the list should stand on the same physical row after the save, though its
    // number has changed.
    const uint32_t row = headers.recno();
    std::optional<HeaderEdit> edit = invoices->beginHeader(EditMode::Edit, m_prompter);
    ASSERT_TRUE(edit);
    edit->header.setText("sophieu", "00009");
    edit->header.setText("tenkh", "Khach moi");
    ASSERT_EQ(invoices->saveHeader(*edit, m_prompter), EditResult::Saved);
    EXPECT_TRUE(m_prompter.notes().empty());

    // The tables the lists hold read the new files.
    EXPECT_EQ(headers.recno(), row);
    EXPECT_EQ(headers.getString("sophieu"), "00009");
    EXPECT_EQ(invoices->linesOf("00009").size(), 3u);
    EXPECT_TRUE(invoices->linesOf("00005").empty());
    size_t shown = 0;
    for (lines.goTop(); !lines.eof(); lines.skip()) ++shown;
    EXPECT_EQ(shown, 3u);  // the renumbered invoice's lines are still the ones shown
    // The stock figure follows: 00009's lines now count only from invoice 00009 on.
    EXPECT_EQ(invoices->stockFigure("A", Date(2024, 3, 6), "00006", 0), Decimal(10 - 2));
    // Invoice 00006 sees only its own 2 units of A sold, which leaves 8. From 00009 on the moved
    // quantities 1 and 4 are taken off too, which leaves 3. The final 0 leaves no line out of the
    // count.
    EXPECT_EQ(invoices->stockFigure("A", Date(2024, 3, 6), "00009", 0), Decimal(10 - 2 - 1 - 4));
    // A further save through the same object, to show that writing still reaches the files after
    // the renumber. It is the fifth row in the check below.
    addLine(*invoices, "00009", "B", "01", "1", "10");
    ASSERT_TRUE(invoices->close());

    // Rows keep their places in the file: the numbers were changed where they stood, and the added
    // line follows at the end.
    EXPECT_EQ(column("XKCT", "sophieu"),
              (std::vector<std::string>{"00009", "00006", "00009", "00009", "00009"}));
    EXPECT_EQ(column("HHXK", "sophieu"), (std::vector<std::string>{"00009", "00006"}));
    EXPECT_EQ(column("HHXK", "tenkh"), (std::vector<std::string>{"Khach moi", ""}));
    EXPECT_FALSE(std::filesystem::exists(m_month.dataFolder() / ".goods_invoices"));
}

// A renumber touches two tables, so it must write both or neither. A value too long for the header
// has to be found before the lines are given their new number, or they would belong to an invoice
// that does not exist.
TEST_F(GoodsInvoicesTest, ARenumberThatDoesNotFitWritesNeitherTable) {
    m_month.add("HHNK", {{{"sophieu", "00005"}, {"ngay", "20240305"}}});
    m_month.add("NKCT", {{{"sophieu", "00005"}, {"masp", "A"}},
                         {{"sophieu", "00005"}, {"masp", "B"}}});
    auto invoices = open(InvoiceSide::Purchase);
    ASSERT_TRUE(invoices);
    std::optional<HeaderEdit> edit = invoices->beginHeader(EditMode::Edit, m_prompter);
    ASSERT_TRUE(edit);
    edit->header.setText("sophieu", "00009");
    // The overlong text goes into a field that has nothing to do with the number, so the refusal
    // comes from the length check and not from 00009.
    edit->header.setText("lydo", std::string(36, 'x'));
    EXPECT_EQ(invoices->saveHeader(*edit, m_prompter), EditResult::Refused);
    ASSERT_TRUE(invoices->close());
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    // The note names the file, the row and the field. The file name is the family followed by two
    // digits of month and four of year: HHNK, 03, 2024.
    EXPECT_NE(m_prompter.notes()[0].text.find("HHNK032024.DBF, row 1, field LYDO"), std::string::npos);
    EXPECT_EQ(column("NKCT", "sophieu"), (std::vector<std::string>{"00005", "00005"}));
    EXPECT_EQ(column("HHNK", "sophieu"), (std::vector<std::string>{"00005"}));
}

// Lines would be left without a header if it went first, so the delete is refused before any
// question is put. Once its last line is gone the same header can be deleted.
TEST_F(GoodsInvoicesTest, AHeaderWithLinesCannotBeDeleted) {
    m_month.add("HHNK", {{{"sophieu", "00001"}, {"ngay", "20240305"}},
                         {{"sophieu", "00002"}, {"ngay", "20240305"}}});
    m_month.add("NKCT", {{{"sophieu", "00001"}, {"masp", "A"}}});
    auto invoices = open(InvoiceSide::Purchase);
    ASSERT_TRUE(invoices);
    goToHeader(*invoices, "00001");
    EXPECT_FALSE(invoices->removeHeader(m_prompter, "T"));
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    EXPECT_EQ(m_prompter.notes()[0].text, vni("Soá hoùa ñôn naøy ñaõ coù chi tieát! "));
    EXPECT_TRUE(m_prompter.boxes().empty());  // not even asked

    // Its line deleted first (the second answer leaves it), the header goes.
    invoices->showLinesOf("00001");
    // The first answer leaves the line in place, so the second call asks about the same line and
    // deletes it.
    m_prompter.queueAnswers({0, 1});
    EXPECT_FALSE(invoices->removeLine(m_prompter, "T"));
    EXPECT_TRUE(invoices->removeLine(m_prompter, "T"));
    // The item code is joined in between the two converted pieces of text and is itself not
    // converted.
    EXPECT_EQ(m_prompter.boxes().back().text,
              vni("Baïn coù chaéc chaén muoán xoaù maõ haøng: ") + "A" + vni(" khoâng?"));
    goToHeader(*invoices, "00001");
    m_prompter.queueAnswer(1);
    EXPECT_TRUE(invoices->removeHeader(m_prompter, "T"));
    EXPECT_EQ(m_prompter.boxes().back().text,
              vni("Baïn coù chaéc chaén muoán xoùa soá hoùa ñôn :") + "00001" + vni(" khoâng?"));
    EXPECT_EQ(m_prompter.boxes().back().mode, 222);
    EXPECT_EQ(invoices->headers().getString("sophieu"), "00002");  // the list moves on
    ASSERT_TRUE(invoices->close());
    EXPECT_EQ(column("HHNK", "sophieu"), (std::vector<std::string>{"00002"}));
    // The line of 00001 was the only one in the table, so nothing remains.
    EXPECT_TRUE(column("NKCT", "sophieu").empty());
}

TEST_F(GoodsInvoicesTest, LeavingTheLinesWritesTheHeaderTotals) {
    // Invoice 00003 starts with an item and an amount from earlier. Both have to be replaced, even
    // though its only line comes to nothing.
    m_month.add("HHNK", {{{"sophieu", "00001"}, {"ngay", "20240305"}, {"ts", "10"}},
                         {{"sophieu", "00002"}, {"ngay", "20240305"}, {"ts", "0"}},
                         {{"sophieu", "00003"}, {"ngay", "20240305"}, {"ts", "5"},
                          {"masp", "OLD"}, {"thanhtien", "999"}}});
    auto invoices = open(InvoiceSide::Purchase);
    ASSERT_TRUE(invoices);
    // 00001: the largest line is the item; 00002: equal largest lines, the lower group first,
    // then the first entered; 00003: every line 0.
    addLine(*invoices, "00001", "B", "01", "1", "500000");
    // The last argument is a discount in percent: 1,000,000 less 5% counts as 950,000, still more
    // than the 500,000 of item B.
    addLine(*invoices, "00001", "A", "02", "1", "1000000", "5");
    addLine(*invoices, "00002", "A", "02", "1", "300");
    // All three lines of 00002 are 300. Item A was entered first but is in group 02, so it loses
    // to group 01, and there B was entered before C.
    addLine(*invoices, "00002", "B", "01", "1", "300");
    addLine(*invoices, "00002", "C", "01", "1", "300");
    addLine(*invoices, "00003", "A", "02", "0", "0");
    // The line saves are followed by this call for each invoice, which is what puts the sums of
    // the lines into the header.
    for (const char* sophieu : {"00001", "00002", "00003"})
        ASSERT_TRUE(invoices->writeTotals(sophieu)) << sophieu;
    ASSERT_TRUE(invoices->close());
    // 500,000 + 1,000,000 - 50,000 = 1,450,000. VAT at the header's rate of 10 is 145,000, worked
    // out on the amount after the discount.
    const long long net1 = 500'000 + 1'000'000 - 1'000'000 * 5 / 100;
    const long long vat1 = net1 * 10 / 100;
    EXPECT_EQ(column("HHNK", "thanhtien"),
              (std::vector<std::string>{std::to_string(net1), "900", "0"}));
    EXPECT_EQ(column("HHNK", "thuegtgt"),
              (std::vector<std::string>{std::to_string(vat1), "0", "0"}));
    EXPECT_EQ(column("HHNK", "tongcong"),
              (std::vector<std::string>{std::to_string(net1 + vat1), "900", "0"}));
    // With every line at 0 there is no largest one, so 00003 ends with a blank item and its old
    // one is cleared.
    EXPECT_EQ(column("HHNK", "masp"), (std::vector<std::string>{"A", "B", ""}));
    EXPECT_EQ(column("HHNK", "tensp"), (std::vector<std::string>{"", "", ""}));
    // Checks the expected figures themselves against fixed numbers, so a slip in the formulas
    // above would show up here.
    EXPECT_EQ(net1, 1'450'000);
    EXPECT_EQ(vat1, 145'000);
}

// One edit goes through three saves. A refused save leaves it usable, so the user can correct the
// field and save again.
TEST_F(GoodsInvoicesTest, TheLineSaveRefusesABlankItemAndAsksAboutNoQuantity) {
    m_month.add("HHNK", {{{"sophieu", "00001"}, {"ngay", "20240305"}}});
    auto invoices = open(InvoiceSide::Purchase);
    ASSERT_TRUE(invoices);
    std::optional<InvoiceLineEdit> edit = invoices->beginLine(EditMode::Add, "00001");
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->caption, text::tcvn3("Thªm chi tiÕt hãa ®¬n"));
    EXPECT_EQ(edit->line.text("sophieu"), "00001");
    edit->line.setText("masp", "   ");
    EXPECT_EQ(invoices->saveLine(*edit, m_prompter), EditResult::Refused);
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    EXPECT_EQ(m_prompter.notes()[0].text, vni("Chöa nhaäp maõ haøng"));

    edit->line.setText("masp", " a_new");
    // Again a value too long for its field. The item is filled in by now, so the length is the
    // only ground for refusal.
    edit->line.setText("tensp", std::string(51, 'x'));
    EXPECT_EQ(invoices->saveLine(*edit, m_prompter), EditResult::Refused);
    ASSERT_EQ(m_prompter.notes().size(), 2u);
    EXPECT_NE(m_prompter.notes()[1].text.find("field TENSP"), std::string::npos);

    edit->line.setText("tensp", "Moi");
    EXPECT_EQ(invoices->saveLine(*edit, m_prompter), EditResult::Saved);  // an item not in the catalog
    // Three saves give two boxes: the blank item was refused before the quantity was looked at,
    // while the save with the overlong name had already asked.
    ASSERT_EQ(m_prompter.boxes().size(), 2u);  // the quantity of 0, asked at each save
    EXPECT_EQ(m_prompter.boxes()[1].text, vni("Soá löôïng nhaäp lieäu =0 ?"));
    ASSERT_TRUE(invoices->close());
    EXPECT_EQ(column("NKCT", "masp"), (std::vector<std::string>{"a_new"}));
}

// The form helper enters no weight, so what is stored was worked out from the quantity and the
// catalog's grams per unit.
TEST_F(GoodsInvoicesTest, PurchaseAndSalesLinesWorkOutTheirWeight) {
    for (InvoiceSide side : {InvoiceSide::Purchase, InvoiceSide::Sales}) {
        auto invoices = open(side);
        ASSERT_TRUE(invoices);
        addLine(*invoices, "00001", "A", "02", "12", "0");  // 250 g a unit
        addLine(*invoices, "00001", "B", "01", "12", "0");  // no weight
        // An edit of the quantity weighs again.
        invoices->showLinesOf("00001");
        // The key is invoice number followed by group, 00001 and 02. Left without the item it
        // still finds the line of A, the only one in that group.
        ASSERT_TRUE(invoices->lines().seek("0000102"));
        std::optional<InvoiceLineEdit> edit = invoices->beginLine(EditMode::Edit, "00001");
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->caption, text::tcvn3("Söa chi tiÕt hãa ®¬n"));
        // 12 units of 250 grams are 3,000 grams, which is 3 kg. The integer division is exact
        // here.
        EXPECT_EQ(edit->line.number("trongluong"), Decimal(12 * 250 / 1000));
        ASSERT_TRUE(invoices->close());
        // Item B has a weight of 0 in the catalog, so its line is stored with 0.00 and the save is
        // not refused.
        EXPECT_EQ(column(lines(side), "trongluong"), (std::vector<std::string>{"3.00", "0.00"}));
    }
}

TEST(LineWeightTest, KilogramsFromGramsPerUnitToTwoDecimals) {
    struct Case {
        const char *soluong, *cannang, *kg;
    };
    // Rounding to two decimals happens on the product: 3 x 333 is 999 grams and gives 1.00 kg.
    // Half a hundredth goes up, so 5 grams give 0.01 while 4 give 0.00. Quantities may have
    // decimals, as 2.5 x 1000 shows.
    for (const Case c : {Case{"12", "250", "3.00"}, {"12", "0", "0.00"}, {"3", "333", "1.00"},
                         {"1", "5", "0.01"}, {"1", "4", "0.00"}, {"2.5", "1000", "2.50"}})
        EXPECT_EQ(lineWeight(d(c.soluong), d(c.cannang)).toFixed(2), c.kg) << c.soluong;
}

// The sales example: opening 10; received 20 on 05/03 and 5 on 20/03; sold 8 on invoice 00001
// dated 15/03 and 3 on invoice 00004 dated 02/03.
class StockFigureTest : public GoodsInvoicesTest {
  protected:
    void SetUp() override {
        // The base rows come first: the opening quantities of A and B in the catalog are the start
        // of each stock figure.
        GoodsInvoicesTest::SetUp();
        m_month.add("HHNK", {{{"sophieu", "00001"}, {"ngay", "20240305"}},
                             {{"sophieu", "00002"}, {"ngay", "20240320"}}});
        // The 100 units on 00007 have no header and so no receipt date. They must stay out of
        // every figure, and being so large they would be noticed at once.
        m_month.add("NKCT", {{{"sophieu", "00001"}, {"masp", "A"}, {"soluong", "20"}},
                             {{"sophieu", "00002"}, {"masp", "A"}, {"soluong", "5"}},
                             {{"sophieu", "00007"}, {"masp", "A"}, {"soluong", "100"}},  // no header
                             {{"sophieu", "00001"}, {"masp", "B"}, {"soluong", "1"}}});
        // The higher number has the earlier date, so counting sales by number and counting them by
        // date give different figures.
        m_month.add("HHXK", {{{"sophieu", "00001"}, {"ngay", "20240315"}},
                             {{"sophieu", "00004"}, {"ngay", "20240302"}}});
        m_month.add("XKCT", {{{"sophieu", "00001"}, {"masp", "A"}, {"soluong", "8"}},
                             {{"sophieu", "00004"}, {"masp", "A"}, {"soluong", "3"}}});
    }
};

// The figure is the opening quantity, plus receipts dated up to and including the given day, minus
// sales whose internal number is not above the given one, whatever their dates.
TEST_F(StockFigureTest, PurchasesByReceiptDateAndSalesByInternalNumber) {
    auto invoices = open(InvoiceSide::Sales);
    ASSERT_TRUE(invoices);
    struct Case {
        const char* masp;
        Date ngay;
        const char* sophieu;
        long long figure;
    };
    // In the first case the receipt of 05/03 counts and that of 20/03 does not. Sale 00001 counts
    // though it is dated 15/03, after the day asked for, which gives 22. The third case comes to
    // -1: a figure below zero is returned as it is. Trailing blanks in the item code make no
    // difference, and an unknown item gives 0.
    const Case cases[] = {
        {"A", Date(2024, 3, 10), "00003", 10 + 20 - 8},
        {"A", Date(2024, 3, 20), "00003", 10 + 20 + 5 - 8},
        {"A", Date(2024, 3, 4), "00004", 10 - 8 - 3},
        {"A", Date(2024, 3, 5), "00000", 10 + 20},
        {"A ", Date(2024, 3, 10), "3", 10 + 20 - 8 - 3},  // "3    " sorts after "00004"
        {"B", Date(2024, 3, 31), "99999", 11 + 1},
        {"NONE", Date(2024, 3, 31), "99999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(invoices->stockFigure(c.masp, c.ngay, c.sophieu), Decimal(c.figure))
            << c.masp << " " << c.sophieu;
}

TEST_F(StockFigureTest, TheSavesKeepItCurrentAndAnEditedLineIsLeftOut) {
    auto invoices = open(InvoiceSide::Sales);
    ASSERT_TRUE(invoices);
    const Date ngay(2024, 3, 10);
    // Invoice 00003 has no header here. Its line is counted all the same, because sales go by the
    // number on the line, while receipts need their header for the date.
    addLine(*invoices, "00003", "B", "01", "10", "0");
    EXPECT_EQ(invoices->stockFigure("B", ngay, "00003"), Decimal(11 + 1 - 10));
    // Editing that line: the figure without it is 12, the line's own quantity left out.
    invoices->showLinesOf("00003");
    std::optional<InvoiceLineEdit> edit = invoices->beginLine(EditMode::Edit, "00003");
    ASSERT_TRUE(edit);
    // Passing the line's record number leaves that one line out, so the figure shows what is
    // available to the line being edited.
    EXPECT_EQ(invoices->stockFigure("B", ngay, "00003", edit->recno), Decimal(11 + 1));
    // The line moves to another item: it leaves B's figure and joins A's.
    edit->line.setText("masp", "A");
    ASSERT_EQ(invoices->saveLine(*edit, m_prompter), EditResult::Saved);
    EXPECT_EQ(invoices->stockFigure("B", ngay, "00003"), Decimal(11 + 1));
    // The 10 units now weigh on A: 10 + 20 - 8 - 10 leaves 12.
    EXPECT_EQ(invoices->stockFigure("A", ngay, "00003"), Decimal(10 + 20 - 8 - 10));
    // Deleted, it counts no more.
    invoices->showLinesOf("00003");
    m_prompter.queueAnswer(1);
    ASSERT_TRUE(invoices->removeLine(m_prompter, "T"));
    EXPECT_EQ(invoices->stockFigure("A", ngay, "00003"), Decimal(10 + 20 - 8));
    // The purchase side has no stock figure.
    ASSERT_TRUE(invoices->close());
    auto purchases = open(InvoiceSide::Purchase);
    ASSERT_TRUE(purchases);
    EXPECT_EQ(purchases->stockFigure("A", ngay, "00003"), Decimal());
}

// The settings are stored as text and converted on reading.
TEST_F(GoodsInvoicesTest, TheSettingsAreReadFromTheSettingsTable) {
    struct Case {
        const char* canhbao;
        const char* dodai_hd;
        bool warns;
        int digits;
    };
    // C switches the warning on, while K and a blank both leave it off.
    for (const Case c : {Case{"C", "6", true, 6}, {"K", "7", false, 7}, {" ", "5", false, 5}}) {
        ASSERT_TRUE(shell::writeSettings(m_month.dataFolder(),
                                         {{"canhbao", std::string(c.canhbao)},
                                          {"dodai_hd", std::string(c.dodai_hd)},
                                          {"thang", std::string("04")},
                                          {"nam", std::string("2025")}}));
        const Result<InvoiceSettings> read = readInvoiceSettings(m_month.dataFolder());
        ASSERT_TRUE(read) << read.status().message();
        EXPECT_EQ(read->canhbao, c.warns) << c.canhbao;
        EXPECT_EQ(read->dodai_hd, c.digits);
        // The leading zero of 04 is dropped in the conversion to a number.
        EXPECT_EQ(read->thang, 4);
        EXPECT_EQ(read->nam, 2025);
    }
}

TEST(HeaderNotesTest, TheLengthNotesOfTheNumbers) {
    // The arguments are padded to the field's five places, and blanks do not count as digits: 0001
    // with a blank has four and gets the note.
    EXPECT_EQ(shortNumberNote("0001 "), vni("Soá phieáu xuaát kho ít nhaát goàm 5 chöõ soá"));
    EXPECT_FALSE(shortNumberNote("00001"));
    // Here four digits are enough: 0001 with its blank passes, and only 001 gets a note.
    EXPECT_EQ(rateNote("001  "), vni("Soá hoùa ñôn ít nhaát goàm 4 chöõ soá"));
    EXPECT_FALSE(rateNote("0001 "));
}

TEST(HeaderNotesTest, TheDateNotes) {
    // The current day is a parameter, so the results do not depend on when the test runs.
    const Date today(2024, 3, 12);
    const DateNotes outside = headerDateNotes(Date(2024, 4, 1), kSettings, today);
    EXPECT_EQ(outside.outsideMonth, vni("Ngaøy khoâng phuø hôïp vôùi thaùng hieän haønh"));
    // 1 April is not today either, but only the month is reported: a date outside the month gets
    // the one note. A blank date is treated as outside as well.
    EXPECT_FALSE(outside.notToday);
    EXPECT_TRUE(headerDateNotes(Date(), kSettings, today).outsideMonth);
    const DateNotes other = headerDateNotes(Date(2024, 3, 26), kSettings, today);
    EXPECT_FALSE(other.outsideMonth);
    // The note gives today's date, written day first, and not the date that was entered.
    EXPECT_EQ(other.notToday, vni("Hoâm nay laø ngaøy: ") + "12/03/2024");
    const DateNotes same = headerDateNotes(today, kSettings, today);
    EXPECT_FALSE(same.outsideMonth);
    EXPECT_FALSE(same.notToday);
}

}  // namespace
}  // namespace quvel::stock
