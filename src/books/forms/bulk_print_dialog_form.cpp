/*
 * Builds the dialog from an InChungtu, lets the user edit it, and reads the boxes back into a new
 * InChungtu of fixed-width texts. Stored bytes become screen text on the way in through shown(),
 * and the kind is turned back into VNI bytes on the way out by kindCode(). That function also
 * serves the event filter, so the name displayed and the value returned come from the same reading
 * of the list. How the form was closed is kept by m_end.
 */
#include "books/forms/bulk_print_dialog_form.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "books/bulk_print_kind.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/dialog_end.h"
#include "platform/ui/entry_rules.h"
#include "platform/ui/field_row.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/upper_case.h"

namespace quvel::books::forms {

namespace {

QString shown(const std::string& vniBytes) { return ui::screenText(text::Code::Vni, vniBytes); }

}  // namespace

BulkPrintDialogForm::BulkPrintDialogForm(QWidget* parent, const InChungtu& values)
    : QDialog(parent) {
    setObjectName(QStringLiteral("BulkPrintDialog"));
    // The title literal is TCVN3, unlike the VNI labels, so it cannot go through shown().
    setWindowTitle(ui::screenText(text::Code::Tcvn3, text::tcvn3("Chän th«ng sè")));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    m_form = new QFormLayout;
    column->addLayout(m_form);

    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("loaict1"));
    // Editable with NoInsert: a typed code stays in the edit field and is not added to the list.
    m_kind->setEditable(true);
    m_kind->setInsertPolicy(QComboBox::NoInsert);
    // The length is passed along with the pointer, so the code need not end in a null character.
    for (const BulkPrintKind& kind : bulkPrintKinds())
        m_kind->addItem(
            QString::fromLatin1(kind.info->code.data(), static_cast<int>(kind.info->code.size())));
    // Set after the items are added, because the first item put into an empty combo box becomes
    // current and would replace the text.
    m_kind->setEditText(shown(text::trimRight(values.loaict1)));
    m_kind->installEventFilter(this);
    ui::upperCaseAsTyped(m_kind);
    m_kindName = ui::sideBox(this, QStringLiteral("txtLoaict"));
    auto* line = new QWidget(this);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_kind, 1);
    layout->addWidget(m_kindName, 3);
    m_form->addRow(new QLabel(shown(text::vni("Chöùng töø:")), this), line);

    m_tuso = addNumber("tuso1", "Töø soá:", values.tuso1);
    m_denso = addNumber("denso1", "Ñeán soá:", values.denso1);

    m_end.addButtons(this, column);
    ui::EntryRules::install(this);
}

QLineEdit* BulkPrintDialogForm::addNumber(const char* name, const char* labelVni,
                                          const std::string& value) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    // Four digits, none of them required (the "9999" of the settings' number boxes).
    box->setInputMask(QStringLiteral("0000"));
    box->setText(QString::fromStdString(text::trimmed(value)));
    m_form->addRow(new QLabel(shown(text::vni(labelVni)), this), box);
    return box;
}

std::string BulkPrintDialogForm::kindCode() const {
    return ui::storedText(text::Code::Vni, m_kind->currentText().toUpper());
}

InChungtu BulkPrintDialogForm::values(const InChungtu& before) const {
    InChungtu values;
    // Values go back blank-padded to their field widths: a first number typed as 7 returns as 7
    // and three blanks, an empty box as four blanks.
    values.loaict1 = text::padRight(kindCode(), 2);
    values.tuso1 = text::padRight(m_tuso->text().trimmed().toStdString(), 4);
    values.denso1 = text::padRight(m_denso->text().trimmed().toStdString(), 4);
    values.btv = m_end.btv(before.btv);
    return values;
}

bool BulkPrintDialogForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_kind && event->type() == QEvent::FocusOut) {
        const BulkPrintKind* kind = findBulkPrintKind(kindCode());
        // An unknown code clears the name, so a name never stays beside a code it does not belong
        // to.
        m_kindName->setText(kind ? shown(text::vni(kind->name)) : QString());
    }
    // The event is passed on, so the list still does its own focus handling.
    return QDialog::eventFilter(watched, event);
}

}  // namespace quvel::books::forms
