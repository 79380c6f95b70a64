#include "shell/roll/nxth.h"

#include "data/stock_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "shell/roll/carry_months.h"

namespace quvel::shell {

namespace {

constexpr const char* kJournalFile = "DLNX.DBF";

// A date as dd/mm/yyyy; the empty date keeps its separators.
std::string shownDate(const Date& date) {
    return date.isBlank() ? std::string("  /  /    ") : text::formatDate(date);
}

// The fields a journal row takes unchanged from a note line.
const std::vector<std::string> kCopied{"masp",    "tensp",  "dvt",     "sophieu",
                                       "ngay",    "soluong", "dongia", "thanhtien"};

template <class Describe>
Status appendLines(table::Table& journal, const std::filesystem::path& file,
                   const table::RecordLayout& layout, std::string_view mark,
                   std::string_view contraField, Describe describe) {
    auto opened = table::Table::open(file, &layout);
    if (!opened) return opened.status();
    table::Table& lines = **opened;
    const int width = journal.fields()[size_t(journal.fieldIndex("diengiai"))].width;
    for (lines.goTop(); !lines.eof(); lines.skip()) {
        RowUpdate row;
        for (const std::string& field : kCopied) row.copy(field, lines);
        row.set("maxl", mark);
        row.set("tkdu", lines.getString(contraField));
        row.set("diengiai", text::padRight(describe(lines), width));
        if (Status s = row.appendTo(journal); !s) return s;
    }
    return lines.close();
}

}  // namespace

Status NXTH(const std::filesystem::path& dataFolder, data::Period month) {
    auto opened = table::Table::open(table::resolveTableFile(dataFolder, kJournalFile),
                                     &data::stockMovementLayout(), table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& journal = **opened;
    if (journal.fieldIndex("diengiai") < 0)
        return Status::error(journal.path().string() + ": the table has no field diengiai");
    if (Status s = journal.zap(); !s) return s;

    static const std::string kReceipt = text::vni("Nhaäp theo ");
    static const std::string kDate = text::vni("ngaøy ");
    static const std::string kFrom = text::vni(" cuûa: ");
    if (Status s = appendLines(
            journal, data::periodFile(dataFolder, "NLNK", month), data::stockReceiptLineLayout(),
            "N", "co",
            [&](const table::Table& line) {
                // The document number keeps its own trailing blanks before the date.
                return kReceipt + text::trimmed(line.getString("loaict")) + " " +
                       line.getString("soct") + kDate + shownDate(line.getDate("ngayct")) + kFrom +
                       text::trimmed(line.getString("cua"));
            });
        !s)
        return s;
    if (Status s = appendLines(journal, data::periodFile(dataFolder, "NLXK", month),
                               data::stockIssueLineLayout(), "X", "no",
                               [](const table::Table& line) {
                                   return text::trimmed(line.getString("lydoxuat")) + "-" +
                                          text::trimmed(line.getString("bophan"));
                               });
        !s)
        return s;
    if (Status s = purgeBlankKeys(journal, "masp"); !s) return s;
    return journal.close();
}

}  // namespace quvel::shell
