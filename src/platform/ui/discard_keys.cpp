/*
 * Removes posted key presses, releases and shortcut overrides for all receivers, as the null
 * receiver means, leaving other events queued.
 */
#include "platform/ui/discard_keys.h"

#include <QCoreApplication>
#include <QEvent>

namespace quvel::ui {

void discardPendingKeys() {
    QCoreApplication::removePostedEvents(nullptr, QEvent::KeyPress);
    QCoreApplication::removePostedEvents(nullptr, QEvent::KeyRelease);
    QCoreApplication::removePostedEvents(nullptr, QEvent::ShortcutOverride);
}

}  // namespace quvel::ui
