/*
 * Drives the entry form for one stock note line, laying out its boxes by side and mode and
 * reacting as the focus moves between them. FieldForm asks ruleFor for the rule of a field, and
 * the rule reads the boxes, consults the tables in NoteLines and writes proposals back into the
 * boxes. The line in m_edit changes in two places: when an issue's cost is worked out and when the
 * whole form is read on saving. The catalog table's current row is shared state: a rule first
 * searches, then reads the row found.
 */
#include "stock/forms/note_form.h"

#include <QLineEdit>
#include <vector>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/forms/code_search.h"
#include "stock/receipt_cost.h"

namespace quvel::stock::forms {

namespace {

using shell::EditMode;
using shell::EditResult;
using text::Decimal;

shell::forms::FieldBox entry(const char* variable, const char* label, bool upper = false) {
    return {variable, text::vni(label), shell::forms::Entry::Text, 0, upper};
}

// The fields of the form in the order it reads, labels as the side's form has them.
std::vector<shell::forms::FieldBox> fieldsOf(NoteSide side, EditMode mode) {
    // The names given here are the keys by which box, ruleFor and the line find a field, so a
    // renamed field loses its rule. Some exist on one side only, such as cua and loaict for
    // receipts or bophan for issues. The accounts no and co are marked upper case on receipts
    // alone.
    const bool receipt = side == NoteSide::Receipt;
    std::vector<shell::forms::FieldBox> fields = {
        {"sophieu", text::vni("Soá:"), shell::forms::Entry::Digits},
        {"ngay", text::vni("Ngaøy:"), shell::forms::Entry::Date},
        {"stt", text::vni("Stt:"), shell::forms::Entry::Number},
        entry("no", "Nôï:", receipt),
        entry("co", "Coù:", receipt),
    };
    if (receipt) {
        fields.insert(fields.end(), {entry("nguoigiao", "Hoï teân :"),
                                     entry("loaict", "Theo:"),
                                     entry("soct", "soá:"),
                                     {"ngayct", text::vni("Ngaøy:"), shell::forms::Entry::Date},
                                     entry("cua", "cuûa: "),
                                     entry("taikho", "Nhaäp taïi kho:")});
    } else {
        const bool edit = mode == EditMode::Edit;
        fields.insert(fields.end(),
                      {entry("nguoinhan", edit ? "Hoï teân :" : "Hoï teân:"),
                       entry("lydoxuat", edit ? "- Lyù do xuaát:" : "Lyù do xuaát:"),
                       entry("bophan", "Teân KH:"), entry("taikho", "Xuaát taïi kho:")});
    }
    // The unit cost's label is written in TCVN3 on both forms.
    shell::forms::FieldBox dongia{
        "dongia", text::tcvn3("§¬n gi¸:"),       shell::forms::Entry::Picture, 0,
        false,    shell::forms::kQuantityPicture};
    dongia.tcvn3 = true;
    fields.insert(fields.end(),
                  {entry("diadiem", "Ñòa ñieåm:"),
                   entry("makh", "Maõ KH:", true),
                   entry("masp", "Maõ soá:", true),
                   entry("tensp", "Teân:"),
                   entry("dvt", "Ñvt:"),
                   {"soluong", text::vni("Soá löôïng:"), shell::forms::Entry::Picture, 0, false,
                    shell::forms::kQuantityPicture},
                   dongia,
                   {"thanhtien", text::vni("Thaønh tieàn:"), shell::forms::Entry::Picture, 0, false,
                    shell::forms::kAmountPicture}});
    return fields;
}

// Built once on first use and kept for the life of the program, so callers may hold the reference.
const std::string& notInCatalog() {
    static const std::string note = text::vni("Maõ haøng chöa coù trong danh muïc");
    return note;
}

}  // namespace

// The body reads m_edit because the edit parameter has already been moved from.
NoteForm::NoteForm(NoteLines& notes, LineEdit edit, NoteFormServices services, QWidget* parent)
    : shell::forms::FieldForm(parent, services.prompter),
      m_notes(notes),
      m_edit(std::move(edit)),
      m_services(std::move(services)) {
    const bool receipt = notes.side() == NoteSide::Receipt;
    const bool adding = m_edit.mode == EditMode::Add;
    // The suffix is 2 for adding and 3 for editing: a new receipt line gives nl_nhapkho_f2, an
    // edited issue line nl_xuatkho_f3.
    setObjectName(QString::fromLatin1(receipt ? "nl_nhapkho_f" : "nl_xuatkho_f") +
                  QString::fromLatin1(adding ? "2" : "3"));
    setWindowTitle(ui::captionText(text::Code::Tcvn3, m_edit.caption));
    build(text::vni(receipt ? "PHIEÁU NHAÄP KHO" : "PHIEÁU XUAÁT KHO"),
          fieldsOf(notes.side(), m_edit.mode), m_edit.line);
}

// Returns an empty function for a field without a rule. Leaving soluong, for example, gives
// leaveQuantity on an issue but nothing on a receipt, whose cost follows from the value instead.
// The returned function captures this and must not be called after the form is gone.
std::function<void()> NoteForm::ruleFor(const std::string& field, bool entering) {
    const bool issue = m_notes.side() == NoteSide::Issue;
    void (NoteForm::*rule)() = nullptr;
    if (entering && field == "tensp")
        rule = &NoteForm::enterName;
    else if (entering && field == "dvt")
        rule = &NoteForm::enterUnit;
    else if (!entering && field == "ngay")
        rule = &NoteForm::leaveDate;
    else if (!entering && field == "masp")
        rule = &NoteForm::leaveItem;
    else if (!entering && field == "makh")
        rule = &NoteForm::leaveCustomer;
    else if (!entering && field == "soluong" && issue)
        rule = &NoteForm::leaveQuantity;
    else if (!entering && field == "thanhtien")
        rule = &NoteForm::leaveValue;
    if (!rule) return {};
    return [this, rule] { (this->*rule)(); };
}

// An unreadable date gets the refusal and no further test; a readable one outside the allowed
// period only draws a warning. The box keeps its text either way.
void NoteForm::leaveDate() {
    auto date = ui::boxDate(*box("ngay"));
    if (!date) return m_services.prompter.ThongBao1(date.message(), ui::kEntryRefusalMode);
    if (auto warning = dateWarning(*date, m_services.closingDay, m_services.workingMonth))
        m_services.prompter.ThongBao1(*warning, shell::forms::kRuleNoteMode);
}

// A successful search leaves the catalog on the chosen row, from which the three boxes are filled.
// The code is written back too, so a partly typed one is completed. Without a choice the boxes
// stay as they are.
void NoteForm::leaveItem() {
    table::Table& catalog = m_notes.catalog();
    if (!shell::forms::searchCode(*box("masp"), catalog, "masp", "tensp", m_services.items)) return;
    box("masp")->setText(shell::forms::shownVni(catalog.getString("masp")));
    box("tensp")->setText(shell::forms::shownVni(catalog.getString("tensp")));
    box("dvt")->setText(shell::forms::shownVni(catalog.getString("dvt")));
}

void NoteForm::leaveCustomer() {
    auto choice = shell::forms::searchCode(*box("makh"), m_notes.customers(), "makh", "tenkh",
                                           m_services.customers);
    if (!choice) return;
    box("makh")->setText(shell::forms::shownVni(choice->code));
    // The customer's name goes into a different field on each side, and fieldsOf creates cua for
    // receipts and bophan for issues only.
    box(m_notes.side() == NoteSide::Receipt ? "cua" : "bophan")
        ->setText(shell::forms::shownVni(choice->name));
}

// Gives nothing when the box cannot be read; otherwise the code, with inCatalog telling whether
// the seek found it. The code is padded to 15 characters to match the key exactly: "ab1" becomes
// "AB1" and twelve spaces. A blank code is not sought and counts as missing.
std::optional<std::string> NoteForm::typedItem(bool* inCatalog) {
    auto typed = ui::boxBytes(*box("masp"), 15);
    *inCatalog = false;
    if (!typed) return std::nullopt;
    const std::string code = text::padRight(text::trimmed(text::upperAscii(*typed)), 15);
    *inCatalog =
        !text::trimmed(code).empty() && m_notes.catalog().seek(code, table::SeekMode::Exact);
    return code;
}

// Fills the box only when it is empty or when an edited line now has another item, so text typed
// by the user otherwise stays. If a line stored with AB1 is changed to AB2, the old name is
// replaced; with AB1 kept, a changed name survives.
void NoteForm::proposeFromCatalog(const char* field, const std::string& missingNote) {
    bool inCatalog = false;
    const auto code = typedItem(&inCatalog);
    if (!code) return;
    if (!inCatalog) return m_services.prompter.ThongBao1(missingNote, shell::forms::kRuleNoteMode);
    QLineEdit* edit = box(field);
    // The typed code is padded to 15, so storedMasp must be held in the same padded, upper-case
    // form or an unchanged item would count as changed.
    const bool itemChanged = m_edit.mode == EditMode::Edit && *code != m_edit.storedMasp;
    if (itemChanged || edit->text().trimmed().isEmpty())
        edit->setText(shell::forms::shownVni(m_notes.catalog().getString(field)));
}

void NoteForm::enterName() { proposeFromCatalog("tensp", notInCatalog()); }

void NoteForm::enterUnit() {
    // Only a new receipt gets the other wording; edited receipts and issues share the note used
    // for the name.
    const bool newReceipt = m_notes.side() == NoteSide::Receipt && m_edit.mode == EditMode::Add;
    static const std::string material = text::vni("Nguyeân lieäu chöa coù trong danh muïc");
    proposeFromCatalog("dvt", newReceipt ? material : notInCatalog());
}

// The fields are written one after another, so a false result can leave some already changed: an
// unreadable date comes after sophieu, masp and dvt were set. Callers must not work out a cost
// then; save reads the whole form again.
bool NoteForm::readCostInputs() {
    for (const char* field : {"sophieu", "masp", "dvt"}) {
        auto bytes = ui::boxBytes(*box(field), m_edit.line.fieldDef(field)->width);
        if (!bytes) return false;
        m_edit.line.setText(field,
                            std::string_view(field) == "masp" ? text::upperAscii(*bytes) : *bytes);
    }
    auto date = ui::boxDate(*box("ngay"));
    auto stt = ui::boxNumber(*box("stt"), 4, 0);
    if (!date || !stt) return false;
    m_edit.line.setDate("ngay", *date);
    m_edit.line.setNumber("stt", *stt);
    m_edit.line.setNumber("soluong", shownNumber("soluong"));
    return true;
}

void NoteForm::leaveQuantity() {
    // The side is tested here as well as in ruleFor because this method is public and can be
    // called directly.
    if (m_notes.side() != NoteSide::Issue || !readCostInputs()) return;
    const IssueCost cost = m_notes.workOutCost(m_edit);
    // A shortage is told but does not stop the rule: the cost worked out is shown all the same.
    for (const std::string& message : cost.shortage) m_services.prompter.ThongBao(message);
    showNumber("dongia", cost.dongia);
    showNumber("thanhtien", cost.thanhtien);
}

// On a receipt the value decides, and the unit cost box is overwritten from it. On an issue no box
// changes; the three figures are only compared. Either way a warning leaves the entry standing.
void NoteForm::leaveValue() {
    const Decimal soluong = shownNumber("soluong");
    const Decimal thanhtien = shownNumber("thanhtien");
    std::optional<std::string> warning;
    if (m_notes.side() == NoteSide::Receipt) {
        const ReceiptCost cost = receiptCostOf(soluong, thanhtien);
        showNumber("dongia", cost.dongia);
        warning = cost.valueWarning;
    } else {
        warning = valueMismatch(soluong, shownNumber("dongia"), thanhtien);
    }
    if (warning) m_services.prompter.ThongBao(*warning);
}

// A form that cannot be read is refused before NoteLines sees it, and any result but Saved keeps
// the form open with its entries. The qualified accept call closes the dialog directly, passing by
// any override.
EditResult NoteForm::save() {
    if (!readAll(m_edit.line)) return EditResult::Refused;
    const EditResult result = m_notes.save(m_edit, m_services.prompter);
    if (result == EditResult::Saved) QDialog::accept();
    return result;
}

}  // namespace quvel::stock::forms
