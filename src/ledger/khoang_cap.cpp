/*
 * Carries the two level switches between the kept settings and the dialog, whose fields describe
 * ties to the caller's KhoangCap.
 */
#include "ledger/khoang_cap.h"

#include "ledger/book_dialog_variables.h"
#include "platform/text/compare.h"
#include "shell/reports/range_settings.h"

namespace quvel::ledger {

Result<KhoangCap> khoangCapFromSettings(const std::filesystem::path& dataFolder) {
    KhoangCap values;
    // Each setting is paired with the address of its member, so one loop fills both; a failed read
    // returns its status and no half-filled values.
    for (auto [field, value] : {std::pair{"tkcap1", &values.cap1}, {"tkcap2", &values.cap2}}) {
        auto kept = shell::readSettingText(dataFolder, field);
        if (!kept) return kept.status();
        *value = *kept;
    }
    return values;
}

Status saveKhoangCap(const std::filesystem::path& dataFolder, const KhoangCap& values) {
    return shell::writeSettings(dataFolder, {{"tkcap1", values.cap1}, {"tkcap2", values.cap2}});
}

// Text made of blanks alone counts as blank; other text passes, whether or not it is "C" or "K".
bool hasBlankSwitch(const KhoangCap& values) {
    return text::trimmed(values.cap1).empty() || text::trimmed(values.cap2).empty();
}

shell::DialogDescription describe(KhoangCap& values, const shell::DialogPlace&) {
    return shell::dialog("khoang_cap",
                         {switchField("cap1", values.cap1, "Taát caû taøi khoaûn meï:", "txtCap1"),
                          switchField("cap2", values.cap2, "Taát caû taøi khoaûn con:", "txtCap2")});
}

}  // namespace quvel::ledger
