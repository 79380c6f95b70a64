/*
 * Changes the minimum wage over a range of employees in two stages. sua_luong_tt reads the first
 * and last code as defaults, asks for range and wage, and has minimumWageChanges collect the new
 * values without writing. The collected changes are then applied by record number to a staged copy
 * of the table. typedMinimumWage serves both the dialog's check and the program, so the two agree
 * on what a valid amount is.
 */
#include "payroll/minimum_wage.h"

#include "data/payroll_tables.h"
#include "data/period.h"
#include "ledger/row_write.h"
#include "payroll/code_box_fields.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/text/picture.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/program_run.h"
#include "shell/staged_rewrite.h"

namespace quvel::payroll {

namespace {

using text::Decimal;

constexpr std::string_view kWagePicture = "999,999,999";
constexpr std::string_view kStagingName = ".minimum_wage";

std::string trimmedCode(std::string_view code) { return text::trimRight(code); }

}  // namespace

shell::DialogDescription describe(KhoangNv1& values, const shell::DialogPlace& place) {
    const CodeBoxRule box;  // a blank box opens the list on the first employee
    shell::DialogDescription described = shell::dialog(
        "khoang_nv1",
        {employeeCodeDialogField("manv1", values.manv1, box, values.employees, place,
                                 text::vni("Töø maõ nhaân vieân"), "txtTennv1"),
         employeeCodeDialogField("manv2", values.manv2, box, values.employees, place,
                                 text::vni("Ñeán maõ nhaân vieân"), "txtTennv2"),
         shell::amountField("luong_moi", values.luong_moi, std::string(kWagePicture),
                            text::vni("Löông toái thieåu theo QÑ môùi"), text::Code::Vni)});
    // Holds a reference to `values`, which must outlive the description. A blank wage passes here,
    // because it reads as 0; the program then ends without a change.
    described.check = [&values]() -> std::optional<shell::DialogRefusal> {
        if (!typedMinimumWage(values.luong_moi)) return shell::DialogRefusal{"luong_moi", {}};
        return std::nullopt;
    };
    return described;
}

Result<Decimal> typedMinimumWage(const std::string& typed) {
    // Blank is answered apart from the picture parse and means 0, not an error.
    if (text::trimmed(typed).empty()) return Decimal();
    return text::parsePictured(typed, kWagePicture);
}

Result<std::vector<MinimumWageChange>> minimumWageChanges(
    table::Table& employees, const std::string& manv1, const std::string& manv2, Decimal wage,
    const std::function<void(const std::string& code)>& step) {
    // The walk below depends on this order: it stops at the first code past the upper bound.
    if (Status ordered = employees.setOrder("MANV"); !ordered) return ordered;
    // Bounds and stored codes are all trimmed before comparing, so "NV01" includes the employee
    // stored as "NV01  " at either end.
    const std::string first = trimmedCode(manv1), last = trimmedCode(manv2);
    std::vector<MinimumWageChange> changes;
    for (employees.goTop(); !employees.eof(); employees.skip()) {
        const std::string code = trimmedCode(employees.getString("manv"));
        if (code < first) continue;
        if (code > last) break;
        if (step) step(code);
        const Decimal luongtt = employees.getNumber("luongtt");
        const Decimal hesoluong = employees.getNumber("hesoluong");
        // One check after both reads covers the two fields. A bad value stops the whole run with
        // the file and row named, and no list of changes is returned, so a wage is not worked out
        // from a misread number.
        if (!employees.fieldStatus())
            return Status::error(employees.path().string() + ": row " +
                                 std::to_string(employees.recno()) + ": " +
                                 employees.fieldStatus().message());
        // Comes after `step`, so these employees count in the progress though they are left
        // unchanged.
        if (luongtt.isZero()) continue;
        // With a wage of 1,490,000 and a coefficient of 2.34 the base salary becomes 3,486,600.
        changes.push_back({employees.recno(), wage, (wage * hesoluong).rounded(0)});
    }
    return changes;
}

Status sua_luong_tt(const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::Session& session = context.session;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    const auto file = data::periodFile(session.ddata1, "NV", *run.month());
    const table::RecordLayout& layout = data::employeeLayout();

    KhoangNv1 start;
    {
        // Opened only to fetch the default range and released at the end of this block, before the
        // dialog waits on the user. An empty table leaves both codes blank.
        auto opened = table::Table::open(file, &layout, table::OpenMode::ReadOnly);
        if (!opened) return shell::tellFailure(context, opened.status());
        table::Table& nv = **opened;
        if (Status ordered = nv.setOrder("MANV"); !ordered)
            return shell::tellFailure(context, ordered);
        nv.goTop();
        if (!nv.eof()) {
            start.manv1 = nv.getString("manv");
            nv.goBottom();
            start.manv2 = nv.getString("manv");
        }
    }
    KhoangNv1 chosen = host.dialogs.ask(start);
    chosen.employees = nullptr;
    if (!chosen.btv) return Status::ok();
    auto wage = typedMinimumWage(chosen.luong_moi);
    // Nothing to do is not a failure: each of these cases ends with ok and without a message.
    if (text::trimmed(chosen.manv1).empty() || text::trimmed(chosen.manv2).empty() || !wage ||
        wage->isZero())
        return Status::ok();

    auto opened = table::Table::open(file, &layout, table::OpenMode::ReadWrite);
    if (!opened) return shell::tellFailure(context, opened.status());
    table::Table& nv = **opened;
    std::vector<MinimumWageChange> changes;
    {
        // The upper bound is the count of the whole table while the position counts only employees
        // in the range, so a narrow range ends well short of it.
        Progress progress = context.prompter.startProgress(long(nv.recordCount()));
        long position = 0;
        const std::string lead =
            text::tcvn3("Ch¬ng tr×nh ®ang söa ®æi møc l¬ng tèi thiÓu : ");
        auto found = minimumWageChanges(nv, chosen.manv1, chosen.manv2, *wage,
                                        [&](const std::string& code) {
                                            progress.step(++position, lead + code);
                                        });
        if (!found) return shell::tellFailure(context, found.status());
        changes = std::move(*found);
    }
    // Without changes the staged rewrite is not started at all, and the table stays untouched.
    if (changes.empty()) return Status::ok();
    Status written = shell::rewriteStaged(nv, layout, kStagingName, [&](table::Table& copy) {
        for (const MinimumWageChange& change : changes) {
            // The record number was taken from the original table, so the row is found through
            // goToStagedRow. A failure here or in the write leaves the callback with its status
            // and ends the rewrite.
            if (Status at = shell::goToStagedRow(copy, change.recno); !at) return at;
            ledger::RowWrite fields;
            // Both fields are written together, because lcb was worked out from this luongtt and
            // must not stand beside the old one.
            fields.number("luongtt", change.luongtt).number("lcb", change.lcb);
            if (Status put = fields.writeTo(copy); !put) return put;
        }
        return Status::ok();
    });
    if (!written) return shell::tellFailure(context, written);
    return Status::ok();
}

}  // namespace quvel::payroll
