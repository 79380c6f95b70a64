// The stock detail book (sochitiet) and the stock card (thekho) of the working month: the item and
// group ranges asked in khoang_nl1 (primed with the first and last codes of the month's catalog
// and of the goods groups), the movement journal DLNX rebuilt (NXTH), the book's rows computed
// (stock_book.h) into DLTHEKHO and shown with the layout sochitiet or thekho, in preview then with
// the printer prompt. An empty catalog, a blank item code or Cancel end the run quietly, before
// anything is written. Neither copies its work table to an export folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/record_layout.h"
#include "shell/program_host.h"
#include "stock/stock_book.h"

namespace quvel::stock {

// The start of an item-range dialog: the first and the last item code of `itemFile` (NLDM or
// NLTH) in code order, the first and the last group code of NHOMDM_HH; blank ends for an empty
// or missing table. A table that cannot be read is told and returned.
Result<BookRange> primedRange(shell::ShellContext& context, const std::filesystem::path& itemFile,
                              const table::RecordLayout& itemLayout);

// The dialog's values primed with `range`.
template <class Values>
Values primedValues(const BookRange& range) {
    Values values;
    values.masp1 = range.masp1;
    values.masp2 = range.masp2;
    values.manhom1 = range.manhom1;
    values.manhom2 = range.manhom2;
    return values;
}

// The book's rows over the item table `itemFile` (the month's NLDM, or NLTH over a range) and
// the data folder's journal DLNX, with the progress form over the items; every failure is shown
// and returned.
Result<std::vector<StockBookRow>> bookRowsFromTables(shell::ShellContext& context,
                                                     const std::filesystem::path& itemFile,
                                                     BookKind kind, const BookRange& range);

// Requires: kind is Detail or Card.
Status stockBook(const shell::ProgramHost& host, BookKind kind);

// Registers sochitiet, thekho and sochitiet_nt with their dialogs' variables.
// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerStockBookPrograms(shell::ProgramHost& host);

}  // namespace quvel::stock
