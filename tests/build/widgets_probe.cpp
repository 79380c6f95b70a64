// Built against one procedure library by the layer test: it must not compile, because the
// procedure libraries carry no Qt Widgets include path.
#include <QWidget>

int widgetsProbe() { return QWidget().isVisible() ? 1 : 0; }
