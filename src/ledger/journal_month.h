// What the general journal reads of a month, as values: the chart of accounts in account-number
// order (numbers and names) and the posting lines of CTCT in stored order, deleted lines left
// out. Texts keep their stored bytes without trailing blanks. And the journal over a range of
// months, which walks each month's own tables whole, one month after another: the month walk is
// the reader it is given, the working month's tables by default.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/period.h"
#include "ledger/journal_rows.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"

namespace quvel::ledger {

struct JournalMonth {
    std::vector<JournalAccount> chart;
    std::vector<JournalLine> lines;
};

// The month's TK and CTCT of the data folder; a table that cannot be read, or that lacks a
// field, gives its failure naming the file.
Result<JournalMonth> readJournalMonth(const std::filesystem::path& dataFolder, data::Period month);

// "03/2024": a month as the journal labels its rows.
std::string journalMonthLabel(data::Period month);
// The range text of SO_NKC_XLS over months: both months labelled, joined by "->".
std::string journalMonthsText(data::Period first, data::Period last);

// A row of SO_NKC with the month whose tables it came from.
struct MonthJournalRow {
    JournalRow row;
    std::string thang;

    // JournalRow's fields and thang.
    static const std::vector<std::string>& fieldNames();
    void storedValues(std::vector<std::string>& values) const;
};

// The journal of several months: SO_NKC's rows, SO_NKC_XLS's lines and the last voucher laid
// out (SO_NKC1 and SO_NKC2).
struct MonthsJournal {
    std::vector<MonthJournalRow> rows;
    std::vector<JournalExportRow> lines;
    JournalVoucher last;
};

using JournalMonthReader = std::function<Result<JournalMonth>(data::Period)>;
// The reader of the months' own TK and CTCT in the data folder.
JournalMonthReader journalMonthReader(const std::filesystem::path& dataFolder);

// Walks `months` in their order, each read whole and laid out voucher by voucher in the
// journal's order: one blank row between two vouchers of a month, none between the last voucher
// of a month and the first of the next; every row (the blank ones too) and every line labelled
// with its month, the lines with the range text of the first and last month given. Before each
// month the note "Chöông trình ñang toång hôïp soá lieäu ñeán thaùng: MM/YYYY" passes; the
// progress counts the month's lines and steps once per voucher with its kind and number. A
// month that cannot be read stops the walk with its failure.
Result<MonthsJournal> journalOverMonths(const std::vector<data::Period>& months,
                                        const JournalMonthReader& read, Prompter& prompter);

}  // namespace quvel::ledger
