// The table side of the two pay-line forms (nv_ct_f2 adds a line of the current employee,
// nv_ct_f3 edits the current line): the line they start from, the values the add form offers on
// entering a field, the values both forms set on leaving the grade and the other deductions, the
// warnings both give on leaving a field whose value differs from its formula or from the
// employee's master data, and the save of OK (NV_CT_Edit). Every figure comes from the pay
// formulas; no warning blocks the save.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "payroll/pay_formulas.h"
#include "platform/base/prompter.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"
#include "shell/catalog/catalog_record.h"
#include "shell/edit_result.h"

namespace quvel::payroll {

// What the forms read of the employee's row in the month's NV.
struct LineEmployee {
    std::string manv;  // as stored
    text::Decimal lcb, pcnl, songuoipt;
    std::string phainopbh;
    // The current row of `employees`. Requires: !employees.eof().
    static LineEmployee fromRow(const table::Table& employees);
};

// One pay line being added or edited: a variable per LG field and the edited row.
struct PayLineEdit {
    shell::EditMode mode = shell::EditMode::Add;
    shell::RecordVariables line;
    uint32_t recno = 0;  // the edited row; 0 when adding
};

// The form's start: a blank line carrying the employee's code (Add), or the current line of
// `lines` (Edit; none when `lines` stands on no row).
std::optional<PayLineEdit> beginPayLine(shell::EditMode mode, const LineEmployee& employee,
                                        const table::Table& lines);

// The save of OK: the line written whole in one call, appended or into the edited row, which
// becomes current. Only a value that does not fit its field refuses it, with a note (mode 301)
// naming the field; nothing is written then.
shell::EditResult savePayLine(const PayLineEdit& edit, table::Table& lines, Prompter& prompter);

// The rules of the forms' fields, on the values the form holds when the rule runs.
namespace pay_line_rules {

// The add form's offer on entering `field`: the employee's pcnl, lcb and songuoipt, the pay for
// the days worked, the gross, the three insurance amounts (0 for an uninsured employee), the
// tax and the net pay. None for the other fields, which keep their values.
std::optional<text::Decimal> offer(std::string_view field, const shell::RecordVariables& line,
                                   const LineEmployee& employee, const InsuranceRates& rates);

// Both forms, on leaving `field`: the grade sets the performance allowance (a grade that
// matches none keeps it; a blank one first gives its message), the other deductions set the net
// pay. The messages to show, VNI, in order.
std::vector<std::string> leave(std::string_view field, shell::RecordVariables& line);

// Both forms, on leaving `field`: the warning (VNI), or none. The amounts in it are shown with
// the picture 99,999,999 (blank when zero), the dependants with 99.
std::optional<std::string> warning(std::string_view field, const shell::RecordVariables& line,
                                   const LineEmployee& employee, const InsuranceRates& rates);

}  // namespace pay_line_rules

}  // namespace quvel::payroll

namespace quvel::payroll {

// F8 of the pay-line list (NV_CT_Xoa) on the current row of `lines`: nothing when it stands on
// no line; otherwise asks (mode 222, under `title`) and on yes marks the line deleted and moves
// to the next line of the list (the one before when it was the last). True when deleted; a
// failed write is shown and deletes nothing.
bool removePayLine(table::Table& lines, Prompter& prompter, std::string_view title);

}  // namespace quvel::payroll
