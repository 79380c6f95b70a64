/*
 * Builds the disposal form from one list of fields and fills its boxes as the focus moves. The
 * base form asks ruleFor what to run on entering or leaving a field, and the rules carry values
 * between the boxes, the edit and the register, whose current row is the file taken. Once a file
 * is taken, amounts typed or worked out live in the boxes alone until save reads them back into
 * the disposal.
 */
#include "fixedassets/forms/disposal_form.h"

#include <QLineEdit>
#include <vector>

#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/screen_text.h"

namespace quvel::fixedassets::forms {

namespace {

using shell::EditResult;
using shell::forms::Entry;
using shell::forms::FieldBox;

constexpr const char* kQuantity = "99,999";
constexpr const char* kAmount = shell::forms::kAmountPicture;

FieldBox amount(const char* variable, const char* label, const char* beside = nullptr,
                const char* besideLabel = "") {
    return {variable, text::vni(label), Entry::Picture, 0,
            false,    kAmount,          beside,         text::vni(besideLabel)};
}

// The fields in the order the form reads them; the read-only boxes of the file's names beside.
std::vector<FieldBox> disposalFields() {
    // The order serves the rules: the cost comes before the accumulated depreciation, and that
    // before the remaining value, so a rule finds the boxes it works from already filled.
    return {
        {"mahoso", text::vni("Maõ hoà sô:"), Entry::Digits},
        {"matscd", text::vni("Maõ TSCÑ:"), Entry::Text, 0, false, nullptr, "txtTentscd"},
        {"ngaygiam", text::vni("Ngaøy giaûm:"), Entry::Date, 0, false, nullptr, "txtNhom",
         text::vni("Nhoùm TSCÑ:")},
        {"soluong", text::vni("Soá löôïng:"), Entry::Picture, 0, false, kQuantity, "txtDvt",
         text::vni("Ñvt:")},
        amount("thanhtien", "Thaønh tieàn:", "txtBophan", "Boä phaän sd:"),
        amount("hmlkktcq", "Hao moøn luõy keá:", "txtPpkh", "Phöông phaùp kh:"),
        amount("gtcl", "Giaù trò coøn laïi:"),
        amount("hmlk_dn", "HMLK ñaàu naêm:"),
        amount("khkn", "Khaáu hao kyø naøy:"),
        {"lydogiam", text::vni("Lyù do giaûm:"), Entry::Text},
    };
}

// The copied fields, shown again once a file is taken.
constexpr const char* kCopiedAmounts[] = {"soluong", "thanhtien", "hmlkktcq",
                                          "gtcl",    "hmlk_dn",   "khkn"};

}  // namespace

DisposalForm::DisposalForm(Disposals& disposals, DisposalEdit edit, DisposalFormServices services,
                           QWidget* parent)
    : shell::forms::FieldForm(parent, services.prompter),
      m_disposals(disposals),
      m_edit(std::move(edit)),
      m_services(std::move(services)) {
    setObjectName(QStringLiteral("giamtscd_f3"));
    // Read from m_edit, because the parameter has been moved from by now.
    setWindowTitle(ui::captionText(text::Code::Tcvn3, m_edit.caption));
    // Has to come before box, which looks up a box made here.
    build({}, disposalFields(), m_edit.disposal);
    QLineEdit* code = box("matscd");
    // The asset code comes with the file and is not typed, so the box also takes no focus and Tab
    // passes it by.
    code->setReadOnly(true);
    code->setFocusPolicy(Qt::NoFocus);
}

// An empty function means that the field has no rule for this event.
std::function<void()> DisposalForm::ruleFor(const std::string& field, bool entering) {
    void (DisposalForm::*rule)() = nullptr;
    if (!entering && field == "mahoso")
        rule = &DisposalForm::leaveFileNumber;
    else if (entering && field == "hmlkktcq")
        rule = &DisposalForm::enterAccumulated;
    else if (entering && field == "gtcl")
        rule = &DisposalForm::enterRemaining;
    if (!rule) return {};
    return [this, rule] { (this->*rule)(); };
}

void DisposalForm::leaveFileNumber() {
    auto typed = ui::boxBytes(*box("mahoso"), m_edit.disposal.fieldDef("mahoso")->width);
    if (!typed) return;
    // The returned number is just tested: takeFile gets no number and the names are read from the
    // current row, so the lookup must leave the register standing on the file.
    if (!m_services.files || !m_services.files(*typed)) return;
    m_disposals.takeFile(m_edit);
    // Shown again because the number taken may differ from the one typed, when the lookup list was
    // used.
    showText("mahoso", m_edit.disposal.text("mahoso"));
    showText("matscd", m_edit.disposal.text("matscd"));
    for (const char* field : kCopiedAmounts) showNumber(field, m_edit.disposal.number(field));
    showFileNames();
}

void DisposalForm::showFileNames() {
    AssetRegister& assets = m_disposals.assets();
    const table::Table& file = assets.files();
    const std::string matscd = file.getString("matscd");
    showText("txtTentscd", file.getString("tentscd"));
    showText("txtDvt", file.getString("dvt"));
    // Two steps: the asset code gives its group code, and the group code gives the group's name.
    showText("txtNhom", keyedField(assets.groups(),
                                   keyedField(assets.assetCodes(), matscd, "manhom"), "tennhom"));
    showText("txtBophan",
             keyedField(assets.departments(), file.getString("mabophan"), "tenbophan"));
    showText("txtPpkh", keyedField(assets.methods(), file.getString("mappkh"), "tenppkh"));
}

// Works from the cost on screen at every entry into the field, so amounts typed earlier into these
// three boxes are replaced. Without a file, or when nothing can be prorated, the boxes stay as
// they are.
void DisposalForm::enterAccumulated() {
    if (!m_edit.file) return;
    const auto amounts = prorated(*m_edit.file, shownNumber("thanhtien"));
    if (!amounts) return;
    showNumber("hmlkktcq", amounts->hmlkktcq);
    showNumber("hmlk_dn", amounts->hmlk_dn);
    showNumber("khkn", amounts->khkn);
}

void DisposalForm::enterRemaining() {
    // A cost of 12,000,000 with 4,500,000 accumulated leaves 7,500,000.
    showNumber("gtcl", shownNumber("thanhtien") - shownNumber("hmlkktcq"));
}

EditResult DisposalForm::save() {
    // A box that cannot be read stops the save here, and the form stays open.
    if (!readAll(m_edit.disposal)) return EditResult::Refused;
    const EditResult result = m_disposals.save(m_edit, m_services.prompter);
    // Called by its qualified name, so the dialog closes directly whatever a class in between
    // overrides.
    if (result == EditResult::Saved) QDialog::accept();
    return result;
}

}  // namespace quvel::fixedassets::forms
