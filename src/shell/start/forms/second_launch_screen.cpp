/*
 * Fills the shared launch screen, without its help button, with two columns of buttons.
 */
#include "shell/start/forms/second_launch_screen.h"

#include <QBoxLayout>
#include <QPushButton>

namespace quvel::shell::forms {

SecondLaunchScreen::SecondLaunchScreen(ShellContext& context, MainWindow& mainWindow)
    : LaunchScreen(context, mainWindow, false) {
    auto* stock = new QVBoxLayout;
    auto* catalogs = new QVBoxLayout;
    contentLayout()->addLayout(stock);
    contentLayout()->addLayout(catalogs);
    // Pictures 1 to 5 and 7 to 10, one beside each button.
    const int images[] = {1, 2, 3, 4, 5, 7, 8, 9, 10};
    const auto& targets = secondScreenTargets();
    // Targets 0 to 3 go left, the rest right: target 4 opens the right column with picture 5, and
    // target 5 has picture 7. There must be a number in images for each target.
    for (size_t i = 0; i < targets.size(); ++i)
        addTargetButton(i < 4 ? stock : catalogs, targets[i], images[i]);
    stock->addStretch();
    catalogs->addStretch();
    setStartFocus(button(QStringLiteral("Command3")));
}

}  // namespace quvel::shell::forms
