// What every function of the program works with: the shared variables, the user (through the
// Prompter), the main window's menu, caption and function keys, the command registry and the
// clock. The Qt main window implements MainFrame for the program; tests and the headless runner
// give their own.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/clock.h"
#include "platform/base/prompter.h"
#include "shell/command_registry.h"
#include "shell/session.h"

namespace quvel::shell {

// Holds the function keys of the main window's lists and forms at rest; they act again once it
// is destroyed.
class KeySuspension {
  public:
    virtual ~KeySuspension() = default;
};

class MainFrame {
  public:
    virtual ~MainFrame() = default;
    // true: the menu table's bars are disabled while a function runs; false: the menu is built
    // again from the table, which also ends that state.
    virtual void RefreshMenu(bool disable) = 0;
    // The caption is written again from the session (after the working month moved).
    virtual void refreshCaption() = 0;
    // Suspends the function keys of everything open over the main window until the result is
    // destroyed; null when there are no keys to suspend.
    [[nodiscard]] virtual std::unique_ptr<KeySuspension> suspendKeys() = 0;
};

// Receives the main window's caption after a move of the working month (TCVN3); the shell sets
// it and redraws the window.
using CaptionSink = std::function<void(const std::string& tcvn3Caption)>;

struct ShellContext {
    Session& session;
    Prompter& prompter;
    MainFrame& frame;
    CommandRegistry& registry;
    const Clock& clock;
};

}  // namespace quvel::shell
