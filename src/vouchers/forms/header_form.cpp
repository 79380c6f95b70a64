/*
 * Loads a header draft into edit boxes, reacts when the focus leaves three of them, and gathers
 * the texts into a fresh draft for saveHeader. The current row of kh is the shared state: the
 * customer lookup moves it, and the name, address and tax code boxes are filled from it, not from
 * the draft. kh must therefore stand on the draft's customer before the form is shown, since
 * showEvent reads that row. Those three boxes are display only, and save does not read them.
 */
#include "vouchers/forms/header_form.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/discard_keys.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/entry_rules.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/text_label.h"
#include "platform/ui/upper_case.h"
#include "vouchers/forms/form_fields.h"
#include "vouchers/header_procedures.h"

namespace quvel::vouchers::forms {

namespace {

constexpr int kCustomerWidth = 15;

}  // namespace

// The form is the parent of every box, so Qt deletes them with it and the member pointers own
// nothing. The customer's name, address and tax code stay blank here and are filled once the form
// is shown.
HeaderForm::HeaderForm(VoucherList& list, HeaderDraft draft, Prompter& prompter, const Clock& clock,
                       shell::LookupList customers, QWidget* parent)
    : QDialog(parent),
      m_list(list),
      m_draft(std::move(draft)),
      m_prompter(prompter),
      m_clock(clock),
      m_customers(std::move(customers)) {
    const ListKind& texts = list.texts();
    // Takes just the first two bytes of the code, so a code that starts with PT names the form
    // PT_F3.
    setObjectName(QString::fromLatin1(list.kind().code.data(), 2) + QStringLiteral("_F3"));
    setModal(true);
    setWindowTitle(ui::screenText(text::Code::Tcvn3, m_draft.caption));

    auto* title = new ui::TextLabel(vniText(data::headerTitleBytes(list.kind())), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setAlignment(Qt::AlignCenter);
    QFont bigger = title->font();
    bigger.setBold(true);
    bigger.setPointSize(bigger.pointSize() + 4);
    title->setFont(bigger);

    table::Table& headers = list.ct();
    m_number = editBox(this, "sophieu", 4);
    ui::fitTextBox(m_number, 4, true);
    m_date = editBox(this, "ngay", 10);
    // The mask keeps both slashes in the text even when no digit is typed, so a blank date is not
    // an empty string; read the box through ui::boxDate or ui::takeBoxDate.
    m_date->setInputMask(QStringLiteral("99/99/9999"));
    m_customer = fieldBox(this, headers, "makh");
    ui::upperCaseAsTyped(m_customer);
    m_name = editBox(this, "tenkh", 60, true);
    m_address = editBox(this, "diachi", 60, true);
    m_taxCode = editBox(this, "mst", 16, true);
    m_reason = fieldBox(this, headers, "lydo");
    m_attached = fieldBox(this, headers, "ctkemtheo");

    // The number shows as stored; a closing entry's "KC01" is kept unless it is retyped.
    m_number->setText(QString::fromLatin1(text::trimRight(m_draft.number).c_str()));
    m_date->setText(QString::fromStdString(text::formatDate(m_draft.ngay)));
    m_customer->setText(trimmedVni(m_draft.makh));
    m_reason->setText(trimmedVni(m_draft.lydo));
    m_attached->setText(trimmedVni(m_draft.ctkemtheo));

    auto* fields = new QFormLayout;
    fields->addRow(vniText(text::vni("Soá:")), m_number);
    fields->addRow(vniText(text::vni("Ngaøy:")), m_date);
    fields->addRow(vniText(text::vni(texts.customerCodeLabel)), m_customer);
    fields->addRow(vniText(text::vni(texts.customerNameLabel)), m_name);
    fields->addRow(vniText(text::vni("Ñòa chæ:")), m_address);
    fields->addRow(vniText(text::vni("Maõ soá thueá:")), m_taxCode);
    fields->addRow(vniText(text::vni(texts.reasonLabel)), m_reason);
    fields->addRow(vniText(text::vni("Chöùng töø keøm theo:")), m_attached);

    m_buttons = new ui::CmgNhanHuy(this);
    connect(m_buttons, &ui::CmgNhanHuy::accepted, this, [this] { save(); });
    connect(m_buttons, &ui::CmgNhanHuy::cancelled, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(fields);
    layout->addWidget(m_buttons, 0, Qt::AlignHCenter);

    // Only the boxes with a check on leaving are watched. A new check needs its box added here and
    // a branch in eventFilter.
    for (QLineEdit* watched : {m_number, m_date, m_customer}) watched->installEventFilter(this);
    ui::EntryRules::install(this);
}

void HeaderForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    showCustomer();
}

// The check runs first and the event is then passed on, so the box still handles its own loss of
// focus.
bool HeaderForm::eventFilter(QObject* watched, QEvent* event) {
    if (leftForAnotherField(event)) {
        if (watched == m_number)
            leaveNumber();
        else if (watched == m_date)
            leaveDate();
        else if (watched == m_customer)
            leaveCustomer();
    }
    return QDialog::eventFilter(watched, event);
}

void HeaderForm::leaveNumber() {
    checkNumberField(m_list, m_number->text().toStdString(), m_prompter);
}

// A day the month does not have is told as such, not as a date outside the working month.
void HeaderForm::leaveDate() {
    auto date = ui::boxDate(*m_date);
    if (!date) return m_prompter.ThongBao1(date.message(), ui::kEntryRefusalMode);
    checkDateField(m_list, *date, m_clock, m_prompter);
}

void HeaderForm::showCustomer() {
    table::Table& kh = m_list.kh();
    // Off either end of kh there is no row to read, so the boxes are blanked instead of keeping
    // the previous customer.
    if (kh.eof() || kh.bof()) return clearCustomer();
    m_name->setText(trimmedVni(kh.getString("tenkh")));
    m_address->setText(trimmedVni(kh.getString("diachi")));
    m_taxCode->setText(trimmedVni(kh.getString("mst")));
}

void HeaderForm::clearCustomer() {
    m_name->clear();
    m_address->clear();
    m_taxCode->clear();
}

// A blank code is accepted where the kind makes the customer optional; a code that seekCustomer
// finds is shown at once; the rest goes to the catalog lookup, including a blank code where a
// customer is required.
void HeaderForm::leaveCustomer() {
    const std::string code = lookupText(m_customer, m_list.ct());
    if (m_list.texts().customerOptional && text::trimmed(code).empty()) {
        m_customer->clear();
        m_list.seekCustomer("");
        // Clears directly, because showCustomer would fill the boxes from whatever row kh stands
        // on after the seek.
        return clearCustomer();
    }
    if (!text::trimmed(code).empty() && m_list.seekCustomer(code)) return showCustomer();

    shell::LookupCatalog spec;
    spec.keyField = "makh";
    spec.nameField = "tenkh";
    spec.width = kCustomerWidth;
    spec.kind = shell::LookupVariant::Full;
    const shell::LookupList list =
        m_customers ? m_customers : shell::LookupList([](table::Table&) {});
    shell::LookupChoice choice = shell::lookupCode(m_list.kh(), spec, code, list);
    ui::discardPendingKeys();
    m_customer->setText(trimmedVni(choice.code));
    showCustomer();
}

// Works on a copy of m_draft, so a refused save leaves the opener's values untouched and the next
// attempt starts from them again. The date is read before the texts, and the first refusal ends
// the save.
EditResult HeaderForm::save() {
    ui::discardPendingKeys();
    HeaderDraft draft = m_draft;
    // Goes on as the box shows it, without the trailing blanks the constructor took off: a stored
    // "12  " comes back as "12".
    draft.number = m_number->text().toStdString();
    const auto date = ui::takeBoxDate(m_date, m_prompter);
    if (!date) return EditResult::Refused;
    draft.ngay = *date;
    if (!readTexts(
            m_list.ct(),
            {{m_customer, &draft.makh}, {m_reason, &draft.lydo}, {m_attached, &draft.ctkemtheo}},
            m_prompter))
        return EditResult::Refused;
    const EditResult result = saveHeader(m_list, draft, m_prompter);
    if (result == EditResult::Saved) QDialog::accept();
    return result;
}

}  // namespace quvel::vouchers::forms
