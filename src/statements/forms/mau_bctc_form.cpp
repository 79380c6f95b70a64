/*
 * Lets the user pick or type the kind of template to reload, and shows the title of that kind
 * beside it. The constructor takes the starting kind, so the caller only has to run the dialog and
 * then ask for the values. Both the result and the title go through one conversion to upper-case
 * VNI bytes, so they are based on the same text.
 */
#include "statements/forms/mau_bctc_form.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/dialog_end.h"
#include "platform/ui/entry_rules.h"
#include "platform/ui/field_row.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/upper_case.h"
#include "statements/khoang_thang_bctc.h"

namespace quvel::statements::forms {

MauBctcForm::MauBctcForm(QWidget* parent, const MauBctc& values) : QDialog(parent) {
    setObjectName(QStringLiteral("mau_bctc"));
    setWindowTitle(ui::screenText(text::Code::Tcvn3, text::tcvn3("Chän th«ng sè")));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* line = new QHBoxLayout;
    column->addLayout(line);
    line->addWidget(
        new QLabel(ui::screenText(text::Code::Vni, text::vni("Maãu baùo caùo:")), this));

    m_loaibc1 = new QComboBox(this);
    m_loaibc1->setObjectName(QStringLiteral("loaibc1"));
    m_loaibc1->setEditable(true);
    m_loaibc1->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& kind : templateKindList())
        m_loaibc1->addItem(QString::fromStdString(kind));
    // Setting the text directly also shows a kind that is not in the list. The title box stays
    // empty until the list first loses the focus.
    m_loaibc1->setEditText(ui::screenText(text::Code::Vni, text::trimRight(values.loaibc1)));
    // Watching the combo box is enough: Qt makes it the focus proxy of its line edit, so the focus
    // loss arrives here.
    m_loaibc1->installEventFilter(this);
    QLineEdit* typedText = m_loaibc1->lineEdit();
    typedText->setMaxLength(kTemplateKindWidth);
    ui::upperCaseAsTyped(typedText);
    line->addWidget(m_loaibc1, 2);

    m_title = ui::sideBox(this, QStringLiteral("txtTieude"));
    line->addWidget(m_title, 4);

    ui::CmgNhanHuy* buttons = m_end.addButtons(this, column);
    buttons->setObjectName(QStringLiteral("cmgnhan_huy"));
    ui::EntryRules::install(this);
}

std::string MauBctcForm::kind() const {
    return ui::storedText(text::Code::Vni, m_loaibc1->currentText().toUpper());
}

// The old values serve only for btv, which must survive a close by the window box; the kind is
// returned even after Cancel.
MauBctc MauBctcForm::values(const MauBctc& before) const {
    MauBctc values;
    values.loaibc1 = kind();
    values.btv = m_end.btv(before.btv);
    return values;
}

bool MauBctcForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_loaibc1 && event->type() == QEvent::FocusOut)
        m_title->setText(ui::screenText(text::Code::Vni, statementKindTitle(kind())));
    // Passed on in every case, because returning true would keep the event from the combo box.
    return QDialog::eventFilter(watched, event);
}

}  // namespace quvel::statements::forms
