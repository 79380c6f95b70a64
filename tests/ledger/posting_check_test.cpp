// The posting-line check: the findings of each kind of line as one table of cases (missing,
// parent, unequal, equal accounts, a blank account, a mere prefix), one line giving several rows
// numbered on, the rows' fields and progress; the gathering's findings as rows, every finding
// text fitting KQKT; and the range check writing KQKT and showing kqkt_tkcon only when it found
// something.
#include "ledger/posting_check.h"

#include <gtest/gtest.h>

#include "data/range_tables.h"
#include "data/trial_balance_tables.h"
#include "platform/report/recording_report_service.h"
#include "platform/text/codec.h"
#include "platform/text/literal.h"
#include "shell/roll/roll_fixture.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::ledger {
namespace {

namespace fs = std::filesystem;
using data::Period;
using F = PostingFault;
using quvel::testing::addRows;

// Month first, then year; the lines added below are dated in this month.
constexpr Period kMonth{3, 2024};

// One posting line and the faults it should give. The amounts are text because the table helpers
// take every field as text. The faults are compared as an ordered list, so they must stand in the
// order the check reports them.
struct LineCase {
    const char* name;
    const char* tkno;
    const char* tkco;
    const char* stno;
    const char* stco;
    std::vector<PostingFault> faults;
};

// The chart: 111 a parent with 1111 and 1112, 331 and 3311 leaves, 33 missing.
const std::vector<LineCase>& lineCases() {
    // The order within a line is debit account, credit account, amounts, then equal accounts. One
    // fault does not stop the later tests: 8881 against 8882 with 5 and 6 gives three. A missing
    // account is reported as missing only, not also as a parent.
    static const std::vector<LineCase> cases = {
        {"a sound line", "1111", "331", "100", "100", {}},
        {"a missing debit account", "9999", "331", "100", "100", {F::DebitMissing}},
        {"a parent debit account", "111", "331", "100", "100", {F::DebitParent}},
        {"a missing credit account", "1111", "5111", "100", "100", {F::CreditMissing}},
        {"a parent credit account", "3311", "111", "100", "100", {F::CreditParent}},
        {"unequal amounts", "1111", "331", "100", "90", {F::Unbalanced}},
        {"the same account on both sides", "1112", "1112", "100", "100", {F::SameAccounts}},
        // Our rule: the account test is exact.
        {"a blank debit account", "", "331", "100", "100", {F::DebitMissing}},
        {"an account that only begins a chart account",
         "1111",
         "33",
         "100",
         "100",
         {F::CreditMissing}},
        {"331 and 3311 are different accounts", "331", "3311", "100", "100", {}},
        {"equal accounts and unequal amounts give two rows",
         "1111",
         "1111",
         "100",
         "1",
         {F::Unbalanced, F::SameAccounts}},
        {"both accounts missing and unequal amounts give three rows",
         "8881",
         "8882",
         "5",
         "6",
         {F::DebitMissing, F::CreditMissing, F::Unbalanced}},
    };
    return cases;
}

// Gives each test a company folder with a five-account chart for the month. Tests add lines with
// addLine and then call check, which opens the tables itself and so sees what was added.
class PostingCheckTest : public ::testing::Test {
  protected:
    PostingCheckTest() {
        quvel::testing::makeCompany(data(), kMonth);
        // The text in maxl marks an account as parent or leaf; the two parent cases depend on 111
        // carrying the parent's word.
        const std::string parent = text::vni("Meï"), leaf = text::vni("Con");
        addRows(data(), "TK", kMonth,
                {{{"sotk", "111"}, {"maxl", parent}},
                 {{"sotk", "1111"}, {"maxl", leaf}},
                 {{"sotk", "1112"}, {"maxl", leaf}},
                 {{"sotk", "331"}, {"maxl", leaf}},
                 {{"sotk", "3311"}, {"maxl", leaf}}});
    }
    fs::path data() const { return m_dir / "DDATA1"; }

    // Accounts and amounts come from the case and the number from the caller; code, date and text
    // are the same for every line.
    void addLine(const LineCase& c, const char* soct = "0001") {
        addRows(data(), "CTCT", kMonth,
                {{{"loaict", "PT"},
                  {"soct", soct},
                  {"ngayct", "20240305"},
                  {"diengiai", text::vni("Thu tieàn")},
                  {"tkno", c.tkno},
                  {"tkco", c.tkco},
                  {"stno", c.stno},
                  {"stco", c.stco}}});
    }
    std::vector<CheckResultRow> check() {
        auto lines = quvel::testing::openPeriod(data(), "CTCT", kMonth);
        auto chart = quvel::testing::openPeriod(data(), "TK", kMonth);
        // A table that fails to open is recorded as a failure before the empty list is returned,
        // so a test that expects no rows cannot pass because of it.
        EXPECT_TRUE(lines && chart);
        if (!lines || !chart) return {};
        Progress progress = prompter.startProgress();
        auto rows = checkPostingLines(*lines, *chart, progress);
        EXPECT_TRUE(rows) << rows.message();
        return rows ? *rows : std::vector<CheckResultRow>{};
    }

    quvel::testing::TempDir m_dir;
    quvel::testing::ScriptedPrompter prompter;
};

TEST_F(PostingCheckTest, EachKindOfLineGivesItsFindings) {
    for (const LineCase& c : lineCases()) {
        // Without this the lines of earlier cases would stay in the table and their findings would
        // be mixed with this case's.
        fs::remove(data::periodFile(data(), "CTCT", kMonth));
        addLine(c);
        std::vector<std::string> texts;
        for (const CheckResultRow& row : check()) texts.push_back(row.ketqua);
        std::vector<std::string> expected;
        // The wording comes from postingFaultText itself, so this test fixes which faults are
        // found and in what order, not how they read.
        for (PostingFault fault : c.faults) expected.push_back(postingFaultText(fault));
        EXPECT_EQ(texts, expected) << c.name;
    }
}

TEST_F(PostingCheckTest, RowsAreNumberedOverTheWholeCheckAndCarryTheLine) {
    for (const LineCase& c : lineCases()) addLine(c, "0042");
    const std::vector<CheckResultRow> rows = check();
    size_t expected = 0;
    for (const LineCase& c : lineCases()) expected += c.faults.size();
    ASSERT_EQ(rows.size(), expected);
    // The numbers run from 1 to 13 across all the lines. The last case's three rows are therefore
    // 11, 12 and 13 and do not start again at 1.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].stt, static_cast<long>(i) + 1);

    // The five cases before it give 0, 1, 1, 1 and 1 rows, so its row has index 4. A case put in
    // front of it would move the index.
    const CheckResultRow& unequal = rows[4];  // the sixth case's only row
    EXPECT_EQ(unequal.ketqua, postingFaultText(F::Unbalanced));
    EXPECT_EQ(unequal.mact, "PT");
    EXPECT_EQ(unequal.soct, "0042");
    EXPECT_EQ(unequal.ngayct, Date(2024, 3, 5));
    EXPECT_EQ(unequal.noidung, text::vni("Thu tieàn"));
    EXPECT_EQ(unequal.tkno, "1111");
    EXPECT_EQ(unequal.tkco, "331");
    EXPECT_EQ(unequal.stno, text::Decimal(100));
    EXPECT_EQ(unequal.stco, text::Decimal(90));
    EXPECT_TRUE(unequal.nsd.empty());

    // Progress moves once per line read and not per finding: 12 steps for these 12 lines, sound
    // ones included, against 13 findings. The message names the line by its code and number.
    ASSERT_EQ(prompter.progresses().size(), 1u);
    const auto& progress = *prompter.progresses()[0];
    EXPECT_EQ(progress.upper, static_cast<long>(lineCases().size()));
    EXPECT_EQ(progress.positions.size(), lineCases().size());
    EXPECT_EQ(progress.messages[0],
              text::vni("Chöông trình ñang kieåm tra buùt toaùn laàn 1: ") + "PT 0042");
}

// With no addLine call the table opens but has no line, so the loop over the lines must cope with
// zero steps.
TEST_F(PostingCheckTest, AnEmptyLineTableGivesNoRow) { EXPECT_TRUE(check().empty()); }

TEST(GatheringFindingRows, NameTheCodeTheMonthAndTheOpenings) {
    using Kind = ConsolidationFinding::Kind;
    // One account and one customer finding, since the two fill the row differently. The last two
    // figures are the openings, which go to stno and stco.
    std::vector<ConsolidationFinding> findings = {
        {Kind::DuplicateAccount, {1, 2024}, "1111", text::vni("Tieàn maët"), 500, 0},
        {Kind::LaterCustomer, {3, 2024}, "KH02", text::vni("Nhaø saùch"), 120, 30},
    };
    // The second argument is the first number to give, so these rows can follow the six that a
    // posting check might have left.
    const auto rows = gatheringFindingRows(findings, 7);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].stt, 7);
    EXPECT_EQ(rows[0].tkno, "1111");
    EXPECT_EQ(rows[0].noidung, "1111 " + text::vni("Tieàn maët"));
    EXPECT_EQ(rows[0].stno, text::Decimal(500));
    // The row holds the text in VNI coding, so it is decoded before it is compared with the
    // Unicode literal. This finding names no month; the later-customer one below does, with month
    // 3 written as 03.
    EXPECT_EQ(text::decode(text::Code::Vni, rows[0].ketqua),
              "Số tài khoản trùng ở tháng đầu: bỏ dòng này");
    EXPECT_EQ(rows[1].stt, 8);
    // The code is a customer's and not an account's, so it must not appear in tkno.
    EXPECT_TRUE(rows[1].tkno.empty());
    EXPECT_EQ(rows[1].stco, text::Decimal(30));
    EXPECT_EQ(text::decode(text::Code::Vni, rows[1].ketqua),
              "Khách hàng mới từ tháng 03/2024: số dư đầu bằng 0");
}

TEST(CheckResultLayout, HoldsEveryFindingTextInFull) {
    using Kind = ConsolidationFinding::Kind;
    std::vector<std::string> texts;
    // Runs from 0 through SameAccounts, so it covers every fault only while that one is the last.
    // The finding kinds below are listed by hand, and a new one has to be added there.
    for (int fault = 0; fault <= static_cast<int>(F::SameAccounts); ++fault)
        texts.push_back(postingFaultText(static_cast<PostingFault>(fault)));
    for (Kind kind : {Kind::DuplicateAccount, Kind::DuplicateCustomer, Kind::BlankAccount,
                      Kind::BlankCustomer, Kind::LaterAccount, Kind::LaterCustomer})
        texts.push_back(gatheringFindingRows({{kind, {12, 2024}, "", "", 0, 0}}, 1)[0].ketqua);
    const table::FieldDef* ketqua = data::checkResultLayout().field("ketqua");
    ASSERT_TRUE(ketqua);
    EXPECT_EQ(ketqua->width, 61);
    for (const std::string& text : texts)
        EXPECT_LE(static_cast<int>(text.size()), ketqua->width) << text;
    EXPECT_EQ(data::checkResultLayout().field("noidung")->width, 105);
    EXPECT_EQ(data::checkResultLayout().field("nsd")->width, 25);
}

// Adds what the whole range check needs: a session, a report recorder and the gathered tables. The
// base constructor has run by then, so the TK file copied here already holds the five accounts.
class RangePostingCheckTest : public PostingCheckTest {
  protected:
    RangePostingCheckTest() {
        session.ddata1 = data();
        session.drepo = quvel::testing::sourceDir() / "resources" / "reports" / "DREPORT";
        // The gathered tables, as the gathering leaves them.
        fs::copy_file(data::periodFile(data(), "TK", kMonth), data() / "TKTH.DBF");
        // Starts without lines, so the first run below has nothing to find.
        quvel::testing::makeTable(data() / "CTCTTH.DBF", data::rangePostingLineLayout());
    }
    std::vector<CheckResultRow> run(const std::vector<ConsolidationFinding>& findings) {
        auto rows = rangePostingCheck(session, prompter, reports, findings);
        EXPECT_TRUE(rows) << rows.message();
        return rows ? *rows : std::vector<CheckResultRow>{};
    }

    shell::Session session;
    report::RecordingReportService reports;
};

TEST_F(RangePostingCheckTest, WritesKqktAndShowsItOnlyWhenSomethingWasFound) {
    // With no line and no gathering finding the run succeeds, KQKT has no row and no report is
    // shown.
    EXPECT_TRUE(run({}).empty());
    EXPECT_TRUE(reports.shown().empty());
    EXPECT_TRUE(quvel::testing::allRows(data() / "KQKT.DBF").empty());

    auto lines = quvel::testing::openTable(data() / "CTCTTH.DBF", true);
    ASSERT_TRUE(lines);
    ASSERT_TRUE(lines->appendRow(quvel::testing::rowOf({{"loaict", "PC"},
                                                        {"soct", "0007"},
                                                        {"tkno", "111"},
                                                        {"tkco", "1111"},
                                                        {"stno", "5"},
                                                        {"stco", "5"}})));
    // Closed before the second run, so that the run reads the added line from the file.
    ASSERT_TRUE(lines->close());
    const auto rows =
        run({{ConsolidationFinding::Kind::LaterAccount, {2, 2024}, "2412", "", 9, 0}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ketqua, postingFaultText(F::DebitParent));
    EXPECT_EQ(rows[1].stt, 2);
    EXPECT_EQ(rows[1].tkno, "2412");

    const auto written = quvel::testing::rowsByKey(data() / "KQKT.DBF", true);
    // Two rows, keyed by their order from 0: the posting fault first, then the gathering's
    // finding, as in the returned list.
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written.at("0").at("MACT"), "PC");
    EXPECT_EQ(written.at("1").at("STNO"), "9");
    // One report after two runs: the empty first run showed none.
    ASSERT_EQ(reports.shown().size(), 1u);
    EXPECT_EQ(reports.shown()[0].name, "kqkt_tkcon");
    EXPECT_EQ(reports.shown()[0].mode, report::ShowMode::PreviewOnly);
    EXPECT_EQ(reports.shown()[0].rows.size(), 2u);
}

}  // namespace
}  // namespace quvel::ledger
