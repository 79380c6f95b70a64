/*
 * Builds a one-month data set in a temporary folder and fills its CTCT with posting lines computed
 * from the line's index, so the lines do not vary from run to run. The constructor creates the
 * data set, opens the session on it and only then writes the lines, because the writing takes its
 * data folder from the session. A process that finds the data set already on disk needs the
 * session step alone. A failure to create the data set, open a table or append a row aborts the
 * program.
 */
#include "common/large_month.h"

#include <cstdlib>
#include <vector>

#include "data/voucher_tables.h"
#include "platform/base/date.h"
#include "platform/table/table.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"

namespace quvel::bench {

// Keeps the last four digits only: 42 gives "0042" and 12500 gives "2500", so numbers repeat once
// a count passes 9999.
std::string number4(int value) {
    std::string digits = std::to_string(value % 10000);
    return std::string(4 - digits.size(), '0') + digits;
}

void openLargeMonth(shell::Session& session, const std::filesystem::path& root) {
    shell::setFolders(session, root);
    session._th = data::monthText(kLargeMonth);
    session._nm = data::yearText(kLargeMonth);
    session.m_ngaykhoaso = 31;
}

LargeMonth::LargeMonth() {
    dataset::CreateOptions options;
    options.root = m_temp / "root";
    options.company = "Benchmark";
    options.month = kLargeMonth;
    options.password = "quvel1";
    options.resources = dataset::builtInResources();
    if (Status made = dataset::createDataSet(options); !made) std::abort();
    openLargeMonth(session, options.root);
    writeLines();
}

void LargeMonth::writeLines() {
    const auto dataFolder = session.ddata1;
    std::vector<std::string> leaves;
    {
        auto chart = table::Table::open(data::periodFile(dataFolder, "TK", kLargeMonth));
        if (!chart) std::abort();
        // Takes at most 60 accounts, in the order the table gives them, and only those whose maxl
        // begins with "Con".
        for ((*chart)->goTop(); !(*chart)->eof() && leaves.size() < 60; (*chart)->skip()) {
            const std::string maxl = (*chart)->getString("maxl");
            if (maxl.rfind("Con", 0) == 0) leaves.push_back((*chart)->getString("sotk"));
        }
    }
    auto lines = table::Table::open(data::periodFile(dataFolder, "CTCT", kLargeMonth),
                                    &data::postingLineLayout(), table::OpenMode::ReadWrite);
    if (!lines) std::abort();
    static const char* kKinds[][3] = {{"PT", "03", "sophieut"},
                                      {"PC", "04", "sophieuc"},
                                      {"BC", "05", "sophieubc"},
                                      {"TH", "07", "sophieuk"}};
    table::RowValues row;
    row.names = {"loaict", "sapxep", "soct",     "ngayct", "tkno",    "tkco",
                 "stno",   "stco",   "diengiai", "makh",   "sophieut"};
    for (int i = 0; i < kLargeMonthLines; ++i) {
        const auto& kind = kKinds[i % 4];
        // Eight lines share a number while the kind changes on every line, so each number gets two
        // lines of each of the four kinds. The count ends at 12500, past the wrap of number4.
        const int voucher = i / 8 + 1;
        const std::string debit = i % 5 == 0 ? "1111" : leaves[(i * 7) % leaves.size()];
        const std::string credit = i % 5 == 1 ? "1111" : leaves[(i * 13 + 3) % leaves.size()];
        const std::string amount = std::to_string(1000 + (i % 997) * 1000);
        // The voucher number goes into a different column for each kind, so the last name is
        // replaced before every append; names and values must stay in the same order.
        row.names.back() = kind[2];
        row.values = {kind[0],
                      kind[1],
                      number4(voucher),
                      Date(2024, 3, 1 + (voucher % 28)).toStored(),
                      debit,
                      credit,
                      amount,
                      amount,
                      "Dong dinh khoan",
                      i % 3 ? "" : "KH001",
                      number4(voucher)};
        if (!(*lines)->appendRow(row)) std::abort();
    }
}

LargeMonth& largeMonth() {
    static LargeMonth month;
    return month;
}

}  // namespace quvel::bench
