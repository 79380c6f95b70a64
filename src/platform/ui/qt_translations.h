// Qt's own texts in the program's language: the standard dialogs (print, page setup, file) and
// the print preview's tool bar read Qt's Vietnamese catalog where the system has it installed
// (Debian's qt6-translations-l10n, in Qt's translations folder).
#pragma once

class QApplication;

namespace quvel::ui {

// Loads Qt's Vietnamese catalog into the application; false when none is installed, and the
// dialogs then keep Qt's English.
bool installQtTranslations(QApplication& application);

}  // namespace quvel::ui
