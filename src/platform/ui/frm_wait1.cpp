#include "platform/ui/frm_wait1.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "platform/base/prompter.h"
#include "platform/ui/message_icon.h"
#include "platform/ui/placement.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/text_label.h"

namespace quvel::ui {

namespace {

constexpr int kNoteFontSize = 11;
constexpr int kFrameInset = 3;

}  // namespace

FrmWait1::FrmWait1(std::string_view text, int mode, int timeoutMs, QWidget* mainWindow, int x,
                   int y)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_modalNote(noteIsModal(mode)),
      m_timeoutMs(timeoutMs < 0 ? 0 : timeoutMs) {
    setObjectName(QStringLiteral("frm_wait1"));
    setModal(m_modalNote);
    setFocusPolicy(Qt::StrongFocus);
    QFont noteFont = font();
    noteFont.setPointSize(kNoteFontSize);
    setFont(noteFont);

    m_text = text.empty() ? QStringLiteral(" ") : screenText(text::Code::Vni, text);
    m_icon = messageIcon(noteIcon(mode), style());
    const QFontMetrics metrics(noteFont);
    // A line as tall as its highest marks need, the text centred in it: nothing is cut.
    m_layout =
        layoutNote(metrics.horizontalAdvance(m_text), lineHeightFor(noteFont), m_icon.size());
    setFixedSize(m_layout.form);
    placeForm(this, mainWindow, x, y);
    if (!m_modalNote) setAttribute(Qt::WA_DeleteOnClose);
    if (m_timeoutMs > 0) QTimer::singleShot(m_timeoutMs, this, &QWidget::close);

    m_closesWithWork = !m_modalNote && m_timeoutMs == 0;
    if (!m_closesWithWork) return;
    qApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        if (!window || window == windowHandle()) return;
        if (window->type() == Qt::Popup || window->type() == Qt::ToolTip) return;
        closeForWork();
    });
    // Direct: the loop is about to wait for the user, and nothing is posted unless it closes.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (!isActiveWindow()) closeForWork();
        });
}

void FrmWait1::closeForWork() {
    if (isVisible()) close();
}

// Another window of the program coming up: the work the note told of has gone on to it.
bool FrmWait1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || watched == this || !watched->isWidgetType()) return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow()) return false;
    const Qt::WindowType type = widget->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip) return false;
    closeForWork();
    return false;
}

void FrmWait1::present() {
    if (m_modalNote) {
        exec();
        return;
    }
    show();
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    // The caller may go on without returning to the event loop: let the note appear now.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A held key's repeats are left over from whatever the user did before the note.
void FrmWait1::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (!event->isAutoRepeat()) close();
}

void FrmWait1::mousePressEvent(QMouseEvent* event) {
    event->accept();
    close();
}

void FrmWait1::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow()) {
        m_wasActive = true;
    } else if (m_wasActive && m_timeoutMs == 0 && isVisible()) {
        close();
    }
}

void FrmWait1::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(QPen(palette().windowText().color(), 1));
    painter.drawRect(rect().adjusted(kFrameInset, kFrameInset, -kFrameInset - 1, -kFrameInset - 1));
    if (!m_icon.isNull()) painter.drawPixmap(m_layout.icon.topLeft(), m_icon);
    painter.drawText(m_layout.text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}

}  // namespace quvel::ui
