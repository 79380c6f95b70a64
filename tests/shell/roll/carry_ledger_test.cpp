/*
 * Checks that the ledger carry opens January 2027 with the closing balances of December 2026.
 * netOpening is tested by itself first; it folds an opening and a month's postings into one
 * balance on one side. The LedgerCarry tests then write accounts (TK), customers (KHDM) and
 * posting lines (CTCT) into a temporary folder, call ChuyenSoLieu and read the next month's TK and
 * KHDM back. Source tables must be filled before the call, and before makeTargetFromSource where a
 * test uses it, since that helper copies them. Openings come from the source month, while names
 * typed in the next month survive.
 */
#include "shell/roll/carry_ledger.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/text/compare.h"
#include "shell/roll/roll_fixture.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::shell {
namespace {

using data::Period;
using testing::Fields;
using text::Decimal;

const Period kSource{12, 2026};
const Period kTarget{1, 2027};
// Values of maxl: an account marked kParent receives the sums of the leaves under it, one marked
// kLeaf gets its own balance.
const std::string kParent = testing::vniText("Meï");
const std::string kLeaf = testing::vniText("Con");

Decimal dec(const char* text) { return *Decimal::parse(text); }

TEST(NetOpening, KeepsTheBalanceOnTheSideItFalls) {
    struct Case {
        OpeningPair opening;
        long long debits, credits;
        OpeningPair expected;
    };
    // The expected side follows the sign of debit - credit + debits - credits: 10 - 25 = -15
    // becomes a credit of 15. The list type is spelled out because a loop cannot deduce it from
    // nested braces.
    for (const Case& c : std::initializer_list<Case>{
             {{1000000, 0}, 500000, 2000000, {0, 500000}},  // a debit opening turns credit
             {{300, 100}, 0, 0, {200, 0}},                  // an opening with both sides nets
             {{0, 0}, 700, 700, {0, 0}},                    // exactly 0: nothing on either side
             {{0, 50}, 0, 0, {0, 50}},
             {{10, 0}, 0, 25, {0, 15}}})
        EXPECT_EQ(netOpening(c.opening, c.debits, c.credits), c.expected)
            << c.opening.debit.toFixed(0) << "/" << c.opening.credit.toFixed(0);
}

struct Line {
    std::string tkno, tkco, makh;
    long long amount;
    std::string foreign;
};

Fields lineFields(const Line& l) {
    return {{"tkno", l.tkno},       {"tkco", l.tkco},      {"makh", l.makh},
            {"stno", std::to_string(l.amount)}, {"stco", std::to_string(l.amount)},
            {"stnont", l.foreign},   {"stcont", l.foreign}};
}

class LedgerCarry : public ::testing::Test {
protected:
    // Makes the working month alone. The tests prepare the next month themselves, since its
    // starting rows are part of what they check.
    void SetUp() override { testing::makeCompany(m_dir.path(), kSource); }

    // The two settings accounts are padded to eight characters while the tests post to 131 and 331
    // unpadded, so the carry has to match them without regard to trailing spaces and still tell
    // 131 from 1311.
    Status carry() {
        return ChuyenSoLieu({m_dir.path(), m_dir.path(), kSource, kTarget},
                            {"131     ", "331     "}, m_prompter);
    }
    // The next month as the roll makes it: copies of the working month's chart and customers.
    void makeTargetFromSource() {
        testing::makeEmptyMonth(m_dir.path(), kTarget);
        for (const char* family : {"TK", "KHDM"}) {
            std::vector<Fields> rows;
            for (const table::RowValues& row :
                 testing::allRows(data::periodFile(m_dir.path(), family, kSource))) {
                Fields fields;
                for (size_t i = 0; i < row.names.size(); ++i)
                    fields.emplace_back(row.names[i], row.values[i]);
                rows.push_back(fields);
            }
            // Removed first so that addRows starts a new table and the copies are not added to
            // rows already there.
            std::filesystem::remove(data::periodFile(m_dir.path(), family, kTarget));
            testing::addRows(m_dir.path(), family, kTarget, rows);
        }
    }
    // The target's rows by key.
    testing::RowsByKey target(const char* family) {
        return testing::rowsByKey(data::periodFile(m_dir.path(), family, kTarget));
    }
    // The field has to be a stored numeric column: operator[] would hand parse an empty string for
    // a missing one, and the result is dereferenced.
    static Decimal number(std::map<std::string, std::string>& row, const char* field) {
        return *Decimal::parse(row[text::upperAscii(field)]);
    }
    static std::string textOf(std::map<std::string, std::string>& row, const char* field) {
        return row[text::upperAscii(field)];
    }

    testing::TempDir m_dir;
    testing::ScriptedPrompter m_prompter;
};

// A generated month checked against a computation of its own: every leaf account and customer
// ends with opening + debits - credits on one side, and every parent with the sums of its leaves.
TEST_F(LedgerCarry, EveryOpeningIsTheNettedBalanceAndParentsSumTheirLeaves) {
    // 131 and 1311 are both leaves although one number begins with the other, so parent 13 sums
    // the two while 131 must not absorb 1311. 331 has no parent in the list below.
    const std::vector<std::string> leaves{"1111", "1112", "112", "131", "1311", "331", "511", "642"};
    const std::vector<std::string> parents{"1", "11", "111", "13", "5", "6"};
    const std::vector<std::string> customers{"KH01", "KH02", "NCC01", "NCC02"};
    std::map<std::string, std::pair<long long, long long>> accountOpen, customerOpen131,
        customerOpen331;
    std::vector<Fields> accounts, custRows;
    unsigned seed = 7;
    // The fixed seed gives the same month on each run, and the unsigned product may wrap. The low
    // bits of such a generator repeat quickly; the shift drops them before picks such as next() %
    // 2.
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (const std::string& a : leaves) {
        // A leaf can draw both a debit and a credit, and then its opening needs netting as well.
        // Draws inside braces run left to right, so the sequence is fixed.
        accountOpen[a] = {next() % 2 ? long(next() % 900000) : 0, next() % 3 ? 0 : long(next() % 900000)};
        accounts.push_back({{"sotk", a}, {"maxl", kLeaf}, {"tentk", "Leaf " + a},
                            {"sdno", std::to_string(accountOpen[a].first)},
                            {"sdco", std::to_string(accountOpen[a].second)}});
    }
    // A parent's own 123 and 45 must vanish: its opening is rebuilt from the leaves, not added to.
    for (const std::string& p : parents)
        accounts.push_back({{"sotk", p}, {"maxl", kParent}, {"sdno", "123"}, {"sdco", "45"}});
    for (const std::string& k : customers) {
        customerOpen131[k] = {long(next() % 50000), 0};
        customerOpen331[k] = {0, long(next() % 50000)};
        custRows.push_back({{"makh", k}, {"tenkh", "Name " + k},
                            {"sdno131", std::to_string(customerOpen131[k].first)},
                            {"sdco331", std::to_string(customerOpen331[k].second)}});
    }
    testing::addRows(m_dir.path(), "TK", kSource, accounts);
    testing::addRows(m_dir.path(), "KHDM", kSource, custRows);
    std::vector<Line> lines;
    std::vector<Fields> lineRows;
    for (int i = 0; i < 300; ++i) {
        Line l{leaves[next() % leaves.size()], leaves[next() % leaves.size()],
               next() % 2 ? customers[next() % customers.size()] : "", long(next() % 100000), "0"};
        lines.push_back(l);
        lineRows.push_back(lineFields(l));
    }
    testing::addRows(m_dir.path(), "CTCT", kSource, lineRows);
    // Runs after TK and KHDM are filled, because it copies them. The next month thus starts with
    // the old openings, which the carry must overwrite.
    makeTargetFromSource();

    ASSERT_TRUE(carry().isOk());

    auto tk = target("TK");
    std::map<std::string, long long> closing;
    for (const std::string& a : leaves) {
        long long balance = accountOpen[a].first - accountOpen[a].second;
        for (const Line& l : lines) {
            // Two separate conditions, not an else: a line with the same account on both sides
            // adds and subtracts its amount and leaves the balance as it was.
            if (l.tkno == a) balance += l.amount;
            if (l.tkco == a) balance -= l.amount;
        }
        closing[a] = balance;
        EXPECT_EQ(number(tk[a], "sdno"), Decimal(balance > 0 ? balance : 0)) << a;
        EXPECT_EQ(number(tk[a], "sdco"), Decimal(balance < 0 ? -balance : 0)) << a;
    }
    for (const std::string& p : parents) {
        // Leaf balances are summed by side and not netted against each other: 131 closing at 500
        // debit and 1311 at 200 credit give parent 13 the pair 500 and 200, not 300. Leaves are
        // added straight to the parents whose number they start with, so 1111 reaches 1, 11 and
        // 111 once each.
        long long debit = 0, credit = 0;
        for (const std::string& a : leaves)
            if (a.starts_with(p)) (closing[a] > 0 ? debit : credit) += std::llabs(closing[a]);
        EXPECT_EQ(number(tk[p], "sdno"), Decimal(debit)) << p;
        EXPECT_EQ(number(tk[p], "sdco"), Decimal(credit)) << p;
    }

    auto kh = target("KHDM");
    for (const std::string& k : customers) {
        // The two accounts are kept apart for a customer: a line between 131 and 331 changes both
        // balances, and neither offsets the other.
        long long receivable = customerOpen131[k].first - customerOpen131[k].second;
        long long payable = customerOpen331[k].first - customerOpen331[k].second;
        for (const Line& l : lines) {
            if (l.makh != k) continue;
            if (l.tkno == "131") receivable += l.amount;
            if (l.tkco == "131") receivable -= l.amount;
            if (l.tkno == "331") payable += l.amount;
            if (l.tkco == "331") payable -= l.amount;
        }
        EXPECT_EQ(number(kh[k], "sdno131"), Decimal(std::max(receivable, 0LL))) << k;
        EXPECT_EQ(number(kh[k], "sdco131"), Decimal(std::max(-receivable, 0LL))) << k;
        EXPECT_EQ(number(kh[k], "sdno331"), Decimal(std::max(payable, 0LL))) << k;
        EXPECT_EQ(number(kh[k], "sdco331"), Decimal(std::max(-payable, 0LL))) << k;
    }
    ASSERT_EQ(m_prompter.progresses().size(), 2u);  // one form per pass
    EXPECT_EQ(m_prompter.progresses()[0]->upper, long(leaves.size() + parents.size()));
    EXPECT_FALSE(m_prompter.progresses()[1]->open);
    // Account 1 was added after the eight leaves yet is reported first, so the pass does not
    // follow the order in which rows were added.
    EXPECT_EQ(m_prompter.progresses()[0]->messages.front(),
              testing::vniText("Chöông trình ñang chuyeån soá dö taøi khoaûn: ") + "1");
    EXPECT_EQ(m_prompter.progresses()[1]->messages.front(),
              testing::vniText("Chöông trình ñang chuyeån soá dö  coâng nôï: ") + "KH01");
}

TEST_F(LedgerCarry, ForeignPairsNetByThemselvesAndTargetOnlyRowsLoseAllOpenings) {
    testing::addRows(m_dir.path(), "TK", kSource,
                     {{{"sotk", "1122"}, {"maxl", kLeaf}, {"sdno", "1000"}, {"sdcont", "5.25"}}});
    testing::addRows(m_dir.path(), "CTCT", kSource,
                     {{{"tkno", "1122"}, {"tkco", "511"}, {"stno", "10"}, {"stco", "10"},
                       {"stnont", "2.00"}, {"stcont", "2.00"}}});
    // KH is in the source month alone, so reading it back below also shows that a missing customer
    // is appended.
    testing::addRows(m_dir.path(), "KHDM", kSource,
                     {{{"makh", "KH"}, {"sdno131nt", "1.50"}, {"sdco331nt", "0.50"}}});
    // 999 and, further down, ONLYNEXT have no source row, so no balance supports the openings they
    // hold and those go to 0.
    testing::addRows(m_dir.path(), "TK", kTarget,
                     {{{"sotk", "1122"}, {"maxl", kLeaf}},
                      {{"sotk", "999"}, {"maxl", kLeaf}, {"sdno", "8"}, {"sdnont", "3.00"},
                       {"sdcont", "1.00"}}});
    testing::addRows(m_dir.path(), "KHDM", kTarget,
                     {{{"makh", "ONLYNEXT"}, {"sdno131", "9"}, {"sdco131nt", "4.00"},
                       {"sdno331nt", "2.00"}}});

    ASSERT_TRUE(carry().isOk());

    auto tk = target("TK");
    EXPECT_EQ(number(tk["1122"], "sdno"), Decimal(1010));
    EXPECT_EQ(number(tk["1122"], "sdco"), Decimal(0));
    EXPECT_EQ(number(tk["1122"], "sdnont"), Decimal(0));  // the foreign pair ends on credit
    EXPECT_EQ(number(tk["1122"], "sdcont"), dec("3.25"));
    for (const char* field : {"sdno", "sdco", "sdnont", "sdcont"})
        EXPECT_EQ(number(tk["999"], field), Decimal(0)) << field;

    auto kh = target("KHDM");
    EXPECT_EQ(number(kh["KH"], "sdno131nt"), dec("1.50"));
    EXPECT_EQ(number(kh["KH"], "sdco331nt"), dec("0.50"));
    for (const char* field : {"sdno131", "sdco131nt", "sdno331nt"})
        EXPECT_EQ(number(kh["ONLYNEXT"], field), Decimal(0)) << field;
}

TEST_F(LedgerCarry, OnlyLinesOnExactlyTheSettingsAccountsCountForACustomer) {
    testing::addRows(m_dir.path(), "KHDM", kSource,
                     {{{"makh", "KH01"}, {"sdno131", "100"}}, {{"makh", "KH02"}, {"sdco331", "40"}}});
    // Matching accounts by prefix would give KH01 100 + 70 - 30 = 140 instead of 70. The last
    // line's KH0 has no customer row; its 5 must neither reach KH01 nor create a row.
    testing::addRows(m_dir.path(), "CTCT", kSource,
                     {{{"tkno", "1311"}, {"tkco", "511"}, {"makh", "KH01"}, {"stno", "70"}, {"stco", "70"}},
                      {{"tkno", "111"}, {"tkco", "131"}, {"makh", "KH01"}, {"stno", "30"}, {"stco", "30"}},
                      {{"tkno", "642"}, {"tkco", "111"}, {"makh", "KH01"}, {"stno", "9"}, {"stco", "9"}},
                      {{"tkno", "131"}, {"tkco", "511"}, {"makh", "KH0"}, {"stno", "5"}, {"stco", "5"}}});
    testing::makeEmptyMonth(m_dir.path(), kTarget);

    ASSERT_TRUE(carry().isOk());

    auto kh = target("KHDM");
    EXPECT_EQ(number(kh["KH01"], "sdno131"), Decimal(70));  // 100 - 30; 1311 and 642 do not count
    EXPECT_EQ(number(kh["KH02"], "sdco331"), Decimal(40));  // no postings: the opening stays
    EXPECT_EQ(kh.count("KH0"), 0u);                         // a prefix of a code is not the code
}

TEST_F(LedgerCarry, NamesFillOnlyBlanksAndTheCarryCanRunAgain) {
    testing::addRows(m_dir.path(), "TK", kSource,
                     {{{"sotk", "111"}, {"maxl", kLeaf}, {"tentk", "Cash edited"}, {"sdno", "10"}},
                      {{"sotk", "112"}, {"maxl", kLeaf}, {"tentk", "Bank"}, {"dvnt", "USD"}}});
    testing::addRows(m_dir.path(), "KHDM", kSource,
                     {{{"makh", "KH01"}, {"tenkh", "Source name"}, {"diachi", "Source street"}}});
    testing::addRows(m_dir.path(), "TK", kTarget,
                     {{{"sotk", "111"}, {"maxl", kLeaf}, {"tentk", "Cash"}, {"sdno", "777"}},
                      {{"sotk", "112"}, {"maxl", kLeaf}}});
    testing::addRows(m_dir.path(), "KHDM", kTarget,
                     {{{"makh", "KH01"}, {"tenkh", "Next month name"}}});

    ASSERT_TRUE(carry().isOk());
    auto first = target("TK");
    // The second run must assign the openings again, not add to them: 111 would otherwise show 20.
    ASSERT_TRUE(carry().isOk());
    auto tk = target("TK");
    EXPECT_EQ(textOf(tk["111"], "tentk"), "Cash");  // edited in the next month: survives
    EXPECT_EQ(number(tk["111"], "sdno"), Decimal(10));  // typed by hand there: replaced
    EXPECT_EQ(textOf(tk["112"], "tentk"), "Bank");  // blank there: filled
    EXPECT_EQ(textOf(tk["112"], "dvnt"), "USD");
    EXPECT_EQ(first, tk);

    auto kh = target("KHDM");
    EXPECT_EQ(textOf(kh["KH01"], "tenkh"), "Next month name");
    EXPECT_EQ(textOf(kh["KH01"], "diachi"), "Source street");
}

TEST_F(LedgerCarry, AMissingPostingTableIsAnErrorNamingIt) {
    std::filesystem::remove(data::periodFile(m_dir.path(), "CTCT", kSource));
    // The next month's tables are in place, which leaves the removed source table as the cause of
    // the failure.
    testing::makeEmptyMonth(m_dir.path(), kTarget);
    const Status status = carry();
    ASSERT_FALSE(status.isOk());
    // The expected name is the table family followed by the source month and year, 12 and 2026.
    EXPECT_NE(status.message().find("CTCT122026"), std::string::npos) << status.message();
}

}  // namespace
}  // namespace quvel::shell
