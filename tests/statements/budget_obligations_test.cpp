// The state-budget obligations statement: its edge cases as one table of values, each a few
// openings and posting lines over a catalog, with the trial balance's leaf rows worked out here
// from the openings and the lines (the VAT set-off, a VAT refund, a tax assessed against
// retained earnings, an overpaid tax, the VAT parent 3331, a marked parent that gives nothing to
// a line under it, a heading without an account; miengiam 0 everywhere); then the branch as the
// statement run takes it over a month with the installed catalog and template, with the layout
// NVNSNN previewed only, its export copy and its first page read back from its PDF.
#include "statements/budget_obligations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "data/account_table.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "shell/drive_path.h"
#include "statements/statement_fixture.h"
#include "statements/trial_balance_fixture.h"
#include "support/voucher_month.h"

namespace quvel::statements {
namespace {

namespace fs = std::filesystem;
using text::Decimal;

struct Opening {
    const char* sotk;
    long long debit, credit;
};

struct Posting {
    const char* tkno;
    const char* tkco;
    long long amount;
};

// The leaf rows of the trial balance: each account's opening and its lines, closed to one side.
std::vector<ledger::TrialBalanceRow> leafRows(const std::vector<Opening>& openings,
                                              const std::vector<Posting>& postings) {
    // In both maps the pair is debit first, credit second. The map's key order also gives the rows
    // their account order.
    std::map<std::string, std::pair<long long, long long>> open, moved;
    for (const Opening& o : openings) open[o.sotk] = {o.debit, o.credit};
    for (const Posting& p : postings) {
        moved[p.tkno].first += p.amount;
        moved[p.tkco].second += p.amount;
        // Adds a zero opening for an account known only from postings and leaves an existing
        // opening alone. Without it such an account, like 3334 in the retained earnings case,
        // would get no row and lose its closing balance.
        open.try_emplace(p.tkno);
        open.try_emplace(p.tkco);
    }
    std::vector<ledger::TrialBalanceRow> rows;
    for (const auto& [sotk, o] : open) {
        ledger::TrialBalanceRow row;
        row.sotk = sotk;
        row.maxl = "Con";
        row.nodk = o.first;
        row.codk = o.second;
        // Debits less credits, so a positive net is a debit closing. In the first case 33311 gives
        // 0 - 150 + 150 - 1,000 = -1,000, which goes to cock as 1,000. Openings keep the sides
        // they were given; only the closing is netted.
        const long long net = o.first - o.second + moved[sotk].first - moved[sotk].second;
        row.nock = net > 0 ? net : 0;
        row.cock = net < 0 ? -net : 0;
        rows.push_back(row);
    }
    // A parent row is never read: its figures here would count twice.
    ledger::TrialBalanceRow parent;
    // Every case carries this row. If it were read, the case for 333 would show an opening of
    // 1,000,100 instead of 100.
    parent.sotk = "333";
    parent.maxl = "Me";
    parent.codk = 1'000'000;
    parent.cock = 1'000'000;
    rows.push_back(parent);
    return rows;
}

// The postings are used twice for each case: leafRows turns them into balances, and the test turns
// them into posting lines and pair rows. The catalog decides which accounts get pair rows, and the
// third value of an entry marks a parent.
struct BudgetCase {
    const char* name;
    std::vector<StatementAccount> catalog;
    std::vector<Opening> openings;
    std::vector<Posting> postings;
    // The account of the one statement line under test. It may be a leaf, a parent such as 3331 or
    // 333, or empty for a heading, which is expected to give eight zeros.
    const char* socai;
    // ntcq, psnn, truythu, tongcong, dahoan, miengiam, danop, sdck
    std::vector<long long> expected;
};

// Input VAT is marked at the parent 133 while postings use 1331, so these cases also depend on a
// marked parent gathering its sub-accounts.
const std::vector<StatementAccount> kVat = {{"133", "", true}, {"33311", "", false}};

// tongcong is ntcq + psnn + truythu, but sdck follows the closing balances and not the columns
// before it. In the import VAT case tongcong is 70 - 200 = -130, while sdck is the 270 credit
// closing of 33312 less the 200 debit closing of 1331, so 70. In the first case psnn is 1,000 -
// 600 = 400, and posting the set-off leaves it at 400 because that moves tax between the two
// accounts without charging any.
const BudgetCase kCases[] = {
    {"output VAT, input VAT and a payment: Dc - Paid is 0",
     kVat,
     {{"33311", 0, 150}},
     {{"131", "33311", 1'000}, {"1331", "331", 600}, {"33311", "1111", 150}},
     "33311",
     {150, 400, 0, 550, 0, 0, 150, 400}},
    {"the same with the set-off of input against output VAT: psnn stays",
     kVat,
     {{"33311", 0, 150}},
     {{"131", "33311", 1'000},
      {"1331", "331", 600},
      {"33311", "1111", 150},
      {"33311", "1331", 600}},
     "33311",
     {150, 400, 0, 550, 0, 0, 150, 400}},
    {"a VAT refund received lands in dahoan",
     kVat,
     {{"1331", 300, 0}},
     {{"1121", "1331", 300}},
     "33311",
     {-300, 0, 0, -300, 300, 0, 0, 0}},
    {"import VAT nets into the VAT line's balances",
     kVat,
     {{"33312", 0, 70}},
     {{"1331", "33312", 200}},
     "33311",
     {70, -200, 0, -130, 0, 0, 0, 70}},
    {"tax assessed against retained earnings in truythu, not psnn",
     {{"3334", "", false}},
     {},
     {{"8211", "3334", 200}, {"4212", "3334", 500}},
     "3334",
     {0, 200, 500, 700, 0, 0, 0, 700}},
    {"a tax overpaid at the end gives a negative sdck",
     {{"3334", "", false}},
     {{"3334", 0, 100}},
     {{"3334", "1121", 300}},
     "3334",
     {100, 0, 0, 100, 0, 0, 300, -200}},
    {"a row for the VAT parent 3331 follows the plain rule over 33311 and 33312",
     {{"133", "", true}, {"33311", "", false}, {"33312", "", false}},
     {{"33311", 0, 40}},
     {{"131", "33311", 1'000},
      {"1331", "33312", 200},
      {"33312", "1121", 200},
      {"1331", "331", 300}},
     "3331",
     {40, 1'200, 0, 1'240, 0, 0, 200, 1'040}},
    {"a marked parent 3331 gives nothing to a row 33311; Paid still counts",
     {{"3331", "", true}},
     {},
     {{"131", "33311", 1'000}, {"33311", "1121", 400}},
     "33311",
     {0, 400, 0, 400, 0, 0, 400, 600}},
    {"the same parent row takes the pair rows",
     {{"3331", "", true}},
     {},
     {{"131", "33311", 1'000}, {"33311", "1121", 400}},
     "3331",
     {0, 1'000, 0, 1'000, 0, 0, 400, 600}},
    {"a row for 333 reads the leaves only, never the parent row",
     {{"3334", "", false}},
     {{"3334", 0, 100}},
     {{"8211", "3334", 50}},
     "333",
     {100, 50, 0, 150, 0, 0, 0, 150}},
    {"an account that matches nothing",
     kVat,
     {},
     {{"131", "33311", 1'000}},
     "3339",
     {0, 0, 0, 0, 0, 0, 0, 0}},
    {"a heading without an account",
     kVat,
     {{"33311", 0, 50}},
     {{"131", "33311", 1'000}},
     "",
     {0, 0, 0, 0, 0, 0, 0, 0}},
};

// The order has to match the expected lists, since the values are compared by position. wholePart
// drops any fraction, so the cases keep to whole amounts.
std::vector<long long> columns(const BudgetAmounts& a) {
    std::vector<long long> out;
    for (const Decimal& d :
         {a.ntcq, a.psnn, a.truythu, a.tongcong, a.dahoan, a.miengiam, a.danop, a.sdck})
        out.push_back(d.wholePart());
    return out;
}

TEST(BudgetObligationAmountsTest, TheEdgeCasesOfTheStatement) {
    for (const BudgetCase& c : kCases) {
        // The cases share the same check lines, so the name is what tells a failure's case apart.
        SCOPED_TRACE(c.name);
        std::vector<PostingAmounts> lines;
        for (const Posting& p : c.postings)
            lines.push_back({p.tkno, p.tkco, Decimal(p.amount), Decimal(p.amount)});
        // Pair rows are made for each catalog account and joined into one list, and the plain
        // lines are passed beside them. The case of the marked parent 3331 needs both: the row
        // 33311 takes no charge from the parent's pair rows, yet its payment of 400 is still
        // found.
        std::vector<PairRow> pairs;
        for (const StatementAccount& account : c.catalog) {
            auto own = pairRowsOf(account, lines);
            pairs.insert(pairs.end(), own.begin(), own.end());
        }
        const auto amounts =
            budgetObligationAmounts({c.socai}, leafRows(c.openings, c.postings), pairs, lines);
        // Guards the index below. A wrong count ends the whole test, so the cases after it are not
        // run.
        ASSERT_EQ(amounts.size(), 1u);
        EXPECT_EQ(columns(amounts[0]), c.expected);
        // Catches a fraction too, which columns() would have cut to 0.
        EXPECT_TRUE(amounts[0].miengiam.isZero());
    }
}

TEST(BudgetObligationAmountsTest, AnAccountMarkedUnderAMarkedParentCountsOnce) {
    // 3338 marked as a parent and its leaf 33381 too: the leaf's pair rows repeat the parent's.
    const std::vector<Posting> postings = {{"6425", "33381", 90}, {"33381", "1111", 40}};
    std::vector<PostingAmounts> lines;
    for (const Posting& p : postings)
        lines.push_back({p.tkno, p.tkco, Decimal(p.amount), Decimal(p.amount)});
    // The 90 charged to 33381 comes once through the parent and again through the leaf. Adding
    // both up would give 180 where 90 is expected.
    std::vector<PairRow> pairs = pairRowsOf({"3338", "", true}, lines);
    const auto leaf = pairRowsOf({"33381", "", false}, lines);
    pairs.insert(pairs.end(), leaf.begin(), leaf.end());
    // One number is padded to eight characters, as a table field holds it, and the other is bare;
    // both have to find their rows. The results come back in the order of this list.
    const auto amounts =
        budgetObligationAmounts({"3338    ", "33381"}, leafRows({}, postings), pairs, lines);
    // 90 charged less 40 paid leaves 50. Parent and leaf show the same figures because 33381 is
    // the only account with postings under 3338.
    EXPECT_EQ(columns(amounts[0]), (std::vector<long long>{0, 90, 0, 90, 0, 0, 40, 50}));
    EXPECT_EQ(columns(amounts[1]), (std::vector<long long>{0, 90, 0, 90, 0, 0, 40, 50}));
}

// The branch through the statement run over a month with the installed data.
class BudgetObligationsRunTest : public ::testing::Test {
  protected:
    BudgetObligationsRunTest() : set(sessionOver(month.dataFolder())) {}

    // Static because the constructor calls it while set is still being built; it works from the
    // folder alone and touches no member.
    static shell::Session sessionOver(const fs::path& dataFolder) {
        shell::Session session;
        shell::setFolders(session, dataFolder.parent_path());
        session.drepo = testing::sourceDir() / "resources" / "reports" / "DREPORT";
        session._th = "03";
        session._nm = "2024";
        session.m_tencongty = testing::vniBytes("Công ty TNHH Kế toán Sông Hồng");
        session.m_diachi = testing::vniBytes("25 Phố Huế, Hai Bà Trưng, Hà Nội");
        session.m_tenct = "Quvel";
        return session;
    }
    // The account must be in the installed chart, or the seek fails the test. Both sides are
    // replaced, so repeated calls do not add up.
    void opening(const char* sotk, const char* sdno, const char* sdco) {
        auto chart = table::Table::open(month.file("TK"), &data::accountLayout(),
                                        table::OpenMode::ReadWrite);
        ASSERT_TRUE(chart) << chart.message();
        ASSERT_TRUE((*chart)->setOrder("sotk"));
        ASSERT_TRUE((*chart)->seek(text::padRight(sotk, 8), table::SeekMode::Exact)) << sotk;
        ASSERT_TRUE((*chart)->replace("sdno", *Decimal::parse(sdno)));
        ASSERT_TRUE((*chart)->replace("sdco", *Decimal::parse(sdco)));
        ASSERT_TRUE((*chart)->close());
    }
    // Appends one row straight to CTCT, with the amount on both the debit and the credit side so
    // that the month stays balanced.
    void line(const char* tkno, const char* tkco, const char* amount) {
        month.add("CTCT", {{{"loaict", "TH"},
                            {"soct", "0001"},
                            {"tkno", tkno},
                            {"tkco", tkco},
                            {"stno", amount},
                            {"stco", amount}}});
    }
    fs::path file(std::string_view stem) const {
        return table::resolveTableFile(month.dataFolder(), std::string(stem) + ".DBF");
    }
    // The computed columns of each line by its account (trimmed; headings left out).
    std::map<std::string, std::vector<long long>> lines() const {
        // Rows are keyed by account, so a repeated key keeps the row read last. A heading's blank
        // account becomes the key "", which the run test looks up.
        std::map<std::string, std::vector<long long>> out;
        for (const auto& row :
             testing::openTableRows(file("NVNSNN"), {"socai", "ntcq", "psnn", "truythu", "tongcong",
                                                     "dahoan", "miengiam", "danop", "sdck"})) {
            std::vector<long long> values;
            // Starts at 1 because column 0 is the account, leaving the eight amounts in the order
            // the expected lists use.
            for (size_t i = 1; i < row.size(); ++i)
                values.push_back(Decimal::parse(text::trimmed(row[i]))->wholePart());
            out[text::trimmed(row[0])] = values;
        }
        return out;
    }

    // Declared ahead of set, which is built from its data folder; dialogs refers into set and so
    // has to come after it.
    testing::VoucherMonth month;
    testing::ProgramSet set;
    testing::ScriptedDialogService& dialogs = set.dialogs;
};

TEST_F(BudgetObligationsRunTest, TheInstalledStatementOverAMonthPreviewedAndCopied) {
    opening("33311", "0", "150");
    opening("1331", "80", "0");
    opening("3334", "0", "100");
    line("131", "33311", "1000");
    line("1331", "331", "600");
    // Clears input VAT completely: 80 at the opening plus 600 in the month. 33311 is then left
    // with 150 + 1,000 - 680 - 150 = 320, the sdck expected below.
    line("33311", "1331", "680");  // the set-off
    line("33311", "1121", "150");  // the opening VAT paid
    line("8211", "3334", "250");
    line("4212", "3334", "30");   // assessed back
    line("3334", "1121", "500");  // overpaid
    line("6425", "3339", "20");
    // The range starts and ends in March 2024, and the code NSNN picks this statement.
    dialogs.then<statements::KhoangThangBctc>(
        testing::statementChoice("03", "2024", "03", "2024", "NSNN"));
    ASSERT_TRUE(testing::runBctc(set, dialogs));

    const auto got = lines();
    // ntcq, psnn, truythu, tongcong, dahoan, miengiam, danop, sdck
    using V = std::vector<long long>;
    EXPECT_EQ(got.at("33311"), (V{150 - 80, 1000 - 600, 0, 470, 0, 0, 150, 320}));
    // The 30 against 4212 goes to truythu and the 250 against 8211 to psnn. The closing is 100 +
    // 250 + 30 - 500 = -120, an overpayment shown as a negative amount.
    EXPECT_EQ(got.at("3334"), (V{100, 250, 30, 380, 0, 0, 500, -120}));
    EXPECT_EQ(got.at("3339"), (V{0, 20, 0, 20, 0, 0, 0, 20}));
    // These accounts have no postings but must still have a line, since at() throws for a missing
    // key. V(8, 0) with round brackets is eight zeros; braces would make a list of the two values
    // 8 and 0.
    for (const char* quiet : {"33312", "3332", "3333", "3335", "3336", "3337", "3338"})
        EXPECT_EQ(got.at(quiet), V(8, 0)) << quiet;
    EXPECT_EQ(got.at(""), V(8, 0));  // the headings

    ASSERT_FALSE(set.reports.shown().empty());
    EXPECT_EQ(set.reports.shown().back().name, "NVNSNN");
    EXPECT_EQ(set.reports.shown().back().mode, report::ShowMode::PreviewOnly);
    EXPECT_TRUE(fs::exists(table::resolveTableFile(set.exportFolder(), "NVNSNN.DBF")));
    // BANG_CDPS holds the range's trial balance, SOCAI_CT the pair rows of the code NSNN.
    bool vatRow = false;
    // A loop over an empty table would pass without checking anything, so vatRow records that a
    // row for 33311 was really met.
    for (const auto& row : testing::openTableRows(file("SOCAI_CT"), {"sotk"})) {
        const std::string sotk = text::trimmed(row[0]);
        EXPECT_TRUE(sotk.starts_with("133") || sotk.starts_with("333")) << sotk;
        vatRow = vatRow || sotk == "33311";
    }
    EXPECT_TRUE(vatRow);
    EXPECT_FALSE(testing::trialBalanceLines(file("BANG_CDPS")).empty());

    const report::ComposedReport composed = testing::composeShown(set, file("NVNSNN"));
    // Printed line by line (the detail texts of one row share their top): a heading (no tax
    // account) shows its number and text and no amount; a tax line with nothing shows its zeros.
    std::vector<std::vector<std::string>> printed;
    // No text sits at -1, and the empty check starts the first group anyway. A new group begins
    // whenever the top changes, which relies on the texts of a row following one another; the tops
    // can be compared exactly because one row's texts share the same value.
    double top = -1;
    for (const report::Page& page : composed.pages)
        for (const report::PageText* placed : page.textsOf(report::BandKind::Detail)) {
            if (printed.empty() || placed->y != top) printed.emplace_back();
            top = placed->y;
            printed.back().push_back(placed->text);
        }
    const auto rows = testing::openTableRows(file("NVNSNN"), {"stt", "chitieu", "socai"});
    // Has to hold before the loop, which pairs printed group r with table row r by index.
    ASSERT_EQ(printed.size(), rows.size());
    size_t headings = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(rows[r][0]);
        const std::string stt = text::trimmed(rows[r][0]);
        // The table keeps VNI bytes while the composed page holds Unicode, so the text is decoded
        // before it is compared.
        const std::string chitieu = text::decode(text::Code::Vni, text::trimmed(rows[r][1]));
        const std::string socai = text::trimmed(rows[r][2]);
        if (socai.empty()) {
            ++headings;
            EXPECT_EQ(printed[r], (std::vector<std::string>{stt, chitieu}));
        } else if (socai == "3332") {
            // Also protects the begin() + 3 below, which steps over the number, text and chapter
            // to reach the amounts.
            ASSERT_EQ(printed[r].size(), 11u);  // number, text, chapter and the eight zeros
            EXPECT_EQ(std::vector<std::string>(printed[r].begin() + 3, printed[r].end()),
                      std::vector<std::string>(8, "0"));
        }
    }
    // Shows that the heading branch was taken, and exactly twice; the loop alone would pass if no
    // heading were found.
    EXPECT_EQ(headings, 2u);
    testing::expectText(
        testing::sourceDir() / "tests" / "statements" / "expected" / "nvnsnn_page1.txt",
        testing::allText(composed));
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string pdf = testing::pdfText(composed, month.dataFolder());
    // 470 and 380 are the tongcong of 33311 and 3334, and -120 is the overpaid closing of 3334, so
    // the minus sign has to survive into the PDF.
    for (const char* word :
         {"TÌNH HÌNH THỰC HIỆN NGHĨA VỤ VỚI NGÂN SÁCH NHÀ NƯỚC",
          "Từ tháng 03/2024 đến tháng 03/2024", "Thuế giá trị gia tăng hàng bán nội địa",
          "Thuế thu nhập doanh nghiệp", "1700, 1701", "470", "380", "-120"})
        EXPECT_NE(pdf.find(word), std::string::npos) << word << "\n" << pdf;
}

// Ties two installed tables together: an account marked NSNN in SOTK needs a line in NVNSNN, and a
// line there needs a marked account. Changing one table without the other fails here.
TEST(InstalledBudgetObligationsTest, OneLinePerTaxAccountMarkedNsnnWithItsBudgetChapter) {
    testing::VoucherMonth month;
    auto fileOf = [&](std::string_view stem) {
        return table::resolveTableFile(month.dataFolder(), std::string(stem) + ".DBF");
    };
    std::vector<std::string>
        taxAccounts;  // marked NSNN, the input VAT that the VAT line nets aside
    // Accounts under 133 carry the mark as well but have no line of their own, because the output
    // VAT line already nets them.
    for (const auto& row : testing::openTableRows(fileOf("SOTK"), {"sotk", "ghichu"}))
        if (text::trimmed(row[1]) == "NSNN" && !text::trimmed(row[0]).starts_with("133"))
            taxAccounts.push_back(text::trimmed(row[0]));
    std::vector<std::string> lineAccounts;
    for (const auto& row : testing::openTableRows(fileOf("NVNSNN"), {"socai", "muc"})) {
        const std::string socai = text::trimmed(row[0]);
        // Headings have no account and need no chapter, so they are passed over before the muc
        // check.
        if (socai.empty()) continue;
        lineAccounts.push_back(socai);
        EXPECT_FALSE(text::trimmed(row[1]).empty()) << socai;
    }
    // Sorting takes the row order of the two tables out of the comparison. Lists are used and not
    // sets, so an account with two lines would still show as a difference.
    std::sort(taxAccounts.begin(), taxAccounts.end());
    std::sort(lineAccounts.begin(), lineAccounts.end());
    EXPECT_EQ(lineAccounts, taxAccounts);
    // Two empty lists would compare equal; asking for the output VAT account makes sure that
    // something was read.
    EXPECT_NE(std::find(lineAccounts.begin(), lineAccounts.end(), kOutputVatAccount),
              lineAccounts.end());
}

}  // namespace
}  // namespace quvel::statements
