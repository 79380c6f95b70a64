/*
 * Rebuilds a work table from two monthly note tables: the table is emptied, receipt lines and then
 * issue lines are appended, and rows without an item code are purged last. Both sources go through
 * the same append routine; a JournalSource carries what differs between them, including a function
 * that words the description. The first failing step ends the run with its status, so once the
 * table has been emptied an error leaves it to be filled by another run.
 */
#include "shell/roll/nxth.h"

#include "data/stock_tables.h"
#include "platform/table/row_appender.h"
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
    // Both forms are ten characters long, so a blank date takes the same room in the description
    // as a real one.
    return date.isBlank() ? std::string("  /  /    ") : text::formatDate(date);
}

// The fields a journal row takes unchanged from a note line.
const std::vector<std::string> kCopied{"masp",    "tensp",  "dvt",     "sophieu",
                                       "ngay",    "soluong", "dongia", "thanhtien"};

}  // namespace

std::string receiptDescription(const table::Table& line) {
    static const std::string kReceipt = text::vni("Nhaäp theo ");
    // No blank stands in front, unlike kFrom: the gap before this word comes from the number's own
    // padding.
    static const std::string kDate = text::vni("ngaøy ");
    static const std::string kFrom = text::vni(" cuûa: ");
    // The document number keeps its own trailing blanks before the date.
    return kReceipt + text::trimmed(line.getString("loaict")) + " " + line.getString("soct") +
           kDate + shownDate(line.getDate("ngayct")) + kFrom +
           text::trimmed(line.getString("cua"));
}

Status appendJournalLines(table::Table& journal, const JournalSource& source,
                          std::string_view thang) {
    auto opened = table::Table::open(source.file, source.layout);
    if (!opened) return opened.status();
    table::Table& lines = **opened;
    // The journal must have diengiai, since a negative index would become a huge size_t here; NXTH
    // checks for it before calling.
    const int width = journal.fields()[size_t(journal.fieldIndex("diengiai"))].width;
    // The order of names is the order in which the loop fills values: slots 0 to 7 are copied, 8
    // is the mark, 9 the contra account, 10 the description and, if given, 11 is thang.
    std::vector<std::string> names = kCopied;
    std::vector<int> copied;
    for (const std::string& field : kCopied) copied.push_back(lines.fieldIndex(field));
    for (const char* field : {"maxl", "tkdu", "diengiai"}) names.push_back(field);
    if (!thang.empty()) names.push_back("thang");
    // A month's lines go in with one write of the table store.
    table::RowAppender appender(journal, names);
    appender.reserve(lines.count());
    std::vector<std::string> values(names.size());
    for (lines.goTop(); !lines.eof(); lines.skip()) {
        size_t i = 0;
        // A field that the source table lacks has a negative index and goes in as an empty text,
        // not as an error.
        for (int index : copied)
            values[i++].assign(index < 0 ? std::string_view() : lines.raw(index));
        values[i++].assign(source.mark);
        values[i++] = lines.getString(source.contraField);
        values[i++] = text::padRight(source.describe(lines), width);
        if (!thang.empty()) values[i++].assign(thang);
        if (Status added = appender.add(values); !added) return added;
    }
    if (Status appended = appender.finish(); !appended) return appended;
    return lines.close();
}

Status NXTH(const std::filesystem::path& dataFolder, data::Period month) {
    auto opened = table::Table::open(table::resolveTableFile(dataFolder, kJournalFile),
                                     &data::stockMovementLayout(), table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& journal = **opened;
    // Checked ahead of the zap, so that a journal without this field is refused with its rows
    // still in place.
    if (journal.fieldIndex("diengiai") < 0)
        return Status::error(journal.path().string() + ": the table has no field diengiai");
    if (Status s = journal.zap(); !s) return s;

    const JournalSource receipts{data::periodFile(dataFolder, "NLNK", month),
                                 &data::stockReceiptLineLayout(), "N", "co", receiptDescription};
    if (Status s = appendJournalLines(journal, receipts); !s) return s;
    // Reason "BAN" and department "KD" give "BAN-KD"; with both blank the description is just "-".
    const JournalSource issues{data::periodFile(dataFolder, "NLXK", month),
                               &data::stockIssueLineLayout(), "X", "no",
                               [](const table::Table& line) {
                                   return text::trimmed(line.getString("lydoxuat")) + "-" +
                                          text::trimmed(line.getString("bophan"));
                               }};
    if (Status s = appendJournalLines(journal, issues); !s) return s;
    // One purge after both appends covers receipts and issues alike.
    if (Status s = purgeBlankKeys(journal, "masp"); !s) return s;
    return journal.close();
}

}  // namespace quvel::shell
