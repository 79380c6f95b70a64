// The bulk print's dialog in_chungtu and the caller's side of it: the kind (two characters) and
// the first and last voucher numbers (four each), started from the last choice kept in the
// settings (loaict, tuso, denso) and written back after OK.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/status.h"
#include "shell/dialogs/dialog_description.h"

namespace quvel::books {

struct InChungtu {
    std::string loaict1;  // "PT", "PC", "BC", "BN", "BT", "MT" or "PK"
    std::string tuso1, denso1;
    bool btv = false;  // true after OK
};

Result<InChungtu> inChungtuFromSettings(const std::filesystem::path& dataFolder);
Status saveInChungtu(const std::filesystem::path& dataFolder, const InChungtu& values);

// loaict1 (the seven codes, typed text kept; the name box txtLoaict shows the kind's name once
// the list is left, none for a code outside the seven), tuso1, denso1 (four digits each).
shell::DialogDescription describe(InChungtu& values, const shell::DialogPlace& place);

}  // namespace quvel::books
