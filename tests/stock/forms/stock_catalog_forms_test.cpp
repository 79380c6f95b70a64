// The stock side's catalog programs, forms and lookup lists driven through their widgets, off
// screen, over the installed month with rows written in the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "data/stock_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/ui_test_util.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/catalog/forms/catalog_list.h"
#include "stock/forms/catalog_form_fixture.h"
#include "stock/forms/stock_catalog_programs.h"
#include "stock/item_catalog.h"
#include "stock/stock_group_rows.h"

namespace quvel::stock::forms {
namespace {

using shell::forms::CatalogForm;
using shell::forms::CatalogList;
using testing::Fields;
using ui::testing::waitUntil;
using ui::testing::whenModalShows;
using widgets::box;
using widgets::clickCancel;
using widgets::clickOk;
using widgets::grid;
using widgets::moveFocus;

// Opens the stock catalogs from the program registry, from a lookup call or straight from an edit,
// works them by keys and focus moves, and checks the rows, notes and boxes that result. A modal
// window holds up the call that opened it, so the script for a window is armed before the step
// that opens it, and what it captured is checked once the window has closed. A form opened from a
// list needs a second script, armed inside the first.
const data::Period kMonth{3, 2024};

// Runs `action` on the catalog list once one is up and active over the form that opened it.
void whenListShows(std::function<void(CatalogList*)> action) {
    // The timer outlives this call, so it has no parent, is captured by copy together with the
    // action, and frees itself after its one run.
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        auto* list = qobject_cast<CatalogList*>(QApplication::activeModalWidget());
        // A modal window of another type gives a null cast. A list not yet visible and active is
        // also left for the next 5 ms tick, so no keys go out before it can take them.
        if (!list || !list->isVisible() || !list->isActiveWindow()) return;
        // Stopped before the action runs: the keys it sends can turn the event loop, and another
        // tick would then start the action a second time.
        poll->stop();
        poll->deleteLater();
        action(list);
    });
    poll->start();
}

class StockCatalogFormsTest : public CatalogFormsFixture {
  protected:
    void addGroups(const std::vector<Fields>& rows) {
        testing::addStockGroups(m_month.dataFolder(), rows);
    }
    // A failed open is recorded and gives null, so callers assert on the result before using it.
    // The checks are EXPECT because gtest's ASSERT returns without a value, which a method
    // returning a pointer does not allow.
    std::unique_ptr<table::Table> openMonth(const char* family, const table::RecordLayout& layout,
                                            const char* order) {
        auto opened = table::Table::open(m_month.file(family), &layout, table::OpenMode::ReadWrite);
        EXPECT_TRUE(opened) << opened.message();
        if (!opened) return nullptr;
        EXPECT_TRUE((*opened)->setOrder(order).isOk());
        return std::move(*opened);
    }
    // Values keep their blanks, so an expected masp is written at its full 15 characters: "AB1"
    // and 12 blanks.
    std::vector<std::string> codes(const char* family, const char* field) const {
        return m_month.column(family, field);
    }
};

TEST_F(StockCatalogFormsTest, TheItemProgramSavesATypedCodeInUpperCaseWithoutItsBlank) {
    m_month.add("NLDM", {{{"masp", "B"}}, {{"masp", "   "}}});
    registerStockCatalogs(m_host);
    // Program names must be found whatever their case: "nl_danhmuc" is asked for here,
    // "NL_danhmuc" is run below.
    ASSERT_TRUE(m_registry.contains(shell::CommandKind::Program, "nl_danhmuc"));
    ASSERT_TRUE(m_registry.contains(shell::CommandKind::Program, "NHOM_DANHMUC_INHD"));
    QString title;
    int rowsShown = -1;
    bool closed = false;
    whenModalShows([&](QWidget* list) {
        title = list->windowTitle();
        rowsShown = grid(list)->model()->rowCount();
        // Armed before F2 goes out, since that key press returns only after the form has closed.
        // Escape then ends the list, and with it the program call.
        whenModalShows([&](QWidget* form) {
            auto* code = box(form, "masp");
            code->setFocus();
            QTest::keyClicks(code, QStringLiteral(" ab1"));
            clickOk(form);
            closed = !form->isVisible();
            // A refused save leaves the form up; cancelling it lets the modal call return, so the
            // test fails on the flag instead of hanging.
            if (!closed) clickCancel(form);
        });
        QTest::keyClick(grid(list), Qt::Key_F2);
        QTest::keyClick(grid(list), Qt::Key_Escape);
    });
    (*m_registry.find(shell::CommandKind::Program, "NL_danhmuc"))();
    EXPECT_EQ(title, QStringLiteral("Danh mục vật liệu, sản phẩm, hàng hóa (F2-Thêm | F3-Sửa  | F8-Xóa)"));
    EXPECT_EQ(rowsShown, 1);  // the blank code is gone
    EXPECT_TRUE(closed);
    EXPECT_EQ(codes("NLDM", "masp"),
              (std::vector<std::string>{"B              ", "AB1            "}));
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_keys.depth(), 0);
}

TEST_F(StockCatalogFormsTest, TheValueFieldProposesQuantityTimesCostWhenZeroAndWarnsWhenItDiffers) {
    auto items = openItemCatalog({m_month.dataFolder(), kMonth}, m_prompter);
    ASSERT_TRUE(items) << items.message();
    auto edit = (*items)->beginEdit(shell::EditMode::Add);
    ASSERT_TRUE(edit);
    // The save callback only answers Saved and writes nothing: this test never presses OK and
    // looks just at what focus moves do to the fields.
    CatalogForm form(*edit, itemForm(m_host), [](shell::CatalogEdit&) { return shell::EditResult::Saved; },
                     m_prompter);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    box(&form, "slt")->setText(QStringLiteral("3"));
    // The boxes use a comma for decimals and a dot for thousands: 3 * 333,33 = 999,99, proposed as
    // 1.000, one thousand. The proposal is made when focus enters the value field while it is
    // still zero.
    box(&form, "dongia")->setText(QStringLiteral("333,33"));
    moveFocus(&form, box(&form, "thanhtien"));
    EXPECT_EQ(box(&form, "thanhtien")->text(), QStringLiteral("1.000"));  // 999.99 rounded
    EXPECT_TRUE(m_prompter.boxes().empty());

    box(&form, "thanhtien")->setText(QStringLiteral("999"));
    moveFocus(&form, box(&form, "tensp"));
    ASSERT_TRUE(waitUntil([&] { return !m_prompter.boxes().empty(); }));
    const std::string warning = m_prompter.boxes().back().text;
    const std::string lead = text::vni("Thaønh tieàn # (soáng löôïng*ñôn giaù =");
    EXPECT_EQ(warning.substr(0, lead.size()), lead);
    EXPECT_EQ(text::trimmed(warning.substr(lead.size())), "1.000)");
    EXPECT_EQ(box(&form, "thanhtien")->text(), QStringLiteral("999"));  // kept as typed

    // Entered again with a value, nothing is proposed; a value that matches warns of nothing.
    moveFocus(&form, box(&form, "thanhtien"));
    EXPECT_EQ(box(&form, "thanhtien")->text(), QStringLiteral("999"));
    box(&form, "thanhtien")->setText(QStringLiteral("1.000"));
    moveFocus(&form, box(&form, "tensp"));
    QTest::qWait(20);
    // The one box is the earlier warning about 999. The typed 1.000 equals the rounded product and
    // adds none, although the exact product is 999,99.
    EXPECT_EQ(m_prompter.boxes().size(), 1u);
    // The unit cost's label is in the other code of the program's texts.
    EXPECT_NE(form.findChild<QLabel*>(), nullptr);
    bool costLabel = false;
    for (QLabel* label : form.findChildren<QLabel*>())
        costLabel = costLabel || label->text() == QStringLiteral("Đơn giá:");
    EXPECT_TRUE(costLabel);
}

TEST_F(StockCatalogFormsTest, LeavingTheGroupFieldShowsTheGroupOrOpensTheGroupListWhoseRowEscHandsBack) {
    addGroups({{{"manhom", "01"}, {"tennhom", "Vat lieu"}, {"maxl", "C"}},
               {{"manhom", "12"}, {"tennhom", "Hang hoa"}, {"maxl", "C"}}});
    m_month.add("NLDM", {{{"masp", "A"}, {"manhom", "01"}}});
    auto items = openItemCatalog({m_month.dataFolder(), kMonth}, m_prompter);
    ASSERT_TRUE(items);
    ASSERT_TRUE((*items)->startList(shell::ListMode::Maintenance).isOk());
    auto edit = (*items)->beginEdit(shell::EditMode::Edit);
    ASSERT_TRUE(edit);
    CatalogForm form(*edit, itemForm(m_host), [&](shell::CatalogEdit& e) { return (*items)->save(e); },
                     m_prompter);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(form.nameBox("manhom")->text(), QStringLiteral("Vat lieu"));  // the item's group

    // A group's code shows its name at once: a list would hold the name back until closed.
    auto* group = box(&form, "manhom");
    moveFocus(&form, group);
    group->setText(QStringLiteral("12"));
    moveFocus(&form, box(&form, "tensp"));
    EXPECT_TRUE(waitUntil([&] { return form.nameBox("manhom")->text() == QStringLiteral("Hang hoa"); }));
    EXPECT_EQ(ui::testing::visibleWindow<CatalogList>(), nullptr);

    std::string openedOn;
    // Armed before the focus moves, as leaving the field is what opens the list. The row is read
    // before Down moves it from 01 to 12, and Escape then closes the list on 12.
    whenListShows([&](CatalogList* list) {
        openedOn = list->table().getString("manhom");
        QTest::keyClick(grid(list), Qt::Key_Down);
        QTest::keyClick(grid(list), Qt::Key_Escape);
    });
    moveFocus(&form, group);
    group->setText(QStringLiteral("9"));
    moveFocus(&form, box(&form, "tensp"));
    // The box held 9 when the list opened, so 12 can only be the row handed back.
    ASSERT_TRUE(waitUntil([&] { return !openedOn.empty() && group->text() == QStringLiteral("12"); }));
    EXPECT_EQ(openedOn, "01");  // no group holds a 9: the first group
    EXPECT_EQ(form.nameBox("manhom")->text(), QStringLiteral("Hang hoa"));

    clickOk(&form);
    EXPECT_EQ(codes("NLDM", "manhom"), std::vector<std::string>{"12"});
}

TEST_F(StockCatalogFormsTest, TheItemLookupOpensOnTheCallersRowAddsWithF2AndHandsBackTheRowOnEsc) {
    m_month.add("NLDM", {{{"masp", "A"}}, {{"masp", "B"}}});
    m_month.add("NLNK", {{{"sophieu", "0001"}, {"masp", "B"}}});
    auto items = openMonth("NLDM", data::materialCatalogLayout(), "MASP");
    ASSERT_TRUE(items);
    ASSERT_TRUE(items->seek("B"));
    std::string openedOn;
    // Preset to a text that is not empty, so the empty title checked below proves that the
    // callback read it.
    QString title = QStringLiteral("unset");
    whenModalShows([&](QWidget* list) {
        // The list works on the caller's own table: its position is read here through items, and
        // after the call that same table stands on the row chosen.
        openedOn = text::trimRight(items->getString("masp"));
        title = list->windowTitle();
        QTest::keyClick(grid(list), Qt::Key_F8);  // not bound in a lookup: nothing is asked
        whenModalShows([&](QWidget* form) {
            QTest::keyClicks(box(form, "masp"), QStringLiteral("c"));
            clickOk(form);
            if (form->isVisible()) clickCancel(form);
        });
        QTest::keyClick(grid(list), Qt::Key_F2);
        QTest::keyClick(grid(list), Qt::Key_Escape);
    });
    NL_DanhMuc_Browse(m_host, *items);
    EXPECT_EQ(openedOn, "B");
    EXPECT_EQ(title, QString());
    EXPECT_TRUE(m_prompter.boxes().empty());
    ASSERT_FALSE(items->eof());
    EXPECT_EQ(text::trimRight(items->getString("masp")), "C");  // the row the list closed on
    EXPECT_EQ(codes("NLDM", "masp").size(), 3u);

    // F3 in the lookup keeps the in-use test: B, which a receipt carries, keeps its code.
    ASSERT_TRUE(items->seek("B"));
    whenModalShows([&](QWidget* list) {
        whenModalShows([&](QWidget* form) {
            box(form, "masp")->setText(QStringLiteral("Z"));
            clickOk(form);
            // If the refused code keeps the form up, it has to be cancelled, or the F3 key press
            // would never return and Return would not reach the list.
            if (form->isVisible()) clickCancel(form);
        });
        QTest::keyClick(grid(list), Qt::Key_F3);
        QTest::keyClick(grid(list), Qt::Key_Return);
    });
    NL_DanhMuc_Browse(m_host, *items, QStringLiteral("Chon hang"));
    ASSERT_FALSE(m_prompter.notes().empty());
    EXPECT_EQ(m_prompter.notes().back().text, text::vni("Maõ haøng ñaõ nhaäp kho"));
    EXPECT_EQ(text::trimRight(items->getString("masp")), "B");
    EXPECT_EQ(m_keys.depth(), 0);
}

TEST_F(StockCatalogFormsTest, TheGroupProgramAddsAGroupWithItsCarrySwitch) {
    addGroups({{{"manhom", "01"}, {"tennhom", "Vat lieu"}, {"maxl", "C"}}});
    registerStockCatalogs(m_host);
    QString title;
    whenModalShows([&](QWidget* list) {
        title = list->windowTitle();
        whenModalShows([&](QWidget* form) {
            QTest::keyClicks(box(form, "manhom"), QStringLiteral("a5"));  // digits only
            box(form, "tennhom")->setText(QStringLiteral("Thanh pham"));
            clickOk(form);  // no carry switch yet
            // The second entry is the one stored as K. The first OK must have left the form open
            // for this choice to reach the table.
            form->findChild<QComboBox*>("maxl")->setCurrentIndex(1);
            clickOk(form);
            if (form->isVisible()) clickCancel(form);
        });
        QTest::keyClick(grid(list), Qt::Key_F2);
        QTest::keyClick(grid(list), Qt::Key_Escape);
    });
    (*m_registry.find(shell::CommandKind::Program, "nhom_danhmuc_inhd"))();
    EXPECT_EQ(title, QStringLiteral("Danh nhóm nhóm hàng (F2-Thêm | F3-Sửa  | F8-Xóa)"));
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    EXPECT_EQ(m_prompter.notes()[0].text,
              text::vni("Chöa nhaäp maõ xöû lyù -coù chuyeån soá löôïng toàn!"));
    // The file is opened afresh after the program has ended, so the check reads what was written
    // and not what the form held. The new group is the last row, its code "5" padded to two
    // characters because the box dropped the typed letter.
    auto groups = table::Table::open(
        table::resolveTableFile(m_month.dataFolder(), "NHOMDM_HH.DBF"), &data::stockGroupLayout());
    ASSERT_TRUE(groups);
    (*groups)->goBottom();
    EXPECT_EQ((*groups)->getString("manhom") + (*groups)->getString("maxl"), "5 K");
}

}  // namespace
}  // namespace quvel::stock::forms
