// The two browse windows of start-up (m_winbrw0, m_winbrw) on the screen. Their extents are
// kept in text rows and columns of the main window; these calls turn them into pixels and give
// a window the browse windows' frame: resizable, movable, closable and maximisable but not
// minimisable, with the program's icon and the browse font.
#pragma once

#include <QRect>

#include "shell/session.h"

class QWidget;

namespace quvel::shell::forms {

// The main window's size in text cells of its font; before it is shown, that of the screen it
// will fill when maximised.
ScreenCells screenCells(const QWidget* mainWindow);

QRect browseWindowGeometry(const BrowseWindow& window, const QWidget* mainWindow);

// Gives `window` the frame, icon, font and place of a browse window.
void placeBrowseWindow(QWidget* window, const BrowseWindow& extent, const Session& session,
                       const QWidget* mainWindow);

}  // namespace quvel::shell::forms
