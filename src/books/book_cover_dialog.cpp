/*
 * Supplies the values, choices and field descriptions of the cover dialog. The start values come
 * from the settings, and describe hands the same strings of the caller's BiaSosach to the dialog's
 * fields. The table in coverTypes serves both the list of codes and the title lookup, so a type
 * added there reaches both. Nothing here writes the settings back.
 */
#include "books/book_cover_dialog.h"

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/range_settings.h"

namespace quvel::books {

namespace {

// Gives both the blank start values and the width of the account fields, which have to agree.
constexpr int kAccountWidth = 8;
constexpr int kTypeWidth = 15;  // BienChung.loaibc

}  // namespace

// Built on the first call and constant afterwards, so the pointers findCoverType returns stay
// valid between calls.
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
    // Only trailing blanks are dropped: "SOQUY   " finds SOQUY, while " SOQUY" or "soquy" finds
    // nothing.
    const std::string wanted = text::trimRight(code);
    for (const CoverType& type : coverTypes())
        if (type.code == wanted) return &type;
    return nullptr;
}

// The first setting that cannot be read ends the call with its status, and no partly filled values
// are returned.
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

shell::DialogDescription describe(BiaSosach& values, const shell::DialogPlace&) {
    std::vector<std::string> codes;
    for (const CoverType& type : coverTypes()) codes.push_back(type.code);
    shell::DialogField type = shell::choiceField(
        "loaibc1", values.loaibc1, std::move(codes),
        [](std::string_view code) -> std::optional<std::string> {
            // An unknown code answers nullopt, not an empty title; that is how the box keeps the
            // title it already shows.
            if (const CoverType* found = findCoverType(code)) return found->title;
            return std::nullopt;
        },
        "txtTieude", text::vni("Bìa baùo caùo"));
    // Set before the field is moved into the dialog's list below.
    type.width = kTypeWidth;
    type.typed = true;
    type.wordWhenLeft = true;
    const auto account = [](const char* name, std::string& value, const char* labelVni) {
        shell::DialogField field = shell::textField(name, value, kAccountWidth, text::vni(labelVni));
        field.upperCase = true;
        return field;
    };
    return shell::dialog("bia_sosach",
                         {shell::monthField("th1", values.th1, text::tcvn3("Th¸ng:")),
                          shell::yearField("nm1", values.nm1, text::tcvn3("N¨m:")), std::move(type),
                          account("sotk1", values.sotk1, "Töø taøi khoaûn:"),
                          account("sotk2", values.sotk2, "Ñeán taøi khoaûn:")});
}

}  // namespace quvel::books
