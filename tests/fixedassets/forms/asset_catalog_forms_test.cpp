// The fixed assets' catalog programs driven through their widgets, off screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "data/fixed_asset_tables.h"
#include "data/stock_book_tables.h"
#include "fixedassets/forms/asset_catalog_programs.h"
#include "fixedassets/forms/asset_forms_fixture.h"
#include "platform/base/clock.h"
#include "platform/text/compare.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/ui_test_util.h"
#include "shell/catalog/catalog_fixture.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/catalog/forms/catalog_programs.h"
#include "support/recording_frame.h"
#include "support/test_program_host.h"

namespace quvel::fixedassets::forms {
namespace {

using shell::forms::CatalogList;
using testing::box;
using testing::clickCancel;
using testing::clickOk;
using testing::whenListShows;
using ui::testing::whenModalShows;

// Moves the focus from one box of an active form to another, as Tab would.
void moveFocus(QWidget* form, QWidget* to) {
    // Qt delivers focus events only within the active window, so the form is activated before the
    // focus is set on the target box.
    QApplication::setActiveWindow(form);
    to->setFocus();
    // Runs the event loop for 20 ms, so that whatever the focus change queued, and the 5 ms poll
    // of a waiting whenListShows, can act before the caller looks at the form.
    QTest::qWait(20);
}

// Adds the tables the catalog programs work on to the shared May 2007 folder: asset codes, groups
// and methods, plus the register of the period. Codes and methods start empty, so a test can count
// or refuse rows against what it added itself.
class AssetCatalogFormsTest : public testing::AssetFormsFixture {
protected:
    void SetUp() override {
        // The base goes first because it runs the catalog set-up and points the session at m_dir,
        // the folder that receives the register below.
        AssetFormsFixture::SetUp();
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no program is started
        // on a missing table.
        for (const auto* layout : {&data::assetCodeLayout(), &data::assetGroupLayout(),
                                   &data::depreciationMethodLayout()})
            ASSERT_TRUE(table::Table::create(plain(*layout), *layout).isOk());
        ASSERT_TRUE(table::Table::create(data::periodFile(m_dir.path(), "KHTS", m_place.period),
                                         data::assetRegisterLayout())
                        .isOk());
        // Only "12" contains a 2, and no group is exactly "2", so typing "2" has one partial match
        // and no exact one. The names become "Nhom 01" and "Nhom 12".
        for (const char* group : {"01", "12"})
            addRow(plain(data::assetGroupLayout()), data::assetGroupLayout(),
                   {{"manhom", group}, {"tennhom", std::string("Nhom ") + group}});
    }
};

// Each watcher is set up before the key or call that opens its window, since that call comes back
// only after the window has closed. The results are therefore copied into locals and checked at
// the end.
TEST_F(AssetCatalogFormsTest, TheAssetCodeProgramAddsACodeInUpperCaseWithAGroupLookedUpByAPart) {
    registerAssetCatalogs(m_host);
    // The asset code program is asked for as TSCD_danhmuc here and as tscd_danhmuc when it is run;
    // both spellings must be found.
    for (const char* name : {"NHOM_DANHMUC_TS", "ppkh_danhmuc", "TSCD_danhmuc"})
        EXPECT_TRUE(m_registry.contains(shell::CommandKind::Program, name)) << name;
    QString title;
    std::string groupListOpenedOn;
    QString groupName;
    bool saved = false;
    whenModalShows([&](QWidget* list) {
        title = list->windowTitle();
        whenModalShows([&](QWidget* form) {
            // Typed in lower case on purpose: the stored code is expected to be MAY1.
            QTest::keyClicks(box(form, "matscd"), QStringLiteral("may1"));
            auto* group = box(form, "manhom");
            moveFocus(form, group);
            group->setText(QStringLiteral("2"));
            // Leaving the group field: no group is "2", the list opens on 12, the first holding it.
            whenListShows([&](CatalogList* groups) {
                // Read before the list closes, to record the row it opened on rather than one
                // reached by a key.
                groupListOpenedOn = groups->table().getString("manhom");
                // The list is left with Escape, not Enter, and the group box is still expected to
                // end up holding 12.
                QTest::keyClick(groups->findChild<ui::BrowseGrid*>(), Qt::Key_Escape);
            });
            moveFocus(form, box(form, "tentscd"));
            ui::testing::waitUntil([&] { return group->text() == QStringLiteral("12"); });
            groupName = static_cast<shell::forms::CatalogForm*>(form)->nameBox("manhom")->text();
            clickOk(form);
            // A form that refuses OK stays visible. Cancelling it then ends its modal loop, so a
            // refusal shows up as a failed check instead of a hanging test.
            saved = !form->isVisible();
            if (!saved) clickCancel(form);
        });
        // Comes back once the form is gone; the Escape after it closes the list and lets the
        // program call end.
        QTest::keyClick(list->findChild<ui::BrowseGrid*>(), Qt::Key_F2);
        QTest::keyClick(list->findChild<ui::BrowseGrid*>(), Qt::Key_Escape);
    });
    (*m_registry.find(shell::CommandKind::Program, "tscd_danhmuc"))();
    EXPECT_EQ(title, QStringLiteral("Danh mục tài sản cố định (F2-Thêm | F3-Sửa | F8-Xóa)"));
    EXPECT_EQ(groupListOpenedOn, "12");
    EXPECT_EQ(groupName, QStringLiteral("Nhom 12"));
    EXPECT_TRUE(saved);
    auto codes = openTable(plain(data::assetCodeLayout()), data::assetCodeLayout(), "MATSCD");
    ASSERT_EQ(codes->count(), 1u);
    codes->goTop();
    // The trim drops the padding, so the code is compared by its letters alone.
    EXPECT_EQ(text::trimRight(codes->getString("matscd")), "MAY1");
    EXPECT_EQ(codes->getString("manhom"), "12");
    // The frame must have received exactly one true call followed by one false, and the key levels
    // must be back at the depth they started from.
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_keys.depth(), 0);
}

TEST_F(AssetCatalogFormsTest, TheMethodProgramSendsAKnownCodeBackToItsField) {
    // The code 01 has to be in the table before the form tries to add it again.
    addRow(plain(data::depreciationMethodLayout()), data::depreciationMethodLayout(),
           {{"mappkh", "01"}, {"tenppkh", "Duong thang"}});
    registerAssetCatalogs(m_host);
    bool kept = false;
    bool focusOnCode = false;
    whenModalShows([&](QWidget* list) {
        whenModalShows([&](QWidget* form) {
            QTest::keyClicks(box(form, "mappkh"), QStringLiteral("01"));
            // The focus is put on the name box before OK, so finding it on mappkh afterwards shows
            // that the refusal moved it there.
            box(form, "tenppkh")->setFocus();
            clickOk(form);
            kept = form->isVisible();
            // focusWidget gives the form's own focus child, which does not depend on the form
            // being the active window.
            focusOnCode = form->focusWidget() == box(form, "mappkh");
            clickCancel(form);
        });
        QTest::keyClick(list->findChild<ui::BrowseGrid*>(), Qt::Key_F2);
        QTest::keyClick(list->findChild<ui::BrowseGrid*>(), Qt::Key_Escape);
    });
    (*m_registry.find(shell::CommandKind::Program, "ppkh_danhmuc"))();
    EXPECT_TRUE(kept);
    EXPECT_TRUE(focusOnCode);
    // Must stop the test when there is no message, because back() needs at least one element.
    ASSERT_FALSE(m_prompter.notes().empty());
    EXPECT_EQ(m_prompter.notes().back().text, text::vni("Maõ phöông phaùp ñaõ coù trong danh muïc"));
}

// The range dialogs' lists: the asset files lookup only, in file-number order from the row the
// dialog gives, closing on the row moved to; F2 adds nothing. The month range's items likewise.
TEST_F(AssetCatalogFormsTest, TheRangeDialogsFileAndItemListsOpenOnTheRowGivenAndOnlyChoose) {
    const std::filesystem::path khts = data::periodFile(m_dir.path(), "KHTS", m_place.period);
    // Added out of order, so the order must come from the MAHOSO tag: Down from 0002 gives 0003,
    // while in the order of adding 0002 is the last row.
    for (const char* file : {"0003", "0001", "0002"})
        addRow(khts, data::assetRegisterLayout(), {{"mahoso", file}});
    const std::filesystem::path nlth = m_dir.path() / "NLTH.DBF";
    ASSERT_TRUE(table::Table::create(nlth, data::stockRangeItemsLayout()).isOk());
    for (const char* item : {"C3", "A1", "B2"})
        addRow(nlth, data::stockRangeItemsLayout(), {{"masp", item}});
    // The general catalog lists are filled in first, then the asset ones are added to the same
    // struct.
    shell::LookupLists lists = shell::forms::catalogLookupLists(m_host);
    addAssetLookupLists(m_host, lists);
    EXPECT_TRUE(lists.assetGroups && lists.methods && lists.assetCodes);
    // One lookup list to try: its table and order tag, the key field with the width its seek value
    // is padded to, the row the table stands on beforehand, and the row expected after one Down.
    struct Case {
        std::filesystem::path file;
        const table::RecordLayout* layout;
        const char* tag;
        const char* key;
        int width;
        shell::LookupList list;
        const char* given;
        const char* chosen;
    };
    for (const Case& c : {Case{khts, &data::assetRegisterLayout(), "MAHOSO", "mahoso", 4,
                               lists.assetFiles, "0002", "0003"},
                          Case{nlth, &data::stockRangeItemsLayout(), "MASP", "masp", 15,
                               lists.lookupOnlyItems, "A1", "B2"}}) {
        SCOPED_TRACE(c.key);
        // The test opens the table itself and hands it to the list. The table's current record
        // carries the starting row in and the chosen row out.
        auto rows = table::Table::open(c.file, c.layout, table::OpenMode::ReadOnly);
        ASSERT_TRUE(rows.isOk()) << rows.message();
        table::Table& t = **rows;
        ASSERT_TRUE(t.setOrder(c.tag).isOk());
        // The exact seek gets a key of full width: "0002" already fills its 4 characters, while
        // "A1" is padded with blanks to 15.
        ASSERT_TRUE(t.seek(text::padRight(c.given, c.width), table::SeekMode::Exact));
        std::string openedOn;
        whenListShows([&](CatalogList* list) {
            openedOn = text::trimRight(list->table().getString(c.key));
            auto* grid = list->findChild<ui::BrowseGrid*>();
            QTest::keyClick(grid, Qt::Key_F2);  // no form opens: the list only chooses
            QTest::keyClick(grid, Qt::Key_Down);
            QTest::keyClick(grid, Qt::Key_Return);
        });
        ASSERT_TRUE(c.list);
        c.list(t);
        EXPECT_EQ(openedOn, c.given);
        // Down and Enter must leave the caller's table on the next key: 0002 becomes 0003, and A1
        // becomes B2.
        EXPECT_EQ(text::trimRight(t.getString(c.key)), c.chosen);
        // Still the three rows added above, so F2 put none in.
        EXPECT_EQ(t.count(), 3u);
    }
}

}  // namespace
}  // namespace quvel::fixedassets::forms
