// The closing-entry catalog buttoankc as a catalog of the shared pattern: debit/credit account
// pairs with a description and a note, kept in pair order. A pair repeats an existing one when
// the debit accounts are the same and the existing credit account begins with the new one; the
// row being edited is left out of that test, so editing a row never collides with itself.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/prompter.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::closing {

inline constexpr std::string_view kClosingEntryAlias = "btkc";

shell::CatalogDefinition buttoankcDefinition();

// buttoankc of the data folder, for writing.
Result<std::unique_ptr<shell::CatalogPattern>> openButtoankcCatalog(
    const shell::CatalogPlace& place, Prompter& prompter);

// The note's choices and the words their box shows (VNI).
inline constexpr std::string_view kBusinessResult = "KQKD";
inline constexpr std::string_view kProductionCost = "GTSX";
std::string closingNoteWord(std::string_view loaikc);

}  // namespace quvel::closing
