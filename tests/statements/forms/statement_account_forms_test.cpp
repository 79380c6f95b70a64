// The statement account catalog driven through its list and form sotk_danhmuc_f3, off screen:
// F2 with a number typed in lower case stores it in upper case with the chart's name and kind;
// 51 opens the chart's list on 511 and closing it there takes 511 with its name and kind; F3
// saves a new name in place, and a number already listed keeps the form open with the note; F8
// on the last row deletes it and F3 past the end then opens nothing; taikhoan_bctc opens the
// list under its title with the blank rows gone.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "data/account_table.h"
#include "data/statement_tables.h"
#include "platform/base/clock.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/ui_test_util.h"
#include "shell/catalog/account_catalog.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/command_registry.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "statements/forms/statement_account_commands.h"
#include "statements/statement_account_catalog.h"
#include "support/recording_frame.h"
#include "support/scripted_prompter.h"
#include "support/test_program_host.h"
#include "support/voucher_month.h"

namespace quvel::statements {
namespace {

namespace fs = std::filesystem;
using ui::testing::waitUntil;
using ui::testing::whenModalShows;

// Key presses drive the real list and form over a month folder's own SOTK and TK tables. A test
// writes the catalog, opens the list, queues a callback with whenModalShows and then presses the
// key that opens the form; the callback does the typing and closes the form, so that the key press
// can return. What the boxes showed is carried out in locals, and what was stored is read by
// opening the table again, apart from the list's own handle. Table bytes are turned into screen
// text before they are compared with a box.
QString shownVni(std::string_view bytes) {
    return ui::screenText(text::Code::Vni, text::trimRight(bytes));
}

void clickOk(QWidget* form) { form->findChild<ui::CmgNhanHuy*>()->command1()->click(); }
void clickCancel(QWidget* form) { form->findChild<ui::CmgNhanHuy*>()->command2()->click(); }

// setCatalog passes maxl through text::vni, while rows gives back the stored bytes, so a kind that
// was read is compared with text::vni("Con") and not with the plain literal.
struct Row {
    std::string sotk, maxl, tentk, ghichu;
};

class StatementAccountFormsTest : public ::testing::Test {
  protected:
    StatementAccountFormsTest() {
        shell::setFolders(session, month.dataFolder().parent_path());
        session._th = "03";
        session._nm = "2024";
        session.m_tenct = "Quvel";
    }
    fs::path sotkFile() const {
        return table::resolveTableFile(month.dataFolder(), "SOTK.DBF");
    }
    void setCatalog(const std::vector<Row>& rows) {
        auto t = table::Table::open(sotkFile(), &data::statementAccountLayout(),
                                    table::OpenMode::ReadWrite);
        ASSERT_TRUE(t) << t.message();
        // Drops the rows the folder came with, so the catalog holds just the rows given; an empty
        // list leaves it empty.
        ASSERT_TRUE((*t)->zap());
        for (const Row& r : rows)
            ASSERT_TRUE((*t)->appendRow({{"sotk", "maxl", "tentk", "ghichu"},
                                         {r.sotk, text::vni(r.maxl.c_str()), r.tentk, r.ghichu}}));
        ASSERT_TRUE((*t)->close());
    }
    // The kind is fixed to Con, which is what a form that looks this account up should show and
    // store.
    void addChartAccount(const char* sotk, const char* tentk) {
        auto chart = table::Table::open(month.file("TK"), &data::accountLayout(),
                                        table::OpenMode::ReadWrite);
        ASSERT_TRUE(chart);
        ASSERT_TRUE((*chart)->appendRow(
            {{"sotk", "tentk", "maxl"}, {sotk, tentk, text::vni("Con")}}));
        ASSERT_TRUE((*chart)->close());
    }
    std::string chartName(const char* sotk) const {
        auto chart = table::Table::open(month.file("TK"), &data::accountLayout());
        EXPECT_TRUE(chart);
        EXPECT_TRUE((*chart)->setOrder("sotk"));
        // The number is padded to eight characters for the exact seek: 511 is sought as 511 and
        // five blanks, which 5111 doesn't match.
        EXPECT_TRUE((*chart)->seek(text::padRight(sotk, 8), table::SeekMode::Exact)) << sotk;
        // Left untrimmed, so that it can be compared byte for byte with the tentk that rows
        // returns.
        return (*chart)->getString("tentk");
    }
    std::vector<Row> rows() const {
        std::vector<Row> out;
        auto t = table::Table::open(sotkFile(), &data::statementAccountLayout());
        EXPECT_TRUE(t);
        // Ordered by number, so a test can index the result whatever the order of appending: 511
        // comes before 632.
        EXPECT_TRUE((*t)->setOrder("sotk"));
        for ((*t)->goTop(); !(*t)->eof(); (*t)->skip())
            out.push_back({text::trimRight((*t)->getString("sotk")),
                           text::trimRight((*t)->getString("maxl")),
                           (*t)->getString("tentk"), text::trimRight((*t)->getString("ghichu"))});
        return out;
    }
    // The list over the catalog and the month's chart, shown.
    void openList() {
        const shell::CatalogPlace place{month.dataFolder(), month.period()};
        auto accounts = shell::openTaikhoanCatalog(place, prompter);
        ASSERT_TRUE(accounts) << accounts.message();
        // Kept in the fixture because the list is built over both catalogs, and a test reads their
        // current rows while it is open.
        m_accounts = std::move(*accounts);
        auto catalog = openSotkCatalog(place, prompter);
        ASSERT_TRUE(catalog) << catalog.message();
        m_catalog = std::move(*catalog);
        ASSERT_TRUE(m_catalog->startList(shell::ListMode::Maintenance));
        m_list = forms::SOTK_DanhMuc_Browse(host, *m_catalog, *m_accounts);
        m_list->show();
    }
    // Leaves the number box for the name box, and lets the lookup run.
    static void leaveNumber(QWidget* form) {
        form->findChild<QLineEdit*>("tentk")->setFocus();
        QTest::qWait(20);
    }
    static void chooseCode(QWidget* form, const char* code) {
        auto* box = form->findChild<QComboBox*>("ghichu");
        // A code that isn't in the box gives index -1, which leaves nothing selected rather than
        // the earlier choice.
        box->setCurrentIndex(box->findText(QString::fromLatin1(code)));
    }

    testing::VoucherMonth month;
    shell::Session session;
    testing::ScriptedPrompter prompter;
    testing::RecordingFrame frame;
    shell::CommandRegistry registry;
    FixedClock clock{Date(2024, 3, 15)};
    shell::ShellContext context{session, prompter, frame, registry, clock};
    ui::KeyLevels keys;
    testing::TestProgramHost hosted{context, &keys};
    shell::ProgramHost& host = hosted.host;
    std::unique_ptr<shell::CatalogPattern> m_accounts, m_catalog;
    // Declared after the catalogs it is built over, so it is destroyed before them.
    std::unique_ptr<shell::forms::CatalogList> m_list;
};

TEST_F(StatementAccountFormsTest, ANumberTypedInLowerCaseIsStoredInUpperCaseWithTheChartsName) {
    // The account goes into the chart before openList opens the chart's catalog.
    addChartAccount("NB01", "Tai khoan noi bo");
    setCatalog({});
    openList();
    QString typed, name;
    whenModalShows([&](QWidget* form) {
        auto* number = form->findChild<QLineEdit*>("sotk");
        number->setFocus();
        QTest::keyClicks(number, "nb01");
        // Read before the box is left, which shows that the upper case comes with the typing and
        // not with the lookup.
        typed = number->text();
        leaveNumber(form);  // found in the chart: no list
        name = form->findChild<QLineEdit*>("tentk")->text();
        chooseCode(form, "KQKD");
        clickOk(form);
        // If OK was refused the form is still open; cancelling it lets the key press return, and
        // the test then fails on the stored rows instead of hanging.
        if (form->isVisible()) clickCancel(form);
    });
    QTest::keyClick(m_list->grid(), Qt::Key_F2);
    EXPECT_EQ(typed, QStringLiteral("NB01"));
    EXPECT_EQ(name, QStringLiteral("Tai khoan noi bo"));
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].sotk, "NB01");
    EXPECT_EQ(text::trimRight(stored[0].tentk), "Tai khoan noi bo");
    // The kind was never typed here, so it can only have come from the chart's account.
    EXPECT_EQ(stored[0].maxl, text::vni("Con"));
    EXPECT_EQ(stored[0].ghichu, "KQKD");
}

TEST_F(StatementAccountFormsTest, FiftyOneOpensTheChartsListOn511AndClosingItThereTakes511) {
    setCatalog({});
    openList();
    std::string listedOn;
    QString number, name, kind, title;
    whenModalShows([&](QWidget* form) {
        auto* box = form->findChild<QLineEdit*>("sotk");
        box->setFocus();
        QTest::keyClicks(box, "51");
        // Queued from inside the first callback and before the number is left, since leaving it is
        // what brings up the chart's list.
        whenModalShows([&](QWidget* chartList) {
            // The list moves the record pointer of m_accounts, so the table's current row is the
            // row the list stands on. Esc on that row then takes it into the form.
            listedOn = text::trimRight(m_accounts->table().getString("sotk"));
            QTest::keyClick(chartList->findChild<ui::BrowseGrid*>(), Qt::Key_Escape);
        });
        leaveNumber(form);
        // The chart's list may open later than the short wait in leaveNumber, so the boxes are
        // read only after its callback has run and the form has had time to take the account.
        waitUntil([&] { return !listedOn.empty(); });
        QTest::qWait(20);
        number = box->text();
        name = form->findChild<QLineEdit*>("tentk")->text();
        kind = form->findChild<QComboBox*>("maxl")->currentText();
        chooseCode(form, "KQKD");
        auto* code = form->findChild<QComboBox*>("ghichu");
        // Focus changes are delivered in the active window, and the title of the code is filled
        // when its box is left. So the form is activated, the code box is entered, and then it is
        // left for the name.
        form->activateWindow();  // back from the chart's list
        QTest::qWait(20);
        code->setFocus();
        form->findChild<QLineEdit*>("tentk")->setFocus();
        if (auto* catalogForm = qobject_cast<shell::forms::CatalogForm*>(form))
            title = catalogForm->nameBox("ghichu")->text();
        clickOk(form);
        if (form->isVisible()) clickCancel(form);
    });
    QTest::keyClick(m_list->grid(), Qt::Key_F2);
    EXPECT_EQ(listedOn, "511");
    EXPECT_EQ(number, QStringLiteral("511"));
    EXPECT_EQ(name, shownVni(chartName("511")));
    EXPECT_EQ(kind, shownVni(text::vni("Meï")));
    EXPECT_EQ(title, shownVni(text::vni("KEÁT QUAÛ HOAÏT ÑOÄNG KINH DOANH")));
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].sotk, "511");
    EXPECT_EQ(stored[0].maxl, text::vni("Meï"));
    // The name went from the table's bytes to the screen and back, and has to end as the same
    // bytes at the same width.
    EXPECT_EQ(stored[0].tentk, chartName("511"));
}

TEST_F(StatementAccountFormsTest, F3SavesANewNameInPlaceAndAListedNumberKeepsTheFormOpen) {
    setCatalog({{"511", "Meï", "Doanh thu", "KQKD"}, {"632", "Con", "Gia von", "KQKD"}});
    openList();
    whenModalShows([&](QWidget* form) {
        auto* name = form->findChild<QLineEdit*>("tentk");
        name->setFocus();
        name->setText(QStringLiteral("Doanh thu ban hang"));
        clickOk(form);
        if (form->isVisible()) clickCancel(form);
    });
    QTest::keyClick(m_list->grid(), Qt::Key_F3);  // on the first row, 511
    // Saving 511 under its own number must not count as a number already listed, so no note is
    // expected yet.
    EXPECT_TRUE(prompter.notes().empty());

    bool stayed = false;
    whenModalShows([&](QWidget* form) {
        auto* number = form->findChild<QLineEdit*>("sotk");
        number->setFocus();
        QTest::keyClicks(number, "632");
        leaveNumber(form);
        chooseCode(form, "KQKD");
        clickOk(form);
        // Taken between OK and cancel: after the cancel the form is closed whatever OK did.
        stayed = form->isVisible();
        clickCancel(form);
    });
    QTest::keyClick(m_list->grid(), Qt::Key_F2);
    EXPECT_TRUE(stayed);
    ASSERT_FALSE(prompter.notes().empty());
    EXPECT_EQ(prompter.notes().back().text, text::vni("Soá taøi khoaûn ñaõ coù trong danh muïc"));
    const auto stored = rows();
    // The refused 632 added nothing, and the F3 before it changed its row without appending one.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(text::trimRight(stored[0].tentk), "Doanh thu ban hang");
}

TEST_F(StatementAccountFormsTest, DeletingTheLastRowLeavesThePointerPastTheEndWhereF3DoesNothing) {
    setCatalog({{"511", "Meï", "Doanh thu", "KQKD"}, {"632", "Con", "Gia von", "KQKD"}});
    openList();
    QTest::keyClick(m_list->grid(), Qt::Key_Down);
    // The grid's selection has to have moved the table's pointer too, because F8 is meant for 632
    // and not for 511.
    ASSERT_EQ(text::trimRight(m_catalog->table().getString("sotk")), "632");
    // Queued ahead of the key, because the question is asked and answered while F8 is being
    // handled.
    prompter.queueAnswer(kAnswerYes);
    QTest::keyClick(m_list->grid(), Qt::Key_F8);
    EXPECT_EQ(rows().size(), 1u);
    EXPECT_TRUE(m_catalog->table().eof());

    // Whatever modal comes first is closed and named; only the dummy below may be it.
    QString first;
    // Nothing can be waited for when no form is expected, so the callback takes the first modal
    // that shows. If F3 opened a form, its name would be caught; otherwise the dummy is first, and
    // rejecting it ends its exec.
    whenModalShows([&](QWidget* modal) {
        first = modal->objectName();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    QTest::keyClick(m_list->grid(), Qt::Key_F3);
    QDialog dummy;
    dummy.setObjectName(QStringLiteral("dummy"));
    dummy.exec();
    EXPECT_EQ(first, QStringLiteral("dummy"));
}

TEST_F(StatementAccountFormsTest, TheProgramOpensTheListUnderItsTitleWithoutTheBlankRows) {
    // The first row has a blank number, and it is the one the program is expected to remove.
    setCatalog({{"", "Con", "Trong", "KQKD"}, {"511", "Meï", "Doanh thu", "KQKD"}});
    forms::registerStatementAccountCommands(host);
    const auto* program = registry.find(shell::CommandKind::Program, "taikhoan_bctc");
    ASSERT_NE(program, nullptr);
    QString title;
    // Starts at -1 so that a modal of another type can't be mistaken for a list without rows.
    int shownRows = -1;
    whenModalShows([&](QWidget* list) {
        title = list->windowTitle();
        if (auto* catalogList = qobject_cast<shell::forms::CatalogList*>(list))
            shownRows = catalogList->model()->rowCount();
        QTest::keyClick(list, Qt::Key_Escape);
    });
    (*program)();
    // This title is written in TCVN3, unlike the VNI texts of the other tests, so it is converted
    // from that code.
    EXPECT_EQ(title, ui::screenText(text::Code::Tcvn3, text::tcvn3("Danh môc tµi kho¶n BCTC(F2-Thªm | F3-Söa  | F8-Xãa  )")));
    EXPECT_EQ(shownRows, 1);
    // Counted in the file as well as in the list: the blank row was deleted from the table, not
    // just left out of the view.
    EXPECT_EQ(rows().size(), 1u);
}

}  // namespace
}  // namespace quvel::statements
