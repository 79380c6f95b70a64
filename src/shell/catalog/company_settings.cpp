/*
 * Describes the entries of a settings form, checks and stores one value at a time, and copies four
 * stored values into the session. Text goes through storeSettingText, which looks accounts and
 * groups up in the tables the caller passes in; numbers go through storeSettingNumber. Both work
 * on the first row of the settings table and leave it current. takeCompanyParticulars does not
 * position the table itself, so it reads whatever row the caller or the last store left current.
 */
#include "shell/catalog/company_settings.h"

#include "data/account_code.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "shell/catalog/account_catalog.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::shell {

namespace {

constexpr int kLastClosingDay = 31;
constexpr int kAccountWidth = 8;
constexpr int kGroupWidth = 15;

// Success becomes an empty note, which callers take as nothing to report; a failure carries the
// status message.
CatalogNote failed(const Status& status) {
    return status ? CatalogNote() : CatalogNote(vniNote(status.message()));
}

// Moves the chart's current row. The seek runs in the table's active order, so the caller must
// have set the account number order; a missing table or blank text is refused before it.
bool isLeafAccount(table::Table* accounts, std::string_view typed) {
    const std::string number = text::trimmed(typed);
    if (!accounts || number.empty()) return false;
    // The number is trimmed and then padded, so "111", " 111" and "111  " all seek the same
    // eight-character key.
    if (!accounts->seek(text::padRight(number, kAccountWidth), table::SeekMode::Exact)) return false;
    return data::isLeafKindExactly(accounts->getString("maxl"));
}

// The order of the tests matters: a null table or a blank code ends the expression before the
// seek, so a blank group is refused.
bool isGroup(table::Table* groups, std::string_view typed) {
    const std::string code = text::trimmed(typed);
    return groups && !code.empty() &&
           groups->seek(text::padRight(code, kGroupWidth), table::SeekMode::Exact);
}

}  // namespace

const std::vector<SettingField>& cauHinhFields() {
    using E = SettingEntry;
    // Built on the first call and kept for the life of the program, so callers may hold the
    // reference and pointers to its entries.
    static const std::vector<SettingField> fields = {
        {"tencongty", "Teân coâng ty:", E::Text, 50},
        {"diachi", "Ñòa chæ:", E::Text, 50},
        {"masothue", "Maõ soá thueá:", E::Text, 16},
        {"dienthoai", "Ñieän thoaïi:", E::Text, 20},
        {"ngaykhoaso", "Ngaøy khoùa soå:", E::Digits, 2},
        {"sdmax", "Soá doøng in treân 01 phieáu haïch toaùn:", E::Digits, 2},
        {"tk_thuchi", "Taøi khoaûn phieáu thu chi:", E::Account, 8},
        {"tk_phaithu", "Taøi khoaûn phaûi thu KH:", E::Account, 8},
        {"tk_phaitra", "Taøi khoaûn phaûi traû ngöôøi baùn:", E::Account, 8},
        {"tk_tiengoi", "Taøi khoaûn tieàn gôûi:", E::Account, 8},
        {"loaihd", "Loaïi hoùa ñôn söû duïng:", E::Text, 10},
        {"kyhieu", "Kyù hieäu hoùa ñôn:", E::Text, 10},
        {"manhom", "Teân haøng hoùa, dv:", E::Group, 15},
        {"nganhkd", "Ngaønh KD:", E::Text, 80},
        {"fax", "Fax:", E::Text, 20},
        {"email", "Email:", E::Text, 35},
        {"tk_cltg", "Taøi khoaûn cl tyû gía (laõi):", E::Account, 8},
        {"tk_dt", "Taøi khoaûn doanh thu:", E::Account, 8},
        {"sdpnx", "Soá doøng in treân 01 phieáu nhaäp xuaát:", E::Digits, 2},
        {"thuongle", "Thöôûng leã:", E::Text, 10},
        {"thang13", "Thaùng 13", E::Text, 10},
        {"bhxh", "Tyû leä BHXH(%):", E::Digits, 2},
        {"bhyt", "Tyû leä BHYT(%):", E::Digits, 2},
        {"giamdoc", "Teân giaùm ñoác", E::Text, 35},
        {"dodai_hd", "Hoùa ñôn baùn haøng coù maáy chöõ soá:", E::Digits, 2},
        {"sodong_hd", "Soá doøng in treân 01 hoaù ñôn:", E::Digits, 2},
        {"tk_cltg_lo", "Taøi khoaûn cl tyû gía (loã):", E::Account, 8},
        {"sdmayin_hd", "Ñôn vò coù söû duïng maùy in hoùa ñôn", E::Choice, 1},
        {"trubhxh", "Tyû leä tröø BHXH (%):", E::Rate, 5},
        {"trubhyt", "Tyû leä tröø BHYT (%):", E::Rate, 5},
        {"trubhtn", "Tyû leä tröø BHTN (%):", E::Rate, 5},
    };
    return fields;
}

CatalogNote storeSettingText(table::Table& settings, const SettingField& field,
                             std::string_view bytes, const SettingCatalogs& catalogs) {
    // Both catalog checks come before the settings table is moved or written, so a refused code
    // leaves the row and its position untouched.
    if (field.entry == SettingEntry::Account && !isLeafAccount(catalogs.accounts, bytes))
        return vniNote("Tài khoản phải là tài khoản chi tiết có trong danh mục tài khoản");
    if (field.entry == SettingEntry::Group && !isGroup(catalogs.groups, bytes))
        return vniNote("Mã nhóm hàng không có trong danh mục nhóm hàng");
    settings.goTop();
    if (settings.eof()) return vniNote("BienChung: no settings row");
    // Codes are stored in the trimmed form that was checked; other text keeps its blanks exactly
    // as typed.
    const std::string value = field.entry == SettingEntry::Account || field.entry == SettingEntry::Group
                                  ? text::trimmed(bytes)
                                  : std::string(bytes);
    if (settings.fieldIndex(field.field) < 0)
        return vniNote("BienChung: no field " + std::string(field.field));
    // A text longer than the field is refused by the store, never cut.
    return failed(settings.replace(field.field, value));
}

CatalogNote storeSettingNumber(table::Table& settings, const SettingField& field,
                               text::Decimal value) {
    // Both ends are allowed: 0 and 31 pass, while -1 and 32 are refused. The test applies to this
    // field alone; for other numbers the outcome rests with the table's replace.
    if (field.field == "ngaykhoaso" && (value < text::Decimal(0) || value > text::Decimal(kLastClosingDay)))
        return vniNote("Ngày khóa sổ phải từ 0 đến 31");
    settings.goTop();
    if (settings.eof()) return vniNote("BienChung: no settings row");
    return failed(settings.replace(field.field, value));
}

void takeCompanyParticulars(const table::Table& settings, Session& session) {
    // With no current row the session keeps the values it already had.
    if (settings.eof()) return;
    session.m_tencongty = text::trimmed(settings.getString("tencongty"));
    session.m_diachi = text::trimmed(settings.getString("diachi"));
    session.m_masothue = text::trimmed(settings.getString("masothue"));
    session.m_dienthoai = text::trimmed(settings.getString("dienthoai"));
}

}  // namespace quvel::shell
