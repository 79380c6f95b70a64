// The demo month with stock (quvel-dataset demo --stock), checked from its raw rows: per stock
// account the ledger's closing, summed here from the openings and posting lines, equals the
// items' closing from the movement journal and the closing of a moving-average walk written
// here; each issue line holds the cost of that walk; the notes and their vouchers match one to
// one; the month has what the demo promises (groups, notes of one to five lines, several a day,
// one issue emptying its item, none short).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "quvel-dataset/run_tool.h"
#include "shell/roll/nxth.h"
#include "stock/moving_average_walk.h"
#include "stock/raw_rows.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"
#include "support/voucher_month.h"

namespace quvel::stock {
namespace {

namespace fs = std::filesystem;
using testing::VoucherMonth;

const data::Period kMonth{3, 2024};

// The accounts of the demo's goods groups, as its catalog promises them.
const std::map<std::string, std::string> kGroupAccount = {
    {"01", "152"}, {"02", "155"}, {"03", "156"}, {"04", "152"}};
const std::vector<std::string> kStockAccounts = {"152", "155", "156"};

using testing::hundredths;
using testing::Row;
using testing::rowsOf;
using testing::whole;

class DemoStockMonthTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_month = new VoucherMonth(kMonth);
        std::ostringstream out, err;
        const int exit = dataset::runTool(
            {"demo", "--root", s_month->dataFolder().parent_path().string(), "--vouchers", "70",
             "--stock", "400", "--items", "17"},
            out, err, dataset::builtInResources());
        ASSERT_EQ(exit, 0) << err.str();
    }
    static void TearDownTestSuite() {
        delete s_month;
        s_month = nullptr;
    }

    static std::vector<Row> rows(std::string_view family) {
        return rowsOf(s_month->file(family));
    }
    // Each item's account, by its group.
    static std::map<std::string, std::string> itemAccounts() {
        std::map<std::string, std::string> accounts;
        for (const Row& item : rows("NLDM")) accounts[item["masp"]] = kGroupAccount.at(item["manhom"]);
        return accounts;
    }

    // Each stock account's closing in the ledger: its leaves' openings and the month's posting
    // lines on it.
    static std::map<std::string, long long> ledgerClosings() {
        const std::vector<Row> chart = rows("TK");
        std::map<std::string, long long> ledger;
        for (const std::string& account : kStockAccounts) {
            for (const Row& row : chart) {
                const std::string& sotk = row["sotk"];
                if (!sotk.starts_with(account)) continue;
                const bool parent = std::any_of(chart.begin(), chart.end(), [&](const Row& other) {
                    return other["sotk"] != sotk && other["sotk"].starts_with(sotk);
                });
                if (!parent) ledger[account] += whole(row["sdno"]) - whole(row["sdco"]);
            }
            for (const Row& line : rows("CTCT")) {
                if (line["tkno"].starts_with(account)) ledger[account] += whole(line["stno"]);
                if (line["tkco"].starts_with(account)) ledger[account] -= whole(line["stco"]);
            }
        }
        return ledger;
    }

    static VoucherMonth* s_month;
};

VoucherMonth* DemoStockMonthTest::s_month = nullptr;

// The stock accounts' closings three ways: the ledger, the movement journal, and a walk of the
// month's receipts and issues at moving-average cost, which also checks every issue's cost.
TEST_F(DemoStockMonthTest, EachStockAccountClosesAlikeInTheLedgerTheJournalAndTheWalk) {
    std::map<std::string, long long> ledger = ledgerClosings();

    const std::map<std::string, std::string> accountOf = itemAccounts();
    std::map<std::string, long long> openingValue;
    for (const Row& item : rows("NLDM")) openingValue[item["masp"]] = whole(item["thanhtien"]);

    // The movement journal as the program rebuilds it.
    ASSERT_TRUE(shell::NXTH(s_month->dataFolder(), kMonth));
    std::map<std::string, long long> journal;
    for (const auto& [masp, value] : openingValue) journal[accountOf.at(masp)] += value;
    for (const Row& line : rowsOf(table::resolveTableFile(s_month->dataFolder(), "DLNX.DBF"))) {
        const long long value = whole(line["thanhtien"]);
        journal[accountOf.at(line["masp"])] += line["maxl"] == "N" ? value : -value;
    }

    // The walk: the month's lines at moving-average cost, with running sums per item.
    const std::vector<Row> items = rows("NLDM"), receipts = rows("NLNK"), issues = rows("NLXK");
    std::map<std::string, long long> walk;
    for (const auto& [masp, value] : openingValue) walk[accountOf.at(masp)] += value;
    for (const Row& r : receipts) walk[accountOf.at(r["masp"])] += whole(r["thanhtien"]);
    int emptied = 0, costed = 0;
    for (const testing::WalkedIssue& w : testing::movingAverageWalk(items, receipts, issues)) {
        const Row& line = *w.row;
        const std::string& masp = line["masp"];
        const long long q = hundredths(line["soluong"]);
        const std::string named = "issue " + line["sophieu"] + "/" + line["stt"] + " " + masp;
        ASSERT_LE(q, w.heldQuantity) << named << " runs short";
        EXPECT_EQ(hundredths(line["dongia"]), w.unitCents) << named;
        EXPECT_EQ(whole(line["thanhtien"]), w.value) << named;
        emptied += q == w.heldQuantity;
        ++costed;
        walk[accountOf.at(masp)] -= w.value;
    }
    EXPECT_GE(emptied, 1) << "no issue empties its item";
    EXPECT_GT(costed, 100);

    for (const std::string& account : kStockAccounts) {
        SCOPED_TRACE(account);
        EXPECT_EQ(ledger[account], journal[account]);
        EXPECT_EQ(ledger[account], walk[account]);
    }
    EXPECT_GT(journal["152"], 0);
    EXPECT_GT(journal["155"], 0);
    EXPECT_GT(journal["156"], 0);
}

// Every note has one voucher line on its stock account at the note's value, and every posting
// line on a stock account is such a line; every line's pair is a standard entry; the stock
// accounts open with their items' values.
TEST_F(DemoStockMonthTest, NotesAndStockPostingsMatchOneToOne) {
    using Posting = std::tuple<std::string, std::string, long long>;  // debit, credit, amount
    std::map<std::pair<bool, std::string>, Posting> notes;
    for (bool issue : {false, true})
        for (const Row& line : rows(issue ? "NLXK" : "NLNK")) {
            Posting& p = notes[{issue, line["sophieu"]}];
            if (std::get<0>(p).empty()) p = {line["no"], line["co"], 0};
            EXPECT_EQ(std::get<0>(p), line["no"]) << "one note, one debit account";
            EXPECT_EQ(std::get<1>(p), line["co"]) << "one note, one credit account";
            std::get<2>(p) += whole(line["thanhtien"]);
        }
    std::multiset<Posting> fromNotes, fromLedger;
    for (const auto& [key, posting] : notes) fromNotes.insert(posting);
    const auto onStock = [](const std::string& account) {
        return account.starts_with("152") || account.starts_with("155") ||
               account.starts_with("156");
    };
    for (const Row& line : rows("CTCT"))
        if (onStock(line["tkno"]) || onStock(line["tkco"]))
            fromLedger.insert({line["tkno"], line["tkco"], whole(line["stno"])});
    EXPECT_EQ(fromNotes, fromLedger);
    // As every line of the demo, the stock vouchers' lines post pairs of the standard entries.
    std::set<std::pair<std::string, std::string>> standard;
    for (const Row& entry : rowsOf(table::resolveTableFile(s_month->dataFolder(), "BUTTOAN_DM.DBF")))
        standard.insert({entry["tkno"], entry["tkco"]});
    for (const Row& line : rows("CTCT"))
        EXPECT_TRUE(standard.count({line["tkno"], line["tkco"]})) << line["tkno"] << "/" << line["tkco"];
    // Receipts debit a stock account; issues credit one to 621 or 632.
    for (const auto& [key, posting] : notes) {
        const auto& [debit, credit, amount] = posting;
        if (key.first) {
            EXPECT_TRUE(onStock(credit) && (debit == "621" || debit == "632")) << key.second;
        } else {
            EXPECT_TRUE(onStock(debit)) << key.second;
        }
    }

    std::map<std::string, long long> items, chart;
    const std::map<std::string, std::string> accountOf = itemAccounts();
    for (const Row& item : rows("NLDM")) items[accountOf.at(item["masp"])] += whole(item["thanhtien"]);
    for (const Row& row : rows("TK"))
        for (const auto& [leaf, account] :
             {std::pair{"152", "152"}, {"1551", "155"}, {"1561", "156"}})
            if (row["sotk"] == leaf) chart[account] = whole(row["sdno"]) - whole(row["sdco"]);
    EXPECT_EQ(chart, items);
}

TEST_F(DemoStockMonthTest, TheMonthHasTheNotesTheDemoPromises) {
    std::map<std::string, std::string> carry;
    for (const Row& group : rowsOf(table::resolveTableFile(s_month->dataFolder(), "NHOMDM_HH.DBF")))
        carry[group["manhom"]] = group["maxl"];
    EXPECT_EQ(carry, (std::map<std::string, std::string>{
                         {"01", "C"}, {"02", "C"}, {"03", "C"}, {"04", "K"}}));
    EXPECT_EQ(rows("NLDM").size(), 17u);

    const std::vector<Row> receipts = rows("NLNK"), issues = rows("NLXK");
    EXPECT_EQ(receipts.size() + issues.size(), 400u);
    std::map<std::string, std::set<std::pair<bool, std::string>>> notesOfDay;
    for (bool issue : {false, true}) {
        std::map<std::string, std::vector<long long>> lineNumbers;
        for (const Row& line : issue ? issues : receipts) {
            lineNumbers[line["sophieu"]].push_back(std::stoll(line["stt"]));
            notesOfDay[line["ngay"]].insert({issue, line["sophieu"]});
        }
        for (auto& [number, stts] : lineNumbers) {
            std::sort(stts.begin(), stts.end());
            const std::vector<long long> numbered = [&] {
                std::vector<long long> v(stts.size());
                for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<long long>(i + 1);
                return v;
            }();
            EXPECT_EQ(stts, numbered) << (issue ? "issue " : "receipt ") << number;
            EXPECT_LE(stts.size(), 5u) << number;
        }
    }
    for (const auto& [day, notes] : notesOfDay) EXPECT_GE(notes.size(), 2u) << day;
}

// The receipts, issues and balances report and the detail book over the demo month, and the month
// roll after them: the closing values the reports show are the ledger's and the next month's.
TEST_F(DemoStockMonthTest, TheStockReportsCloseOnTheLedgerAndTheRollCarriesTheirClosing) {
    testing::TempDir copy;
    const fs::path root = copy / "root";
    fs::copy(s_month->dataFolder().parent_path(), root, fs::copy_options::recursive);
    const fs::path data = root / "DDATA1";
    const std::map<std::string, std::string> accountOf = itemAccounts();

    const testing::HeadlessOutcome report = testing::runHeadless(root, {"bcnxt"});
    ASSERT_EQ(report.status, 0) << report.err << report.out;
    std::map<std::string, long long> closingOf;
    std::map<std::string, long long> byAccount;
    for (const Row& row : rowsOf(table::resolveTableFile(data, "DLBCNXT.DBF"))) {
        closingOf[row["masp"]] = whole(row["tttck"]);
        byAccount[accountOf.at(row["masp"])] += whole(row["tttck"]);
    }
    EXPECT_EQ(closingOf.size(), accountOf.size()) << "every demo item holds stock or value";
    const std::map<std::string, long long> ledger = ledgerClosings();
    for (const std::string& account : kStockAccounts)
        EXPECT_EQ(byAccount[account], ledger.at(account)) << account;

    // Each item with movements ends its detail book on its closing value.
    const testing::HeadlessOutcome book = testing::runHeadless(root, {"sochitiet"});
    ASSERT_EQ(book.status, 0) << book.err << book.out;
    std::map<std::string, long long> bookEnd;
    for (const Row& row : rowsOf(table::resolveTableFile(data, "DLTHEKHO.DBF")))
        bookEnd[row["masp"]] = whole(row["ttt"]);
    EXPECT_GT(bookEnd.size(), 5u);
    for (const auto& [masp, value] : bookEnd) EXPECT_EQ(value, closingOf.at(masp)) << masp;

    // The roll opens April on those values.
    const testing::HeadlessOutcome roll =
        testing::runHeadless(root, {"ThangTiep", "--today", "05/04/2024"});
    ASSERT_EQ(roll.status, 0) << roll.err << roll.out;
    std::map<std::string, long long> april;
    for (const Row& item : rowsOf(data::periodFile(data, "NLDM", {4, 2024})))
        april[item["masp"]] = whole(item["thanhtien"]);
    EXPECT_EQ(april, closingOf);
}

}  // namespace
}  // namespace quvel::stock
