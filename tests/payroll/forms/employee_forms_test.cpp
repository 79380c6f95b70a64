// The employee form and the pay-line forms driven through their widgets off screen: the offers
// made on entering a field, the lookups, messages and warnings on leaving one, and the saves
// with their refusals. Every figure expected is worked out here by hand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "fixedassets/forms/asset_forms_fixture.h"
#include "payroll/forms/payroll_forms_fixture.h"
#include "payroll/forms/employee_form.h"
#include "payroll/forms/pay_line_form.h"
#include "payroll/forms/position_programs.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/choice_box.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/ui_test_util.h"
#include "shell/catalog/forms/department_programs.h"

namespace quvel::payroll::forms {
namespace {

using fixedassets::forms::testing::clickCancel;
using fixedassets::forms::testing::clickOk;
using fixedassets::forms::testing::whenListShows;
using shell::EditMode;
using shell::EditResult;
using shell::forms::CatalogList;
using text::Decimal;
using text::vni;
using ui::testing::waitUntil;
using ui::testing::whenModalShows;
using Strings = std::vector<std::string>;

constexpr data::Period kMay{5, 2007};
constexpr data::Period kApril{4, 2007};

const char* const kDuplicate = "Maõ nhaân vieân naøy ñaõ toàn taïi! ";
const char* const kFiltered = "Maøn hình ñang ôû cheá ñoä trích loïc!";
const char* const kUnchosen = "Chöa choïn soá lieäu!";

Decimal d(const char* value) { return *Decimal::parse(value); }

// What a box shows for stored VNI text.
QString screen(const char* vniText) { return ui::screenText(text::Code::Vni, vni(vniText)); }

class EmployeeFormsTest : public PayrollFormsFixture {
  protected:
    void SetUp() override {
        PayrollFormsFixture::SetUp();
        const auto other = data::periodFile(m_dir.path(), "LG", kApril);
        ASSERT_TRUE(table::Table::create(other, data::payLineLayout()).isOk());
        for (const char* code : {"KT", "GD", "KTT"})
            addRow(plain(data::positionLayout()), data::positionLayout(),
                   {{"machucvu", code}, {"tenchucvu", std::string("Chuc vu ") + code}});
        // In code order AL comes first and holds an L; LA is the one that begins with it.
        for (const auto& [code, name] : {std::pair{"LA", "Lap rap"}, std::pair{"AL", "Anh le"}})
            addRow(plain(data::departmentLayout()), data::departmentLayout(),
                   {{"mabophan", code}, {"tenbophan", name}});
        addRow(month(data::employeeLayout()), data::employeeLayout(),
               {{"manv", "NV02"}, {"honv", "Tran Van"}, {"tennv", "Hai"}, {"machucvu", "GD"},
                {"mabophan", "LA"}, {"tthn", "T"}, {"lcb", "5000000"}, {"pcnl", "500000"}});
        addRow(month(data::employeeLayout()), data::employeeLayout(),
               {{"manv", "NV01"}, {"honv", "Le Thi"}, {"tennv", "Mot"}});
        for (const char* value : {"100", "200"})
            addRow(month(data::payLineLayout()), data::payLineLayout(),
                   {{"manv", "NV02"}, {"luongnc", value}});
        addRow(month(data::payLineLayout()), data::payLineLayout(),
               {{"manv", "NV01"}, {"luongnc", "300"}});
        addRow(other, data::payLineLayout(), {{"manv", "NV02"}, {"luongnc", "9"}});
        addRow(plain(data::employeeNotesLayout()), data::employeeNotesLayout(), {{"manv", "NV02"}});
        reopen();
    }
    // The month's tables opened again, as written now.
    void reopen() {
        auto opened = Employees::open(m_dir.path(), kMay);
        ASSERT_TRUE(opened) << opened.status().message();
        m_staff = std::move(*opened);
    }
    void TearDown() override {
        if (m_staff) {
            EXPECT_TRUE(m_staff->close().isOk());
        }
        AssetFormsFixture::TearDown();
    }

    void goTo(const char* manv) {
        ASSERT_TRUE(m_staff->employees().seek(text::padRight(manv, 12), table::SeekMode::Exact));
    }
    std::unique_ptr<EmployeeForm> openForm(EditMode mode, bool filtered = false) {
        std::optional<EmployeeEdit> edit = m_staff->beginEdit(mode, filtered, m_prompter);
        EXPECT_TRUE(edit);
        auto form = std::make_unique<EmployeeForm>(
            *m_staff, edit ? *edit : EmployeeEdit{}, filtered,
            EmployeeFormServices{
                m_prompter, m_place,
                [this](std::string_view typed) { return lookUpPosition(m_host, typed); },
                [this](std::string_view typed) {
                    return shell::forms::lookUpDepartment(m_host, typed,
                                                          shell::LookupVariant::Full);
                }});
        form->show();
        return form;
    }
    static void type(shell::forms::FieldForm& form, const char* field, const char* value) {
        form.box(field)->setText(QString::fromUtf8(value));
    }
    Strings boxTexts(size_t from = 0) const {
        Strings texts;
        for (size_t i = from; i < m_prompter.boxes().size(); ++i)
            texts.push_back(m_prompter.boxes()[i].text);
        return texts;
    }
    Strings noteTexts() const {
        Strings texts;
        for (const auto& note : m_prompter.notes()) texts.push_back(note.text);
        return texts;
    }
    // The codes of `file`'s rows, in row order.
    Strings codesIn(const std::filesystem::path& file, const table::RecordLayout& layout) {
        Strings codes;
        auto t = openTable(file, layout, "");
        for (t->goTop(); !t->eof(); t->skip())
            codes.push_back(text::trimmed(t->getString("manv")));
        return codes;
    }

    std::unique_ptr<Employees> m_staff;
};

// Entering the base salary offers round(minimum wage x coefficient) when both are given and
// keeps the typed salary otherwise; the total beside the pay fields follows the two amounts.
TEST_F(EmployeeFormsTest, TheBaseSalaryOfferAndTheTotal) {
    struct Case {
        const char* luongtt;
        const char* hesoluong;
        const char* lcbTyped;
        const char* pcnl;
        const char* lcbShown;
        const char* totalShown;
    } cases[] = {
        {"1050000", "2,34", "", "500000", "2.457.000", "2.957.000"},  // 2,457,000 + 500,000
        {"1050000", "2,34", "9000000", "", "2.457.000", "2.457.000"},  // the typed one replaced
        {"", "2,34", "3000000", "", "3000000", "3.000.000"},           // no minimum wage: kept
        {"1050000", "", "3000000", "1", "3000000", "3.000.001"},       // no coefficient: kept
        {"", "", "", "", "", ""},                                      // zero total shows blank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.luongtt) + " x " + c.hesoluong);
        auto form = openForm(EditMode::Add);
        type(*form, "luongtt", c.luongtt);
        type(*form, "hesoluong", c.hesoluong);
        type(*form, "lcb", c.lcbTyped);
        type(*form, "pcnl", c.pcnl);
        form->enterBaseSalary();
        form->showTotal();
        EXPECT_EQ(form->box("lcb")->text(), QString::fromLatin1(c.lcbShown));
        EXPECT_EQ(form->box("tongluong")->text(), QString::fromLatin1(c.totalShown));
    }
}

// The insurance choice entered is set by the contract date, whatever was chosen before; left
// blank, it and the payment method give their message, which holds nothing.
TEST_F(EmployeeFormsTest, TheInsuranceChoiceFollowsTheContractDate) {
    struct Case {
        const char* contractDate;
        const char* chosen;
        const char* offered;
    } cases[] = {
        {"01/02/2007", "K", "C"},
        {"01/02/2007", "", "C"},
        {"", "C", "K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.contractDate) + " " + c.chosen);
        auto form = openForm(EditMode::Add);
        type(*form, "ngaydkhdld", c.contractDate);
        form->list("phainopbh")->showValue(QString::fromLatin1(c.chosen));
        form->enterInsurance();
        EXPECT_EQ(form->list("phainopbh")->value(), QString::fromLatin1(c.offered));
    }
    auto form = openForm(EditMode::Add);
    const size_t before = m_prompter.boxes().size();
    form->leaveInsurance();  // blank: nothing chosen in a new employee
    form->leavePayment();
    form->list("httt")->showValue(QStringLiteral("TM"));
    form->leavePayment();
    EXPECT_EQ(boxTexts(before), (Strings{vni(kUnchosen), vni(kUnchosen)}));
    EXPECT_TRUE(form->isVisible());
}

// The names beside the codes and the marital text when the form opens on an employee, and the
// text again once the status is left.
TEST_F(EmployeeFormsTest, TheEditFormShowsTheNamesAndTheMaritalText) {
    goTo("NV02");
    auto form = openForm(EditMode::Edit);
    EXPECT_EQ(form->box("tenchucvu")->text(), QStringLiteral("Chuc vu GD"));
    EXPECT_EQ(form->box("tenbophan")->text(), QStringLiteral("Lap rap"));
    EXPECT_EQ(form->box("tthn_ten")->text(), screen("Ñaõ coù gia ñình"));
    EXPECT_EQ(form->box("tongluong")->text(), QStringLiteral("5.500.000"));
    form->list("tthn")->showValue(QStringLiteral("F"));
    form->showMaritalText();
    EXPECT_EQ(form->box("tthn_ten")->text(), screen("Ñoäc thaân"));
}

// Leaving the position or the department code: an exact code shows its name at once; any other
// value, blank too, opens the list on the typed code, else its longest shorter beginning, else
// the first row, and the row the list closes on is taken.
TEST_F(EmployeeFormsTest, TheCodeLookupsPlaceTheListByTheCodesBeginning) {
    struct Case {
        const char* field;
        const char* typed;
        bool listOpens;
        const char* taken;
        const char* name;
    } cases[] = {
        {"machucvu", "GD", false, "GD", "Chuc vu GD"},
        {"machucvu", "KTX", true, "KT", "Chuc vu KT"},  // KT, not KTT
        {"machucvu", "KTT", false, "KTT", "Chuc vu KTT"},
        {"machucvu", "", true, "GD", "Chuc vu GD"},      // the first position
        {"machucvu", "ZZ", true, "GD", "Chuc vu GD"},
        {"mabophan", "L", true, "LA", "Lap rap"},        // begins with L, not AL holding one
        {"mabophan", "AL", false, "AL", "Anh le"},
        {"mabophan", "", true, "AL", "Anh le"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " '" + c.typed + "'");
        auto form = openForm(EditMode::Add);
        type(*form, c.field, c.typed);
        bool opened = false;
        QPointer<QTimer> poll = whenListShows([&](CatalogList* list) {
            opened = true;
            QTest::keyClick(list, Qt::Key_Escape);  // Esc takes the row it stands on
        });
        if (std::string(c.field) == "machucvu")
            form->leavePosition();
        else
            form->leaveDepartment();
        if (poll) delete poll.data();
        EXPECT_EQ(opened, c.listOpens);
        EXPECT_EQ(form->box(c.field)->text(), QString::fromLatin1(c.taken));
        const char* nameBox = std::string(c.field) == "machucvu" ? "tenchucvu" : "tenbophan";
        EXPECT_EQ(form->box(nameBox)->text(), QString::fromLatin1(c.name));
    }
}

// A new employee with a code that exists is refused, the form open with what was typed; the
// code typed in small letters is taken in capitals; another code saves every field.
TEST_F(EmployeeFormsTest, AddingRefusesAnExistingCodeThenSaves) {
    auto form = openForm(EditMode::Add);
    type(*form, "manv", "nv01");  // read in capitals
    type(*form, "honv", "Pham Van");
    type(*form, "ngaysinh", "03/04/1980");
    form->list("gioitinh")->showValue(QStringLiteral("Nu"));
    form->list("phainopbh")->showValue(QStringLiteral("C"));
    type(*form, "lcb", "2457000");
    type(*form, "songuoipt", "2");
    EXPECT_EQ(form->save(), EditResult::Refused);
    EXPECT_EQ(noteTexts(), Strings{vni(kDuplicate)});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->box("honv")->text(), QStringLiteral("Pham Van"));
    EXPECT_EQ(codesIn(month(data::employeeLayout()), data::employeeLayout()),
              (Strings{"NV02", "NV01"}));

    type(*form, "manv", "nv05");
    EXPECT_EQ(form->save(), EditResult::Saved);
    EXPECT_FALSE(form->isVisible());
    table::Table& nv = m_staff->employees();
    ASSERT_TRUE(nv.seek(text::padRight("NV05", 12), table::SeekMode::Exact));
    EXPECT_EQ(text::trimmed(nv.getString("honv")), "Pham Van");
    EXPECT_EQ(text::trimmed(nv.getString("gioitinh")), "Nu");
    EXPECT_EQ(nv.getString("phainopbh"), "C");
    EXPECT_EQ(nv.getNumber("lcb"), d("2457000"));
    EXPECT_EQ(nv.getNumber("songuoipt"), d("2"));
    EXPECT_EQ(nv.getDate("ngaysinh"), Date(1980, 4, 3));
}

// While the screen shows a filter F2 opens no form; F3 saves a change that keeps the code and
// refuses a changed code with the filter's note, the form staying open.
TEST_F(EmployeeFormsTest, FilterModeRefusesAddingAndChangingTheCode) {
    bool shown = false;
    QPointer<QTimer> poll = whenModalShows([&](QWidget* modal) {
        shown = true;
        clickCancel(modal);
    });
    EXPECT_FALSE(NV_F3(m_host, *m_staff, EditMode::Add, true, nullptr));
    delete poll.data();
    EXPECT_FALSE(shown);
    EXPECT_EQ(boxTexts(), Strings{vni(kFiltered)});

    goTo("NV02");
    bool stayed = false;
    whenModalShows([&](QWidget* modal) {
        shown = true;
        auto* form = static_cast<EmployeeForm*>(modal);
        type(*form, "manv", "NV09");
        clickOk(form);
        stayed = form->isVisible();
        type(*form, "manv", "NV02");
        type(*form, "honv", "Tran Duc");
        clickOk(form);
    });
    EXPECT_TRUE(NV_F3(m_host, *m_staff, EditMode::Edit, true, nullptr));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(noteTexts(), Strings{vni(kFiltered)});
    goTo("NV02");
    EXPECT_EQ(text::trimmed(m_staff->employees().getString("honv")), "Tran Duc");
}

// A changed code is carried into the month's pay lines and the notes row of the old code; the
// pay lines of another month keep it. Cancel stores nothing.
TEST_F(EmployeeFormsTest, AChangedCodeIsCarriedIntoTheMonthsLinesAndTheNotes) {
    goTo("NV02");
    whenModalShows([&](QWidget* modal) {
        type(*static_cast<EmployeeForm*>(modal), "honv", "Bo di");
        clickCancel(modal);
    });
    EXPECT_FALSE(NV_F3(m_host, *m_staff, EditMode::Edit, false, nullptr));
    goTo("NV02");
    EXPECT_EQ(text::trimmed(m_staff->employees().getString("honv")), "Tran Van");

    whenModalShows([&](QWidget* modal) {
        auto* form = static_cast<EmployeeForm*>(modal);
        type(*form, "manv", "nv09");
        clickOk(form);
    });
    EXPECT_TRUE(NV_F3(m_host, *m_staff, EditMode::Edit, false, nullptr));
    EXPECT_TRUE(m_prompter.notes().empty());
    EXPECT_EQ(text::trimmed(m_staff->employees().getString("manv")), "NV09");
    ASSERT_TRUE(m_staff->close().isOk());
    m_staff.reset();
    EXPECT_EQ(codesIn(month(data::payLineLayout()), data::payLineLayout()),
              (Strings{"NV09", "NV09", "NV01"}));
    EXPECT_EQ(codesIn(data::periodFile(m_dir.path(), "LG", kApril), data::payLineLayout()),
              Strings{"NV02"});
    EXPECT_EQ(codesIn(plain(data::employeeNotesLayout()), data::employeeNotesLayout()),
              Strings{"NV09"});
}

// The rules run as the focus moves: tabbing into the base salary offers it, tabbing out of the
// marital status shows its text, tabbing out of a blank insurance choice gives its message.
TEST_F(EmployeeFormsTest, TabbingRunsTheFieldsRules) {
    auto form = openForm(EditMode::Add);
    type(*form, "luongtt", "1050000");
    type(*form, "hesoluong", "2,34");
    form->activateWindow();
    form->box("hesoluong")->setFocus();
    ASSERT_TRUE(waitUntil([&] { return form->box("hesoluong")->hasFocus(); }));
    QTest::keyClick(form->box("hesoluong"), Qt::Key_Tab);
    EXPECT_TRUE(waitUntil([&] { return form->box("lcb")->text() == "2.457.000"; }))
        << form->box("lcb")->text().toStdString();
    form->list("tthn")->showValue(QStringLiteral("T"));
    form->list("tthn")->setFocus();
    ASSERT_TRUE(waitUntil([&] { return form->list("tthn")->hasFocus(); }));
    QTest::keyClick(form->list("tthn"), Qt::Key_Tab);
    EXPECT_TRUE(
        waitUntil([&] { return form->box("tthn_ten")->text() == screen("Ñaõ coù gia ñình"); }));
    form->list("httt")->setFocus();
    ASSERT_TRUE(waitUntil([&] { return form->list("httt")->hasFocus(); }));
    QTest::keyClick(form->list("httt"), Qt::Key_Tab);
    EXPECT_TRUE(waitUntil([&] { return !m_prompter.boxes().empty(); }));
    EXPECT_EQ(boxTexts(), Strings{vni(kUnchosen)});
}

// ---- the pay-line forms ----

const InsuranceRates kRates{Decimal(8), d("1.5"), Decimal(1)};

LineEmployee staffMember(const char* phainopbh) {
    LineEmployee e;
    e.manv = text::padRight("NV02", 12);
    e.lcb = d("5000000");
    e.pcnl = d("500000");
    e.songuoipt = d("1");
    e.phainopbh = phainopbh;
    return e;
}

class PayLineFormsTest : public EmployeeFormsTest {
  protected:
    std::unique_ptr<PayLineForm> openLineForm(EditMode mode, const char* phainopbh = "C") {
        table::Table& lines = m_staff->payLines();
        std::optional<PayLineEdit> edit = beginPayLine(mode, staffMember(phainopbh), lines);
        EXPECT_TRUE(edit);
        auto form = std::make_unique<PayLineForm>(lines, edit ? *edit : PayLineEdit{},
                                                  staffMember(phainopbh), kRates, m_prompter);
        form->show();
        return form;
    }
    // Enters then leaves `field` after typing `value` into it (none: as the offer left it).
    void visit(PayLineForm& form, const char* field, const char* value = nullptr) {
        form.enter(field);
        if (value) type(form, field, value);
        form.leave(field);
    }
};

// The add form offers the employee's amounts and formula 1 for 26 standard days and 24 worked:
// round(5,500,000 / 26, 4) = 211,538.4615 a day, x 24 = 5,076,923. A typed 5,000,000 draws the
// warning with that amount, and OK stores the typed amount.
TEST_F(PayLineFormsTest, TheAddFormOffersWarnsAndStoresWhatWasTyped) {
    auto form = openLineForm(EditMode::Add);
    EXPECT_EQ(form->objectName(), QStringLiteral("nv_ct_f2"));
    EXPECT_EQ(form->box("luongnc")->text(), QString()) << "nothing before a field is entered";
    visit(*form, "lcb");
    visit(*form, "pcnl");
    visit(*form, "ngaychuan", "26");
    visit(*form, "ngaycong", "24");
    EXPECT_EQ(form->box("lcb")->text(), QStringLiteral("5.000.000"));
    EXPECT_EQ(form->box("pcnl")->text(), QStringLiteral("500.000"));
    form->enter("luongnc");
    EXPECT_EQ(form->box("luongnc")->text(), QStringLiteral("5.076.923"));
    EXPECT_TRUE(m_prompter.boxes().empty());
    type(*form, "luongnc", "5000000");
    form->leave("luongnc");
    EXPECT_EQ(boxTexts(),
              Strings{vni("Löông ngaøy coâng tính khaùc vôùi coâng thöùc! Soá ñuùng laø: ") +
                      " 5.076.923"});
    // The insurance on the employee's 5,000,000 at 8, 1.5 and 1 per cent.
    for (const auto& [field, shown] : {std::pair{"trubhxh", "400.000"},
                                       std::pair{"trubhyt", "75.000"},
                                       std::pair{"bhtn", "50.000"}}) {
        visit(*form, field);
        EXPECT_EQ(form->box(field)->text(), QString::fromLatin1(shown)) << field;
    }
    visit(*form, "songuoipt");
    EXPECT_EQ(form->box("songuoipt")->text(), QStringLiteral("1"));
    EXPECT_EQ(m_prompter.boxes().size(), 1u) << "offered values draw no warning";
    clickOk(form.get());
    EXPECT_FALSE(form->isVisible());
    table::Table& lines = m_staff->payLines();
    ASSERT_FALSE(lines.eof());
    EXPECT_EQ(text::trimmed(lines.getString("manv")), "NV02");
    EXPECT_EQ(lines.getNumber("luongnc"), d("5000000"));
    EXPECT_EQ(lines.getNumber("ngaycong"), d("24"));
    EXPECT_EQ(lines.getNumber("trubhxh"), d("400000"));
    EXPECT_EQ(lines.getNumber("tongcong"), Decimal()) << "a field never entered keeps its zero";
}

// An uninsured employee's insurance is offered as 0 and a typed amount draws no warning; the
// insured employee's does.
TEST_F(PayLineFormsTest, UninsuredInsuranceIsOfferedZeroAndNeverQuestioned) {
    auto uninsured = openLineForm(EditMode::Add, "K");
    visit(*uninsured, "lcb");
    for (const char* field : {"trubhxh", "trubhyt", "bhtn"}) {
        uninsured->enter(field);
        EXPECT_EQ(uninsured->box(field)->text(), QString()) << field;
        type(*uninsured, field, "100000");
        uninsured->leave(field);
    }
    EXPECT_TRUE(m_prompter.boxes().empty());
    auto insured = openLineForm(EditMode::Add, "C");
    visit(*insured, "lcb");
    visit(*insured, "trubhxh", "100000");
    EXPECT_EQ(boxTexts(), Strings{vni("BHXH khoâng ñuùng! soá ñuùng laø: ") + "   400.000"});
}

// A tax of 0 is never questioned, however large the taxable income; any other wrong tax is,
// without an amount.
TEST_F(PayLineFormsTest, AZeroTaxIsNeverQuestioned) {
    auto form = openLineForm(EditMode::Add);
    type(*form, "tongcong", "80000000");
    type(*form, "thuetncn", "");
    form->leave("thuetncn");
    EXPECT_TRUE(m_prompter.boxes().empty());
    type(*form, "thuetncn", "1");
    form->leave("thuetncn");
    EXPECT_EQ(boxTexts(), Strings{vni("Thueá TNCN khoâng ñuùng!")});
}

// The edit form offers nothing on entering a field; changing the grade from A to B sets the
// performance allowance to -10 % of the stored day-rate pay (-507,692 of 5,076,923) without
// touching the gross, and leaving the gross then warns with the new sum
// 5,076,923 + 1,000,000 - 507,692 = 5,569,231. A blank grade gives its message.
TEST_F(PayLineFormsTest, TheEditFormsGradeChangeSetsTheAllowance) {
    ASSERT_TRUE(m_staff->close().isOk());
    addRow(month(data::payLineLayout()), data::payLineLayout(),
           {{"manv", "NV02"}, {"lcb", "5000000"}, {"pcnl", "500000"}, {"ngaychuan", "26"},
            {"ngaycong", "24"}, {"luongnc", "5076923"}, {"pcdoanhso", "1000000"},
            {"xeploai", "A"}, {"tongcong", "6076923"}});
    reopen();
    table::Table& lines = m_staff->payLines();
    lines.goBottom();
    ASSERT_EQ(lines.getNumber("luongnc"), d("5076923"));
    auto form = openLineForm(EditMode::Edit);
    EXPECT_EQ(form->objectName(), QStringLiteral("nv_ct_f3"));
    EXPECT_EQ(form->list("xeploai")->value(), QStringLiteral("A"));
    type(*form, "lcb", "4000000");
    form->enter("lcb");
    EXPECT_EQ(form->box("lcb")->text(), QStringLiteral("4000000")) << "no offer";
    type(*form, "lcb", "5000000");
    form->list("xeploai")->showValue(QStringLiteral("B"));
    form->leave("xeploai");
    EXPECT_EQ(form->box("pchqabc")->text(), QStringLiteral("-507.692"));
    EXPECT_EQ(form->box("tongcong")->text(), QStringLiteral("6.076.923"));
    EXPECT_TRUE(m_prompter.boxes().empty());
    form->leave("tongcong");
    EXPECT_EQ(boxTexts(), Strings{vni("Toång coäng khoâng ñuùng!Soá ñuùng ") + " 5.569.231"});
    form->list("xeploai")->showValue(QString());
    form->leave("xeploai");
    EXPECT_EQ(boxTexts(1), Strings{vni("Chöa choïn loaïi ABC!")});
    EXPECT_EQ(form->box("pchqabc")->text(), QStringLiteral("-507.692")) << "kept";
    // A grade outside the list may be typed; it sets no allowance and is stored as typed.
    form->list("xeploai")->setEditText(QStringLiteral("ax"));
    EXPECT_EQ(form->save(), EditResult::Saved);
    lines.goBottom();
    EXPECT_EQ(text::trimmed(lines.getString("xeploai")), "AX");
    EXPECT_EQ(lines.getNumber("pchqabc"), d("-507692"));
    EXPECT_EQ(lines.getNumber("tongcong"), d("6076923"));
}

// A base salary other than the employee's draws the warning with the employee's, the insurance
// is then offered on the typed salary (8, 1.5 and 1 per cent of 4,000,000), and OK stores it.
TEST_F(PayLineFormsTest, ATypedBaseSalaryIsWarnedThenInsuredAndStored) {
    auto form = openLineForm(EditMode::Add);
    visit(*form, "lcb", "4000000");
    EXPECT_EQ(boxTexts(),
              Strings{vni("Löông cô baûn khoâng ñuùng! soá ñuùng laø:") + " 5.000.000"});
    for (const auto& [field, shown] : {std::pair{"trubhxh", "320.000"},
                                       std::pair{"trubhyt", "60.000"},
                                       std::pair{"bhtn", "40.000"}}) {
        visit(*form, field);
        EXPECT_EQ(form->box(field)->text(), QString::fromLatin1(shown)) << field;
    }
    EXPECT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(form->save(), EditResult::Saved);
    EXPECT_EQ(m_staff->payLines().getNumber("lcb"), d("4000000"));
    EXPECT_EQ(m_staff->payLines().getNumber("bhtn"), d("40000"));
}

// The edit form: a net pay without the unemployment insurance taken off draws the warning with
// formula 7's 5,569,231 - 400,000 - 75,000 - 50,000 - 254,423 - 1,000,000 = 3,789,808; leaving
// the other deductions (100,000) sets the net pay to 3,689,808.
TEST_F(PayLineFormsTest, TheEditFormsNetPayWarningAndTheOtherDeductions) {
    ASSERT_TRUE(m_staff->close().isOk());
    addRow(month(data::payLineLayout()), data::payLineLayout(),
           {{"manv", "NV02"}, {"tongcong", "5569231"}, {"trubhxh", "400000"},
            {"trubhyt", "75000"}, {"bhtn", "50000"}, {"thuetncn", "254423"},
            {"tamung", "1000000"}, {"conlanh", "3839808"}});
    reopen();
    m_staff->payLines().goBottom();
    auto form = openLineForm(EditMode::Edit);
    form->leave("conlanh");
    EXPECT_EQ(boxTexts(), Strings{vni("Soá tieàn coøn laõnh khoâng ñuùng! soá ñuùng ") +
                                  " 3.789.808"});
    type(*form, "trukhac", "100000");
    form->leave("trukhac");
    EXPECT_EQ(form->box("conlanh")->text(), QStringLiteral("3.689.808"));
    form->leave("conlanh");
    EXPECT_EQ(m_prompter.boxes().size(), 1u) << "the net pay set is right";
}

// Tabbing into the day-rate pay offers it in the add form only.
TEST_F(PayLineFormsTest, TabbingIntoAFieldOffersItInTheAddFormOnly) {
    for (EditMode mode : {EditMode::Add, EditMode::Edit}) {
        if (mode == EditMode::Edit) {
            ASSERT_TRUE(m_staff->close().isOk());
            addRow(month(data::payLineLayout()), data::payLineLayout(), {{"manv", "NV02"}});
            reopen();
            m_staff->payLines().goBottom();
        }
        auto form = openLineForm(mode);
        for (const auto& [field, value] : {std::pair{"lcb", "5000000"},
                                           std::pair{"pcnl", "500000"},
                                           std::pair{"ngaychuan", "26"},
                                           std::pair{"ngaycong", "24"}})
            type(*form, field, value);
        form->activateWindow();
        form->box("chinhsach")->setFocus();
        ASSERT_TRUE(waitUntil([&] { return form->box("chinhsach")->hasFocus(); }));
        QTest::keyClick(form->box("chinhsach"), Qt::Key_Tab);
        ASSERT_TRUE(waitUntil([&] { return form->box("luongnc")->hasFocus(); }));
        QTest::qWait(20);
        EXPECT_EQ(form->box("luongnc")->text(),
                  mode == EditMode::Add ? QStringLiteral("5.076.923") : QString());
    }
}

// F3 on a pay-line list that stands on no line opens no form.
TEST_F(PayLineFormsTest, EditingWithNoLineOpensNothing) {
    goTo("NV02");
    m_staff->payLines().goBottom();
    m_staff->payLines().skip();
    ASSERT_TRUE(m_staff->payLines().eof());
    bool shown = false;
    QPointer<QTimer> poll = whenModalShows([&](QWidget* modal) {
        shown = true;
        clickCancel(modal);
    });
    EXPECT_FALSE(NV_CT_F3(m_host, *m_staff, EditMode::Edit, nullptr));
    delete poll.data();
    EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace quvel::payroll::forms
