/*
 * Asks for a month range and a statement kind in a modal dialog, converting between stored VNI
 * bytes and screen text on the way in and out. The caller constructs the form, fills it, blocks
 * until it closes and then reads it back, whatever way it was closed. The btv flag alone tells
 * whether the values were accepted. The title box is derived from the kind and follows it only
 * when the focus leaves the kind box, not with each key.
 */
#include "statements/forms/khoang_thang_bctc_form.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/dialog_end.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/entry_rules.h"
#include "platform/ui/field_row.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/upper_case.h"

namespace quvel::statements::forms {

namespace {

QLineEdit* digitsBox(QWidget* parent, const char* name, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    ui::fitTextBox(box, width, true);
    return box;
}

// The captions here mix two encodings, so each call has to name the one its bytes are in; the
// wrong one would show wrong letters.
QLabel* label(QWidget* parent, text::Code code, const std::string& bytes) {
    return new QLabel(ui::screenText(code, bytes), parent);
}

}  // namespace

KhoangThangBctcForm::KhoangThangBctcForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("khoang_thang_bctc"));
    setWindowTitle(ui::screenText(text::Code::Tcvn3, text::tcvn3("Chän th«ng sè")));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    column->addLayout(form);

    // Qt's default tab order follows creation, so the boxes are made in the order they are filled
    // in: month and year from, then month and year to.
    m_th1 = digitsBox(this, "th1", 2);
    m_nm1 = digitsBox(this, "nm1", 4);
    m_th2 = digitsBox(this, "th2", 2);
    m_nm2 = digitsBox(this, "nm2", 4);
    form->addRow(label(this, text::Code::Tcvn3, text::tcvn3("Tõ th¸ng:")), m_th1);
    form->addRow(label(this, text::Code::Tcvn3, text::tcvn3("N¨m:")), m_nm1);
    form->addRow(label(this, text::Code::Tcvn3, text::tcvn3("§Õn th¸ng:")), m_th2);
    form->addRow(label(this, text::Code::Tcvn3, text::tcvn3("N¨m:")), m_nm2);

    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("loaibc1"));
    m_kind->setEditable(true);
    // Without this, pressing Enter on typed text would add it to the list of kinds.
    m_kind->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& kind : statementKindList())
        m_kind->addItem(QString::fromStdString(kind));
    QLineEdit* edit = m_kind->lineEdit();
    edit->setMaxLength(9);
    ui::upperCaseAsTyped(edit);
    // The filter is installed on the combo box and on its inner line edit, and eventFilter accepts
    // a focus loss from either.
    m_kind->installEventFilter(this);
    edit->installEventFilter(this);
    m_title = ui::sideBox(this, QStringLiteral("txtLoaibc"));
    auto* line = new QWidget(this);
    auto* boxes = new QHBoxLayout(line);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->addWidget(m_kind, 2);
    boxes->addWidget(m_title, 5);
    form->addRow(label(this, text::Code::Vni, text::vni("Baùo caùo:")), line);

    m_end.addButtons(this, column);
    ui::EntryRules::install(this);
}

// Trailing blanks are cut so that padding does not fill the length-limited boxes. The title is not
// written here: it stays as it was until the kind box loses the focus.
void KhoangThangBctcForm::setValues(const KhoangThangBctc& values) {
    const auto show = [](QLineEdit* box, const std::string& bytes) {
        box->setText(ui::screenText(text::Code::Vni, text::trimRight(bytes)));
    };
    show(m_th1, values.th1);
    show(m_nm1, values.nm1);
    show(m_th2, values.th2);
    show(m_nm2, values.nm2);
    m_kind->setEditText(ui::screenText(text::Code::Vni, text::trimRight(values.loaibc1)));
}

// Gives the texts as they stand, with no check for an empty month or a reversed range. The
// previous btv is passed in because closing by the window box must leave it unchanged.
KhoangThangBctc KhoangThangBctcForm::values(bool btvBefore) const {
    KhoangThangBctc values;
    values.th1 = ui::storedText(text::Code::Vni, m_th1->text());
    values.nm1 = ui::storedText(text::Code::Vni, m_nm1->text());
    values.th2 = ui::storedText(text::Code::Vni, m_th2->text());
    values.nm2 = ui::storedText(text::Code::Vni, m_nm2->text());
    // Upper-cased again here, so the result does not depend on how the text got into the box.
    values.loaibc1 = ui::storedText(text::Code::Vni, m_kind->currentText().toUpper());
    values.btv = m_end.btv(btvBefore);
    return values;
}

std::string KhoangThangBctcForm::title() const {
    return ui::storedText(text::Code::Vni, m_title->text());
}

// The lookup takes and returns VNI bytes, so the kind is converted to stored form first and the
// title back to screen text.
void KhoangThangBctcForm::writeTitle() {
    m_title->setText(ui::screenText(
        text::Code::Vni,
        statementKindTitle(ui::storedText(text::Code::Vni, m_kind->currentText().toUpper()))));
}

bool KhoangThangBctcForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == m_kind || watched == m_kind->lineEdit()))
        writeTitle();
    // The event is passed on after the title is written, so the box still does its own work on
    // losing the focus.
    return QDialog::eventFilter(watched, event);
}

// The form is local, so its values are read before it is destroyed on return. The result of exec
// is ignored because btv carries the outcome.
KhoangThangBctc QtStatementDialogs::khoang_thang_bctc(KhoangThangBctc values) {
    KhoangThangBctcForm form(m_parent);
    form.setValues(values);
    form.exec();
    return form.values(values.btv);
}

}  // namespace quvel::statements::forms
