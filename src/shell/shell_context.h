// What every function of the program works with: the shared variables, the user (through the
// Prompter), the main window's menu and caption, the command registry and the clock. The Qt
// main window implements MainFrame for the program; tests give a recording one.
#pragma once

#include "platform/base/clock.h"
#include "platform/base/prompter.h"
#include "shell/command_registry.h"
#include "shell/session.h"

namespace quvel::shell {

class MainFrame {
  public:
    virtual ~MainFrame() = default;
    // true: the menu table's bars are disabled while a function runs; false: the menu is built
    // again from the table, which also ends that state.
    virtual void RefreshMenu(bool disable) = 0;
    // The caption is written again from the session (after the working month moved).
    virtual void refreshCaption() = 0;
};

struct ShellContext {
    Session& session;
    Prompter& prompter;
    MainFrame& frame;
    CommandRegistry& registry;
    const Clock& clock;
};

}  // namespace quvel::shell
