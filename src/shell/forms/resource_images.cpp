/*
 * Joins the session's resource folder with a fixed file name and hands the path to the Qt picture
 * constructors. The functions here keep no picture between calls.
 */
#include "shell/forms/resource_images.h"

#include <QString>

namespace quvel::shell::forms {

namespace {

QString resourceFile(const Session& session, const char* name) {
    return QString::fromStdString((session.dresource / name).string());
}

}  // namespace

QIcon programIcon(const Session& session) { return QIcon(resourceFile(session, "Tolbe.ico")); }

QPixmap backgroundPicture(const Session& session) {
    return QPixmap(resourceFile(session, "bg.bmp"));
}

QPixmap buttonPicture(const Session& session) { return QPixmap(resourceFile(session, "ct.bmp")); }

}  // namespace quvel::shell::forms
