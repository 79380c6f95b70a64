#include "platform/ui/qt_translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quvel::ui {

bool installQtTranslations(QApplication& application) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool loaded = false;
    // qtbase holds the dialogs' texts; the qt_ catalog, where present, gathers the modules.
    for (const char* catalog : {"qtbase_vi", "qt_vi"}) {
        auto* translator = new QTranslator(&application);
        if (translator->load(QString::fromLatin1(catalog), folder) &&
            QApplication::installTranslator(translator)) {
            loaded = true;
            continue;
        }
        delete translator;
    }
    return loaded;
}

}  // namespace quvel::ui
