/*
 * Prints one employee's pay slip: the employee's row and first pay line become a single print row,
 * the net pay in words joins the layout's parameters, and the report output shows the layout over
 * that row. Two entries lead to printPaySlip, which works on whichever employee the table stands
 * on: the screen passes its own tables, while the headless program opens the month's tables and
 * seeks the code first. The month's tables are read here, not written; the row goes into the print
 * table.
 */
#include "payroll/pay_slip.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "data/payroll_tables.h"
#include "ledger/row_write.h"
#include "payroll/pay_sheet_row.h"
#include "payroll/payroll_month.h"
#include "platform/table/row_value.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/text/money_words.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"

namespace quvel::payroll {

namespace {

constexpr std::string_view kProgram = "phieuluong_nv";
constexpr int kNoteMode = 400;  // not modal and no time-out: the work goes on at once

// Puts the table back on the row it stood on (none: past the end), in the order it has, which
// is left alone: a temporary order would not come back.
class KeptPlace {
  public:
    // 0 stands for "on no row", as record numbers count from 1; recno() is asked just when the
    // table is on a row.
    explicit KeptPlace(table::Table& table)
        : m_table(table), m_recno(table.eof() || table.bof() ? 0 : table.recno()) {}
    ~KeptPlace() {
        // With no row to return to, or one that can't be reached any more, going to the last row
        // and one further leaves the table past its end. The test before skip covers a table that
        // is past its end as soon as goBottom is done.
        if (m_recno == 0 || !m_table.go(m_recno)) {
            m_table.goBottom();
            if (!m_table.eof()) m_table.skip();
        }
    }
    // A copy would move the table back a second time when it ended.
    KeptPlace(const KeptPlace&) = delete;
    KeptPlace& operator=(const KeptPlace&) = delete;

  private:
    table::Table& m_table;
    uint32_t m_recno;
};

}  // namespace

table::RowValues paySlipRow(const table::Table& employees,
                            const std::optional<table::RowValues>& firstLine) {
    if (employees.eof() || employees.bof()) return {};
    const table::RowValues employee = employees.row();
    // The pointer leads into the caller's optional and is good for this call; null stands for an
    // employee without a pay line.
    return payrollPrintRow(PrintRowKind::Slip, {employee, firstLine ? &*firstLine : nullptr});
}

std::optional<table::RowValues> firstPayLine(table::Table& payLines, std::string_view manv) {
    // Made before the walk so that each way out, match or none, puts the table back; the row to
    // return is taken before that happens.
    const KeptPlace kept(payLines);
    const std::string code = text::trimRight(manv);
    // A blank code would otherwise match the first line whose own code is blank.
    if (code.empty()) return std::nullopt;
    // Lines are appended as they are entered, so the first in the file is the one entered first
    // (the one the tag MANV finds first); deleted rows are passed over.
    for (uint32_t recno = 1; recno <= payLines.recordCount(); ++recno)
        if (payLines.go(recno) && text::trimRight(payLines.getString("manv")) == code)
            return payLines.row();
    return std::nullopt;
}

report::ReportParameters paySlipParameters(const shell::Session& session,
                                           const table::RowValues& slip) {
    report::ReportParameters parameters = shell::monthParameters(session);
    std::string words = text::tienchu(table::numberValue(slip, "conlanh"));
    // No words, no currency word: the parameter is then set empty instead of naming a currency
    // without an amount.
    if (!words.empty()) words += text::vni("ñoàng");
    parameters.set("tienchu", std::move(words));
    return parameters;
}

Status printPaySlip(const shell::ProgramHost& host, const table::Table& employees,
                    table::Table& payLines) {
    shell::ShellContext& shell = host.context;
    const shell::Session& session = shell.session;
    const bool current = !employees.eof() && !employees.bof();
    const std::string manv = current ? text::trimRight(employees.getString("manv")) : "";
    shell.prompter.ThongBao1(
        text::vni("Chöông trình ñang taïo soá lieäu in phieáu tính löông NV: ") + manv, kNoteMode);

    const std::optional<table::RowValues> line =
        current ? firstPayLine(payLines, manv) : std::nullopt;
    // With no current employee this still holds one row, a blank one, so rows.front() below is
    // valid and the slip comes out blank.
    const std::vector<table::RowValues> rows{paySlipRow(employees, line)};

    auto work = table::openOrCreate(session.ddata1, data::payrollPrintLayout(),
                                    table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(shell, work.status());
    shell::ReportOutput output;
    output.reportName = "phieuluong";
    output.reportFolder = session.drepo_luong;
    output.mode = report::ShowMode::PreviewOnly;
    output.parameters = paySlipParameters(session, rows.front());
    return shell::outputReport(shell.prompter, session, host.reports, **work,
                               shell::valueRows(rows), output);
}

Status BC51_khac(const shell::ProgramHost& host, Employees& employees) {
    return printPaySlip(host, employees.employees(), employees.payLines());
}

Status phieuluongNv(const shell::ProgramHost& host) {
    shell::ShellContext& shell = host.context;
    const shell::ProgramRun run(shell);
    const auto given =
        host.answers ? host.answers->find("manv") : shell::FieldAnswers::const_iterator();
    // host.answers is tested first: without answers `given` is a default iterator that may not be
    // compared or read. An answer made of blanks counts as missing.
    if (!host.answers || given == host.answers->end() || text::trimmed(given->second).empty())
        return shell::tellFailure(
            shell, Status::error(std::string(kProgram) +
                                 ": name the employee by its code, for example manv=NV01"));
    const std::string manv = text::trimmed(given->second);
    if (!run.month()) return shell::tellFailure(shell, run.month().status());

    const PayrollFiles files = payrollFiles(shell.session.ddata1, *run.month());
    auto employees = table::Table::open(files.employees, &data::employeeLayout());
    if (!employees) return shell::tellFailure(shell, employees.status());
    auto payLines = table::Table::open(files.payLines, &data::payLineLayout());
    if (!payLines) return shell::tellFailure(shell, payLines.status());
    table::Table& nv = **employees;
    const size_t width = size_t(data::employeeLayout().field("manv")->width);
    if (Status ordered = nv.setOrder("MANV"); !ordered) return shell::tellFailure(shell, ordered);
    // The seek goes by the order set just above. A code wider than the field can't be a key and is
    // refused; a shorter one is filled with blanks to the full width for the exact match: were the
    // field 6 wide, NV01 would get two blanks. On success nv stands on the employee, which is what
    // printPaySlip takes as current.
    if (manv.size() > width || !nv.seek(text::padRight(manv, int(width)), table::SeekMode::Exact))
        return shell::tellFailure(
            shell, Status::error(std::string(kProgram) + ": the working month has no employee " +
                                 manv));
    return printPaySlip(host, nv, **payLines);
}

void registerPaySlipPrograms(shell::ProgramHost& host) {
    // The program keeps the host's address, not a copy, so it sees the answers the host holds when
    // it runs.
    const shell::ProgramHost* h = &host;
    host.context.registry.addProgram(std::string(kProgram), {"manv"},
                                     [h] { return phieuluongNv(*h); });
}

}  // namespace quvel::payroll
