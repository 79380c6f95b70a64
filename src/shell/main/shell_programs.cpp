/*
 * Registers the list reports and month rolls under their names, each with the field names of its
 * dialog so that a caller can supply values by name. The closures share one pointer to the host
 * and read its members when they run.
 */
#include "shell/main/shell_programs.h"

#include "shell/reports/list_reports.h"
#include "shell/reports/khoang_catalog.h"
#include "shell/roll/month_roll.h"

namespace quvel::shell {

namespace {

// A roll that could not be done has said why; the others end as the user was told.
Status rollOutcome(const MonthRollResult& result, std::string_view program) {
    // Outcomes other than Failed count as ok, so a roll that ended without moving the month is not
    // reported as an error.
    if (result.outcome != MonthRollResult::Outcome::Failed) return Status::ok();
    return Status::error(std::string(program) + ": the working month was not moved");
}

}  // namespace

void registerShellPrograms(ProgramHost& host) {
    CommandRegistry& registry = host.context.registry;
    ProgramHost* h = &host;
    registry.addProgram("dmkh", dialogFieldNames<KhoangKh1>(),
                        [h] { return dmkh(h->context, h->reports, h->dialogs); });
    registry.addProgram("dmtk", dialogFieldNames<KhoangTk1>(),
                        [h] { return dmtk(h->context, h->reports, h->dialogs); });
    registry.addProgram("dmnhom", dialogFieldNames<KhoangNhom>(),
                        [h] { return dmnhom(h->context, h->reports, h->dialogs); });
    // The empty list declares that this program has no dialog fields.
    registry.addProgram("ThangTiep", {}, [h] {
        return rollOutcome(ThangTiep(h->context, h->setCaption, h->carriedDepreciation),
                           "ThangTiep");
    });
    registry.addProgram("ThangTruoc", {}, [h] {
        return rollOutcome(ThangTruoc(h->context, h->setCaption), "ThangTruoc");
    });
}

}  // namespace quvel::shell
