/*
 * Builds the line form of an invoice for either side and keeps item, quantity, price and amount in
 * step as the focus moves. Boxes are filled from m_edit.line, and ruleFor connects a field and a
 * direction of focus with the method to run. Most rules go through typedItem or searchCode, which
 * leave the catalog table on the item's row, and the values are then read from that row; the
 * position is shared state, so the seek must come before the read. The group code and the weight
 * have no box and are written straight into m_edit.line. Saving adds the boxes to that line and
 * passes the edit to m_invoices.
 */
#include "stock/forms/invoice_line_form.h"

#include <QLineEdit>
#include <vector>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/text/picture.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/forms/code_search.h"
#include "stock/receipt_cost.h"

namespace quvel::stock::forms {

namespace {

using shell::EditMode;
using shell::EditResult;
using text::Decimal;

constexpr const char* kDiscount = "99.9";
constexpr int kCodeWidth = 15;

// Both forms of a side take the new-line form's widths and decimals, so an edit neither cuts the
// name nor rounds the quantity or the price.
std::vector<shell::forms::FieldBox> lineFields(InvoiceSide side) {
    shell::forms::FieldBox item{"masp", text::vni("Maõ haøng:"), shell::forms::Entry::Text,
                                kCodeWidth, true};
    // Names the box beside the item code, where the constructor and takeItem show the group's
    // name.
    item.beside = "tennhom";
    std::vector<shell::forms::FieldBox> fields = {
        item,
        {"tensp", text::vni("Teân haøng:"), shell::forms::Entry::Text,
         invoiceSide(side).lineNameWidth},
        {"dvt", text::vni("Ñvt:"), shell::forms::Entry::Text, 7},
        {"soluong", text::vni("Soá löôïng:"), shell::forms::Entry::Picture, 0, false,
         shell::forms::kQuantityPicture},
        {"dongia", text::vni("Ñôn giaù:"), shell::forms::Entry::Picture, 0, false,
         shell::forms::kQuantityPicture},
        {"thanhtien", text::vni("Thaønh tieàn:"), shell::forms::Entry::Picture, 0, false,
         shell::forms::kAmountPicture},
        {"ck", text::vni("CK%:"), shell::forms::Entry::Picture, 0, false, kDiscount},
    };
    return fields;
}

const std::string& notInCatalog() {
    static const std::string note = text::vni("Maõ haøng chöa coù trong danh muïc");
    return note;
}

// The two shortage messages of a sales line whose quantity the stock figure cannot cover.
std::vector<std::string> shortageMessages(Decimal figure, Decimal soluong, std::string_view dvt) {
    const Decimal left = figure - soluong;
    // A figure of 8 less a quantity of 10 leaves -2 and gives both messages; 10 less 10 leaves 0,
    // which is still covered, and gives none.
    if (!(left < Decimal())) return {};
    static const std::string kHeld = text::vni("Soá löôïng coøn toàn tröôùc khi xuaát: ");
    static const std::string kShort =
        text::vni("Soá löôïng toàn khoâng ñuû ñeå xuaát!, soá bò thieáu: ");
    return {kHeld + text::formatPicture(figure, "@z 999,999,999.99") + " " + text::trimRight(dvt),
            kShort + text::formatPicture(left, "@z 999,999,999.99")};
}

}  // namespace

InvoiceLineForm::InvoiceLineForm(GoodsInvoices& invoices, InvoiceLineEdit edit,
                                 InvoiceLineServices services, QWidget* parent)
    : shell::forms::FieldForm(parent, services.prompter),
      m_invoices(invoices),
      m_edit(std::move(edit)),
      m_services(std::move(services)) {
    const bool purchase = invoices.side() == InvoiceSide::Purchase;
    const bool adding = m_edit.mode == EditMode::Add;
    setObjectName(QString::fromLatin1(purchase ? "nl_ctnk_f" : "nl_ct_f") +
                  QString::fromLatin1(adding ? "2" : "3"));
    setWindowTitle(ui::captionText(text::Code::Tcvn3, m_edit.caption));
    std::vector<shell::forms::FieldBox> fields = lineFields(invoices.side());
    if (!purchase) {
        // The stock figure's box, below the item's.
        shell::forms::FieldBox& name = fields[1];
        // Index 1 is tensp in lineFields; a field put before it there would move the stock box to
        // another field.
        name.beside = "tonluyke";
    }
    build(std::string(invoiceSide(invoices.side()).lineFormHeading), std::move(fields),
          m_edit.line);
    // The group of the line's item, as the catalog has it.
    table::Table& groups = m_invoices.groups();
    // Comes after build, because the box that showText fills must exist by then. A blank group
    // code is not sought, and the box is left alone when no group is found.
    const std::string manhom = m_edit.line.text("manhom");
    if (!text::trimmed(manhom).empty() && groups.seek(manhom, table::SeekMode::Exact))
        showText("tennhom", groups.getString("tennhom"));
}

// dongia has a rule in both directions: entering proposes the catalog's price, leaving multiplies
// it out. The closure holds this form's pointer and must not outlive it.
std::function<void()> InvoiceLineForm::ruleFor(const std::string& field, bool entering) {
    using Rule = void (InvoiceLineForm::*)();
    Rule rule = nullptr;
    if (entering && field == "tensp")
        rule = &InvoiceLineForm::enterName;
    else if (entering && field == "dvt")
        rule = &InvoiceLineForm::enterUnit;
    else if (entering && field == "dongia")
        rule = &InvoiceLineForm::enterPrice;
    else if (!entering && field == "masp")
        rule = &InvoiceLineForm::leaveItem;
    else if (!entering && field == "dongia")
        rule = &InvoiceLineForm::leavePrice;
    else if (!entering && field == "soluong")
        rule = &InvoiceLineForm::leaveQuantity;
    else if (!entering && field == "thanhtien")
        rule = &InvoiceLineForm::leaveAmount;
    if (!rule) return {};
    return [this, rule] { (this->*rule)(); };
}

// The seek is as much the purpose as the returned code: callers read the catalog's current row
// right after it, which is valid only when inCatalog is true. An empty box is not a failure: it
// returns 15 blanks with inCatalog false, while nullopt means the box could not be read.
std::optional<std::string> InvoiceLineForm::typedItem(bool* inCatalog) {
    auto typed = ui::boxBytes(*box("masp"), kCodeWidth);
    *inCatalog = false;
    if (!typed) return std::nullopt;
    const std::string code = text::padRight(text::trimmed(text::upperAscii(*typed)), kCodeWidth);
    *inCatalog =
        !text::trimmed(code).empty() && m_invoices.catalog().seek(code, table::SeekMode::Exact);
    return code;
}

// False for a new line whatever its code, so there the proposals only fill what is empty. Trailing
// blanks are cut on both sides because the typed code comes padded to 15.
bool InvoiceLineForm::itemChanged(const std::string& code) const {
    return m_edit.mode == EditMode::Edit &&
           text::trimRight(code) != text::trimRight(m_edit.storedMasp);
}

// Reads the current row, so the catalog must already stand on the wanted item.
Decimal InvoiceLineForm::catalogPrice() const {
    return m_invoices.catalog().getNumber(m_invoices.side() == InvoiceSide::Sales ? "dongiaban"
                                                                                  : "dongia");
}

// Replaces name, unit and price even when they were filled in by hand; proposeText and enterPrice
// are the ones that spare existing values.
void InvoiceLineForm::takeItem() {
    table::Table& catalog = m_invoices.catalog();
    showText("masp", catalog.getString("masp"));
    showText("tensp", catalog.getString("tensp"));
    showText("dvt", catalog.getString("dvt"));
    showNumber("dongia", catalogPrice());
    // The group as the groups' catalog has it; blank when it is not there.
    table::Table& groups = m_invoices.groups();
    const std::string manhom = catalog.getString("manhom");
    const bool known =
        !text::trimmed(manhom).empty() && groups.seek(manhom, table::SeekMode::Exact);
    // The line form has no box for manhom, so the code goes into the line here. A code the groups'
    // table lacks is stored blank instead of being carried over.
    m_edit.line.setText("manhom", known ? manhom : std::string());
    showText("tennhom", known ? groups.getString("tennhom") : std::string());
}

void InvoiceLineForm::leaveItem() {
    table::Table& catalog = m_invoices.catalog();
    if (shell::forms::searchCode(*box("masp"), catalog, "masp", "tensp", m_services.items))
        takeItem();
    // Runs last because the figure is worked out from the code and unit in the boxes, which
    // takeItem may just have changed. It is shown again even when the search gave no choice.
    if (m_invoices.side() == InvoiceSide::Sales) showStockFigure();
}

std::string InvoiceLineForm::typedUnit() const {
    auto unit = ui::boxBytes(*box("dvt"), 7);
    return unit ? *unit : std::string();
}

Decimal InvoiceLineForm::stockFigure() const {
    auto typed = ui::boxBytes(*box("masp"), kCodeWidth);
    // An unreadable box counts as a code of 15 blanks, so a figure is still asked for.
    const std::string code =
        text::padRight(typed ? text::trimmed(text::upperAscii(*typed)) : std::string(), kCodeWidth);
    // An edited line passes its own record number; a new line has no record yet and passes 0.
    return m_invoices.stockFigure(code, m_services.invoiceDate, m_edit.line.text("sophieu"),
                                  m_edit.mode == EditMode::Edit ? m_edit.recno : 0);
}

void InvoiceLineForm::showStockFigure() {
    static const std::string kLead = text::vni("Toàn luõy keá: ");
    const std::string unit = typedUnit();
    // This picture has no decimals, while the shortage messages show two. The shortage test itself
    // uses the full figure, not the one shown here.
    showText("tonluyke", kLead + text::formatPicture(stockFigure(), "@Z 99,999,999") + " " + unit);
}

// The same name serves as the box and as the catalog field, so the two must match. With A1 stored
// and A2 typed, the catalog's text replaces what the box holds; with the item unchanged, or on a
// new line, only a blank box is filled.
void InvoiceLineForm::proposeText(const char* field) {
    bool inCatalog = false;
    const auto code = typedItem(&inCatalog);
    if (!code) return;
    if (!inCatalog) return m_prompter.ThongBao1(notInCatalog(), shell::forms::kRuleNoteMode);
    if (itemChanged(*code) || box(field)->text().trimmed().isEmpty())
        showText(field, m_invoices.catalog().getString(field));
}

void InvoiceLineForm::enterName() { proposeText("tensp"); }
void InvoiceLineForm::enterUnit() { proposeText("dvt"); }

void InvoiceLineForm::enterPrice() {
    bool inCatalog = false;
    const auto code = typedItem(&inCatalog);
    if (!code) return;
    if (!inCatalog) return m_prompter.ThongBao1(notInCatalog(), shell::forms::kRuleNoteMode);
    // Zero plays the part that blank plays in proposeText: a price other than 0 stays unless the
    // item was changed.
    if (itemChanged(*code) || shownNumber("dongia").isZero()) showNumber("dongia", catalogPrice());
}

// Puts the product over any amount already there: 5 at 1,200 gives 6,000. The weight does not
// depend on the price and is left alone.
void InvoiceLineForm::leavePrice() {
    showNumber("thanhtien", proposedValue(shownNumber("soluong"), shownNumber("dongia")));
}

void InvoiceLineForm::leaveQuantity() {
    const Decimal soluong = shownNumber("soluong");
    // The warning needs both a sales invoice and the canhbao setting. It does not block the entry:
    // the amount and the weight below are worked out even when the stock falls short.
    if (m_invoices.side() == InvoiceSide::Sales && m_invoices.settings().canhbao) {
        const std::string unit = typedUnit();
        for (const std::string& message : shortageMessages(stockFigure(), soluong, unit))
            m_prompter.ThongBao(message);
    }
    showNumber("thanhtien", proposedValue(soluong, shownNumber("dongia")));
    weighLine(soluong);
}

void InvoiceLineForm::weighLine(Decimal soluong) {
    bool inCatalog = false;
    // Called for its seek alone; the returned code is not needed. An item outside the catalog then
    // weighs 0 per unit, since the catalog's current row would belong to something else.
    typedItem(&inCatalog);
    m_edit.line.setNumber(
        "trongluong",
        lineWeight(soluong, inCatalog ? m_invoices.catalog().getNumber("cannang") : Decimal()));
}

// The discount takes no part in the test: 5 at 1,200 is compared with 6,000 whatever ck holds. The
// warning leaves the typed amount in the box.
void InvoiceLineForm::leaveAmount() {
    if (auto warning =
            valueMismatch(shownNumber("soluong"), shownNumber("dongia"), shownNumber("thanhtien")))
        m_prompter.ThongBao(*warning);
}

EditResult InvoiceLineForm::save() {
    // Group and weight reach m_edit.line through takeItem and weighLine, and this adds what the
    // boxes hold. A refusal ends the save before m_invoices is asked.
    if (!readAll(m_edit.line)) return EditResult::Refused;
    const EditResult result = m_invoices.saveLine(m_edit, m_prompter);
    // Closes the form only on Saved; with any other result the line stays on screen to be
    // corrected.
    if (result == EditResult::Saved) QDialog::accept();
    return result;
}

}  // namespace quvel::stock::forms
