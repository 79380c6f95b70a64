// Built against one library by the layer test with QUVEL_PROBE_HEADER naming a header: one the
// library may see, which must build, or one of a sibling or higher layer, which must not.
#include QUVEL_PROBE_HEADER

#include <QString>

int main() { return QString("quvel").size() == 5 ? 0 : 1; }
