/*
 * Builds the header form of an invoice for either side and runs the rules of its fields. The
 * constructor chooses the fields by side and fills them from m_edit.header; ruleFor then names the
 * action for a field and a direction of focus. The rules work on what the boxes hold at that
 * moment, not on the header. Customer rules share the one catalog table that m_invoices gives out,
 * so each search moves its current row. Saving reads the boxes back into m_edit.header and hands
 * the edit to m_invoices.
 */
#include "stock/forms/invoice_header_form.h"

#include <QLineEdit>
#include <vector>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/forms/code_search.h"

namespace quvel::stock::forms {

namespace {

using shell::EditMode;
using shell::EditResult;

// Serves both as the width for reading the code box and as the length a code is padded to before
// the exact seek.
constexpr int kCodeWidth = 15;

shell::forms::FieldBox entry(const char* variable, const char* label, bool upper = false) {
    return {variable, text::vni(label), shell::forms::Entry::Text, 0, upper};
}

// The echo box must be named echo_ plus the variable, because leaveCustomer puts the name together
// that way when it fills the box.
shell::forms::FieldBox echoed(const char* variable, const char* label, const char* echo,
                              const char* echoLabel = "") {
    shell::forms::FieldBox f = entry(variable, label);
    f.beside = echo;
    f.besideLabel = text::vni(echoLabel);
    return f;
}

// The fields in the order the form reads them.
std::vector<shell::forms::FieldBox> headerFields(InvoiceSide side) {
    const bool purchase = side == InvoiceSide::Purchase;
    std::vector<shell::forms::FieldBox> fields = {
        {"sophieu", text::vni("Soá noäi boä"), shell::forms::Entry::Digits}};
    // A purchase carries two dates, ngayhd here and ngay in the last group, while a sale has ngay
    // alone. ruleFor watches only ngay, so on a purchase ngayhd is left without a date note.
    if (purchase)
        fields.insert(fields.end(), {{"ngayhd", text::vni("Ngaøy:"), shell::forms::Entry::Date},
                                     {"sohd", text::vni("Soá ct"), shell::forms::Entry::Digits}});
    else
        fields.insert(fields.end(),
                      {{"ngay", text::vni("Ngaøy:"), shell::forms::Entry::Date},
                       entry("soseri", "Soá seâ ri"),
                       {"sohd", text::vni("Soá HÑ GTGT"), shell::forms::Entry::Digits}});
    fields.insert(fields.end(), {entry("makh", "Maõ KH:", true),
                                 echoed("tenkh", "Teân khaùch:", "echo_tenkh"),
                                 echoed("diachi", "Ñòa chæ:", "echo_diachi"),
                                 echoed("mst", "Maõ soá thueá", "echo_mst", "MST:"),
                                 {"ts", text::vni(purchase ? "Ts(%):" : "Thueá suaát (%):"),
                                  shell::forms::Entry::Number},
                                 entry("sotk", "Soá taøi khoaûn"),
                                 entry("httt", "Hình thöùc thanh toaùn"),
                                 entry("lydo", purchase ? "Lyù do nhaäp" : "Lyù do"),
                                 entry("tkno", "TK Nôï:"),
                                 entry("tkco", "TK Coù:")});
    if (purchase)
        fields.insert(fields.end(), {{"ngay", text::vni("Ngaøy NK:"), shell::forms::Entry::Date},
                                     entry("loaict", "Loaïi ct")});
    return fields;
}

}  // namespace

// The base class is initialised first, so services.prompter is read before services is moved into
// the member.
InvoiceHeaderForm::InvoiceHeaderForm(GoodsInvoices& invoices, HeaderEdit edit,
                                     InvoiceHeaderServices services, QWidget* parent)
    : shell::forms::FieldForm(parent, services.prompter),
      m_invoices(invoices),
      m_edit(std::move(edit)),
      m_services(std::move(services)) {
    const InvoiceSideInfo& side = invoiceSide(invoices.side());
    // The size is passed with the data, so the program name need not end in a zero byte.
    setObjectName(QString::fromLatin1(side.program.data(), qsizetype(side.program.size())) +
                  QStringLiteral("_f3"));
    // The caption is read as TCVN3, while the field labels come through text::vni.
    setWindowTitle(ui::captionText(text::Code::Tcvn3, m_edit.caption));
    build(std::string(side.formHeading), headerFields(invoices.side()), m_edit.header);
}

// An empty function means that the field has no rule in that direction. The returned closure holds
// this form's pointer, so it must not be called once the form is gone.
std::function<void()> InvoiceHeaderForm::ruleFor(const std::string& field, bool entering) {
    using Rule = void (InvoiceHeaderForm::*)();
    Rule rule = nullptr;
    if (entering && field == "tenkh")
        rule = &InvoiceHeaderForm::enterName;
    else if (entering && field == "diachi")
        rule = &InvoiceHeaderForm::enterAddress;
    else if (!entering && (field == "sophieu" || field == "sohd" || field == "soseri"))
        rule = &InvoiceHeaderForm::leaveNumber;
    else if (!entering && field == "ts")
        rule = &InvoiceHeaderForm::leaveRate;
    else if (!entering && field == "makh")
        rule = &InvoiceHeaderForm::leaveCustomer;
    else if (!entering && field == "ngay")
        rule = &InvoiceHeaderForm::leaveDate;
    if (!rule) return {};
    return [this, rule] { (this->*rule)(); };
}

// When boxBytes refuses the text, it goes on as UTF-8, so the number and rate notes still have
// something to measure.
std::string InvoiceHeaderForm::typedSophieu() const {
    auto typed = ui::boxBytes(*box("sophieu"), 5);
    return typed ? *typed : box("sophieu")->text().toStdString();
}

void InvoiceHeaderForm::leaveNumber() {
    if (auto note = shortNumberNote(typedSophieu()))
        m_prompter.ThongBao1(*note, shell::forms::kRuleNoteMode);
}

// The note is judged from sophieu, not from the rate being left.
void InvoiceHeaderForm::leaveRate() {
    if (auto note = rateNote(typedSophieu()))
        m_prompter.ThongBao1(*note, shell::forms::kRuleNoteMode);
}

void InvoiceHeaderForm::leaveCustomer() {
    table::Table& customers = m_invoices.customers();
    auto choice =
        shell::forms::searchCode(*box("makh"), customers, "makh", "tenkh", m_services.customers);
    // Without a choice the customer fields and their echoes stay as they were.
    if (!choice) return;
    // From here on the values come from the catalog's current row, so nothing may move the table
    // between the search and the end of the loop.
    showText("makh", customers.getString("makh"));
    for (const char* field : {"tenkh", "diachi", "mst"}) {
        const std::string value = customers.getString(field);
        // A code found as typed fills only what the invoice lacks; a customer chosen in the
        // list brings all three.
        if (choice->listShown || box(field)->text().trimmed().isEmpty()) showText(field, value);
        // The echo is written in either case, so the catalog's value shows beside one the invoice
        // keeps.
        showText(std::string("echo_") + field, value);
    }
}

void InvoiceHeaderForm::proposeFromCustomer(const char* field) {
    auto typed = ui::boxBytes(*box("makh"), kCodeWidth);
    if (!typed) return;
    const std::string code = text::trimmed(text::upperAscii(*typed));
    table::Table& customers = m_invoices.customers();
    // An empty code is never sought. Any other is padded as the key is held: KH01 is sought with
    // eleven blanks after it.
    const bool inCatalog =
        !code.empty() && customers.seek(text::padRight(code, kCodeWidth), table::SeekMode::Exact);
    // With storedMakh KH01, typing KH02 puts the catalog's value over whatever the field holds,
    // while KH01 itself only fills a blank field. An unchanged code that is missing from the
    // catalog passes without a note; a changed one gets the note and no value.
    if (code != text::trimmed(m_edit.storedMakh)) {
        static const std::string missing = text::vni("Maõ khaùch haøng chöa coù trong danh muïc");
        if (!inCatalog) return m_prompter.ThongBao1(missing, shell::forms::kRuleNoteMode);
        showText(field, customers.getString(field));
    } else if (inCatalog && box(field)->text().trimmed().isEmpty()) {
        showText(field, customers.getString(field));
    }
}

void InvoiceHeaderForm::enterName() { proposeFromCustomer("tenkh"); }
void InvoiceHeaderForm::enterAddress() { proposeFromCustomer("diachi"); }

// A box that holds no valid date ends the rule with the reason. Otherwise the two notes are
// independent, so one date can bring both, the month's first.
void InvoiceHeaderForm::leaveDate() {
    auto date = ui::boxDate(*box("ngay"));
    if (!date) return m_prompter.ThongBao1(date.message(), ui::kEntryRefusalMode);
    const DateNotes notes = headerDateNotes(*date, m_invoices.settings(), m_services.today);
    if (notes.outsideMonth) m_prompter.ThongBao1(*notes.outsideMonth, shell::forms::kRuleNoteMode);
    if (notes.notToday) m_prompter.ThongBao(*notes.notToday);
}

EditResult InvoiceHeaderForm::save() {
    // A refused box stops here, before anything is handed to m_invoices.
    if (!readAll(m_edit.header)) return EditResult::Refused;
    const EditResult result = m_invoices.saveHeader(m_edit, m_prompter);
    // The qualified call goes straight to QDialog, past any accept() overridden in between. On any
    // other result the form stays open with what was typed.
    if (result == EditResult::Saved) QDialog::accept();
    return result;
}

}  // namespace quvel::stock::forms
