/*
 * Builds the About box entirely in its constructor: a fixed caption and one centred label showing
 * the session's m_tenct, both turned from TCVN3 into Qt text. The label and the layout are
 * children of the dialog, which deletes them.
 */
#include "shell/start/forms/about_form.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/text/literal.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/text_label.h"
#include "shell/forms/resource_images.h"

namespace quvel::shell::forms {

AboutForm::AboutForm(const Session& session, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(ui::screenText(text::Code::Tcvn3, text::tcvn3("Th«ng tin vÒ t¸c gi¶")));
    // This replaces the whole set of flags, so buttons not listed here are left out.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowIcon(programIcon(session));

    auto* title = new ui::TextLabel(ui::screenText(text::Code::Tcvn3, session.m_tenct), this);
    title->setObjectName(QStringLiteral("lblTenChuongTrinh"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(title, 0, Qt::AlignCenter);
}

}  // namespace quvel::shell::forms
