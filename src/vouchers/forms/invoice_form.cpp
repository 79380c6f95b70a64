/*
 * Edits one invoice line of a voucher: the constructor loads a draft into the boxes, focus events
 * run the field rules, and save reads the boxes back for saveInvoice. The rules feed each other
 * down the form: the goods group sets the rate, and goods amount and rate give the VAT proposed on
 * entering its box and checked on leaving it. kh and nhom are shared with the voucher list, and
 * their current rows are the working state: the lookups move them, and names, rate, currency and
 * the visibility of the foreign boxes are read from them.
 */
#include "vouchers/forms/invoice_form.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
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
#include "vouchers/forms/form_fields.h"
#include "vouchers/header_procedures.h"
#include "vouchers/invoice_kind.h"
#include "vouchers/invoice_procedures.h"

namespace quvel::vouchers::forms {

namespace {

using data::VoucherKind;

// In the order of the class drop-down, whose position is the index here: "03" is position 2 and
// takes the third text. A change in the number of texts also needs the items and the bound in
// leaveClass changed.
constexpr std::string_view kClassTexts[] = {
    "Haøng hoùa, dòch vuï duøng rieâng cho SXKD chòu thueá GTGT",
    "Haøng hoùa, dòch vuï duøng rieâng cho SXKD khoâng chòu thueá GTGT",
    "Haøng hoùa, dòch vuï duøng chung cho SXKD chòu thueá GTGT vaø khoâng chòu thueá GTGT",
    "Haøng hoùa, dòch vuï duøng cho döï aùn ñaàu tö hình thaønh TSCÑ"};

}  // namespace

// Requires a list with an invoice table, since ctcthd() is dereferenced for the field widths.
// m_vat starts from m_draft, not from the parameter, which has been moved from by then; this
// relies on m_draft being declared before m_vat in the class.
InvoiceForm::InvoiceForm(VoucherList& list, InvoiceDraft draft, Prompter& prompter,
                         InvoiceLookups lookups, std::string programTitle, QWidget* parent,
                         InvoiceFormVariant variant)
    : QDialog(parent),
      m_list(list),
      m_draft(std::move(draft)),
      m_prompter(prompter),
      m_lookups(std::move(lookups)),
      m_programTitle(std::move(programTitle)),
      m_vat(m_draft.tienhang, m_draft.ts) {
    const bool payrollCopy = variant == InvoiceFormVariant::PayrollCopy;
    setObjectName(payrollCopy
                      ? QStringLiteral("NV_HD_F3")
                      : QString::fromLatin1(list.kind().code.data(), 2) + QStringLiteral("_HD_F3"));
    setModal(true);
    setWindowTitle(ui::screenText(text::Code::Tcvn3, m_draft.caption));
    auto* title = new ui::TextLabel(vniText(text::vni("CAÄP NHAÄT HOÙA ÑÔN")), this);
    title->setAlignment(Qt::AlignCenter);

    const table::Table& invoices = *list.ctcthd();
    QWidget* typeBox = nullptr;
    // Exactly one of m_type and m_typeChoice is set, and save tells the two variants apart by
    // testing m_type for null.
    if (payrollCopy) {
        m_type = nullptr;
        m_typeChoice = new QComboBox(this);
        m_typeChoice->setObjectName(QStringLiteral("loaihd"));
        for (const char* type : kPayrollInvoiceTypes)
            m_typeChoice->addItem(QString::fromLatin1(type));
        // An opener's type outside the six shows no choice and is kept unless one is picked.
        m_typeChoice->setCurrentIndex(
            m_typeChoice->findText(QString::fromStdString(text::trimmed(m_draft.loaihd))));
        typeBox = m_typeChoice;
    } else {
        m_type = fieldBox(this, invoices, "loaihd");
        typeBox = m_type;
    }
    m_series = fieldBox(this, invoices, "kyhieu");
    upperCase(m_series);
    m_number = fieldBox(this, invoices, "sohd");
    m_date = editBox(this, "ngayhd", 10);
    m_date->setInputMask(QStringLiteral("99/99/9999"));
    m_customer = fieldBox(this, invoices, "makh");
    upperCase(m_customer);
    m_customerName = editBox(this, "tenkh", 60, true);
    m_customerAddress = editBox(this, "diachi", 60, true);
    m_taxCode = editBox(this, "mst", 16, true);
    m_group = fieldBox(this, invoices, "manhom");
    upperCase(m_group);
    m_groupName = editBox(this, "tennhom", 25, true);
    m_goods = fieldBox(this, invoices, "tienhang");
    m_rate = fieldBox(this, invoices, "ts");
    m_vatBox = fieldBox(this, invoices, "thuevat");
    m_declaration = new QComboBox(this);
    m_declaration->setObjectName(QStringLiteral("khaithue"));
    m_declaration->addItems({QStringLiteral("C"), QStringLiteral("K")});
    m_declarationText = editBox(this, "khaithue_text", 10, true);
    m_foreign = fieldBox(this, invoices, "tongcongnt");
    m_currency = editBox(this, "dvnt", 3, true);

    if (m_type) m_type->setText(trimmedVni(m_draft.loaihd));
    m_series->setText(trimmedVni(m_draft.kyhieu));
    m_number->setText(trimmedVni(m_draft.sohd));
    m_date->setText(QString::fromStdString(text::formatDate(m_draft.ngayhd)));
    m_customer->setText(trimmedVni(m_draft.makh));
    m_group->setText(trimmedVni(m_draft.manhom));
    m_goods->setText(shownNumber(m_draft.tienhang, 0));
    m_rate->setText(shownNumber(m_draft.ts, 0));
    m_vatBox->setText(shownNumber(m_draft.thuevat, 0));
    // Any flag other than "K", a blank one included, shows as C, and save then stores "C" for it.
    m_declaration->setCurrentText(m_draft.khaithue == "K" ? QStringLiteral("K")
                                                          : QStringLiteral("C"));
    // The foreign total is shown with two decimals, while the goods amount, rate and VAT are shown
    // with none.
    m_foreign->setText(shownNumber(m_draft.tongcongnt, 2));
    m_currency->setText(trimmedVni(m_draft.dvnt));

    auto pair = [](QWidget* code, QWidget* name) {
        auto* row = new QHBoxLayout;
        row->addWidget(code);
        row->addWidget(name, 1);
        return row;
    };
    auto* fields = new QFormLayout;
    fields->addRow(vniText(text::vni("Loaïi hoùa ñôn:")), typeBox);
    fields->addRow(vniText(text::vni("Kyù hieäu:")), m_series);
    fields->addRow(vniText(text::vni("Soá hoùa ñôn:")), m_number);
    fields->addRow(vniText(text::vni("Ngaøy hoùa ñôn:")), m_date);
    fields->addRow(vniText(text::vni("Maõ khaùch haøng:")), m_customer);
    fields->addRow(QString(), m_customerName);
    fields->addRow(QString(), m_customerAddress);
    fields->addRow(vniText(text::vni("Maõ soá thueá:")), m_taxCode);
    fields->addRow(vniText(text::vni("Maõ nhoùm haøng:")), pair(m_group, m_groupName));
    fields->addRow(vniText(text::vni("Tieàn haøng:")), m_goods);
    fields->addRow(vniText(text::vni("TS(%):")), m_rate);
    fields->addRow(vniText(text::vni("Tieàn thueá VAT:")), m_vatBox);
    fields->addRow(vniText(text::vni("Ñuû ñieàu kieän keâ khai thueá:")),
                   pair(m_declaration, m_declarationText));
    const InvoiceKind* kind = invoiceKind(list.kind().kind);
    // Without the class drop-down m_class and m_classText stay null, so code that uses them has to
    // test m_class first; save then leaves the draft's class as the opener set it.
    if (kind && kind->classColumn && !payrollCopy) {
        m_class = new QComboBox(this);
        m_class->setObjectName(QStringLiteral("phanloai"));
        m_class->addItems({"01", "02", "03", "04"});
        // A blank class is shown as "01". So is one outside the four items: the drop-down cannot
        // be edited, and setCurrentText leaves it on its first item when nothing matches.
        m_class->setCurrentText(QString::fromLatin1(text::trimmed(m_draft.phanloai).empty()
                                                        ? "01"
                                                        : text::trimmed(m_draft.phanloai).c_str()));
        m_classText = editBox(this, "phanloai_text", 90, true);
        fields->addRow(vniText(text::vni("Phaân loaïi keâ khai:")), pair(m_class, m_classText));
        // Watched here and not in the list further down, which installs the filter without a null
        // test.
        m_class->installEventFilter(this);
        // Tab and Enter go down the form as it reads: the class stands above the foreign total.
        QWidget::setTabOrder(m_declaration, m_class);
        QWidget::setTabOrder(m_class, m_foreign);
    }
    m_foreignLabel = new ui::TextLabel(vniText(text::vni("Toång ngoaïi teä:")), this);
    fields->addRow(m_foreignLabel, pair(m_foreign, m_currency));

    m_buttons = new ui::CmgNhanHuy(this);
    connect(m_buttons, &ui::CmgNhanHuy::accepted, this, [this] { save(); });
    connect(m_buttons, &ui::CmgNhanHuy::cancelled, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(fields);
    layout->addWidget(m_buttons, 0, Qt::AlignHCenter);

    for (QWidget* watched : std::initializer_list<QWidget*>{m_customer, m_group, m_rate, m_vatBox,
                                                            m_declaration, m_foreign})
        watched->installEventFilter(this);
    ui::EntryRules::install(this);
}

// Activation comes back each time a message or lookup window closes over the form, so activate
// must be fit to run many times during one edit.
bool InvoiceForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) activate();
    return QDialog::event(event);
}

// Entering matters for the rate and the VAT, leaving for the others, and the VAT box has a rule
// for both. Events are passed on after the rule has run. When there is no class drop-down m_class
// is null, which no watched object equals, so that branch is skipped.
bool InvoiceForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_rate) enterRate();
        if (watched == m_vatBox) enterVat();
    }
    if (leftForAnotherField(event)) {
        if (watched == m_customer) leaveCustomer();
        if (watched == m_group) leaveGroup();
        if (watched == m_vatBox) leaveVat();
        if (watched == m_declaration) leaveDeclaration();
        if (watched == m_class) leaveClass();
        if (watched == m_foreign) leaveForeignTotal();
    }
    return QDialog::eventFilter(watched, event);
}

// Hiding leaves the texts in place, and save reads the amount and currency whether they are
// visible or not.
void InvoiceForm::showForeign(bool shown) {
    m_foreignLabel->setVisible(shown);
    m_foreign->setVisible(shown);
    m_currency->setVisible(shown);
}

void InvoiceForm::activate() {
    // The payment form hides the foreign boxes on every activation, whatever the customer.
    table::Table& kh = m_list.kh();
    // The end tests come first because the row can be read only when kh stands on one. The flag is
    // compared without its trailing blanks, so a stored "C " counts as "C".
    const bool foreign = m_list.kind().kind != VoucherKind::PC && !kh.eof() && !kh.bof() &&
                         text::trimRight(kh.getString("khnt")) == "C";
    showForeign(foreign);
    if (foreign) m_currency->setText(trimmedVni(kh.getString("dvnt")));
}

// The box is rewritten with the code that lookupCustomer returns, so a partly typed code becomes
// the full one. When kh ends up on no row, the name, address and tax code are blanked and the
// foreign boxes hidden, so nothing of the previous customer stays in view.
void InvoiceForm::leaveCustomer() {
    const std::string code = lookupText(m_customer, *m_list.ctcthd());
    m_customer->setText(trimmedVni(lookupCustomer(m_list, code, m_lookups.customers)));
    table::Table& kh = m_list.kh();
    const bool found = !kh.eof() && !kh.bof();
    m_customerName->setText(found ? trimmedVni(kh.getString("tenkh")) : QString());
    m_customerAddress->setText(found ? trimmedVni(kh.getString("diachi")) : QString());
    m_taxCode->setText(found ? trimmedVni(kh.getString("mst")) : QString());
    const bool foreign = found && text::trimRight(kh.getString("khnt")) == "C";
    showForeign(foreign);
    if (foreign) m_currency->setText(trimmedVni(kh.getString("dvnt")));
}

// The lookup leaves nhom on the chosen group, and code, name and rate are then taken from that
// row, replacing a rate typed earlier. If nhom stands on no row, all three boxes keep what they
// had.
void InvoiceForm::leaveGroup() {
    table::Table& nhom = m_list.nhom();
    lookupCodeField(nhom, "manhom", "tennhom", 15, shell::LookupVariant::Short,
                    lookupText(m_group, *m_list.ctcthd()), m_lookups.goodsGroups);
    if (nhom.eof() || nhom.bof()) return;
    m_group->setText(trimmedVni(nhom.getString("manhom")));
    m_groupName->setText(trimmedVni(nhom.getString("tennhom")));
    m_rate->setText(shownNumber(nhom.getNumber("ts"), 0));
    // Written to m_draft, since no box is read back for it; save copies m_draft, and so the name
    // reaches saveInvoice.
    if (m_list.kind().kind == VoucherKind::PC) m_draft.tennhom = nhom.getString("tennhom");
}

// Fetches the rate again from the group's row each time the box is entered, so a rate typed before
// is replaced by the catalog's. With a blank or unknown group the rate stays as it is and the user
// is told.
void InvoiceForm::enterRate() {
    table::Table& nhom = m_list.nhom();
    const std::string code = lookupText(m_group, *m_list.ctcthd());
    if (!text::trimmed(code).empty() &&
        nhom.seek(text::padRight(code, 15), table::SeekMode::Exact)) {
        m_rate->setText(shownNumber(nhom.getNumber("ts"), 0));
        return;
    }
    m_prompter.ThongBao1(text::vni("Maõ nhoùm haøng chöa coù trong danh muïc"), 301);
}

// m_vat was built with the draft's goods amount and rate and decides from the three current
// numbers whether to propose an amount; when it gives none, the VAT in the box stands.
void InvoiceForm::enterVat() {
    if (auto proposal =
            m_vat.enter(typedNumber(m_goods), typedNumber(m_rate), typedNumber(m_vatBox)))
        m_vatBox->setText(shownNumber(*proposal, 0));
}

// Only warns: the typed VAT stays in the box and is what save stores. Blank boxes count as 0 in
// the comparison.
void InvoiceForm::leaveVat() {
    if (typedNumber(m_vatBox) != vatOf(typedNumber(m_goods), typedNumber(m_rate)))
        m_prompter.ThongBao(
            text::vni("Tieàn thueá VAT khoâng ñuùng baèng (tieàn haøng x thueá suaát)"));
}

void InvoiceForm::leaveDeclaration() {
    m_declarationText->setText(
        vniText(text::vni(m_declaration->currentText() == QStringLiteral("C") ? "Coù" : "Khoâng")));
}

void InvoiceForm::leaveClass() {
    // The kinds without a declaration class and the payroll copy have no such boxes.
    if (!m_class) return;
    const int index = m_class->currentIndex();
    // With nothing chosen the index is -1, and the text beside it is left alone.
    if (index >= 0 && index < 4) m_classText->setText(vniText(text::vni(kClassTexts[index])));
}

// The currency goes with the amount: a blank or zero total clears it, so save stores three blanks,
// and any other total takes the currency of kh's current customer.
void InvoiceForm::leaveForeignTotal() {
    table::Table& kh = m_list.kh();
    const bool zero = typedNumber(m_foreign).isZero();
    if (zero || kh.eof() || kh.bof())
        m_currency->clear();
    else
        m_currency->setText(trimmedVni(kh.getString("dvnt")));
}

// Fills a copy of m_draft, so a refusal halfway leaves the opener's values whole for the next
// attempt. Boxes are read in a fixed order and the first failure returns, so the user gets one
// message at a time. Fields without a box pass through from m_draft.
EditResult InvoiceForm::save() {
    ui::discardPendingKeys();
    InvoiceDraft draft = m_draft;
    const table::Table& invoices = *m_list.ctcthd();
    if (m_type) {
        if (!readTexts(invoices, {{m_type, &draft.loaihd}}, m_prompter)) return EditResult::Refused;
    } else if (m_typeChoice->currentIndex() >= 0) {
        draft.loaihd = m_typeChoice->currentText().toStdString();
    }
    if (!readTexts(invoices, {{m_series, &draft.kyhieu}, {m_number, &draft.sohd}}, m_prompter))
        return EditResult::Refused;
    const auto date = ui::takeBoxDate(m_date, m_prompter);
    if (!date) return EditResult::Refused;
    draft.ngayhd = *date;
    std::string currency;
    // The order of the operands is the order of the checks: || stops at the first failure, so the
    // later boxes are not read and add no second message.
    if (!readTexts(invoices, {{m_customer, &draft.makh}, {m_group, &draft.manhom}}, m_prompter) ||
        !readTypedNumbers(invoices,
                          {{m_goods, &draft.tienhang},
                           {m_rate, &draft.ts},
                           {m_vatBox, &draft.thuevat},
                           {m_foreign, &draft.tongcongnt}},
                          m_prompter) ||
        !readTexts(invoices, {{m_currency, &currency}}, m_prompter))
        return EditResult::Refused;
    // Brought to three characters: "USD" stays as it is, and an empty box gives three blanks.
    draft.dvnt = text::padRight(currency, 3);
    draft.khaithue = m_declaration->currentText().toStdString();
    if (m_class) draft.phanloai = m_class->currentText().toStdString();
    const EditResult result = saveInvoice(m_list, draft, m_prompter, m_programTitle);
    // Any other result leaves the form open with what was typed, ready to be corrected and
    // accepted again.
    if (result == EditResult::Saved) QDialog::accept();
    return result;
}

}  // namespace quvel::vouchers::forms
