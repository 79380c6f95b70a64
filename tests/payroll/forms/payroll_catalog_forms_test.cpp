// The position catalog, the employee notes and the employee list with its code box, driven
// through their widgets off screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "fixedassets/forms/asset_forms_fixture.h"
#include "payroll/forms/payroll_forms_fixture.h"
#include "payroll/forms/employee_lookup.h"
#include "payroll/forms/employee_note_programs.h"
#include "payroll/forms/payroll_form_programs.h"
#include "payroll/forms/position_programs.h"
#include "platform/text/compare.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/ui_test_util.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/catalog/forms/catalog_list.h"

namespace quvel::payroll::forms {
namespace {

using fixedassets::forms::testing::box;
using fixedassets::forms::testing::clickCancel;
using fixedassets::forms::testing::clickOk;
using fixedassets::forms::testing::gridOf;
using fixedassets::forms::testing::whenListShows;
using shell::forms::CatalogList;
using ui::testing::whenModalShows;

QString cell(CatalogList* list, int row, int column) {
    return list->model()->data(list->model()->index(row, column)).toString().trimmed();
}
QString heading(CatalogList* list, int column) {
    return list->model()->headerData(column, Qt::Horizontal).toString();
}
std::vector<QString> column(CatalogList* list, int index) {
    std::vector<QString> shown;
    for (int row = 0; row < list->model()->rowCount(); ++row) shown.push_back(cell(list, row, index));
    return shown;
}

class PayrollCatalogFormsTest : public PayrollFormsFixture {
protected:
    void SetUp() override {
        PayrollFormsFixture::SetUp();
        for (const char* code : {"KT", "GD"})
            addRow(plain(data::positionLayout()), data::positionLayout(),
                   {{"machucvu", code}, {"tenchucvu", std::string("Chuc vu ") + code}});
        addRow(plain(data::departmentLayout()), data::departmentLayout(),
               {{"mabophan", "QL"}, {"tenbophan", "Quan ly"}});
        addEmployee("B02", "Tran Thi", "Lan", "GD", "QL");
        addEmployee("A01", "Nguyen Van", "An", "KT", "QL");
        addEmployee("A10", "Le Van", "Binh", "KT", "");
        registerPayrollForms(m_host);
    }
    void addEmployee(const char* code, const char* family, const char* given, const char* position,
                     const char* department) {
        addRow(month(data::employeeLayout()), data::employeeLayout(),
               {{"manv", code}, {"honv", family}, {"tennv", given}, {"machucvu", position},
                {"mabophan", department}, {"lcb", "4500000"}});
    }
    void run(const char* name) { (*m_registry.find(shell::CommandKind::Program, name))(); }
    std::unique_ptr<table::Table> employees() {
        return openTable(month(data::employeeLayout()), data::employeeLayout(), "MANV");
    }
    std::string lastNote() const {
        return m_prompter.notes().empty() ? "" : m_prompter.notes().back().text;
    }
    static int honvWidth() { return data::employeeLayout().field("honv")->width; }
};

// The maintenance program: its title and columns; F2 with a small-letter code saves it in
// capitals, a repeated code keeps the form open; F8 on a position held this month is refused;
// the menu comes back.
TEST_F(PayrollCatalogFormsTest, ThePositionProgramAddsRefusesAndDeletes) {
    QString title, codeHeading, nameHeading, caption;
    std::vector<QString> codesAfterAdd, codesAfterDelete;
    bool firstClosed = false, repeatedStayed = false, focusOnCode = false;
    whenListShows([&](CatalogList* list) {
        title = list->windowTitle();
        codeHeading = heading(list, 0);
        nameHeading = heading(list, 1);
        whenModalShows([&](QWidget* form) {
            caption = form->windowTitle();
            // Four characters at most, in capitals.
            QTest::keyClicks(box(form, "machucvu"), QStringLiteral("tpxy9"));
            box(form, "tenchucvu")->setText(QStringLiteral("Truong phong"));
            clickOk(form);
            firstClosed = !form->isVisible();
        });
        QTest::keyClick(gridOf(list), Qt::Key_F2);
        codesAfterAdd = column(list, 0);
        whenModalShows([&](QWidget* form) {
            QTest::keyClicks(box(form, "machucvu"), QStringLiteral("kt"));
            box(form, "tenchucvu")->setFocus();
            clickOk(form);
            repeatedStayed = form->isVisible();
            focusOnCode = QApplication::focusWidget() == box(form, "machucvu");
            clickCancel(form);
        });
        QTest::keyClick(gridOf(list), Qt::Key_F2);
        list->table().goTop();  // GD
        list->refresh();
        m_prompter.queueAnswer(1);
        QTest::keyClick(gridOf(list), Qt::Key_F8);
        codesAfterDelete = column(list, 0);
        QTest::keyClick(gridOf(list), Qt::Key_Escape);
    });
    // GD is held by B02 this month: the delete is refused first.
    run("chucvu_danhmuc");

    EXPECT_EQ(title, QStringLiteral("Danh mục chức vụ (F2-Thêm | F3-Sửa | F8-Xóa)"));
    EXPECT_EQ(codeHeading, QStringLiteral("Mã chức vụ"));
    EXPECT_EQ(nameHeading, QStringLiteral("Tên chức vụ"));
    EXPECT_EQ(caption, QStringLiteral("Thêm chức vụ"));
    EXPECT_TRUE(firstClosed);
    EXPECT_EQ(codesAfterAdd, (std::vector<QString>{"GD", "KT", "TPXY"}));
    EXPECT_TRUE(repeatedStayed);
    EXPECT_TRUE(focusOnCode);
    EXPECT_EQ(codesAfterDelete, (std::vector<QString>{"GD", "KT", "TPXY"}));
    ASSERT_EQ(m_prompter.notes().size(), 2u);
    EXPECT_EQ(m_prompter.notes()[0].text, text::vni("Chöùc vuï ñaõ coù trong danh muïc"));
    EXPECT_EQ(m_prompter.notes()[1].text, text::vni("M·aõ chöùc vuï ñaõ coù nhaân vieân"));
    EXPECT_TRUE(m_prompter.boxes().empty());
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_keys.depth(), 0);
}

// In lookup mode the list keeps its own title, F8 does nothing, F2 still adds, and Enter closes
// it on the chosen row.
TEST_F(PayrollCatalogFormsTest, ThePositionLookupListAddsButDoesNotDelete) {
    auto positions = table::Table::open(plain(data::positionLayout()), &data::positionLayout(),
                                        table::OpenMode::ReadWrite);
    ASSERT_TRUE(positions.isOk());
    ASSERT_TRUE((*positions)->setOrder("MACHUCVU").isOk());
    (*positions)->goTop();
    QString title;
    std::vector<QString> codes;
    whenListShows([&](CatalogList* list) {
        title = list->windowTitle();
        QTest::keyClick(gridOf(list), Qt::Key_F8);
        whenModalShows([&](QWidget* form) {
            QTest::keyClicks(box(form, "machucvu"), QStringLiteral("BV"));
            clickOk(form);
        });
        QTest::keyClick(gridOf(list), Qt::Key_F2);
        codes = column(list, 0);
        list->table().seek("KT", table::SeekMode::Prefix);
        list->refresh();
        QTest::keyClick(gridOf(list), Qt::Key_Return);
    });
    chucvu_DanhMuc_Browse(m_host, **positions);
    EXPECT_EQ(title, QStringLiteral("Danh mục chức vụ (F2-Thêm | F3-Sửa | F8-Xóa)"));
    EXPECT_EQ(codes, (std::vector<QString>{"BV", "GD", "KT"}));
    EXPECT_EQ(text::trimRight((*positions)->getString("machucvu")), "KT");
    EXPECT_TRUE(m_prompter.boxes().empty());
}

// nv_ghichu: the employees with their position's and department's names; Enter opens the
// employee's notes, where F3 and F8 do nothing on none, F2 adds the row under the employee's
// code and a second F2 is refused; the note typed in its cell is stored.
TEST_F(PayrollCatalogFormsTest, TheNotesProgramGivesAnEmployeeOneNoteRow) {
    QString title, notesTitle, shownCode;
    std::vector<QString> codes, positions, departments, headings;
    std::vector<int> rows;
    bool codeReadOnly = false, secondStayed = false;
    whenListShows([&](CatalogList* list) {
        EXPECT_EQ(list->objectName(), QStringLiteral("nv_ghichu"));
        title = list->windowTitle();
        codes = column(list, 0);
        positions = column(list, 3);
        departments = column(list, 4);
        for (int c = 0; c < 5; ++c) headings.push_back(heading(list, c));
        QTest::keyClick(gridOf(list), Qt::Key_Down);  // A10
        whenListShows([&](CatalogList* notes) {
            EXPECT_EQ(notes->objectName(), QStringLiteral("GHICHU_NV"));
            notesTitle = notes->windowTitle();
            QTest::keyClick(gridOf(notes), Qt::Key_F3);
            QTest::keyClick(gridOf(notes), Qt::Key_F8);
            rows.push_back(notes->model()->rowCount());
            whenModalShows([&](QWidget* form) {
                shownCode = box(form, "manv")->text();
                codeReadOnly = box(form, "manv")->isReadOnly();
                box(form, "sinhtai")->setText(QStringLiteral("Huế"));
                clickOk(form);
            });
            QTest::keyClick(gridOf(notes), Qt::Key_F2);
            rows.push_back(notes->model()->rowCount());
            whenModalShows([&](QWidget* form) {
                clickOk(form);
                secondStayed = form->isVisible();
                clickCancel(form);
            });
            QTest::keyClick(gridOf(notes), Qt::Key_F2);
            rows.push_back(notes->model()->rowCount());
            whenModalShows([&](QWidget* editor) {
                editor->findChild<QPlainTextEdit*>("edtMemo")->setPlainText(
                    QStringLiteral("Làm việc tốt"));
                clickOk(editor);
            });
            const QRect rect = notes->grid()->visualRect(notes->model()->index(0, 1));
            QTest::mousePress(notes->grid()->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(notes->grid()->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::keyClick(gridOf(notes), Qt::Key_Escape);
        });
        QTest::keyClick(gridOf(list), Qt::Key_Return);
        QTest::keyClick(gridOf(list), Qt::Key_Escape);
    });
    run("nv_ghichu");

    EXPECT_EQ(title, QStringLiteral(
                         "Danh mục nhân viên (Enter-Cập nhật ghi chú và hình ảnh nhân viên)"));
    // The stray dot of the code's heading is the list's own.
    EXPECT_EQ(headings, (std::vector<QString>{QStringLiteral("M·ã nhân viên"), "Họ nhân viên",
                                              "Tên NV", "Chức vụ", "Bộ phận"}));
    EXPECT_EQ(codes, (std::vector<QString>{"A01", "A10", "B02"}));
    EXPECT_EQ(positions, (std::vector<QString>{"Chuc vu KT", "Chuc vu KT", "Chuc vu GD"}));
    EXPECT_EQ(departments, (std::vector<QString>{"Quan ly", "", "Quan ly"}));
    EXPECT_EQ(notesTitle, QStringLiteral("Cập nhật ghi chú nhân viên A10: Le Van Binh (F2-Thêm |  "
                                         "F8-Xóa | Double-click chỉnh sửa"));
    EXPECT_EQ(shownCode, QStringLiteral("A10"));
    EXPECT_TRUE(codeReadOnly);
    EXPECT_TRUE(secondStayed);
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 1}));
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    EXPECT_EQ(lastNote(), text::vni("Ghi chuù nhaân vieân  ñaõ coù"));
    EXPECT_TRUE(m_prompter.boxes().empty());

    auto notes = openTable(plain(data::employeeNotesLayout()), data::employeeNotesLayout());
    notes->goTop();
    ASSERT_FALSE(notes->eof());
    EXPECT_EQ(text::trimRight(notes->getString("manv")), "A10");
    EXPECT_EQ(text::trimRight(notes->getString("sinhtai")), text::vni("Hueá"));
    EXPECT_EQ(notes->getMemo("ghichu"), text::vni("Laøm vieäc toát"));
    notes->skip(1);
    EXPECT_TRUE(notes->eof());
    EXPECT_EQ(m_frame.calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_keys.depth(), 0);
}

// The employee list over a table it is given: the plain list on the first employee under its own
// title, Enter doing nothing; the lookup on the caller's employee with no title, Enter closing it.
TEST_F(PayrollCatalogFormsTest, TheEmployeeListInBothModes) {
    auto nv = employees();
    nv->goBottom();
    QString plainTitle, lookupTitle, startedOn, lcb, born;
    std::vector<QString> headings;
    bool openAfterEnter = false;
    whenListShows([&](CatalogList* list) {
        plainTitle = list->windowTitle();
        startedOn = QString::fromStdString(text::trimRight(list->table().getString("manv")));
        for (int c = 0; c < 10; ++c) headings.push_back(heading(list, c));
        lcb = cell(list, 0, 8);
        QTest::keyClick(gridOf(list), Qt::Key_Return);
        openAfterEnter = list->isVisible();
        QTest::keyClick(gridOf(list), Qt::Key_Escape);
    });
    NV_DanhMuc_Browse(m_host, *nv, shell::ListMode::Maintenance);
    EXPECT_EQ(plainTitle, QStringLiteral(
                              "Danh mục nhân viên (F2-Thêm | F3-Sửa | Enter-Lương NV | F8-Xóa)"));
    EXPECT_EQ(startedOn, QStringLiteral("A01"));
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(headings, (std::vector<QString>{"Mã nhân viên", "Họ nhân viên", "Tên NV",
                                              "Ngày sinh", "Giới tính", "Số CMND", "Mã Cv",
                                              "Mã Bp", "Lương cơ bản", "Ngày vào lv"}));
    EXPECT_EQ(lcb, QStringLiteral("4.500.000"));

    ASSERT_TRUE(nv->seek("A10", table::SeekMode::Prefix));
    whenListShows([&](CatalogList* list) {
        lookupTitle = list->windowTitle();
        startedOn = QString::fromStdString(text::trimRight(list->table().getString("manv")));
        QTest::keyClick(gridOf(list), Qt::Key_Down);
        QTest::keyClick(gridOf(list), Qt::Key_Return);
    });
    NV_DanhMuc_Browse(m_host, *nv, shell::ListMode::Lookup);
    EXPECT_EQ(lookupTitle, QString());
    EXPECT_EQ(startedOn, QStringLiteral("A10"));
    EXPECT_EQ(text::trimRight(nv->getString("manv")), "B02");
    EXPECT_EQ(m_keys.depth(), 0);
}

// The code box over the month's NV (opened for it) and over a table the caller holds: a
// beginning keeps the typed text with the names, no list; otherwise the list opens on the first
// code holding the text and the chosen employee is the answer; a blank filter box opens nothing.
TEST_F(PayrollCatalogFormsTest, TheEmployeeCodeBoxTakesABeginningOrOpensTheList) {
    const CodeBoxRule filter{"manv", BlankBox::OpensNothing, LetterCase::Any};
    const CodeBoxRule range{"manv", BlankBox::OpensOnFirst, LetterCase::Capitals};
    int listsShown = 0;
    auto found = lookUpEmployee(m_host, nullptr, "a1", filter);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->code, "a1");
    // A10 is the first code beginning with A1; the names are joined as stored.
    EXPECT_EQ(found->name, text::padRight("Le Van", honvWidth()) + "Binh");
    EXPECT_FALSE(lookUpEmployee(m_host, nullptr, "  ", filter).has_value());

    QString openedOn;
    whenListShows([&](CatalogList* list) {
        ++listsShown;
        openedOn = QString::fromStdString(text::trimRight(list->table().getString("manv")));
        QTest::keyClick(gridOf(list), Qt::Key_Return);
    });
    auto nv = employees();
    auto chosen = lookUpEmployee(m_host, nv.get(), "02", range);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(openedOn, QStringLiteral("B02"));
    EXPECT_EQ(text::trimRight(chosen->code), "B02");
    EXPECT_EQ(chosen->name, text::padRight("Tran Thi", honvWidth()) + "Lan");
    EXPECT_EQ(listsShown, 1);
    EXPECT_EQ(m_keys.depth(), 0);
}

// The box on a form: leaving it with the beginning of a code keeps the text and shows the names;
// with a part of a code it opens the list there and takes the chosen employee; a blank filter
// box opens nothing and shows no names.
TEST_F(PayrollCatalogFormsTest, TheCodeBoxOnAForm) {
    const CodeBoxRule filter{"manv", BlankBox::OpensNothing, LetterCase::Any};
    shell::forms::FormDescription description;
    shell::forms::FormField other;
    other.variable = "honv";
    other.label = "Ho";
    other.width = 25;
    description.fields = {employeeCodeField(m_host, "manv", "Ma", filter), other};
    shell::CatalogEdit edit;
    edit.variables = shell::RecordVariables::blank(data::employeeLayout().fields);
    shell::forms::CatalogForm form(
        edit, description, [](shell::CatalogEdit&) { return shell::EditResult::Saved; },
        m_prompter);
    form.show();
    QApplication::setActiveWindow(&form);
    QLineEdit* code = box(&form, "manv");
    // Types `text` into the code box and leaves it for the name box.
    const auto leaveWith = [&](const char* text) {
        code->setFocus();
        QTest::qWait(10);
        code->clear();
        QTest::keyClicks(code, QString::fromLatin1(text));
        box(&form, "honv")->setFocus();
        QTest::qWait(30);
    };
    int lists = 0;
    leaveWith("b");
    EXPECT_EQ(code->text(), QStringLiteral("B"));
    EXPECT_EQ(form.nameBox("manv")->text().toStdString(),
              text::padRight("Tran Thi", honvWidth()) + "Lan");

    whenListShows([&](CatalogList* list) {
        ++lists;
        EXPECT_EQ(text::trimRight(list->table().getString("manv")), "A10");
        QTest::keyClick(gridOf(list), Qt::Key_Down);
        QTest::keyClick(gridOf(list), Qt::Key_Return);
    });
    leaveWith("10");
    QTest::qWait(50);
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(code->text().trimmed(), QStringLiteral("B02"));

    leaveWith("");
    QTest::qWait(30);
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(code->text(), QString());
    EXPECT_EQ(m_keys.depth(), 0);
}

}  // namespace
}  // namespace quvel::payroll::forms
