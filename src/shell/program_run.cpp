/*
 * Brackets a program's run, suspending the keys and, if asked, disabling the menu in the
 * constructor and undoing both in the destructor. Failures go through one message box helper that
 * the other overloads build on.
 */
#include "shell/program_run.h"

#include <string>

#include "platform/text/codec.h"
#include "shell/working_month.h"

namespace quvel::shell {

ProgramRun::ProgramRun(ShellContext& context, Menu menu)
    : m_context(context),
      m_menu(menu),
      m_month(periodFromTexts(context.session._th, context.session._nm)) {
    if (m_menu == Menu::Disabled) m_context.frame.RefreshMenu(true);
    m_keys = m_context.frame.suspendKeys();
}

ProgramRun::~ProgramRun() {
    // Reset by hand because members are destroyed after this body, which would bring the keys back
    // only after the menu is rebuilt.
    m_keys.reset();
    if (m_menu == Menu::Disabled) m_context.frame.RefreshMenu(false);
}

Status tellFailure(Prompter& prompter, const Status& status, std::string_view title) {
    if (status) return status;
    // Messages built by code are UTF-8; one that already holds stored bytes goes as it is.
    prompter.ThongBao(text::vniMessage(status.message()), title);
    return status;
}

Status tellFailure(Prompter& prompter, std::string_view lead, const Status& status,
                   std::string_view title) {
    // Tested before the lead is added, since Status::error would turn an ok status into a failure.
    if (status) return status;
    (void)tellFailure(prompter, Status::error(std::string(lead) + status.message()), title);
    return status;
}

Status tellFailure(ShellContext& context, std::string_view lead, const Status& status) {
    return tellFailure(context.prompter, lead, status, context.session.m_tenct);
}

Status tellFailure(ShellContext& context, const Status& status) {
    return tellFailure(context.prompter, status, context.session.m_tenct);
}

}  // namespace quvel::shell
