// The stock detail book (sochitiet) and the stock card (thekho) of the working month: the item and
// group ranges asked in khoang_nl1 (primed with the first and last codes of the month's catalog
// and of the goods groups), the movement journal DLNX rebuilt (NXTH), the book's rows computed
// (stock_book.h) into DLTHEKHO and shown with the layout sochitiet or thekho, in preview then with
// the printer prompt. An empty catalog, a blank item code or Cancel end the run quietly, before
// anything is written. Neither copies its work table to an export folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/record_layout.h"
#include "platform/text/compare.h"
#include "shell/program_host.h"
#include "stock/stock_book.h"
#include "stock/stock_book_dialogs.h"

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

// The item and group ranges asked in `Values` (KhoangNl1 over the month's catalog, KhoangNl1Nt
// over NLTH), primed from `itemFile`: none when the run is to end, after Cancel or with a blank
// item field (with `groupsNeeded`, a blank group field too). A table that cannot be read is told
// and returned.
template <class Values>
Result<std::optional<BookRange>> askBookRange(const shell::ProgramHost& host,
                                              const std::filesystem::path& itemFile,
                                              const table::RecordLayout& itemLayout,
                                              bool groupsNeeded) {
    auto primed = primedRange(host.context, itemFile, itemLayout);
    if (!primed) return primed.status();
    const StockDialogAnswer<Values> asked =
        askStockDialog(host.dialogs, primedValues<Values>(*primed));
    const Values& v = asked.values;
    const auto blank = [](std::string_view code) { return text::trimmed(code).empty(); };
    if (asked.btv || blank(v.masp1) || blank(v.masp2) ||
        (groupsNeeded && (blank(v.manhom1) || blank(v.manhom2))))
        return std::optional<BookRange>{};
    return std::optional<BookRange>{BookRange{v.masp1, v.masp2, v.manhom1, v.manhom2}};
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
