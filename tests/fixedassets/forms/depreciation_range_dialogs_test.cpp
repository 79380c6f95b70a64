// The depreciation reports' range dialogs on the one dialog form, off screen, over small catalogs:
// the lookup on leaving a code field (a typed beginning, a blank field, an empty catalog, a code
// the catalog has), what the boxes take, the fully-depreciated word, Esc, the report kind's
// drop-down, which register the asset-file fields list; the descriptions' fields and labels; the
// headless answers; the starting bounds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "data/catalog_tables.h"
#include "data/fixed_asset_tables.h"
#include "data/stock_book_tables.h"
#include "fixedassets/depreciation_range_dialogs.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "quvel-dataset/answered_dialog_service.h"
#include "shell/dialogs/forms/qt_dialog_service.h"
#include "support/dialog_driver.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::fixedassets {
namespace {

namespace fs = std::filesystem;
using Row = std::vector<std::pair<const char*, std::string>>;

// Must agree with the month and year put in the session by the fixture: the month's register is
// written under this period, and khoang_hoso is expected to list that one.
constexpr data::Period kMonth{1, 2024};

// The table is created only when its file is missing, so a second call on the same catalog adds to
// the rows already there. With no rows it still leaves a valid empty table. A failed assertion
// leaves this helper only, but it counts as fatal, and one raised while the fixture is being
// constructed keeps the test body from running.
void addRows(const fs::path& file, const table::RecordLayout& layout, const std::vector<Row>& rows) {
    if (!fs::exists(file)) ASSERT_TRUE(table::Table::create(file, layout));
    auto opened = table::Table::open(file, &layout, table::OpenMode::ReadWrite);
    ASSERT_TRUE(opened) << opened.message();
    for (const Row& row : rows) {
        ASSERT_TRUE((*opened)->append());
        // Fields the row does not name stay as append left them; that is how a file with a name
        // but no number is made for the starting bounds.
        for (const auto& [field, value] : row) ASSERT_TRUE((*opened)->replace(field, value));
    }
    // The table is closed before any dialog looks into it, and an error on closing is reported
    // here, not in a later lookup.
    ASSERT_TRUE((*opened)->close());
}

// The boxes carry the variable names of the value structs (mabophan1, tatca), the name boxes their
// own (txtTen1). Callers use the result at once, so the box must exist; a test that a box is
// absent asks findChild directly.
QLineEdit* box(QWidget& dialog, const char* name) { return testing::child<QLineEdit>(dialog, name); }

// Leaves the box by Tab, its lookup (if any) run.
void leave(QWidget& dialog, const char* name) {
    QLineEdit* edit = box(dialog, name);
    // Tab leaves only the box that has the focus, so the focus is set first. A box already filled
    // by the caller can then be looked up without typing a key.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    // Lets whatever the change of focus queued run before the caller reads the boxes or the
    // recorded lists.
    QCoreApplication::processEvents();
}

// Sends real key presses because setText would go past a validator, and the tests are about what a
// box accepts from the keyboard. The box is cleared first, since it opens with the caller's value;
// empty keys therefore simply leave it blank.
void typeInto(QWidget& dialog, const char* name, const char* keys) {
    QLineEdit* edit = box(dialog, name);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, keys);
}

// Turns the Unicode text on screen back into the stored VNI bytes, so that it can be compared with
// a text::vni literal. Codes are plain ASCII and are compared without this.
std::string shown(QWidget& dialog, const char* name) {
    return ui::storedText(text::Code::Vni, box(dialog, name)->text());
}

// Command1 accepts the dialog; Command2 is the button that cancels it.
void ok(QWidget& dialog) { dialog.findChild<QPushButton*>("Command1")->click(); }

// To be called before the ask, which does not return until its dialog is closed. The action runs
// while the dialog is open and has to end it by OK, Cancel, Esc or close; each further ask needs
// its own call.
void whenOpen(std::function<void(QWidget&)> act) {
    testing::whenDialogOpen<QWidget>(std::move(act));
}

// Every test gets a fresh folder of small catalogs. The lookup lists are replaced by recorders, so
// no list window has to be driven: a recorder notes the row on which the lookup placed the catalog
// and leaves it there, and that row's code is the one the field takes.
class RangeDialogs : public ::testing::Test {
  protected:
    RangeDialogs() {
        // The dialogs find their catalogs through the session, so its folder has to be the one
        // filled below.
        session.ddata1 = dir.path();
        session._th = "01";
        session._nm = "2024";
        const fs::path folder = dir.path();
        // 10 and 12 share a beginning, so typing 1 shows that the first match is taken, while 3
        // begins none of the codes.
        addRows(departmentCatalog(folder).file, data::departmentLayout(),
                {{{"mabophan", "10"}, {"tenbophan", text::vni("Phoøng keá toaùn")}},
                 {{"mabophan", "12"}, {"tenbophan", text::vni("Phaân xöôûng")}},
                 {{"mabophan", "20"}, {"tenbophan", text::vni("Kho")}}});
        // An existing table with no rows, a different case from the goods group catalog, whose
        // file is not created at all.
        addRows(assetGroupCatalog(folder).file, data::assetGroupLayout(), {});  // empty
        addRows(assetCodeCatalog(folder).file, data::assetCodeLayout(),
                {{{"matscd", "MAY01"}, {"tentscd", text::vni("Maùy tieän")}},
                 {{"matscd", "XE01"}, {"tentscd", text::vni("Xe taûi")}}});
        addRows(methodCatalog(folder).file, data::depreciationMethodLayout(),
                {{{"mappkh", "01"}, {"tenppkh", text::vni("Ñöôøng thaúng")}}});
        // The month's register and the gathered one hold different numbers, so a recorded number
        // tells which of the two was listed: 0002 or 0005 here, 0007 or 0009 there.
        addRows(monthAssetFileCatalog(folder, kMonth).file, data::assetRegisterLayout(),
                {{{"mahoso", "0002"}}, {{"mahoso", "0005"}}});
        addRows(rangeAssetFileCatalog(folder).file, data::assetRegisterLayout(),
                {{{"mahoso", "0007"}}, {{"mahoso", "0009"}}});
        const auto record = [this](const char* key) {
            return [this, key](table::Table& catalog) {
                listed.push_back(catalog.eof() ? std::string()
                                               : text::trimRight(catalog.getString(key)));
            };
        };
        lists.departments = record("mabophan");
        lists.assetGroups = record("manhom");
        lists.assetCodes = record("matscd");
        lists.methods = record("mappkh");
        lists.assetFiles = record("mahoso");
    }

    testing::TempDir dir;
    shell::Session session;
    testing::ScriptedPrompter prompter;
    shell::LookupLists lists;
    // Grows over all the dialogs of one test, so a test that asks twice sees both entries in
    // order.
    std::vector<std::string> listed;  // the code each list opened on
    // Declared after the members its initialiser uses, since members are initialised in order of
    // declaration. The constructor body fills the session and the lists only after that.
    shell::forms::QtDialogService qt{nullptr, session, prompter, lists};
};

// The box drops the trailing blank of the caller's code. 1 is no department, but it begins 10 and
// 12; the list opens on 10, and its code and name go into the boxes and come back in the range.
// The second code is not visited and returns as given.
TEST_F(RangeDialogs, ATypedBeginningOpensTheListOnTheFirstCodeItBegins) {
    whenOpen([this](QWidget& dialog) {
        // The dialog is named after its description, and the caption, stored in TCVN3, appears in
        // Unicode.
        EXPECT_EQ(dialog.objectName().toStdString(), "khoang_bophan");
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Chọn thông số");
        EXPECT_EQ(box(dialog, "mabophan1")->text().toStdString(), "1");  // "1 " as given
        leave(dialog, "mabophan1");
        EXPECT_EQ(listed, std::vector<std::string>{"10"});
        EXPECT_EQ(shown(dialog, "txtTen1"), text::vni("Phoøng keá toaùn"));
        ok(dialog);
    });
    const auto range = askRange(qt, KhoangBophan{"1 ", "20", "", ""});
    ASSERT_TRUE(range);
    EXPECT_EQ(range->mabophan1, "10");
    EXPECT_EQ(range->tenbophan1, text::vni("Phoøng keá toaùn"));
    EXPECT_EQ(range->mabophan2, "20");
}

TEST_F(RangeDialogs, ABlankFieldLeftOpensTheListOnTheFirstRowAndTakesItsCodeAndName) {
    whenOpen([this](QWidget& dialog) {
        leave(dialog, "matscd2");
        EXPECT_EQ(listed, std::vector<std::string>{"MAY01"});
        EXPECT_EQ(box(dialog, "matscd2")->text().toStdString(), "MAY01");
        EXPECT_EQ(shown(dialog, "txtTen2"), text::vni("Maùy tieän"));
        ok(dialog);
    });
    const auto range = askRange(qt, KhoangMatscd{"XE01", "", "", ""});
    ASSERT_TRUE(range);
    // The code comes back padded to the 15 characters of its field although the box shows it
    // without blanks; the name is not padded.
    EXPECT_EQ(range->matscd2, text::padRight("MAY01", 15));
    EXPECT_EQ(range->tentscd2, text::vni("Maùy tieän"));
}

TEST_F(RangeDialogs, ACodeTheCatalogLacksAndBeginsNoneOpensTheListOnTheFirstRow) {
    whenOpen([this](QWidget& dialog) {
        // None of 10, 12 and 20 begins with 3, so the list opens on 10 and the typed 3 is replaced
        // by it.
        typeInto(dialog, "mabophan2", "3");
        leave(dialog, "mabophan2");
        EXPECT_EQ(listed, std::vector<std::string>{"10"});  // no shorter beginning is tried
        EXPECT_EQ(box(dialog, "mabophan2")->text().toStdString(), "10");
        ok(dialog);
    });
    ASSERT_TRUE(askRange(qt, KhoangBophan{"10", "12", "", ""}));
}

TEST_F(RangeDialogs, AnEmptyCatalogLeavesTheCodeAndItsNameBlank) {
    whenOpen([this](QWidget& dialog) {
        leave(dialog, "manhom1");
        EXPECT_EQ(listed, std::vector<std::string>{""});  // the list opened, on no row
        EXPECT_EQ(box(dialog, "manhom1")->text().toStdString(), "");
        EXPECT_EQ(shown(dialog, "txtNhom1"), "");
        ok(dialog);
    });
    // The caller's 05 is there to be lost: with no row to take, leaving the box blanks it, and the
    // code returns as two blanks, the width of the field.
    const auto range = askRange(qt, KhoangNhomts{"05", "", "", ""});
    ASSERT_TRUE(range);
    EXPECT_EQ(range->manhom1, "  ");
    EXPECT_EQ(range->tennhom1, "");
    EXPECT_EQ(range->manhom2, "  ");  // never left: blank as the caller gave it
}

TEST_F(RangeDialogs, ACodeTheCatalogHasShowsItsNameAndOpensNoList) {
    whenOpen([this](QWidget& dialog) {
        EXPECT_EQ(shown(dialog, "txtTen1"), "");  // names are blank on opening
        leave(dialog, "mappkh1");
        EXPECT_TRUE(listed.empty());
        EXPECT_EQ(shown(dialog, "txtTen1"), text::vni("Ñöôøng thaúng"));
        ok(dialog);
    });
    // 01 is the catalog's one method, an exact match, so leaving the box only fills in the name.
    const auto range = askRange(qt, KhoangPpkh{"01", "01", "", ""});
    ASSERT_TRUE(range);
    EXPECT_EQ(range->tenppkh1, text::vni("Ñöôøng thaúng"));
}

// Keys typed into a box of a dialog, and what the box then shows.
struct Typing {
    const char* field;
    const char* keys;
    // Read while the box still has the focus, before a lookup on leaving it could replace the
    // text.
    const char* shows;
};

// Opens the dialog of `Values`, types each, and leaves it by Esc.
template <class Values>
void typeEach(shell::DialogService& dialogs, std::vector<Typing> typings) {
    whenOpen([typings](QWidget& dialog) {
        for (const Typing& t : typings) {
            SCOPED_TRACE(t.field);
            typeInto(dialog, t.field, t.keys);
            EXPECT_EQ(box(dialog, t.field)->text().toStdString(), t.shows);
        }
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // Esc must give an empty result even though keys were typed; the types are checked here for
    // each dialog along with its boxes.
    EXPECT_FALSE(askRange(dialogs, Values{}));
}

// Refused characters are dropped one by one and the rest kept: a1b2 gives 12 and 0x0y5 gives 005,
// leading zeros included. Letters typed in lower case into an asset or item code are raised
// instead, and the item code also keeps its hyphen: ab-1 gives AB-1.
TEST_F(RangeDialogs, AssetCodesTurnUpperCaseAndFileGroupAndDepartmentFieldsTakeDigitsOnly) {
    typeEach<KhoangMatscd>(qt, {{"matscd1", "xe0a", "XE0A"}, {"manhom1", "a1b2", "12"}});
    typeEach<KhoangHoso>(qt, {{"mahoso1", "0x0y5", "005"}, {"manhom2", "z3", "3"}});
    typeEach<KhoangBophan>(qt, {{"mabophan1", "q7", "7"}});
    typeEach<KhoangPpkh>(qt, {{"mappkh2", "m1", "1"}});
    typeEach<KhoangNhom1Nt>(qt, {{"manhom1", "x2", "2"}, {"masp1", "ab-1", "AB-1"}});
}

// The box itself keeps what was typed, a small c too; only the word beside it and
// takesFullyDepreciated tell C from everything else, and the two must agree.
TEST_F(RangeDialogs, TheFullyDepreciatedBoxSaysCoOnlyForAnUpperCaseC) {
    struct Case {
        const char* typed;
        const char* word;
    };
    for (const Case& c : {Case{"c", "Khoâng"}, Case{"C", "Coù"}, Case{"K", "Khoâng"},
                          Case{"", "Khoâng"}}) {
        SCOPED_TRACE(c.typed);
        whenOpen([c](QWidget& dialog) {
            EXPECT_EQ(shown(dialog, "txtTatca"), "");  // blank until the box is left
            typeInto(dialog, "tatca", c.typed);
            leave(dialog, "tatca");
            EXPECT_EQ(shown(dialog, "txtTatca"), text::vni(c.word));
            ok(dialog);
        });
        // The dialog opens with C, so the blank case is a box that was cleared, and the word is
        // seen to stay blank on opening even for a value that would say yes.
        const auto range = askRange(qt, KhoangHoso1{"0002", "0005", "C", "", ""});
        ASSERT_TRUE(range);
        EXPECT_EQ(text::trimRight(range->tatca), c.typed);
        EXPECT_EQ(takesFullyDepreciated(range->tatca), std::string(c.typed) == "C");
    }
}

TEST_F(RangeDialogs, EscAndCancelGiveNothingBackAndOkGivesBtvTrue) {
    const auto escape = [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
    whenOpen(escape);
    EXPECT_FALSE(askRange(qt, KhoangPpkh{"01", "01", "", ""}));
    whenOpen(escape);
    // btv goes in as true, so the false that comes back shows that Esc resets it and does not just
    // leave it alone. askRange turns the same flag into an empty result.
    EXPECT_FALSE(qt.ask(KhoangPpkh{"01", "01", "", "", "", "", "", "", true}).btv);
    whenOpen([](QWidget& dialog) { dialog.findChild<QPushButton*>("Command2")->click(); });
    EXPECT_FALSE(askRange(qt, KhoangNhomts{}));
    whenOpen([](QWidget& dialog) { dialog.close(); });
    EXPECT_FALSE(askRange(qt, KhoangNhomts{}));  // the window box leaves btv false
    // OK without visiting a box: blank codes are accepted and no lookup is needed.
    whenOpen(ok);
    EXPECT_TRUE(qt.ask(KhoangNhomts{}).btv);
}

TEST_F(RangeDialogs, TheReportKindIsADropDownShowingTheCallersValue) {
    for (const char* kind : {kAllocation142Kind, kDepreciationTableKind}) {
        SCOPED_TRACE(kind);
        whenOpen([kind](QWidget& dialog) {
            auto* list = testing::child<QComboBox>(dialog, "loaibc1");
            ASSERT_NE(list, nullptr);
            // Not editable, so an answer can only be one of the three kinds listed below.
            EXPECT_FALSE(list->isEditable());
            EXPECT_EQ(testing::shownChoice(dialog, "loaibc1"), kind);
            ASSERT_EQ(list->count(), 3);
            EXPECT_EQ(list->itemText(0).toStdString(), "BANG KHAU HAO");
            EXPECT_EQ(list->itemText(1).toStdString(), "BANG PHAN BO 142");
            EXPECT_EQ(list->itemText(2).toStdString(), "BANG PHAN BO 242");
            // Item 2 is the third kind, and its text, not its index, is what the range must carry
            // back.
            list->setCurrentIndex(2);
            ok(dialog);
        });
        const auto range = askRange(qt, KhoangHosoNt{"0007", "0009", "", "", kind});
        ASSERT_TRUE(range);
        EXPECT_EQ(text::trimRight(range->loaibc1), "BANG PHAN BO 242");
    }
}

// khoang_hoso lists the working month's register, khoang_hoso_nt and khoang_hoso_nt1 the
// gathered KHTSTH; no asset-file field has a name box.
TEST_F(RangeDialogs, TheAssetFileFieldsListTheirOwnRegisterAndShowNoName) {
    // 9 begins neither 0002 nor 0005, so the list opens on the first file of the month, 0002.
    whenOpen([this](QWidget& dialog) {
        typeInto(dialog, "mahoso1", "9");
        leave(dialog, "mahoso1");
        // Asked for directly, since a missing child is the expected result here and findChild
        // gives null for it.
        EXPECT_EQ(dialog.findChild<QLineEdit*>("txtTen1"), nullptr);
        ok(dialog);
    });
    auto month = askRange(qt, KhoangHoso{"", "0005", "", ""});
    ASSERT_TRUE(month);
    EXPECT_EQ(month->mahoso1, "0002");
    whenOpen([this](QWidget& dialog) {
        // Here the 0 does begin a number, and the first one it begins in the gathered register is
        // 0007.
        typeInto(dialog, "mahoso1", "0");
        leave(dialog, "mahoso1");
        ok(dialog);
    });
    auto range = askRange(qt, KhoangHosoNt1{"", "0009"});
    ASSERT_TRUE(range);
    EXPECT_EQ(range->mahoso1, "0007");
    EXPECT_EQ(range->mahoso2, "0009");  // the caller's, not shown
    EXPECT_EQ(listed, (std::vector<std::string>{"0002", "0007"}));
}

// The fields of each dialog in order and their labels as stored: VNI but for the item pair
// and the month range, TCVN3.
TEST(RangeDialogDescriptions, EachDialogHasItsFieldsAndLabels) {
    // Serves both for what a description gave and for what is expected, so the two can be compared
    // part by part. The vectors make the order of the fields count, not only their presence.
    struct Case {
        std::string dialog;
        std::vector<std::string> names;
        std::vector<std::string> labels;
    };
    const std::string dep1 = text::vni("Töø maõ boä phaän:"), dep2 = text::vni("Ñeán maõ boä phaän:");
    const std::string grp1 = text::vni("Töø maõ nhoùm taøi saûn:"),
                      grp2 = text::vni("Ñeán maõ nhoùm taøi saûn:");
    const std::string file1 = text::vni("Töø maõ hoà sô:"), file2 = text::vni("Ñeán maõ hoà sô:");
    const std::string one = text::vni("Maõ hoà sô:");
    const std::string full = text::vni("Bao goàm caû hoà sô ñaõ khaáu hao heát (C/K):");
    // The folder need not exist: names, labels and captions come from the description alone, with
    // no catalog read.
    const shell::DialogPlace place{"/nowhere", kMonth};
    // Generic, so that each value struct picks its own describe. The structs are passed empty, and
    // the caption, the same for every dialog, is checked here once for each.
    const auto of = [&place](auto values) {
        const shell::DialogDescription d = describe(values, place);
        Case made{d.name, {}, {}};
        EXPECT_EQ(d.caption, text::tcvn3("Chän th«ng sè"));
        for (const shell::DialogField& field : d.fields) {
            made.names.push_back(field.name);
            made.labels.push_back(field.label);
        }
        return made;
    };
    const std::vector<std::pair<Case, Case>> cases = {
        {of(KhoangBophan{}),
         {"khoang_bophan", {"mabophan1", "mabophan2", "manhom1", "manhom2"}, {dep1, dep2, grp1, grp2}}},
        {of(KhoangHoso1{}),
         {"khoang_hoso1",
          {"mahoso1", "mahoso2", "tatca", "manhom1", "manhom2"},
          {file1, file2, full, grp1, grp2}}},
        {of(KhoangHoso{}),
         {"khoang_hoso", {"mahoso1", "mahoso2", "manhom1", "manhom2"}, {file1, file2, grp1, grp2}}},
        {of(KhoangHosoNt1{}), {"khoang_hoso_nt1", {"mahoso1"}, {one}}},
        {of(KhoangHosoNt{}),
         {"khoang_hoso_nt",
          {"mahoso1", "mahoso2", "manhom1", "manhom2", "loaibc1"},
          {file1, file2, grp1, grp2, text::vni("Loaïi baùo caùo")}}},
        {of(KhoangMatscd{}),
         {"khoang_matscd",
          {"matscd1", "matscd2", "manhom1", "manhom2"},
          {text::vni("Töø maõ TSCÑ:"), text::vni("Ñeán maõ TSCÑ:"), grp1, grp2}}},
        {of(KhoangNhomts{}), {"khoang_nhomts", {"manhom1", "manhom2"}, {grp1, grp2}}},
        {of(KhoangPpkh{}),
         {"khoang_ppkh",
          {"mappkh1", "mappkh2", "manhom1", "manhom2"},
          {text::vni("Töø maõ PPKH:"), text::vni("Ñeán maõ PPKH:"), grp1, grp2}}},
        {of(KhoangNhom1Nt{}),
         {"khoang_nhom1_nt",
          {"manhom1", "manhom2", "masp1", "masp2"},
          {text::vni("Töø maõ nhoùm:"), text::vni("Ñeán maõ nhoùm:"), text::tcvn3("Tõ m· hµng:"),
           text::tcvn3("§Õn m· hµng:")}}},
        {of(KhoangThangHoso{}),
         {"khoang_thang_hoso",
          {"th1", "nm1", "th2", "nm2", "mahoso1"},
          {text::tcvn3("Tõ th¸ng:"), text::tcvn3("N¨m:"), text::tcvn3("§Õn th¸ng:"),
           text::tcvn3("N¨m:"), one}}},
    };
    for (const auto& [made, expected] : cases) {
        SCOPED_TRACE(expected.dialog);
        EXPECT_EQ(made.dialog, expected.dialog);
        EXPECT_EQ(made.names, expected.names);
        EXPECT_EQ(made.labels, expected.labels);
    }
}

// The headless runner answers by the dialogs' variable names: a code gets its name from the
// catalog, an answer its field cannot hold cancels the dialog and names the field.
TEST_F(RangeDialogs, HeadlessAnswersFillTheFieldsByName) {
    // Answers replace the caller's values: 10 was passed for both departments, and 12 and 20 come
    // back. No window opens, yet the name is still looked up in the catalog.
    const shell::FieldAnswers answers = {{"mabophan1", "12"}, {"mabophan2", "20"}};
    dataset::AnsweredDialogService headless(answers, session);
    const auto range = askRange(headless, KhoangBophan{"10", "10", "", ""});
    ASSERT_TRUE(range);
    EXPECT_EQ(range->mabophan1, "12");
    EXPECT_EQ(range->tenbophan1, text::vni("Phaân xöôûng"));
    EXPECT_EQ(range->mabophan2, "20");
    EXPECT_EQ(text::trimRight(range->manhom1), "");  // not answered: as the caller gave it

    // The drop-down is answered by its text like any other field, and the second file number, not
    // answered, keeps the caller's value.
    const shell::FieldAnswers kinds = {{"loaibc1", "BANG PHAN BO 142"}, {"mahoso1", "0009"}};
    dataset::AnsweredDialogService second(kinds, session);
    const auto files = askRange(second, KhoangHosoNt{"0007", "0009", "", "", "BANG KHAU HAO"});
    ASSERT_TRUE(files);
    EXPECT_EQ(text::trimRight(files->loaibc1), "BANG PHAN BO 142");
    EXPECT_EQ(files->mahoso1, "0009");

    // 00012 is longer than the register's four-digit numbers, and 1a has a letter in a field of
    // digits.
    for (const char* answer : {"00012", "1a"}) {
        SCOPED_TRACE(answer);
        const shell::FieldAnswers wrong = {{"mahoso1", answer}};
        dataset::AnsweredDialogService refused(wrong, session);
        EXPECT_FALSE(askRange(refused, KhoangHoso{}));
        // The message quotes the field and its answer as name=value, so whoever wrote the answers
        // can find the wrong one.
        EXPECT_NE(refused.failure().message().find("mahoso1="), std::string::npos);
    }
}

TEST_F(RangeDialogs, TheStartingBoundsAreTheFirstAndLastCodeOrBlank) {
    struct Case {
        shell::LookupCatalog catalog;
        std::string first, last;
    };
    const fs::path folder = dir.path();
    // Codes appended out of order come back in code order.
    addRows(rangeItemLookupCatalog(folder).file, data::stockRangeItemsLayout(),
            {{{"masp", "B2"}}, {{"masp", "A1"}}, {{"masp", "C3"}}});
    // A half-typed file without a number sorts first and is passed over.
    addRows(monthAssetFileCatalog(folder, kMonth).file, data::assetRegisterLayout(),
            {{{"tentscd", "half typed"}}});
    // The month's bounds stay 0002 and 0005 in spite of the added file without a number. Item
    // codes come back padded to 15 characters. An empty catalog and one whose file is missing both
    // give two blanks and still count as success.
    for (const Case& c : {Case{departmentCatalog(folder), "10", "20"},
                          Case{monthAssetFileCatalog(folder, kMonth), "0002", "0005"},
                          Case{rangeItemLookupCatalog(folder), text::padRight("A1", 15),
                               text::padRight("C3", 15)},
                          Case{assetGroupCatalog(folder), "", ""},
                          Case{goodsGroupLookupCatalog(folder), "", ""}}) {  // missing
        SCOPED_TRACE(c.catalog.file.string());
        // Filled beforehand so that a blank bound is known to have been written, not merely left
        // as it was.
        std::string first = "xx", last = "yy";
        ASSERT_TRUE(primeBounds(c.catalog, first, last));
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(last, c.last);
    }
}

}  // namespace
}  // namespace quvel::fixedassets
