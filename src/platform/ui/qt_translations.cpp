#include "platform/ui/qt_translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace quvel::ui {

namespace {

// Installs the first of `folders` that holds `catalog`; false when none does.
bool installFirst(QApplication& application, const QString& catalog, const QStringList& folders) {
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(&application);
        if (translator->load(catalog, folder) && QApplication::installTranslator(translator))
            return true;
        delete translator;
    }
    return false;
}

}  // namespace

bool installQtTranslations(QApplication& application, const std::filesystem::path& programRoot) {
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString ownFolder =
        QString::fromStdU16String((programRoot / "DRESOURCE" / "translations").u16string());
    // qtbase holds the dialogs' texts: Qt's own catalog when the system has one, else ours. The
    // qt_ catalog, where Qt has it, gathers the other modules.
    const bool base = installFirst(application, QStringLiteral("qtbase_vi"), {qtFolder, ownFolder});
    const bool modules = installFirst(application, QStringLiteral("qt_vi"), {qtFolder});
    return base || modules;
}

}  // namespace quvel::ui
