/*
 * Works out and checks the figures of a pay line held as form variables, apart from its table row
 * until it is saved. beginPayLine fills the variables; offer, leave and warning then run on them
 * as the user moves between fields; savePayLine writes them back. offer and warning both take
 * their figure from expected, so the two agree on the same line. Only leave changes the line
 * itself. The figures build on one another: the gross on luongnc, the tax on the gross, the net
 * pay on the tax.
 */
#include "payroll/pay_lines.h"

#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/text/picture.h"
#include "shell/catalog/catalog_pattern.h"
#include "shell/catalog/edited_row.h"
#include "shell/catalog/kept_row.h"

namespace quvel::payroll {

namespace {

using shell::EditMode;
using shell::EditResult;
using shell::kRefusalNoteMode;
using shell::RecordVariables;

constexpr std::string_view kAmountPicture = "@Z 99,999,999";
constexpr std::string_view kDependantsPicture = "@Z 99";

// The line's figures as the formulas read them.
PayLine payLineOf(const RecordVariables& v) {
    // The copy is made anew at each call, so a formula sees what the form holds at that moment,
    // such as an allowance just set by leave.
    PayLine line;
    line.lcb = v.number("lcb");
    line.pcnl = v.number("pcnl");
    line.ngaychuan = v.number("ngaychuan");
    line.ngaycong = v.number("ngaycong");
    line.luongnc = v.number("luongnc");
    line.pcdoanhso = v.number("pcdoanhso");
    line.pcdatdo = v.number("pcdatdo");
    line.xeploai = v.text("xeploai");
    line.pchqabc = v.number("pchqabc");
    line.luong13 = v.number("luong13");
    line.tongcong = v.number("tongcong");
    line.trubhxh = v.number("trubhxh");
    line.trubhyt = v.number("trubhyt");
    line.bhtn = v.number("bhtn");
    line.gtgcbt = v.number("gtgcbt");
    line.songuoipt = v.number("songuoipt");
    line.gtgcpt = v.number("gtgcpt");
    line.thuetncn = v.number("thuetncn");
    line.tamung = v.number("tamung");
    line.cuocdt = v.number("cuocdt");
    line.thechan = v.number("thechan");
    line.trukhac = v.number("trukhac");
    line.conlanh = v.number("conlanh");
    return line;
}

Insurance insuranceOf(const RecordVariables& line, const LineEmployee& employee,
                      const InsuranceRates& rates) {
    // The salary is the one in the line, not the employee's: 5,000,000 at a rate of 8 gives
    // 5,000,000 x 8 / 100 = 400,000.
    return insurance(line.number("lcb"), rates, isInsured(employee.phainopbh));
}

// The insurance amount of `field` ("trubhxh", "trubhyt" or "bhtn") by formula 4.
std::optional<Decimal> insuranceField(std::string_view field, const Insurance& due) {
    // Also used with an empty Insurance, just to tell whether the field is one of the three.
    if (field == "trubhxh") return due.social;
    if (field == "trubhyt") return due.health;
    if (field == "bhtn") return due.unemployment;
    return std::nullopt;
}

// The value `field` should hold: the employee's for the master data, the formula's for the
// figures worked out; none for a field the forms do not question.
std::optional<Decimal> expected(std::string_view field, const RecordVariables& v,
                                const LineEmployee& employee, const InsuranceRates& rates) {
    if (field == "pcnl") return employee.pcnl;
    if (field == "lcb") return employee.lcb;
    if (field == "songuoipt") return employee.songuoipt;
    // With lcb 5,200,000, pcnl 0 and ngaychuan 26 the day rate is 200,000, so 20 days in ngaycong
    // give 4,000,000.
    if (field == "luongnc") return dayPay(payLineOf(v));
    if (field == "tongcong") return gross(payLineOf(v));
    if (auto due = insuranceField(field, insuranceOf(v, employee, rates))) return due;
    // The tax rests on the gross and the deductions standing in the line: 20,000,000 less
    // 1,000,000 of insurance and 11,000,000 of gtgcbt, without dependants, leaves 8,000,000 to
    // tax.
    if (field == "thuetncn") return incomeTax(taxableIncome(payLineOf(v)));
    if (field == "conlanh") return netPay(payLineOf(v));
    return std::nullopt;
}

std::string message(const char* first, const char* second, const Decimal& amount,
                    std::string_view picture = kAmountPicture) {
    return text::vni(first) + text::vni(second) + text::formatPicture(amount, picture);
}

}  // namespace

LineEmployee LineEmployee::fromRow(const table::Table& employees) {
    // The values are copied, so the form keeps them when the table moves to another row.
    LineEmployee e;
    e.manv = employees.getString("manv");
    e.lcb = employees.getNumber("lcb");
    e.pcnl = employees.getNumber("pcnl");
    e.songuoipt = employees.getNumber("songuoipt");
    e.phainopbh = employees.getString("phainopbh");
    return e;
}

std::optional<PayLineEdit> beginPayLine(EditMode mode, const LineEmployee& employee,
                                        const table::Table& lines) {
    PayLineEdit edit;
    edit.mode = mode;
    if (mode == EditMode::Edit) {
        if (lines.eof()) return std::nullopt;
        edit.line = RecordVariables::fromRow(lines);
        // The record number is kept because the table may have moved to another row by the time of
        // the save.
        edit.recno = lines.recno();
        return edit;
    }
    edit.line = RecordVariables::blank(lines.fields());
    // The other fields stay blank and get their values through offer or from the user.
    edit.line.setText("manv", employee.manv);
    return edit;
}

EditResult savePayLine(const PayLineEdit& edit, table::Table& lines, Prompter& prompter) {
    if (Status s = shell::writeEditedRow(edit.line, lines, edit.mode, edit.recno); !s) {
        prompter.ThongBao1(text::vniMessage(s.message()), kRefusalNoteMode);
        return EditResult::Refused;
    }
    return EditResult::Saved;
}

namespace pay_line_rules {

std::optional<Decimal> offer(std::string_view field, const RecordVariables& line,
                             const LineEmployee& employee, const InsuranceRates& rates) {
    // The grade's allowance is only shown again; the tax is offered as formula 6 gives it.
    if (field == "pchqabc") return std::nullopt;
    return expected(field, line, employee, rates);
}

std::vector<std::string> leave(std::string_view field, RecordVariables& line) {
    std::vector<std::string> messages;
    if (field == "xeploai") {
        const std::string grade = text::trimmed(line.text("xeploai"));
        if (grade.empty()) messages.push_back(text::vni("Chöa choïn loaïi ABC!"));
        // The allowance is taken on luongnc as it is now; under these rules a later change of
        // luongnc reaches pchqabc only when the grade is left again.
        if (auto allowance = performanceAllowance(grade, line.number("luongnc")))
            line.setNumber("pchqabc", *allowance);
    } else if (field == "trukhac") {
        // Changes of tamung, cuocdt and thechan are picked up here too, since netPay reads the
        // whole line.
        line.setNumber("conlanh", netPay(payLineOf(line)));
    }
    return messages;
}

std::optional<std::string> warning(std::string_view field, const RecordVariables& line,
                                   const LineEmployee& employee, const InsuranceRates& rates) {
    const std::optional<Decimal> right = expected(field, line, employee, rates);
    // The comparison is exact: 4,000,001 where 4,000,000 is expected brings the warning.
    if (!right || line.number(field) == *right) return std::nullopt;
    if (field == "pcnl") return message("PC naêng löïc khoâng ñuùng! ", "soá ñuùng laø:", *right);
    if (field == "lcb") return message("Löông cô baûn khoâng ñuùng! ", "soá ñuùng laø:", *right);
    if (field == "songuoipt")
        return message("Soá ngöôøi phuï thuoäc khoâng ñuùng! ", "soá ñuùng laø:", *right,
                       kDependantsPicture);
    if (field == "luongnc")
        return message("Löông ngaøy coâng tính khaùc vôùi coâng thöùc! ",
                       "Soá ñuùng laø: ", *right);
    if (field == "tongcong") return message("Toång coäng khoâng ñuùng!", "Soá ñuùng ", *right);
    // An uninsured employee's amounts are not questioned.
    if (insuranceField(field, {}) && !isInsured(employee.phainopbh)) return std::nullopt;
    if (field == "trubhxh") return message("BHXH khoâng ñuùng! ", "soá ñuùng laø: ", *right);
    if (field == "trubhyt") return message("BHYT khoâng ñuùng! ", "soá ñuùng laø: ", *right);
    if (field == "bhtn") return message("BHTN khoâng ñuùng! ", "soá ñuùng laø: ", *right);
    // A tax of 0 is never questioned by the forms.
    if (field == "thuetncn")
        return line.number("thuetncn").isZero()
                   ? std::nullopt
                   : std::optional<std::string>(text::vni("Thueá TNCN khoâng ñuùng!"));
    if (field == "conlanh")
        return message("Soá tieàn coøn laõnh khoâng ñuùng! ", "soá ñuùng ", *right);
    // Every field that expected knows is answered above; one added there without a message here
    // would differ in silence.
    return std::nullopt;
}

}  // namespace pay_line_rules

}  // namespace quvel::payroll

namespace quvel::payroll {

bool removePayLine(table::Table& lines, Prompter& prompter, std::string_view title) {
    // False covers three cases: no current line, a refusal by the user and a failed write.
    if (lines.eof() || lines.bof()) return false;
    const std::string question =
        text::vni("Baïn coù chaéc chaén muoán xoaù chi tieát löông NV naøy: ") +
        text::vni(" khoâng?");
    if (!prompter.confirm(question, title)) return false;
    if (Status s = shell::deleteMovingOn(lines); !s) {
        prompter.ThongBao(text::vniMessage(s.message()), title);
        return false;
    }
    return true;
}

}  // namespace quvel::payroll
