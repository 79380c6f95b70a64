/*
 * Shows the report entries as labels, with a transparent button over each that receives the mouse
 * and keyboard. The event filter turns a button's events into its index, which hover and showFocus
 * use to restyle the label at the same position. Hovering starts the timer, and tick() clears the
 * bold entry once the mouse has left; a click is passed on as chosen(index).
 */
#include "shell/start/forms/report_list.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/text/literal.h"
#include "platform/ui/screen_text.h"

namespace quvel::shell::forms {

namespace {
// tick() finds out by this text whether the mouse is over an entry, so the control names of the
// targets have to contain it.
constexpr const char* kButtonPrefix = "cmdReport";
}  // namespace

ReportList::ReportList(const std::vector<LaunchTarget>& entries, QWidget* parent)
    : QFrame(parent), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("shpReport"));
    // The selector keeps the border on the frame itself; without it the labels, which are QFrames
    // too, would be given one.
    setStyleSheet(QStringLiteral("#shpReport { border: 1px solid gray; border-radius: 10px; }"));
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kHoverTickMs);
    connect(m_timer, &QTimer::timeout, this, &ReportList::tick);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    for (size_t i = 0; i < entries.size(); ++i) {
        const int index = static_cast<int>(i);
        auto* entry = new QWidget(this);
        auto* cell = new QGridLayout(entry);
        cell->setContentsMargins(0, 0, 0, 0);
        auto* label =
            new QLabel(ui::screenText(text::Code::Tcvn3, text::tcvn3(entries[i].caption)), entry);
        label->setObjectName(QStringLiteral("lblReport%1").arg(index));
        auto* button = new QPushButton(entry);
        button->setObjectName(QString::fromLatin1(
            entries[i].control.data(), static_cast<qsizetype>(entries[i].control.size())));
        button->setFlat(true);
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: transparent; border: none; }"));
        for (QWidget* part : {static_cast<QWidget*>(label), static_cast<QWidget*>(button)})
            part->setCursor(Qt::PointingHandCursor);
        // Label and button share one grid cell, so the button covers the text exactly; it is
        // raised to get the mouse first.
        cell->addWidget(label, 0, 0);
        cell->addWidget(button, 0, 0);
        button->raise();
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, index] {
            // The hover state is cleared before the signal, because the receiver may run a whole
            // function before it returns.
            m_timer->stop();
            clearBold();
            emit chosen(index);
        });
        column->addWidget(entry);
        m_labels.push_back(label);
        m_buttons.push_back(button);
        // Comes after both lists have grown, since showFocus reads them at this index and at()
        // throws beyond the end.
        showFocus(index, false);
    }
}

bool ReportList::isBold(int index) const { return m_labels.at(index)->font().bold(); }

void ReportList::setBold(int index, bool bold) {
    QLabel* label = m_labels.at(index);
    if (label->font().bold() == bold) return;
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

void ReportList::clearBold() {
    for (int i = 0; i < count(); ++i) setBold(i, false);
}

void ReportList::hover(int index) {
    // The timer is already running for a bold entry. Going from entry 2 to entry 5 clears 2, makes
    // 5 bold and starts the 200 ms anew.
    if (isBold(index)) return;
    clearBold();
    setBold(index, true);
    m_timer->start();
}

void ReportList::tick() {
    // Null when no widget of this program is under the mouse. Leaving an entry is not handled as
    // an event, so the bold text goes at the next tick, up to 200 ms later.
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (under && under->objectName().contains(QLatin1String(kButtonPrefix))) return;
    clearBold();
    m_timer->stop();
}

void ReportList::showFocus(int index, bool focused) {
    const QPushButton* button = m_buttons.at(index);
    QLabel* label = m_labels.at(index);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     focused ? button->palette().color(QPalette::Active, QPalette::ButtonText)
                             : kReportEntryText);
    label->setPalette(palette);
}

bool ReportList::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < count(); ++i) {
        if (watched != m_buttons[i]) continue;
        switch (event->type()) {
            case QEvent::Enter:
                hover(i);
                break;
            case QEvent::FocusIn:
                showFocus(i, true);
                break;
            case QEvent::FocusOut:
                showFocus(i, false);
                break;
            default:
                break;
        }
    }
    // The event is passed on, so the button still handles its own focus and hover.
    return QFrame::eventFilter(watched, event);
}

}  // namespace quvel::shell::forms
