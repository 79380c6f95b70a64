// The employee filter's dialog on the one dialog form, off screen: the code boxes on leaving them
// (employee, department, position; over the screen's open NV and over the month's own), the
// employee list that the program's lookup lists open, and trichloc through the real form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "fixedassets/forms/asset_forms_fixture.h"
#include "payroll/employee_filter.h"
#include "payroll/forms/payroll_form_programs.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/key_levels.h"
#include "shell/dialogs/forms/dialog_form.h"
#include "shell/dialogs/forms/qt_dialog_service.h"
#include "support/dialog_driver.h"

namespace quvel::payroll {
namespace {

using fixedassets::forms::testing::gridOf;
using fixedassets::forms::testing::whenListShows;
using shell::forms::CatalogList;

const char* const kFilterCaption = "Chọn thông số";

class EmployeeFilterFormTest : public fixedassets::forms::testing::AssetFormsFixture {
  protected:
    void SetUp() override {
        AssetFormsFixture::SetUp();
        for (const auto* layout : {&data::positionLayout(), &data::employeeNotesLayout(),
                                   &data::departmentLayout()})
            ASSERT_TRUE(table::Table::create(plain(*layout), *layout).isOk());
        for (const auto* layout : {&data::employeeLayout(), &data::payLineLayout()})
            ASSERT_TRUE(table::Table::create(month(*layout), *layout).isOk());
        for (const char* code : {"KT", "GD"})
            addRow(plain(data::positionLayout()), data::positionLayout(),
                   {{"machucvu", code}, {"tenchucvu", std::string("Chuc vu ") + code}});
        for (const char* code : {"QL", "SX"})
            addRow(plain(data::departmentLayout()), data::departmentLayout(),
                   {{"mabophan", code}, {"tenbophan", std::string("Bo phan ") + code}});
        addEmployee("B02", "Tran Thi", "Lan", "0123456780");
        addEmployee("A01", "Nguyen Van", "An", "0123456789");
        addEmployee("A10", "Le Van", "Binh", "");
        // The lists record the row they open on and close there, as Enter would.
        const auto record = [this](const char* key) {
            return [this, key](table::Table& t) {
                listed.push_back(t.eof() ? std::string() : text::trimRight(t.getString(key)));
            };
        };
        m_lists.employees = record("manv");
        m_lists.departments = record("mabophan");
        m_lists.positions = record("machucvu");
    }
    void addEmployee(const char* code, const char* family, const char* given, const char* cmnd) {
        addRow(month(data::employeeLayout()), data::employeeLayout(),
               {{"manv", code}, {"honv", family}, {"tennv", given}, {"cmnd", cmnd}});
    }
    static std::string names(const char* family, const char* given) {
        return text::padRight(family, data::employeeLayout().field("honv")->width) + given;
    }
    std::unique_ptr<Employees> staff() {
        auto opened = Employees::open(m_dir.path(), {5, 2007});
        EXPECT_TRUE(opened) << opened.status().message();
        return opened ? std::move(*opened) : nullptr;
    }

    shell::LookupLists m_lists;
    std::vector<std::string> listed;  // the code each list opened on
    shell::forms::QtDialogService m_qt{nullptr, m_session, m_prompter, m_lists};
    shell::ProgramHost m_qtHost{m_context, m_hosted.reports, m_qt};
};

QLineEdit* box(QWidget& dialog, const char* name) { return testing::child<QLineEdit>(dialog, name); }

void leaveWith(QWidget& dialog, const char* name, const char* keys) {
    testing::retype(box(dialog, name), keys);
    testing::leave(box(dialog, name));
}

std::string shown(QWidget& dialog, const char* name) {
    return ui::storedText(text::Code::Vni, box(dialog, name)->text());
}

void ok(QWidget& dialog) { dialog.findChild<QPushButton*>("Command1")->click(); }
void cancel(QWidget& dialog) { dialog.findChild<QPushButton*>("Command2")->click(); }

TEST_F(EmployeeFilterFormTest, TheCodeBoxesOnLeaving) {
    struct Case {
        const char* box;
        const char* typed;
        const char* listedOn;  // null: no list opened
        const char* code;      // the box afterwards
        const char* nameBox;
        std::string name;
    };
    const std::vector<Case> cases{
        // A blank employee box opens nothing.
        {"manv1", "", nullptr, "", "txtTennv1", ""},
        // A beginning, in any letters, keeps the text and shows the names.
        {"manv1", "a", nullptr, "A", "txtTennv1", names("Nguyen Van", "An")},
        {"manv2", "b0", nullptr, "B0", "txtTennv2", names("Tran Thi", "Lan")},
        // A part of a code opens the list on the first code holding it; the list's row is taken.
        {"manv2", "10", "A10", "A10", "txtTennv2", names("Le Van", "Binh")},
        {"manv1", "zz", "A01", "A01", "txtTennv1", names("Nguyen Van", "An")},
        // Departments and positions: a whole code shows its name; another opens the list on
        // its longest beginning found, else on the first; a blank box opens nothing.
        {"mabophan1", "sx", nullptr, "SX", "txtTenbophan", "Bo phan SX"},
        {"mabophan1", "QX", "QL", "QL", "txtTenbophan", "Bo phan QL"},
        {"mabophan1", "QLXX", "QL", "QL", "txtTenbophan", "Bo phan QL"},
        {"mabophan1", "ZZ", "QL", "QL", "txtTenbophan", "Bo phan QL"},
        {"mabophan1", "", nullptr, "", "txtTenbophan", ""},
        {"machucvu1", "KT", nullptr, "KT", "txtTenchucvu", "Chuc vu KT"},
        {"machucvu1", "K", "KT", "KT", "txtTenchucvu", "Chuc vu KT"},
        {"machucvu1", "", nullptr, "", "txtTenchucvu", ""},
    };
    // Over the screen's open NV, then over the month's NV opened for each lookup.
    auto held = staff();
    for (table::Table* employees : {&held->employees(), static_cast<table::Table*>(nullptr)}) {
        SCOPED_TRACE(employees ? "the screen's NV" : "the month's NV");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " '" + c.typed + "'");
            listed.clear();
            TrichLocNv values;
            values.employees = employees;
            testing::whenDialogOpen<QWidget>([&](QWidget& dialog) {
                leaveWith(dialog, c.box, c.typed);
                EXPECT_EQ(listed, c.listedOn ? std::vector<std::string>{c.listedOn}
                                             : std::vector<std::string>{});
                EXPECT_EQ(box(dialog, c.box)->text().trimmed().toStdString(), c.code);
                EXPECT_EQ(shown(dialog, c.nameBox), c.name);
                cancel(dialog);
            });
            m_qt.ask(values);
        }
    }
    EXPECT_TRUE(m_prompter.notes().empty());
}

TEST_F(EmployeeFilterFormTest, TheEmployeeBoxOpensTheProgramsEmployeeList) {
    forms::addPayrollLookupLists(m_host, m_lists);
    QString openedOn;
    whenListShows([&](CatalogList* list) {
        openedOn = QString::fromStdString(text::trimRight(list->table().getString("manv")));
        QTest::keyClick(gridOf(list), Qt::Key_Down);
        QTest::keyClick(gridOf(list), Qt::Key_Return);
    });
    std::string taken;
    testing::whenDialogOpen<QWidget>([&](QWidget& dialog) {
        leaveWith(dialog, "manv1", "10");
        QTest::qWait(30);
        taken = box(dialog, "manv1")->text().toStdString();
        cancel(dialog);
    });
    m_qt.ask(TrichLocNv{});
    // A10 is the first code holding 10; the user moves down to B02.
    EXPECT_EQ(openedOn, QStringLiteral("A10"));
    EXPECT_EQ(taken, "B02");
    EXPECT_EQ(m_keys.depth(), 0);
}

TEST_F(EmployeeFilterFormTest, FilteringThroughTheFormsBoxes) {
    auto held = staff();
    table::Table& nv = held->employees();
    std::string caption;
    // The whole identity number goes into its box, all ten characters.
    testing::whenDialogOpen<QWidget>([&](QWidget& dialog) {
        caption = dialog.windowTitle().toStdString();
        testing::retype(box(dialog, "cmnd1"), "0123456789");
        EXPECT_EQ(box(dialog, "cmnd1")->text(), QStringLiteral("0123456789"));
        ok(dialog);
    });
    EXPECT_FALSE(trichloc(m_qtHost, *held));
    EXPECT_EQ(caption, kFilterCaption);
    EXPECT_EQ(nv.count(), 1u);
    EXPECT_EQ(text::trimRight(nv.getString("manv")), "A01");

    // A range typed in the boxes; then Cancel leaves filter mode with everybody listed.
    testing::whenDialogOpen<QWidget>([&](QWidget& dialog) {
        leaveWith(dialog, "manv1", "a1");
        leaveWith(dialog, "manv2", "b");
        ok(dialog);
    });
    EXPECT_FALSE(trichloc(m_qtHost, *held));
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(nv.count(), 1u);  // A10 alone lies between "A1" and "B"
    EXPECT_EQ(text::trimRight(nv.getString("manv")), "A10");
    testing::whenDialogOpen<QWidget>([](QWidget& dialog) { cancel(dialog); });
    EXPECT_TRUE(trichloc(m_qtHost, *held));
    EXPECT_EQ(nv.count(), 3u);
}

}  // namespace
}  // namespace quvel::payroll
