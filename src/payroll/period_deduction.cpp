/*
 * Sets or clears the insurance deduction of one pay period for a range of employees. Both programs
 * run the same template, which reads the month and the periods, asks the dialog, has
 * periodDeductionWrites work out the row writes in memory and hands them to writePayLines in one
 * call. They differ in the dialog's type and in the clear flag. Nothing is stored before that last
 * call, so a run that ends earlier leaves the pay lines as they were.
 */
#include "payroll/period_deduction.h"

#include "data/contract_tables.h"
#include "data/payroll_tables.h"
#include "payroll/code_box_fields.h"
#include "payroll/pay_range.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/program_run.h"

namespace quvel::payroll {

namespace fs = std::filesystem;
using text::Decimal;

namespace {

constexpr std::string_view kStagingFolder = ".pay_period_deduction";
constexpr int kPeriodWidth = 2;
// The fixed rates of the older deduction, in per cent, and its one month.
constexpr long kSocialRate = 5;
constexpr long kHealthRate = 1;
constexpr long kMonths = 1;

// Builds the error from the table's current row and field status, so it must be called before the
// table moves on from the row that failed.
Status rowFault(const table::Table& t) {
    return Status::error(t.path().string() + ": row " + std::to_string(t.recno()) + ": " +
                         t.fieldStatus().message());
}

// Builds the one form behind both dialogs; only the name differs. The check keeps a reference to
// values, because it must see the code as it stands when the dialog is checked, so values must
// outlive the description.
shell::DialogDescription describePeriodRange(PeriodRangeValues& values,
                                             const shell::DialogPlace& place, const char* name) {
    std::vector<shell::DialogField> fields;
    fields.push_back(employeeCodeDialogField("manv1", values.manv1, CodeBoxRule{}, nullptr, place,
                                             text::vni("Töø maõ NV:"), "txtTennv1"));
    fields.push_back(employeeCodeDialogField("manv2", values.manv2, CodeBoxRule{}, nullptr, place,
                                             text::vni("Ñeán maõ NV:"), "txtTennv2"));
    std::vector<std::string> codes;
    for (const PayPeriod& p : values.periods) codes.push_back(p.makyluong);
    // The name lookup owns a copy of the periods, so unlike the check below it does not depend on
    // values staying alive.
    const std::vector<PayPeriod> periods = values.periods;
    auto word = [periods](std::string_view code) -> std::optional<std::string> {
        for (const PayPeriod& p : periods)
            if (text::trimmed(p.makyluong) == text::trimmed(code)) return p.tenkyluong;
        // A code outside the catalog gives an empty name, so the name box goes blank; refusing the
        // code is left to the check.
        return std::string();
    };
    shell::DialogField period = shell::choiceField("makyluong1", values.makyluong1,
                                                   std::move(codes), word, "txtTenkyluong",
                                                   text::vni("Kyø löông:"));
    period.width = kPeriodWidth;
    fields.push_back(std::move(period));
    shell::DialogDescription description = shell::dialog(name, std::move(fields));
    // A period typed in must be one of the catalog's; a blank one ends the run.
    description.check = [&values]() -> std::optional<shell::DialogRefusal> {
        if (text::trimmed(values.makyluong1).empty()) return std::nullopt;
        for (const PayPeriod& p : values.periods)
            if (text::trimmed(p.makyluong) == text::trimmed(values.makyluong1))
                return std::nullopt;
        return shell::DialogRefusal{"makyluong1",
                                    text::vni("Kyø löông khoâng coù trong danh muïc!")};
    };
    return description;
}

// Values picks the dialog through its describe overload, and clear picks the amount written.
// Failures are told to the user here, while a cancelled dialog, a blank box or a range without
// matching lines ends with ok and no write.
template <class Values>
Status runPeriodDeduction(const shell::ProgramHost& host, bool clear) {
    shell::ShellContext& shell = host.context;
    const shell::Session& session = shell.session;
    const shell::ProgramRun run(shell);
    if (!run.month()) return shell::tellFailure(shell, run.month().status());

    const PayrollFiles files = payrollFiles(session.ddata1, *run.month());
    auto month = readPayrollMonth(files);
    if (!month) return shell::tellFailure(shell, month.status());
    auto periods = readPayPeriods(session.ddata1);
    if (!periods) return shell::tellFailure(shell, periods.status());

    Values start;
    start.manv1 = std::string(kEmployeeCodeWidth, ' ');
    start.manv2 = start.manv1;
    start.makyluong1 = std::string(kPeriodWidth, ' ');
    start.periods = std::move(*periods);
    const Values chosen = host.dialogs.ask(std::move(start));
    if (!chosen.btv) return Status::ok();
    for (const std::string* given : {&chosen.manv1, &chosen.manv2, &chosen.makyluong1})
        if (text::trimmed(*given).empty()) return Status::ok();

    // The block ends the Progress object before anything is stored, so it spans the calculation
    // and not the write.
    std::vector<PayLineWrite> writes;
    {
        Progress progress = shell.prompter.startProgress(long(month->employees.size()));
        const std::string lead = text::tcvn3("Ch¬ng tr×nh ®ang trõ BHXH, BHYT : ");
        writes = periodDeductionWrites(*month, chosen.manv1, chosen.manv2, chosen.makyluong1,
                                       clear,
                                       [&](long position, std::string_view code) {
                                           progress.step(position, lead + std::string(code));
                                       });
        progress.finish();
    }
    // With no line to change, the staged copy of LG is not started at all.
    if (writes.empty()) return Status::ok();
    if (Status stored = writePayLines(files.payLines, kStagingFolder, writes); !stored)
        return shell::tellFailure(shell, stored);
    return Status::ok();
}

}  // namespace

Result<std::vector<PayPeriod>> readPayPeriods(const fs::path& dataFolder) {
    const table::RecordLayout& layout = data::payPeriodLayout();
    std::vector<PayPeriod> periods;
    if (!table::tableExists(dataFolder, layout.stem + ".DBF")) return periods;
    auto opened = table::Table::open(table::resolveTableFile(dataFolder, layout.stem + ".DBF"),
                                     &layout, table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& kl = **opened;
    // The period box offers the codes in the order they are read here, so the tag is what puts
    // them in code order.
    if (Status ordered = kl.setOrder("MAKYLUONG"); !ordered) return ordered;
    for (kl.goTop(); !kl.eof(); kl.skip()) {
        periods.push_back({kl.getString("makyluong"), text::trimRight(kl.getString("tenkyluong"))});
        // Checked once for both fields and before the skip, so that the error names the row that
        // failed. One unreadable row gives up the whole list rather than offering a part of it.
        if (!kl.fieldStatus()) return rowFault(kl);
    }
    if (Status closed = kl.close(); !closed) return closed;
    return periods;
}

shell::DialogDescription describe(KhoangNv2& values, const shell::DialogPlace& place) {
    return describePeriodRange(values, place, "Khoang_nv2");
}

shell::DialogDescription describe(KhoangNv3& values, const shell::DialogPlace& place) {
    return describePeriodRange(values, place, "Khoang_nv3");
}

// For example, a base salary of 1234575 gives 1234575 x 1 x 6 / 100 = 74074.5, which is rounded to
// 74075.
Decimal periodDeduction(Decimal lcb) {
    return (lcb * Decimal(kMonths) * Decimal(kSocialRate + kHealthRate) / Decimal(100)).rounded(0);
}

// Only collects the writes and touches no file. For each employee in the range it searches the
// month's lines from the start, so the result follows employee order and holds at most one write
// per employee row. A range whose first code lies after its last gives an empty result.
std::vector<PayLineWrite> periodDeductionWrites(
    const PayrollMonth& month, std::string_view manv1, std::string_view manv2,
    std::string_view makyluong1, bool clear,
    const std::function<void(long, std::string_view)>& step) {
    const std::string from = text::padRight(manv1, kEmployeeCodeWidth);
    const std::string to = text::padRight(manv2, kEmployeeCodeWidth);
    // The lines hold their period without trailing blanks, so the chosen one must lose its padding
    // as well, or a one-character code would match nothing.
    const std::string period = text::trimRight(makyluong1);
    std::vector<PayLineWrite> writes;
    long position = 0;
    for (size_t e = 0; e < month.employees.size(); ++e) {
        const std::string code = text::padRight(month.employees[e].manv, kEmployeeCodeWidth);
        // Both ends belong to the range. With all codes padded to the same width, a range from
        // NV01 to NV03 takes NV02 and NV03 but not NV031, whose fifth character 1 sorts after the
        // blank in the padded NV03.
        if (code < from || to < code) continue;
        // The position counts the employees inside the range, including those who turn out to have
        // no line of the period.
        if (step) step(++position, text::trimmed(code));
        for (const CheckedLine& line : month.lines) {
            // Lines are matched by the index of the joined employee row, not by comparing codes
            // again. A line without an employee carries -1 and so never matches.
            if (line.employee != int(e) || line.makyluong != period) continue;
            writes.push_back({line.recno, {}});
            writes.back().fields.number(
                "trubhxhyt", clear ? Decimal() : periodDeduction(month.employees[e].lcb));
            // Stops at the employee's first line of the period; a second line with the same period
            // gets no write and keeps its value.
            break;
        }
    }
    return writes;
}

Status tru_bhxh_yt1(const shell::ProgramHost& host) {
    return runPeriodDeduction<KhoangNv2>(host, false);
}

Status tru_bhxh_yt2(const shell::ProgramHost& host) {
    return runPeriodDeduction<KhoangNv3>(host, true);
}

}  // namespace quvel::payroll
