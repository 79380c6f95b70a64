#include "payroll/employee_code_box.h"

#include "platform/table/table.h"
#include "platform/text/compare.h"

namespace quvel::payroll {

shell::LookupOutcome positionForCodeBox(table::Table& codes, std::string_view typed,
                                        const CodeBoxRule& rule) {
    const std::string wanted = text::upperAscii(text::trimmed(typed));
    if (wanted.empty() && rule.blank == BlankBox::OpensNothing)
        return shell::LookupOutcome::StayEmpty;
    const auto stored = [&rule](const table::RecordView& row) {
        const std::string_view code = row.raw(rule.keyField);
        return rule.letters == LetterCase::Any ? text::upperAscii(code) : std::string(code);
    };
    if (!wanted.empty() && codes.locate([&](const table::RecordView& row) {
            return stored(row).starts_with(wanted);
        }))
        return shell::LookupOutcome::Found;
    if (!codes.locate([&](const table::RecordView& row) {
            return stored(row).find(wanted) != std::string::npos;
        }))
        codes.goTop();
    return shell::LookupOutcome::OpenList;
}

}  // namespace quvel::payroll
