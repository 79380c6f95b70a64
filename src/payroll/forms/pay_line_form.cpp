/*
 * Shows one pay line in a field form, works out values as the user moves through it and saves it
 * on OK. NV_CT_F3 prepares the edit, reads the insurance rates and runs the form; ruleFor ties the
 * entering and leaving of a field to the rules. The rules work on a copy of the line overlaid with
 * what the boxes show, and the edit's own line takes the entered values only in save.
 */
#include "payroll/forms/pay_line_form.h"

#include <QLineEdit>
#include <vector>

#include "payroll/insurance_rates.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/screen_text.h"
#include "shell/forms/resource_images.h"
#include "shell/program_run.h"

namespace quvel::payroll::forms {

namespace {

using shell::EditMode;
using shell::EditResult;
using shell::forms::Entry;
using shell::forms::FieldBox;

constexpr const char* kAmount = "@Z 999,999,999";

FieldBox amountBox(const char* variable, const char* label, const char* picture = kAmount) {
    return {variable, text::vni(label), Entry::Picture, 0, false, picture};
}

// The fields in the order the forms visit them: the earnings, the gross, the deductions, the
// net pay, so that each offer finds what it is worked out from already entered.
std::vector<FieldBox> lineFields(EditMode mode) {
    FieldBox grade{"xeploai", text::vni("Xeáp loaïi ABC"), Entry::Choice};
    grade.choices = {"A++", "A+", "A1/2+", "A-", "A", "B", "C"};
    grade.typed = true;
    return {
        amountBox("lcb", "Löông CB"),
        amountBox("pcnl", "PC naêng löïc"),
        amountBox("ngaychuan", "Ngaøy chuaån", "@Z 99.9"),
        amountBox("ngaycong", "Ngaøy coâng", "@Z 99.9"),
        amountBox("truphep", "Tröø pheùp", "@Z 99.99"),
        amountBox("chinhsach", "Chính saùch", "@Z 99.9"),
        amountBox("luongnc", "Löông NC"),
        amountBox("pcdoanhso", "PC doanh soá"),
        amountBox("pcdatdo", mode == EditMode::Add ? "Thöôûng leã:" : "Thöôûng leã",
                  "999,999,999"),
        grade,
        amountBox("pchqabc", "PC hieäu quûa"),
        amountBox("luong13", "Löông T13"),
        amountBox("tongcong", "Toång coäng"),
        amountBox("trubhxh", "BHXH "),
        amountBox("trubhyt", "BHYT "),
        amountBox("bhtn", "BHTN "),
        amountBox("gtgcbt", "GTGC BT"),
        amountBox("songuoipt", "Soá ngöôøi PT", "@Z 99"),
        amountBox("gtgcpt", "GTGC PT"),
        amountBox("thuetncn", "Thueá TNCN"),
        amountBox("tamung", "Taïm öùng"),
        amountBox("cuocdt", "Cöôùc ÑT"),
        amountBox("thechan", "Theá chaân"),
        amountBox("trukhac", "Tröø khaùc"),
        amountBox("conlanh", "Coøn ñuôïc laõnh"),
    };
}

std::string formTitle(EditMode mode) {
    return mode == EditMode::Add ? text::vni("Theâm doøng tieàn löông")
                                 : text::vni("Söûa doøng tieàn löông");
}

}  // namespace

PayLineForm::PayLineForm(table::Table& lines, PayLineEdit edit, LineEmployee employee,
                         InsuranceRates rates, Prompter& prompter, QWidget* parent)
    : shell::forms::FieldForm(parent, prompter),
      m_lines(lines),
      m_edit(std::move(edit)),
      m_employee(std::move(employee)),
      m_rates(rates) {
    const bool adding = m_edit.mode == EditMode::Add;
    setObjectName(adding ? QStringLiteral("nv_ct_f2") : QStringLiteral("nv_ct_f3"));
    setWindowTitle(ui::screenText(text::Code::Vni, formTitle(m_edit.mode)));
    // Called from the body because the members are set by now and virtual calls such as ruleFor
    // reach this class; neither holds while the base constructor runs.
    build(text::vni("CAÄP NHAÄT BAÛNG TÍNH LÖÔNG"), lineFields(m_edit.mode), m_edit.line);
}

std::function<void()> PayLineForm::ruleFor(const std::string& field, bool entering) {
    // The field name is copied but the form is held by pointer, so the function must not be called
    // once the form is gone.
    return [this, field, entering] { entering ? enter(field) : leave(field); };
}

shell::RecordVariables PayLineForm::shownLine() const {
    // Starting from the edit's line leaves a value in place for whatever readReadable does not
    // fill in.
    shell::RecordVariables line = m_edit.line;
    readReadable(line);
    return line;
}

void PayLineForm::enter(const std::string& field) {
    if (m_edit.mode != EditMode::Add) return;  // the edit form starts from the stored line
    // An offer replaces what the box shows, also when the user comes back to the field; without
    // one the box keeps its value.
    if (auto offer = pay_line_rules::offer(field, shownLine(), m_employee, m_rates))
        showNumber(field, *offer);
}

void PayLineForm::leave(const std::string& field) {
    // The rules change this copy, and their results reach the screen only through the loop over
    // the two set fields. That loop compares with a fresh reading: if the rules make conlanh
    // 4,800,000 while the box shows 5,000,000, the box is rewritten; if the two are equal, it is
    // not touched.
    shell::RecordVariables line = shownLine();
    for (const std::string& message : pay_line_rules::leave(field, line))
        m_prompter.ThongBao(message);
    // The grade sets the performance allowance, the other deductions the net pay.
    for (const char* set : {"pchqabc", "conlanh"})
        if (line.number(set) != shownLine().number(set)) showNumber(set, line.number(set));
    // Judged on the copy as the rules left it, so the check sees a value that was set just now.
    if (auto warning = pay_line_rules::warning(field, line, m_employee, m_rates))
        m_prompter.ThongBao(*warning);
}

EditResult PayLineForm::save() {
    // When the boxes cannot all be read, nothing is passed to savePayLine and the form stays open.
    if (!readAll(m_edit.line)) return EditResult::Refused;
    const EditResult result = savePayLine(m_edit, m_lines, m_prompter);
    // Closes the form with Accepted, which NV_CT_F3 returns as true. After any other result the
    // form stays open.
    if (result == EditResult::Saved) QDialog::accept();
    return result;
}

bool NV_CT_F3(const shell::ProgramHost& host, Employees& employees, EditMode mode,
              QWidget* parent) {
    const LineEmployee employee = LineEmployee::fromRow(employees.employees());
    // Comes before the rates and the form: without an edit to work on, the function ends here and
    // no form appears.
    std::optional<PayLineEdit> edit = beginPayLine(mode, employee, employees.payLines());
    if (!edit) return false;
    auto rates = readInsuranceRates(host.context.session.ddata1);
    // The comma expression tells the failure first and then returns false.
    if (!rates) return (void)shell::tellFailure(host.context, rates.status()), false;
    // Declared before the form and so destroyed after it: the caller's keys rest for as long as
    // the form exists.
    const ui::KeyLevel suspended = host.keys->suspend();
    PayLineForm form(employees.payLines(), std::move(*edit), employee, *rates,
                     host.context.prompter, parent);
    form.setWindowIcon(shell::forms::programIcon(host.context.session));
    return form.exec() == QDialog::Accepted;
}

}  // namespace quvel::payroll::forms
