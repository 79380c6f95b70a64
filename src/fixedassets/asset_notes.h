// The asset-file notes (ghichu_hoso): one note per file number in the shared notes table GHICHU,
// its text in the memo ghichu and its picture in hinhanh. The note is not tied to a month: it
// stays under its number while the file lives on in later registers, and deleting the file
// leaves it. The customer notes share the table with a blank file number; nothing here shows,
// purges or deletes them. The note list shows the rows of the register's current file; its form
// only adds the row with the file's number (HS_ghichu_Edit), and the text and the picture are
// edited in the list.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "data/period.h"
#include "platform/base/prompter.h"
#include "platform/table/table.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::fixedassets {

inline constexpr std::string_view kAssetNotesAlias = "gc";
inline constexpr std::string_view kAssetFilesAlias = "KHTS";

// The program's start: the month's register KHTS for writing, its files with a blank number
// deleted, in file-number order on its first file.
Result<std::unique_ptr<table::Table>> openNotedFiles(const std::filesystem::path& dataFolder,
                                                     data::Period month);

// The notes of the file current in the register lent under `filesAlias`.
shell::CatalogDefinition assetNotesDefinition(std::string_view filesAlias);

// GHICHU in file-number order, with the caller's register (`files`) lent under kAssetFilesAlias:
// a new note takes the number of its current file.
Result<std::unique_ptr<shell::CatalogPattern>> openAssetNotes(const shell::CatalogPlace& place,
                                                              Prompter& prompter,
                                                              table::Table& files);

// Restricts the note list to the rows whose mahoso is exactly `mahoso` (padded to its width)
// and puts it on the first of them.
void showNotesOfFile(table::Table& notes, std::string_view mahoso);

}  // namespace quvel::fixedassets
