// Built against one procedure library by the layer test: it compiles, since Qt Core's include
// root also holds the Widgets headers, but it must not link, because the procedure libraries
// link no Qt Widgets.
#include QUVEL_PROBE_HEADER

#include <QtWidgets/QWidget>

int main() { return QWidget().isVisible() ? 1 : 0; }
