// The employee screen cn_nhanvien through its widgets, off screen: the list on opening, the pay
// lines and the photo that follow the current employee, the keys and the bar, the pay-line list
// with its delete, and the menu that stays disabled while the screen is open.
#include "payroll/forms/employee_screen.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "fixedassets/forms/asset_forms_fixture.h"
#include "payroll/forms/payroll_forms_fixture.h"
#include "payroll/forms/employee_screen_program.h"
#include "payroll/forms/payroll_form_programs.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/cac_nut.h"
#include "platform/ui/line_list_screen.h"
#include "platform/ui/ui_test_util.h"

namespace quvel::payroll::forms {
namespace {

using fixedassets::forms::testing::gridOf;
using shell::EditMode;
using ui::testing::waitUntil;

// Runs `action` on the modal window of type T once it is up and active.
template <class T>
void whenShows(std::function<void(T*)> action) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible() || !window->isActiveWindow()) return;
        poll->stop();
        poll->deleteLater();
        action(window);
    });
    poll->start();
}
void whenScreenShows(std::function<void(EmployeeScreen*)> action) {
    whenShows<EmployeeScreen>(std::move(action));
}

ui::BrowseGrid* grid(QWidget* screen, const char* name) {
    return screen->findChild<ui::BrowseGrid*>(QString::fromLatin1(name));
}
QStringList column(ui::BrowseGrid* view, int index) {
    QStringList shown;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        shown << view->model()->index(row, index).data().toString().trimmed();
    return shown;
}
QPushButton* button(QWidget* screen, const char* member) {
    return screen->findChild<ui::CacNut*>()->button(QString::fromLatin1(member));
}
bool hasPhoto(QWidget* screen) {
    const QLabel* photo = screen->findChild<QLabel*>(QStringLiteral("photo"));
    return photo && !photo->pixmap().isNull();
}
void moveTo(QWidget* screen, int row) {
    ui::BrowseGrid* view = grid(screen, "Grid1");
    view->setCurrentIndex(view->model()->index(row, 0));
}
std::string pngBytes() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// May 2007: A01 with two pay lines and a notes row without photo, A10 with neither, B02 with one
// line and a photo, and a row without a code.
class EmployeeScreenTest : public PayrollFormsFixture {
  protected:
    void SetUp() override {
        PayrollFormsFixture::SetUp();
        addRow(plain(data::positionLayout()), data::positionLayout(),
               {{"machucvu", "KT"}, {"tenchucvu", "Ke toan"}});
        addRow(plain(data::departmentLayout()), data::departmentLayout(),
               {{"mabophan", "QL"}, {"tenbophan", "Quan ly"}});
        addEmployee("B02", "Lan", "");
        addEmployee("", "", "");
        addEmployee("A01", "An", "KT");
        addEmployee("A10", "Binh", "");
        addLine("A01", "1000000");
        addLine("B02", "3000000");
        addLine("A01", "2000000");
        addRow(plain(data::employeeNotesLayout()), data::employeeNotesLayout(), {{"manv", "A01"}});
        addRow(plain(data::employeeNotesLayout()), data::employeeNotesLayout(),
               {{"manv", "B02"}, {"photo", pngBytes()}});
        registerPayrollForms(m_host);
    }
    void addEmployee(const char* code, const char* given, const char* position) {
        addRow(month(data::employeeLayout()), data::employeeLayout(),
               {{"manv", code},
                {"honv", "Nguyen"},
                {"tennv", given},
                {"machucvu", position},
                {"mabophan", "QL"},
                {"lcb", "4500000"}});
    }
    void addLine(const char* code, const char* net) {
        addRow(month(data::payLineLayout()), data::payLineLayout(),
               {{"manv", code}, {"pcnl", "500000"}, {"conlanh", net}});
    }
    void runProgram() { (*m_registry.find(shell::CommandKind::Program, "cn_nhanvien"))(); }
    // The program with keys that write down what they were asked to do.
    void runWithRecordingKeys(std::function<bool()> filter = [] { return true; }) {
        runEmployeeFile(m_host, [this, filter](Employees&) {
            EmployeeScreenKeys keys;
            keys.employeeForm = [this](EditMode mode, bool filtered, QWidget*) {
                m_ran.push_back(std::string(mode == EditMode::Add ? "add" : "edit") +
                                (filtered ? " filtered" : ""));
            };
            keys.payLineForm = [this](EditMode mode, QWidget*) {
                m_ran.push_back(mode == EditMode::Add ? "add line" : "edit line");
            };
            keys.filter = [this, filter] {
                m_ran.push_back("filter");
                return filter();
            };
            keys.paySlip = [this] { m_ran.push_back("slip"); };
            return keys;
        });
    }
    std::vector<std::string> storedCodes() {
        auto employees = openTable(month(data::employeeLayout()), data::employeeLayout(), "");
        std::vector<std::string> codes;
        for (employees->goTop(); !employees->eof(); employees->skip())
            codes.push_back(text::trimmed(employees->getString("manv")));
        return codes;
    }

    std::vector<std::string> m_ran;
};

TEST_F(EmployeeScreenTest, OpensOnTheLastEmployeeWithTheBlankCodeGone) {
    QString title;
    QStringList codes, positions, departments, lines;
    int current = -1;
    std::vector<bool> menuWhileOpen;
    whenScreenShows([&](EmployeeScreen* screen) {
        title = screen->windowTitle();
        codes = column(grid(screen, "Grid1"), 0);
        positions = column(grid(screen, "Grid1"), 3);
        departments = column(grid(screen, "Grid1"), 4);
        current = grid(screen, "Grid1")->currentIndex().row();
        lines = column(grid(screen, "Grid2"), 6);
        menuWhileOpen = m_frame.calls;
        button(screen, "Command7")->click();
    });
    runProgram();
    EXPECT_EQ(title, QString::fromUtf8("Danh mục nhân viên (F2-Thêm | F3-Sửa  | F8-Xóa | F5 lơng | "
                                       "F6 Hợp đồng | F7 Trích lọc | F12 In NV)"));
    EXPECT_EQ(codes, (QStringList{"A01", "A10", "B02"}));
    EXPECT_EQ(positions, (QStringList{"Ke toan", "", ""}));
    EXPECT_EQ(departments, (QStringList{"Quan ly", "Quan ly", "Quan ly"}));
    EXPECT_EQ(current, 2);
    EXPECT_EQ(lines, (QStringList{"3.000.000"}));
    EXPECT_EQ(storedCodes(), (std::vector<std::string>{"B02", "A01", "A10"}));
    EXPECT_EQ(menuWhileOpen, (std::vector<bool>{true}));
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_keys.depth(), 0);
}

// Moving in the list: the pay-line grid shows the employee's own lines, the photo is the
// employee's, and none for an employee without a notes row or without a photo in it.
TEST_F(EmployeeScreenTest, ThePayLinesAndThePhotoFollowTheRow) {
    struct Case {
        int row;
        QStringList net;
        bool photo;
    };
    const Case cases[] = {{0, {"1.000.000", "2.000.000"}, false},
                          {1, {}, false},
                          {2, {"3.000.000"}, true},
                          {0, {"1.000.000", "2.000.000"}, false}};
    std::vector<QStringList> shownNet;
    std::vector<bool> shownPhoto;
    QStringList headings;
    whenScreenShows([&](EmployeeScreen* screen) {
        for (const Case& c : cases) {
            moveTo(screen, c.row);
            shownNet.push_back(column(grid(screen, "Grid2"), 6));
            shownPhoto.push_back(hasPhoto(screen));
        }
        for (int i = 0; i < 7; ++i)
            headings << grid(screen, "Grid2")->model()->headerData(i, Qt::Horizontal).toString();
        screen->close();
    });
    runProgram();
    ASSERT_EQ(shownNet.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(shownNet[i], cases[i].net) << "row " << cases[i].row;
        EXPECT_EQ(shownPhoto[i], cases[i].photo) << "row " << cases[i].row;
    }
    EXPECT_EQ(headings, (QStringList{"PC năng lực", "Lương NC", "PC doanh số", "PC đắt đỏ",
                                     "PC hiệu qủa", "Tổng cộng", "Còn lãnh"}));
}

// Each function key runs its own procedure, with the screen's filter state; F6 is not bound.
TEST_F(EmployeeScreenTest, EachKeyRunsItsProcedureAndF6Nothing) {
    const std::pair<Qt::Key, std::vector<std::string>> cases[] = {
        {Qt::Key_F2, {"add"}},   {Qt::Key_F3, {"edit"}}, {Qt::Key_F7, {"filter"}},
        {Qt::Key_F12, {"slip"}}, {Qt::Key_F6, {}},
    };
    std::vector<std::vector<std::string>> ran;
    whenScreenShows([&](EmployeeScreen* screen) {
        for (const auto& [key, expected] : cases) {
            m_ran.clear();
            QTest::keyClick(gridOf(screen), key);
            ran.push_back(m_ran);
        }
        screen->close();
    });
    runWithRecordingKeys();
    ASSERT_EQ(ran.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(ran[i], cases[i].second) << i;
    EXPECT_TRUE(m_prompter.boxes().empty());
    EXPECT_TRUE(m_prompter.notes().empty());
}

// While the filter is in force the add button is off and the employee form is told so; a
// filter that lets everybody through again turns the button back on.
TEST_F(EmployeeScreenTest, TheAddButtonIsOffWhileAFilterIsInForce) {
    bool unfiltered = true;
    std::vector<bool> enabled;
    whenScreenShows([&](EmployeeScreen* screen) {
        enabled.push_back(button(screen, "Command1")->isEnabled());
        unfiltered = false;
        QTest::keyClick(gridOf(screen), Qt::Key_F7);
        enabled.push_back(button(screen, "Command1")->isEnabled());
        QTest::keyClick(gridOf(screen), Qt::Key_F2);
        QTest::keyClick(gridOf(screen), Qt::Key_F3);
        unfiltered = true;
        button(screen, "Command6")->click();  // Trích lọc
        waitUntil([&] { return m_ran.size() == 4; });
        enabled.push_back(button(screen, "Command1")->isEnabled());
        screen->close();
    });
    runWithRecordingKeys([&] { return unfiltered; });
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(m_ran,
              (std::vector<std::string>{"filter", "add filtered", "edit filtered", "filter"}));
}

// The program's own keys: F7 through the filter dialog narrows the list to a range and puts the
// screen in filter mode, where F2 opens no form but says why; F12 then prints the slip of the
// employee the filtered list stands on, and the menu stays off until the screen closes.
TEST_F(EmployeeScreenTest, TheRealFilterRefusesAnAddAndTheSlipPrintsTheFilteredEmployee) {
    m_hosted.dialogs.then(testing::accept({{"manv1", "A01"}, {"manv2", "A10"}}));
    QStringList listed;
    bool addEnabled = true;
    whenScreenShows([&](EmployeeScreen* screen) {
        QTest::keyClick(gridOf(screen), Qt::Key_F7);
        listed = column(grid(screen, "Grid1"), 0);
        addEnabled = button(screen, "Command1")->isEnabled();
        QTest::keyClick(gridOf(screen), Qt::Key_F2);
        QTest::keyClick(gridOf(screen), Qt::Key_F12);
        screen->close();
    });
    runProgram();
    EXPECT_EQ(listed, (QStringList{"A01", "A10"}));
    EXPECT_FALSE(addEnabled);
    ASSERT_FALSE(m_prompter.boxes().empty());
    EXPECT_EQ(m_prompter.boxes()[0].text, text::vni("Maøn hình ñang ôû cheá ñoä trích loïc!"));
    ASSERT_EQ(m_hosted.reports.shown().size(), 1u);
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
    auto slip = table::Table::open(plain(data::payrollPrintLayout()), &data::payrollPrintLayout(),
                                   table::OpenMode::ReadOnly);
    ASSERT_TRUE(slip.isOk());
    (*slip)->goTop();
    ASSERT_FALSE((*slip)->eof());
    EXPECT_EQ(text::trimmed((*slip)->getString("manv")), "A01");
    EXPECT_EQ(text::trimmed((*slip)->getString("conlanh")), "1000000");
}

// F8 on an employee with a pay line is refused with the note and deletes nothing; on one
// without lines it asks, and the list moves on to the next employee.
TEST_F(EmployeeScreenTest, DeletingAnEmployeeIsRefusedWhileHeHasPayLines) {
    QStringList afterRefusal, afterDelete;
    int currentAfterDelete = -1;
    whenScreenShows([&](EmployeeScreen* screen) {
        QTest::keyClick(gridOf(screen), Qt::Key_F8);  // B02
        afterRefusal = column(grid(screen, "Grid1"), 0);
        moveTo(screen, 1);  // A10
        m_prompter.queueAnswer(1);
        QTest::keyClick(gridOf(screen), Qt::Key_F8);
        afterDelete = column(grid(screen, "Grid1"), 0);
        currentAfterDelete = grid(screen, "Grid1")->currentIndex().row();
        screen->close();
    });
    runProgram();
    EXPECT_EQ(afterRefusal, (QStringList{"A01", "A10", "B02"}));
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    EXPECT_EQ(m_prompter.notes()[0].text,
              text::vni("Nhaân vieân naøy ñaõ coù chi tieát tieàn löông! "));
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes()[0].text,
              text::vni("Baïn coù chaéc chaén muoán xoùa nhaân vieân: A10 khoâng?"));
    EXPECT_EQ(afterDelete, (QStringList{"A01", "B02"}));
    EXPECT_EQ(currentAfterDelete, 1);
}

// The bar's pay-line button opens the employee's lines under their title and columns; F8 then
// a refusal keeps the line and Enter still adds one; F3 edits; a yes deletes the line; Esc
// closes the list and Thoát the screen.
TEST_F(EmployeeScreenTest, ThePayLineListAddsEditsAndDeletesTheEmployeesLines) {
    QString title, firstHeading, lastHeading;
    int columns = 0;
    std::vector<int> rows;
    bool listClosed = false;
    whenScreenShows([&](EmployeeScreen* screen) {
        moveTo(screen, 0);  // A01
        whenShows<ui::LineListScreen>([&](ui::LineListScreen* list) {
            title = list->windowTitle();
            ui::BrowseGrid* lines = gridOf(list);
            columns = lines->model()->columnCount();
            firstHeading = lines->model()->headerData(0, Qt::Horizontal).toString();
            lastHeading = lines->model()->headerData(columns - 1, Qt::Horizontal).toString();
            rows.push_back(lines->model()->rowCount());
            m_prompter.queueAnswer(0);
            QTest::keyClick(lines, Qt::Key_F8);
            rows.push_back(lines->model()->rowCount());
            QTest::keyClick(lines, Qt::Key_Return);
            QTest::keyClick(lines, Qt::Key_F2);
            QTest::keyClick(lines, Qt::Key_F3);
            m_prompter.queueAnswer(1);
            QTest::keyClick(lines, Qt::Key_F8);
            rows.push_back(lines->model()->rowCount());
            QTest::keyClick(lines, Qt::Key_Escape);
        });
        button(screen, "Command8")->click();  // Lương NV
        listClosed = waitUntil([&] {
            return !rows.empty() && QApplication::activeModalWidget() == screen;
        });
        rows.push_back(grid(screen, "Grid2")->model()->rowCount());
        button(screen, "Command7")->click();  // Thoát
    });
    runWithRecordingKeys();  // returns once Thoát has closed the screen
    EXPECT_EQ(title, QString::fromUtf8(
                         "Cập nhật luong chi tiet: A01 (F2 hoặc Enter-Thêm | F3-Sửa | F8-Xóa)"));
    EXPECT_EQ(columns, 18);
    EXPECT_EQ(firstHeading, QString::fromUtf8("Lương CB"));
    EXPECT_EQ(lastHeading, QString::fromUtf8("Trừ khác"));
    EXPECT_EQ(rows, (std::vector<int>{2, 2, 1, 1}));
    EXPECT_TRUE(listClosed);
    EXPECT_EQ(m_ran, (std::vector<std::string>{"add line", "add line", "edit line"}));
    ASSERT_EQ(m_prompter.boxes().size(), 2u);
    EXPECT_EQ(m_prompter.boxes()[0].text,
              text::vni("Baïn coù chaéc chaén muoán xoaù chi tieát löông NV naøy:  khoâng?"));
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
}

// The pay slip runs inside the screen's program run: the menu is still disabled after it and
// comes back only when the screen closes.
TEST_F(EmployeeScreenTest, TheMenuStaysDisabledAfterThePaySlip) {
    std::vector<bool> afterSlip;
    whenScreenShows([&](EmployeeScreen* screen) {
        QTest::keyClick(gridOf(screen), Qt::Key_F12);
        afterSlip = m_frame.calls;
        screen->close();
    });
    runProgram();
    EXPECT_EQ(afterSlip, (std::vector<bool>{true}));
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
}

// On a month without employees the keys that need one do nothing: no list, form or question.
TEST_F(EmployeeScreenTest, OnAnEmptyListTheEmployeeKeysDoNothing) {
    {
        auto employees = table::Table::open(month(data::employeeLayout()), &data::employeeLayout(),
                                            table::OpenMode::ReadWrite);
        ASSERT_TRUE(employees.isOk());
        ASSERT_TRUE((*employees)->zap().isOk());
    }
    int rows = -1;
    bool stayedInFront = true;
    whenScreenShows([&](EmployeeScreen* screen) {
        rows = grid(screen, "Grid1")->model()->rowCount();
        for (Qt::Key key : {Qt::Key_F3, Qt::Key_F8, Qt::Key_F5}) {
            QTest::keyClick(gridOf(screen), key);
            stayedInFront = stayedInFront && QApplication::activeModalWidget() == screen;
        }
        screen->close();
    });
    runProgram();
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(stayedInFront);
    EXPECT_TRUE(m_prompter.boxes().empty());
    EXPECT_TRUE(m_prompter.notes().empty());
}

}  // namespace
}  // namespace quvel::payroll::forms
