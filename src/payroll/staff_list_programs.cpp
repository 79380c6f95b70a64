/*
 * Runs the staff lists, which share one path and differ by their row in a table of members. A run
 * reads its sources, empties the work table, asks the dialog if the list has one, builds the rows
 * and passes them with the work table to the report preview. The kind of the list decides what is
 * read, what is asked and which function builds the rows. Reading comes before emptying, so a
 * failed read leaves the work table alone.
 */
#include "payroll/staff_list_programs.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "data/payroll_tables.h"
#include "data/staff_list_tables.h"
#include "payroll/staff_list_dialogs.h"
#include "payroll/staff_lists.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"

namespace quvel::payroll {

namespace {

namespace fs = std::filesystem;

// Steers the three places where the lists differ: readSources, listRows and dialogFields. A new
// kind needs a case in listRows, and in the other two if it reads more than the staff and catalogs
// or asks a dialog.
enum class ListKind {
    Insured,
    Uninsured,
    EndingContracts,
    Active,
    Birthdays,
    EmployeeFiles,
    SalaryChanges,
    JoinersLeavers,
};

// Ties a program name to its kind, its report and the layout of its work table.
struct Member {
    const char* program;
    ListKind kind;
    const char* report;
    // Kept as a function, so the layout is fetched when a list runs and not while the static table
    // below is being set up.
    const table::RecordLayout& (*layout)();
};

// The registered programs hold references to these rows, so the table must keep static storage.
// Lists that share a layout also share the work table, and each run empties it before filling it
// again.
const Member kMembers[] = {
    {"ds_nv_dongbh1", ListKind::Insured, "bc1", &data::insuredListLayout},
    {"ds_nv_dongbh2", ListKind::Uninsured, "bc2", &data::insuredListLayout},
    {"ds_nv_hethan", ListKind::EndingContracts, "bc14", &data::endingContractsLayout},
    {"ds_nv_hientai", ListKind::Active, "ds_nv_hientai", &data::activeStaffLayout},
    {"ds_nv_sinhnhat", ListKind::Birthdays, "BC9", &data::activeStaffLayout},
    {"hoso_nv", ListKind::EmployeeFiles, "hoso_nv", &data::employeeFilesLayout},
    {"tang_giam_lcb", ListKind::SalaryChanges, "bc12", &data::salaryChangesLayout},
    {"tang_giam_nv", ListKind::JoinersLeavers, "bc11", &data::joinersLeaversLayout},
};

constexpr std::string_view kReadLead = "Không đọc được danh sách nhân viên: ";
constexpr std::string_view kWriteLead = "Không ghi được bảng in: ";
constexpr std::string_view kSettingsLead = "Không ghi được thông số: ";
constexpr int kNoteMode = 100;
constexpr int kNoteMilliseconds = 1000;

// What a run has read before its rows: the working month's employees (and the previous
// month's), the catalogs and the notes.
struct Sources {
    std::vector<table::RowValues> staff, previous;
    StaffCatalogs catalogs;
    std::map<std::string, StaffNote> notes;
};

// Fills only what the kind needs: the previous month for the two comparing lists and the notes for
// the employee files. For the other kinds those members stay empty. The first failed read ends the
// run, so the caller must not use sources after an error.
Status readSources(const fs::path& folder, data::Period month, const Member& member,
                   Sources& sources) {
    auto staff = readStaff(data::periodFile(folder, "NV", month));
    if (!staff) return staff.status();
    sources.staff = std::move(*staff);
    if (member.kind == ListKind::SalaryChanges || member.kind == ListKind::JoinersLeavers) {
        auto previous = readStaff(data::periodFile(folder, "NV", data::previousPeriod(month)));
        if (!previous) return previous.status();
        sources.previous = std::move(*previous);
    }
    auto catalogs = readStaffCatalogs(folder);
    if (!catalogs) return catalogs.status();
    sources.catalogs = std::move(*catalogs);
    if (member.kind == ListKind::EmployeeFiles) {
        auto notes = readStaffNotes(folder);
        if (!notes) return notes.status();
        sources.notes = std::move(*notes);
    }
    return Status::ok();
}

// The progress form's text while the employee files are listed, in VNI as the form shows it.
std::string filesProgressLead() {
    // The literal is in TCVN3, so it is decoded and then encoded again as VNI. If that fails the
    // lead is empty, and the progress text shows the employee code alone.
    auto lead = text::encode(
        text::Code::Vni,
        text::decode(text::Code::Tcvn3, text::tcvn3("Ch¬ng tr×nh ®ang lËp hå s¬ nh©n viªn : ")));
    return lead ? *lead : std::string();
}

// The rows of the list after its dialog; none when the run ends there.
Result<std::optional<StaffRows>> listRows(const shell::ProgramHost& host, const Member& member,
                                          data::Period month, const Sources& sources) {
    shell::ShellContext& context = host.context;
    const fs::path& folder = context.session.ddata1;
    const Date today = context.clock.today();
    // An optional without a value means that the user ended the run, and no report follows. A list
    // that merely has no rows is returned as a value and still goes on to the report.
    switch (member.kind) {
        case ListKind::Insured:
            // The two insurance lists use the same row builder and differ here only in the letter
            // passed, C or K.
            return std::optional{insuredStaffRows(sources.staff, sources.catalogs, month, "C")};
        case ListKind::Uninsured:
            return std::optional{insuredStaffRows(sources.staff, sources.catalogs, month, "K")};
        case ListKind::Active:
            return std::optional{activeStaffRows(sources.staff, sources.catalogs, month)};
        case ListKind::SalaryChanges:
            return std::optional{
                salaryChangeRows(sources.staff, sources.previous, sources.catalogs)};
        case ListKind::JoinersLeavers:
            return std::optional{
                joinerLeaverRows(sources.staff, sources.previous, sources.catalogs)};
        case ListKind::EndingContracts: {
            KhoangNgay2 start;
            start.ngay1 = today;
            const KhoangNgay2 chosen = host.dialogs.ask(start);
            if (!chosen.btv) return std::optional<StaffRows>{};
            // Stored once OK was pressed and before the blank test, so a blank date is written to
            // the settings too, although the run then ends without a list.
            if (Status kept = shell::writeSettings(folder, {{"denngay", chosen.ngay1}}); !kept)
                return kept;
            if (chosen.ngay1.isBlank()) return std::optional<StaffRows>{};
            return std::optional{
                endingContractRows(sources.staff, sources.catalogs, month, chosen.ngay1)};
        }
        case ListKind::Birthdays: {
            KhoangNgay2Period start;
            start.ngay1 = today;
            start.ngay2 = today;
            const KhoangNgay2Period chosen = host.dialogs.ask(start);
            // Both dates are stored before btv is looked at, so the settings are written after a
            // cancel as well, and a failed write is returned in either case.
            if (Status kept = shell::writeSettings(
                    folder, {{"tungay", chosen.ngay1}, {"denngay", chosen.ngay2}});
                !kept)
                return kept;
            if (!chosen.btv || chosen.ngay1.isBlank() || chosen.ngay2.isBlank())
                return std::optional<StaffRows>{};
            return std::optional{birthdayRows(sources.staff, sources.catalogs, month,
                                              chosen.ngay1, chosen.ngay2)};
        }
        case ListKind::EmployeeFiles: {
            const KhoangNv4 chosen = host.dialogs.ask(KhoangNv4{});
            // Both ends of the range must be given; a blank code ends the run in the same way as a
            // cancel.
            if (!chosen.btv || text::trimmed(chosen.manv1).empty() ||
                text::trimmed(chosen.manv2).empty())
                return std::optional<StaffRows>{};
            Progress progress = context.prompter.startProgress(long(sources.staff.size()));
            const std::string lead = filesProgressLead();
            return std::optional{employeeFileRows(
                sources.staff, sources.catalogs, sources.notes, chosen.manv1, chosen.manv2,
                [&](long position, std::string_view code) {
                    progress.step(position, lead + std::string(code));
                })};
        }
    }
    // Each kind returns inside the switch, so this is reached only by a value outside the
    // enumeration.
    return std::optional<StaffRows>{};
}

// The order of the steps matters: the month and the sources come first, then the work table is
// emptied, then the dialog is asked. Each failure is told with the lead text of its own step, so
// the user can see whether reading, the work table or the settings went wrong.
Status staffList(const shell::ProgramHost& host, const Member& member) {
    shell::ShellContext& context = host.context;
    const shell::Session& session = context.session;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    const data::Period month = *run.month();
    const fs::path& folder = session.ddata1;

    const bool compares =
        member.kind == ListKind::SalaryChanges || member.kind == ListKind::JoinersLeavers;
    // Tested before anything is read, because readSources would report a missing file as a
    // failure. Here it is an ordinary case, for instance in the first month kept: the user gets a
    // short note, the run ends with ok and the work table keeps its earlier rows.
    if (compares &&
        !fs::exists(data::periodFile(folder, "NV", data::previousPeriod(month)))) {
        context.prompter.ThongBao1(noPreviousMonthMessage(), kNoteMode, kNoteMilliseconds);
        return Status::ok();
    }

    Sources sources;
    if (Status read = readSources(folder, month, member, sources); !read)
        return shell::tellFailure(context, kReadLead, read);

    // The work table is emptied before any dialog, so a cancelled list leaves it empty.
    auto work = table::openOrCreate(folder, member.layout(), table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(context, kWriteLead, work.status());
    if (Status emptied = shell::emptyWorkTable(**work); !emptied)
        return shell::tellFailure(context, kWriteLead, emptied);

    auto rows = listRows(host, member, month, sources);
    if (!rows) return shell::tellFailure(context, kSettingsLead, rows.status());
    // Ending at the dialog is not a failure, so nothing is told; the emptied work table is just
    // closed, and the result of closing it becomes that of the run.
    if (!*rows) return (*work)->close();

    shell::ReportOutput output;
    output.reportName = member.report;
    output.reportFolder = session.drepo_luong;
    output.mode = report::ShowMode::PreviewOnly;
    output.parameters = shell::monthParameters(session);
    return shell::outputReport(context.prompter, session, host.reports, **work,
                               shell::valueRows(**rows), output);
}

template <class Values>
std::vector<std::string> fieldsOf() {
    return shell::dialogFieldNames<Values>();
}

// Must name the same values struct that listRows asks for under each kind, since the registry is
// given these names as the program's fields. The kinds that ask no dialog fall to the default and
// have none.
std::vector<std::string> dialogFields(ListKind kind) {
    switch (kind) {
        case ListKind::EndingContracts: return fieldsOf<KhoangNgay2>();
        case ListKind::Birthdays: return fieldsOf<KhoangNgay2Period>();
        case ListKind::EmployeeFiles: return fieldsOf<KhoangNv4>();
        default: return {};
    }
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::string& noPreviousMonthMessage() {
    static const std::string message = text::vni("Thaùng tröôùc khoâng coù soá lieäu!");
    return message;
}

// The callables keep the address of the host and a reference to a row of kMembers. The rows are
// static, so only the host's lifetime is the caller's concern.
void registerStaffListPrograms(shell::ProgramHost& host) {
    const shell::ProgramHost* h = &host;
    for (const Member& member : kMembers)
        host.context.registry.addProgram(member.program, dialogFields(member.kind),
                                         [h, &member] { return staffList(*h, member); });
}

}  // namespace quvel::payroll
