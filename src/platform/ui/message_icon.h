// The icons of the message box and the note, drawn from the style's standard icons.
#pragma once

#include <QPixmap>

#include "platform/base/prompter.h"

class QStyle;

namespace quvel::ui {

inline constexpr int kMessageIconSize = 32;

// A null pixmap for Icon::None.
QPixmap messageIcon(MessageBoxMode::Icon icon, const QStyle* style);

}  // namespace quvel::ui
