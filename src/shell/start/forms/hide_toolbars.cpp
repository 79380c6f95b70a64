/*
 * Hides every visible tool bar at any depth under the window; a null window is ignored.
 */
#include "shell/start/forms/hide_toolbars.h"

#include <QMainWindow>
#include <QToolBar>

namespace quvel::shell::forms {

void HideToolbars(QMainWindow* window) {
    if (!window) return;
    for (QToolBar* toolBar : window->findChildren<QToolBar*>())
        if (toolBar->isVisible()) toolBar->hide();
}

}  // namespace quvel::shell::forms
