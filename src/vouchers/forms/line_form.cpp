#include "vouchers/forms/line_form.h"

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
#include "platform/ui/screen_text.h"
#include "vouchers/forms/discard_keys.h"
#include "vouchers/forms/form_fields.h"
#include "vouchers/header_procedures.h"
#include "vouchers/line_entry.h"
#include "vouchers/line_procedures.h"

namespace quvel::vouchers::forms {

namespace {

using data::VoucherKind;

// The heading label of the form: the kind's entry.
std::string_view heading(VoucherKind kind) {
    switch (kind) {
        case VoucherKind::PT:
            return "ÑÒNH KHOAÛN PHIEÁU THU";
        case VoucherKind::PC:
            return "ÑÒNH KHOAÛN PHIEÁU CHI";
        case VoucherKind::BC:
            return "ÑÒNH KHOAÛN BAÙO COÙ";
        case VoucherKind::BN:
            return "ÑÒNH KHOAÛN BAÙO NÔÏ";
        case VoucherKind::BT:
            return "ÑÒNH KHOAÛN BAÙN THIEÁU";
        case VoucherKind::MT:
            return "ÑÒNH KHOAÛN MUA THIEÁU";
        case VoucherKind::PK:
            break;
    }
    return "ÑÒNH KHOAÛN PHIEÁU KHAÙC";
}

}  // namespace

LineForm::LineForm(VoucherList& list, LineDraft draft, Prompter& prompter, LineLookups lookups,
                   QWidget* parent)
    : QDialog(parent),
      m_list(list),
      m_draft(std::move(draft)),
      m_prompter(prompter),
      m_lookups(std::move(lookups)) {
    const VoucherKind kind = list.kind().kind;
    setObjectName(QString::fromLatin1(list.kind().code.data(), 2) + QStringLiteral("_CT_F3"));
    setModal(true);
    setWindowTitle(ui::screenText(text::Code::Tcvn3, m_draft.caption));

    auto* title = new QLabel(vniText(text::vni(heading(kind))), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setAlignment(Qt::AlignCenter);

    m_debit = editBox(this, "tkno", 8);
    upperCase(m_debit);
    m_debitName = editBox(this, "tentkno", 80, true);
    m_credit = editBox(this, "tkco", 8);
    m_creditName = editBox(this, "tentkco", 80, true);
    m_debitAmount = editBox(this, "stno", 19);
    m_creditAmount = editBox(this, "stco", 19);
    m_description = editBox(this, "diengiai", 85);
    m_rate = editBox(this, "tygia", 15);
    m_currency = editBox(this, "dvnt", 3);
    m_foreign = editBox(this, "stnont", 19);
    m_customer = editBox(this, "makh", 15);
    upperCase(m_customer);
    m_customerName = editBox(this, "tenkh", 80, true);
    m_customerAddress = editBox(this, "diachi", 80, true);

    m_debit->setText(QString::fromLatin1(text::trimmed(m_draft.tkno).c_str()));
    m_credit->setText(QString::fromLatin1(text::trimmed(m_draft.tkco).c_str()));
    m_debitAmount->setText(shownNumber(m_draft.stno, 0));
    m_creditAmount->setText(shownNumber(m_draft.stco, 0));
    m_description->setText(trimmedVni(m_draft.diengiai));
    m_rate->setText(shownNumber(m_draft.tygia, 2));
    m_currency->setText(trimmedVni(m_draft.dvnt));
    m_foreign->setText(shownNumber(m_draft.stnont, 2));
    m_customer->setText(trimmedVni(m_draft.makh));

    auto pair = [this](QLineEdit* code, QLineEdit* name) {
        auto* row = new QHBoxLayout;
        row->addWidget(code);
        row->addWidget(name, 1);
        return row;
    };
    auto* fields = new QFormLayout;
    fields->addRow(vniText(text::vni("Taøi khoaûn nôï:")), pair(m_debit, m_debitName));
    fields->addRow(vniText(text::vni("Taøi khoaûn coù:")), pair(m_credit, m_creditName));
    fields->addRow(vniText(text::vni("Soá tieàn nôï:")), m_debitAmount);
    fields->addRow(vniText(text::vni("Soá  tieàn coù:")), m_creditAmount);
    fields->addRow(vniText(text::vni("Dieãn giaûi:")), m_description);
    const bool activities = kind != VoucherKind::BT && kind != VoucherKind::MT;
    if (activities) {
        m_activity = editBox(this, "mahd", 2);
        upperCase(m_activity);
        m_activityName = editBox(this, "tenhd", 80, true);
        m_activity->setText(trimmedVni(m_draft.mahd));
        m_activityLabel = new QLabel(vniText(text::vni("Hoaït ñoäng:")), this);
        fields->addRow(m_activityLabel, pair(m_activity, m_activityName));
    }
    fields->addRow(vniText(text::vni("Tyû gía:")), m_rate);
    fields->addRow(vniText(text::vni("Ñôn vò ngoaïi teä:")), m_currency);
    fields->addRow(vniText(text::vni("Soá tieàn:")), m_foreign);
    fields->addRow(vniText(text::vni("Maõ khaùch haøng:")), m_customer);
    fields->addRow(QString(), m_customerName);
    fields->addRow(QString(), m_customerAddress);

    m_buttons = new ui::CmgNhanHuy(this);
    connect(m_buttons, &ui::CmgNhanHuy::accepted, this, [this] { save(); });
    connect(m_buttons, &ui::CmgNhanHuy::cancelled, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(fields);
    layout->addWidget(m_buttons, 0, Qt::AlignHCenter);

    for (QLineEdit* watched : {m_debit, m_credit, m_customer, m_foreign, m_currency})
        watched->installEventFilter(this);
    if (m_activity) m_activity->installEventFilter(this);
}

void LineForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The other voucher's activity shows only on a cash or bank line; each activation hides it
    // until an account field is left.
    setActivityShown(false);
}

bool LineForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == m_currency) enterCurrency();
    if (leftForAnotherField(event)) {
        if (watched == m_debit)
            leaveDebit();
        else if (watched == m_credit)
            leaveCredit();
        else if (watched == m_activity)
            leaveActivity();
        else if (watched == m_customer)
            leaveCustomer();
        else if (watched == m_foreign)
            leaveForeignAmount();
    }
    return QDialog::eventFilter(watched, event);
}

std::string LineForm::bytesOf(QLineEdit* edit, int width) const {
    auto bytes = text::encodeForField(text::Code::Vni, edit->text().toStdString(), width);
    return bytes ? *bytes : std::string();
}

void LineForm::lookupAccount(QLineEdit* code, QLineEdit* name) {
    const std::string typed = text::trimmed(code->text().toStdString());
    const shell::LookupChoice choice = lookupCodeField(
        m_list.tk(), "sotk", "tentk", 8, shell::LookupVariant::Full, typed, m_lookups.accounts);
    code->setText(QString::fromLatin1(text::trimmed(choice.code).c_str()));
    name->setText(trimmedVni(choice.name));
}

bool LineForm::onCashOrBank(const QString& account) {
    table::Table& settings = m_list.bienchung();
    settings.goTop();
    if (settings.eof()) return false;
    const std::string number = account.trimmed().toStdString();
    auto same = [&number](const std::string& role) {
        return number.size() >= 3 && role.size() >= 3 && number.compare(0, 3, role, 0, 3) == 0;
    };
    return same(settings.getString("tk_thuchi")) || same(settings.getString("tk_tiengoi"));
}

void LineForm::setActivityShown(bool shown) {
    if (m_list.kind().kind != VoucherKind::PK || !m_activity) return;
    m_activityLabel->setVisible(shown);
    m_activity->setVisible(shown);
    m_activityName->setVisible(shown);
}

void LineForm::leaveDebit() {
    lookupAccount(m_debit, m_debitName);
    setActivityShown(onCashOrBank(m_debit->text()));
}

void LineForm::leaveCredit() {
    lookupAccount(m_credit, m_creditName);
    if (text::trimmed(m_description->text().toStdString()).empty()) {
        const std::string proposal = standardEntryText(m_list, m_debit->text().toStdString(),
                                                       m_credit->text().toStdString());
        if (!proposal.empty()) m_description->setText(trimmedVni(proposal));
    }
    // The credit side shows the other voucher's activity on a cash or bank line, never hides it.
    if (onCashOrBank(m_credit->text())) setActivityShown(true);
}

void LineForm::leaveActivity() {
    const shell::LookupChoice choice =
        lookupCodeField(m_list.hd(), "mahd", "tenhd", 2, shell::LookupVariant::Short,
                        bytesOf(m_activity, 2), m_lookups.activities);
    m_activity->setText(trimmedVni(choice.code));
    m_activityName->setText(trimmedVni(choice.name));
}

void LineForm::leaveCustomer() {
    const std::string code = bytesOf(m_customer, 15);
    if (m_list.kind().kind == VoucherKind::PK && text::trimmed(code).empty()) {
        m_customer->clear();
        m_customerName->clear();
        m_customerAddress->clear();
        m_list.seekCustomer("");
        return;
    }
    m_customer->setText(trimmedVni(lookupCustomer(m_list, code, m_lookups.customers)));
    table::Table& kh = m_list.kh();
    const bool found = !kh.eof() && !kh.bof();
    m_customerName->setText(found ? trimmedVni(kh.getString("tenkh")) : QString());
    m_customerAddress->setText(found ? trimmedVni(kh.getString("diachi")) : QString());
}

void LineForm::leaveForeignAmount() {
    const text::Decimal foreign = typedNumber(m_foreign);
    m_rate->setText(shownNumber(exchangeRate(typedNumber(m_debitAmount), foreign), 2));
    if (foreign.isZero()) m_currency->clear();
}

void LineForm::enterCurrency() {
    const std::string proposal = proposedCurrency(m_list, bytesOf(m_currency, 3));
    m_currency->setText(trimmedVni(proposal));
}

int LineForm::save() {
    discardPendingKeys();
    LineDraft draft = m_draft;
    draft.tkno = bytesOf(m_debit, 8);
    draft.tkco = bytesOf(m_credit, 8);
    if (!readTypedNumbers({{m_debitAmount, &draft.stno},
                           {m_creditAmount, &draft.stco},
                           {m_rate, &draft.tygia},
                           {m_foreign, &draft.stnont}},
                          m_prompter))
        return kRefused;
    draft.stcont = draft.stnont;
    draft.diengiai = bytesOf(m_description, 85);
    if (m_activity) draft.mahd = bytesOf(m_activity, 2);
    draft.dvnt = bytesOf(m_currency, 3);
    draft.makh = bytesOf(m_customer, 15);
    const int result = saveLine(m_list, draft, m_prompter);
    if (result == kSaved) QDialog::accept();
    return result;
}

}  // namespace quvel::vouchers::forms
