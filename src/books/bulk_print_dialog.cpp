/*
 * Carries the bulk print's choice between the settings and the dialog. The values are read with
 * inChungtuFromSettings, edited through the fields describe builds, and stored by saveInChungtu
 * under the same three keys. The kind codes and their names come from bulkPrintKinds, so the
 * dialog and the print accept the same kinds.
 */
#include "books/bulk_print_dialog.h"

#include "books/bulk_print_kind.h"
#include "platform/text/literal.h"
#include "shell/reports/range_settings.h"

namespace quvel::books {

namespace {

constexpr int kKindWidth = 2;
constexpr int kNumberWidth = 4;

}  // namespace

Result<InChungtu> inChungtuFromSettings(const std::filesystem::path& dataFolder) {
    // Any unreadable setting ends the call with its status. The values are not checked here;
    // in_chungtu does that after the dialog.
    InChungtu values;
    auto kind = shell::readSettingText(dataFolder, "loaict");
    if (!kind) return kind.status();
    auto first = shell::readSettingText(dataFolder, "tuso");
    if (!first) return first.status();
    auto last = shell::readSettingText(dataFolder, "denso");
    if (!last) return last.status();
    values.loaict1 = *kind;
    values.tuso1 = *first;
    values.denso1 = *last;
    return values;
}

Status saveInChungtu(const std::filesystem::path& dataFolder, const InChungtu& values) {
    // The three keys must stay those read by inChungtuFromSettings, or the last choice would not
    // come back.
    return shell::writeSettings(
        dataFolder, {{"loaict", values.loaict1}, {"tuso", values.tuso1}, {"denso", values.denso1}});
}

shell::DialogDescription describe(InChungtu& values, const shell::DialogPlace&) {
    std::vector<std::string> codes;
    for (const BulkPrintKind& kind : bulkPrintKinds()) codes.emplace_back(kind.info->code);
    shell::DialogField kind = shell::choiceField(
        "loaict1", values.loaict1, std::move(codes),
        [](std::string_view code) {
            // An unknown code gives an empty name, which clears the box, so a mistyped kind does
            // not keep the name of the previous one.
            const BulkPrintKind* found = findBulkPrintKind(code);
            return found ? text::vni(found->name) : std::string();
        },
        "txtLoaict", text::vni("Chöùng töø:"));
    kind.width = kKindWidth;
    kind.typed = true;
    kind.wordWhenLeft = true;
    const auto number = [](const char* name, std::string& value, const char* labelVni) {
        shell::DialogField field = shell::textField(name, value, kNumberWidth, text::vni(labelVni));
        // Keeps letters out of the bounds, which are later padded and compared as text.
        field.digitsOnly = true;
        return field;
    };
    return shell::dialog("in_chungtu", {std::move(kind), number("tuso1", values.tuso1, "Töø soá:"),
                                        number("denso1", values.denso1, "Ñeán soá:")});
}

}  // namespace quvel::books
