// The ledgers and debt books over a range on three demo months (the data-set tool's demo and the
// month roll), against figures the test works out itself from the first month's openings and
// every month's posting lines: each leaf account's last closing in the detailed ledger, which the
// range trial balance gives too; each month's run opening on the previous run's closing; the
// summary ledger's pair rows adding up to the account's movements; the by-dates opening at a date
// inside the range; and the receivable summary's closings adding up to the receivable account's
// closing, each customer's equal to its detail book's.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "data/period.h"
#include "ledger/trial_balance_report.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "rangereports/bang_cdps_nt.h"
#include "rangereports/range_book_fixture.h"
#include "rangereports/range_debt_books.h"
#include "rangereports/range_ledger_dates.h"
#include "rangereports/range_ledgers.h"
#include "support/demo_months.h"

namespace quvel::rangereports {
namespace {

namespace fs = std::filesystem;
using data::Period;
using text::Decimal;

Decimal number(const std::string& text) { return Decimal::parse(text).value_or(Decimal()); }

struct Line {
    std::string tkno, tkco, makh;
    Decimal stno, stco;
    Date ngayct;
};

// The oracle's own reading: the first month's leaf openings (debit minus credit) and every line of
// the months, read field by field from the period tables.
struct Oracle {
    std::map<std::string, Decimal> opening;            // leaf accounts
    std::map<std::string, Decimal> receivableOpening;  // customers, 131 debit minus credit
    std::vector<Line> lines;

    explicit Oracle(const testing::DemoMonths& months) {
        const fs::path data = months.dataFolder();
        const Period first = months.months().front();
        for (const auto& row : testing::openTableRows(data::periodFile(data, "TK", first),
                                                      {"sotk", "maxl", "sdno", "sdco"}))
            if (text::trimmed(row[1]) != text::vni("Meï"))
                opening[row[0]] = number(row[2]) - number(row[3]);
        for (const auto& row : testing::openTableRows(data::periodFile(data, "KHDM", first),
                                                      {"makh", "sdno131", "sdco131"}))
            receivableOpening[row[0]] = number(row[1]) - number(row[2]);
        for (Period month : months.months())
            for (const auto& row :
                 testing::openTableRows(data::periodFile(data, "CTCT", month),
                                        {"tkno", "tkco", "makh", "stno", "stco", "ngayct"}))
                lines.push_back({row[0], row[1], row[2], number(row[3]), number(row[4]),
                                 Date::fromStored(row[5]).value_or(Date())});
    }
    // The leaf's balance, debit minus credit, from the opening and the lines before `before`
    // (all lines when blank).
    Decimal balance(const std::string& sotk, Date before = {}) const {
        Decimal net = opening.count(sotk) ? opening.at(sotk) : Decimal();
        for (const Line& line : lines) {
            if (!before.isBlank() && !(line.ngayct < before)) continue;
            if (line.tkno == sotk) net += line.stno;
            if (line.tkco == sotk) net -= line.stco;
        }
        return net;
    }
};

struct LedgerRowValues {
    std::string sotk, thang, makh;
    Decimal stno, stco, nodk, codk, nock, cock;
};

std::vector<LedgerRowValues> ledgerRows(const fs::path& file) {
    std::vector<LedgerRowValues> rows;
    for (const auto& v : testing::openTableRows(
             file, {"sotk", "thang", "makh", "stno", "stco", "nodk", "codk", "nock", "cock"}))
        rows.push_back({v[0], text::trimmed(v[1]), v[2], number(v[3]), number(v[4]), number(v[5]),
                        number(v[6]), number(v[7]), number(v[8])});
    return rows;
}

class DemoRangeBooks : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_months = std::make_unique<testing::DemoMonths>();
        s_oracle = std::make_unique<Oracle>(*s_months);
    }
    static void TearDownTestSuite() {
        s_oracle.reset();
        s_months.reset();
    }
    static fs::path data() { return s_months->dataFolder(); }
    static void askWholeRange(testing::ProgramSet& set) {
        const Period first = s_months->months().front(), last = s_months->months().back();
        // The texts are captured by value: the script runs after this returns.
        set.dialogs.then<shell::KhoangThang>([th1 = data::monthText(first),
                                           nm1 = data::yearText(first), th2 = data::monthText(last),
                                           nm2 = data::yearText(last)](shell::KhoangThang& v) {
            v.th1 = th1;
            v.nm1 = nm1;
            v.th2 = th2;
            v.nm2 = nm2;
            v.btv = true;
        });
    }

    static std::unique_ptr<testing::DemoMonths> s_months;
    static std::unique_ptr<Oracle> s_oracle;
};

std::unique_ptr<testing::DemoMonths> DemoRangeBooks::s_months;
std::unique_ptr<Oracle> DemoRangeBooks::s_oracle;

TEST_F(DemoRangeBooks, EveryLeafClosesAsItsLinesSayAndAsTheRangeTrialBalanceSays) {
    testing::ProgramSet set(s_months->session());
    askWholeRange(set);
    set.dialogs.then<ledger::KhoangTkNt>(testing::accounts("0", "9", "K", "C"));
    const Status ran = socai_chitiet_nt(set.context, set.reports, set.dialogs);
    for (const auto& box : set.prompter.boxes()) ADD_FAILURE() << box.text;
    ASSERT_TRUE(ran) << ran.message();
    const std::vector<LedgerRowValues> rows = ledgerRows(data() / "SOCAI_CT.DBF");
    ASSERT_FALSE(rows.empty());

    std::map<std::string, Decimal> closing;
    size_t monthsChained = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const LedgerRowValues& row = rows[i];
        closing[row.sotk] = row.nock - row.cock;
        EXPECT_TRUE(row.nock == Decimal() || row.cock == Decimal()) << row.sotk;
        if (i > 0 && rows[i - 1].sotk == row.sotk && rows[i - 1].thang != row.thang) {
            // A new month's run opens on the previous run's closing.
            EXPECT_EQ(row.nodk, rows[i - 1].nock) << row.sotk << " " << row.thang;
            EXPECT_EQ(row.codk, rows[i - 1].cock) << row.sotk << " " << row.thang;
            ++monthsChained;
        }
    }
    EXPECT_GT(monthsChained, 0u);
    for (const auto& [sotk, net] : closing) EXPECT_EQ(net, s_oracle->balance(sotk)) << sotk;
    // Every leaf with a figure is listed.
    for (const auto& [sotk, net] : s_oracle->opening)
        if (net != Decimal()) {
            EXPECT_TRUE(closing.count(sotk)) << sotk;
        }

    testing::ProgramSet trial(s_months->session());
    askWholeRange(trial);
    trial.dialogs.then(testing::levels("K", "C"));
    ASSERT_TRUE(bang_cdps_nt(trial.context, trial.reports, trial.dialogs));
    size_t compared = 0;
    for (const auto& row :
         testing::openTableRows(ledger::trialBalanceFile(data()), {"sotk", "nock", "cock"})) {
        if (!closing.count(row[0])) continue;
        EXPECT_EQ(closing[row[0]], number(row[1]) - number(row[2])) << row[0];
        ++compared;
    }
    EXPECT_EQ(compared, closing.size());
}

TEST_F(DemoRangeBooks, AnAccountsPairRowsAddUpToItsMovements) {
    testing::ProgramSet set(s_months->session());
    askWholeRange(set);
    set.dialogs.then<ledger::KhoangTkNt>(testing::accounts("0", "9", "K", "C"));
    ASSERT_TRUE(socai_tonghop_nt(set.context, set.reports, set.dialogs));
    std::map<std::string, std::pair<Decimal, Decimal>> sums;
    for (const LedgerRowValues& row : ledgerRows(data() / "SOCAI_CT.DBF")) {
        sums[row.sotk].first += row.stno;
        sums[row.sotk].second += row.stco;
    }
    ASSERT_FALSE(sums.empty());
    for (const auto& [sotk, sum] : sums) {
        Decimal debit, credit;
        for (const Line& line : s_oracle->lines) {
            if (line.tkno == sotk) debit += line.stno;
            if (line.tkco == sotk) credit += line.stco;
        }
        EXPECT_EQ(sum.first, debit) << sotk;
        EXPECT_EQ(sum.second, credit) << sotk;
    }
}

TEST_F(DemoRangeBooks, TheByDatesOpeningIsTheOpeningAndTheLinesBeforeTheDate) {
    const Period second = s_months->months()[1], last = s_months->months().back();
    const Date from(second.year, second.month, 15), to(last.year, last.month, 20);
    testing::ProgramSet set(s_months->session());
    set.dialogs.then(testing::dateRange(from, to));
    set.dialogs.then<ledger::KhoangTkNt>(testing::accounts("0", "9", "K", "C"));
    ASSERT_TRUE(socai_ct_ngay(set.context, set.reports, set.dialogs));
    const std::vector<LedgerRowValues> rows = ledgerRows(data() / "SOCAI_CT.DBF");
    ASSERT_FALSE(rows.empty());
    for (size_t i = 0; i < rows.size(); ++i) {
        const LedgerRowValues& row = rows[i];
        if (i == 0 || rows[i - 1].sotk != row.sotk) {
            EXPECT_EQ(row.nodk - row.codk, s_oracle->balance(row.sotk, from)) << row.sotk;
        }
        if (i + 1 == rows.size() || rows[i + 1].sotk != row.sotk) {
            const Date after = Date::fromDaysSinceEpoch(to.daysSinceEpoch() + 1);
            EXPECT_EQ(row.nock - row.cock, s_oracle->balance(row.sotk, after)) << row.sotk;
        }
    }
}

TEST_F(DemoRangeBooks, ReceivableClosingsAddUpToTheAccountsAndMatchTheDetailBook) {
    testing::ProgramSet set(s_months->session());
    askWholeRange(set);
    set.dialogs.then<ledger::ChitietCnNt>(testing::customers("PHAITHU", "0", "ZZZZZZZZZZZZZZZ"));
    ASSERT_TRUE(tonghop_cn_nt(set.context, set.reports, set.dialogs));
    std::map<std::string, Decimal> summary;
    Decimal total;
    for (const auto& row :
         testing::openTableRows(data() / "CONGNO.DBF", {"makh", "nock", "cock"})) {
        summary[row[0]] = number(row[1]) - number(row[2]);
        total += summary[row[0]];
    }
    ASSERT_FALSE(summary.empty());
    EXPECT_EQ(total, s_oracle->balance("131"));

    askWholeRange(set);
    set.dialogs.then<ledger::ChitietCnNt>(testing::customers("PHAITHU", "0", "ZZZZZZZZZZZZZZZ"));
    ASSERT_TRUE(chitiet_cn_nt(set.context, set.reports, set.dialogs));
    std::map<std::string, Decimal> detail;
    for (const LedgerRowValues& row : ledgerRows(data() / "SOCAI_CT.DBF"))
        detail[row.makh] = row.nock - row.cock;  // the block's last row carries the closing
    EXPECT_EQ(detail, summary);
    // And each customer's closing is its first-month opening and its lines on 131.
    for (const auto& [makh, net] : summary) {
        Decimal expected = s_oracle->receivableOpening.count(makh)
                               ? s_oracle->receivableOpening.at(makh)
                               : Decimal();
        for (const Line& line : s_oracle->lines) {
            if (line.makh != makh) continue;
            if (line.tkno == "131") expected += line.stno;
            if (line.tkco == "131") expected -= line.stco;
        }
        EXPECT_EQ(net, expected) << makh;
    }
}

}  // namespace
}  // namespace quvel::rangereports
