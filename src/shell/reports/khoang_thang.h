// The month-range dialog khoang_thang and the caller's side of it: its start from the last range
// kept in the settings (tuthang, denthang: "MM/YYYY"), the order test callers make before they go
// on, and the write-back after OK.
#pragma once

#include <filesystem>
#include <string>

#include "platform/base/status.h"
#include "shell/dialogs/dialog_description.h"

namespace quvel::shell {

struct KhoangThang {
    std::string th1, nm1;  // text 2 and text 4
    std::string th2, nm2;
    bool btv = false;  // true after OK, false after Cancel; the window box leaves it as it was
};

// The dialog's start: tuthang and denthang split into month and year, btv false.
Result<KhoangThang> khoangThangFromSettings(const std::filesystem::path& dataFolder);
// tuthang := th1 + "/" + nm1, denthang := th2 + "/" + nm2.
Status saveKhoangThang(const std::filesystem::path& dataFolder, const KhoangThang& range);
// False when the end (year then month, as text) lies before the start.
bool monthRangeInOrder(const KhoangThang& range);

// th1, nm1, th2, nm2.
DialogDescription describe(KhoangThang& values, const DialogPlace& place);

}  // namespace quvel::shell
