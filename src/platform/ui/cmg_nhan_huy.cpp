/*
 * Builds the accept and cancel buttons and reports their clicks as the accepted and cancelled
 * signals. Mouse, Enter on a focused button and Esc all go through click(), so the form has one
 * path to handle for each button, whichever way it was pressed.
 */
#include "platform/ui/cmg_nhan_huy.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

#include "platform/text/literal.h"
#include "platform/ui/screen_text.h"

namespace quvel::ui {

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const char* shownTcvn3) {
    auto* button = new QPushButton(captionText(text::Code::Tcvn3, text::tcvn3(shownTcvn3)), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter in a text
    // box could then press it.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace

CmgNhanHuy::CmgNhanHuy(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cmgnhan_huy"));
    m_accept = makeButton(this, "Command1", "\\<ChÊp nhËn");
    m_cancel = makeButton(this, "Command2", "\\<Hñy bá");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_accept);
    row->addWidget(m_cancel);
    // A push button that is not auto-default ignores Enter even with the focus, so the filter has
    // to supply that press.
    m_accept->installEventFilter(this);
    m_cancel->installEventFilter(this);
    connect(m_accept, &QPushButton::clicked, this, &CmgNhanHuy::accepted);
    connect(m_cancel, &QPushButton::clicked, this, &CmgNhanHuy::cancelled);

    // The form's cancel button: Esc anywhere in the form presses it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Window context makes Esc work wherever the focus is in the window, not just on this pair.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, m_cancel, [this] {
        // click() would still work on a hidden button, so visibility is tested as well.
        if (m_cancel->isVisible() && m_cancel->isEnabled()) m_cancel->click();
    });
}

// Not being default buttons, neither answers Enter unless it has the focus itself.
bool CmgNhanHuy::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (watched == m_accept) m_accept->click();
    if (watched == m_cancel) m_cancel->click();
    // True consumes the key, so that the Enter that pressed a button does not travel on to the
    // dialog.
    return watched == m_accept || watched == m_cancel;
}

}  // namespace quvel::ui
