/*
 * Asks for the password in a modal dialog and returns what was typed. Enter in the entry clicks
 * the button, the button accepts the dialog, and ask() then reads the entry. Checking the text is
 * left to the caller.
 */
#include "shell/start/forms/mat_khau_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text/literal.h"
#include "platform/ui/placement.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/text_label.h"

namespace quvel::shell::forms {

QLineEdit* makePasswordEntry(QWidget* parent, const char* objectName) {
    auto* entry = new QLineEdit(parent);
    entry->setObjectName(QString::fromLatin1(objectName));
    entry->setEchoMode(QLineEdit::Password);
    // 42 is the character code of the asterisk, used in place of the style's own mask character.
    entry->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    entry->setMaxLength(kPasswordEntryLength);
    return entry;
}

MatKhauForm::MatKhauForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MatKhau"));
    setWindowTitle(
        ui::screenText(text::Code::Tcvn3, text::tcvn3("MËt khÈu vµo ch\u00AD¬ng tr×nh")));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    auto* prompt = new ui::TextLabel(
        ui::screenText(text::Code::Tcvn3, text::tcvn3("Mêi b¹n nhËp mËt khÈu")), this);
    prompt->setObjectName(QStringLiteral("lblMatKhau"));
    m_entry = makePasswordEntry(this, "txtMatKhau");
    m_accept =
        new QPushButton(ui::captionText(text::Code::Tcvn3, text::tcvn3("\\<ChÊp nhËn")), this);
    m_accept->setObjectName(QStringLiteral("cmdChapNhan"));
    // Buttons in a dialog are auto-default in Qt. Enter would then press this one through the
    // dialog as well as through the returnPressed connection below.
    m_accept->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_entry);
    layout->addWidget(m_accept, 0, Qt::AlignHCenter);

    connect(m_entry, &QLineEdit::returnPressed, m_accept, &QPushButton::click);
    connect(m_accept, &QPushButton::clicked, this, &QDialog::accept);
}

void MatKhauForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

// The result of exec() is not used: the text is returned however the form was closed, and is empty
// if nothing was typed. Clearing first keeps an earlier attempt from showing up again.
std::string MatKhauForm::ask() {
    m_entry->clear();
    m_entry->setFocus();
    adjustSize();
    ui::placeForm(this, nullptr);  // the main window may not have its maximised size yet
    exec();
    return m_entry->text().toStdString();
}

}  // namespace quvel::shell::forms
