// The statement account catalog SOTK as a catalog of the shared pattern: the accounts whose
// postings feed the statements that read pairs of accounts, each with its kind ("Meï" takes
// every posting under its number, any other kind only postings on exactly it), its name and one
// statement code (CDKT, KQKD, LCTT, TMBC, TKQT or NSNN; only the codes beginning with KQKD and
// NSNN are read). The number is the key: trimmed, unique, never blank; an edit that keeps the
// number writes over its row without the uniqueness test. Neither the kind nor the code is
// checked against its list. A delete moves the list on to the next account, or past the end
// after the last one, where an edit does nothing until another row is chosen.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/prompter.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::statements {

inline constexpr std::string_view kStatementAccountAlias = "SOTK";

shell::CatalogDefinition sotkDefinition();

// SOTK of the data folder, for writing (made empty when the folder lacks it).
Result<std::unique_ptr<shell::CatalogPattern>> openSotkCatalog(const shell::CatalogPlace& place,
                                                               Prompter& prompter);

// SOTK_DanhMuc_Xoa: on a row, asks "Baïn coù chaéc chaén muoán xoùa taøi khoaûn <number>
// khoâng?" (mode 222, titled `programTitle`); on yes marks the row deleted and moves to the
// next row in account order, past the end when it was the last. True when it deleted.
bool SOTK_DanhMuc_Xoa(shell::CatalogPattern& catalog, std::string_view programTitle);

// The statement codes of the form's list, in its order; the box beside it shows the title of the
// statement run's dialog (statementKindTitle, khoang_thang_bctc.h).
const std::vector<std::string>& statementCodes();

}  // namespace quvel::statements
