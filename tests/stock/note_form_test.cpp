/*
 * Exercises the entry form for receipt and issue lines, first by itself and then through the list
 * programs that open it. The form tests open the notes of one side, type into boxes found by field
 * name and mostly call the form's leave and enter methods directly, without keys or focus. What
 * the user would see is read back from the boxes and from a scripted prompter that keeps its
 * messages in order. The program tests press keys on a shared key stack instead, and act on a
 * modal window from a callback armed before the key that opens it.
 */
#include "stock/forms/note_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>

#include "platform/base/clock.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/ui_test_util.h"
#include "shell/catalog/forms/catalog_list.h"
#include "stock/forms/note_programs.h"
#include "support/recording_frame.h"
#include "support/scripted_prompter.h"
#include "support/test_program_host.h"
#include "support/voucher_month.h"

namespace quvel::stock::forms {
namespace {

using shell::EditMode;
using shell::EditResult;
using text::vni;

// The form services and the session further down name the same month as text, "03" and "2024", and
// the test rows carry March 2024 dates. A change here has to be carried through to all of these.
const data::Period kMonth{3, 2024};

class NoteFormTest : public ::testing::Test {
  protected:
    NoteFormTest() {
        // The codes sort as text, so B10 comes before B2, and the item search cases depend on
        // that. A1 is the one item given stock: 10 units worth 1000, or 100 a unit, which is the
        // starting point for the issue costs below.
        m_month.add("NLDM", {{{"masp", "A1"}, {"tensp", "Thep tam"}, {"dvt", "kg"},
                              {"slt", "10"}, {"thanhtien", "1000"}},
                             {{"masp", "A2"}, {"tensp", "Thep ong"}, {"dvt", "m"}},
                             {{"masp", "B10"}, {"tensp", "Bulong"}, {"dvt", "cai"}},
                             {{"masp", "B2"}, {"tensp", "Bua"}, {"dvt", "cai"}}});
        m_month.addCustomer("KH1", "Cong ty An Phu");
        m_month.addCustomer("KH2", "Cong ty Binh Minh");
    }
    // A failed open is recorded with its status message and gives null, so callers assert on the
    // pointer before using it. The check has to be an EXPECT, because a fatal GoogleTest assertion
    // can stand only in a function that returns void.
    std::unique_ptr<NoteLines> open(NoteSide side) {
        auto opened = NoteLines::open(m_month.dataFolder(), kMonth, side);
        EXPECT_TRUE(opened) << opened.status().message();
        return opened ? std::move(*opened) : nullptr;
    }
    // The form of a new line (or of the first line, when editing), shown.
    std::unique_ptr<NoteForm> openForm(NoteLines& notes, EditMode mode = EditMode::Add) {
        // The position matters in both modes: Edit takes the line the list stands on, and Add
        // copies its header and numbers the new line after it. Going to the top makes the outcome
        // the same for each case of a loop.
        notes.lines().goTop();
        std::optional<LineEdit> edit = notes.beginEdit(mode);
        EXPECT_TRUE(edit);
        // When beginEdit gives nothing the failure is already recorded, and an empty LineEdit
        // stands in so that the empty optional is not dereferenced. The 25 is the closing day and
        // "03" the working month that leaveDate measures a date against.
        auto form = std::make_unique<NoteForm>(
            notes, edit ? *edit : LineEdit{},
            NoteFormServices{m_prompter, 25, "03", m_items, m_customers});
        form->show();
        return form;
    }
    static QString text(NoteForm& form, const char* field) { return form.box(field)->text(); }
    // Setting the text moves no focus, so the rules for leaving a box do not run by themselves. A
    // test types first and then calls the leave method it wants to see, in the order a user would
    // reach the boxes.
    static void type(NoteForm& form, const char* field, const char* value) {
        form.box(field)->setText(QString::fromUtf8(value));
    }

    testing::VoucherMonth m_month{kMonth};
    testing::ScriptedPrompter m_prompter;
    // The lookups record the code they were opened on and choose that row.
    std::vector<std::string> m_itemListOpenedOn, m_customerListOpenedOn;
    // The choice is handed back through the table's position. As the lambda does not move the
    // table, the form takes the row the search had put it on before opening the list.
    shell::LookupList m_items = [this](table::Table& t) {
        m_itemListOpenedOn.push_back(text::trimRight(t.getString("masp")));
    };
    shell::LookupList m_customers = [this](table::Table& t) {
        m_customerListOpenedOn.push_back(text::trimRight(t.getString("makh")));
    };
};

// The unit cost is the value divided by the quantity, rounded to two decimals, and the check
// multiplies back. For 300 and 1.000 the cost is 3,33, and 300 * 3,33 = 999 is not 1.000, so a box
// shows 999. For 4 and 1.001 the cost 250,25 gives back exactly 1.001 and no box shows.
TEST_F(NoteFormTest, TheReceiptValueSetsTheUnitCostAndWarnsWhenTheProductDiffers) {
    struct Case {
        const char* soluong;
        const char* thanhtien;
        const char* dongia;   // as the box shows it
        const char* product;  // in the message, or null when none shows
    };
    // Amounts as the forms show them: points between thousands, a comma before the cents.
    const Case cases[] = {
        {"4", "1.000", "250,00", nullptr},
        {"4", "1.001", "250,25", nullptr},
        {"3", "1.000", "333,33", nullptr},  // 999.99 rounds to 1,000
        {"300", "1.000", "3,33", "999"},
        {"0", "500", "0,00", ""},  // nothing to divide by: the product is 0, shown blank
    };
    auto notes = open(NoteSide::Receipt);
    ASSERT_TRUE(notes);
    for (const Case& c : cases) {
        auto form = openForm(*notes);
        type(*form, "soluong", c.soluong);
        type(*form, "thanhtien", c.thanhtien);
        // The prompter keeps its boxes from one case to the next, so a case is judged by how many
        // were added since this count, not by the total.
        const size_t before = m_prompter.boxes().size();
        form->leaveValue();
        EXPECT_EQ(text(*form, "dongia"), c.dongia) << c.soluong << " / " << c.thanhtien;
        if (!c.product) {
            EXPECT_EQ(m_prompter.boxes().size(), before) << c.soluong << " / " << c.thanhtien;
            continue;
        }
        ASSERT_EQ(m_prompter.boxes().size(), before + 1) << c.soluong << " / " << c.thanhtien;
        const std::string shown = m_prompter.boxes().back().text;
        const std::string lead = vni("Thaønh tieàn # (soáng löôïng*ñôn giaù =");
        EXPECT_EQ(shown.substr(0, lead.size()), lead);
        // The number stands between blanks of padding, so it is trimmed before comparing. In the
        // case of quantity 0 the product is blank and just the closing bracket is left.
        EXPECT_EQ(text::trimmed(shown.substr(lead.size())), std::string(c.product) + ")");
    }
}

// Stock comes from two places: the catalog's opening 10 units worth 1000, and the receipt of 10
// worth 1200 on 5 March, a day before the issue. No case saves its form, so each one starts again
// from the same 20 units.
TEST_F(NoteFormTest, TheIssueFormShowsTheMovingAverageCostOnLeavingTheQuantity) {
    m_month.add("NLNK", {{{"sophieu", "0001"}, {"stt", "1"}, {"ngay", "20240305"}, {"masp", "A1"},
                          {"soluong", "10"}, {"thanhtien", "1200"}}});
    struct Case {
        const char* soluong;
        const char* dongia;
        const char* thanhtien;
        std::vector<std::string> messages;  // VNI
    };
    // An issue beyond the stock is still costed at the average, 25 * 110 = 2.750, but two boxes
    // appear: first the 20 units held and their value of 2.200, then the shortage, 20 - 25 =
    // -5,00.
    const std::vector<Case> cases = {
        // (1,000 + 1,200) / 20 = 110.00 a unit.
        {"15", "110,00", "1.650", {}},
        {"20", "110,00", "2.200", {}},  // the whole stock takes the whole value
        {"25", "110,00", "2.750",
         {vni("Soá löôïng coøn toàn tröôùc khi xuaát: ") + "         20,00" + " kg     " +
              vni(" Trò gía: ") + "          2.200" + vni(" ñ"),
          vni("Soá löôïng toàn khoâng ñuû ñeå xuaát!, soá bò thieáu: ") + "         -5,00"}},
    };
    auto notes = open(NoteSide::Issue);
    ASSERT_TRUE(notes);
    for (const Case& c : cases) {
        auto form = openForm(*notes);
        // The date and the item are filled in before the quantity is left, as the cost depends on
        // what was held of that item by that date. A1 is an exact code, so leaveItem finds it
        // without opening the lookup.
        type(*form, "sophieu", "0001");
        type(*form, "ngay", "06/03/2024");
        type(*form, "masp", "A1");
        form->leaveItem();
        type(*form, "soluong", c.soluong);
        const size_t before = m_prompter.boxes().size();
        form->leaveQuantity();
        EXPECT_EQ(text(*form, "dongia"), c.dongia) << c.soluong;
        EXPECT_EQ(text(*form, "thanhtien"), c.thanhtien) << c.soluong;
        ASSERT_EQ(m_prompter.boxes().size(), before + c.messages.size()) << c.soluong;
        for (size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_EQ(m_prompter.boxes()[before + i].text, c.messages[i]) << c.soluong << " #" << i;
        // The value typed over the cost only warns: the unit cost stays.
        type(*form, "thanhtien", "1");
        // The same method works differently on the two sides. On a receipt the value sets the unit
        // cost; on an issue the average stays in the box, and as the value typed, 1, does not
        // match quantity times cost, one more box appears.
        form->leaveValue();
        EXPECT_EQ(text(*form, "dongia"), c.dongia);
        EXPECT_EQ(m_prompter.boxes().size(), before + c.messages.size() + 1);
    }
}

// Checks that the rule is really tied to leaving the box, using key events in place of a direct
// call to leaveQuantity. There is no receipt this time, so the average is 1000 / 10 = 100,00 and 4
// units cost 400.
TEST_F(NoteFormTest, TabbingOffTheIssueQuantityWorksOutTheCost) {
    auto notes = open(NoteSide::Issue);
    ASSERT_TRUE(notes);
    auto form = openForm(*notes);
    type(*form, "sophieu", "0001");
    type(*form, "ngay", "06/03/2024");
    type(*form, "masp", "A1");
    // A Qt widget has the keyboard focus only while its window is active, so the window is
    // activated first and the test waits for the focus before sending keys.
    form->activateWindow();
    form->box("soluong")->setFocus();
    ASSERT_TRUE(ui::testing::waitUntil([&] { return form->box("soluong")->hasFocus(); }));
    // The quantity box of a new line already shows a number. With its text selected, the typed 4
    // replaces that number instead of being inserted into it.
    form->box("soluong")->selectAll();
    QTest::keyClicks(form->box("soluong"), "4");
    QTest::keyClick(form->box("soluong"), Qt::Key_Tab);
    EXPECT_TRUE(ui::testing::waitUntil([&] { return text(*form, "thanhtien") == "400"; }))
        << text(*form, "thanhtien").toStdString();
    EXPECT_EQ(text(*form, "dongia"), "100,00");
}

// The search ignores case and shortens the typed text until some code begins with it. No code
// begins with B3, so B is tried, and the first code under B in text order is B10. B2X shortens to
// B2, which is a code, yet the list still opens because the text as typed was not one.
TEST_F(NoteFormTest, TheItemSearchTakesAnExactCodeOrOpensTheLookupOnTheNearestItem) {
    struct Case {
        const char* typed;
        const char* listOpenedOn;  // null: the code was found, no list
        const char* masp;
        const char* tensp;
        const char* dvt;
    };
    const Case cases[] = {
        {"a2", nullptr, "A2", "Thep ong", "m"},
        {"A", "A1", "A1", "Thep tam", "kg"},    // a beginning of several codes: the first
        {"B3", "B10", "B10", "Bulong", "cai"},  // the longest beginning any code has
        {"B2X", "B2", "B2", "Bua", "cai"},
        {"Z", "A1", "A1", "Thep tam", "kg"},    // none: the first item
        {"", "A1", "A1", "Thep tam", "kg"},
    };
    auto notes = open(NoteSide::Receipt);
    ASSERT_TRUE(notes);
    for (const Case& c : cases) {
        // The record is emptied for each case, so the comparison below also proves that the list
        // opened exactly once.
        m_itemListOpenedOn.clear();
        auto form = openForm(*notes);
        type(*form, "masp", c.typed);
        form->leaveItem();
        if (c.listOpenedOn)
            EXPECT_EQ(m_itemListOpenedOn, std::vector<std::string>{c.listOpenedOn}) << c.typed;
        else
            EXPECT_TRUE(m_itemListOpenedOn.empty()) << c.typed;
        EXPECT_EQ(text(*form, "masp"), c.masp) << c.typed;
        EXPECT_EQ(text(*form, "tensp"), c.tensp) << c.typed;
        EXPECT_EQ(text(*form, "dvt"), c.dvt) << c.typed;
    }
}

// The same customer search serves both sides, but the name goes into a different box: cua on a
// receipt, bophan on an issue. A part code such as KH opens the list on the first customer it
// fits, KH1.
TEST_F(NoteFormTest, TheCustomerCodeFillsTheSuppliersOrTheReceiversName) {
    struct Case {
        NoteSide side;
        const char* typed;
        const char* listOpenedOn;
        const char* makh;
        const char* nameField;
        const char* name;
    };
    const Case cases[] = {
        {NoteSide::Receipt, "kh2", nullptr, "KH2", "cua", "Cong ty Binh Minh"},
        {NoteSide::Issue, "KH1", nullptr, "KH1", "bophan", "Cong ty An Phu"},
        {NoteSide::Issue, "KH", "KH1", "KH1", "bophan", "Cong ty An Phu"},
    };
    for (const Case& c : cases) {
        m_customerListOpenedOn.clear();
        auto notes = open(c.side);
        ASSERT_TRUE(notes);
        auto form = openForm(*notes);
        type(*form, "makh", c.typed);
        form->leaveCustomer();
        EXPECT_EQ(m_customerListOpenedOn.empty(), c.listOpenedOn == nullptr) << c.typed;
        EXPECT_EQ(text(*form, "makh"), c.makh) << c.typed;
        EXPECT_EQ(text(*form, c.nameField), c.name) << c.typed;
    }
}

// Both sides get a stored line whose name and unit differ from the catalog's, "Old name" and "t"
// against "Thep tam" and "kg". That difference shows where the text came from: an edit that keeps
// A1 must keep the stored pair, and one that moves to B10 must take the catalog's.
TEST_F(NoteFormTest, TheNameAndUnitComeFromTheCatalogOrANoteSaysTheItemIsMissing) {
    m_month.add("NLNK", {{{"sophieu", "0001"}, {"stt", "1"}, {"masp", "A1"}, {"tensp", "Old name"},
                          {"dvt", "t"}}});
    m_month.add("NLXK", {{{"sophieu", "0001"}, {"stt", "1"}, {"masp", "A1"}, {"tensp", "Old name"},
                          {"dvt", "t"}}});
    struct Case {
        const char* what;
        NoteSide side;
        EditMode mode;
        const char* masp;
        const char* tensp;  // after entering the name, then the unit
        const char* dvt;
        std::vector<const char*> notes;  // VNI source
    };
    // For an unknown item two notes are left, and what is in the boxes stays: blank on a new line,
    // the stored text on an edited one. The second note has its own wording on a new receipt, so
    // the texts are listed case by case.
    const Case cases[] = {
        {"a new receipt of an unknown item", NoteSide::Receipt, EditMode::Add, "ZZ", "", "",
         {"Maõ haøng chöa coù trong danh muïc", "Nguyeân lieäu chöa coù trong danh muïc"}},
        {"a new issue of an unknown item", NoteSide::Issue, EditMode::Add, "ZZ", "", "",
         {"Maõ haøng chöa coù trong danh muïc", "Maõ haøng chöa coù trong danh muïc"}},
        {"an edited receipt, unknown item", NoteSide::Receipt, EditMode::Edit, "ZZ", "Old name", "t",
         {"Maõ haøng chöa coù trong danh muïc", "Maõ haøng chöa coù trong danh muïc"}},
        {"a new line takes the catalog's", NoteSide::Receipt, EditMode::Add, "B2", "Bua", "cai", {}},
        {"an edit keeping its item keeps its name", NoteSide::Issue, EditMode::Edit, "A1",
         "Old name", "t", {}},
        {"an edit to another item takes its name", NoteSide::Issue, EditMode::Edit, "b10", "Bulong",
         "cai", {}},
    };
    for (const Case& c : cases) {
        auto notes = open(c.side);
        ASSERT_TRUE(notes);
        auto form = openForm(*notes, c.mode);
        type(*form, "masp", c.masp);
        const size_t before = m_prompter.notes().size();
        // The name is entered before the unit, and the notes are compared in that order, so
        // swapping the two calls would break the first case.
        form->enterName();
        form->enterUnit();
        EXPECT_EQ(text(*form, "tensp"), c.tensp) << c.what;
        EXPECT_EQ(text(*form, "dvt"), c.dvt) << c.what;
        ASSERT_EQ(m_prompter.notes().size(), before + c.notes.size()) << c.what;
        for (size_t i = 0; i < c.notes.size(); ++i) {
            EXPECT_EQ(m_prompter.notes()[before + i].text, vni(c.notes[i])) << c.what;
            EXPECT_EQ(m_prompter.notes()[before + i].mode, 301);
        }
    }
}

// A day after the closing day, 25, counts towards the next month. So 26/02 belongs to March and
// passes, while 26/03 belongs to April and warns. The year plays no part, which is why 10/03/2023
// passes too.
TEST_F(NoteFormTest, LeavingTheDateWarnsOfADateOutsideTheWorkingMonth) {
    struct Case {
        const char* ngay;
        bool warns;
    };
    const Case cases[] = {{"26/02/2024", false}, {"26/03/2024", true}, {"10/03/2024", false},
                          {"10/03/2023", false}};
    auto notes = open(NoteSide::Receipt);
    ASSERT_TRUE(notes);
    for (const Case& c : cases) {
        auto form = openForm(*notes);
        type(*form, "ngay", c.ngay);
        const size_t before = m_prompter.notes().size();
        form->leaveDate();
        // The count must be right before notes().back() is read; otherwise a note left by an
        // earlier case could be taken for this one.
        ASSERT_EQ(m_prompter.notes().size(), before + (c.warns ? 1 : 0)) << c.ngay;
        if (c.warns) {
            EXPECT_EQ(m_prompter.notes().back().text, vni("Ngaøy khoâng hôïp vôùi thaùng hieän haønh"));
            EXPECT_EQ(m_prompter.notes().back().mode, 301);
        }
    }
}

TEST_F(NoteFormTest, OkSavesAndClosesARefusalKeepsTheFormOpen) {
    auto notes = open(NoteSide::Receipt);
    ASSERT_TRUE(notes);
    auto form = openForm(*notes);
    type(*form, "sophieu", "0007");
    type(*form, "ngay", "12/03/2024");
    type(*form, "no", "152");
    type(*form, "soluong", "4");
    type(*form, "thanhtien", "1.000");
    // No leave method runs in this test, so the unit cost is typed as well, 1.000 / 4 = 250,00.
    type(*form, "dongia", "250,00");
    EXPECT_EQ(form->save(), EditResult::Refused);  // no item yet
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(m_prompter.notes().back().text, vni("Chöa nhaäp maõ haøng"));
    // The form was refused but not closed, so the values typed before are still in it and only the
    // item has to be added. leaveItem is not called: the save itself accepts b2 and stores it as
    // B2, padded to the 15 characters of the field.
    type(*form, "masp", "b2");
    EXPECT_EQ(form->save(), EditResult::Saved);
    EXPECT_FALSE(form->isVisible());
    ASSERT_TRUE(notes->close());
    EXPECT_EQ(m_month.column("NLNK", "masp"), std::vector<std::string>{text::padRight("B2", 15)});
    EXPECT_EQ(m_month.column("NLNK", "sophieu"), std::vector<std::string>{"0007"});
    // The boxes use a point for thousands and a comma for decimals, while the table holds plain
    // numbers: 1.000 is stored as 1000 and 250,00 as 250.00.
    EXPECT_EQ(text::trimmed(m_month.column("NLNK", "thanhtien").at(0)), "1000");
    EXPECT_EQ(text::trimmed(m_month.column("NLNK", "dongia").at(0)), "250.00");
}

// The programs over the list, through their keys.
class NoteProgramTest : public NoteFormTest {
  protected:
    NoteProgramTest() {
        // The session tells the programs where the data is and which month to work in, so the
        // folder, "03" and "2024" must match the month the fixture built.
        m_session.ddata1 = m_month.dataFolder();
        m_session._th = "03";
        m_session._nm = "2024";
        m_session.m_tenct = "Quvel";
        m_session.m_ngaykhoaso = 31;
        m_month.add("NLNK",
                    {{{"sophieu", "0005"}, {"stt", "1"}, {"ngay", "20240312"}, {"masp", "A2"}},
                     {{"sophieu", "0005"}, {"stt", "3"}, {"ngay", "20240312"}, {"no", "152"},
                      {"co", "331"}, {"nguoigiao", "Tran Van An"}, {"cua", "Cong ty B"},
                      {"taikho", "Kho 1"}, {"makh", "KH1"}, {"masp", "A1"}, {"soluong", "2"},
                      {"thanhtien", "50"}},
                     {{"sophieu", "0006"}, {"stt", "1"}, {"ngay", "20240314"}, {"masp", "B2"}}});
    }
    // Runs NL_nhapkho (or NL_xuatkho); `inList` acts on its list while it is open, then the list
    // is closed.
    void runReceipts(const std::function<void(shell::forms::CatalogList&)>& inList,
                     NoteSide side = NoteSide::Receipt) {
        const bool receipts = side == NoteSide::Receipt;
        // The callback is armed before the program starts, as the program keeps control while its
        // list is open. Code after a call to runReceipts therefore runs once the list is gone, and
        // what a test wants to check later it copies into its own variables.
        ui::testing::whenModalShows([&](QWidget* modal) {
            auto* list = qobject_cast<shell::forms::CatalogList*>(modal);
            EXPECT_NE(list, nullptr);
            if (list) {
                EXPECT_EQ(list->objectName(), receipts ? "NL_nhapkho" : "NL_xuatkho");
                inList(*list);
            }
            // The window is closed even when it is not the expected list, so that the program can
            // return and the failure is reported.
            modal->close();
        });
        receipts ? NL_nhapkho(m_hosted.host) : NL_xuatkho(m_hosted.host);
    }
    // Runs `action` on the next list window to come up modal over a form, once it is active.
    static void whenListShows(std::function<void(QWidget*)> action) {
        // An ordinary wait for a modal window would not do, since the form is modal already. The
        // timer looks for an active modal window that is a CatalogList; the list under the form
        // does not match, because the form is the active modal window while it is on top.
        auto* poll = new QTimer;
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, [poll, action] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!qobject_cast<shell::forms::CatalogList*>(modal) || !modal->isActiveWindow()) return;
            // The timer stops before the action runs, so a tick that comes while the action
            // handles events cannot start it a second time. The action was captured by value
            // because this function returns long before the list shows.
            poll->stop();
            poll->deleteLater();
            action(modal);
        });
        poll->start();
    }
    // Leaves the table on the line it finds. The line number is compared as a number, so its
    // padding does not matter, while sophieu is compared as stored and needs a number that fills
    // the field, such as "0005".
    static void goToLine(table::Table& lines, const char* sophieu, int stt) {
        for (lines.goTop(); !lines.eof(); lines.skip())
            if (lines.getString("sophieu") == sophieu && lines.getNumber("stt") == text::Decimal(stt))
                return;
        ADD_FAILURE() << "no line " << sophieu << "/" << stt;
    }

    shell::Session m_session;
    testing::RecordingFrame m_frame;
    shell::CommandRegistry m_registry;
    FixedClock m_clock{Date(2024, 3, 10)};
    // Members are built in the order they are declared. The context is given the session, frame,
    // registry and clock, and the host is given the context and the keys, so both have to stay
    // below what they are built from.
    shell::ShellContext m_context{m_session, m_prompter, m_frame, m_registry, m_clock};
    ui::KeyLevels m_keys;
    testing::TestProgramHost m_hosted{m_context, &m_keys};
};

TEST_F(NoteProgramTest, F2OnTheThirdLineOfANoteProposesItsNextLineWithItsHeader) {
    std::map<std::string, QString> proposed;
    QString formName;
    runReceipts([&](shell::forms::CatalogList& list) {
        EXPECT_EQ(list.windowTitle(),
                  ui::screenText(text::Code::Tcvn3,
                                 text::tcvn3("Danh môc vËt liÖu, s¶n phÈm, hµng hãa (F2-Thªm | "
                                             "F3-Söa  | F8-Xãa | F12 In)")));
        goToLine(list.table(), "0005", 3);
        list.refresh();
        // Armed before F2 is pressed, because the key press returns only after the form has
        // closed. The boxes are read inside the callback, while the form still exists.
        ui::testing::whenModalShows([&](QWidget* form) {
            formName = form->objectName();
            // The list's keys rest while the form is open.
            EXPECT_FALSE(m_keys.press(Qt::Key_F8));
            EXPECT_FALSE(m_keys.press(Qt::Key_Return));
            for (const char* field : {"sophieu", "stt", "ngay", "no", "co", "nguoigiao", "cua",
                                      "taikho", "makh", "masp", "soluong"})
                proposed[field] = form->findChild<QLineEdit*>(QString::fromLatin1(field))->text();
            form->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        });
        EXPECT_TRUE(m_keys.press(Qt::Key_F2));
    });
    EXPECT_EQ(formName, "nl_nhapkho_f2");
    const std::map<std::string, QString> expected = {
        {"sophieu", "0005"}, {"stt", "4"},          {"ngay", "12/03/2024"},
        {"no", "152"},       {"co", "331"},         {"nguoigiao", "Tran Van An"},
        {"cua", "Cong ty B"}, {"taikho", "Kho 1"},  {"makh", "KH1"},
        {"masp", ""},        {"soluong", "0,00"}};
    EXPECT_EQ(proposed, expected);
    EXPECT_EQ(m_month.recordCount("NLNK"), 3u);  // cancelled: nothing written
    // The frame gets one true and one false over the whole run, so opening and cancelling the form
    // adds no call of its own.
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
}

// Uses the program's real item list in place of the recording lookup, with both windows modal at
// once. Typing b matches no code exactly, so the list opens on B10, the first code under B, and
// moving down one row gives B2.
TEST_F(NoteProgramTest, TabbingOffAPartCodeOpensTheItemListAndTheNameFollowsTheChoice) {
    std::string listOpenedOn;
    std::map<std::string, QString> filled;
    runReceipts(
        [&](shell::forms::CatalogList&) {
            ui::testing::whenModalShows([&](QWidget* modal) {
                auto* form = qobject_cast<NoteForm*>(modal);
                ASSERT_NE(form, nullptr);
                EXPECT_EQ(form->objectName(), "nl_xuatkho_f2");
                // Has to be armed before Tab is sent, since leaving the code box is what opens the
                // item list.
                whenListShows([&](QWidget* items) {
                    auto* list = qobject_cast<shell::forms::CatalogList*>(items);
                    ASSERT_NE(list, nullptr);
                    listOpenedOn = text::trimmed(list->table().getString("masp"));
                    list->table().skip();  // the user moves down to B2 and takes it
                    // Enter goes to the window on top. Pressed on the item list it takes the row,
                    // whereas on the list of notes the same key opens the form for a new line.
                    EXPECT_TRUE(m_keys.press(Qt::Key_Return));
                });
                QLineEdit* code = form->box("masp");
                code->setFocus();
                ASSERT_TRUE(ui::testing::waitUntil([&] { return code->hasFocus(); }));
                QTest::keyClicks(code, "b");
                QTest::keyClick(code, Qt::Key_Tab);  // on to the name, which the search fills
                EXPECT_TRUE(ui::testing::waitUntil(
                    [&] { return form->box("dvt")->text() == "cai"; }));
                QTest::qWait(30);  // the name's own rule has run after the search
                for (const char* field : {"masp", "tensp", "dvt"}) filled[field] = form->box(field)->text();
                form->reject();
            });
            EXPECT_TRUE(m_keys.press(Qt::Key_F2));
        },
        NoteSide::Issue);
    EXPECT_EQ(listOpenedOn, "B10");
    const std::map<std::string, QString> expected = {
        {"masp", "B2"}, {"tensp", "Bua"}, {"dvt", "cai"}};
    EXPECT_EQ(filled, expected);
    // The name's rule leaves a note for an unknown item, so an empty record shows that it saw B2
    // and not the typed b. GoogleTest evaluates the streamed text only on a failure, so front() is
    // not called on an empty record.
    EXPECT_TRUE(m_prompter.notes().empty()) << m_prompter.notes().front().text;
}

// Enter on the list does the same as F2, and Command1 saves where Command2 cancels. The list
// stands on 0005/1 when the key is pressed, so the new line joins that note.
TEST_F(NoteProgramTest, EnterAddsALineThatTheListThenShows) {
    int rowsAfter = 0;
    runReceipts([&](shell::forms::CatalogList& list) {
        ui::testing::whenModalShows([&](QWidget* modal) {
            auto* form = qobject_cast<NoteForm*>(modal);
            ASSERT_NE(form, nullptr);
            form->box("masp")->setText("B10");
            form->box("soluong")->setText("1");
            form->box("thanhtien")->setText("30");
            form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
        EXPECT_TRUE(m_keys.press(Qt::Key_Return));
        // Read as soon as the key press returns and before the list closes, so the fourth row
        // proves that the open list was brought up to date.
        rowsAfter = list.model()->rowCount();
    });
    EXPECT_EQ(rowsAfter, 4);
    EXPECT_EQ(m_month.recordCount("NLNK"), 4u);
    // The columns come in the order the records were written, so the new line is the last one,
    // although it sorts between 0005/1 and 0005/3 in the list.
    EXPECT_EQ(text::trimmed(m_month.column("NLNK", "masp").back()), "B10");
    EXPECT_EQ(m_month.column("NLNK", "stt").back(), "   2");  // after the first line, 0005/1
}

TEST_F(NoteProgramTest, TheDeleteQuestionsSecondButtonLeavesTheLineAndEnterStillAdds) {
    struct Case {
        int answer;
        std::vector<std::string> left;  // the items left in 0005
    };
    const Case cases[] = {{kAnswerNo, {"A2", "A1"}}, {kAnswerYes, {"A2"}}};
    for (const Case& c : cases) {
        bool formAfter = false;
        runReceipts([&](shell::forms::CatalogList& list) {
            goToLine(list.table(), "0005", 3);
            // The answer is queued before F8, because the question is asked and answered while the
            // key is being handled.
            m_prompter.queueAnswer(c.answer);
            EXPECT_TRUE(m_keys.press(Qt::Key_F8));
            // Closing the form without saving keeps the tables as the delete left them. The
            // callback notes the form's name, which shows that Enter still reaches the list after
            // either answer.
            ui::testing::whenModalShows([&](QWidget* form) {
                formAfter = form->objectName() == "nl_nhapkho_f2";
                form->close();
            });
            EXPECT_TRUE(m_keys.press(Qt::Key_Return));
        });
        EXPECT_TRUE(formAfter) << c.answer;
        const std::string question =
            vni("Baïn coù chaéc chaén muoán xoùa maõ haøng ") + "A1" + vni(" khoâng?");
        EXPECT_EQ(m_prompter.boxes().back().text, question);
        EXPECT_EQ(m_prompter.boxes().back().mode, 222);
        // The program's next opening drops the deleted line for good.
        auto notes = open(NoteSide::Receipt);
        ASSERT_TRUE(notes);
        std::vector<std::string> left;
        for (notes->lines().goTop(); !notes->lines().eof(); notes->lines().skip())
            if (notes->lines().getString("sophieu") == "0005")
                left.push_back(text::trimmed(notes->lines().getString("masp")));
        EXPECT_EQ(left, c.left) << c.answer;
    }
}

// The list stands on 0006, which is not the first note, so B2 in the printed row shows that the
// current note was chosen. The table's position is checked after printing, since a move to another
// line would make the next key act on the wrong note.
TEST_F(NoteProgramTest, F12PrintsTheCurrentNoteAndTheListStaysOnItsLine) {
    runReceipts([&](shell::forms::CatalogList& list) {
        goToLine(list.table(), "0006", 1);
        EXPECT_TRUE(m_keys.press(Qt::Key_F12));
        EXPECT_EQ(list.table().getString("sophieu"), "0006");
    });
    ASSERT_EQ(m_hosted.reports.shown().size(), 1u);
    const report::ShownReport& shown = m_hosted.reports.shown()[0];
    EXPECT_EQ(shown.name, "phieunhap");
    ASSERT_FALSE(shown.rows.empty());
    const auto& names = shown.fieldNames;
    // The report gives its field names and its row values as parallel lists, so the position of
    // MASP among the names is the index of the item in each row.
    const auto masp = std::find(names.begin(), names.end(), "MASP");
    ASSERT_NE(masp, names.end());
    EXPECT_EQ(text::trimmed(shown.rows[0][static_cast<size_t>(masp - names.begin())]), "B2");
}

}  // namespace
}  // namespace quvel::stock::forms
