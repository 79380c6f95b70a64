// Where the message forms and the progress form appear: x and y in pixels of the main window,
// both 0 to centre the form over it (over the screen when there is no main window).
#pragma once

class QWidget;

namespace quvel::ui {

void placeForm(QWidget* form, const QWidget* mainWindow, int x = 0, int y = 0);

}  // namespace quvel::ui
