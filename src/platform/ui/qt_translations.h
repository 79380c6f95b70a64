// Qt's own texts in the program's language: the standard dialogs (print, page setup, file) and
// the print preview's tool bar read Qt's Vietnamese catalog where the system has it installed
// (Qt's translations folder), else the program's own catalog staged in the program root
// (DRESOURCE/translations/qtbase_vi.qm, compiled from resources/translations/qtbase_vi.ts).
#pragma once

#include <filesystem>

class QApplication;

namespace quvel::ui {

// Loads Qt's Vietnamese catalog into the application, the program's own from `programRoot`
// when Qt has none; false when neither is found, and the dialogs then keep Qt's English.
bool installQtTranslations(QApplication& application, const std::filesystem::path& programRoot);

}  // namespace quvel::ui
