/*
 * Writes twelve months of accounts and posting lines straight into their tables, then opens a
 * session on the last month. Each month gets the same rows apart from the dates, as accounts,
 * amounts and voucher numbers depend only on the line's index. The empty month files are made
 * first, the rows come next, and the optional consolidation runs last because it gathers what the
 * months hold. A failed step ends the program through the shared status check, which prints the
 * message first.
 */
#include "common/range_year.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/large_month.h"
#include "data/account_table.h"
#include "data/period.h"
#include "data/voucher_tables.h"
#include "ledger/consolidation.h"
#include "platform/table/row_appender.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "shell/roll/roll_fixture.h"

namespace quvel::bench {

namespace {

namespace fs = std::filesystem;

constexpr int kLeaves = 60;

// Codes run in steps of 13 from 1000 to 1767 for the 60 leaves, so they are distinct and all four
// digits long.
std::string leaf(int i) { return std::to_string(1000 + i * 13); }

void writeMonth(const fs::path& dataFolder, data::Period month) {
    {
        auto chart = table::Table::open(data::periodFile(dataFolder, "TK", month),
                                        &data::accountLayout(), table::OpenMode::ReadWrite);
        if (!chart) need(chart.status());
        table::RowAppender rows(**chart, {"sotk", "tentk", "maxl"});
        for (int i = 0; i < kLeaves; ++i)
            need(rows.add({leaf(i), "Tai khoan " + leaf(i), text::vni("Con")}));
        // The appender is finished before its table is closed, and both results are checked, so a
        // failed write cannot pass for a filled month.
        need(rows.finish());
        need((*chart)->close());
    }
    auto ctct = table::Table::open(data::periodFile(dataFolder, "CTCT", month),
                                   &data::postingLineLayout(), table::OpenMode::ReadWrite);
    if (!ctct) need(ctct.status());
    table::RowAppender rows(**ctct, {"loaict", "sapxep", "soct", "ngayct", "tkno", "tkco", "stno",
                                     "stco", "makh", "diengiai"});
    rows.reserve(kRangeMonthLines);
    static const char* kKinds[][2] = {{"PT", "03"}, {"PC", "04"}, {"BC", "05"}, {"TH", "07"}};
    for (int i = 0; i < kRangeMonthLines; ++i) {
        const int voucher = i / 4;
        // The kind uses the same remainder as the shape, so the two go together: PT has one
        // account on each side, PC several debits, BC several credits and TH several on both.
        const auto& kind = kKinds[voucher % 4];
        // The voucher's class: one debit and one credit account, or several on one side or both.
        const int shape = voucher % 4;
        // Voucher 3 starts at leaves 21 and 38. Both bits of its shape are set, so its four lines
        // debit 1273, 1286, 1299 and 1312 and credit 1494, 1507, 1520 and 1533.
        const int a = (voucher * 7) % kLeaves, b = (voucher * 11 + 5) % kLeaves;
        const std::string tkno = leaf(shape & 1 ? (a + i % 4) % kLeaves : a);
        const std::string tkco = leaf(shape & 2 ? (b + i % 4) % kLeaves : b);
        const std::string amount = std::to_string(1000 + (i % 997) * 1000);
        // Room for eight and four digits with the closing null. Days stay within 1 to 28, so the
        // date is valid in every month.
        char date[9], soct[5];
        std::snprintf(date, sizeof date, "%04d%02d%02d", month.year, month.month, 1 + voucher % 28);
        std::snprintf(soct, sizeof soct, "%04d", voucher % 10000);
        need(rows.add({kind[0], kind[1], soct, date, tkno, tkco, amount, amount,
                       i % 3 ? "" : "KH001", "Dong dinh khoan"}));
    }
    need(rows.finish());
    need((*ctct)->close());
}

}  // namespace

void need(const Status& status) {
    if (!status) {
        std::fprintf(stderr, "benchmark: %s\n", status.message().c_str());
        std::abort();
    }
}

RangeYear::RangeYear(std::string_view gathering) {
    const fs::path dataFolder = m_temp / "DDATA1";
    testing::makeCompany(dataFolder, {kRangeMonths, kRangeYear});
    // Stops before month 12, which makeCompany has been given already.
    for (int m = 1; m < kRangeMonths; ++m) testing::makeEmptyMonth(dataFolder, {m, kRangeYear});
    for (int m = 1; m <= kRangeMonths; ++m) writeMonth(dataFolder, {m, kRangeYear});
    shell::setFolders(session, m_temp.path());
    session._th = "12";
    session._nm = std::to_string(kRangeYear);
    if (gathering.empty()) return;
    SilentPrompter prompter;
    // The name must be that of a known variant, as the lookup's result is dereferenced without a
    // test.
    auto gathered = ledger::consolidate(dataFolder, {{1, kRangeYear}, {kRangeMonths, kRangeYear}},
                                        *ledger::consolidationVariant(gathering), prompter);
    if (!gathered) need(gathered.status());
}

}  // namespace quvel::bench
