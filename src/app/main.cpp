// The program's entry: the application object, then the program's run from start-up to end.
#include <QApplication>
#include <iostream>

#include "app/command_wiring.h"
#include "platform/base/clock.h"
#include "platform/ui/qt_translations.h"
#include "shell/main/forms/program.h"
#include "shell/session.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    quvel::ui::installQtTranslations(application, quvel::shell::rootOf(program));
    const quvel::SystemClock clock;
    return quvel::shell::forms::runProgram(program, quvel::app::wireCommands, clock, std::cerr);
}
