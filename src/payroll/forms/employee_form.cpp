/*
 * Builds the employee dialog from a list of field descriptions and works out dependent values as
 * the user moves between fields. NV_F3 gets an edit from Employees, gives it to the form with the
 * lookups it needs and runs it modally. While it is open, ruleFor supplies the step to run on
 * entering or leaving a field; these steps read what the boxes show and write to the boxes,
 * leaving the edit record alone. Only save reads the boxes into the record and passes it to
 * Employees, and the dialog closes when that reports Saved.
 */
#include "payroll/forms/employee_form.h"

#include <QLineEdit>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "payroll/forms/position_programs.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/choice_box.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/code_name.h"
#include "shell/catalog/forms/department_programs.h"
#include "shell/forms/resource_images.h"
#include "shell/program_run.h"

namespace quvel::payroll::forms {

namespace {

using shell::EditResult;
using shell::forms::Entry;
using shell::forms::FieldBox;

constexpr const char* kUnchosen = "Chöa choïn soá lieäu!";

FieldBox textBox(const char* variable, const char* label, int width = 0, bool upper = false) {
    return {variable, text::vni(label), Entry::Text, width, upper};
}

FieldBox pictureBox(const char* variable, const char* label, const char* picture) {
    return {variable, text::vni(label), Entry::Picture, 0, false, picture};
}

FieldBox dateBox(const char* variable, const char* label) {
    return {variable, text::vni(label), Entry::Date};
}

FieldBox listBox(const char* variable, const char* label, std::vector<std::string> choices) {
    FieldBox box{variable, text::vni(label), Entry::Choice};
    box.choices = std::move(choices);
    return box;
}

// `beside` names a second box next to the field, which the form fills by that name through
// showText, as showMaritalText does with tthn_ten.
FieldBox withBeside(FieldBox box, const char* beside) {
    box.beside = beside;
    return box;
}

// The fields in the order the form visits them. The total beside the pay fields takes the
// widest sum of two nine-digit amounts, which a narrower picture would show as asterisks.
std::vector<FieldBox> employeeFields() {
    // Two amounts of 999,999,999 make 1,999,999,998, ten digits, which this picture just holds.
    FieldBox total = pictureBox("tongluong", "Toång coäng:", "@Z 9,999,999,999");
    total.readOnly = true;
    // ruleFor, the lookups and the constructor find fields by these names. A name changed here
    // must be changed there too: ruleFor gives no error for one it does not know, only no rule.
    return {
        textBox("manv", "Maõ nhaân vieân", 12, true),
        textBox("honv", "Hoï nhaân vieân"),
        textBox("tennv", "Teân nhaân vieân"),
        dateBox("ngaysinh", "Ngaøy sinh"),
        listBox("gioitinh", "Giôùi tính", {"Nam", "Nu"}),
        withBeside(listBox("tthn", "Tình traïng hoân nhaân", {"T", "F"}), "tthn_ten"),
        textBox("cmnd", "Soá CMND"),
        textBox("diachitk", "Ñòa chæ thöôøng truù"),
        textBox("diachitt", "Ñòa chæ taïm truù"),
        textBox("dienthoai", "Ñieän thoaïi lieân laïc", 10),
        textBox("trinhdovh", "Trình ñoä vaên hoùa", 5),
        dateBox("ngayvlv", "Ngaøy vaøo lv"),
        dateBox("ngaytv", "Ngaøy keát thuùc lv"),
        textBox("lydo", "Lyù do thoâi vieäc"),
        withBeside(textBox("machucvu", "Maõ chöùc vuï", 0, true), "tenchucvu"),
        withBeside(textBox("mabophan", "Maõ boä phaän", 0, true), "tenbophan"),
        pictureBox("luongtt", "Löông toái thieåu", "9,999,999"),
        pictureBox("hesoluong", "Heä soá löông", "99.99"),
        pictureBox("lcb", "Löông cô baûn", "999,999,999"),
        pictureBox("pcnl", "PC naêng löïc", "999,999,999"),
        total,
        dateBox("ngaydkhdld", "Ngaøy ÑK HÑLÑ"),
        dateBox("thoihanhd", "Thôøi haïn hôïp ñoàng"),
        listBox("phainopbh", "Coù noäp BH", {"C", "K"}),
        textBox("sosobhxh", "Soá soå BHXH"),
        textBox("sothebhyt", "Soá theû BHYT"),
        textBox("noikcb", "Nôi ÑK KCB"),
        textBox("sothenv", "Soá theû nhaân vieân"),
        pictureBox("sothanglv", "Thôøi gian ñaõ laøm vieäc (thaùng)", "@Z 999"),
        textBox("sotaikhoan", "Soá taøi khoaûn"),
        listBox("httt", "Hình thöùc thanh toaùn", {"CK", "TM"}),
        pictureBox("songuoipt", "Soá ngöôøi phuï thuoäc", "99"),
        textBox("mst", "Maõ soá thueá TNCN"),
    };
}

// Anything but "T", a blank included, gives the second text.
std::string maritalText(std::string_view status) {
    return text::trimmed(status) == "T" ? text::vni("Ñaõ coù gia ñình") : text::vni("Ñoäc thaân");
}

std::string formTitle(shell::EditMode mode) {
    return mode == shell::EditMode::Add ? text::vni("Theâm nhaân vieân")
                                        : text::vni("Söûa thoâng tin nhaân vieân");
}

}  // namespace

// The base class is built first, so services.prompter is read before `services` is moved into its
// member.
EmployeeForm::EmployeeForm(Employees& employees, EmployeeEdit edit, bool filtered,
                           EmployeeFormServices services, QWidget* parent)
    : shell::forms::FieldForm(parent, services.prompter),
      m_employees(employees),
      m_edit(std::move(edit)),
      m_filtered(filtered),
      m_services(std::move(services)) {
    setObjectName(QStringLiteral("nv_f3"));
    setWindowTitle(ui::screenText(text::Code::Vni, formTitle(m_edit.mode)));
    // The boxes are made here, so nothing may be shown or looked up by name before this call.
    build(std::string(), employeeFields(), m_edit.employee);
    box("tongluong")->setFocusPolicy(Qt::NoFocus);
    const shell::RecordVariables& e = m_edit.employee;
    // The names beside the codes are fetched once from the stored codes, because the lookups run
    // only when a field is left. Where no name is found, the box stays empty.
    showText("tenchucvu",
             shell::codeName(m_services.catalogs,
                             {&data::positionLayout(), "MACHUCVU", "machucvu", "tenchucvu"},
                             e.text("machucvu"))
                 .value_or(std::string()));
    showText("tenbophan",
             shell::codeName(m_services.catalogs,
                             {&data::departmentLayout(), "MABOPHAN", "mabophan", "tenbophan"},
                             e.text("mabophan"))
                 .value_or(std::string()));
    // The marital text and the total also need a first showing, as their rules wait for the user
    // to leave a field.
    showMaritalText();
    showTotal();
}

// Entering "lcb" gives enterBaseSalary, leaving it gives showTotal, and "honv" gives an empty
// function, meaning no rule. The returned function holds this form and must not be called after
// the form is gone.
std::function<void()> EmployeeForm::ruleFor(const std::string& field, bool entering) {
    using Rule = void (EmployeeForm::*)();
    struct FieldRule {
        const char* field;
        bool entering;
        Rule rule;
    };
    static constexpr FieldRule kRules[] = {
        {"machucvu", false, &EmployeeForm::leavePosition},
        {"mabophan", false, &EmployeeForm::leaveDepartment},
        {"lcb", true, &EmployeeForm::enterBaseSalary},
        {"lcb", false, &EmployeeForm::showTotal},
        {"pcnl", false, &EmployeeForm::showTotal},
        {"sothanglv", false, &EmployeeForm::showTotal},
        {"songuoipt", false, &EmployeeForm::showTotal},
        {"tthn", false, &EmployeeForm::showMaritalText},
        {"phainopbh", true, &EmployeeForm::enterInsurance},
        {"phainopbh", false, &EmployeeForm::leaveInsurance},
        {"httt", false, &EmployeeForm::leavePayment},
    };
    for (const FieldRule& r : kRules)
        if (field == r.field && entering == r.entering)
            return [this, rule = r.rule] { (this->*rule)(); };
    return {};
}

// Lays the boxes' contents over a copy of the record, so a rule can work with values typed but not
// yet saved. A field that readReadable does not set keeps the value it had in the record.
shell::RecordVariables EmployeeForm::shownEmployee() const {
    shell::RecordVariables employee = m_edit.employee;
    readReadable(employee);
    return employee;
}

// The typed code is trimmed and put in capitals, so " kt01 " is looked up as "KT01"; an empty box
// goes to the lookup as well. Text that cannot be turned into the field's bytes is told and ends
// here. Without an answer, or with a blank code, both boxes stay as they are, so code and name
// change only together.
void EmployeeForm::lookUp(const char* field, const char* nameBox, const CodeLookup& lookup) {
    auto typed = ui::boxBytes(*box(field), m_edit.employee.fieldDef(field)->width);
    if (!typed) return m_prompter.ThongBao1(typed.message(), ui::kEntryRefusalMode);
    const std::optional<shell::forms::LookupAnswer> answer =
        lookup(text::trimmed(text::upperAscii(*typed)));
    if (!answer || text::trimmed(answer->code).empty()) return;
    showText(field, answer->code);
    showText(nameBox, answer->name);
}

void EmployeeForm::leavePosition() { lookUp("machucvu", "tenchucvu", m_services.position); }

void EmployeeForm::leaveDepartment() { lookUp("mabophan", "tenbophan", m_services.department); }

void EmployeeForm::enterBaseSalary() {
    // The offer uses the wage and coefficient as shown now. When there is one, it replaces the
    // salary in the box each time the field is entered.
    if (auto offer = employee_rules::baseSalaryOffer(shownEmployee())) showNumber("lcb", *offer);
}

void EmployeeForm::showTotal() {
    // A base salary of 5,000,000 and an allowance of 1,500,000 show 6,500,000.
    showNumber("tongluong", shownNumber("lcb") + shownNumber("pcnl"));
}

void EmployeeForm::showMaritalText() { showText("tthn_ten", maritalText(shownChoice("tthn"))); }

void EmployeeForm::enterInsurance() {
    // The contract date comes earlier in the visiting order, so a date just typed already counts.
    // The choice is set anew on each entry, and the user changes it after that.
    showChoice("phainopbh", employee_rules::insuranceOffer(shownEmployee()));
}

// This only tells the user; it does not hold the focus or refuse the save.
void EmployeeForm::noteUnchosen(const char* field) {
    if (text::trimmed(shownChoice(field)).empty()) m_prompter.ThongBao(text::vni(kUnchosen));
}

void EmployeeForm::leaveInsurance() { noteUnchosen("phainopbh"); }

void EmployeeForm::leavePayment() { noteUnchosen("httt"); }

EditResult EmployeeForm::save() {
    // The typed values go straight into m_edit and stay there after a refusal, but storedManv is
    // not touched, so the next OK still compares with the code in the table.
    if (!readAll(m_edit.employee)) return EditResult::Refused;
    const EditResult result = m_employees.save(m_edit, m_filtered, m_prompter);
    // After any other result the dialog stays open with what was typed.
    if (result == EditResult::Saved) QDialog::accept();
    if (result == EditResult::RefusedKey) box("manv")->setFocus();
    return result;
}

bool NV_F3(const shell::ProgramHost& host, Employees& employees, shell::EditMode mode,
           bool filtered, QWidget* parent) {
    std::optional<EmployeeEdit> edit = employees.beginEdit(mode, filtered, host.context.prompter);
    // Nothing is told here: beginEdit has already shown its message for an add on a filtered
    // screen, and an edit without a current row ends quietly.
    if (!edit) return false;
    auto place = shell::catalogPlace(host.context.session);
    if (!place) return (void)shell::tellFailure(host.context, place.status()), false;
    // This must stay a named variable declared before the form: a temporary would end at once,
    // while this one lasts until the form is gone.
    const ui::KeyLevel suspended = host.keys->suspend();
    // The lookups refer to `host`, which holds because exec returns before this function does.
    // `edit` is moved from and must not be read again.
    EmployeeForm form(
        employees, std::move(*edit), filtered,
        {host.context.prompter, *place,
         [&host](std::string_view typed) { return lookUpPosition(host, typed); },
         [&host](std::string_view typed) {
             return shell::forms::lookUpDepartment(host, typed, shell::LookupVariant::Full);
         }},
        parent);
    form.setWindowIcon(shell::forms::programIcon(host.context.session));
    return form.exec() == QDialog::Accepted;
}

}  // namespace quvel::payroll::forms
