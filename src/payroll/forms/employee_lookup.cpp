/*
 * Shows a read-only employee list for browsing or choosing, and turns a typed code into the code
 * and name that a form field takes. The field built by employeeCodeField looks its code up through
 * lookUpEmployee, which is handed employeeLookupList as the way to let the user choose. That list
 * is NV_DanhMuc_Browse in lookup mode, and the choice travels back as the table's current row, not
 * as a return value. A failed lookup over the working month is told to the user, while a failed
 * echo just leaves the names blank.
 */
#include "payroll/forms/employee_lookup.h"

#include <QKeyCombination>

#include "data/payroll_tables.h"
#include "payroll/employee_notes.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/program_run.h"

namespace quvel::payroll::forms {

namespace {

// A heading the list shows as its TCVN3 text says, held as the VNI bytes of the same letters.
std::string heading(std::string_view tcvn3Shown) {
    // The bytes are decoded to characters first, because the two codes give the same letter
    // different bytes. The result is taken without a check, so pass only text whose letters VNI
    // can hold.
    return text::encode(text::Code::Vni, text::decode(text::Code::Tcvn3, text::tcvn3(tcvn3Shown)))
        .value();
}

// The names on the left are field names, so a table listed here needs these fields. The two date
// columns are built apart because the three-value form leaves their date flag unset.
std::vector<shell::CatalogColumn> employeeColumns() {
    shell::CatalogColumn born{"ngaysinh", heading("Ngµy sinh"), ""};
    born.date = true;
    shell::CatalogColumn started{"ngayvlv", heading("Ngµy vµo lv"), ""};
    started.date = true;
    return {{"manv", heading("M· nh©n viªn"), ""},
            {"honv", heading("Hä nh©n viªn"), ""},
            {"tennv", heading("Tªn NV"), ""},
            born,
            {"gioitinh", heading("Giíi tÝnh"), ""},
            {"cmnd", heading("Sè CMND"), ""},
            {"machucvu", heading("M· Cv"), ""},
            {"mabophan", heading("M· Bp"), ""},
            {"lcb", heading("L\u00AD¬ng c¬ b¶n"), "999,999,999"},
            started};
}

// The answer a form takes from the code box's choice.
std::optional<shell::forms::LookupAnswer> answerOf(
    const Result<std::optional<shell::LookupChoice>>& choice) {
    // A failed lookup and a lookup that ended without a choice both become nothing here. The error
    // is lost at this point, so a caller that wants it told must do so first.
    if (!choice || !*choice) return std::nullopt;
    return shell::forms::LookupAnswer{(*choice)->code, (*choice)->name};
}

// The names the box shows beside `code`: those of the first row whose code begins with it, as
// the box's lookup takes it. Requires: `codes` is in its code order.
std::string namesOf(table::Table& codes, const std::string& code, const CodeBoxTable& box) {
    // The blank test comes first because an empty code is the beginning of every code and would
    // match some row. positionForCodeBox leaves the table on the row it found, and codeBoxNames
    // then reads that current row.
    if (text::trimmed(code).empty() ||
        positionForCodeBox(codes, code, box.rule) != shell::LookupOutcome::Found)
        return {};
    return codeBoxNames(codes, box);
}

}  // namespace

void NV_DanhMuc_Browse(const shell::ProgramHost& host, table::Table& employees,
                       shell::ListMode mode, const QString& title) {
    // The order is changed only when it differs, and it is not put back afterwards: the caller's
    // table stays in MANV order. If it cannot be set, the failure is told and no list opens.
    if (employees.order() != "MANV")
        if (Status ordered = employees.setOrder("MANV"); !ordered)
            return (void)shell::tellFailure(host.context, ordered);
    QString shown = title;
    if (mode == shell::ListMode::Maintenance) {
        // Only maintenance moves to the first row. In lookup mode the caller's current row is the
        // starting point and must not be disturbed.
        employees.goTop();
        if (shown.isEmpty())
            shown = ui::screenText(
                text::Code::Tcvn3,
                text::tcvn3("Danh môc nh©n viªn (F2-Thªm | F3-Söa | Enter-L\u00AD¬ng NV | F8-Xãa)"));
    }
    shell::forms::CatalogList list(employees, shown, employeeColumns(), *host.keys,
                                   host.context.prompter, host.mainWindow);
    list.setObjectName(QStringLiteral("NV_DanhMuc_Browse"));
    // Enter ends wait() without naming a row; the caller reads the choice from the row left
    // current. The handler may hold the list by reference because both end with this function.
    if (mode == shell::ListMode::Lookup)
        list.bindKey(QKeyCombination(Qt::Key_Return), [&list] { list.accept(); });
    list.wait();
}

shell::LookupList employeeLookupList(const shell::ProgramHost& host) {
    // The host is copied, so the returned function does not depend on the caller's variable, but
    // the key levels it points to must still exist. The suspension lasts until the list has
    // closed.
    return [host](table::Table& employees) {
        auto suspended = host.keys->suspend();
        NV_DanhMuc_Browse(host, employees, shell::ListMode::Lookup);
    };
}

std::optional<shell::forms::LookupAnswer> lookUpInCodeBox(table::Table& codes,
                                                          std::string_view typed,
                                                          const CodeBoxTable& box) {
    return answerOf(payroll::lookUpInCodeBox(codes, typed, box));
}

std::optional<shell::forms::LookupAnswer> lookUpEmployee(const shell::ProgramHost& host,
                                                         table::Table* employees,
                                                         std::string_view typed,
                                                         const CodeBoxRule& rule) {
    // With a table in hand there is nothing to open, so the folder and period are passed empty.
    if (employees)
        return answerOf(payroll::lookUpEmployee(employees, {}, {}, typed, rule,
                                                employeeLookupList(host)));
    auto place = shell::catalogPlace(host.context.session);
    if (!place) {
        (void)shell::tellFailure(host.context, place.status());
        return std::nullopt;
    }
    auto answer = payroll::lookUpEmployee(nullptr, place->dataFolder, place->period, typed, rule,
                                          employeeLookupList(host));
    // Told before the conversion, since answerOf turns a failure into the same nothing as an
    // unmade choice.
    if (!answer) (void)shell::tellFailure(host.context, answer.status());
    return answerOf(answer);
}

shell::forms::FormField employeeCodeField(const shell::ProgramHost& host, std::string variable,
                                          std::string label, const CodeBoxRule& rule) {
    shell::forms::FormField field;
    field.kind = shell::forms::FormField::Kind::Lookup;
    field.variable = std::move(variable);
    field.label = std::move(label);
    // Taken from the table's own layout, so the box follows the field's width.
    field.width = data::employeeLayout().field("manv")->width;
    field.upper = true;
    // The rule is copied but the host is held by reference here and in the echo, so the host must
    // outlive the field.
    field.lookup = [&host, rule](const std::string& typed) {
        return lookUpEmployee(host, nullptr, typed, rule);
    };
    // The month's table is opened anew for each echo and closed on return. No message is shown on
    // failure, because the echo only fills in the names beside the box.
    field.echo = [&host, rule](const std::string& code) -> std::string {
        auto place = shell::catalogPlace(host.context.session);
        if (!place) return {};
        auto employees = openMonthEmployees(place->dataFolder, place->period);
        if (!employees) return {};
        CodeBoxTable box;
        box.rule = rule;
        return namesOf(**employees, code, box);
    };
    return field;
}

}  // namespace quvel::payroll::forms
