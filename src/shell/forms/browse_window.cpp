/*
 * Measures the main window in text cells and turns a browse window's cell extent back into pixels.
 * Both directions use the same cell size, so an extent computed from screenCells fits the window
 * it was measured on as long as the font stays the same.
 */
#include "shell/forms/browse_window.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "shell/forms/resource_images.h"

namespace quvel::shell::forms {

namespace {

QSize cellSize(const QWidget* mainWindow) {
    const QFontMetrics metrics(mainWindow ? mainWindow->font() : QGuiApplication::font());
    // At least 1 each way, because screenCells divides by these values.
    return {std::max(1, metrics.averageCharWidth()), std::max(1, metrics.height())};
}

QRect area(const QWidget* mainWindow) {
    if (mainWindow && mainWindow->isVisible()) return mainWindow->rect();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

}  // namespace

ScreenCells screenCells(const QWidget* mainWindow) {
    const QSize cell = cellSize(mainWindow);
    const QRect space = area(mainWindow);
    return {space.height() / cell.height(), space.width() / cell.width()};
}

QRect browseWindowGeometry(const BrowseWindow& window, const QWidget* mainWindow) {
    const QSize cell = cellSize(mainWindow);
    // QRect takes inclusive corners, hence the -1: with cells 8 pixels wide, columns 2 to 10 cover
    // pixels 16 to 79.
    return QRect(QPoint(window.fromColumn * cell.width(), window.fromRow * cell.height()),
                 QPoint(window.toColumn * cell.width() - 1, window.toRow * cell.height() - 1));
}

void placeBrowseWindow(QWidget* window, const BrowseWindow& extent, const Session& session,
                       const QWidget* mainWindow) {
    // Qt hides a visible window when its flags change, so this belongs before the window is shown.
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint |
                           Qt::CustomizeWindowHint);
    window->setWindowIcon(programIcon(session));
    window->setFont(QFont(QString::fromStdString(extent.font), extent.fontSize));
    QRect geometry = browseWindowGeometry(extent, mainWindow);
    // The extent is relative to the main window, but a top-level window is placed in screen
    // coordinates.
    if (mainWindow) geometry.translate(mainWindow->mapToGlobal(QPoint(0, 0)));
    window->setGeometry(geometry);
}

}  // namespace quvel::shell::forms
