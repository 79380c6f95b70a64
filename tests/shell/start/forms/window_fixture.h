// The shell's forms under test: a program root with its data folder and settings (as the start
// fixture makes them), the real main window with its menu bar as the context's frame, and a
// count of the requests to end the program.
#pragma once

#include <functional>

#include "shell/menu/forms/menu_bar.h"
#include "shell/start/forms/main_window.h"
#include "shell/start/start_fixture.h"

namespace quvel::testing {

class WindowFixture {
  public:
    WindowFixture() { window.attach(*menu, end); }

    ShellFixture base;
    shell::forms::MainWindow window{base.session};
    shell::ShellContext context{base.session, base.prompter, window, base.registry, base.clock};
    int ends = 0;
    std::function<void()> end = [this] { ++ends; };
    shell::forms::MenuBar* menu = new shell::forms::MenuBar(window.menuBar(), context, end);
};

}  // namespace quvel::testing
