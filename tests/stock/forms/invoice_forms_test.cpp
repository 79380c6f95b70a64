// The purchase and sales invoice programs through their lists and forms, off screen, over a month
// written in the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/ui_test_util.h"
#include "shell/catalog/forms/catalog_list.h"
#include "stock/forms/invoice_header_form.h"
#include "stock/forms/invoice_line_form.h"
#include "stock/forms/invoice_programs.h"
#include "stock/goods_invoices.h"
#include "stock/stock_group_rows.h"
#include "support/recording_frame.h"
#include "support/scripted_prompter.h"
#include "support/test_program_host.h"
#include "support/voucher_month.h"

namespace quvel::stock::forms {
namespace {

using shell::EditMode;
using shell::EditResult;
using shell::forms::CatalogList;
using text::vni;

// Tests the invoices at two levels. InvoiceFormsTest opens GoodsInvoices on a month folder and
// calls the forms' rules directly, reading the boxes and the prompter after each;
// InvoiceProgramTest runs the whole programs and works their lists through the key levels. Stored
// columns are read once the invoices or the program have closed. The catalog rows written in the
// constructor feed the expected numbers, so changing a price, a unit weight or the opening
// quantity there changes the results of several tests.
const data::Period kMonth{3, 2024};
const std::string kLongName = "Thep tam ma kem loai mot, dai sau met A12";  // 41 characters

class InvoiceFormsTest : public ::testing::Test {
  protected:
    // Writes the catalogs before a test body adds its invoices. The codes are picked for prefixes:
    // "a" begins both A1 and A2, and "KH" both customers, so a prefix alone leaves a choice.
    InvoiceFormsTest() {
        // A1 carries the figures most sums start from: opening quantity 10, dongia 250, dongiaban
        // 300 and 250 g per unit. A2 has no cannang, which gives a line without weight.
        m_month.add("NLDM", {{{"masp", "A1"},
                              {"tensp", "Thep tam"},
                              {"dvt", "kg"},
                              {"manhom", "01"},
                              {"slt", "10"},
                              {"dongia", "250"},
                              {"dongiaban", "300"},
                              {"cannang", "250"}},
                             {{"masp", "A2"},
                              {"tensp", "Thep ong"},
                              {"dvt", "m"},
                              {"manhom", "02"},
                              {"dongia", "40"},
                              {"dongiaban", "50"}},
                             {{"masp", "B2"}, {"tensp", "Bua"}, {"dvt", "cai"}}});
        // The forms show these names in tennhom, found through the item's manhom.
        testing::addStockGroups(m_month.dataFolder(), {{{"manhom", "01"}, {"tennhom", "Thep"}},
                                                       {{"manhom", "02"}, {"tennhom", "Ong"}}});
        // KH1 is the first row, and the one taken when the customer list is left where it stands.
        m_month.add("KHDM", {{{"makh", "KH1"},
                              {"tenkh", "Cong ty An Phu"},
                              {"diachi", "12 Le Loi"},
                              {"mst", "0301234567"}},
                             {{"makh", "KH2"},
                              {"tenkh", "Cong ty Binh Minh"},
                              {"diachi", "5 Tran Phu"},
                              {"mst", "0309999999"}}});
    }

    // Uses EXPECT rather than ASSERT because a function that returns a value cannot hold a fatal
    // assertion. On failure it returns null, so the caller has to assert the pointer before using
    // it.
    std::unique_ptr<GoodsInvoices> open(InvoiceSide side, bool canhbao = false) {
        InvoiceSettings settings;
        // The settings name the same month as kMonth, which is passed beside them.
        settings.thang = 3;
        settings.nam = 2024;
        settings.canhbao = canhbao;
        auto opened = GoodsInvoices::open(m_month.dataFolder(), kMonth, side, settings);
        EXPECT_TRUE(opened) << opened.status().message();
        return opened ? std::move(*opened) : nullptr;
    }
    // The line form of a new line of invoice `sophieu` dated `ngay`, or of its first line.
    std::unique_ptr<InvoiceLineForm> openLineForm(GoodsInvoices& invoices, const char* sophieu,
                                                  EditMode mode, Date ngay = Date(2024, 3, 10)) {
        // The lines are narrowed to the invoice before the edit begins, so that an edit starts on
        // that invoice's first line.
        invoices.showLinesOf(sophieu);
        std::optional<InvoiceLineEdit> edit = invoices.beginLine(mode, sophieu);
        EXPECT_TRUE(edit);
        // If beginLine gave nothing, the failure is already recorded and an empty edit stands in,
        // so the optional is never read while empty. The last service, the item lookup, is left
        // empty: in these tests a prefix is settled without a list.
        auto form = std::make_unique<InvoiceLineForm>(invoices, edit ? *edit : InvoiceLineEdit{},
                                                      InvoiceLineServices{m_prompter, ngay, {}});
        // Shown without a modal loop, so the test goes on and calls the rules itself.
        form->show();
        return form;
    }
    // Sets the text without moving the focus, so no leaving or entering rule should be expected
    // from it; the tests call those by name.
    static void type(shell::forms::FieldForm& form, const char* field, const std::string& value) {
        form.box(field)->setText(QString::fromStdString(value));
    }
    // Gives the box's text untrimmed, with the comma for decimals and the point for thousands.
    static std::string shown(shell::forms::FieldForm& form, const char* field) {
        return form.box(field)->text().toStdString();
    }

    testing::VoucherMonth m_month{kMonth};
    testing::ScriptedPrompter m_prompter;
};

// Follows one stored line through the edit form: first it is shown in full, then a name one
// character too long is refused, then the same form saves the name that fits.
TEST_F(InvoiceFormsTest, ThePurchaseEditFormKeepsAFortyCharacterNameAndAPriceInCents) {
    // The longest name the form accepts, one character short of kLongName.
    const std::string name = kLongName.substr(0, 40);
    m_month.add("HHNK", {{{"sophieu", "00001"}, {"ngay", "20240305"}}});
    // The amount agrees with the other figures: 2.50 x 1.25 is 3.125, or 3 in whole units.
    m_month.add("NKCT", {{{"sophieu", "00001"},
                          {"manhom", "01"},
                          {"masp", "A1"},
                          {"tensp", name},
                          {"dvt", "kg"},
                          {"soluong", "2.50"},
                          {"dongia", "1.25"},
                          {"thanhtien", "3"}}});
    auto invoices = open(InvoiceSide::Purchase);
    ASSERT_TRUE(invoices);
    {
        // The block ends the form before the invoices are closed below.
        auto form = openLineForm(*invoices, "00001", EditMode::Edit);
        EXPECT_EQ(form->objectName(), "nl_ctnk_f3");
        EXPECT_EQ(shown(*form, "tensp"), name);
        EXPECT_EQ(shown(*form, "soluong"), "2,50");
        EXPECT_EQ(shown(*form, "dongia"), "1,25");
        // The line stores only manhom 01; the name comes from the group rows.
        EXPECT_EQ(shown(*form, "tennhom"), "Thep");
        // The new-line form's limit: a forty-first character is refused, not cut.
        type(*form, "tensp", kLongName);
        // A refusal must leave both the form and the typed text in place, so that the user can
        // shorten the name.
        EXPECT_EQ(form->save(), EditResult::Refused);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(shown(*form, "tensp"), kLongName);
        type(*form, "tensp", name);
        EXPECT_EQ(form->save(), EditResult::Saved);
    }
    // Closed before the columns are read back from the month's files.
    ASSERT_TRUE(invoices->close());
    // The column is 50 wide, so the limit of 40 belongs to the form and not to the table.
    EXPECT_EQ(m_month.column("NKCT", "tensp"), std::vector<std::string>{text::padRight(name, 50)});
    // Stored with a point, though the box showed 1,25; the cents survive the trip through the
    // form.
    EXPECT_EQ(text::trimmed(m_month.column("NKCT", "dongia").at(0)), "1.25");
    EXPECT_EQ(text::trimmed(m_month.column("NKCT", "soluong").at(0)), "2.50");
}

// Sells 25 from a stock of 22 twice, with the warning on and off. The setting changes only the
// messages: the figure beside the item, the amount and the save are the same in both cases.
TEST_F(InvoiceFormsTest, AShortSaleWarnsWithTheStockFigureOnlyWhenTheWarningIsOn) {
    // The figure for a line of sales invoice 00003 dated 10/03: the opening 10, plus the
    // purchase received on 05/03 (20), not the one of 20/03; minus sale 00001 (8) though it is
    // dated later, not sale 00004 though it is dated earlier: 22.
    m_month.add("HHNK", {{{"sophieu", "00001"}, {"ngay", "20240305"}},
                         {{"sophieu", "00002"}, {"ngay", "20240320"}}});
    m_month.add("NKCT", {{{"sophieu", "00001"}, {"masp", "A1"}, {"soluong", "20"}},
                         {{"sophieu", "00002"}, {"masp", "A1"}, {"soluong", "5"}}});
    // Numbers and dates run against each other on purpose: 00001 is dated after the tested
    // invoices and 00004 before them, so a figure that chose sales by date would come out as 27
    // instead of 22.
    m_month.add("HHXK", {{{"sophieu", "00001"}, {"ngay", "20240315"}},
                         {{"sophieu", "00002"}, {"ngay", "20240310"}},
                         {{"sophieu", "00003"}, {"ngay", "20240310"}},
                         {{"sophieu", "00004"}, {"ngay", "20240302"}}});
    m_month.add("XKCT", {{{"sophieu", "00001"}, {"masp", "A1"}, {"soluong", "8"}},
                         {{"sophieu", "00004"}, {"masp", "A1"}, {"soluong", "3"}}});
    // Invoice 00002 of the same date has the same figure; the line the first case saves on
    // 00003 comes after it.
    struct Case {
        bool canhbao;
        const char* sophieu;
        // In the order they must appear; empty when the case expects silence.
        std::vector<std::string> messages;  // VNI
    };
    // With the warning on, the first message gives the stock, 22, and the second the shortage, 22
    // - 25 = -3. With it off, the same quantity brings no message.
    const Case cases[] = {
        {true,
         "00003",
         {vni("Soá löôïng coøn toàn tröôùc khi xuaát: ") + "         22,00 kg",
          vni("Soá löôïng toàn khoâng ñuû ñeå xuaát!, soá bò thieáu: ") + "         -3,00"}},
        {false, "00002", {}},
    };
    // Counts the lines saved so far, since both cases write to the same month.
    size_t saved = 0;
    for (const Case& c : cases) {
        // Opened anew for each case, because the warning is a setting given at opening.
        auto invoices = open(InvoiceSide::Sales, c.canhbao);
        ASSERT_TRUE(invoices);
        {
            auto form = openLineForm(*invoices, c.sophieu, EditMode::Add);
            EXPECT_EQ(form->objectName(), "nl_ct_f2");
            // Lower case on purpose: leaving the item must still find A1.
            type(*form, "masp", "a1");
            form->leaveItem();
            EXPECT_EQ(shown(*form, "dongia"), "300,00");  // the sale price
            // The box holds a caption and the figure together. The caption is turned from its VNI
            // bytes into screen text, so that it can be matched and cut off.
            const QString lead = ui::screenText(text::Code::Vni, vni("Toàn luõy keá: "));
            const QString figure = form->box("tonluyke")->text();
            EXPECT_TRUE(figure.startsWith(lead)) << figure.toStdString();
            EXPECT_EQ(figure.mid(lead.size()).trimmed(), "22 kg");
            type(*form, "soluong", "25");
            // The prompter keeps the boxes of earlier cases, so only those from this index on
            // belong to this one.
            const size_t before = m_prompter.boxes().size();
            form->leaveQuantity();
            ASSERT_EQ(m_prompter.boxes().size(), before + c.messages.size()) << c.canhbao;
            for (size_t i = 0; i < c.messages.size(); ++i)
                EXPECT_EQ(m_prompter.boxes()[before + i].text, c.messages[i]) << c.canhbao;
            // 25 x 300, the sale price.
            EXPECT_EQ(shown(*form, "thanhtien"), "7.500");
            // The shortage only warns: 25 are saved although 22 are in stock.
            EXPECT_EQ(form->save(), EditResult::Saved) << c.canhbao;
            ++saved;
        }
        ASSERT_TRUE(invoices->close());
        const std::vector<std::string> quantities = m_month.column("XKCT", "soluong");
        // The two sale lines written above, plus one for each case so far.
        ASSERT_EQ(quantities.size(), 2 + saved);
        EXPECT_EQ(text::trimmed(quantities.back()), "25.00") << c.canhbao;
    }
}

// Changing a line must not count its old quantity against itself. With its own 10 taken off as
// well, the figure would be 1 and even the smaller case would warn.
TEST_F(InvoiceFormsTest, AnEditedSaleLineIsLeftOutOfItsOwnStockFigure) {
    // 10 opening + 20 received - 8 on 00001 - 11 on 00002 = 11 before the line of 00003 (10).
    m_month.add("HHNK", {{{"sophieu", "00001"}, {"ngay", "20240305"}}});
    m_month.add("NKCT", {{{"sophieu", "00001"}, {"masp", "A1"}, {"soluong", "20"}}});
    m_month.add("HHXK", {{{"sophieu", "00001"}, {"ngay", "20240301"}},
                         {{"sophieu", "00002"}, {"ngay", "20240302"}},
                         {{"sophieu", "00003"}, {"ngay", "20240310"}}});
    m_month.add("XKCT", {{{"sophieu", "00001"}, {"masp", "A1"}, {"soluong", "8"}},
                         {{"sophieu", "00002"}, {"masp", "A1"}, {"soluong", "11"}},
                         {{"sophieu", "00003"}, {"masp", "A1"}, {"dvt", "kg"}, {"soluong", "10"}}});
    struct Case {
        const char* soluong;
        size_t messages;
    };
    // Taken around the limit of 11: 12 is short by one and brings both messages, while exactly 11
    // is still enough and brings none.
    const Case cases[] = {{"12", 2}, {"11", 0}};
    // One opening serves both cases, as neither saves its form.
    auto invoices = open(InvoiceSide::Sales, true);
    ASSERT_TRUE(invoices);
    for (const Case& c : cases) {
        auto form = openLineForm(*invoices, "00003", EditMode::Edit);
        EXPECT_EQ(form->objectName(), "nl_ct_f3");
        // The item is unchanged, but leaving it is what the test uses to have the figure worked
        // out before it is read.
        form->leaveItem();
        const QString lead = ui::screenText(text::Code::Vni, vni("Toàn luõy keá: "));
        EXPECT_EQ(form->box("tonluyke")->text().mid(lead.size()).trimmed(), "11 kg");
        type(*form, "soluong", c.soluong);
        const size_t before = m_prompter.boxes().size();
        form->leaveQuantity();
        EXPECT_EQ(m_prompter.boxes().size(), before + c.messages) << c.soluong;
    }
}

// The weight per unit is in grams and the line's weight in kilograms. The same rule is checked on
// purchases and sales by saving a line and reading trongluong from that side's table.
TEST_F(InvoiceFormsTest, LeavingTheQuantityWeighsTheLineOnBothSides) {
    struct Case {
        InvoiceSide side;
        const char* masp;
        const char* soluong;
        const char* trongluong;  // kg, as stored
    };
    // 0.5 x 250 g is 0.125 kg, stored as 0.13, so the half is rounded up. A2 has no unit weight
    // and gives 0.00 instead of a refusal.
    const Case cases[] = {
        {InvoiceSide::Purchase, "A1", "12", "3.00"},  // 12 x 250 g
        {InvoiceSide::Sales, "A1", "12", "3.00"},
        {InvoiceSide::Purchase, "A1", "0,5", "0.13"},  // 125 g, to two decimals
        {InvoiceSide::Sales, "A2", "12", "0.00"},      // no weight per unit
    };
    // Both sides get a header 00001, so one number serves whichever side a case opens.
    m_month.add("HHNK", {{{"sophieu", "00001"}, {"ngay", "20240305"}}});
    m_month.add("HHXK", {{{"sophieu", "00001"}, {"ngay", "20240305"}}});
    for (const Case& c : cases) {
        const bool purchase = c.side == InvoiceSide::Purchase;
        auto invoices = open(c.side);
        ASSERT_TRUE(invoices);
        {
            auto form = openLineForm(*invoices, "00001", EditMode::Add);
            type(*form, "masp", c.masp);
            // The item comes before the quantity, because the weight is worked out from the item's
            // unit weight.
            form->leaveItem();
            type(*form, "soluong", c.soluong);
            form->leaveQuantity();
            EXPECT_EQ(form->save(), EditResult::Saved) << c.masp << " " << c.soluong;
        }
        ASSERT_TRUE(invoices->close());
        // The line just saved is the last row of its table; the side decides which table is read.
        EXPECT_EQ(text::trimmed(m_month.column(purchase ? "NKCT" : "XKCT", "trongluong").back()),
                  c.trongluong)
            << (purchase ? "purchase " : "sale ") << c.masp << " " << c.soluong;
    }
}

// Walks one new line through its rules in the order a user meets them: item, price, amount, and
// then a code that does not exist. The form is never saved.
TEST_F(InvoiceFormsTest, TheLineFormTakesTheItemByPrefixAndWorksOutTheAmount) {
    m_month.add("HHNK", {{{"sophieu", "00001"}, {"ngay", "20240305"}}});
    auto invoices = open(InvoiceSide::Purchase);
    ASSERT_TRUE(invoices);
    auto form = openLineForm(*invoices, "00001", EditMode::Add);
    EXPECT_EQ(form->objectName(), "nl_ctnk_f2");
    // "a" begins both A1 and A2. With no lookup given, the first of them is taken.
    type(*form, "masp", "a");
    form->leaveItem();
    // Gathered in a map so that one comparison reports every box that differs.
    const std::map<std::string, std::string> item = {{"masp", shown(*form, "masp")},
                                                     {"tensp", shown(*form, "tensp")},
                                                     {"dvt", shown(*form, "dvt")},
                                                     {"dongia", shown(*form, "dongia")},
                                                     {"tennhom", shown(*form, "tennhom")}};
    const std::map<std::string, std::string> expected = {{"masp", "A1"},
                                                         {"tensp", "Thep tam"},
                                                         {"dvt", "kg"},
                                                         {"dongia", "250,00"},
                                                         {"tennhom", "Thep"}};
    EXPECT_EQ(item, expected);
    type(*form, "soluong", "3");
    type(*form, "dongia", "333,33");
    // Leaving the price works out the amount: 3 x 333.33 is 999.99.
    form->leavePrice();
    EXPECT_EQ(shown(*form, "thanhtien"), "1.000");  // 999.99 to whole units
    // An amount typed over the product only warns.
    type(*form, "thanhtien", "990");
    // 990 differs from the product of 1.000, so a message names the product, and the typed amount
    // stays in the box.
    form->leaveAmount();
    ASSERT_FALSE(m_prompter.boxes().empty());
    EXPECT_EQ(m_prompter.boxes().back().text,
              vni("Thaønh tieàn # (soáng löôïng*ñôn giaù =") + "          1.000)");
    EXPECT_EQ(shown(*form, "thanhtien"), "990");
    // An item the catalog lacks: entering the name or the price says so and changes nothing.
    type(*form, "masp", "ZZ");
    // leaveItem is not called for ZZ, so the boxes still hold what came with A1 and the typed
    // price.
    const size_t before = m_prompter.notes().size();
    form->enterName();
    form->enterPrice();
    // One note from each of the two rules.
    ASSERT_EQ(m_prompter.notes().size(), before + 2);
    EXPECT_EQ(m_prompter.notes().back().text, vni("Maõ haøng chöa coù trong danh muïc"));
    EXPECT_EQ(shown(*form, "tensp"), "Thep tam");
    EXPECT_EQ(shown(*form, "dongia"), "333,33");
}

// A code that matches exactly fills only the blank boxes. Otherwise the customer list opens, and
// the customer chosen there replaces the name too.
TEST_F(InvoiceFormsTest, TheSupplierCodeFillsWhatTheInvoiceLacksOrTakesTheChosenCustomer) {
    // The invoice has its own name for KH1 but no address or tax number, so filling a blank can be
    // told from overwriting.
    m_month.add("HHNK", {{{"sophieu", "00001"},
                          {"ngay", "20240305"},
                          {"makh", "KH1"},
                          {"tenkh", "An Phu (chi nhanh)"}}});
    struct Case {
        const char* typed;
        const char* makh;
        const char* tenkh;
        const char* diachi;
        // Whether leaving the code had to call the customer list.
        bool listOpened;
    };
    const Case cases[] = {
        {"kh1", "KH1", "An Phu (chi nhanh)", "12 Le Loi", false},  // the typed name stays
        {"KH", "KH1", "Cong ty An Phu", "12 Le Loi", true},        // the list's choice replaces
        {"KH9", "KH1", "Cong ty An Phu", "12 Le Loi", true},
    };
    auto invoices = open(InvoiceSide::Purchase);
    ASSERT_TRUE(invoices);
    for (const Case& c : cases) {
        // The header to edit is the one the table stands on. No case saves, so each starts from
        // the same stored header.
        invoices->headers().goTop();
        std::optional<HeaderEdit> edit = invoices->beginHeader(EditMode::Edit, m_prompter);
        ASSERT_TRUE(edit);
        bool listOpened = false;
        InvoiceHeaderForm form(
            *invoices, *edit,
            {m_prompter, Date(2024, 3, 10), [&](table::Table&) { listOpened = true; }});
        form.show();
        EXPECT_EQ(form.objectName(), "hh_nhapkho_f3");
        type(form, "makh", c.typed);
        form.leaveCustomer();
        EXPECT_EQ(listOpened, c.listOpened) << c.typed;
        EXPECT_EQ(shown(form, "makh"), c.makh) << c.typed;
        EXPECT_EQ(shown(form, "tenkh"), c.tenkh) << c.typed;
        EXPECT_EQ(shown(form, "diachi"), c.diachi) << c.typed;
        EXPECT_EQ(shown(form, "mst"), "0301234567") << c.typed;
        // The echo shows the catalog's name in all three cases, even where the invoice keeps its
        // own.
        EXPECT_EQ(shown(form, "echo_tenkh"), "Cong ty An Phu") << c.typed;
    }
}

// Entering the name compares the code in the box with the one the form remembers. Only a changed
// code replaces a name already there, and an unknown code leaves it alone and says so.
TEST_F(InvoiceFormsTest, EnteringTheNameTakesTheNewCustomersOrSaysTheCodeIsMissing) {
    // The stored KH1 is the code the form remembers when it opens.
    m_month.add(
        "HHXK",
        {{{"sophieu", "00001"}, {"ngay", "20240305"}, {"makh", "KH1"}, {"tenkh", "Typed name"}}});
    struct Case {
        const char* makh;
        const char* tenkh;    // the box as it stands
        const char* entered;  // after entering it
        bool note;
    };
    const Case cases[] = {
        {"KH1", "Typed name", "Typed name", false},         // the remembered code keeps a name
        {"KH1", "", "Cong ty An Phu", false},               // and fills a blank one
        {"KH2", "Typed name", "Cong ty Binh Minh", false},  // a new code brings its own
        {"KH7", "Typed name", "Typed name", true},
    };
    auto invoices = open(InvoiceSide::Sales);
    ASSERT_TRUE(invoices);
    for (const Case& c : cases) {
        invoices->headers().goTop();
        std::optional<HeaderEdit> edit = invoices->beginHeader(EditMode::Edit, m_prompter);
        ASSERT_TRUE(edit);
        // Not shown, since the rule is called directly and needs no focus.
        InvoiceHeaderForm form(*invoices, *edit, {m_prompter, Date(2024, 3, 10), {}});
        EXPECT_EQ(form.objectName(), "hh_xuatkho_f3");
        // leaveCustomer is deliberately not called, so the new code reaches the form only through
        // enterName.
        type(form, "makh", c.makh);
        type(form, "tenkh", c.tenkh);
        const size_t before = m_prompter.notes().size();
        form.enterName();
        EXPECT_EQ(shown(form, "tenkh"), c.entered) << c.makh << "/" << c.tenkh;
        // Only KH7 adds a note, so the count also proves that the other cases are silent.
        ASSERT_EQ(m_prompter.notes().size(), before + (c.note ? 1 : 0)) << c.makh;
        if (c.note) {
            EXPECT_EQ(m_prompter.notes().back().text,
                      vni("Maõ khaùch haøng chöa coù trong danh muïc"));
        }
    }
}

// Each case fills the number and the date, calls one rule and counts what it said. Notes and
// message boxes are kept apart, since a rule uses one or the other.
TEST_F(InvoiceFormsTest, TheHeaderFormsNotesWarnWithoutHoldingTheForm) {
    struct Case {
        const char* what;
        const char* sophieu;
        const char* ngay;
        // A pointer to the rule, so that one loop can serve three different rules.
        void (InvoiceHeaderForm::*rule)();
        std::vector<std::string> notes;     // VNI, mode 301
        std::vector<std::string> messages;  // VNI
    };
    // The cases sit on both sides of each limit. 0042 is too short for the internal number, which
    // needs five digits, but long enough for the invoice number, which needs four. A date in April
    // brings only the note about the month and no box about today, although it is not today
    // either.
    const Case cases[] = {
        {"a short internal number",
         "0042",
         "10/03/2024",
         &InvoiceHeaderForm::leaveNumber,
         {vni("Soá phieáu xuaát kho ít nhaát goàm 5 chöõ soá")},
         {}},
        {"five digits", "00042", "10/03/2024", &InvoiceHeaderForm::leaveNumber, {}, {}},
        {"the rate after three digits",
         "042",
         "10/03/2024",
         &InvoiceHeaderForm::leaveRate,
         {vni("Soá hoùa ñôn ít nhaát goàm 4 chöõ soá")},
         {}},
        {"the rate after four", "0042", "10/03/2024", &InvoiceHeaderForm::leaveRate, {}, {}},
        {"a date of another month",
         "00042",
         "01/04/2024",
         &InvoiceHeaderForm::leaveDate,
         {vni("Ngaøy khoâng phuø hôïp vôùi thaùng hieän haønh")},
         {}},
        {"a date that is not today",
         "00042",
         "26/03/2024",
         &InvoiceHeaderForm::leaveDate,
         {},
         {vni("Hoâm nay laø ngaøy: ") + "10/03/2024"}},
        {"today", "00042", "10/03/2024", &InvoiceHeaderForm::leaveDate, {}, {}},
    };
    auto invoices = open(InvoiceSide::Purchase);
    ASSERT_TRUE(invoices);
    for (const Case& c : cases) {
        std::optional<HeaderEdit> edit = invoices->beginHeader(EditMode::Add, m_prompter);
        ASSERT_TRUE(edit);
        // Today is handed to the form as 10 March 2024, so the results do not depend on the day
        // the tests run.
        InvoiceHeaderForm form(*invoices, *edit, {m_prompter, Date(2024, 3, 10), {}});
        type(form, "sophieu", c.sophieu);
        type(form, "ngay", c.ngay);
        // Counted after the boxes are filled, so that only what the rule itself says is compared.
        const size_t notes = m_prompter.notes().size(), boxes = m_prompter.boxes().size();
        (form.*c.rule)();
        ASSERT_EQ(m_prompter.notes().size(), notes + c.notes.size()) << c.what;
        for (size_t i = 0; i < c.notes.size(); ++i) {
            EXPECT_EQ(m_prompter.notes()[notes + i].text, c.notes[i]) << c.what;
            EXPECT_EQ(m_prompter.notes()[notes + i].mode, 301) << c.what;
        }
        ASSERT_EQ(m_prompter.boxes().size(), boxes + c.messages.size()) << c.what;
        for (size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_EQ(m_prompter.boxes()[boxes + i].text, c.messages[i]) << c.what;
    }
}

// The programs over their lists, through their keys.
class InvoiceProgramTest : public InvoiceFormsTest {
  protected:
    // The base has already built the month folder and its catalogs, so the session can point at
    // it. The month and year match kMonth.
    InvoiceProgramTest() {
        m_session.ddata1 = m_month.dataFolder();
        m_session._th = "03";
        m_session._nm = "2024";
        m_session.m_tenct = "Quvel";
        m_session.m_ngaykhoaso = 25;
    }
    // Runs the side's program; `inList` acts on its headers list while it is open, then the
    // list is closed.
    void run(InvoiceSide side, const std::function<void(CatalogList&)>& inList) {
        // Armed before the program starts, because the program returns only once its list has
        // closed. The list is closed here even if it has the wrong type. A fatal assertion inside
        // inList leaves only inList, so the close still happens and the program still ends.
        ui::testing::whenModalShows([&](QWidget* modal) {
            auto* list = qobject_cast<CatalogList*>(modal);
            EXPECT_NE(list, nullptr);
            if (list) inList(*list);
            modal->close();
        });
        side == InvoiceSide::Purchase ? hh_nhapkho(m_hosted.host) : hh_xuatkho(m_hosted.host);
    }
    // Runs `action` on the next list window to come up modal over `over`, once it is active.
    static void whenLookupShows(QWidget* over, std::function<void(CatalogList&)> action) {
        // Polls because the window wanted comes up over another modal one: until then the active
        // modal window is `over` itself, which is passed by. The timer stops before the action
        // runs, as the action may close the list or spin the event loop and must not be started
        // twice. The action is captured by value, since this function returns long before it runs.
        auto* poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [poll, over, action] {
            auto* list = qobject_cast<CatalogList*>(QApplication::activeModalWidget());
            if (!list || list == over || !list->isActiveWindow()) return;
            poll->stop();
            poll->deleteLater();
            action(*list);
        });
        poll->start();
    }
    // The list's text of `field` in row `row`, trimmed.
    static std::string listed(CatalogList& list, int row, const char* field) {
        // The columns are those of the side the list's object name tells, and a field's place
        // among them is also its column in the model.
        const std::vector<shell::CatalogColumn>& columns = invoiceHeaderColumns(
            list.objectName() == "hh_nhapkho" ? InvoiceSide::Purchase : InvoiceSide::Sales);
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].field == field)
                return list.model()
                    ->data(list.model()->index(row, static_cast<int>(i)))
                    .toString()
                    .trimmed()
                    .toStdString();
        // A misspelt field is reported as a failure of its own, not only as a differing value.
        ADD_FAILURE() << "no column " << field;
        return {};
    }

    // The order of these members matters: the context takes references to those before it, and the
    // host takes the context and the key levels.
    shell::Session m_session;
    testing::RecordingFrame m_frame;
    shell::CommandRegistry m_registry;
    FixedClock m_clock{Date(2024, 3, 10)};
    shell::ShellContext m_context{m_session, m_prompter, m_frame, m_registry, m_clock};
    ui::KeyLevels m_keys;
    testing::TestProgramHost m_hosted{m_context, &m_keys};
};

// The windows nest four deep: the headers list, its lines list, the line form and the goods
// lookup. Each callback is armed just before the key or rule that opens its window, and each
// window is closed before the call that opened it can return.
TEST_F(InvoiceProgramTest, AHeaderAndALineTypedThroughTheKeysShowTheirTotalsInTheList) {
    std::string proposed, linesTitle, pickedOn;
    int rowsAfterHeader = 0, linesAfterLine = 0;
    bool keysRested = false;
    std::map<std::string, std::string> totals;
    run(InvoiceSide::Purchase, [&](CatalogList& list) {
        EXPECT_EQ(list.objectName(), "hh_nhapkho");
        EXPECT_EQ(list.windowTitle(),
                  ui::screenText(text::Code::Tcvn3,
                                 text::tcvn3("Danh môc sè hãa ®¬n (F2-Thªm | F3-Söa  | F8-Xãa | "
                                             "F12 In)")));
        ui::testing::whenModalShows([&](QWidget* modal) {
            auto* form = qobject_cast<InvoiceHeaderForm*>(modal);
            ASSERT_NE(form, nullptr);
            // With the form up, the list's keys must find no taker; otherwise F8 or Enter would
            // act on the list underneath.
            keysRested = !m_keys.press(Qt::Key_F8) && !m_keys.press(Qt::Key_Return);
            // The month has no purchase invoices yet, so the number proposed is the first.
            proposed = form->box("sophieu")->text().toStdString();
            form->box("ngay")->setText("12/03/2024");
            form->box("makh")->setText("KH1");
            form->box("ts")->setText("10");
            form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
        // Returns once the form has been saved and closed, so the row count read next already
        // includes the new header.
        EXPECT_TRUE(m_keys.press(Qt::Key_F2));
        rowsAfterHeader = list.model()->rowCount();
        ui::testing::whenModalShows([&](QWidget* modal) {
            auto* lines = qobject_cast<CatalogList*>(modal);
            ASSERT_NE(lines, nullptr);
            linesTitle = lines->windowTitle().toStdString();
            ui::testing::whenModalShows([&](QWidget* modal) {
                auto* form = qobject_cast<InvoiceLineForm*>(modal);
                ASSERT_NE(form, nullptr);
                // The prefix opens the goods lookup on the first item it begins; Enter takes it.
                whenLookupShows(form, [&](CatalogList& goods) {
                    // Reads the row the lookup opened on, then Enter chooses it and closes the
                    // lookup, which lets leaveItem return.
                    pickedOn = text::trimmed(goods.table().getString("masp"));
                    EXPECT_TRUE(m_keys.press(Qt::Key_Return));
                });
                form->box("masp")->setText("a");
                form->leaveItem();
                form->box("soluong")->setText("4");
                // Works out the amount from the quantity just set and the price that came with A1.
                form->leavePrice();
                form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            });
            EXPECT_TRUE(m_keys.press(Qt::Key_F2));
            linesAfterLine = lines->model()->rowCount();
            // Ends the Enter press below, which waits for as long as the lines list is open.
            lines->close();
        });
        EXPECT_TRUE(m_keys.press(Qt::Key_Return));
        // Read from the headers list after the lines list has closed, so it must already show the
        // totals of the new line.
        for (const char* field : {"sophieu", "makh", "thanhtien", "ts", "thuegtgt", "tongcong"})
            totals[field] = listed(list, 0, field);
    });
    EXPECT_TRUE(keysRested);
    EXPECT_EQ(proposed, "00001");
    EXPECT_EQ(rowsAfterHeader, 1);
    EXPECT_EQ(linesTitle,
              ui::screenText(text::Code::Tcvn3, text::tcvn3("CËp nhËt chi tiÕt hãa ®¬n: 00001 "
                                                            "(F2-Thªm | F3-Söa | F8-Xãa)"))
                  .toStdString());
    EXPECT_EQ(linesAfterLine, 1);
    EXPECT_EQ(pickedOn, "A1");
    // 4 x 250 = 1,000; VAT 10 %.
    const std::map<std::string, std::string> expected = {
        {"sophieu", "00001"}, {"makh", "KH1"},     {"thanhtien", "1.000"},
        {"ts", "10"},         {"thuegtgt", "100"}, {"tongcong", "1.100"}};
    EXPECT_EQ(totals, expected);
    // The item was given only to the line, yet the header carries it too.
    EXPECT_EQ(text::trimmed(m_month.column("HHNK", "masp").at(0)), "A1");
    EXPECT_EQ(text::trimmed(m_month.column("NKCT", "trongluong").at(0)), "1.00");  // 4 x 250 g
    // A single pair of calls for the whole program, whatever opened over its list.
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
}

TEST_F(InvoiceProgramTest,
       TheSalesListOpensOnItsLastInvoiceF8KeepsAnInvoiceWithLinesAndF12PrintsIt) {
    // Two invoices, so that opening on the last can be told from opening on the first.
    m_month.add("HHXK", {{{"sophieu", "00001"}, {"ngay", "20240305"}},
                         {{"sophieu", "00002"}, {"ngay", "20240306"}}});
    // Only 00002 has a line, and it is the invoice the list opens on, so F8 meets the refusal
    // without moving.
    m_month.add("XKCT", {{{"sophieu", "00002"}, {"masp", "A1"}, {"soluong", "1"}}});
    std::string current, refusal;
    run(InvoiceSide::Sales, [&](CatalogList& list) {
        EXPECT_EQ(list.objectName(), "hh_xuatkho");
        current = list.table().getString("sophieu");
        EXPECT_TRUE(m_keys.press(Qt::Key_F8));
        // If this fails it leaves only the callback; run still closes the list.
        ASSERT_FALSE(m_prompter.notes().empty());
        refusal = m_prompter.notes().back().text;
        EXPECT_TRUE(m_keys.press(Qt::Key_F12));
        // Printing must leave the list on the invoice it printed.
        EXPECT_EQ(list.table().getString("sophieu"), "00002");
    });
    EXPECT_EQ(current, "00002");
    EXPECT_EQ(refusal, vni("Soá hoùa ñôn naøy ñaõ coù chi tieát! "));
    EXPECT_EQ(m_month.column("HHXK", "sophieu"), (std::vector<std::string>{"00001", "00002"}));
    // Checked before the first report is read. F12 shows just one.
    ASSERT_EQ(m_hosted.reports.shown().size(), 1u);
    EXPECT_EQ(m_hosted.reports.shown()[0].name, "MAU_HDDR");
    // Closing copies the month's invoice tables into the backup folder.
    for (const char* family : {"NLDM", "KHDM", "HHXK", "XKCT", "HHNK", "NKCT"})
        EXPECT_TRUE(
            std::filesystem::exists(data::periodFile(m_month.dataFolder() / "BAK", family, kMonth)))
            << family;
}

}  // namespace
}  // namespace quvel::stock::forms
