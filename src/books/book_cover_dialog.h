// The book covers' dialog bia_sosach and what stands behind its list: the month and year of the
// cover (th1, nm1), the cover type (loaibc1) out of the nine the list offers, each with the
// title its read-only box shows, and the range of accounts of the ledger cover (sotk1, sotk2).
// The dialog opens on the working month and the type kept in the settings (thang, nam, loaibc),
// the accounts blank.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/status.h"
#include "shell/dialogs/dialog_description.h"

namespace quvel::books {

struct BiaSosach {
    std::string th1;      // month, two digits; blank for a cover of the whole year
    std::string nm1;      // year, four digits
    std::string loaibc1;  // cover type code
    std::string sotk1;    // first account, eight characters
    std::string sotk2;    // last account, eight characters
    bool btv = false;     // true after OK
};

struct CoverType {
    std::string code;   // "SOCAI", "SOQUY", ...
    std::string title;  // the title the dialog shows and the cover prints (VNI)
};

// The nine cover types in the order of the dialog's list; the ledger cover "SOCAI" first.
const std::vector<CoverType>& coverTypes();
// The type whose code is `code` without its trailing blanks; null for any other code.
const CoverType* findCoverType(std::string_view code);

// The dialog's start: month and year from the settings' thang and nam, the type from loaibc
// (which the financial statements share, so it may be none of the nine), the accounts eight
// blanks each, btv false.
Result<BiaSosach> biaSosachFromSettings(const std::filesystem::path& dataFolder);

// th1, nm1 (digits), loaibc1 (the nine codes, typed text kept; the title box txtTieude shows the
// type's title once the list is left and keeps it for a code outside the nine), sotk1, sotk2
// (eight characters, upper-cased, typed without a lookup in the chart).
shell::DialogDescription describe(BiaSosach& values, const shell::DialogPlace& place);

}  // namespace quvel::books
