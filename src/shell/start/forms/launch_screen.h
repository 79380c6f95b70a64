// What both launch screens share: a form of buttons, each starting one function through
// ChayChucNang with its command text, the working-month label (built again whenever the main
// window's caption is, as after a month roll) and the system-date label, the month moves, the
// company settings, the password change and the exit button. While the screen is the active
// form the main window's close box ends the program; when another form comes in front it does
// not. The screen is shown over the main window, whose menu bar stays usable, and run() returns
// once it has closed.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <vector>

#include "shell/start/launch_targets.h"
#include "shell/shell_context.h"

class QBoxLayout;
class QLabel;
class QWindow;

namespace quvel::shell::forms {

class MainWindow;

class LaunchScreen : public QDialog {
    Q_OBJECT

  public:
    // What a control does after its function ran.
    enum class FollowUp { None, Redraw, Caption };

    // Shows the screen and returns when it has closed.
    void run();

    QPushButton* button(const QString& objectName) const;
    QLabel* monthLabel() const { return m_monthLabel; }
    QLabel* dateLabel() const { return m_dateLabel; }
    // The caption the screen takes each time it becomes the active form.
    QString activeCaption() const;

  protected:
    // `withHelp`: the screen has the help button.
    LaunchScreen(ShellContext& context, MainWindow& mainWindow, bool withHelp);

    // The area above the labels where the screen puts its own buttons.
    QBoxLayout* contentLayout() const { return m_content; }
    // A command button with its picture beside it, in `layout`.
    QPushButton* addTargetButton(QBoxLayout* layout, const LaunchTarget& target, int imageNumber);
    // The control that has the focus when the screen opens.
    void setStartFocus(QPushButton* button) { m_startFocus = button; }
    void runTarget(const LaunchTarget& target, FollowUp followUp);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  public slots:
    void done(int result) override;

  private:
    QPushButton* makeButton(const LaunchTarget& target, FollowUp followUp);
    void buildMonthLabel();
    void activated();
    void focusWindowChanged(QWindow* window);
    void exitScreen();

    ShellContext& m_context;
    MainWindow& m_mainWindow;
    QBoxLayout* m_content;
    QLabel* m_monthLabel;
    QLabel* m_dateLabel;
    QPointer<QPushButton> m_startFocus;
    std::vector<QPushButton*> m_monthButtons;
    std::vector<QPushButton*> m_commandButtons;
};

}  // namespace quvel::shell::forms
