// The main window's menu bar, made from the Menu table (defi_menu): pads, popups, sub-popups,
// separators and disabled bars as the table defines them, and the exit, edit and About bars
// that the builder adds. A table bar runs its command text through PCommand once the menu has
// closed. RefreshMenu(true) disables the table's bars, and the exit bar too, so that nothing
// ends the program while a function writes; a rebuild (RefreshMenu(false)) brings every bar
// back as the table says.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "shell/forms/window_menu.h"
#include "shell/menu/menu_definition.h"
#include "shell/shell_context.h"

class QAction;
class QMenu;
class QMenuBar;

namespace quvel::shell::forms {

// The command text the About bar runs.
inline constexpr std::string_view kAboutCommand = "DO About.app";

class MenuBar : public QObject, public WindowMenu {
    Q_OBJECT

  public:
    // `exitProgram` ends the program (the exit bar).
    MenuBar(QMenuBar* bar, ShellContext& context, std::function<void()> exitProgram);

    // defi_menu: the whole menu bar anew from the table. A table that cannot be read is shown
    // and leaves the bar empty.
    void defi_menu() override;
    // RefreshMenu(true).
    void disableTableBars() override;

    QMenuBar* menuBar() const { return m_bar; }
    // The popup of a pad, the action of a table bar of a pad's popup (a sub-popup's head
    // included), the exit bar; null when there is none.
    QMenu* popup(int padnum) const;
    QAction* tableBar(int padnum, int barnum) const;
    QAction* exitBar() const { return m_exit; }

  private:
    void fill(QMenu* menu, const std::vector<MenuEntry>& entries, int padnum, bool padPopup);
    QAction* addEntry(QMenu* menu, const MenuEntry& entry);
    void shorten(QMenu* menu, int hiddenRows);

    QMenuBar* m_bar;
    ShellContext& m_context;
    std::function<void()> m_exitProgram;
    std::vector<QPointer<QMenu>> m_popups;
    std::map<int, QMenu*> m_padPopups;
    std::map<std::pair<int, int>, QAction*> m_tableBars;
    QAction* m_exit = nullptr;
};

}  // namespace quvel::shell::forms
