/*
 * Builds the password change form and runs it modally through ask(). The accept button leads to
 * tryAccept(), which closes the form only when passwordChangeRefusal() finds nothing; ask() then
 * reads the entries. The old password is not checked here but by DoiMatKhau, after the form has
 * closed.
 */
#include "shell/start/forms/doi_mat_khau_form.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text/literal.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/placement.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/text_label.h"
#include "shell/start/forms/mat_khau_form.h"

namespace quvel::shell::forms {

namespace {

QString tcvn3Text(std::string_view shown) {
    return ui::screenText(text::Code::Tcvn3, text::tcvn3(shown));
}

}  // namespace

DoiMatKhauForm::DoiMatKhauForm(Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter) {
    setObjectName(QStringLiteral("DoiMatKhau"));
    setWindowTitle(tcvn3Text("§æi mËt khÈu"));
    // Clears this one flag and keeps the dialog's others.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    auto* heading = new ui::TextLabel(tcvn3Text("§æi mËt khÈu"), this);
    heading->setObjectName(QStringLiteral("lblTieuDe"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);

    // Qt's default tab order follows creation, so Tab goes from the old password to the new one,
    // the confirmation and the buttons.
    m_old = makePasswordEntry(this, "txtMatKhauCu");
    m_new = makePasswordEntry(this, "txtMatKhauMoi");
    m_confirmation = makePasswordEntry(this, "txtXacNhan");
    m_buttons = new ui::CmgNhanHuy(this);

    // Has no parent until addLayout() below hands it to the dialog's layout.
    auto* fields = new QFormLayout;
    fields->addRow(tcvn3Text("MËt khÈu cò"), m_old);
    fields->addRow(tcvn3Text("MËt khÈu míi"), m_new);
    fields->addRow(tcvn3Text("X¸c nhËn l¹i"), m_confirmation);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addLayout(fields);
    layout->addWidget(m_buttons, 0, Qt::AlignHCenter);

    // Enter clicks the button rather than calling accept(), so it passes through the same test as
    // the mouse.
    connect(m_confirmation, &QLineEdit::returnPressed, m_buttons->command1(), &QPushButton::click);
    connect(m_buttons, &ui::CmgNhanHuy::accepted, this, &DoiMatKhauForm::tryAccept);
    connect(m_buttons, &ui::CmgNhanHuy::cancelled, this, &QDialog::reject);
}

PasswordChange DoiMatKhauForm::entries() const {
    return {m_old->text().toStdString(), m_new->text().toStdString(),
            m_confirmation->text().toStdString()};
}

// A refusal returns without accept(), which keeps exec() running and the typed entries in place
// for correction.
void DoiMatKhauForm::tryAccept() {
    if (const auto refusal = passwordChangeRefusal(entries())) {
        m_prompter.ThongBao(*refusal);
        return;
    }
    accept();
}

std::optional<PasswordChange> DoiMatKhauForm::ask() {
    m_old->setFocus();
    // The size is settled before the form is placed, so that the position is worked out from the
    // final size.
    adjustSize();
    ui::placeForm(this, parentWidget());
    if (exec() != QDialog::Accepted) return std::nullopt;
    // Closing only hides the dialog, so the entries can still be read after exec().
    return entries();
}

}  // namespace quvel::shell::forms
