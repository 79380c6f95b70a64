// NXTH, the stock movement journal: the work table DLNX rebuilt from a month's stock receipt
// lines NLNK (marked "N") and issue lines NLXK (marked "X"), all receipts first, each with its
// description and contra account. The stock carry reads it for each item's movements; the stock
// books and card read it too. It leaves the menu to the function that runs it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "data/period.h"
#include "platform/base/status.h"
#include "platform/table/record_layout.h"
#include "platform/table/table.h"

namespace quvel::shell {

// Replaces the whole content of `dataFolder`/DLNX with the month's lines (deleted lines skipped,
// lines with a blank item code dropped).
// Requires: the month's NLNK and NLXK and DLNX exist in `dataFolder`.
Status NXTH(const std::filesystem::path& dataFolder, data::Period month);

// The journal's description of a receipt line of NLNK: "Nhaäp theo " + document kind + " " +
// document number + "ngaøy " + document date + " cuûa: " + supplier (VNI).
std::string receiptDescription(const table::Table& receiptLine);

// One note table's lines as the journal takes them: its mark ("N" or "X"), the field of a line
// that holds the contra account, and the line's description.
struct JournalSource {
    std::filesystem::path file;
    const table::RecordLayout* layout = nullptr;
    std::string_view mark;
    std::string_view contraField;
    std::function<std::string(const table::Table& line)> describe;
};

// Appends every line of the source, in stored order (deleted lines skipped), to the open
// journal: the line's item, name, unit, note number, date, quantity, unit cost and value, the
// mark, the contra account, the description padded to the journal's width, and `thang` (blank for
// the working month's journal).
Status appendJournalLines(table::Table& journal, const JournalSource& source,
                          std::string_view thang = {});

}  // namespace quvel::shell
