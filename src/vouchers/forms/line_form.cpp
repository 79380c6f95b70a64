/*
 * Builds the entry dialog for one posting line of a voucher and turns what is typed back into a
 * draft to be saved. The constructor creates the boxes against the list's line table, fills them
 * from the draft and watches those that have a rule. From then on focus changes drive the work: a
 * rule looks a code up or derives a neighbouring value and writes the result into the boxes.
 * Saving reads the boxes back into a copy of the draft. The voucher kind decides the heading and
 * whether the activity boxes exist; where they don't, their pointers stay null.
 */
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
#include "platform/ui/discard_keys.h"
#include "platform/ui/entry_rules.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/text_label.h"
#include "vouchers/forms/form_fields.h"
#include "vouchers/header_procedures.h"
#include "vouchers/line_entry.h"
#include "vouchers/line_procedures.h"

namespace quvel::vouchers::forms {

namespace {

using data::VoucherKind;

// The heading label of the form: the kind's entry.
std::string_view heading(VoucherKind kind) {
    // PK breaks out to the return below the switch, so a value outside the enumerators also gets
    // that heading and every path returns text.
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

// The draft and the lookups are taken by value and moved in, so the form owns its copies; the list
// and the prompter are kept as references. Later steps lean on earlier ones: boxes exist before
// they are filled, and are filled before they are watched.
LineForm::LineForm(VoucherList& list, LineDraft draft, Prompter& prompter, LineLookups lookups,
                   QWidget* parent)
    : QDialog(parent),
      m_list(list),
      m_draft(std::move(draft)),
      m_prompter(prompter),
      m_lookups(std::move(lookups)) {
    const VoucherKind kind = list.kind().kind;
    // Takes exactly two characters of the code, which must therefore have at least two: a code
    // starting with PT names the form PT_CT_F3.
    setObjectName(QString::fromLatin1(list.kind().code.data(), 2) + QStringLiteral("_CT_F3"));
    setModal(true);
    // The draft's caption is TCVN3, while the heading and labels below are written in VNI. Each
    // must go through its own conversion, or the accented letters come out wrong.
    setWindowTitle(ui::screenText(text::Code::Tcvn3, m_draft.caption));

    auto* title = new ui::TextLabel(vniText(text::vni(heading(kind))), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setAlignment(Qt::AlignCenter);

    table::Table& lines = list.ctct();
    m_debit = fieldBox(this, lines, "tkno");
    upperCase(m_debit);
    m_debitName = editBox(this, "tentkno", 80, true);
    m_credit = fieldBox(this, lines, "tkco");
    m_creditName = editBox(this, "tentkco", 80, true);
    m_debitAmount = fieldBox(this, lines, "stno");
    m_creditAmount = fieldBox(this, lines, "stco");
    m_description = fieldBox(this, lines, "diengiai");
    m_rate = fieldBox(this, lines, "tygia");
    m_currency = fieldBox(this, lines, "dvnt");
    m_foreign = fieldBox(this, lines, "stnont");
    m_customer = fieldBox(this, lines, "makh");
    upperCase(m_customer);
    m_customerName = editBox(this, "tenkh", 80, true);
    m_customerAddress = editBox(this, "diachi", 80, true);

    // Stored text is trimmed before it is shown, so a padded field doesn't fill its box with
    // blanks.
    m_debit->setText(QString::fromLatin1(text::trimmed(m_draft.tkno).c_str()));
    m_credit->setText(QString::fromLatin1(text::trimmed(m_draft.tkco).c_str()));
    // The second argument differs by field: the two amounts are shown with 0, the rate and the
    // foreign amount with 2.
    m_debitAmount->setText(shownNumber(m_draft.stno, 0));
    m_creditAmount->setText(shownNumber(m_draft.stco, 0));
    m_description->setText(trimmedVni(m_draft.diengiai));
    m_rate->setText(shownNumber(m_draft.tygia, 2));
    m_currency->setText(trimmedVni(m_draft.dvnt));
    m_foreign->setText(shownNumber(m_draft.stnont, 2));
    m_customer->setText(trimmedVni(m_draft.makh));

    // Puts a code and its name on one row; the stretch of 1 gives spare width to the name, so the
    // code box stays narrow.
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
    // BT and MT lines get no activity boxes. For them m_activity, its label and its name box keep
    // the null they have from the header, which save() and setActivityShown() test.
    const bool activities = kind != VoucherKind::BT && kind != VoucherKind::MT;
    if (activities) {
        m_activity = fieldBox(this, lines, "mahd");
        upperCase(m_activity);
        m_activityName = editBox(this, "tenhd", 80, true);
        m_activity->setText(trimmedVni(m_draft.mahd));
        m_activityLabel = new ui::TextLabel(vniText(text::vni("Hoaït ñoäng:")), this);
        fields->addRow(m_activityLabel, pair(m_activity, m_activityName));
    }
    fields->addRow(vniText(text::vni("Tyû gía:")), m_rate);
    fields->addRow(vniText(text::vni("Ñôn vò ngoaïi teä:")), m_currency);
    fields->addRow(vniText(text::vni("Soá tieàn:")), m_foreign);
    fields->addRow(vniText(text::vni("Maõ khaùch haøng:")), m_customer);
    fields->addRow(QString(), m_customerName);
    fields->addRow(QString(), m_customerAddress);

    m_buttons = new ui::CmgNhanHuy(this);
    // Accept is wired to save() rather than to QDialog::accept, so a refused line leaves the form
    // open with its text intact. Cancel rejects at once without reading any box.
    connect(m_buttons, &ui::CmgNhanHuy::accepted, this, [this] { save(); });
    connect(m_buttons, &ui::CmgNhanHuy::cancelled, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(fields);
    layout->addWidget(m_buttons, 0, Qt::AlignHCenter);

    // These are the boxes with a rule on entering or leaving. A new rule needs its box added here
    // as well as a branch in eventFilter, or it never runs.
    for (QLineEdit* watched : {m_debit, m_credit, m_customer, m_foreign, m_currency})
        watched->installEventFilter(this);
    if (m_activity) {
        m_activity->installEventFilter(this);
        // Tab and Enter go down the form as it reads: the activity stands under the description.
        QWidget::setTabOrder(m_description, m_activity);
        // Qt's default tab chain follows the order of creation, and the activity box is created
        // after the customer's; without these two calls it would be reached after them.
        QWidget::setTabOrder(m_activity, m_rate);
    }
    ui::EntryRules::install(this);
}

void LineForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The other voucher's activity shows only on a cash or bank line; each activation hides it
    // until an account field is left.
    setActivityShown(false);
}

// Rules run beside the normal handling, not instead of it: the event still goes on to QDialog, so
// the box gets its usual focus treatment.
bool LineForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == m_currency) enterCurrency();
    if (leftForAnotherField(event)) {
        // For BT and MT m_activity is null and cannot match, since the watched object never is.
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

// Both boxes are overwritten from the same choice, so the name shown belongs to the code beside
// it, even when the lookup returns another code than the one typed.
void LineForm::lookupAccount(QLineEdit* code, QLineEdit* name) {
    const std::string typed = text::trimmed(code->text().toStdString());
    const shell::LookupChoice choice = lookupCodeField(
        m_list.tk(), "sotk", "tentk", 8, shell::LookupVariant::Full, typed, m_lookups.accounts);
    code->setText(QString::fromLatin1(text::trimmed(choice.code).c_str()));
    name->setText(trimmedVni(choice.name));
}

// Compares the first three characters of the account with two accounts in the first settings row.
// If tk_thuchi is 1111, then 1112 matches on 111, while 1121 needs tk_tiengoi to start with 112.
// An empty settings table gives false.
bool LineForm::onCashOrBank(const QString& account) {
    table::Table& settings = m_list.bienchung();
    settings.goTop();
    if (settings.eof()) return false;
    const std::string number = account.trimmed().toStdString();
    auto same = [&number](const std::string& role) {
        // Both sides need three characters, so a blank setting or a half-typed account such as 11
        // matches nothing.
        return number.size() >= 3 && role.size() >= 3 && number.compare(0, 3, role, 0, 3) == 0;
    };
    return same(settings.getString("tk_thuchi")) || same(settings.getString("tk_tiengoi"));
}

// Acts on PK alone; the cash and bank kinds keep their activity boxes visible whatever the
// accounts are. Label, code and name switch together so that no label is left without its box.
void LineForm::setActivityShown(bool shown) {
    if (m_list.kind().kind != VoucherKind::PK || !m_activity) return;
    m_activityLabel->setVisible(shown);
    m_activity->setVisible(shown);
    m_activityName->setVisible(shown);
}

// The lookup comes first because it may replace the code, and the activity test must see the final
// account. Here the answer both shows and hides.
void LineForm::leaveDebit() {
    lookupAccount(m_debit, m_debitName);
    setActivityShown(onCashOrBank(m_debit->text()));
}

void LineForm::leaveCredit() {
    lookupAccount(m_credit, m_creditName);
    // A description already typed is kept. The proposal depends on both accounts, so it is asked
    // for after the credit lookup has settled its code, and an empty proposal leaves the box
    // blank.
    if (text::trimmed(m_description->text().toStdString()).empty()) {
        const std::string proposal = standardEntryText(m_list, m_debit->text().toStdString(),
                                                       m_credit->text().toStdString());
        if (!proposal.empty()) m_description->setText(trimmedVni(proposal));
    }
    // The credit side shows the other voucher's activity on a cash or bank line, never hides it.
    if (onCashOrBank(m_credit->text())) setActivityShown(true);
}

// Needs the activity box, so it must not be called for BT or MT, where m_activity is null.
void LineForm::leaveActivity() {
    const shell::LookupChoice choice =
        lookupCodeField(m_list.hd(), "mahd", "tenhd", 2, shell::LookupVariant::Short,
                        lookupText(m_activity, m_list.ctct()), m_lookups.activities);
    m_activity->setText(trimmedVni(choice.code));
    m_activityName->setText(trimmedVni(choice.name));
}

void LineForm::leaveCustomer() {
    const std::string code = lookupText(m_customer, m_list.ctct());
    // PK accepts a line without a customer: a blank code empties the three boxes and skips the
    // lookup. For the other kinds a blank code goes through the lookup like any other.
    if (m_list.kind().kind == VoucherKind::PK && text::trimmed(code).empty()) {
        m_customer->clear();
        m_customerName->clear();
        m_customerAddress->clear();
        m_list.seekCustomer("");
        return;
    }
    m_customer->setText(trimmedVni(lookupCustomer(m_list, code, m_lookups.customers)));
    table::Table& kh = m_list.kh();
    // The name and address come from the row on which the lookup left kh. With kh on no row both
    // are emptied, so those of an earlier customer don't stay beside a new code.
    const bool found = !kh.eof() && !kh.bof();
    m_customerName->setText(found ? trimmedVni(kh.getString("tenkh")) : QString());
    m_customerAddress->setText(found ? trimmedVni(kh.getString("diachi")) : QString());
}

// The rate is recomputed from the debit amount and the foreign amount each time, replacing a rate
// typed earlier. A zero foreign amount also clears the currency.
void LineForm::leaveForeignAmount() {
    const text::Decimal foreign = typedNumber(m_foreign);
    m_rate->setText(shownNumber(exchangeRate(typedNumber(m_debitAmount), foreign), 2));
    if (foreign.isZero()) m_currency->clear();
}

// The current text is handed over with the request, and the answer replaces it, so the box may
// change merely by being entered.
void LineForm::enterCurrency() {
    const std::string proposal = proposedCurrency(m_list, lookupText(m_currency, m_list.ctct()));
    m_currency->setText(trimmedVni(proposal));
}

EditResult LineForm::save() {
    // Keys typed ahead are dropped first, so they can't answer a message shown by the checks
    // below.
    ui::discardPendingKeys();
    // Works on a copy: after a refusal m_draft is as it was, and the next attempt starts from it
    // again.
    LineDraft draft = m_draft;
    const table::Table& lines = m_list.ctct();
    // The boxes in the form's order: the first one refused takes the focus back.
    if (!readTexts(lines, {{m_debit, &draft.tkno}, {m_credit, &draft.tkco}}, m_prompter) ||
        !readTypedNumbers(lines, {{m_debitAmount, &draft.stno}, {m_creditAmount, &draft.stco}},
                          m_prompter) ||
        !readTexts(lines, {{m_description, &draft.diengiai}}, m_prompter) ||
        (m_activity && !readTexts(lines, {{m_activity, &draft.mahd}}, m_prompter)) ||
        !readTypedNumbers(lines, {{m_rate, &draft.tygia}}, m_prompter) ||
        !readTexts(lines, {{m_currency, &draft.dvnt}}, m_prompter) ||
        !readTypedNumbers(lines, {{m_foreign, &draft.stnont}}, m_prompter) ||
        !readTexts(lines, {{m_customer, &draft.makh}}, m_prompter))
        return EditResult::Refused;
    // The form has one foreign amount box for two fields, so 250 typed there is stored in both
    // stnont and stcont.
    draft.stcont = draft.stnont;
    const EditResult result = saveLine(m_list, draft, m_prompter);
    // Any result other than Saved leaves the form open for correction; the result is returned for
    // direct callers, as the button drops it.
    if (result == EditResult::Saved) QDialog::accept();
    return result;
}

}  // namespace quvel::vouchers::forms
