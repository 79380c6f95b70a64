/*
 * Builds the VAT lists' switch form and runs it for two sets of values. The form keeps one Row per
 * switch and finds it by name, so filling, reading back and writing the word box all go through
 * the same string key. An event filter writes the word when a switch loses the focus. Both dialogs
 * follow one order: add switches, finish, set values, exec, read the values back.
 */
#include "ledger/forms/vat_list_dialog_form.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ledger/book_dialog_variables.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/dialog_end.h"
#include "platform/ui/entry_rules.h"
#include "platform/ui/field_row.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/upper_case.h"

namespace quvel::ledger::forms {

VatListDialogForm::VatListDialogForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VatListDialog"));
    setWindowTitle(ui::screenText(text::Code::Tcvn3, text::tcvn3("Chän th«ng sè")));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    m_form = new QFormLayout;
    column->addLayout(m_form);
}

void VatListDialogForm::addSwitch(VatSwitchRow wanted) {
    Row row;
    row.name = wanted.name;
    row.list = new QComboBox(this);
    row.list->setObjectName(QString::fromStdString(wanted.name));
    // Editable, so a value outside the list can be shown and typed; NoInsert keeps Enter from
    // adding that text to the choices.
    row.list->setEditable(true);
    row.list->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& choice : wanted.choices)
        row.list->addItem(QString::fromStdString(choice));
    QLineEdit* edit = row.list->lineEdit();
    ui::upperCaseAsTyped(edit);
    // Both the drop-down and its inner edit are watched, as the focus-out may reach either. Should
    // both report it, the word is just written twice.
    row.list->installEventFilter(this);
    edit->installEventFilter(this);
    row.side = ui::sideBox(this, QString::fromStdString(wanted.wordBox));
    row.word = std::move(wanted.word);
    auto* line = new QWidget(this);
    auto* boxes = new QHBoxLayout(line);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->addWidget(row.list, 2);
    boxes->addWidget(row.side, 3);
    m_form->addRow(new QLabel(ui::screenText(text::Code::Vni, wanted.label), this), line);
    // The row is moved into the vector, but its widgets belong to the dialog, so the pointers stay
    // good when the vector grows.
    m_rows.push_back(std::move(row));
}

void VatListDialogForm::finish() {
    // The cast relies on the constructor having installed a QVBoxLayout as the dialog's layout;
    // another kind of layout there would break it.
    m_buttons = m_end.addButtons(this, static_cast<QBoxLayout*>(layout()));
    ui::EntryRules::install(this);
}

// Gives null for an unknown name; setValue then does nothing, and value and word return an empty
// string.
const VatListDialogForm::Row* VatListDialogForm::rowOf(const std::string& field) const {
    for (const Row& row : m_rows)
        if (row.name == field) return &row;
    return nullptr;
}

void VatListDialogForm::writeWord(const Row& row) {
    // A row without a word function keeps its box as it is. The word is made from value(), so it
    // sees the upper-case stored bytes.
    if (row.word) row.side->setText(ui::screenText(text::Code::Vni, row.word(value(row.name))));
}

void VatListDialogForm::setValue(const std::string& field, std::string_view bytes) {
    // Sets the text and not an index, so a value missing from the choices still shows. The word
    // box is not touched: it stays blank until the switch is left.
    if (const Row* row = rowOf(field))
        row->list->setEditText(ui::screenText(text::Code::Vni, text::trimRight(bytes)));
}

std::string VatListDialogForm::value(const std::string& field) const {
    const Row* row = rowOf(field);
    // Upper-cased here too, since text put in by setValue did not pass through typing: "c " is
    // shown as "c" and comes back as "C".
    return row ? ui::storedText(text::Code::Vni, row->list->currentText().toUpper())
               : std::string();
}

std::string VatListDialogForm::word(const std::string& field) const {
    const Row* row = rowOf(field);
    return row ? ui::storedText(text::Code::Vni, row->side->text()) : std::string();
}

bool VatListDialogForm::btv(bool before) const { return m_end.btv(before); }

// The event is passed on to QDialog in each case, so writing the word never swallows the focus
// change.
bool VatListDialogForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut)
        for (const Row& row : m_rows)
            if (row.list == watched || row.list->lineEdit() == watched) writeWord(row);
    return QDialog::eventFilter(watched, event);
}

namespace {

const std::vector<std::string>& yesNo() {
    static const std::vector<std::string> choices = {"C", "K"};
    return choices;
}

const std::vector<std::string>& layouts() {
    static const std::vector<std::string> choices = {std::string(kPlainVatLayout),
                                                     std::string(kGroupedVatLayout)};
    return choices;
}

// One switch row: the variable, its caption as the dialog writes it, its word box.
void addYesNo(VatListDialogForm& form, const char* name, const char* caption, const char* box) {
    form.addSwitch({name, text::vni(caption), yesNo(), switchWord, box});
}

void addLayout(VatListDialogForm& form) {
    form.addSwitch({"ts5", text::vni("Maãu baùo caùo:"), layouts(), layoutWord, "txtTs5"});
}

}  // namespace

KhoangDaura QtVatListDialogs::khoang_daura(KhoangDaura values) {
    VatListDialogForm form(m_parent);
    addYesNo(form, "ts1", "Baùo caùo TS %:", "txtTs1");
    addYesNo(form, "ts2", "Baùo caùo TS 5%", "txtTs2");
    addYesNo(form, "ts3", "Baùo caùo TS 10%", "txtTs3");
    addYesNo(form, "ts4", "Baùo caùo caùc hoùa ñôn khoâng ñuû ñieàu kieän khai thueá:", "txtTs4");
    addLayout(form);
    form.finish();
    // Pairs each switch with the field it fills, pointing into the local `values`, so one table
    // serves both loops. The names must match those added above: value() gives an empty string for
    // an unknown one, and that would overwrite the field.
    const std::vector<std::pair<const char*, std::string*>> fields = {{"ts1", &values.ts1},
                                                                      {"ts2", &values.ts2},
                                                                      {"ts3", &values.ts3},
                                                                      {"ts4", &values.ts4},
                                                                      {"ts5", &values.ts5}};
    for (const auto& [name, value] : fields) form.setValue(name, *value);
    form.exec();
    // Runs after Cancel too, so edited switches come back either way and the caller has to look at
    // btv.
    for (const auto& [name, value] : fields) *value = form.value(name);
    values.btv = form.btv(values.btv);
    return values;
}

KhoangDauvao QtVatListDialogs::khoang_dauvao(KhoangDauvao values) {
    VatListDialogForm form(m_parent);
    addYesNo(form, "bc1", "Hoùa ñôn GTKT:", "txtBc1");
    addYesNo(form, "bc2", "Hoùa ñôn GTTT:", "txtBc2");
    addYesNo(form, "bc3", "Tôø khai HQ NK:", "txtBc3");
    addYesNo(form, "bc4", "Bieân lai noäp thueá:", "txtBc4");
    addYesNo(form, "bc5", "Giaáy noäp tieàn:", "txtBc5");
    addYesNo(form, "bc6", "Chöùng töø khaùc:", "txtBc6");
    addYesNo(form, "bc7", "Baùo caùo caùc hoùa ñôn khoâng ñuû ñieàu kieän khai thueá:", "txtBc7");
    addYesNo(form, "bc8", "Chæ baùo caùo caùc chöùng töø khoâng ñuû kieän khai thueá:", "txtBc8");
    addLayout(form);
    form.finish();
    // As in khoang_daura, a switch added above needs its pair here, or it opens empty and its
    // choice is lost. The layout switch goes by ts5 in both dialogs.
    const std::vector<std::pair<const char*, std::string*>> fields = {
        {"bc1", &values.bc1}, {"bc2", &values.bc2}, {"bc3", &values.bc3},
        {"bc4", &values.bc4}, {"bc5", &values.bc5}, {"bc6", &values.bc6},
        {"bc7", &values.bc7}, {"bc8", &values.bc8}, {"ts5", &values.ts5}};
    for (const auto& [name, value] : fields) form.setValue(name, *value);
    form.exec();
    for (const auto& [name, value] : fields) *value = form.value(name);
    values.btv = form.btv(values.btv);
    return values;
}

}  // namespace quvel::ledger::forms
