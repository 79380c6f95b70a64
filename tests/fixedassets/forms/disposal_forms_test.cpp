// The disposal form giamtscd_f3 and the program giamtscd through their widgets, off screen: the
// file copied on leaving its number (through the register's lookup list when the number is not
// there), the proration of its depreciation by the cost typed, and the list of the disposals with
// their files' names and codes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "fixedassets/asset_month.h"
#include "fixedassets/forms/asset_forms_fixture.h"
#include "fixedassets/forms/disposal_form.h"
#include "fixedassets/forms/disposal_programs.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/ui_test_util.h"
#include "shell/roll/roll_fixture.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::fixedassets::forms {
namespace {

using shell::EditMode;
using shell::EditResult;

// The fixture both writes its rows and opens the register under this one period, so the two stay
// in step.
const data::Period kMonth{3, 2025};

// Puts a one-file register on disk and hands out disposal forms over it. Its round figures divide
// exactly, so the expected shares need no rounding.
class DisposalFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        quvel::testing::makeAssetMonth(m_dir.path(), kMonth);
        // 120,000,000 of cost, 40,000,000 depreciated, 30,000,000 at the start of the year,
        // 2,000,000 this month.
        quvel::testing::addRows(m_dir.path(), "KHTS", kMonth,
                                {{{"mahoso", "0001"},
                                  {"matscd", "MAY1"},
                                  {"tentscd", "May tien"},
                                  {"soluong", "1"},
                                  {"thanhtien", "120000000"},
                                  {"hmlkktcq", "40000000"},
                                  {"hmlk_dn", "30000000"},
                                  {"khkn", "2000000"},
                                  {"gtcl", "80000000"}}});
        // Opened only once file 0001 is written, so the register already holds it. The raw
        // pointers taken next belong to m_opened and are valid only as long as it keeps its
        // objects.
        m_opened.open(m_dir.path(), kMonth);
        m_assets = m_opened.assets.get();
        m_disposals = m_opened.disposals.get();
    }

    // A form of a new disposal whose file lookup takes the number typed when the register holds
    // it (the lookup list's own test is the program's).
    std::unique_ptr<DisposalForm> openForm() {
        std::optional<DisposalEdit> edit = m_disposals->beginEdit(EditMode::Add);
        // An EXPECT, since a gtest ASSERT cannot stand in a function that returns a value. The
        // test goes on after a failure, so the form below falls back to an empty DisposalEdit
        // rather than dereference an empty optional.
        EXPECT_TRUE(edit);
        // Runs later, when the form looks a number up, so it captures the fixture and no local of
        // openForm. An empty result means the register has no such file.
        FileLookup files = [this](std::string_view typed) -> std::optional<std::string> {
            // Trimmed first and then padded to four characters, so that "12" and "12 " seek the
            // same key. The exact seek and the number handed back both use this padded form.
            const std::string number = text::padRight(text::trimmed(typed), 4);
            if (!m_assets->files().seek(number, table::SeekMode::Exact)) return std::nullopt;
            return number;
        };
        auto form = std::make_unique<DisposalForm>(*m_disposals, edit ? *edit : DisposalEdit{},
                                                   DisposalFormServices{m_prompter, files});
        // A widget that is not shown cannot take the keyboard focus, which the tabbing test waits
        // for.
        form->show();
        return form;
    }
    static QString shown(DisposalForm& form, const char* field) { return form.box(field)->text(); }

    // Declared first and so destroyed last: m_opened is gone before the folder under its tables
    // is.
    quvel::testing::TempDir m_dir;
    quvel::testing::ScriptedPrompter m_prompter;
    quvel::testing::OpenDisposals m_opened;
    AssetRegister* m_assets = nullptr;
    Disposals* m_disposals = nullptr;
};

// Calls the form's steps directly, without focus or keys, to check the arithmetic alone; the
// tabbing test below covers the way the widgets reach the same steps.
TEST_F(DisposalFormTest, ALowerCostProratesTheFilesAmountsAndTheSameCostGivesTheSameAgain) {
    auto form = openForm();
    form->box("mahoso")->setText(QStringLiteral("0001"));
    // setText moves no focus, so the step that follows leaving the box is called by hand.
    form->leaveFileNumber();
    // Amounts as the forms show them: points between thousands.
    const std::map<const char*, QString> copied = {
        {"matscd", "MAY1"},         {"soluong", "1"},       {"thanhtien", "120.000.000"},
        {"hmlkktcq", "40.000.000"}, {"gtcl", "80.000.000"}, {"hmlk_dn", "30.000.000"},
        {"khkn", "2.000.000"}};
    for (const auto& [field, value] : copied) EXPECT_EQ(shown(*form, field), value) << field;
    EXPECT_EQ(form->box("txtTentscd")->text(), QStringLiteral("May tien"));

    // A quarter of the cost leaves: each amount x 30 / 120.
    form->box("thanhtien")->setText(QStringLiteral("30.000.000"));
    // The second pass shows that the share is taken from the file's amounts and not from the
    // boxes: 40,000,000 x 30 / 120 is 10,000,000 both times, where prorating the box again would
    // give 2,500,000.
    for (int entered = 1; entered <= 2; ++entered) {
        SCOPED_TRACE(entered);
        form->enterAccumulated();
        EXPECT_EQ(shown(*form, "hmlkktcq"), QStringLiteral("10.000.000"));
        EXPECT_EQ(shown(*form, "hmlk_dn"), QStringLiteral("7.500.000"));
        EXPECT_EQ(shown(*form, "khkn"), QStringLiteral("500.000"));
        form->enterRemaining();
        // Cost less accumulated depreciation, 30,000,000 - 10,000,000, and a quarter of the file's
        // 80,000,000 both come to 20,000,000, so this figure does not tell which way it was worked
        // out.
        EXPECT_EQ(shown(*form, "gtcl"), QStringLiteral("20.000.000"));
    }
    // The quantity is not prorated; the whole cost leaves the amounts as they stand.
    EXPECT_EQ(shown(*form, "soluong"), QStringLiteral("1"));
    form->box("thanhtien")->setText(QStringLiteral("120.000.000"));
    // With the cost back at the file's own 120,000,000 nothing is prorated, and the accumulated
    // box keeps the 10,000,000 of the last proration instead of returning to 40,000,000.
    form->enterAccumulated();
    EXPECT_EQ(shown(*form, "hmlkktcq"), QStringLiteral("10.000.000"));
}

TEST_F(DisposalFormTest, TabbingIntoTheAccumulatedDepreciationProratesAndOkSavesThePart) {
    auto form = openForm();
    form->activateWindow();
    QLineEdit* number = form->box("mahoso");
    number->setFocus();
    // Focus arrives through the event loop. Without it the Tab below would not leave this box, and
    // the file would not be copied, so the test stops here on failure.
    ASSERT_TRUE(ui::testing::waitUntil([&] { return number->hasFocus(); }));
    QTest::keyClicks(number, "0001");
    QTest::keyClick(number, Qt::Key_Tab);
    ASSERT_TRUE(ui::testing::waitUntil([&] { return shown(*form, "matscd") == "MAY1"; }));
    // A part of the cost can leave with no unit leaving; the saved row below must keep this 0.
    form->box("soluong")->setText(QStringLiteral("0"));
    QLineEdit* cost = form->box("thanhtien");
    cost->setFocus();
    ASSERT_TRUE(ui::testing::waitUntil([&] { return cost->hasFocus(); }));
    // The copied 120.000.000 is selected so that the digits typed replace it rather than join it.
    cost->selectAll();
    QTest::keyClicks(cost, "30000000");
    // Tab moves on to the accumulated depreciation, and entering that box is what prorates; the
    // next Tab enters the remaining value in the same way.
    QTest::keyClick(cost, Qt::Key_Tab);
    EXPECT_TRUE(ui::testing::waitUntil([&] { return shown(*form, "hmlkktcq") == "10.000.000"; }))
        << shown(*form, "hmlkktcq").toStdString();
    QTest::keyClick(form->box("hmlkktcq"), Qt::Key_Tab);
    EXPECT_TRUE(ui::testing::waitUntil([&] { return shown(*form, "gtcl") == "20.000.000"; }))
        << shown(*form, "gtcl").toStdString();

    EXPECT_EQ(form->save(), EditResult::Saved);
    EXPECT_TRUE(m_prompter.notes().empty());
    table::Table& rows = m_disposals->rows();
    ASSERT_EQ(rows.count(), 1u);
    rows.goTop();
    EXPECT_EQ(rows.getString("mahoso"), "0001");
    // The table holds plain numbers without the points of the boxes. The year's and the month's
    // shares are checked here too, as the tabbing above waited only for the other two amounts.
    const std::map<const char*, long long> saved = {
        {"soluong", 0},       {"thanhtien", 30'000'000}, {"hmlkktcq", 10'000'000},
        {"gtcl", 20'000'000}, {"hmlk_dn", 7'500'000},    {"khkn", 500'000}};
    for (const auto& [field, value] : saved)
        EXPECT_EQ(rows.getNumber(field), text::Decimal(value)) << field;
}

// Runs the registered program over a month with two numbered disposals and a third file, 0025,
// still free to be disposed of.
class DisposalProgramTest : public testing::AssetFormsFixture {
  protected:
    void SetUp() override {
        AssetFormsFixture::SetUp();
        m_session.m_ngaykhoaso = 31;
        // All four catalogs must exist as tables, but only departments and methods get a row;
        // asset codes and groups stay empty.
        for (const auto* layout : {&data::assetCodeLayout(), &data::assetGroupLayout(),
                                   &data::departmentLayout(), &data::depreciationMethodLayout()})
            ASSERT_TRUE(table::Table::create(plain(*layout), *layout).isOk());
        addRow(plain(data::departmentLayout()), data::departmentLayout(),
               {{"mabophan", "PX"}, {"tenbophan", "Phan xuong"}});
        addRow(plain(data::depreciationMethodLayout()), data::depreciationMethodLayout(),
               {{"mappkh", "01"}, {"tenppkh", "Duong thang"}});
        // 0031's department and method are in no catalog.
        quvel::testing::addRows(m_dir.path(), "KHTS", m_place.period,
                                {{{"mahoso", "0012"},
                                  {"matscd", "MAY1"},
                                  {"tentscd", "May tien"},
                                  {"dvt", "cai"},
                                  {"mabophan", "PX"},
                                  {"mappkh", "01"},
                                  {"soluong", "1"},
                                  {"thanhtien", "9000"}},
                                 {{"mahoso", "0025"},
                                  {"matscd", "XE1"},
                                  {"tentscd", "Xe tai"},
                                  {"dvt", "chiec"},
                                  {"mabophan", "PX"},
                                  {"mappkh", "01"},
                                  {"soluong", "2"},
                                  {"thanhtien", "50000000"},
                                  {"dc_ng", "1000000"},
                                  {"hmlkktcq", "6000000"},
                                  {"gtcl", "44000000"},
                                  {"khkn", "400000"},
                                  {"hmlk_dn", "3000000"}},
                                 {{"mahoso", "0031"},
                                  {"matscd", "NHA1"},
                                  {"tentscd", "Nha kho"},
                                  {"dvt", "cai"},
                                  {"mabophan", "ZZ"},
                                  {"mappkh", "09"},
                                  {"soluong", "1"},
                                  {"thanhtien", "7000"}}});
        // Out of number order, with one blank number and no names, so the order, the dropped row
        // and the names in the list must come from the program and the register.
        quvel::testing::addRows(m_dir.path(), "GIAM", m_place.period,
                                {{{"mahoso", "0031"}, {"soluong", "1"}, {"thanhtien", "7000"}},
                                 {{"mahoso", "    "}, {"soluong", "1"}},
                                 {{"mahoso", "0012"}, {"soluong", "1"}, {"thanhtien", "9000"}}});
        registerDisposals(m_host);
    }
    static QString cell(shell::forms::CatalogList* list, int row, int column) {
        return list->model()->data(list->model()->index(row, column)).toString().trimmed();
    }
};

// Each window blocks the call that opens it, so its handler is set before that call, nested one
// inside the other. The handlers only collect values into locals, which outlive them because the
// program returns after its list closes; the checks follow.
TEST_F(DisposalProgramTest, TheListShowsTheFilesAndANumberNotInTheRegisterOpensItsList) {
    using testing::box;
    using testing::gridOf;
    QString title;
    std::vector<std::vector<QString>> shown;  // number, name, unit, department, method
    std::string registerListOpenedOn;
    QString copiedCode, copiedCost;
    bool saved = false;
    testing::whenListShows([&](shell::forms::CatalogList* list) {
        title = list->windowTitle();
        // Read before F2 adds 0025, so only the disposals already there are expected.
        for (int row = 0; row < list->model()->rowCount(); ++row)
            shown.push_back({cell(list, row, 0), cell(list, row, 3), cell(list, row, 4),
                             cell(list, row, 7), cell(list, row, 8)});
        ui::testing::whenModalShows([&](QWidget* form) {
            QLineEdit* number = box(form, "mahoso");
            number->setFocus();
            QTest::keyClicks(number, "0027");
            // No file 0027: the list opens on 0025, the first beginning with 002; Esc takes it.
            testing::whenListShows([&](shell::forms::CatalogList* files) {
                registerListOpenedOn = files->table().getString("mahoso");
                QTest::keyClick(gridOf(files), Qt::Key_Escape);
            });
            QTest::keyClick(number, Qt::Key_Tab);
            ui::testing::waitUntil([&] { return !box(form, "matscd")->text().isEmpty(); });
            copiedCode = box(form, "matscd")->text();
            copiedCost = box(form, "thanhtien")->text();
            testing::clickOk(form);
            saved = !form->isVisible();
            // A form that refused to save would stay open and hold up the program for good, so it
            // is cancelled and the failure is reported by the check on saved.
            if (!saved) testing::clickCancel(form);
        });
        QTest::keyClick(gridOf(list), Qt::Key_F2);
        QTest::keyClick(gridOf(list), Qt::Key_Escape);
    });
    (*m_registry.find(shell::CommandKind::Program, "giamtscd"))();

    EXPECT_EQ(title, QStringLiteral("Danh mục tài sản cố định giảm (F2-Thêm | F3-Sửa | F8-Xóa)"));
    // The blank-numbered row is gone; the rows by file number, the department and method shown
    // only where their catalogs hold them.
    const std::vector<std::vector<QString>> expected = {{"0012", "May tien", "cai", "PX", "01"},
                                                        {"0031", "Nha kho", "cai", "", ""}};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(registerListOpenedOn, "0025");
    EXPECT_EQ(copiedCode, QStringLiteral("XE1"));
    EXPECT_EQ(copiedCost, QStringLiteral("51.000.000"));  // the cost with the month's change
    EXPECT_TRUE(saved);
    EXPECT_TRUE(m_prompter.notes().empty());
    const quvel::testing::RowsByKey rows =
        quvel::testing::rowsByKey(data::periodFile(m_dir.path(), "GIAM", m_place.period));
    // 0012, 0031 and the new 0025: the blank row is gone from the file as well as from the list.
    ASSERT_EQ(rows.size(), 3u);
    const auto& whole = rows.at("0025");
    EXPECT_EQ(whole.at("SOLUONG"), "2");
    EXPECT_EQ(whole.at("THANHTIEN"), "51000000");
    // The cost was left as copied, so the file's whole 6,000,000 is saved without proration.
    EXPECT_EQ(whole.at("HMLKKTCQ"), "6000000");
    // One true followed by one false, and a key depth back at 0: the program leaves the frame and
    // the keys as it found them, even after the nested windows.
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_keys.depth(), 0);
}

}  // namespace
}  // namespace quvel::fixedassets::forms
