// The bulk print's dialog in_chungtu and the caller's side of it: the kind (two characters) and
// the first and last voucher numbers (four each), started from the last choice kept in the
// settings (loaict, tuso, denso) and written back after OK.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/status.h"
#include "shell/reports/range_variables.h"

namespace quvel::books {

struct InChungtu {
    std::string loaict1;  // "PT", "PC", "BC", "BN", "BT", "MT" or "PK"
    std::string tuso1, denso1;
    bool btv = false;  // true after OK
};

// The dialog, implemented by a form in the program and by scripted dialogs in the tests.
class BulkPrintDialogs {
  public:
    virtual ~BulkPrintDialogs() = default;
    virtual InChungtu in_chungtu(InChungtu values) = 0;
};

Result<InChungtu> inChungtuFromSettings(const std::filesystem::path& dataFolder);
Status saveInChungtu(const std::filesystem::path& dataFolder, const InChungtu& values);

// The dialog's variables by their names: loaict1, tuso1, denso1.
std::vector<shell::RangeVariable> rangeVariables(InChungtu& values, const shell::RangePlace& place);

}  // namespace quvel::books
