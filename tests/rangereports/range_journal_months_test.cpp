// The general journal and the cash book over three demo months (the data-set tool's demo and the
// month roll): in SO_NKC every voucher's debit rows add up to its credit rows and each month has
// as many vouchers as its CTCT; SO_NKC_XLS holds every line of the range once, with its month;
// each month of the cash book ends on the account's closing in that month's own trial balance,
// opens on its opening there, and holds every voucher that moved the account.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "data/account_table.h"
#include "ledger/trial_balance.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "rangereports/range_cash_book.h"
#include "rangereports/range_journal.h"
#include "rangereports/range_journal_fixture.h"
#include "support/demo_months.h"

namespace quvel::rangereports {
namespace {

namespace fs = std::filesystem;
using data::Period;
using text::Decimal;

Decimal number(const std::string& text) {
    return Decimal::parse(text::trimmed(text)).value_or(Decimal());
}

std::string label(Period month) { return data::monthText(month) + "/" + data::yearText(month); }

class DemoRangeBooks : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { s_months = std::make_unique<testing::DemoMonths>(); }
    static void TearDownTestSuite() { s_months.reset(); }
    static fs::path data() { return s_months->dataFolder(); }
    static const std::vector<Period>& months() { return s_months->months(); }
    static testing::DialogAnswer<shell::KhoangThang> wholeRange() {
        static const std::string th1 = data::monthText(months().front()),
                                 nm1 = data::yearText(months().front()),
                                 th2 = data::monthText(months().back()),
                                 nm2 = data::yearText(months().back());
        return testing::monthRange(th1.c_str(), nm1.c_str(), th2.c_str(), nm2.c_str());
    }
    // The month's posting lines, raw.
    static std::vector<std::vector<std::string>> lines(Period month) {
        return testing::openTableRows(
            data::periodFile(data(), "CTCT", month),
            {"loaict", "soct", "ngayct", "sapxep", "tkno", "tkco", "stno", "stco"});
    }

    static inline std::unique_ptr<testing::DemoMonths> s_months;
};

TEST_F(DemoRangeBooks, TheJournalBalancesEveryVoucherAndListsEveryLineOnce) {
    ASSERT_EQ(months().size(), 3u);
    testing::ProgramSet set(s_months->session());
    set.dialogs.then(wholeRange());
    ASSERT_TRUE(so_nkc_nt(set.context, set.reports, set.dialogs));

    // Vouchers: runs of rows between blank rows, and between months.
    const auto rows = testing::openTableRows(
        data() / "SO_NKC.DBF", {"soct", "loaict", "taikhoan", "stno", "stco", "thang"});
    ASSERT_FALSE(rows.empty());
    std::map<std::string, int> vouchers;
    Decimal debit, credit;
    std::string month;
    const auto close = [&] {
        if (month.empty()) return;
        EXPECT_EQ(debit.toFixed(0), credit.toFixed(0)) << "a voucher of " << month;
        ++vouchers[month];
        debit = credit = Decimal();
    };
    for (const auto& row : rows) {
        const bool blank = row[2].empty();
        if (blank || row[5] != month) close();
        month = row[5];
        if (blank) {
            EXPECT_FALSE(row[5].empty());  // the blank row has its month too
            month.clear();                 // and closed the voucher before it
            continue;
        }
        debit += number(row[3]);
        credit += number(row[4]);
    }
    close();

    // The flat list against the months' own lines.
    using Key = std::tuple<std::string, std::string, std::string, std::string, std::string,
                           std::string, std::string>;
    std::multiset<Key> expected, listed;
    for (Period period : months()) {
        std::set<std::tuple<std::string, std::string, std::string, std::string>> distinct;
        for (const auto& l : lines(period)) {
            expected.insert({label(period), l[0], l[1], l[2], l[4], l[5], number(l[6]).toFixed(0)});
            distinct.insert({l[2], l[3], l[0], l[1]});
        }
        ASSERT_FALSE(distinct.empty());
        EXPECT_EQ(vouchers[label(period)], static_cast<int>(distinct.size())) << label(period);
    }
    for (const auto& l : testing::openTableRows(
             data() / "SO_NKC_XLS.DBF",
             {"thang", "loaict", "soct", "ngayct", "tkno", "tkco", "stno", "tuthang"})) {
        listed.insert({l[0], l[1], l[2], l[3], l[4], l[5], number(l[6]).toFixed(0)});
        EXPECT_EQ(l[7], label(months().front()) + "->" + label(months().back()));
    }
    EXPECT_EQ(listed, expected);
}

TEST_F(DemoRangeBooks, EachMonthOfTheCashBookEndsOnItsOwnTrialBalancesClosing) {
    testing::ProgramSet set(s_months->session());
    set.dialogs.then(wholeRange());
    set.dialogs.then<ledger::ChitietSoquy>(testing::soquyAccount("111"));
    ASSERT_TRUE(so_quy_nt(set.context, set.reports, set.dialogs));
    const auto book = testing::openTableRows(
        data() / "SOQUY.DBF",
        {"thang", "loaict", "sophieut", "sophieuc", "ngay", "tondk", "tonlk"});
    ASSERT_FALSE(book.empty());

    for (Period period : months()) {
        // The month's own trial balance of its TK and CTCT.
        auto chart = table::Table::open(data::periodFile(data(), "TK", period),
                                        &data::accountLayout(), table::OpenMode::ReadOnly);
        ASSERT_TRUE(chart) << chart.message();
        ASSERT_TRUE((*chart)->setOrder("sotk"));
        auto ctct = table::Table::open(data::periodFile(data(), "CTCT", period), nullptr,
                                       table::OpenMode::ReadOnly);
        ASSERT_TRUE(ctct) << ctct.message();
        testing::ScriptedPrompter quiet;
        Progress progress = quiet.startProgress();
        auto trial = ledger::buildTrialBalance(**chart, **ctct, {true, true, ""}, progress);
        ASSERT_TRUE(trial) << trial.message();
        const ledger::TrialBalanceRow* cash = nullptr;
        for (const auto& row : *trial)
            if (text::trimmed(row.sotk) == "111") cash = &row;
        ASSERT_NE(cash, nullptr);

        std::vector<std::vector<std::string>> rows;
        for (const auto& row : book)
            if (row[0] == label(period)) rows.push_back(row);
        ASSERT_FALSE(rows.empty()) << label(period);
        EXPECT_EQ(number(rows.front()[5]), cash->nodk - cash->codk) << label(period);
        EXPECT_EQ(number(rows.back()[6]), cash->nock - cash->cock) << label(period);

        // Every voucher that moved the account, once.
        std::set<std::tuple<std::string, std::string, std::string>> moved, listed;
        for (const auto& l : lines(period))
            if (l[4].starts_with("111") || l[5].starts_with("111"))
                moved.insert({l[0], l[1], l[2]});
        for (const auto& row : rows) {
            const std::string soct = row[2].empty() ? row[3] : row[2];
            EXPECT_TRUE(listed.insert({row[1], soct, row[4]}).second) << row[1] << soct;
        }
        EXPECT_EQ(listed, moved) << label(period);
    }
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "soquy_lt");
}

}  // namespace
}  // namespace quvel::rangereports
