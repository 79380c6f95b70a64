// Built against one procedure library by the layer test, beside the Widgets probe: the same build
// with a Qt Core include succeeds, so the probe's failure is the missing Widgets and nothing else.
#include <QString>

int coreProbe() { return QString("quvel").size(); }
