/*
 * Decodes the mode once into icon, button set, focused button and answers, then measures the text
 * and places every child in the rectangles that layoutMessageBox returns. ask() runs the box
 * modally and hands back the stored answer. A button click and the time-out both end in finish(),
 * the one place that records an answer and closes the box; reject() and closeEvent() hold it open
 * until then.
 */
#include "platform/ui/frm_thong_bao1.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "platform/text/literal.h"
#include "platform/ui/message_icon.h"
#include "platform/ui/placement.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/text_label.h"

namespace quvel::ui {

namespace {

constexpr int kBoxFontSize = 10;
constexpr QSize kButtonSize(88, 26);

struct ButtonText {
    const char* objectName;
    const char* shown;  // TCVN3, as written
};
constexpr ButtonText kDongY{"cmdDongY", "§å\\<ng ý"};
constexpr ButtonText kKhong{"cmdKhong", "\\<Kh«ng"};
constexpr ButtonText kBoQua{"cmdBoQua", "\\<Bá qua"};

// The order of a row matters: the constructor uses the same index for the button's rectangle in
// m_layout.buttons and for m_mode.answerOf(). A value outside the enum falls through to the single
// button.
std::vector<ButtonText> buttonRow(MessageBoxMode::Buttons buttons) {
    switch (buttons) {
        case MessageBoxMode::Buttons::Ok:
            return {kDongY};
        case MessageBoxMode::Buttons::OkNo:
            return {kDongY, kKhong};
        case MessageBoxMode::Buttons::OkSkip:
            return {kDongY, kBoQua};
        case MessageBoxMode::Buttons::OkNoSkip:
            return {kDongY, kKhong, kBoQua};
    }
    return {kDongY};
}

}  // namespace

FrmThongBao1::FrmThongBao1(std::string_view text, std::string_view title, int mode,
                           QWidget* mainWindow, int timeoutMs, int x, int y)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_mode(MessageBoxMode::decode(mode)) {
    setObjectName(QStringLiteral("frm_ThongBao1"));
    setModal(true);
    // The font is set before anything is measured, so the text is measured in the font the label
    // inherits.
    QFont boxFont = font();
    boxFont.setPointSize(kBoxFontSize);
    setFont(boxFont);
    setWindowTitle(title.empty() ? QString::fromLatin1(kDefaultTitle.data(), kDefaultTitle.size())
                                 : screenText(text::Code::Tcvn3, title));

    const QPixmap icon = messageIcon(m_mode.icon, style());
    // An empty text becomes one space, so the layout still gets one line to measure.
    const QString message = text.empty() ? QStringLiteral(" ") : screenText(text::Code::Vni, text);
    const QFontMetrics metrics(boxFont);
    // Lines as tall as their highest marks need, the text centred in them: nothing is cut.
    std::vector<int> lineWidths;
    // Each line is measured by itself, because horizontalAdvance does not break at a newline:
    // "ab\ncd" gives two widths, not one.
    for (const QString& line : message.split(QLatin1Char('\n')))
        lineWidths.push_back(metrics.horizontalAdvance(line));
    m_layout = layoutMessageBox(lineWidths, lineHeightFor(boxFont),
                                icon.size(), kButtonSize, m_mode.buttonCount());

    // Without a picture no label is made and iconLabel() stays null.
    if (!icon.isNull()) {
        m_icon = new QLabel(this);
        m_icon->setObjectName(QStringLiteral("imgIcon"));
        m_icon->setPixmap(icon);
        m_icon->setGeometry(m_layout.icon);
    }
    m_text = new QLabel(message, this);
    m_text->setObjectName(QStringLiteral("lblThongBao"));
    m_text->setWordWrap(m_layout.wrapped);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_text->setGeometry(m_layout.text);

    const std::vector<ButtonText> row = buttonRow(m_mode.buttons);
    for (size_t i = 0; i < row.size(); ++i) {
        auto* button =
            new QPushButton(captionText(text::Code::Tcvn3, text::tcvn3(row[i].shown)), this);
        button->setObjectName(QString::fromLatin1(row[i].objectName));
        button->setAutoDefault(false);  // Enter is handled below, for the focused button only
        button->setGeometry(m_layout.buttons[i]);
        // The answer is worked out now and captured by value, so the click does not depend on the
        // loop's index.
        const int answer = m_mode.answerOf(static_cast<int>(i));
        connect(button, &QPushButton::clicked, this, [this, answer] { finish(answer); });
        m_buttons.push_back(button);
    }

    setFixedSize(m_layout.form);
    placeForm(this, mainWindow, x, y);
    // The time runs from construction, not from ask(). With this as the context, the call is
    // dropped if the box is destroyed first.
    if (timeoutMs > 0) QTimer::singleShot(timeoutMs, this, [this] { finish(kAnswerSkip); });
}

int FrmThongBao1::ask() {
    exec();
    return m_answer;
}

void FrmThongBao1::finish(int answer) {
    // The first answer wins: a time-out that fires after a click, or a click after the time-out,
    // changes nothing. The flag is set before done() so that closeEvent() lets a close raised by
    // it through.
    if (m_finishing) return;
    m_finishing = true;
    m_answer = answer;
    done(QDialog::Accepted);
}

void FrmThongBao1::reject() {}

void FrmThongBao1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    // QDialog would press a default button on Enter, so the key stops here even when none of the
    // buttons has the focus.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        for (QPushButton* button : m_buttons)
            if (focusWidget() == button) button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmThongBao1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // m_mode.focused must be an index within the row, as at() throws otherwise.
    m_buttons.at(m_mode.focused)->setFocus(Qt::OtherFocusReason);
}

void FrmThongBao1::closeEvent(QCloseEvent* event) {
    if (!m_finishing) event->ignore();
}

}  // namespace quvel::ui
