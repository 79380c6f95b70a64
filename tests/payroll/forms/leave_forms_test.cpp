// The leave form and the reason lookup through their widgets, off screen: the days offered from
// the two dates and overwritten with a half day, today in a blank date, the reason looked up on
// leaving its box, and the reason list in lookup mode without a title where F8 deletes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "data/leave_tables.h"
#include "data/payroll_tables.h"
#include "fixedassets/forms/asset_forms_fixture.h"
#include "payroll/employee_notes.h"
#include "payroll/forms/leave_programs.h"
#include "payroll/forms/leave_reason_programs.h"
#include "payroll/forms/payroll_forms_fixture.h"
#include "payroll/leave_records.h"
#include "platform/text/compare.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/ui_test_util.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/catalog/forms/catalog_list.h"

namespace quvel::payroll::forms {
namespace {

using fixedassets::forms::testing::box;
using fixedassets::forms::testing::clickOk;
using fixedassets::forms::testing::gridOf;
using fixedassets::forms::testing::whenListShows;
using shell::forms::CatalogForm;
using shell::forms::CatalogList;

void moveFocus(QWidget* form, QWidget* to) {
    QApplication::setActiveWindow(form);
    to->setFocus();
    QTest::qWait(20);
}

class LeaveFormsTest : public PayrollFormsFixture {
  protected:
    void SetUp() override {
        PayrollFormsFixture::SetUp();
        ASSERT_TRUE(makeLeaveTables(m_dir.path()).isOk());
        for (const char* code : {"PN", "OM"})
            addRow(plain(data::leaveReasonLayout()), data::leaveReasonLayout(),
                   {{"malydo", code}, {"tenlydo", std::string("Ly do ") + code}});
        addRow(month(data::employeeLayout()), data::employeeLayout(),
               {{"manv", "A01"}, {"honv", "Nguyen Van"}, {"tennv", "An"}});
        m_clock.set(Date(2024, 5, 7));
    }
    std::vector<std::string> reasonCodes() {
        auto t = openTable(plain(data::leaveReasonLayout()), data::leaveReasonLayout(), "MALYDO");
        std::vector<std::string> codes;
        for (t->goTop(); !t->eof(); t->skip(1))
            codes.push_back(text::trimRight(t->getString("malydo")));
        return codes;
    }
};

TEST_F(LeaveFormsTest, TheDaysBoxOffersTheDaysBetweenTheDatesAndKeepsAHalfDayTyped) {
    auto employees = openMonthEmployees(m_dir.path(), m_place.period);
    ASSERT_TRUE(employees.isOk()) << employees.message();
    auto entries = openLeaveEntries(m_place, m_prompter, **employees);
    ASSERT_TRUE(entries.isOk()) << entries.message();
    auto edit = (*entries)->beginEdit(shell::EditMode::Add);
    ASSERT_TRUE(edit);
    CatalogForm form(
        *edit, nvNghiphepForm(m_host), [&](shell::CatalogEdit& e) { return (*entries)->save(e); },
        m_prompter);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(box(&form, "manv")->text().trimmed(), QStringLiteral("A01"));
    EXPECT_TRUE(box(&form, "manv")->isReadOnly());

    // A blank date shows today when entered.
    moveFocus(&form, box(&form, "ngay"));
    EXPECT_EQ(box(&form, "ngay")->text(), QStringLiteral("07/05/2024"));
    moveFocus(&form, box(&form, "tungay"));
    box(&form, "tungay")->setText(QStringLiteral("03/05/2024"));
    moveFocus(&form, box(&form, "denngay"));
    box(&form, "denngay")->setText(QStringLiteral("05/05/2024"));
    QLineEdit* days = box(&form, "songay");
    moveFocus(&form, days);
    EXPECT_EQ(days->text().trimmed(), QStringLiteral("3,0"));
    days->setText(QStringLiteral("2,5"));
    // A code that begins with the typed text is taken whole, with its name: the entry never
    // holds a reason the catalog lacks.
    moveFocus(&form, box(&form, "malydo"));
    QTest::keyClicks(box(&form, "malydo"), QStringLiteral("o"));
    moveFocus(&form, box(&form, "ngay"));
    EXPECT_EQ(box(&form, "malydo")->text().trimmed(), QStringLiteral("OM"));
    EXPECT_EQ(form.nameBox("malydo")->text().trimmed(), QStringLiteral("Ly do OM"));
    clickOk(&form);
    EXPECT_FALSE(form.isVisible());

    auto t = openTable(plain(data::leaveLayout()), data::leaveLayout());
    t->goTop();
    ASSERT_FALSE(t->eof());
    EXPECT_EQ(text::trimRight(t->getString("manv")) + "|" + t->getDate("ngay").toStored() + "|" +
                  t->getNumber("songay").toFixed(1) + "|" + t->getDate("tungay").toStored() + "|" +
                  t->getDate("denngay").toStored() + "|" + text::trimRight(t->getString("malydo")),
              "A01|20240507|2.5|20240503|20240505|OM");
}

// A blank reason box opens the list in lookup mode on the first reason: no title, F8 deletes
// nothing, and Enter takes the row.
TEST_F(LeaveFormsTest, TheReasonListInLookupModeHasNoTitleAndF8DoesNothing) {
    QString title, heading;
    QString openedOn;
    int rowsAfterF8 = 0;
    whenListShows([&](CatalogList* list) {
        title = list->windowTitle();
        heading = list->model()->headerData(0, Qt::Horizontal).toString();
        openedOn = QString::fromStdString(text::trimRight(list->table().getString("malydo")));
        m_prompter.queueAnswer(1);
        QTest::keyClick(gridOf(list), Qt::Key_F8);
        rowsAfterF8 = list->model()->rowCount();
        QTest::keyClick(gridOf(list), Qt::Key_Down);
        QTest::keyClick(gridOf(list), Qt::Key_Return);
    });
    auto answer = lookUpLeaveReason(m_host, "");
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(title, QString());
    EXPECT_EQ(heading, QStringLiteral("M·ã lý do"));
    EXPECT_EQ(openedOn, QStringLiteral("OM"));
    EXPECT_EQ(rowsAfterF8, 2);
    EXPECT_EQ(text::trimRight(answer->code), "PN");
    EXPECT_EQ(answer->name, "Ly do PN");
    EXPECT_EQ(reasonCodes(), (std::vector<std::string>{"OM", "PN"}));
    EXPECT_TRUE(m_prompter.boxes().empty());
    EXPECT_EQ(m_keys.depth(), 0);
}

}  // namespace
}  // namespace quvel::payroll::forms
