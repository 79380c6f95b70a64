// The program's entry.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8("Phần mềm kế toán Visual Quvel 1.0"));
    window.showMaximized();
    return app.exec();
}
