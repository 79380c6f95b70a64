// The disposal form giamtscd_f3 through its widgets, off screen: the file copied on leaving its
// number and the proration of its depreciation by the cost typed.
#include "fixedassets/forms/disposal_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "fixedassets/asset_month.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/ui/ui_test_util.h"
#include "shell/roll/roll_fixture.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::fixedassets::forms {
namespace {

using shell::EditMode;
using shell::EditResult;

const data::Period kMonth{3, 2025};

class DisposalFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::makeAssetMonth(m_dir.path(), kMonth);
        // 120,000,000 of cost, 40,000,000 depreciated, 30,000,000 at the start of the year,
        // 2,000,000 this month.
        testing::addRows(m_dir.path(), "KHTS", kMonth,
                         {{{"mahoso", "0001"},
                           {"matscd", "MAY1"},
                           {"tentscd", "May tien"},
                           {"soluong", "1"},
                           {"thanhtien", "120000000"},
                           {"hmlkktcq", "40000000"},
                           {"hmlk_dn", "30000000"},
                           {"khkn", "2000000"},
                           {"gtcl", "80000000"}}});
        m_opened.open(m_dir.path(), kMonth);
        m_assets = m_opened.assets.get();
        m_disposals = m_opened.disposals.get();
    }

    // A form of a new disposal whose file lookup takes the number typed when the register holds
    // it (the lookup list's own test is the program's).
    std::unique_ptr<DisposalForm> openForm() {
        std::optional<DisposalEdit> edit = m_disposals->beginEdit(EditMode::Add);
        EXPECT_TRUE(edit);
        FileLookup files = [this](std::string_view typed) -> std::optional<std::string> {
            const std::string number = text::padRight(text::trimmed(typed), 4);
            if (!m_assets->files().seek(number, table::SeekMode::Exact)) return std::nullopt;
            return number;
        };
        auto form = std::make_unique<DisposalForm>(*m_disposals, edit ? *edit : DisposalEdit{},
                                                   DisposalFormServices{m_prompter, files});
        form->show();
        return form;
    }
    static QString shown(DisposalForm& form, const char* field) { return form.box(field)->text(); }

    testing::TempDir m_dir;
    testing::ScriptedPrompter m_prompter;
    testing::OpenDisposals m_opened;
    AssetRegister* m_assets = nullptr;
    Disposals* m_disposals = nullptr;
};

TEST_F(DisposalFormTest, ALowerCostProratesTheFilesAmountsAndTheSameCostGivesTheSameAgain) {
    auto form = openForm();
    form->box("mahoso")->setText(QStringLiteral("0001"));
    form->leaveFileNumber();
    // Amounts as the forms show them: points between thousands.
    const std::map<const char*, QString> copied = {
        {"matscd", "MAY1"},          {"soluong", "1"},         {"thanhtien", "120.000.000"},
        {"hmlkktcq", "40.000.000"}, {"gtcl", "80.000.000"},    {"hmlk_dn", "30.000.000"},
        {"khkn", "2.000.000"}};
    for (const auto& [field, value] : copied) EXPECT_EQ(shown(*form, field), value) << field;
    EXPECT_EQ(form->box("txtTentscd")->text(), QStringLiteral("May tien"));

    // A quarter of the cost leaves: each amount x 30 / 120.
    form->box("thanhtien")->setText(QStringLiteral("30.000.000"));
    for (int entered = 1; entered <= 2; ++entered) {
        SCOPED_TRACE(entered);
        form->enterAccumulated();
        EXPECT_EQ(shown(*form, "hmlkktcq"), QStringLiteral("10.000.000"));
        EXPECT_EQ(shown(*form, "hmlk_dn"), QStringLiteral("7.500.000"));
        EXPECT_EQ(shown(*form, "khkn"), QStringLiteral("500.000"));
        form->enterRemaining();
        EXPECT_EQ(shown(*form, "gtcl"), QStringLiteral("20.000.000"));
    }
    // The quantity is not prorated; the whole cost leaves the amounts as they stand.
    EXPECT_EQ(shown(*form, "soluong"), QStringLiteral("1"));
    form->box("thanhtien")->setText(QStringLiteral("120.000.000"));
    form->enterAccumulated();
    EXPECT_EQ(shown(*form, "hmlkktcq"), QStringLiteral("10.000.000"));
}

TEST_F(DisposalFormTest, TabbingIntoTheAccumulatedDepreciationProratesAndOkSavesThePart) {
    auto form = openForm();
    form->activateWindow();
    QLineEdit* number = form->box("mahoso");
    number->setFocus();
    ASSERT_TRUE(ui::testing::waitUntil([&] { return number->hasFocus(); }));
    QTest::keyClicks(number, "0001");
    QTest::keyClick(number, Qt::Key_Tab);
    ASSERT_TRUE(ui::testing::waitUntil([&] { return shown(*form, "matscd") == "MAY1"; }));
    form->box("soluong")->setText(QStringLiteral("0"));
    QLineEdit* cost = form->box("thanhtien");
    cost->setFocus();
    ASSERT_TRUE(ui::testing::waitUntil([&] { return cost->hasFocus(); }));
    cost->selectAll();
    QTest::keyClicks(cost, "30000000");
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
    const std::map<const char*, long long> saved = {
        {"soluong", 0},         {"thanhtien", 30'000'000}, {"hmlkktcq", 10'000'000},
        {"gtcl", 20'000'000},   {"hmlk_dn", 7'500'000},    {"khkn", 500'000}};
    for (const auto& [field, value] : saved)
        EXPECT_EQ(rows.getNumber(field), text::Decimal(value)) << field;
}

}  // namespace
}  // namespace quvel::fixedassets::forms
