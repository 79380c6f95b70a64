/*
 * Builds the stock detail book over several months. askStockMonths yields a checked list of
 * months, mergeStockMonths turns their tables into one journal and one item table, and
 * sochitiet_nt then asks the item ranges over that merged table and computes the rows from both.
 * RangeItems gathers the items in memory during the merge and writes them only at its end. The
 * merge must precede the second dialog, whose starting values are read from the table it fills.
 * mergeRangeItems does the item half alone.
 */
#include "stock/stock_range_book.h"

#include <set>

#include "data/stock_book_tables.h"
#include "data/stock_tables.h"
#include "ledger/book_output.h"
#include "ledger/range_period.h"
#include "platform/table/field_codec.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/roll/nxth.h"
#include "stock/stock_book_dialogs.h"
#include "stock/stock_books.h"

namespace quvel::stock {

namespace {

namespace fs = std::filesystem;

using text::Decimal;

bool blank(std::string_view text) { return text::trimmed(text).empty(); }

// The three stock tables a month of the range needs.
constexpr std::string_view kStockFamilies[] = {"NLDM", "NLNK", "NLXK"};

// Gives the file name of the first table missing, in the order of kStockFamilies, for the caller
// to put in its message; nullopt means the month has all three.
std::optional<std::string> missingStockTable(const fs::path& folder, data::Period month) {
    for (std::string_view family : kStockFamilies) {
        const std::string name = data::periodStem(family, month) + ".DBF";
        if (!table::tableExists(folder, name)) return name;
    }
    return std::nullopt;
}

// "MMYYYY", as DLNX and DLTHEKHO mark a row's month.
std::string monthMark(data::Period month) { return data::monthText(month) + data::yearText(month); }
// For example 03/2024, where monthMark gives 032024.
std::string shownMonth(data::Period month) {
    return data::monthText(month) + "/" + data::yearText(month);
}

// One row of NLTH: the seven fields it takes from a month's NLDM.
struct RangeItemRow {
    std::string masp, tensp, dvt;
    Decimal slt, dongia, thanhtien;
    std::string manhom;

    // This order must match the slots filled by storedValues: the name at index 3, slt, belongs to
    // values[3].
    static const std::vector<std::string>& fieldNames() {
        static const std::vector<std::string> names = {"masp",   "tensp",     "dvt",   "slt",
                                                       "dongia", "thanhtien", "manhom"};
        return names;
    }
    void storedValues(std::vector<std::string>& values) const {
        values.resize(fieldNames().size());
        values[0] = masp;
        values[1] = tensp;
        values[2] = dvt;
        table::codec::numberText(slt, 2, values[3]);
        table::codec::numberText(dongia, 2, values[4]);
        table::codec::numberText(thanhtien, 0, values[5]);
        values[6] = manhom;
    }
};

// Copies the rows out and closes the table before returning, so the merge holds no month's catalog
// open. An empty catalog gives an empty list, not a failure.
Result<std::vector<RangeItemRow>> monthItems(const fs::path& folder, data::Period month) {
    auto opened = table::Table::open(data::periodFile(folder, "NLDM", month),
                                     &data::materialCatalogLayout());
    if (!opened) return opened.status();
    table::Table& catalog = **opened;
    std::vector<RangeItemRow> rows;
    for (catalog.goTop(); !catalog.eof(); catalog.skip())
        rows.push_back({catalog.getString("masp"), catalog.getString("tensp"),
                        catalog.getString("dvt"), catalog.getNumber("slt"),
                        catalog.getNumber("dongia"), catalog.getNumber("thanhtien"),
                        catalog.getString("manhom")});
    if (Status closed = catalog.close(); !closed) return closed;
    return rows;
}

// With first 01/2024 and month 03/2024 the text ends in 01/2024->03/2024.
std::string mergeNote(const char* vniLead, data::Period first, data::Period month) {
    return text::vni(vniLead) + shownMonth(first) + "->" + shownMonth(month);
}

}  // namespace

Result<std::optional<std::vector<data::Period>>> askStockMonths(const fs::path& folder,
                                                                data::Period workingMonth,
                                                                Prompter& prompter,
                                                                shell::DialogService& dialogs) {
    using Months = std::optional<std::vector<data::Period>>;
    KhoangTg start;
    start.th1 = start.th2 = data::monthText(workingMonth);
    start.nm1 = start.nm2 = data::yearText(workingMonth);
    const StockDialogAnswer<KhoangTg> asked = askStockDialog(dialogs, start);
    const KhoangTg& range = asked.values;
    // Written ahead of the tests below, so a range refused later is kept too; a failed write ends
    // the run with an error even after Cancel.
    if (Status saved = shell::writeSettings(folder, {{"tuthang", range.th1 + "/" + range.nm1},
                                                     {"denthang", range.th2 + "/" + range.nm2}});
        !saved)
        return saved;
    if (asked.btv) return Months{};
    // Blank fields are caught ahead of parsePeriod, so that they end the run without the message
    // an unreadable month gets.
    if (blank(range.th1) || blank(range.nm1) || blank(range.th2) || blank(range.nm2))
        return Months{};
    auto first = data::parsePeriod(range.th1, range.nm1);
    if (!first) {
        prompter.ThongBao1(ledger::monthWithoutDataMessage(range.th1, range.nm1), 301);
        return Months{};
    }
    auto last = data::parsePeriod(range.th2, range.nm2);
    if (!last) {
        prompter.ThongBao1(ledger::monthWithoutDataMessage(range.th2, range.nm2), 301);
        return Months{};
    }
    // Only a last month before the first is refused, so equal ends pass as a range of one month.
    if (*last < *first) {
        prompter.ThongBao(ledger::invalidMonthRangeMessage());
        return Months{};
    }
    std::vector<data::Period> months = ledger::monthsOf(*first, *last);
    for (const data::Period month : months)
        if (const auto missing = missingStockTable(folder, month)) {
            prompter.ThongBao1(ledger::monthWithoutDataMessage(data::monthText(month),
                                                               data::yearText(month), *missing),
                               301);
            return Months{};
        }
    return Months{std::move(months)};
}

namespace {

// NLTH gathered month by month: the first month's items, and each item first found in a later
// month once, from the earliest month that holds it.
class RangeItems {
  public:
    // The first month must be known up front, because addMonth chooses between its two lists by
    // comparing each month with this one.
    explicit RangeItems(data::Period first) : m_first(first) {}

    // Call it with the months in ascending order, because an item is kept from the earliest call
    // that brings it. With months 01, 02 and 03, an item absent in 01 but present in 02 and 03
    // keeps the row of 02.
    Status addMonth(const fs::path& folder, data::Period month) {
        auto items = monthItems(folder, month);
        if (!items) return items.status();
        for (RangeItemRow& item : *items) {
            // Padded to one width so that the same code compares equal in both sets whatever
            // trailing blanks it was read with.
            const std::string code = text::padRight(item.masp, kItemCodeWidth);
            if (month == m_first) {
                // The set is there for later months to consult; the first month's rows are all
                // kept, a repeated code included.
                m_firstCodes.insert(code);
                m_firstItems.push_back(std::move(item));
            } else if (!m_firstCodes.count(code) && m_laterCodes.insert(code).second) {
                // Reached only when the insert put in a new code, so repeats within a later month
                // or across later months are dropped.
                m_laterItems.push_back(std::move(item));
            }
        }
        return Status::ok();
    }

    // NLTH emptied and filled: the later items, then the first month's.
    Status write(const fs::path& folder) {
        // Both lists are moved out, so write is to be called once, after the last addMonth.
        std::vector<RangeItemRow> rows = std::move(m_laterItems);
        for (RangeItemRow& item : m_firstItems) rows.push_back(std::move(item));
        auto items =
            table::openOrCreate(folder, data::stockRangeItemsLayout(), table::OpenMode::ReadWrite);
        if (!items) return items.status();
        if (Status filled = ledger::refillRows(**items, rows); !filled) return filled;
        return (*items)->close();
    }

  private:
    data::Period m_first;
    std::vector<RangeItemRow> m_firstItems;
    std::set<std::string> m_firstCodes;
    std::vector<RangeItemRow> m_laterItems;
    std::set<std::string> m_laterCodes;
};

const char* const kItemsNote = "Chöông trình ñang toång hôïp baûng maõ: ";

}  // namespace

// Adds the telling of failures to the other overload; an empty optional passes through, its
// message, if there was one, already shown.
Result<std::optional<std::vector<data::Period>>> askStockMonths(const shell::ProgramHost& host,
                                                                data::Period workingMonth) {
    shell::ShellContext& context = host.context;
    auto months = askStockMonths(context.session.ddata1, workingMonth, context.prompter,
                                 host.dialogs);
    if (!months)
        return shell::tellFailure(context, "Không đọc hay ghi được khoảng tháng đã chọn: ",
                                  months.status());
    return months;
}

// The journal stays open over the whole loop while the items collect in memory, so a failure
// partway leaves DLNX already emptied and NLTH as it was.
Status mergeStockMonths(const fs::path& folder, const std::vector<data::Period>& months,
                        Prompter& prompter) {
    auto journal =
        table::openOrCreate(folder, data::stockMovementLayout(), table::OpenMode::ReadWrite);
    if (!journal) return journal.status();
    if (Status emptied = (*journal)->zap(); !emptied) return emptied;

    const data::Period first = months.front();
    RangeItems items(first);
    for (const data::Period month : months) {
        prompter.ThongBao1(
            mergeNote("Chöông trình ñang toång hôïp soá lieäu thaùng: ", first, month));
        // Passed with both the receipts and the issues, the mark keeps the months apart in the one
        // journal.
        const std::string mark = monthMark(month);
        const shell::JournalSource receipts{data::periodFile(folder, "NLNK", month),
                                            &data::stockReceiptLineLayout(), "N", "co",
                                            shell::receiptDescription};
        if (Status s = shell::appendJournalLines(**journal, receipts, mark); !s) return s;
        const shell::JournalSource issues{
            data::periodFile(folder, "NLXK", month), &data::stockIssueLineLayout(), "X", "no",
            [](const table::Table& line) { return text::trimmed(line.getString("lydoxuat")); }};
        if (Status s = shell::appendJournalLines(**journal, issues, mark); !s) return s;
        if (Status s = items.addMonth(folder, month); !s) return s;
        prompter.ThongBao1(mergeNote(kItemsNote, first, month));
    }
    if (Status closed = (*journal)->close(); !closed) return closed;
    return items.write(folder);
}

// Goes through the same RangeItems as the full merge, so both gather the same items for the same
// months.
Status mergeRangeItems(const fs::path& folder, const std::vector<data::Period>& months,
                       Prompter& prompter) {
    RangeItems items(months.front());
    for (const data::Period month : months) {
        if (Status s = items.addMonth(folder, month); !s) return s;
        prompter.ThongBao1(mergeNote(kItemsNote, months.front(), month));
    }
    return items.write(folder);
}

Status sochitiet_nt(const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    const fs::path& folder = context.session.ddata1;

    auto months = askStockMonths(host, *run.month());
    if (!months) return months.status();
    if (!*months) return Status::ok();
    const std::vector<data::Period>& range = **months;
    if (Status merged = mergeStockMonths(folder, range, context.prompter); !merged)
        return shell::tellFailure(context, "Không tổng hợp được số liệu các tháng: ", merged);

    // By now DLNX and NLTH hold the new range, and ending the run in the next dialog does not
    // restore them.
    const fs::path itemFile = table::resolveTableFile(folder, "NLTH.DBF");
    auto chosen = askBookRange<KhoangNl1Nt>(host, itemFile, data::stockRangeItemsLayout(), true);
    if (!chosen) return chosen.status();
    if (!*chosen) return Status::ok();

    // OverMonths makes bookRowsFromTables read the item file with NLTH's layout rather than the
    // monthly catalog's.
    auto rows = bookRowsFromTables(context, itemFile, BookKind::OverMonths, **chosen);
    if (!rows) return rows.status();
    shell::ReportOutput output;
    output.reportName = "sochitiet_nt";
    output.reportFolder = context.session.drepo_giavon;
    output.parameters = shell::companyParameters(context.session);
    output.parameters.set("tuthang", shownMonth(range.front()));
    output.parameters.set("denthang", shownMonth(range.back()));
    // For 01/2024 to 03/2024 this puts both months in one line of text, beside the separate
    // tuthang and denthang.
    output.parameters.set("kybc", text::vni("Töø thaùng ") + shownMonth(range.front()) +
                                      text::vni(" ñeán thaùng ") + shownMonth(range.back()));
    return ledger::outputBook(context, host.reports, data::stockBookLayout(), *rows, output);
}

}  // namespace quvel::stock
