/*
 * Moves a form to an offset from the main window's corner, or centres it.
 */
#include "platform/ui/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quvel::ui {

void placeForm(QWidget* form, const QWidget* mainWindow, int x, int y) {
    if (x == 0 && y == 0) {
        QRect area;
        // A main window that is not visible counts as none here, and the primary screen is used.
        if (mainWindow && mainWindow->isVisible())
            area = QRect(mainWindow->mapToGlobal(QPoint(0, 0)), mainWindow->size());
        else if (QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
        // Centres by the form's current size, so it must be sized before the call.
        QRect frame(QPoint(0, 0), form->size());
        frame.moveCenter(area.center());
        form->move(frame.topLeft());
        return;
    }
    const QPoint origin = mainWindow ? mainWindow->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    form->move(origin + QPoint(x, y));
}

}  // namespace quvel::ui
