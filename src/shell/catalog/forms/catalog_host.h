// What the catalog programs and their lists need from the running program: the shell's context
// (session, prompter, menu frame), the main window the lists open over, and the key levels.
#pragma once

#include <QWidget>

#include "shell/shell_context.h"

namespace quvel::ui {
class KeyLevels;
}

namespace quvel::shell::forms {

struct CatalogHost {
    ShellContext& context;
    QWidget* mainWindow = nullptr;
    ui::KeyLevels& keys;
};

}  // namespace quvel::shell::forms
