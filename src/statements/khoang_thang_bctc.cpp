/*
 * Supplies the stored values, the choices and the description of the statement run's dialog.
 * khoangThangBctcFromSettings fills a KhoangThangBctc from the settings, describe hands its
 * members to the dialog's fields, and saveKhoangThangBctc writes the range and the kind back under
 * the same settings.
 */
#include "statements/khoang_thang_bctc.h"

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/khoang_thang.h"
#include "shell/reports/range_settings.h"

namespace quvel::statements {

namespace {

// `family` is a view of a string literal, so it stays valid for as long as the static table does.
struct FamilyTitle {
    std::string_view family;
    std::string title;
};

const std::vector<FamilyTitle>& familyTitles() {
    static const std::vector<FamilyTitle> titles = {
        {"CDKT", text::vni("BAÛNG CAÂN ÑOÁI KEÁ TOAÙN")},
        {"KQKD", text::vni("KEÁT QUAÛ HOAÏT ÑOÄNG KINH DOANH")},
        {"LCTT", text::vni("LÖU CHUYEÅN TIEÀN TEÄ")},
        {"TMBC", text::vni("THUYEÁT MINH BAÙO CAÙO TAØI CHÍNH")},
        {"TKQT", text::vni("TÔØ KHAI TÖÏ QUYEÁT TOAÙN THUEÁ TNDN")},
        {"NSNN", text::vni("TÌNH HÌNH THÖÏC HIEÄN NGHÓA VUÏ NSNN")},
    };
    return titles;
}

}  // namespace

const std::vector<std::string>& statementKindList() {
    static const std::vector<std::string> kinds = {
        "CDKT", "KQKD", "LCTT", "TMBC", "TKQT", "NSNN", "KQKD_MAU2", "LCTT_GT", "CDKT48", "KQKD48"};
    return kinds;
}

std::string statementKindTitle(std::string_view kind) {
    const std::string trimmed = text::trimmed(kind);
    // The whole family name must be there, in capitals: KQKD48 and KQKD_MAU2 both get the KQKD
    // title, while KQ gets none. No family begins with another, so the order of the table does not
    // affect the result.
    for (const FamilyTitle& entry : familyTitles())
        if (trimmed.starts_with(entry.family)) return entry.title;
    return {};
}

// The month range and the kind are read separately, and a failure of either returns its status
// with no partly filled values.
Result<KhoangThangBctc> khoangThangBctcFromSettings(const std::filesystem::path& dataFolder) {
    auto range = shell::khoangThangFromSettings(dataFolder);
    if (!range) return range.status();
    auto kind = shell::readSettingText(dataFolder, "loaibc");
    if (!kind) return kind.status();
    KhoangThangBctc values;
    values.th1 = range->th1;
    values.nm1 = range->nm1;
    values.th2 = range->th2;
    values.nm2 = range->nm2;
    values.loaibc1 = text::trimRight(*kind);
    return values;
}

// Month and year are joined as they stand: th1 03 with nm1 2024 is kept as 03/2024. The button
// result btv is not stored.
Status saveKhoangThangBctc(const std::filesystem::path& dataFolder, const KhoangThangBctc& values) {
    return shell::writeSettings(dataFolder, {{"tuthang", values.th1 + "/" + values.nm1},
                                             {"denthang", values.th2 + "/" + values.nm2},
                                             {"loaibc", values.loaibc1}});
}

// The field is created with the VNI code, so `label` and the titles from statementKindTitle must
// both be VNI text; a label in TCVN3, as the month and year fields have, would not match it.
shell::DialogField statementKindField(std::string& kind, std::vector<std::string> kinds,
                                      std::string titleBox, std::string label) {
    shell::DialogField field = shell::choiceField("loaibc1", kind, std::move(kinds),
                                                  statementKindTitle, std::move(titleBox),
                                                  std::move(label), text::Code::Vni);
    // Typed text may match no family; statementKindTitle then answers with a blank title.
    field.typed = true;
    field.wordWhenLeft = true;
    field.padTyped = true;
    field.width = kKindWidth;
    return field;
}

shell::DialogDescription describe(KhoangThangBctc& values, const shell::DialogPlace&) {
    return shell::dialog(
        "khoang_thang_bctc",
        {shell::monthField("th1", values.th1, text::tcvn3("Tõ th¸ng:")),
         shell::yearField("nm1", values.nm1, text::tcvn3("N¨m:")),
         shell::monthField("th2", values.th2, text::tcvn3("§Õn th¸ng:")),
         shell::yearField("nm2", values.nm2, text::tcvn3("N¨m:")),
         statementKindField(values.loaibc1, statementKindList(), "txtLoaibc",
                            text::vni("Baùo caùo:"))});
}

}  // namespace quvel::statements
