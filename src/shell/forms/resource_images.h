// The pictures of the program's windows, read from the resource folder: the icon Tolbe.ico,
// the launch screens' background bg.bmp and button picture ct.bmp. A missing file shows
// nothing in its place; nothing fails.
#pragma once

#include <QIcon>
#include <QPixmap>

#include "shell/session.h"

namespace quvel::shell::forms {

QIcon programIcon(const Session& session);
QPixmap backgroundPicture(const Session& session);
QPixmap buttonPicture(const Session& session);

}  // namespace quvel::shell::forms
