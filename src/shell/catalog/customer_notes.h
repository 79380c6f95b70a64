// The customer notes: one free-text note per customer in the shared notes table GHICHU (the
// asset-file notes live there too, with a blank customer code, and are never touched here). The
// note list shows the rows of one customer; the form only adds or re-saves the row with its code,
// and the text itself is edited in the list.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/prompter.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::shell {

inline constexpr std::string_view kNotesAlias = "gc";

// The notes of the customer that is current in the `customers` table of the workspace.
CatalogDefinition ghichuDefinition(std::string_view customersAlias);

// GHICHU, with the caller's customer list lent under the alias KH.
Result<std::unique_ptr<CatalogPattern>> openGhichuCatalog(const CatalogPlace& place,
                                                          Prompter& prompter,
                                                          table::Table& customers);

// Restricts the note list to the rows whose makh is exactly `code` (padded to its width).
void showNotesOf(table::Table& notes, std::string_view code);

}  // namespace quvel::shell
