// The stock detail book over a range of months (sochitiet_nt): the month range asked in
// khoang_tg and checked (HOIBAN), the months' notes and catalogs merged into the journal DLNX and
// the range's item table NLTH (TONGHOP), the item and group ranges asked in khoang_nl1_nt over
// NLTH (HOIBAN2), then the detail book's rows over NLTH with every row marked with its month,
// shown with the layout sochitiet_nt.
//
// The range's items: every item of the first month with that month's opening; an item first
// found in a later month with the row of the earliest month that holds it, its opening included,
// so its book starts where its movements start. Every month of the range needs all of its NLDM,
// NLNK and NLXK.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "data/period.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/program_host.h"

namespace quvel::stock {

// HOIBAN: khoang_tg opened on the working month at both ends; the range shown kept in the
// settings (tuthang, denthang) whichever button closed it. Cancel or a blank field end the run
// quietly; a range ending before it starts is refused with "Thaùng khoâng hôïp leä! "; an end
// that names no month, or a month lacking one of its three stock tables, gets the month's note
// "Thaùng &TH1 naêm &NM1 khoâng coù soá lieäu" (naming the missing table). None when the run
// ends; every message already shown.
Result<std::optional<std::vector<data::Period>>> askStockMonths(
    const std::filesystem::path& dataFolder, data::Period workingMonth, Prompter& prompter,
    shell::DialogService& dialogs);

// The same for a program of `host` in its data folder, a failure told with its lead and
// returned.
Result<std::optional<std::vector<data::Period>>> askStockMonths(const shell::ProgramHost& host,
                                                                data::Period workingMonth);

// TONGHOP: DLNX and NLTH of the data folder emptied and filled from the months, in order (notes
// as each month is merged). Requires: `months` not empty, each with NLDM, NLNK and NLXK.
Status mergeStockMonths(const std::filesystem::path& dataFolder,
                        const std::vector<data::Period>& months, Prompter& prompter);

// NLTH alone, built as TONGHOP builds it (its note after each month's catalog); DLNX is left
// as it was. Requires: as mergeStockMonths.
Status mergeRangeItems(const std::filesystem::path& dataFolder,
                       const std::vector<data::Period>& months, Prompter& prompter);

Status sochitiet_nt(const shell::ProgramHost& host);

}  // namespace quvel::stock
