#include "statements/khoang_thang_bctc.h"

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/khoang_thang.h"
#include "shell/reports/range_settings.h"

namespace quvel::statements {

namespace {

constexpr int kMonthWidth = 2;
constexpr int kYearWidth = 4;
constexpr int kKindWidth = 9;  // KQKD_MAU2, the longest kind the box offers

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
    for (const FamilyTitle& entry : familyTitles())
        if (trimmed.starts_with(entry.family)) return entry.title;
    return {};
}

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

Status saveKhoangThangBctc(const std::filesystem::path& dataFolder, const KhoangThangBctc& values) {
    return shell::writeSettings(dataFolder, {{"tuthang", values.th1 + "/" + values.nm1},
                                             {"denthang", values.th2 + "/" + values.nm2},
                                             {"loaibc", values.loaibc1}});
}

std::vector<shell::RangeVariable> rangeVariables(KhoangThangBctc& values,
                                                 const shell::RangePlace&) {
    return {shell::textVariable("th1", values.th1, kMonthWidth),
            shell::textVariable("nm1", values.nm1, kYearWidth),
            shell::textVariable("th2", values.th2, kMonthWidth),
            shell::textVariable("nm2", values.nm2, kYearWidth),
            shell::textVariable("loaibc1", values.loaibc1, kKindWidth)};
}

}  // namespace quvel::statements
