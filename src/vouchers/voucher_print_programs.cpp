/*
 * Prints one voucher without the list screen: the answers give its kind and number, the working
 * month's list is opened for that kind, and the list is moved to the voucher before BC51_khac
 * prints it. The steps share that one list, whose current row decides what is printed.
 */
#include "vouchers/voucher_print_programs.h"

#include <memory>
#include <string>

#include "data/voucher_kind.h"
#include "platform/text/compare.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"
#include "vouchers/print_voucher.h"
#include "vouchers/voucher_list.h"
#include "vouchers/voucher_number.h"

namespace quvel::vouchers {

namespace {

struct NamedVoucher {
    const data::VoucherKindInfo* kind = nullptr;
    std::string number;  // blank-padded to the number's width
};

std::string numberFieldList() {
    std::string names;
    for (const std::string& field : data::voucherNumberFields())
        names += (names.empty() ? "" : ", ") + field;
    return names;
}

Result<NamedVoucher> namedVoucher(const shell::FieldAnswers* answers) {
    NamedVoucher named;
    if (answers)
        for (const auto& [field, value] : *answers) {
            // Answers to other fields are skipped; a second number field is refused, even for
            // another kind.
            const data::VoucherKindInfo* kind = data::findKindByNumberField(field);
            if (!kind) continue;
            if (named.kind)
                return Status::error("BC51_khac: name one voucher only, by one of " +
                                     numberFieldList());
            // Padded to the stored width because the exact seek compares with stored numbers:
            // "KC1" becomes "KC1 ".
            named = {kind, text::padRight(text::trimmed(value), kNumberWidth)};
        }
    if (!named.kind)
        return Status::error("BC51_khac: name the voucher by its kind's number field (" +
                             numberFieldList() + "), for example sophieut=0001");
    return named;
}

}  // namespace

Status printNamedVoucher(const shell::ProgramHost& host) {
    shell::ShellContext& shell = host.context;
    Prompter& prompter = shell.prompter;
    const shell::ProgramRun run(shell);
    // Settled before the list is opened, since opening already removes rows and empties the print
    // work tables.
    auto named = namedVoucher(host.answers);
    if (!named) return shell::tellFailure(prompter, named.status());
    if (!run.month()) return shell::tellFailure(prompter, run.month().status());
    auto opened = VoucherList::open(shell.session.ddata1, *run.month(), named->kind->kind);
    if (!opened) return shell::tellFailure(prompter, opened.status());
    VoucherList& list = **opened;

    Status printed;
    // A blank answer, as in "sophieut=", is padded to four blanks and is refused here without a
    // seek.
    if (text::trimmed(named->number).empty() ||
        !list.ct().seek(named->number, table::SeekMode::Exact)) {
        printed = Status::error("BC51_khac: the working month has no voucher " +
                                std::string(named->kind->numberField) + " " +
                                text::trimmed(named->number));
    } else {
        // The seek moves only ct; without this call the lines, invoices and customer would not
        // follow to the voucher found.
        list.followCurrent();
        const PrintTarget target{host.reports, shell.session.drepo,
                                 shell::companyParameters(shell.session)};
        printed = BC51_khac(list, prompter, target);
    }
    (void)shell::tellFailure(prompter, printed);
    // Reached after a failed print too. Both failures are shown, but the print's is the one
    // returned.
    const Status closed = shell::tellFailure(prompter, list.close());
    return printed ? closed : printed;
}

void registerVoucherPrintPrograms(shell::ProgramHost& host) {
    // The lambda keeps this pointer, so the answers are read when the program runs, not when it is
    // registered.
    const shell::ProgramHost* h = &host;
    host.context.registry.addProgram("BC51_khac", data::voucherNumberFields(),
                                     [h] { return printNamedVoucher(*h); });
}

}  // namespace quvel::vouchers
