// The program's entry: the application object, then the program's run from start-up to end.
#include <QApplication>
#include <iostream>

#include "app/command_wiring.h"
#include "platform/base/clock.h"
#include "platform/ui/qt_translations.h"
#include "shell/start/forms/program.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quvel::ui::installQtTranslations(application);
    const quvel::SystemClock clock;
    return quvel::shell::forms::runProgram(QCoreApplication::applicationFilePath().toStdString(),
                                           quvel::app::wireCommands, clock, std::cerr);
}
