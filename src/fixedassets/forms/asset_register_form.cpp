/*
 * Builds the entry form of one asset file and ties its fields to the rules that run when the focus
 * enters or leaves them. The base form asks ruleFor for a field's rule; the rule reads the boxes,
 * consults a catalog or register_rules, and then writes to boxes or shows a message. The rules
 * leave the edited record alone: only save reads the boxes into it and passes it to the register.
 * The current asset code is the one piece of state the rules share, and the name, unit and group
 * shown beside the code all derive from it.
 */
#include "fixedassets/forms/asset_register_form.h"

#include <QLineEdit>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/code_name.h"

namespace quvel::fixedassets::forms {

namespace {

using shell::EditResult;
using shell::forms::Entry;
using shell::forms::FieldBox;
using shell::forms::kAmountPicture;

// The rate's box takes the stored field's width: a one-year life's rate is 100.0000.
constexpr const char* kRatePicture = "999.9999";
// Two digits on each side of the point, so the largest coefficient that fits is 99.99.
constexpr const char* kCoefficientPicture = "99.99";
constexpr const char* kQuantityPicture = "99,999";
constexpr const char* kMonthsPicture = "9999";
// The same 15 that the asset code catalog's form gives matscd. If the catalog's width grows, this
// has to follow, or longer codes could not be entered here.
constexpr int kCodeWidth = 15;

FieldBox textBox(const char* variable, const char* label, bool upper = false) {
    return {variable, text::vni(label), Entry::Text, 0, upper};
}

FieldBox pictureBox(const char* variable, const char* label, const char* picture) {
    return {variable, text::vni(label), Entry::Picture, 0, false, picture};
}

FieldBox dateBox(const char* variable, const char* label) {
    return {variable, text::vni(label), Entry::Date};
}

// The name given here is the one under which showText later fills the box beside the code, as
// showAssetCode does for tscd_ten and tscd_dvt.
FieldBox withBeside(FieldBox box, const char* beside) {
    box.beside = beside;
    return box;
}

// The fields in the order the form reads them.
std::vector<FieldBox> fileFields() {
    // The group name is not typed: it follows from the asset code, and showAssetCode fills it.
    FieldBox group = textBox("tennhom", "Nhoùm TSCÑ:");
    group.width = 60;
    group.readOnly = true;
    // Read-only because enterCarriedValue computes it from the other fields.
    FieldBox carried = pictureBox("gtclcks", "GTCL chuyeån KS:", kAmountPicture);
    carried.readOnly = true;
    return {
        {"mahoso", text::vni("Maõ hoà sô:"), Entry::Digits},
        withBeside(textBox("matscd", "Maõ TSCÑ:", true), "tscd_ten"),
        textBox("tentscd", "Teân TSCÑ:"),
        withBeside(textBox("dvt", "Ñvt:"), "tscd_dvt"),
        group,
        textBox("sohd", "Soá hoùa ñôn:"),
        dateBox("ngayhd", "Ngaøy hoùa ñôn:"),
        dateBox("ngaygs", "Ngaøy ghi soå:"),
        dateBox("ngaydvsd", "Ngaøy ñvsd:"),
        textBox("nuocsx", "Nöôùc sx:"),
        pictureBox("soluong", "Soá löôïng:", kQuantityPicture),
        pictureBox("thanhtien", "Thaønh tieàn:", kAmountPicture),
        withBeside(textBox("mabophan", "Boä phaän söû duïng:", true), "tenbophan"),
        withBeside({"mappkh", text::vni("Phöông phaùp khaáu hao:"), Entry::Digits}, "tenppkh"),
        pictureBox("sothangkh", "Soá thaùng KH:", kMonthsPicture),
        pictureBox("dctgkh", "Ñieàu chænh TGKH:", kMonthsPicture),
        pictureBox("tgdakh", "Soá thaùng ñaõ KH:", kMonthsPicture),
        pictureBox("dc_ng", "Ñieàu chænh NG:", kAmountPicture),
        pictureBox("hmlkktcq", "Hao moøn luõy keá:", kAmountPicture),
        pictureBox("hmlk_dn", "Hao moøn luyõ keá ñaàu naêm khaáu hao taøi saûn:", kAmountPicture),
        pictureBox("gtcl", "Giaù trò coøn laïi:", kAmountPicture),
        pictureBox("tylekh", "Tyû leä KH (naêm %):", kRatePicture),
        pictureBox("hesodc", "Heä soá ñieàu chænh:", kCoefficientPicture),
        pictureBox("khkn", "Khaùu hao kyø naøy:", kAmountPicture),
        carried,
        textBox("congsuattk", "Coâng suaát tk:"),
        pictureBox("sanluongtk", "Saûn löôïng tk:", kAmountPicture),
        pictureBox("sanluonght", "Saûn löôïng h.thaønh:", kAmountPicture),
        textBox("nguonvontt", "Nguoàn voán hình thaønh:"),
        textBox("lydotang", "Lyù do taêng:"),
    };
}

// A fixed-width value made up only of spaces counts as blank too.
bool isBlank(std::string_view bytes) { return text::trimmed(bytes).empty(); }

}  // namespace

// The base class is initialised first, so the prompter is taken from the services before they are
// moved into the member.
AssetRegisterForm::AssetRegisterForm(AssetRegister& assets, AssetFileEdit edit,
                                     AssetFormServices services, QWidget* parent)
    : shell::forms::FieldForm(parent, services.prompter),
      m_assets(assets),
      m_edit(std::move(edit)),
      m_services(std::move(services)) {
    setObjectName(QStringLiteral("khts_danhmuc_f3"));
    setWindowTitle(ui::captionText(text::Code::Tcvn3, m_edit.caption));
    build(std::string(), fileFields(), m_edit.file);
    // Must come after build, which creates the boxes. Without focus the group name is skipped when
    // the user tabs through the fields.
    box("tennhom")->setFocusPolicy(Qt::NoFocus);
    table::Table& files = m_assets.files();
    // With no current row in the register the code stays empty, and takeFromAssetCode then fills
    // nothing.
    if (!files.eof() && !files.bof()) m_assetCode = files.getString("matscd");
}

// Finds the rule by field name and direction together; a field without one gets an empty function.
std::function<void()> AssetRegisterForm::ruleFor(const std::string& field, bool entering) {
    using Rule = void (AssetRegisterForm::*)();
    struct FieldRule {
        const char* field;
        bool entering;
        Rule rule;
    };
    // The names must match the variables in fileFields, since a misspelt one would simply never be
    // found. A field may stand here twice, once for each direction, as ngaydvsd does.
    static constexpr FieldRule kRules[] = {
        {"mahoso", false, &AssetRegisterForm::leaveFileNumber},
        {"matscd", false, &AssetRegisterForm::leaveAssetCode},
        {"tentscd", true, &AssetRegisterForm::enterName},
        {"dvt", true, &AssetRegisterForm::enterUnit},
        {"ngayhd", false, &AssetRegisterForm::leaveInvoiceDate},
        {"ngaygs", false, &AssetRegisterForm::leaveBookingDate},
        {"ngaydvsd", true, &AssetRegisterForm::enterUseDate},
        {"ngaydvsd", false, &AssetRegisterForm::leaveUseDate},
        {"mabophan", false, &AssetRegisterForm::leaveDepartment},
        {"mappkh", false, &AssetRegisterForm::leaveMethod},
        {"sothangkh", false, &AssetRegisterForm::leaveLife},
        {"tylekh", true, &AssetRegisterForm::enterRate},
        {"hesodc", true, &AssetRegisterForm::enterCoefficient},
        {"khkn", true, &AssetRegisterForm::enterDepreciation},
        {"gtclcks", true, &AssetRegisterForm::enterCarriedValue},
        {"sanluongtk", false, &AssetRegisterForm::leaveDesignOutput},
        {"sanluonght", false, &AssetRegisterForm::leaveAchievedOutput},
    };
    for (const FieldRule& r : kRules)
        if (field == r.field && entering == r.entering)
            return [this, rule = r.rule] { (this->*rule)(); };
    return {};
}

shell::RecordVariables AssetRegisterForm::shownFile() const {
    shell::RecordVariables file = m_edit.file;
    readReadable(file);
    return file;
}

void AssetRegisterForm::note(const std::optional<std::string>& text) {
    if (text) m_prompter.ThongBao1(*text, shell::forms::kRuleNoteMode);
}

// An entry that cannot be read is passed over without a message here.
void AssetRegisterForm::leaveFileNumber() {
    if (auto typed = ui::boxBytes(*box("mahoso"), 4)) note(register_rules::fileNumberNote(*typed));
}

// Reads the field for m_assetCode, not for what the matscd box holds, so callers must set the
// member first.
std::string AssetRegisterForm::assetCodeField(const char* field) const {
    return shell::codeName(m_services.catalogs,
                           {&data::assetCodeLayout(), "MATSCD", "matscd", field}, m_assetCode)
        .value_or(std::string());
}

// The group name takes two steps: the asset code's row gives manhom, and the group catalog gives
// the name for it. A code without a row leaves the unit and the group name blank.
void AssetRegisterForm::showAssetCode(const std::string& name) {
    showText("tscd_ten", name);
    showText("tscd_dvt", assetCodeField("dvt"));
    const std::string manhom = assetCodeField("manhom");
    showText("tennhom",
             shell::codeName(m_services.catalogs,
                             {&data::assetGroupLayout(), "MANHOM", "manhom", "tennhom"}, manhom)
                 .value_or(std::string()));
}

// The typed code is upper-cased and trimmed before the lookup, so case and outer spaces do not
// matter. When the lookup gives nothing, the boxes and the current asset code stay as they were.
void AssetRegisterForm::leaveAssetCode() {
    auto typed = ui::boxBytes(*box("matscd"), kCodeWidth);
    if (!typed) return m_prompter.ThongBao1(typed.message(), ui::kEntryRefusalMode);
    const std::string code = text::trimmed(text::upperAscii(*typed));
    const std::optional<shell::forms::LookupAnswer> answer = m_services.assetCode(code);
    if (!answer || isBlank(answer->code)) return;  // nothing taken, or an empty catalog
    // A code of the catalog as typed fills only a blank name and unit; one chosen in the list
    // overwrites them.
    const bool asTyped = !code.empty() && text::trimRight(answer->code) == code;
    // Has to precede the lines below, because assetCodeField and showAssetCode look up by this
    // member and would otherwise show the previous code's unit and group.
    m_assetCode = answer->code;
    showText("matscd", answer->code);
    // For example, typing ab1 and getting AB1 back counts as typed, so a name already entered is
    // kept. Typing ab and choosing AB1 in the list replaces it, and so does any choice made from
    // an empty box.
    if (!asTyped || box("tentscd")->text().trimmed().isEmpty()) showText("tentscd", answer->name);
    if (!asTyped || box("dvt")->text().trimmed().isEmpty()) showText("dvt", assetCodeField("dvt"));
    // The boxes beside the code always follow the catalog, even when the user's own name and unit
    // were kept above.
    showAssetCode(answer->name);
}

// One name serves as both the box and the catalog field, which works because tentscd and dvt are
// called the same in both.
void AssetRegisterForm::takeFromAssetCode(const char* field) {
    if (box(field)->text().trimmed().isEmpty() && !isBlank(m_assetCode))
        showText(field, assetCodeField(field));
}

void AssetRegisterForm::enterName() { takeFromAssetCode("tentscd"); }
void AssetRegisterForm::enterUnit() { takeFromAssetCode("dvt"); }

// An unreadable date gets the refusal message and no further check. A readable one is compared
// with the register's month and closing day, and the outcome is only a note.
void AssetRegisterForm::leaveMonthDate(const char* field) {
    auto date = ui::boxDate(*box(field));
    if (!date) return m_prompter.ThongBao1(date.message(), ui::kEntryRefusalMode);
    note(register_rules::workingMonthNote(*date, m_assets.month(), m_assets.closingDay()));
}

void AssetRegisterForm::leaveInvoiceDate() { leaveMonthDate("ngayhd"); }
void AssetRegisterForm::leaveBookingDate() { leaveMonthDate("ngaygs"); }

// Fills the box only if both dates can be read, this one is blank and the invoice date is not. A
// date already entered is therefore never replaced.
void AssetRegisterForm::enterUseDate() {
    auto used = ui::boxDate(*box("ngaydvsd"));
    auto invoiced = ui::boxDate(*box("ngayhd"));
    if (used && used->isBlank() && invoiced && !invoiced->isBlank())
        box("ngaydvsd")->setText(QString::fromStdString(text::formatDate(*invoiced)));
}

// Only an unreadable use date is reported here. An unreadable invoice date just skips the
// comparison, as leaveInvoiceDate reports it when that field is left.
void AssetRegisterForm::leaveUseDate() {
    auto used = ui::boxDate(*box("ngaydvsd"));
    if (!used) return m_prompter.ThongBao1(used.message(), ui::kEntryRefusalMode);
    if (auto invoiced = ui::boxDate(*box("ngayhd")))
        note(register_rules::useDateNote(*used, *invoiced));
}

// The width comes from the edited record's own definition of the field, so the field must exist
// there. Unlike leaveAssetCode, an answer replaces the name beside the code every time, since that
// box is not the user's to fill.
void AssetRegisterForm::lookUp(const char* field, const char* nameBox, const FieldLookup& lookup) {
    auto typed = ui::boxBytes(*box(field), m_edit.file.fieldDef(field)->width);
    if (!typed) return m_prompter.ThongBao1(typed.message(), ui::kEntryRefusalMode);
    const std::optional<shell::forms::LookupAnswer> answer =
        lookup(text::trimmed(text::upperAscii(*typed)));
    if (!answer || isBlank(answer->code)) return;
    showText(field, answer->code);
    showText(nameBox, answer->name);
}

void AssetRegisterForm::leaveDepartment() {
    lookUp("mabophan", "tenbophan", m_services.department);
}

void AssetRegisterForm::leaveMethod() { lookUp("mappkh", "tenppkh", m_services.method); }

void AssetRegisterForm::leaveLife() { note(register_rules::lifeNote(shownNumber("sothangkh"))); }

// The messages come first, so the user has seen them when the value appears. A proposal without a
// value leaves the box unchanged.
void AssetRegisterForm::showDefault(const char* field, const register_rules::Default& proposal) {
    for (const std::string& message : proposal.messages) m_prompter.ThongBao(message);
    if (proposal.value) showNumber(field, *proposal.value);
}

// The proposal is worked out from the boxes at the moment the focus arrives. Changing an earlier
// field afterwards does not update the rate until this field is entered again.
void AssetRegisterForm::enterRate() {
    showDefault("tylekh", register_rules::rateDefault(shownFile()));
}

void AssetRegisterForm::enterCoefficient() {
    showDefault("hesodc", register_rules::coefficientDefault(shownFile()));
}

void AssetRegisterForm::enterDepreciation() {
    showDefault("khkn", register_rules::depreciationDefault(shownFile()));
}

// Written on every entry without conditions; the box is read-only, so no typed value can be lost.
void AssetRegisterForm::enterCarriedValue() {
    showNumber("gtclcks", register_rules::carriedValue(shownFile()));
}

void AssetRegisterForm::leaveDesignOutput() {
    if (auto message = register_rules::designOutputNote(shownFile())) m_prompter.ThongBao(*message);
}

void AssetRegisterForm::leaveAchievedOutput() {
    if (auto message = register_rules::achievedOutputNote(shownFile()))
        m_prompter.ThongBao(*message);
}

// A box that cannot be read refuses the save before the register is touched. The form stays open
// on any result other than Saved, so the user can correct the entry and press OK again.
EditResult AssetRegisterForm::save() {
    if (!readAll(m_edit.file)) return EditResult::Refused;
    const EditResult result = m_assets.save(m_edit, m_prompter);
    // The qualified call runs QDialog's own accept and no override, so closing does not go through
    // the OK handling, and with it save, a second time.
    if (result == EditResult::Saved) QDialog::accept();
    return result;
}

}  // namespace quvel::fixedassets::forms
