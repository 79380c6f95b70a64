// The closing-entry catalog and the closing dialogs driven through their widgets, off screen:
// F2 on a pair proposes the pair and its description but not its note, so OK is refused for the
// missing note and then, with a note, as a duplicate; the dialogs give back what was chosen in
// their boxes, with the word beside each switch and kind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "closing/closing_entry_catalog.h"
#include "closing/closing_fixture.h"
#include "closing/forms/closing_commands.h"
#include "closing/forms/closing_dialogs_qt.h"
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
#include "support/test_program_host.h"

namespace quvel::closing {
namespace {

using ui::testing::whenModalShows;

QString vniShown(const char* windows1252) {
    return ui::screenText(text::Code::Vni, text::vni(windows1252));
}

void clickOk(QWidget* form) { form->findChild<ui::CmgNhanHuy*>()->command1()->click(); }
void clickCancel(QWidget* form) { form->findChild<ui::CmgNhanHuy*>()->command2()->click(); }

class ClosingFormsTest : public ::testing::Test {
  protected:
    testing::ClosingMonth m;
    ui::KeyLevels keys;
    quvel::testing::TestProgramHost hosted{m.context, &keys};
    shell::ProgramHost& host = hosted.host;
};

TEST_F(ClosingFormsTest,
       F2CopiesThePairButNotTheNoteAndTheSaveRefusesTheMissingNoteThenTheDuplicate) {
    m.setCatalog({{"5111", "911", "Ket chuyen doanh thu", "KQKD"}});
    const shell::CatalogPlace place{m.dataFolder(), {3, 2024}};
    auto accounts = shell::openTaikhoanCatalog(place, m.prompter);
    ASSERT_TRUE(accounts) << accounts.message();
    auto catalog = openButtoankcCatalog(place, m.prompter);
    ASSERT_TRUE(catalog) << catalog.message();
    auto list = shell::forms::X_Browse(host, **catalog, forms::buttoankcForm(host, **accounts),
                                       shell::ListMode::Maintenance);
    list->show();

    QString tkno, tkco, diengiai, heading;
    int note = 0;
    bool stayedForNote = false, stayedForDuplicate = false;
    std::vector<std::string> notes;
    whenModalShows([&](QWidget* form) {
        tkno = form->findChild<QLineEdit*>("tkno")->text();
        tkco = form->findChild<QLineEdit*>("tkco")->text();
        diengiai = form->findChild<QLineEdit*>("diengiai")->text();
        auto* loaikc = form->findChild<QComboBox*>("loaikc");
        note = loaikc->currentIndex();
        clickOk(form);
        stayedForNote = form->isVisible();
        notes.push_back(m.prompter.notes().empty() ? "" : m.prompter.notes().back().text);
        loaikc->setCurrentIndex(loaikc->findText("KQKD"));
        clickOk(form);
        stayedForDuplicate = form->isVisible();
        notes.push_back(m.prompter.notes().empty() ? "" : m.prompter.notes().back().text);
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
        debit->setText("154");
        form->findChild<QLineEdit*>("tkco")->setText("621");
        auto* loaikc = form->findChild<QComboBox*>("loaikc");
        loaikc->setFocus();
        loaikc->setCurrentIndex(loaikc->findText("GTSX"));
        form->findChild<QLineEdit*>("diengiai")->setFocus();
        if (auto* catalogForm = qobject_cast<shell::forms::CatalogForm*>(form))
            word = catalogForm->nameBox("loaikc")->text();
        clickOk(form);
        if (form->isVisible()) clickCancel(form);
    });
    QTest::keyClick(list->grid(), Qt::Key_F2);
    EXPECT_EQ((*catalog)->table().count(), 2u);
    EXPECT_EQ(word, vniShown("Giaù thaønh saûn xuaát")) << word.toStdString();
}

TEST_F(ClosingFormsTest, TheClosingDialogGivesBackTheDateAndTheSwitches) {
    forms::QtClosingDialogs dialogs(nullptr, m.prompter);
    QString word1, word2;
    whenModalShows([&](QWidget* form) {
        form->findChild<QLineEdit*>("ngay1")->setText("31/03/2024");
        form->findChild<QComboBox*>("loaikc2")->setCurrentIndex(0);
        word1 = form->findChild<QLineEdit*>("txtKqkd")->text();
        word2 = form->findChild<QLineEdit*>("txtGtsx")->text();
        clickOk(form);
    });
    KhoangNgayKc opened;
    opened.ngay1 = Date(2024, 3, 1);
    const KhoangNgayKc values = dialogs.khoang_ngay_kc(opened);
    EXPECT_TRUE(values.btv);
    EXPECT_EQ(values.ngay1, Date(2024, 3, 31));
    EXPECT_EQ(values.loaikc1, "C");
    EXPECT_EQ(values.loaikc2, "C");
    EXPECT_EQ(word1, vniShown("Coù"));
    EXPECT_EQ(word2, vniShown("Coù"));

    whenModalShows([&](QWidget* form) { clickCancel(form); });
    EXPECT_FALSE(dialogs.khoang_huy_kc(KhoangHuyKc{}).btv);
}

TEST_F(ClosingFormsTest, TheShiftDialogGivesBackTheKindTheRangeAndTheShift) {
    forms::QtClosingDialogs dialogs(nullptr, m.prompter);
    QString name;
    whenModalShows([&](QWidget* form) {
        auto* kind = form->findChild<QComboBox*>("loaict1");
        kind->setCurrentIndex(kind->findText("BC"));
        name = form->findChild<QLineEdit*>("txtLoai")->text();
        form->findChild<QLineEdit*>("sophieu1")->setText("10");
        form->findChild<QLineEdit*>("sophieu2")->setText("0020");
        form->findChild<QLineEdit*>("tang_giam")->setText("-2");
        clickOk(form);
    });
    const KhoangSo2 values = dialogs.khoang_so2(KhoangSo2{});
    EXPECT_TRUE(values.btv);
    EXPECT_EQ(values.loaict1, "BC");
    EXPECT_EQ(values.sophieu1, "10  ");
    EXPECT_EQ(values.sophieu2, "0020");
    EXPECT_EQ(text::trimmed(values.tang_giam), "-2");
    EXPECT_EQ(name, vniShown("Baùo coù"));
}

TEST_F(ClosingFormsTest, TheCommandsAreRegisteredByName) {
    QWidget window;
    host.mainWindow = &window;
    forms::registerClosingCommands(host);
    for (const char* name :
         {"buttoankctd_danhmuc", "thuchien_buttoan_kctd", "huybo_buttoan_kctd", "chinh_sophieu"})
        EXPECT_TRUE(m.registry.contains(shell::CommandKind::Program, name)) << name;
    for (const char* name : {"thuchien_buttoan_kctd", "huybo_buttoan_kctd", "chinh_sophieu"})
        EXPECT_NE(m.registry.runnable(name), nullptr) << name;
    EXPECT_EQ(m.registry.runnable("chinh_sophieu")->fields,
              (std::vector<std::string>{"loaict1", "sophieu1", "sophieu2", "tang_giam"}));
}

}  // namespace
}  // namespace quvel::closing
