// The leave reason catalog (LYDO, one table for every month): the reasons that the leave
// entries' reason code malydo points to. A reason that a leave entry holds is not deleted; a
// changed code is carried into every leave entry holding exactly the old one.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/prompter.h"
#include "shell/catalog/catalog_lookup.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::payroll {

inline constexpr std::string_view kLeaveReasonAlias = "ld";

// In lookup mode the list has no title and the code's heading is "M·aõ lyù do".
shell::CatalogDefinition lydoDefinition(const shell::CatalogPlace& place,
                                        shell::ListMode mode = shell::ListMode::Maintenance);

// LYDO, or the caller's open one when it lends it (a lookup list); LYDO and NGHIPHEP are made
// first where the folder lacks them.
Result<std::unique_ptr<shell::CatalogPattern>> openLydoCatalog(
    const shell::CatalogPlace& place, Prompter& prompter, table::Table* lentReasons = nullptr,
    shell::ListMode mode = shell::ListMode::Maintenance);

// The name of the reason whose code is `code` (trailing blanks aside), its trailing blanks off;
// empty when LYDO lacks it or cannot be read.
std::string leaveReasonName(const std::filesystem::path& dataFolder, std::string_view code);

}  // namespace quvel::payroll
