// The closing run on a demo month (quvel-dataset demo, 2000 vouchers) against the python oracle
// (closing_oracle.py), which sums the raw posting lines apart from the program: after the run
// every revenue and expense account of the installed catalog and the result account close at
// zero and retained earnings moved by the month's profit as the oracle computes it from the
// lines before the run; a second run leaves the tables row for row as the first, the undo
// brings them back as before, and a run of the business result alone keeps GT01.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "closing/closing_entry_table.h"
#include "closing/closing_fixture.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/decimal.h"
#include "quvel-dataset/demo_vouchers.h"
#include "support/command_output.h"

namespace quvel::closing {
namespace {

using text::Decimal;

struct OracleMonth {
    std::map<std::string, std::pair<Decimal, Decimal>> accounts;  // debit, credit
    std::map<std::string, std::pair<Decimal, int>> vouchers;      // sotien, lines
    Decimal net(const std::string& account) const {               // credit - debit
        const auto found = accounts.find(account);
        return found == accounts.end() ? Decimal() : found->second.second - found->second.first;
    }
};

// Nothing when the python dbf package is missing (`missing` is then set).
std::optional<OracleMonth> oracle(const testing::ClosingMonth& m, bool& missing) {
    missing = false;
    const testing::CommandOutcome run =
        testing::runCommand("/usr/bin/python3", {CLOSING_ORACLE_SCRIPT, m.month.file("CT").string(),
                                                 m.month.file("CTCT").string()});
    if (run.exitStatus == testing::kPythonPackageMissing) {
        missing = true;
        return std::nullopt;
    }
    if (run.exitStatus != 0) {
        ADD_FAILURE() << "the oracle failed: " << run.output;
        return std::nullopt;
    }
    const std::string& output = run.output;
    OracleMonth month;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string kind, key, first, second;
        in >> kind >> key >> first >> second;
        if (kind == "ACCOUNT")
            month.accounts[key] = {*Decimal::parse(first), *Decimal::parse(second)};
        else if (kind == "VOUCHER")
            month.vouchers[key] = {*Decimal::parse(first), std::stoi(second)};
        else
            ADD_FAILURE() << "the oracle printed: " << line;
    }
    return month;
}

struct Pair {
    std::string tkno, tkco;
};

// The installed catalog, read raw.
std::vector<Pair> installedCatalog(const testing::ClosingMonth& m) {
    std::vector<Pair> pairs;
    auto opened = table::Table::open(m.catalogFile());
    EXPECT_TRUE(opened) << opened.message();
    if (!opened) return pairs;
    for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip(1))
        pairs.push_back({text::trimmed((*opened)->getString("tkno")),
                         text::trimmed((*opened)->getString("tkco"))});
    return pairs;
}

class DemoMonthClosing : public ::testing::Test {
  protected:
    void SetUp() override {
        const Status filled = dataset::fillDemoMonth(m.dataFolder().parent_path(), 2000);
        ASSERT_TRUE(filled) << filled.message();
        bool missing = false;
        before = oracle(m, missing);
        if (missing) GTEST_SKIP() << "the python dbf package is not installed";
        ASSERT_TRUE(before.has_value());
        catalog = installedCatalog(m);
        ASSERT_GT(catalog.size(), 30u);
    }
    OracleMonth now() {
        bool missing = false;
        auto figures = oracle(m, missing);
        EXPECT_TRUE(figures.has_value());
        return figures.value_or(OracleMonth{});
    }

    testing::ClosingMonth m;
    std::optional<OracleMonth> before;
    std::vector<Pair> catalog;
};

TEST_F(DemoMonthClosing, EveryCatalogAccountClosesAtZeroAndRetainedEarningsTakeTheProfit) {
    // The business result's accounts: every account of a pair but the result, retained earnings
    // and the production cost's.
    std::set<std::string> accounts;
    for (const Pair& pair : catalog) {
        if (pair.tkno == "154") continue;
        for (const std::string& account : {pair.tkno, pair.tkco})
            if (account != "911" && account != "4212") accounts.insert(account);
    }
    Decimal profit;
    int moved = 0;
    for (const std::string& account : accounts) {
        profit += before->net(account);
        if (!before->net(account).isZero()) ++moved;
    }
    ASSERT_GE(moved, 10) << "the demo month reaches too few of the catalog's accounts";
    ASSERT_FALSE(profit.isZero());

    ASSERT_TRUE(m.run("20240331", "C", "C"));
    const OracleMonth after = now();
    for (const std::string& account : accounts)
        EXPECT_TRUE(after.net(account).isZero()) << account << " " << after.net(account).toFixed(0);
    EXPECT_TRUE(after.net("911").isZero()) << after.net("911").toFixed(0);
    EXPECT_EQ(after.net("4212") - before->net("4212"), profit);
    ASSERT_TRUE(after.vouchers.count("KC03"));
    EXPECT_EQ(after.vouchers.at("KC03"), std::make_pair(profit.abs(), 1));
    for (const char* voucher : {"KC01", "KC02", "GT01"}) EXPECT_TRUE(after.vouchers.count(voucher));
    EXPECT_EQ(after.vouchers.at("GT01").second, 0);  // the demo has no production cost
}

TEST_F(DemoMonthClosing, ASecondRunTheUndoAndTheBusinessResultAlone) {
    const auto ct = m.rows("CT"), ctct = m.rows("CTCT");
    ASSERT_TRUE(m.run("20240331", "C", "C"));
    const auto firstCt = m.rows("CT"), firstCtct = m.rows("CTCT");
    ASSERT_TRUE(m.run("20240331", "C", "C"));
    EXPECT_EQ(m.rows("CT"), firstCt);
    EXPECT_EQ(m.rows("CTCT"), firstCtct);

    ASSERT_TRUE(m.undo("C", "C"));
    EXPECT_EQ(m.rows("CT"), ct);
    EXPECT_EQ(m.rows("CTCT"), ctct);
    EXPECT_TRUE(now().vouchers.empty());

    ASSERT_TRUE(m.run("20240331", "C", "C"));
    ASSERT_TRUE(m.run("20240331", "C", "K"));
    const OracleMonth after = now();
    EXPECT_TRUE(after.vouchers.count("GT01"));
    EXPECT_TRUE(after.vouchers.count("KC01"));
}

}  // namespace
}  // namespace quvel::closing
