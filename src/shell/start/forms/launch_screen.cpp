/*
 * Builds a dialog of function buttons over the main window and keeps it open until the user leaves
 * it. A click goes to runTarget, which runs the command through ChayChucNang and, if that returns
 * true, clears m_dachay1cn and does the button's follow-up. run() waits in its own event loop; the
 * exit button and the close box both end in done(), whose finished signal stops that loop. The
 * main window's close box is switched on when a launch screen becomes active and off when another
 * form takes the focus. Subclasses add their own buttons after this constructor has run.
 */
#include "shell/start/forms/launch_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/ui/placement.h"
#include "platform/ui/screen_text.h"
#include "shell/start/forms/main_window.h"
#include "shell/forms/resource_images.h"
#include "shell/run_command.h"

namespace quvel::shell::forms {

namespace {

// The buttons' own caption colour; a focused button shows the form's text colour instead.
const QColor kButtonText(0, 0, 128);

QString tcvn3Text(std::string_view bytes) { return ui::screenText(text::Code::Tcvn3, bytes); }

QString nameOf(std::string_view control) {
    return QString::fromLatin1(control.data(), static_cast<qsizetype>(control.size()));
}

// Works on a copy of the button's own palette, so its other colours stay; without a group,
// setColor covers active, inactive and disabled alike.
void setCaptionColour(QPushButton* button, const QColor& colour) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, colour);
    button->setPalette(palette);
}

}  // namespace

LaunchScreen::LaunchScreen(ShellContext& context, MainWindow& mainWindow, bool withHelp)
    : QDialog(&mainWindow), m_context(context), m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("Main"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setWindowIcon(programIcon(context.session));
    if (const QPixmap background = backgroundPicture(context.session); !background.isNull()) {
        QPalette palette = this->palette();
        palette.setBrush(QPalette::Window, QBrush(background));
        setPalette(palette);
        setAutoFillBackground(true);
    }

    auto* page = new QVBoxLayout(this);
    page->setSizeConstraint(QLayout::SetFixedSize);  // not resizable
    m_content = new QHBoxLayout;
    page->addLayout(m_content);

    auto* labels = new QHBoxLayout;
    m_monthLabel = new QLabel(this);
    m_monthLabel->setObjectName(QStringLiteral("lblThangLV"));
    m_dateLabel = new QLabel(this);
    m_dateLabel->setObjectName(QStringLiteral("lblNgayThang"));
    m_dateLabel->setText(
        tcvn3Text(text::tcvn3("Ngµy hÖ thèng ") + text::formatDate(context.clock.today())));
    labels->addWidget(m_monthLabel);
    labels->addStretch();
    labels->addWidget(m_dateLabel);
    page->addLayout(labels);

    auto* buttons = new QHBoxLayout;
    for (const auto& target : sharedTargets()) {
        // The same test picks the follow-up and the list; eventFilter later knows a month button
        // by its being in m_monthButtons. A target with a form gets Caption first, whatever its
        // name.
        const bool month = target.name == "ThangTiep" || target.name == "ThangTruoc";
        QPushButton* button = makeButton(target, target.form ? FollowUp::Caption
                                                 : month     ? FollowUp::Redraw
                                                             : FollowUp::None);
        (month ? m_monthButtons : m_commandButtons).push_back(button);
        buttons->addWidget(button);
    }
    if (withHelp) {
        QPushButton* help = makeButton(helpTarget(), FollowUp::None);
        m_commandButtons.push_back(help);
        buttons->addWidget(help);
    }
    auto* exit = new QPushButton(tcvn3Text(text::tcvn3("Tho¸t ra")), this);
    exit->setObjectName(QStringLiteral("cmdThoat"));
    m_commandButtons.push_back(exit);
    connect(exit, &QPushButton::clicked, this, &LaunchScreen::exitScreen);
    buttons->addWidget(exit);
    page->addLayout(buttons);

    // These loops reach just the buttons made so far; those a subclass adds later get their colour
    // and filter in addTargetButton.
    for (QPushButton* button : m_monthButtons) button->installEventFilter(this);
    for (QPushButton* button : m_commandButtons) {
        setCaptionColour(button, kButtonText);
        button->installEventFilter(this);
    }
    for (QPushButton* button : m_monthButtons) setCaptionColour(button, kButtonText);
    buildMonthLabel();
    // A month roll writes the main caption again: the label follows the month it names.
    connect(&m_mainWindow, &QWidget::windowTitleChanged, this, [this] { buildMonthLabel(); });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &LaunchScreen::focusWindowChanged);
}

// Leaves placing, colour, event filter and list entry to the caller. The click handler holds a
// copy of the target, so the reference passed in need not outlive this call.
QPushButton* LaunchScreen::makeButton(const LaunchTarget& target, FollowUp followUp) {
    auto* button = new QPushButton(tcvn3Text(text::tcvn3(target.caption)), this);
    button->setObjectName(nameOf(target.control));
    connect(button, &QPushButton::clicked, this,
            [this, target, followUp] { runTarget(target, followUp); });
    return button;
}

// Gives a subclass's button what the constructor gave its own. An imageNumber of 3 puts a label
// named Image3 before the button; 0 leaves the button alone in its row.
QPushButton* LaunchScreen::addTargetButton(QBoxLayout* layout, const LaunchTarget& target,
                                           int imageNumber) {
    auto* row = new QHBoxLayout;
    if (imageNumber > 0) {
        // Pressing a picture does nothing: the control it would hand the focus to is not here.
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image%1").arg(imageNumber));
        image->setPixmap(buttonPicture(m_context.session));
        row->addWidget(image);
    }
    QPushButton* button = makeButton(target, FollowUp::None);
    button->setMinimumWidth(220);
    setCaptionColour(button, kButtonText);
    button->installEventFilter(this);
    m_commandButtons.push_back(button);
    row->addWidget(button, 1);
    layout->addLayout(row);
    return button;
}

// Finds a button by the control name makeButton gave it; null when there is none, so the button
// has to be made before it is looked up.
QPushButton* LaunchScreen::button(const QString& objectName) const {
    return findChild<QPushButton*>(objectName);
}

QString LaunchScreen::activeCaption() const {
    const Session& session = m_context.session;
    // The title is in TCVN3 and the company name in VNI, so each is converted by itself before
    // they are joined.
    return tcvn3Text(session.m_tenct + " - ") +
           ui::screenText(text::Code::Vni, text::trimRight(session.m_tencongty));
}

void LaunchScreen::buildMonthLabel() {
    const Session& session = m_context.session;
    m_monthLabel->setText(tcvn3Text(text::tcvn3("Th¸ng ®ang lµm viÖc ") + session._th +
                                    text::tcvn3(" n¨m ") + session._nm));
}

void LaunchScreen::runTarget(const LaunchTarget& target, FollowUp followUp) {
    // On false nothing changes. On true the flag is cleared, since the exit button and the main
    // window's close box refuse while it is set; Caption also redraws, because it is not None.
    if (!ChayChucNang(m_context, launchCommand(m_context.session, target))) return;
    m_context.session.m_dachay1cn = false;
    if (followUp == FollowUp::Caption) setWindowTitle(activeCaption());
    if (followUp != FollowUp::None) update();
}

// QDialog::exec() would make the dialog modal and block the main window's menu, hence the local
// loop. The size is settled before placing, because centring depends on it, and the first title
// gives way to activeCaption() on activation.
void LaunchScreen::run() {
    setWindowTitle(tcvn3Text(m_context.session._ctieudemain));
    adjustSize();
    ui::placeForm(this, nullptr);  // centred on the screen
    show();
    raise();
    activateWindow();
    if (m_startFocus) m_startFocus->setFocus();
    // If the screen was closed while being shown, finished has already been sent, and a loop
    // started now would wait for it in vain.
    if (!isVisible()) return;
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

void LaunchScreen::activated() {
    // Takes back what focusWindowChanged did to the close box and the wait cursor that
    // MainWindow::prepare() set.
    m_mainWindow.setCloseBoxEnabled(true);
    m_mainWindow.unsetCursor();
    setWindowTitle(activeCaption());
}

bool LaunchScreen::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) activated();
    return QDialog::event(event);
}

// Another form coming in front takes the close box away; the main window itself, its menus and
// tool tips do not, nor does another program, nor another launch screen, which gives the close
// box back itself as it becomes active.
void LaunchScreen::focusWindowChanged(QWindow* window) {
    // Qt passes null when the focus leaves the program. A hidden screen must not act, or one
    // already closed would switch the close box off again.
    if (!window || !isVisible()) return;
    if (window->type() == Qt::Popup || window->type() == Qt::ToolTip) return;
    if (window == windowHandle() || window == m_mainWindow.windowHandle()) return;
    // Finds the other screens because the constructor makes the main window their parent. A screen
    // without a native window has a null handle, which cannot match here.
    for (const LaunchScreen* screen : m_mainWindow.findChildren<LaunchScreen*>())
        if (window == screen->windowHandle()) return;
    m_mainWindow.setCloseBoxEnabled(false);
}

bool LaunchScreen::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool in = event->type() == QEvent::FocusIn;
        const bool month =
            std::find(m_monthButtons.begin(), m_monthButtons.end(), button) != m_monthButtons.end();
        // A focused button, a month button too, shows the form's text colour: never the washed-out
        // disabled one, which would make an enabled button look as if it could not be pressed.
        setCaptionColour(button, in ? palette().color(QPalette::WindowText) : kButtonText);
        if (in && month) buildMonthLabel();
    }
    return QDialog::eventFilter(watched, event);
}

void LaunchScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;  // the screen closes only by its exit or close box
    QDialog::keyPressEvent(event);
}

void LaunchScreen::exitScreen() {
    // Refused while the flag is set, so that the screen does not go away under a function that is
    // still running.
    if (!m_context.session.m_dachay1cn) done(QDialog::Rejected);
}

void LaunchScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    done(QDialog::Rejected);
}

void LaunchScreen::done(int result) {
    // Done before finished is sent: once the screen is gone, its activation can no longer switch
    // the close box back on.
    m_mainWindow.setCloseBoxEnabled(true);
    QDialog::done(result);
}

}  // namespace quvel::shell::forms
