/*
 * Keeps the last date range in the settings, tests its order and describes the date dialog. The
 * two field helpers also serve khoang_ngay_1tk.
 */
#include "shell/reports/khoang_ngay.h"

#include "shell/reports/range_settings.h"
#include "platform/text/literal.h"

namespace quvel::shell {

// Either date failing to read returns that status. btv starts false, so a loaded range does not
// count as confirmed.
Result<KhoangNgay> khoangNgayFromSettings(const std::filesystem::path& dataFolder) {
    auto from = readSettingDate(dataFolder, "tungay");
    if (!from) return from.status();
    auto to = readSettingDate(dataFolder, "denngay");
    if (!to) return to.status();
    return KhoangNgay{*from, *to, false};
}

Status saveKhoangNgay(const std::filesystem::path& dataFolder, const KhoangNgay& range) {
    return writeSettings(dataFolder, {{"tungay", range.ngay1}, {"denngay", range.ngay2}});
}

// Equal dates pass, so a one-day range is in order, but a blank end on either side fails.
bool dateRangeInOrder(const KhoangNgay& range) {
    return !range.ngay1.isBlank() && !range.ngay2.isBlank() && range.ngay1 <= range.ngay2;
}

DialogField fromDateField(Date& value) {
    return dateField("ngay1", value, text::tcvn3("Tõ ngµy:"));
}

DialogField toDateField(Date& value) { return dateField("ngay2", value, text::tcvn3("§Õn ngµy:")); }

DialogDescription describe(KhoangNgay& values, const DialogPlace&) {
    return dialog("khoang_ngay", {fromDateField(values.ngay1), toDateField(values.ngay2)});
}

}  // namespace quvel::shell
