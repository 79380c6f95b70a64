// What the general journal reads of a month, as values: the chart of accounts in account-number
// order (numbers and names) and the posting lines of CTCT in stored order, deleted lines left
// out. Texts keep their stored bytes without trailing blanks.
#pragma once

#include <filesystem>
#include <vector>

#include "data/period.h"
#include "ledger/journal_rows.h"
#include "platform/base/status.h"

namespace quvel::ledger {

struct JournalMonth {
    std::vector<JournalAccount> chart;
    std::vector<JournalLine> lines;
};

// The month's TK and CTCT of the data folder; a table that cannot be read, or that lacks a
// field, gives its failure naming the file.
Result<JournalMonth> readJournalMonth(const std::filesystem::path& dataFolder, data::Period month);

}  // namespace quvel::ledger
