// The frame of every program run: while a program runs, the menu is disabled and the function
// keys of everything open over the main window rest; both come back on every way out of the
// program, early returns included. The frame reads the working month once, as the program
// starts, and every step of the program takes it from here. A program reads:
//
//     Status socai(ShellContext& context, ...) {
//         ProgramRun run(context);
//         if (!run.month()) return tellFailure(context.prompter, run.month().status());
//         ... work on *run.month() ...
//     }
//
// A failure the program cannot go past is shown with tellFailure and returned, so the headless
// runner can turn it into its exit status.
#pragma once

#include <memory>
#include <string_view>

#include "data/period.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "shell/shell_context.h"

namespace quvel::shell {

class ProgramRun {
  public:
    // Disabled: the menu's bars are off while the program runs and the menu is built again at
    // its end. Left: the menu stays as it is (a program that only moves a setting).
    enum class Menu { Disabled, Left };

    explicit ProgramRun(ShellContext& context, Menu menu = Menu::Disabled);
    // The keys come back first, then the menu is rebuilt.
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    ShellContext& context() const { return m_context; }
    // The working month as the session held it when the program started; a failure when the
    // session's month or year texts name no month.
    const Result<data::Period>& month() const { return m_month; }

  private:
    ShellContext& m_context;
    Menu m_menu;
    std::unique_ptr<KeySuspension> m_keys;
    Result<data::Period> m_month;
};

// Shows the failure's message (UTF-8, stored as VNI where it can be) in the message box titled
// `title` (TCVN3), and returns it; an ok status is returned without a box.
Status tellFailure(Prompter& prompter, const Status& status,
                   std::string_view title = kDefaultTitle);
// The same with `lead` (UTF-8, "Không in được báo cáo: ") before the message in the box; the
// failure is returned as it came.
Status tellFailure(Prompter& prompter, std::string_view lead, const Status& status,
                   std::string_view title = kDefaultTitle);
// The box titled with the program's title (the session's m_tenct), with or without a lead.
Status tellFailure(ShellContext& context, std::string_view lead, const Status& status);
Status tellFailure(ShellContext& context, const Status& status);

}  // namespace quvel::shell
