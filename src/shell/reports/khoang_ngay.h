// The date-range dialog khoang_ngay and the caller's side of it: the start from the last range
// kept in the settings (tungay, denngay), the order test and the write-back after OK.
#pragma once

#include <filesystem>

#include "platform/base/date.h"
#include "platform/base/status.h"
#include "shell/dialogs/dialog_description.h"

namespace quvel::shell {

struct KhoangNgay {
    Date ngay1, ngay2;
    bool btv = false;  // true after OK, false after Cancel; the window box leaves it as it was
};

Result<KhoangNgay> khoangNgayFromSettings(const std::filesystem::path& dataFolder);
Status saveKhoangNgay(const std::filesystem::path& dataFolder, const KhoangNgay& range);
// False when a date is blank or the end lies before the start.
bool dateRangeInOrder(const KhoangNgay& range);

// ngay1, ngay2.
DialogDescription describe(KhoangNgay& values, const DialogPlace& place);
// The two date fields every date-range dialog opens with.
DialogField fromDateField(Date& value);
DialogField toDateField(Date& value);

}  // namespace quvel::shell
