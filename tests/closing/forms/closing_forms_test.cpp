// The closing-entry catalog and the closing dialogs driven through their widgets, off screen:
// F2 on a pair proposes the pair and its description but not its note, so OK is refused for the
// missing note and then, with a note, as a duplicate; the dialogs, drawn on the one dialog form,
// open with their labels and words and give back what was chosen in their boxes, with the word
// beside each switch and kind, and btv as their end says.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "closing/closing_entry_catalog.h"
#include "closing/closing_fixture.h"
#include "closing/closing_dialogs.h"
#include "closing/closing_programs.h"
#include "closing/forms/closing_commands.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/ui_test_util.h"
#include "shell/catalog/account_catalog.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/catalog/forms/catalog_programs.h"
#include "shell/dialogs/forms/qt_dialog_service.h"
#include "support/test_program_host.h"

namespace quvel::closing {
namespace {

using ui::testing::whenModalShows;

// The expected words go through the same conversion as the text on the forms, so both sides of a
// comparison are in the screen's form.
QString vniShown(const char* windows1252) {
    return ui::screenText(text::Code::Vni, text::vni(windows1252));
}

// The form must hold the button pair: findChild gives null when it is absent, and the result is
// used at once.
void clickOk(QWidget* form) { form->findChild<ui::CmgNhanHuy*>()->command1()->click(); }
void clickCancel(QWidget* form) { form->findChild<ui::CmgNhanHuy*>()->command2()->click(); }

class ClosingFormsTest : public ::testing::Test {
  protected:
    // Members are built in the order they are declared. The program host takes the month's context
    // and the key levels, and the reference after it points into the host, so this order must be
    // kept.
    testing::ClosingMonth m;
    ui::KeyLevels keys;
    quvel::testing::TestProgramHost hosted{m.context, &keys};
    shell::ProgramHost& host = hosted.host;
    const shell::LookupLists lists;
};

TEST_F(ClosingFormsTest,
       F2CopiesThePairButNotTheNoteAndTheSaveRefusesTheMissingNoteThenTheDuplicate) {
    m.setCatalog({{"5111", "911", "Ket chuyen doanh thu", "KQKD"}});
    const shell::CatalogPlace place{m.dataFolder(), {3, 2024}};
    auto accounts = shell::openTaikhoanCatalog(place, m.prompter);
    ASSERT_TRUE(accounts) << accounts.message();
    auto catalog = openButtoankcCatalog(place, m.prompter);
    ASSERT_TRUE(catalog) << catalog.message();
    // The list is declared after both catalogs and is therefore destroyed before them, which
    // matters as it is built on them.
    auto list = shell::forms::X_Browse(host, **catalog, forms::buttoankcForm(host, **accounts),
                                       shell::ListMode::Maintenance);
    list->show();

    QString tkno, tkco, diengiai, heading;
    int note = 0;
    bool stayedForNote = false, stayedForDuplicate = false;
    std::vector<std::string> notes;
    // This has to be set up before the key is pressed: the modal form holds up the key click until
    // it closes, so whatever is done on the form must happen in here.
    whenModalShows([&](QWidget* form) {
        tkno = form->findChild<QLineEdit*>("tkno")->text();
        tkco = form->findChild<QLineEdit*>("tkco")->text();
        diengiai = form->findChild<QLineEdit*>("diengiai")->text();
        auto* loaikc = form->findChild<QComboBox*>("loaikc");
        // An index of -1 means that nothing is chosen, which is how the test sees that the note
        // was not copied along with the pair.
        note = loaikc->currentIndex();
        clickOk(form);
        stayedForNote = form->isVisible();
        // The last note is taken straight after each OK, so the two refusals are told apart. With
        // no note an empty text is stored, and the comparison fails instead of reading an empty
        // list.
        notes.push_back(m.prompter.notes().empty() ? "" : m.prompter.notes().back().text);
        // Only the note is filled in; the pair is still 5111/911, so the next OK gets past the
        // first refusal and meets the duplicate.
        loaikc->setCurrentIndex(loaikc->findText("KQKD"));
        clickOk(form);
        stayedForDuplicate = form->isVisible();
        notes.push_back(m.prompter.notes().empty() ? "" : m.prompter.notes().back().text);
        // The form is still open after two refusals, and without this the key click would not
        // return.
        clickCancel(form);
    });
    QTest::keyClick(list->grid(), Qt::Key_F2);

    EXPECT_EQ(tkno.trimmed(), QStringLiteral("5111"));
    EXPECT_EQ(tkco.trimmed(), QStringLiteral("911"));
    EXPECT_EQ(diengiai.trimmed(), QStringLiteral("Ket chuyen doanh thu"));
    EXPECT_EQ(note, -1);
    EXPECT_TRUE(stayedForNote);
    EXPECT_TRUE(stayedForDuplicate);
    EXPECT_EQ(notes, (std::vector<std::string>{
                         text::vni("Chöa nhaäp ghi chuù! "),
                         text::vni("Ñoái öùng taøi khoaûn ñaõ coù trong danh muïc")}));
    // Neither refused OK added a row: the catalog still has the one pair it began with.
    EXPECT_EQ((*catalog)->table().count(), 1u);
}

TEST_F(ClosingFormsTest, ANewPairWithItsNoteIsSavedAndTheNoteShowsItsWord) {
    m.setCatalog({{"5111", "911", "Ket chuyen doanh thu", "KQKD"}});
    const shell::CatalogPlace place{m.dataFolder(), {3, 2024}};
    auto accounts = shell::openTaikhoanCatalog(place, m.prompter);
    ASSERT_TRUE(accounts);
    auto catalog = openButtoankcCatalog(place, m.prompter);
    ASSERT_TRUE(catalog);
    auto list = shell::forms::X_Browse(host, **catalog, forms::buttoankcForm(host, **accounts),
                                       shell::ListMode::Maintenance);
    list->show();
    QString word;
    whenModalShows([&](QWidget* form) {
        auto* debit = form->findChild<QLineEdit*>("tkno");
        // F2 has proposed the existing pair, so both accounts are overwritten to make 154/621,
        // which is no duplicate.
        debit->setText("154");
        form->findChild<QLineEdit*>("tkco")->setText("621");
        auto* loaikc = form->findChild<QComboBox*>("loaikc");
        // The box gets the focus and then loses it to the description below, as when a user moves
        // on. The word beside it is read after that.
        loaikc->setFocus();
        loaikc->setCurrentIndex(loaikc->findText("GTSX"));
        form->findChild<QLineEdit*>("diengiai")->setFocus();
        // If the form were of another type the word would stay empty and the last check would
        // fail, with no crash inside the modal form.
        if (auto* catalogForm = qobject_cast<shell::forms::CatalogForm*>(form))
            word = catalogForm->nameBox("loaikc")->text();
        clickOk(form);
        // Should OK be refused, the form is cancelled so that the test fails on the count of rows
        // instead of hanging.
        if (form->isVisible()) clickCancel(form);
    });
    QTest::keyClick(list->grid(), Qt::Key_F2);
    EXPECT_EQ((*catalog)->table().count(), 2u);
    EXPECT_EQ(word, vniShown("Giaù thaønh saûn xuaát")) << word.toStdString();
}

TEST_F(ClosingFormsTest, TheClosingDialogGivesBackTheDateAndTheSwitches) {
    shell::forms::QtDialogService dialogs(nullptr, m.session, m.prompter, lists);
    QString name, word1, word2;
    whenModalShows([&](QWidget* form) {
        name = form->objectName();
        // The date is typed day first and replaces the 1 March the dialog was opened with, so the
        // result must come from the box and not from the caller.
        form->findChild<QLineEdit*>("ngay1")->setText("31/03/2024");
        // The first entry of the box is "C", as the value returned below shows. The other switch
        // is not touched and comes back with the value it was opened with.
        form->findChild<QComboBox*>("loaikc2")->setCurrentIndex(0);
        // The words are read while the form is still open, before OK closes it.
        word1 = form->findChild<QLineEdit*>("txtKqkd")->text();
        word2 = form->findChild<QLineEdit*>("txtGtsx")->text();
        clickOk(form);
    });
    KhoangNgayKc opened;
    opened.ngay1 = Date(2024, 3, 1);
    const KhoangNgayKc values = dialogs.ask(opened);
    EXPECT_EQ(name, QStringLiteral("khoang_ngay_kc"));
    EXPECT_TRUE(values.btv);
    EXPECT_EQ(values.ngay1, Date(2024, 3, 31));
    EXPECT_EQ(values.loaikc1, "C");
    EXPECT_EQ(values.loaikc2, "C");
    EXPECT_EQ(word1, vniShown("Coù"));
    EXPECT_EQ(word2, vniShown("Coù"));

    // The second dialog is cancelled, so its btv must be false whatever its boxes hold.
    whenModalShows([&](QWidget* form) { clickCancel(form); });
    EXPECT_FALSE(dialogs.ask(KhoangHuyKc{}).btv);
}

TEST_F(ClosingFormsTest, TheShiftDialogGivesBackTheKindTheRangeAndTheShift) {
    shell::forms::QtDialogService dialogs(nullptr, m.session, m.prompter, lists);
    QString name;
    whenModalShows([&](QWidget* form) {
        auto* kind = form->findChild<QComboBox*>("loaict1");
        // The kind is chosen by its code, and the word beside it is read right after, so it has to
        // follow the choice without a change of focus.
        kind->setCurrentIndex(kind->findText("BC"));
        name = form->findChild<QLineEdit*>("txtLoai")->text();
        form->findChild<QLineEdit*>("sophieu1")->setText("10");
        form->findChild<QLineEdit*>("sophieu2")->setText("0020");
        form->findChild<QLineEdit*>("tang_giam")->setText("-2");
        clickOk(form);
    });
    const KhoangSo2 values = dialogs.ask(KhoangSo2{});
    EXPECT_TRUE(values.btv);
    EXPECT_EQ(values.loaict1, "BC");
    // A short number is filled with blanks on the right up to four characters: "10" gives "10  ",
    // not "0010".
    EXPECT_EQ(values.sophieu1, "10  ");
    EXPECT_EQ(values.sophieu2, "0020");
    // The shift also comes back as text, so it is trimmed before the comparison.
    EXPECT_EQ(text::trimmed(values.tang_giam), "-2");
    EXPECT_EQ(name, vniShown("Baùo coù"));
}

// Each dialog as it opens: its name, caption, labels in screen order and the words beside its
// switches and kind for the values it was opened with.
TEST_F(ClosingFormsTest, EachDialogOpensWithItsLabelsAndTheWordsOfItsValues) {
    struct Case {
        const char* dialog;
        // Each dialog has its own type of values, so the call is wrapped in a function and one
        // loop can run all three.
        std::function<void(shell::DialogService&)> ask;
        std::vector<const char*> labels;                           // VNI as the screen shows
        std::vector<std::pair<const char*, const char*>> words;  // word box, word
    };
    // The switches show their word for the code they were given: "K" gives Khoâng and "C" gives
    // Coù. The second dialog is opened with default values, so its two words also pin those
    // defaults.
    const std::vector<Case> cases{
        {"khoang_ngay_kc",
         [](shell::DialogService& d) { d.ask(KhoangNgayKc{Date(2024, 3, 31), "K", "C", false}); },
         {"Ngaøy keát chuyeån:", "Keát quûa kinh doanh:", "Giaù thaønh saûn xuaát:"},
         {{"txtKqkd", "Khoâng"}, {"txtGtsx", "Coù"}}},
        {"khoang_huy_kc", [](shell::DialogService& d) { d.ask(KhoangHuyKc{}); },
         {"Keát quûa kinh doanh:", "Giaù thaønh saûn xuaát:"},
         {{"txtKqkd", "Coù"}, {"txtGtsx", "Khoâng"}}},
        {"khoang_so2",
         [](shell::DialogService& d) { d.ask(KhoangSo2{"MT", "0001", "0009", "1", false}); },
         {"Söûa chöùng töø:", "Töø soá:", "Ñeán soá:", "Taát caû taêng(+), giaûm(-):"},
         {{"txtLoai", "Mua thieáu"}}},
    };
    shell::forms::QtDialogService dialogs(nullptr, m.session, m.prompter, lists);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        QString name, caption;
        std::vector<QString> labels;
        std::vector<std::pair<QString, QString>> words;
        whenModalShows([&](QWidget* form) {
            name = form->objectName();
            caption = form->windowTitle();
            // Every label on the form is gathered, so a label too many, one missing or two swapped
            // all fail the comparison.
            for (const QLabel* label : form->findChildren<QLabel*>()) labels.push_back(label->text());
            // A word box that is not found is left out, which makes the list shorter than the
            // expected one and fails the test without using a null pointer.
            for (const auto& [box, word] : c.words)
                if (auto* shown = form->findChild<QLineEdit*>(box))
                    words.emplace_back(QString::fromLatin1(box), shown->text());
            clickCancel(form);
        });
        c.ask(dialogs);
        EXPECT_EQ(name, QString::fromLatin1(c.dialog));
        // The caption is kept in TCVN3 code while the labels are in VNI, so the two are converted
        // apart.
        EXPECT_EQ(caption, ui::screenText(text::Code::Tcvn3, text::tcvn3("Chän th«ng sè")));
        std::vector<QString> expectedLabels;
        for (const char* label : c.labels) expectedLabels.push_back(vniShown(label));
        EXPECT_EQ(labels, expectedLabels);
        std::vector<std::pair<QString, QString>> expectedWords;
        for (const auto& [box, word] : c.words)
            expectedWords.emplace_back(QString::fromLatin1(box), vniShown(word));
        EXPECT_EQ(words, expectedWords);
    }
}

// OK and Cancel say so; Esc cancels; the window box leaves btv as the caller had it. However it
// closes, the boxes' values come back as the user left them.
TEST_F(ClosingFormsTest, TheShiftDialogsEndsGiveBtvAsTheCallerProtocolSays) {
    enum class Way { Ok, Cancel, Esc, WindowBox };
    struct Case {
        Way way;
        // The value of btv given to the dialog and the one it must return.
        bool before, after;
    };
    // OK starts from false and Cancel and Esc from true, so the change can be seen. The window box
    // is tried with both values, since false to false alone could not tell an untouched btv from
    // one that was cleared.
    const std::vector<Case> cases{{Way::Ok, false, true},     {Way::Cancel, true, false},
                                  {Way::Esc, true, false},    {Way::WindowBox, false, false},
                                  {Way::WindowBox, true, true}};
    shell::forms::QtDialogService dialogs(nullptr, m.session, m.prompter, lists);
    for (const Case& c : cases) {
        // The trace number joins the way and the starting value: the window box opened with true
        // reads 31.
        SCOPED_TRACE(static_cast<int>(c.way) * 10 + c.before);
        whenModalShows([&](QWidget* form) {
            auto* from = form->findChild<QLineEdit*>("sophieu1");
            from->setFocus();
            // The dialog is opened with 0001, so the 0005 checked at the end can come only from
            // the box.
            from->setText("0005");
            switch (c.way) {
                case Way::Ok:
                    clickOk(form);
                    break;
                case Way::Cancel:
                    clickCancel(form);
                    break;
                case Way::Esc:
                    QTest::keyClick(from, Qt::Key_Escape);
                    break;
                case Way::WindowBox:
                    form->close();
                    break;
            }
        });
        KhoangSo2 opened{"PT", "0001", "0009", "1", c.before};
        const KhoangSo2 values = dialogs.ask(opened);
        EXPECT_EQ(values.btv, c.after);
        // This holds for the cancelled ways too, so a caller has to look at btv before it uses the
        // other values.
        EXPECT_EQ(values.sophieu1, "0005");
        EXPECT_EQ(values.loaict1, "PT");
    }
}

TEST_F(ClosingFormsTest, TheCommandsAreRegisteredByName) {
    QWidget window;
    host.mainWindow = &window;
    registerClosingPrograms(host);
    forms::registerClosingCommands(host);
    // All four names must be known to the registry as programs. The catalog's own name is checked
    // for that alone, as the three below also have to give a runnable command.
    for (const char* name :
         {"buttoankctd_danhmuc", "thuchien_buttoan_kctd", "huybo_buttoan_kctd", "chinh_sophieu"})
        EXPECT_TRUE(m.registry.contains(shell::CommandKind::Program, name)) << name;
    for (const char* name : {"thuchien_buttoan_kctd", "huybo_buttoan_kctd", "chinh_sophieu"})
        EXPECT_NE(m.registry.runnable(name), nullptr) << name;
    // The fields are compared as an ordered list, so renaming or moving one in the command fails
    // here. They bear the same names as the boxes the dialog tests fill in.
    EXPECT_EQ(m.registry.runnable("thuchien_buttoan_kctd")->fields,
              (std::vector<std::string>{"ngay1", "loaikc1", "loaikc2"}));
    EXPECT_EQ(m.registry.runnable("huybo_buttoan_kctd")->fields,
              (std::vector<std::string>{"loaikc1", "loaikc2"}));
    EXPECT_EQ(m.registry.runnable("chinh_sophieu")->fields,
              (std::vector<std::string>{"loaict1", "sophieu1", "sophieu2", "tang_giam"}));
}

}  // namespace
}  // namespace quvel::closing
