/*
 * Keeps the month's employees, its pay lines and the shared notes open together and carries an
 * employee's add, edit or delete across them. An edit starts in beginEdit, which copies the row
 * and remembers its number and stored code, and ends in save, which checks the code and then takes
 * one of two ways. When no other table holds rows of an old code, the single row is written;
 * otherwise recode changes staged copies of the files, commits them together and opens the tables
 * again. Refusals are told through the prompter, and the caller learns only the result.
 */
#include "payroll/employees.h"

#include "data/payroll_tables.h"
#include "payroll/pay_formulas.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/catalog_pattern.h"
#include "shell/catalog/blank_rows.h"
#include "shell/catalog/catalog_workspace.h"
#include "shell/catalog/edited_row.h"
#include "shell/catalog/kept_row.h"
#include "shell/staged_rewrite.h"

namespace quvel::payroll {

namespace {

using shell::EditMode;
using shell::EditResult;
using shell::kRefusalNoteMode;
using text::Decimal;

constexpr std::string_view kStagingFolder = ".employee_code";
constexpr const char* kFilteredMessage = "Maøn hình ñang ôû cheá ñoä trích loïc!";

// Each table is put in code order here because the seeks in save and remove look up a code in that
// order.
Result<std::unique_ptr<table::Table>> openTable(const std::filesystem::path& file,
                                                const table::RecordLayout& layout) {
    auto opened = table::Table::open(file, &layout, table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    if (Status s = (*opened)->setOrder("MANV"); !s) return s;
    return opened;
}

}  // namespace

Result<std::unique_ptr<Employees>> Employees::open(const std::filesystem::path& dataFolder,
                                                   data::Period month) {
    // The constructor is private, which rules out make_unique. If a later table fails to open, the
    // object goes away with those already opened.
    std::unique_ptr<Employees> staff(new Employees());
    staff->m_month = month;
    staff->m_dataFolder = dataFolder;
    auto employees = openTable(data::periodFile(dataFolder, "NV", month), data::employeeLayout());
    if (!employees) return employees.status();
    staff->m_employees = std::move(*employees);
    auto lines = openTable(data::periodFile(dataFolder, "LG", month), data::payLineLayout());
    if (!lines) return lines.status();
    staff->m_payLines = std::move(*lines);
    const table::RecordLayout& notesLayout = data::employeeNotesLayout();
    auto notes =
        openTable(table::resolveTableFile(dataFolder, notesLayout.stem + ".DBF"), notesLayout);
    if (!notes) return notes.status();
    staff->m_notes = std::move(*notes);
    staff->m_employees->goTop();
    return staff;
}

Status Employees::purgeBlankEmployees() {
    if (Status s = shell::purgeBlankRows(*m_employees, "manv"); !s) return s;
    // Deleting and packing can take away the row that was current, so the list starts again from
    // the first.
    m_employees->goTop();
    return Status::ok();
}

std::optional<EmployeeEdit> Employees::beginEdit(EditMode mode, bool filtered, Prompter& prompter) {
    table::Table& t = *m_employees;
    EmployeeEdit edit;
    edit.mode = mode;
    if (mode == EditMode::Edit) {
        if (t.eof()) return std::nullopt;
        edit.employee = shell::RecordVariables::fromRow(t);
        edit.recno = t.recno();
        // Kept apart from the form's variables, which the user may type over: save compares
        // against this code to tell a changed code from a plain edit.
        edit.storedManv = t.getString("manv");
        return edit;
    }
    if (filtered) {
        prompter.ThongBao(text::vni(kFilteredMessage));
        return std::nullopt;
    }
    edit.employee = shell::RecordVariables::blank(t.fields());
    return edit;
}

// Gathers the record numbers before anything is changed, because replacing the code during the
// search would alter the very field the search tests. A code without rows gives an empty list.
std::vector<uint32_t> Employees::rowsOfCode(table::Table& t, const std::string& manv) {
    std::vector<uint32_t> rows;
    const shell::KeptRow kept(t);
    const table::RowPredicate ofCode = shell::fieldEquals("manv", manv);
    for (bool found = t.locate(ofCode); found; found = t.continueLocate(ofCode))
        rows.push_back(t.recno());
    return rows;
}

EditResult Employees::save(EmployeeEdit& edit, bool filtered, Prompter& prompter,
                           shell::StagingFaults faults) {
    const auto refuse = [&](const std::string& vniNote) {
        prompter.ThongBao1(vniNote, kRefusalNoteMode);
        return EditResult::Refused;
    };
    const std::string manv = edit.employee.text("manv");
    if (text::trimmed(manv).empty()) return refuse(text::vni("Chöa nhaäp maõ nhaân vieân! "));
    table::Table& t = *m_employees;
    // An edit that keeps its code must skip the search below: it would find the edited row itself
    // and refuse it as a duplicate.
    const bool keepsCode = edit.mode == EditMode::Edit && manv == edit.storedManv;
    if (!keepsCode) {
        bool taken = false;
        {
            const shell::KeptRow kept(t);
            taken = t.seek(manv, table::SeekMode::Exact);
        }
        if (taken) return refuse(text::vni("Maõ nhaân vieân naøy ñaõ toàn taïi! "));
        // This comes after the duplicate check, so a code already in use gets that note even on a
        // filtered screen. An add is not stopped here; beginEdit has already turned it away.
        if (edit.mode == EditMode::Edit && filtered) {
            t.go(edit.recno);
            return refuse(text::vni(kFilteredMessage));
        }
    }
    std::vector<uint32_t> lines, notes;
    // An add or an edit with an unchanged code leaves both lists empty and so takes the single-row
    // write below.
    if (edit.mode == EditMode::Edit && !keepsCode) {
        lines = rowsOfCode(*m_payLines, edit.storedManv);
        notes = rowsOfCode(*m_notes, edit.storedManv);
    }
    Status written;
    // Changing A01 to B07 for an employee without pay lines or notes needs only this write. With
    // two pay lines under A01, the change goes to recode instead.
    if (lines.empty() && notes.empty()) {
        written = shell::writeEditedRow(edit.employee, t, edit.mode, edit.recno);
    } else if (auto fits = t.storedRow(edit.employee.rowFor(t)); !fits) {
        // Checked before anything is staged, so that the refusal names the month's own table.
        written = fits.status();
    } else {
        written = recode(edit, lines, notes, faults);
    }
    if (!written) return refuse(text::vniMessage(written.message()));
    return EditResult::Saved;
}

// All changes go into copies, so a return before the commit leaves the open tables as they were.
// The row numbers in `lines` and `notes` must come from these same tables, with no packing in
// between, since they are used to find the rows in the copies.
Status Employees::recode(const EmployeeEdit& edit, const std::vector<uint32_t>& lines,
                         const std::vector<uint32_t>& notes, shell::StagingFaults faults) {
    const std::string newCode = edit.employee.text("manv");
    auto staging = shell::StagedTables::begin(m_dataFolder, kStagingFolder, faults);
    if (!staging) return staging.status();
    shell::StagedTables& staged = **staging;
    struct Carried {
        table::Table& held;
        const table::RecordLayout& layout;
        const std::vector<uint32_t>& rows;  // the rows whose code changes; none for NV itself
    };
    const std::vector<uint32_t> none;
    const Carried tables[] = {{*m_employees, data::employeeLayout(), none},
                              {*m_payLines, data::payLineLayout(), lines},
                              {*m_notes, data::employeeNotesLayout(), notes}};
    for (const Carried& c : tables) {
        // With two pay lines and no notes, NV and LG are staged and the notes are passed over. NV
        // is always staged, although its own list is empty.
        if (&c.held != m_employees.get() && c.rows.empty()) continue;
        auto copyFile = staged.stage(c.held.path());
        if (!copyFile) return copyFile.status();
        staged.heldByCaller(c.held.path());
        auto copy = table::Table::open(*copyFile, &c.layout, table::OpenMode::ReadWrite);
        if (!copy) return copy.status();
        // NV's row is written whole, the new code included, which is why it needs no entry in
        // `rows`.
        if (&c.held == m_employees.get()) {
            if (Status s = shell::goToStagedRow(**copy, edit.recno); !s) return s;
            if (Status s = edit.employee.writeInto(**copy); !s) return s;
        }
        for (uint32_t recno : c.rows) {
            if (Status s = shell::goToStagedRow(**copy, recno); !s) return s;
            if (Status s = (*copy)->replace("manv", newCode); !s) return s;
        }
        // The copy is closed before the commit, which puts the file itself in place of the held
        // one.
        if (Status s = (*copy)->close(); !s) return s;
        if (Status s = staged.checkpoint(); !s) return s;
    }
    if (Status s = staged.commit(); !s) return s;

    // The open tables read the files that were replaced: each is opened again in place.
    Status reopened;
    // The loop goes on after a failure, so that one table that cannot be reopened does not keep
    // the others from it; the first failure is the one returned.
    for (const Carried& c : tables)
        if (Status s = shell::reopenInPlace(c.held, c.layout); !s && reopened) reopened = s;
    if (!reopened) return reopened;
    // Reopening does not by itself bring back the edited row, and save promises to leave that
    // employee current.
    return shell::goToStagedRow(*m_employees, edit.recno);
}

bool Employees::remove(Prompter& prompter, std::string_view title) {
    table::Table& t = *m_employees;
    if (t.eof()) return false;
    const std::string manv = t.getString("manv");
    {
        // The pay lines are looked at before the question, so the user is not asked to confirm a
        // delete that would then be refused.
        const shell::KeptRow kept(*m_payLines);
        if (m_payLines->seek(manv, table::SeekMode::Exact)) {
            prompter.ThongBao1(text::vni("Nhaân vieân naøy ñaõ coù chi tieát tieàn löông! "),
                               kRefusalNoteMode);
            return false;
        }
    }
    const std::string question = text::vni("Baïn coù chaéc chaén muoán xoùa nhaân vieân: ") +
                                 text::trimmed(manv) + text::vni(" khoâng?");
    if (!prompter.confirm(question, title)) return false;
    if (Status s = shell::deleteMovingOn(t); !s) {
        prompter.ThongBao(text::vniMessage(s.message()), title);
        return false;
    }
    return true;
}

Status Employees::close() {
    Status first;
    // `first` starts as ok and takes a status only while it is still ok, so a later failure does
    // not hide an earlier one and the remaining tables are still closed.
    for (std::unique_ptr<table::Table>* t : {&m_employees, &m_payLines, &m_notes})
        if (*t)
            if (Status s = (*t)->close(); !s && first) first = s;
    return first;
}

namespace employee_rules {

// A wage of 1,150,000 and a coefficient of 2.34 give 2,691,000. Returning none instead of zero
// lets the form tell "nothing to offer" from an amount and leave a typed salary alone.
std::optional<Decimal> baseSalaryOffer(const shell::RecordVariables& employee) {
    const Decimal wage = employee.number("luongtt"), coefficient = employee.number("hesoluong");
    if (wage.isZero() || coefficient.isZero()) return std::nullopt;
    return baseSalary(wage, coefficient);
}

std::string insuranceOffer(const shell::RecordVariables& employee) {
    return employee.date("ngaydkhdld").isBlank() ? "K" : "C";
}

}  // namespace employee_rules

}  // namespace quvel::payroll
