/*
 * Fills the command registry with the month-end programs. Three come from a table and share one
 * lambda, which hands them the shell context, the dialog service and default staging faults. The
 * data check takes the report service instead, so it is added separately.
 */
#include "closing/closing_programs.h"

#include "closing/closing_dialogs.h"
#include "closing/closing_run.h"
#include "closing/data_check.h"
#include "closing/closing_undo.h"
#include "closing/number_shift.h"

namespace quvel::closing {

void registerClosingPrograms(shell::ProgramHost& host) {
    using Program = Status (*)(shell::ShellContext&, shell::DialogService&, shell::StagingFaults);
    struct Entry {
        const char* name;
        std::vector<std::string> fields;
        Program program;
    };
    const Entry entries[] = {
        {"thuchien_buttoan_kctd", shell::dialogFieldNames<KhoangNgayKc>(), thuchien_buttoan_kctd},
        {"huybo_buttoan_kctd", shell::dialogFieldNames<KhoangHuyKc>(), huybo_buttoan_kctd},
        {"chinh_sophieu", shell::dialogFieldNames<KhoangSo2>(), chinh_sophieu},
    };
    // The lambdas hold copies of these pointers, so a command can run long after this function has
    // returned.
    shell::ShellContext* context = &host.context;
    shell::DialogService* d = &host.dialogs;
    for (const Entry& entry : entries) {
        // Copied out of the entry, because the table is a local that is gone by the time a command
        // runs.
        const Program program = entry.program;
        host.context.registry.addProgram(
            entry.name, entry.fields, [context, d, program] { return program(*context, *d, {}); });
    }
    // The month's data check asks nothing before it runs.
    report::ReportService* reports = &host.reports;
    host.context.registry.addProgram("kiemtra", {},
                                     [context, reports] { return kiemtra(*context, *reports); });
}

}  // namespace quvel::closing
