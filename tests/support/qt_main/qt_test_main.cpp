// The entry of every test program that needs widgets: one application object for the whole run,
// made on the stack so it is gone before the libraries' statics are. Tests draw off screen, also
// when ctest reads the list of cases at build time.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
