// The goods view of the item catalog driven through its widgets, off screen: the program's list
// and its keys, the form hh_danhmuc_f3 and its field rules, and the list as the invoice lines'
// item picker, over the installed month with rows written in the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "data/stock_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/ui_test_util.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/catalog/forms/catalog_list.h"
#include "stock/forms/goods_catalog_programs.h"
#include "stock/forms/catalog_form_fixture.h"
#include "stock/forms/stock_catalog_programs.h"
#include "stock/goods_catalog.h"
#include "stock/stock_group_rows.h"

namespace quvel::stock::forms {
namespace {

using shell::forms::CatalogForm;
using testing::Fields;
using ui::testing::waitUntil;
using ui::testing::whenModalShows;
using widgets::box;
using widgets::clickCancel;
using widgets::clickOk;
using widgets::grid;
using widgets::moveFocus;

// Drives the goods catalog in two ways: its program and item picker run as real modal lists, while
// the item form is also shown alone over a catalog opened directly. A modal call does not return
// until its window closes, so a test first arms the callback that will act on the window, then
// starts the call, and checks afterwards what the callback gathered. Callbacks nest the same way:
// the one for a form is armed inside the one for the list. Refusals and questions are read back
// from the scripted prompter.
const data::Period kMonth{3, 2024};
const QString kTitle =
    QStringLiteral("Danh mục vật liệu, sản phẩm, hàng hóa (F2-Thêm | F3-Sửa  | F8-Xóa  )");

class GoodsCatalogFormsTest : public CatalogFormsFixture {
  protected:
    // The base points the session at the month folder the programs open. The clock then stands at
    // 20 March 2024, the day a blank update date turns into, and the catalogs are registered so
    // that runProgram finds hh_danhmuc.
    void SetUp() override {
        CatalogFormsFixture::SetUp();
        m_clock.set(Date(2024, 3, 20));
        registerStockCatalogs(m_host);
    }

    // The command found is called at once, so SetUp must have registered it. The call returns only
    // when the list has closed: arm whatever is to act on the list beforehand.
    void runProgram() { (*m_registry.find(shell::CommandKind::Program, "hh_danhmuc"))(); }
    // Codes come back as stored, padded with blanks to the field's width, unlike the trimmed cells
    // of shownRow.
    std::vector<std::string> codes() const { return m_month.column("NLDM", "masp"); }
    // Gives an empty string when there was no note, so a missing note fails the comparison instead
    // of calling back() on an empty vector.
    std::string lastNote() const {
        return m_prompter.notes().empty() ? "" : m_prompter.notes().back().text;
    }

    // The list's headings and the cells of its first row, as shown.
    static std::vector<QString> shownRow(QWidget* list, bool headings) {
        // Cells come from row 0 and are trimmed; headings are compared exactly as the model gives
        // them.
        QAbstractItemModel* model = grid(list)->model();
        std::vector<QString> shown;
        for (int c = 0; c < model->columnCount(); ++c)
            shown.push_back(headings ? model->headerData(c, Qt::Horizontal).toString()
                                     : model->index(0, c).data().toString().trimmed());
        return shown;
    }
};

// F2 starts the form with the code of the row the list stands on, here A, so OK with nothing
// changed must be refused as a duplicate.
TEST_F(GoodsCatalogFormsTest, TheListShowsTheSaleSideAndF2ThenOkIsRefusedAsADuplicate) {
    // The form takes the group's name from this row: manhom 01 gives Hang hoa.
    testing::addStockGroups(m_month.dataFolder(),
                            {{{"manhom", "01"}, {"tennhom", "Hang hoa"}, {"maxl", "C"}}});
    // The list rounds 1234.6 to 1.235 and 2500.5 to 2.501, and the dongia of 9 appears in no
    // column. The amount is shown as stored, 3.087.000, where the product would be 3.087.117. The
    // second row has a blank code, which the run must drop.
    m_month.add("NLDM", {{{"masp", "A"}, {"tensp", "Hang A"}, {"manhom", "01"}, {"dvt", "kg"},
                          {"slt", "1234.6"}, {"dongia", "9"}, {"dongiaban", "2500.5"},
                          {"thanhtienb", "3087000"}, {"ts", "5"}, {"ngay", "20240302"}},
                         {{"masp", "   "}}});
    QString title;
    std::vector<QString> headings, cells;
    std::map<std::string, std::string> started;
    QString caption, groupName;
    bool stayedOpen = false;
    whenModalShows([&](QWidget* list) {
        title = list->windowTitle();
        headings = shownRow(list, true);
        cells = shownRow(list, false);
        // Armed before F2, because that key click does not come back until the form has closed.
        whenModalShows([&](QWidget* form) {
            caption = form->windowTitle();
            for (const char* name : {"masp", "tensp", "dvt", "slt", "dongiaban", "thanhtienb",
                                     "manhom", "ngay", "ts"})
                started[name] = box(form, name)->text().toStdString();
            groupName = static_cast<CatalogForm*>(form)->nameBox("manhom")->text();
            // A refused OK leaves the form up, so Cancel has to end its modal loop before the list
            // can go on.
            clickOk(form);
            stayedOpen = form->isVisible();
            clickCancel(form);
        });
        QTest::keyClick(grid(list), Qt::Key_F2);
        QTest::keyClick(grid(list), Qt::Key_Escape);
    });
    runProgram();
    EXPECT_EQ(title, kTitle);
    EXPECT_EQ(headings, (std::vector<QString>{"Mã hàng", "Nhóm", "TS", "Tên hàng", "Đvt",
                                              "Số lượng tồn", "Đơn giá bán", "Thành tiền",
                                              "Ngày cập nhật"}));
    // The quantity and the sale price in whole units.
    EXPECT_EQ(cells, (std::vector<QString>{"A", "01", "5", "Hang A", "kg", "1.235", "2.501",
                                           "3.087.000", "02/03/2024"}));
    EXPECT_EQ(caption, QStringLiteral("Thêm mã hàng mới"));
    // The code, name, unit and group of the row; the figures zero and the date blank.
    EXPECT_EQ(started, (std::map<std::string, std::string>{{"masp", "A"},
                                                           {"tensp", "Hang A"},
                                                           {"dvt", "kg"},
                                                           {"slt", "0,00"},
                                                           {"dongiaban", "0,00"},
                                                           {"thanhtienb", "0"},
                                                           {"manhom", "01"},
                                                           {"ngay", "//"},
                                                           {"ts", "0"}}));
    EXPECT_EQ(groupName, QStringLiteral("Hang hoa"));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    EXPECT_EQ(lastNote(), text::vni("Maõ haøng ñaõ coù trong danh muïc"));
    EXPECT_EQ(codes(), std::vector<std::string>{"A              "});  // the blank code is gone
    // Just two calls, true and then false, although a second window opened over the list.
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_keys.depth(), 0);
}

// With no row to copy from, F2 still opens a form, and saving it gives the catalog its first row.
// F3 needs a row to edit.
TEST_F(GoodsCatalogFormsTest, OnAnEmptyCatalogF2OpensABlankFormAndF3Nothing) {
    int forms = 0;
    // A word no blank box holds, so the checks for empty text fail if the form never opened.
    QString code = QStringLiteral("unset"), name = QStringLiteral("unset");
    whenModalShows([&](QWidget* list) {
        QTest::keyClick(grid(list), Qt::Key_F3);  // nothing to edit: no form
        whenModalShows([&](QWidget* form) {
            ++forms;
            code = box(form, "masp")->text();
            name = box(form, "tensp")->text();
            // Typed in lower case; the row is stored as X1.
            QTest::keyClicks(box(form, "masp"), QStringLiteral("x1"));
            clickOk(form);
            // A refused save would leave the form up and the F2 click waiting, so the form is
            // cancelled in that case.
            if (form->isVisible()) clickCancel(form);
        });
        QTest::keyClick(grid(list), Qt::Key_F2);
        QTest::keyClick(grid(list), Qt::Key_Escape);
    });
    runProgram();
    EXPECT_EQ(forms, 1);
    EXPECT_EQ(code, QString());
    EXPECT_EQ(name, QString());
    EXPECT_EQ(codes(), std::vector<std::string>{"X1             "});
}

// A stands on one NLNK row and on no invoice line, which is enough to block both a new code and a
// deletion.
TEST_F(GoodsCatalogFormsTest, AnItemOnlyAStockNoteCarriesIsNeitherReCodedNorDeleted) {
    m_month.add("NLDM", {{{"masp", "A"}}, {{"masp", "B"}}});
    m_month.add("NLNK", {{{"sophieu", "0001"}, {"masp", "A"}}});
    std::vector<std::string> notes;
    whenModalShows([&](QWidget* list) {
        whenModalShows([&](QWidget* form) {
            box(form, "masp")->setText(QStringLiteral("Z"));
            clickOk(form);
            // Read at once, before F8 can add a note of its own.
            notes.push_back(lastNote());
            if (form->isVisible()) clickCancel(form);
        });
        QTest::keyClick(grid(list), Qt::Key_F3);
        QTest::keyClick(grid(list), Qt::Key_F8);
        notes.push_back(lastNote());
        QTest::keyClick(grid(list), Qt::Key_Escape);
    });
    runProgram();
    const std::string received = text::vni("Maõ haøng ñaõ nhaäp kho");
    EXPECT_EQ(notes, (std::vector<std::string>{received, received}));
    EXPECT_TRUE(m_prompter.boxes().empty());  // refused before the question
    EXPECT_EQ(codes(), (std::vector<std::string>{"A              ", "B              "}));
}

// The form is shown without a modal loop, so the test can move the focus step by step. Entering
// the box overwrites it with quantity times sale price; leaving it with another value only warns.
TEST_F(GoodsCatalogFormsTest, TheSaleValueIsRecomputedOnEnteringAndItsDifferenceToldOnLeaving) {
    // 3 x 333.33 is 999.99, so the stored 5 cannot be mistaken for the product.
    m_month.add("NLDM", {{{"masp", "A"}, {"slt", "3"}, {"dongiaban", "333.33"},
                          {"thanhtienb", "5"}, {"ngay", "20240302"}}});
    auto goods = openGoodsCatalog({m_month.dataFolder(), kMonth}, m_prompter);
    ASSERT_TRUE(goods) << goods.message();
    ASSERT_TRUE((*goods)->startList(shell::ListMode::Maintenance).isOk());
    auto edit = (*goods)->beginEdit(shell::EditMode::Edit);
    ASSERT_TRUE(edit);
    // The save callback holds goods by reference; goods is declared earlier and so outlives the
    // form.
    CatalogForm form(*edit, goodsItemForm(m_host),
                     [&](shell::CatalogEdit& e) { return (*goods)->save(e); }, m_prompter);
    form.show();
    QApplication::setActiveWindow(&form);
    // The field rules hang on focus events, which need the form's window to be active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QLineEdit* value = box(&form, "thanhtienb");
    EXPECT_EQ(value->text(), QStringLiteral("5"));
    moveFocus(&form, value);
    EXPECT_EQ(value->text(), QStringLiteral("1.000"));  // 999.99 rounded, the stored 5 replaced
    moveFocus(&form, box(&form, "tensp"));
    // Leaves time for a late warning to show up before the test claims there was none.
    QTest::qWait(20);
    EXPECT_TRUE(m_prompter.boxes().empty());

    moveFocus(&form, value);
    // Set after entering, since the entry has just put the product back into the box.
    value->setText(QStringLiteral("999"));
    moveFocus(&form, box(&form, "ts"));
    ASSERT_TRUE(waitUntil([&] { return !m_prompter.boxes().empty(); }));
    const std::string warning = m_prompter.boxes().back().text;
    const std::string lead = text::vni("Thaønh tieàn baùn # (soáng löôïng*ñôn giaù baùn =");
    EXPECT_EQ(warning.substr(0, lead.size()), lead);
    EXPECT_EQ(text::trimmed(warning.substr(lead.size())), "1.000)");
    EXPECT_EQ(value->text(), QStringLiteral("999"));  // kept as typed

    // An update date already there stays; a blank one becomes today's.
    QLineEdit* date = box(&form, "ngay");
    moveFocus(&form, date);
    EXPECT_EQ(date->text(), QStringLiteral("02/03/2024"));
    // The focus must leave the date box, so that moving back to it counts as a new entry.
    moveFocus(&form, box(&form, "ts"));
    date->clear();
    moveFocus(&form, date);
    EXPECT_EQ(date->text(), QStringLiteral("20/03/2024"));
    box(&form, "ts")->setText(QStringLiteral("10"));

    clickOk(&form);
    EXPECT_FALSE(form.isVisible());
    table::Table& t = (*goods)->table();
    ASSERT_TRUE(t.go(1));
    // The table holds the date as year, month, day without separators. The 999 shows that saving
    // does not put the product back.
    EXPECT_EQ(t.getNumber("thanhtienb").toFixed(0) + "|" + t.getString("ngay") + "|" +
                  t.getNumber("ts").toFixed(0),
              "999|20240320|10");
}

// The picker works on the caller's own table: its position decides where the list opens, and its
// position after closing is the answer.
TEST_F(GoodsCatalogFormsTest, TheItemPickerOpensOnTheCallersRowWithTheViewsTitleAndHandsBackTheRow) {
    m_month.add("NLDM", {{{"masp", "A"}}, {{"masp", "B"}}, {{"masp", "C"}}});
    // This line carries B, so the attempt to re-code B as Z is refused.
    m_month.add("XKCT", {{{"sophieu", "00001"}, {"masp", "B"}}});
    auto items = table::Table::open(m_month.file("NLDM"), &data::materialCatalogLayout(),
                                    table::OpenMode::ReadWrite);
    ASSERT_TRUE(items) << items.message();
    // The seek goes by the key of the current order, so MASP is set first.
    ASSERT_TRUE((*items)->setOrder("MASP").isOk());
    ASSERT_TRUE((*items)->seek("B"));
    std::string openedOn;
    QString title;
    std::string refusal;
    whenModalShows([&](QWidget* list) {
        openedOn = text::trimRight((*items)->getString("masp"));
        title = list->windowTitle();
        QTest::keyClick(grid(list), Qt::Key_F8);  // not bound in the picker: nothing is asked
        whenModalShows([&](QWidget* form) {
            box(form, "masp")->setText(QStringLiteral("Z"));
            clickOk(form);
            refusal = lastNote();
            if (form->isVisible()) clickCancel(form);
        });
        QTest::keyClick(grid(list), Qt::Key_F3);
        // One row down from B, so the row handed back differs from the one the list opened on.
        QTest::keyClick(grid(list), Qt::Key_Down);
        QTest::keyClick(grid(list), Qt::Key_Escape);
    });
    goodsItemLookup(m_host, **items);
    EXPECT_EQ(openedOn, "B");
    EXPECT_EQ(title, kTitle);
    EXPECT_EQ(refusal, text::vni("Maõ haøng ñaõ xuaát kho"));
    EXPECT_TRUE(m_prompter.boxes().empty());
    ASSERT_FALSE((*items)->eof());
    EXPECT_EQ(text::trimRight((*items)->getString("masp")), "C");  // the row Esc closed on
    EXPECT_EQ(codes().size(), 3u);
    EXPECT_EQ(m_keys.depth(), 0);
}

}  // namespace
}  // namespace quvel::stock::forms
