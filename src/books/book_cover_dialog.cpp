#include "books/book_cover_dialog.h"

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/range_settings.h"

namespace quvel::books {

namespace {

constexpr int kAccountWidth = 8;
constexpr int kTypeWidth = 15;  // BienChung.loaibc

}  // namespace

const std::vector<CoverType>& coverTypes() {
    static const std::vector<CoverType> types = {
        {"SOCAI", text::vni("BÌA SOÅ CAÙI CHI TIEÁT")},
        {"SOQUY", text::vni("SOÅ QUYÕ TIEÀN MAËT")},
        {"SOTIENGOI", text::vni("SOÅ TIEÀN GÔÛI NGAÂN HAØNG")},
        {"SOCONGNO131", text::vni("SOÅ COÂNG NÔÏ PHAÛI THU 131")},
        {"SOCONGNO331", text::vni("SOÅ COÂNG NÔÏ PHAÛI TRAÛ 331")},
        {"BANGTONGHOPCN", text::vni("BAÛNG TOÅNG HÔÏP COÂNG NÔÏ")},
        {"SOVLSPHH", text::vni("SOÅ CHI TIEÁT VAÄT LIEÄU SAÛN PHAÅM HAØNG HOÙA")},
        {"SO_NKC", text::vni("SOÅ NHAÄT KYÙ CHUNG")},
        {"BCTC", text::vni("BÌA BAÙO CAÙO TAØI CHÍNH")},
    };
    return types;
}

const CoverType* findCoverType(std::string_view code) {
    const std::string wanted = text::trimRight(code);
    for (const CoverType& type : coverTypes())
        if (type.code == wanted) return &type;
    return nullptr;
}

Result<BiaSosach> biaSosachFromSettings(const std::filesystem::path& dataFolder) {
    BiaSosach values;
    auto month = shell::readSettingText(dataFolder, "thang");
    if (!month) return month.status();
    auto year = shell::readSettingText(dataFolder, "nam");
    if (!year) return year.status();
    auto type = shell::readSettingText(dataFolder, "loaibc");
    if (!type) return type.status();
    values.th1 = *month;
    values.nm1 = *year;
    values.loaibc1 = *type;
    values.sotk1 = std::string(kAccountWidth, ' ');
    values.sotk2 = std::string(kAccountWidth, ' ');
    return values;
}

std::vector<shell::RangeVariable> rangeVariables(BiaSosach& values, const shell::RangePlace&) {
    return {shell::textVariable("th1", values.th1, 2), shell::textVariable("nm1", values.nm1, 4),
            shell::textVariable("loaibc1", values.loaibc1, kTypeWidth),
            shell::textVariable("sotk1", values.sotk1, kAccountWidth),
            shell::textVariable("sotk2", values.sotk2, kAccountWidth)};
}

}  // namespace quvel::books
