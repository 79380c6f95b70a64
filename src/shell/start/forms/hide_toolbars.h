// HideToolbars: the main window shows only the program's menu bar, forms and lists, so every
// tool bar it carries is hidden.
#pragma once

class QMainWindow;

namespace quvel::shell::forms {

void HideToolbars(QMainWindow* window);

}  // namespace quvel::shell::forms
