// The main window's menu bar as the window itself uses it: RefreshMenu rebuilds it from the Menu
// table or disables its table bars. The menu's forms make the bar (MenuBar); the program's run
// hands it to the main window, so the window and the menu know nothing of each other.
#pragma once

namespace quvel::shell::forms {

class WindowMenu {
  public:
    virtual ~WindowMenu() = default;

    // defi_menu: the whole menu bar anew from the table (RefreshMenu(false)).
    virtual void defi_menu() = 0;
    // RefreshMenu(true).
    virtual void disableTableBars() = 0;
};

}  // namespace quvel::shell::forms
