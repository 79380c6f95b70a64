/*
 * Copies the amounts of the last 13th-month run into the working month's pay lines, one routine
 * serving four writers that differ only in their table entry. writeThirteenthMonth reads the month
 * and the amounts, asks the user, lets firstLineValues pair lines with amounts, and hands the
 * pairs on as writes by record number. Writing comes last, so a failed read or a refusal leaves
 * the pay lines as they were. The line indices in the pairs hold only for the month object they
 * were worked out from.
 */
#include "payroll/thirteenth_month_writers.h"

#include "data/payroll_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"

namespace quvel::payroll {

namespace {

namespace fs = std::filesystem;
using text::Decimal;

// Decodes to the question icon, the yes and no buttons and the second one focused, so a plain
// Enter answers no.
constexpr int kQuestionMode = 222;
// The units digit is 0, which keeps the note from being modal: the routine does not wait for it.
constexpr int kClosingNoteMode = 300;
constexpr int kClosingNoteTimeoutMs = 1000;
constexpr std::string_view kStagingFolder = ".pay_thirteenth";

const char* const kThirteenthAlready = "Thaùng naøy ñaõ coù soá lieäu löông thaùng 13!";

}  // namespace

const std::vector<ThirteenthMonthWriter>& thirteenthMonthWriters() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. In each entry the field name and the member pointer must stand for the same column:
    // the pointer is read to detect amounts already there, the name is what gets written.
    static const std::vector<ThirteenthMonthWriter> writers{
        {"luong13_d1", "luong13", &PayLine::luong13,
         [](const ThirteenthMonthPay& p) { return p.dot1; },
         kThirteenthAlready, "Chöông trình ñang ñieàn tieàn löông thaùng 13 ñôït 1: ",
         "Chöông trình ñaõ ñieàn xong soá lieäu löông thaùng 13 ñôït 1! "},
        {"luong13_d2", "luong13", &PayLine::luong13,
         [](const ThirteenthMonthPay& p) { return p.dot2; },
         kThirteenthAlready, "Chöông trình ñang ñieàn tieàn löông thaùng 13 ñôït 2: ",
         "Chöông trình ñaõ ñieàn xong soá lieäu löông thaùng 13 ñôït 2! "},
        {"luong13_tc", "luong13", &PayLine::luong13,
         [](const ThirteenthMonthPay& p) { return p.dot1 + p.dot2; },
         kThirteenthAlready, "Chöông trình ñang ñieàn tieàn löông thaùng 13: ",
         "Chöông trình ñaõ ñieàn xong soá lieäu löông thaùng 13! "},
        {"thuongle", "pcdatdo", &PayLine::pcdatdo,
         [](const ThirteenthMonthPay& p) { return p.thuongle; },
         "Thaùng naøy ñaõ coù soá lieäu thöôûng leã!", "Chöông trình ñang ñieàn tieàn thöôûng leã: ",
         "Chöông trình ñaõ ñieàn xong soá lieäu thöôûng leã! "},
    };
    return writers;
}

Result<ThirteenthMonthRows> readThirteenthMonthRows(const fs::path& dataFolder) {
    const table::RecordLayout& layout = data::thirteenthMonthLayout();
    auto opened = table::Table::open(table::resolveTableFile(dataFolder, layout.stem + ".DBF"),
                                     &layout);
    if (!opened) return opened.status();
    table::Table& amounts = **opened;
    ThirteenthMonthRows rows;
    if (Status ordered = amounts.setOrder("MANV"); !ordered) return ordered;
    for (amounts.goTop(); !amounts.eof(); amounts.skip()) {
        ThirteenthMonthPay pay;
        pay.luong13tb = amounts.getNumber("luong13tb");
        pay.heso = amounts.getNumber("heso");
        pay.luong13 = amounts.getNumber("luong13");
        pay.dot1 = amounts.getNumber("dot1");
        pay.dot2 = amounts.getNumber("dot2");
        pay.thuongle = amounts.getNumber("thuongle");
        // Tested before the row is stored, so a field that could not be read ends the whole read
        // and its row never reaches the map.
        if (!amounts.fieldStatus()) return amounts.fieldStatus();
        // emplace leaves an existing entry alone, so a code met again later in MANV order does not
        // replace the amounts kept first.
        rows.emplace(text::trimRight(amounts.getString("manv")), pay);
    }
    if (Status closed = amounts.close(); !closed) return closed;
    return rows;
}

std::vector<FirstLineValue> firstLineValues(const PayrollMonth& month,
                                            const ThirteenthMonthRows& rows,
                                            const ThirteenthMonthWriter& writer,
                                            const EmployeeStep& step) {
    // The lines are in code order, each employee's in the order entered: the first met is the
    // employee's first line.
    std::vector<long> firstLine(month.employees.size(), -1);
    for (size_t i = 0; i < month.lines.size(); ++i) {
        const int employee = month.lines[i].employee;
        if (employee >= 0 && firstLine[size_t(employee)] < 0) firstLine[size_t(employee)] = long(i);
    }
    std::vector<FirstLineValue> values;
    for (size_t e = 0; e < month.employees.size(); ++e) {
        const std::string& code = month.employees[e].manv;
        // Told before the check for a line, so the position also counts employees who get nothing
        // and ends at the employee count, the upper bound the progress form was opened with.
        if (step) step(long(e + 1), text::trimmed(code));
        if (firstLine[e] < 0) continue;
        const auto found = rows.find(code);
        values.push_back({size_t(firstLine[e]),
                          found == rows.end() ? Decimal() : writer.amount(found->second)});
    }
    return values;
}

Status writeThirteenthMonth(const shell::ProgramHost& host, const ThirteenthMonthWriter& writer) {
    shell::ShellContext& shell = host.context;
    const shell::Session& session = shell.session;
    Prompter& prompter = shell.prompter;
    const shell::ProgramRun run(shell);
    if (!run.month()) return shell::tellFailure(shell, run.month().status());

    const PayrollFiles files = payrollFiles(session.ddata1, *run.month());
    auto month = readPayrollMonth(files);
    if (!month) return shell::tellFailure(shell, month.status());
    auto rows = readThirteenthMonthRows(session.ddata1);
    if (!rows) return shell::tellFailure(shell, rows.status());
    {
        // The enclosing block ends the progress form's life, so the form is gone on every return
        // and before the closing note appears.
        Progress progress = prompter.startProgress(long(month->employees.size()));
        Decimal stored;
        // The total decides, not the single lines: 500 on one line and -500 on another give 0 and
        // no notice. The notice itself stops nothing; the question follows either way.
        for (const CheckedLine& line : month->lines) stored += line.values.*writer.current;
        if (stored.sign() > 0) prompter.ThongBao(text::vni(writer.alreadyMessage));

        static const std::string kQuestion =
            text::vni("Baïn coù chaéc chaén muoán caäp nhaät laïi vaøo baûng löông thaùng naøy: ") +
            text::vni(" khoâng?");
        if (prompter.ThongBao(kQuestion, session.m_tenct, kQuestionMode) != kAnswerYes)
            return Status::ok();

        const std::string lead = text::vni(writer.progressLead);
        const std::vector<FirstLineValue> values =
            firstLineValues(*month, *rows, writer, [&](long position, std::string_view code) {
                progress.step(position, lead + std::string(code));
            });
        std::vector<PayLineWrite> writes;
        for (const FirstLineValue& v : values) {
            writes.push_back({month->lines[v.line].recno, {}});
            writes.back().fields.number(writer.field, v.value);
        }
        if (!writes.empty())
            if (Status stored = writePayLines(files.payLines, kStagingFolder, writes); !stored)
                return shell::tellFailure(shell, stored);
    }
    prompter.ThongBao1(text::vni(writer.closingNote), kClosingNoteMode, kClosingNoteTimeoutMs);
    return Status::ok();
}

}  // namespace quvel::payroll
