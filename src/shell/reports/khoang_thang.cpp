/*
 * Turns the two stored month texts into the dialog's four month and year strings, and joins them
 * again for the settings. Nothing is converted to a number on the way, so the order test depends
 * on the width of the strings.
 */
#include "shell/reports/khoang_thang.h"

#include "platform/text/compare.h"
#include "shell/reports/range_settings.h"
#include "platform/text/literal.h"

namespace quvel::shell {

namespace {

// "MM/YYYY" -> "MM", "YYYY"; a shorter text gives blanks where it has nothing.
void splitMonth(const std::string& stored, std::string& month, std::string& year) {
    // Padding to 7 keeps substr(3, 4) from throwing on a short text: an empty setting gives two
    // blanks for the month and four for the year.
    const std::string padded = text::padRight(stored, 7);
    month = padded.substr(0, 2);
    year = padded.substr(3, 4);
}

}  // namespace

Result<KhoangThang> khoangThangFromSettings(const std::filesystem::path& dataFolder) {
    auto from = readSettingText(dataFolder, "tuthang");
    if (!from) return from.status();
    auto to = readSettingText(dataFolder, "denthang");
    if (!to) return to.status();
    KhoangThang range;
    splitMonth(*from, range.th1, range.nm1);
    splitMonth(*to, range.th2, range.nm2);
    return range;
}

Status saveKhoangThang(const std::filesystem::path& dataFolder, const KhoangThang& range) {
    return writeSettings(dataFolder, {{"tuthang", range.th1 + "/" + range.nm1},
                                      {"denthang", range.th2 + "/" + range.nm2}});
}

bool monthRangeInOrder(const KhoangThang& range) {
    // The year goes first so that text order is time order: 12/2025 to 01/2026 compares "202601"
    // with "202512" and passes. This needs two-digit months, as "20265" would sort after "202612".
    // Equal months pass.
    return range.nm2 + range.th2 >= range.nm1 + range.th1;
}

DialogDescription describe(KhoangThang& values, const DialogPlace&) {
    return dialog("khoang_thang",
                  {monthField("th1", values.th1, text::tcvn3("Tõ th¸ng:")),
                   yearField("nm1", values.nm1, text::tcvn3("N¨m:")),
                   monthField("th2", values.th2, text::tcvn3("§Õn th¸ng:")),
                   yearField("nm2", values.nm2, text::tcvn3("N¨m:"))});
}

}  // namespace quvel::shell
