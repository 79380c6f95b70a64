// The data check's last five passes over small months made in code: the standard-entry check's
// pairs (our rule: the debit accounts equal, the catalog's credit account beginning with the
// line's), the cash book at or below zero against the test's own running balance, the restamp
// of every kind with the question before deleting and the check's own backup, the receivable
// and payable lines without a customer, and the chart's repair and messages. A month that needs
// no repair is read and not written.
#include "closing/entry_checks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "closing/check_pass_fixture.h"
#include "data/book_tables.h"
#include "platform/report/page_dump.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::closing {
namespace {

namespace fs = std::filesystem;
using data::VoucherKind;
using quvel::testing::CheckPassMonth;
using quvel::testing::Fields;
using quvel::testing::vni;

const data::VoucherKindInfo& info(VoucherKind kind) { return data::kindInfo(kind); }

// Read in binary so that a comparison sees the stored bytes with no newline translation. A file
// that cannot be opened reads as an empty string.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A stamped posting line.
Fields line(std::string loaict, std::string soct, std::string date, std::string tkno,
            std::string tkco, std::string amount, std::string makh = "") {
    // The voucher kind is looked up from the line's own code, so a test names "TH" and gets the
    // number field and sort code belonging to it. An unknown code gives null, and the line then
    // has neither of the two.
    const data::VoucherKindInfo* kind = data::findKindByCode(loaict);
    // One amount fills both the debit and the credit side, and the description is built from the
    // number: "0003" gives "Dong 0003", which the report tests look for.
    Fields fields = {{"loaict", loaict}, {"soct", soct}, {"ngayct", date},
                     {"tkno", tkno},     {"tkco", tkco}, {"stno", amount},
                     {"stco", amount},   {"makh", makh}, {"diengiai", "Dong " + soct}};
    if (kind) {
        // The number stands twice on a stamped line, in soct and in the kind's own number field.
        // The restamp finds the header through the second and repairs the first from it, so the
        // two must agree here for a line to count as right.
        fields.push_back({std::string(kind->numberField), soct});
        fields.push_back({"sapxep", std::string(kind->sortCode)});
    }
    return fields;
}

// ---- the standard entries

struct PairCase {
    const char* name;
    // Pairs of debit account and credit account, in that order.
    std::vector<std::pair<std::string, std::string>> catalog;
    std::string tkno, tkco;
    // True when the single line of the case must come up as a finding.
    bool reported;
};

TEST(StandardEntryCheck, ALineIsInOrderWhenACatalogPairHasItsDebitAndBeginsWithItsCredit) {
    // The prefix runs one way: the catalog's 51111 begins with the line's 5111 and passes, 511
    // does not and is reported. Joined, 1315 + 111 and 131 + 5111 would both read 1315111, so that
    // case fails if the accounts are ever compared as one text. A blank credit account on the line
    // is a prefix of anything, which leaves the debit account to decide the last two cases.
    const std::vector<PairCase> cases = {
        {"the pair itself", {{"131", "5111"}}, "131", "5111", false},
        {"a catalog credit account that extends the line's",
         {{"131", "51111"}},
         "131",
         "5111",
         false},
        {"a shorter catalog credit account", {{"131", "511"}}, "131", "5111", true},
        {"parent accounts do not cover their leaves", {{"13", "51"}}, "131", "5111", true},
        // Our rule: the two accounts are compared apart, not as one joined text.
        {"1315/111 does not cover 131/5111", {{"1315", "111"}}, "131", "5111", true},
        {"a catalog debit account that extends the line's",
         {{"1311", "5111"}},
         "131",
         "5111",
         true},
        {"blanks around the accounts are aside", {{" 131", "5111 "}}, "131", "5111", false},
        {"one of several pairs of the debit account",
         {{"131", "711"}, {"131", "5113"}},
         "131",
         "5113",
         false},
        {"an empty catalog reports every line", {}, "131", "5111", true},
        {"a line on blank accounts needs a blank debit pair", {{"131", "5111"}}, "", "", true},
        {"a blank debit pair covers a line on blank accounts", {{"", "5111"}}, "", "", false},
    };
    for (const PairCase& c : cases) {
        CheckPassMonth month;
        month.setCatalog(c.catalog);
        // One line in a fresh month, so nothing found for one case can reach the next.
        month.add("CTCT", {line("PT", "0001", "20240305", c.tkno, c.tkco, "100")});
        ASSERT_TRUE(month.run(checkStandardEntries)) << c.name;
        // This counts reports and not findings: a pass with a finding shows one report, and a pass
        // without any shows none at all.
        EXPECT_EQ(month.reports.shown().size(), c.reported ? 1u : 0u) << c.name;
    }
}

TEST(StandardEntryCheck, FindingsAreNumberedOverTheWholePassAndKqktIsEmptiedAfter) {
    CheckPassMonth month;
    month.setCatalog({{"1111", "5111"}});
    // The PT line in the middle is covered by 1111/5111 and the other two are not. The findings
    // must therefore be numbered 1 and 2, which shows that stt counts findings and not the lines
    // read.
    month.add("CTCT", {line("BT", "0003", "20240306", "131", "5111", "700"),
                       line("PT", "0001", "20240305", "1111", "5111", "100"),
                       line("TH", "KC01", "20240331", "5111", "911", "800")});
    ASSERT_TRUE(month.run(checkStandardEntries));
    ASSERT_EQ(month.shownNames(), (std::vector<std::string>{"kqkt_buttoandm"}));
    EXPECT_EQ(month.shownColumn(0, "stt"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(month.shownColumn(0, "mact"), (std::vector<std::string>{"BT", "TH"}));
    const auto& shown = month.reports.shown()[0];
    EXPECT_EQ(CheckPassMonth::field(shown, 1, "soct"), "KC01");
    EXPECT_EQ(CheckPassMonth::field(shown, 1, "ngayct"), "20240331");
    EXPECT_EQ(CheckPassMonth::field(shown, 1, "noidung"), "Dong KC01");
    EXPECT_EQ(CheckPassMonth::field(shown, 1, "tkno"), "5111");
    EXPECT_EQ(CheckPassMonth::field(shown, 1, "tkco"), "911");
    EXPECT_EQ(CheckPassMonth::field(shown, 1, "stno"), "800");
    // The finding text ends in a blank, but the value read back from the row has none, so the
    // expected text is trimmed on the right first.
    EXPECT_EQ(CheckPassMonth::field(shown, 1, "ketqua"),
              text::trimRight(vni("Buùt toaùn chöa coù trong danh muïc! ")));
    EXPECT_EQ(standardEntryFindingText(), vni("Buùt toaùn chöa coù trong danh muïc! "));
    (void)month.composeShown(0);
    ASSERT_EQ(month.prompter.progresses().size(), 1u);
    // The progress runs over all three posting lines, including the one that is in order.
    EXPECT_EQ(month.prompter.progresses()[0]->upper, 3);
    EXPECT_EQ(month.prompter.progresses()[0]->messages[0],
              vni("Chöông trình ñang kieåm tra buùt toaùn coù trong danh muïc?: BT 0003"));
    // The work table is empty by now, yet the rows checked above could still be read, so the shown
    // report does not depend on KQKT after the pass.
    EXPECT_TRUE(month.workColumn("KQKT", "soct").empty());
}

// ---- the cash book at zero or below

struct CashCase {
    const char* name;
    std::string cash;  // the settings' cash account
    // Rows of the chart of accounts. Here sdno gives the opening balance, and an account without
    // it opens at 0.
    std::vector<Fields> chart;
    std::vector<Fields> lines;
    std::vector<std::string> kept;  // loaict soct tonlk of each SOQUY row left
};

TEST(CashBalanceCheck, TheVouchersAfterWhichCashStoodAtZeroOrBelowAreShown) {
    const std::string leaf = vni("Con"), parent = vni("Meï");
    // Each case fails if its rule is dropped. The parent opens at 60 + 40 = 100 and the payment of
    // 100 brings it to 0; with its own 999 it would stay far above. In date order PC 0003 takes 20
    // + 5 from an opening of 0, giving -25, and the later receipt of 30 lifts it to 5; in stored
    // order the balance would not fall to zero. In the last case 1112 is stored first, but 1111
    // comes first by number.
    const std::vector<CashCase> cases = {
        // Opening 100; -100 -> 0, +50 -> 50, -80 -> -30.
        {"a balance back to exactly 0 stays, one above 0 goes",
         "1111",
         {{{"sotk", "1111"}, {"maxl", leaf}, {"sdno", "100"}}},
         {line("PC", "0001", "20240305", "6422", "1111", "100"),
          line("PT", "0001", "20240306", "1111", "5111", "50"),
          line("PC", "0002", "20240307", "6422", "1111", "80")},
         {"PC 0001 0", "PC 0002 -30"}},
        {"cash never at zero or below shows nothing",
         "1111",
         {{{"sotk", "1111"}, {"maxl", leaf}, {"sdno", "100"}}},
         {line("PT", "0001", "20240306", "1111", "5111", "50")},
         {}},
        {"a parent's opening is its leaves' and not its own",
         "111",
         {{{"sotk", "111"}, {"maxl", parent}, {"sdno", "999"}},
          {{"sotk", "1111"}, {"maxl", leaf}, {"sdno", "60"}},
          {{"sotk", "1112"}, {"maxl", leaf}, {"sdno", "40"}}},
         {line("PC", "0001", "20240305", "6422", "1112", "100")},
         {"PC 0001 0"}},
        {"the vouchers in date order, one row each",
         "1111",
         {{{"sotk", "1111"}, {"maxl", leaf}}},
         {line("PT", "0002", "20240310", "1111", "5111", "30"),
          line("PC", "0003", "20240302", "6422", "1111", "20"),
          line("PC", "0003", "20240302", "6421", "1111", "5")},
         {"PC 0003 -25"}},
        {"the first account that begins with the setting",
         "111",
         {{{"sotk", "1112"}, {"maxl", leaf}}, {{"sotk", "1111"}, {"maxl", leaf}, {"sdno", "10"}}},
         {line("PC", "0001", "20240305", "6422", "1111", "10")},
         {"PC 0001 0"}},
    };
    for (const CashCase& c : cases) {
        CheckPassMonth month;
        // The receivable and payable accounts stay the same throughout, since the cases differ in
        // the cash account alone.
        month.setRoleAccounts(c.cash, "131", "331");
        month.add("TK", c.chart);
        month.add("CTCT", c.lines);
        ASSERT_TRUE(month.run(checkCashBalance)) << c.name;
        // The three columns come from the same rows in the same order, so one index joins them
        // again into one voucher, such as "PC 0002 -30".
        const auto kinds = month.workColumn("SOQUY", "loaict");
        const auto numbers = month.workColumn("SOQUY", "sophieuc");
        const auto balances = month.workColumn("SOQUY", "tonlk");
        std::vector<std::string> kept;
        for (size_t i = 0; i < kinds.size(); ++i)
            kept.push_back(kinds[i] + " " + numbers[i] + " " + balances[i]);
        EXPECT_EQ(kept, c.kept) << c.name;
        // A book with no row left opens no report, rather than an empty one.
        EXPECT_EQ(month.shownNames(),
                  c.kept.empty() ? std::vector<std::string>{} : std::vector<std::string>{"soquy"})
            << c.name;
        // The title column must be blank on the rows that remain. With no rows the loop has
        // nothing to check.
        for (const std::string& title : month.workColumn("SOQUY", "tieude"))
            EXPECT_EQ(title, "") << c.name;
        // A note would mean that the cash account was not found, and the case would then pass or
        // fail for the wrong reason.
        EXPECT_TRUE(month.prompter.notes().empty()) << c.name;
    }
}

TEST(CashBalanceCheck, TheLedgerStaysInSocaiCtAndTheProgressCountsItsRows) {
    const std::string leaf = vni("Con");
    CheckPassMonth month;
    month.add("TK", {{{"sotk", "1111"}, {"maxl", leaf}, {"sdno", "100"}, {"tentk", "Tien mat"}}});
    // From 100 the first payment leaves 30, which is above zero, and the second leaves -10. One
    // row is therefore kept in the book while the ledger still has both.
    month.add("CTCT", {line("PC", "0001", "20240305", "6422", "1111", "70"),
                       line("PC", "0002", "20240306", "6422", "1111", "40")});
    ASSERT_TRUE(month.run(checkCashBalance));
    EXPECT_EQ(month.workColumn("SOCAI_CT", "soct").size(), 2u);
    // The single row left carries the account's opening balance of 100, not the 30 that stood
    // before its own voucher.
    EXPECT_EQ(month.workColumn("SOQUY", "tondk"), (std::vector<std::string>{"100"}));
    ASSERT_EQ(month.prompter.progresses().size(), 1u);
    // The upper bound is the number of ledger rows, and the messages below name the voucher that
    // went away as well as the one that stayed.
    EXPECT_EQ(month.prompter.progresses()[0]->upper, 2);
    EXPECT_EQ(
        month.prompter.progresses()[0]->messages,
        (std::vector<std::string>{vni("Chöông trình ñang laäp soå quyõ tieàn maët: PC 0001"),
                                  vni("Chöông trình ñang laäp soå quyõ tieàn maët: PC 0002")}));
    ASSERT_EQ(month.reports.shown().size(), 1u);
    EXPECT_EQ(month.reports.shown()[0].mode, report::ShowMode::PreviewOnly);
    (void)month.composeShown(0);
}

TEST(CashBalanceCheck, ABlankOrUnknownCashAccountShowsANoteAndTheRunGoesOn) {
    struct Case {
        const char* name;
        std::string cash;
        std::string note;
    };
    const std::vector<Case> cases = {
        {"a blank setting", "", noCashAccountNote()},
        {"an account the chart lacks", "999", unknownCashAccountNote("999")},
    };
    for (const Case& c : cases) {
        CheckPassMonth month;
        month.setRoleAccounts(c.cash, "131", "331");
        month.add("TK", {{{"sotk", "1111"}, {"maxl", vni("Con")}}});
        month.add("CTCT", {line("PC", "0001", "20240305", "6422", "1111", "70")});
        // A book left by an earlier run.
        quvel::testing::makeTable(table::resolveTableFile(month.data(), "SOQUY.DBF"),
                                  data::cashBookLayout(), {{{"sotk", "1111"}, {"tonlk", "-5"}}});
        // A missing cash account is told to the user but is not a failure: the pass still returns
        // success, so the passes after it can run.
        ASSERT_TRUE(month.run(checkCashBalance)) << c.name;
        ASSERT_EQ(month.prompter.notes().size(), 1u) << c.name;
        EXPECT_EQ(month.prompter.notes()[0].text, c.note) << c.name;
        EXPECT_TRUE(month.reports.shown().empty()) << c.name;
        // The row with -5 was put there beforehand, so an empty table shows that the pass clears
        // old results even when it has no account to work on. Otherwise an earlier month's book
        // could be taken for this one's.
        EXPECT_TRUE(month.workColumn("SOQUY", "sotk").empty()) << c.name;
        EXPECT_TRUE(month.workColumn("SOCAI_CT", "sotk").empty()) << c.name;
    }
    // The note is in VNI code, so it is decoded before the search for the account number in it.
    EXPECT_NE(text::decode(text::Code::Vni, unknownCashAccountNote("999")).find("999"),
              std::string::npos);
}

// ---- the restamp

TEST(RestampLines, EachKindsLinesTakeItsStampAndTheirHeadersDate) {
    struct Case {
        VoucherKind kind;
        // The voucher number, then the type code and the sort code the line must end up with.
        std::string number, loaict, sapxep;
    };
    // Written apart from the table of kinds, as the stamps must read.
    const std::vector<Case> cases = {
        {VoucherKind::PT, "0001", "PT", "03"},
        {VoucherKind::PC, "0001", "PC", "04"},
        {VoucherKind::BC, "0001", "BC", "05"},
        {VoucherKind::BN, "0001", "BN", "06"},
        {VoucherKind::BT, "0001", "BT", "01"},
        {VoucherKind::MT, "0001", "MT", "02"},
        {VoucherKind::PK, "0001", "TH", "07"},
        // A closing voucher is an other voucher like any other.
        {VoucherKind::PK, "KC01", "TH", "07"},
    };
    for (const Case& c : cases) {
        CheckPassMonth month;
        // Header and line are joined by this field, whose name depends on the kind. A line's kind
        // follows from which number field is filled and not from its old loaict, which is "PC" in
        // all the cases below.
        const std::string field(info(c.kind).numberField);
        // The header was given a new date after its lines were stamped.
        month.add("CT", {{{field, c.number}, {"ngay", "20240312"}}});
        // The stored number, sort code and date are wrong in every case, and the type code in all
        // but the PC one, so a stamp the pass skips shows up as its old value.
        month.add("CTCT", {{{field, c.number},
                            {"loaict", "PC"},
                            {"soct", "9999"},
                            {"sapxep", "99"},
                            {"ngayct", "20240301"}}});
        ASSERT_TRUE(month.run(restampLines)) << c.number << " " << c.loaict;
        EXPECT_EQ(month.column("CTCT", "loaict"), (std::vector<std::string>{c.loaict}));
        EXPECT_EQ(month.column("CTCT", "sapxep"), (std::vector<std::string>{c.sapxep}));
        EXPECT_EQ(month.column("CTCT", "soct"), (std::vector<std::string>{c.number}));
        EXPECT_EQ(month.column("CTCT", "ngayct"), (std::vector<std::string>{"20240312"}));
        // The line has its header, so there is nothing to delete and nothing to ask.
        EXPECT_TRUE(month.prompter.boxes().empty());
    }
}

TEST(RestampLines, TheFirstHeaderOfANumberGivesTheDateAndOneProgressRunsPerKind) {
    CheckPassMonth month;
    // Two headers share the number 0001. The line must take 7 March from the one stored first;
    // taking the last match would give 9 March.
    month.add("CT", {{{"sophieut", "0001"}, {"ngay", "20240307"}},
                     {{"sophieut", "0001"}, {"ngay", "20240309"}}});
    month.add("CTCT", {{{"sophieut", "0001"}, {"loaict", "X"}, {"soct", "0000"}},
                       {{"sophieubn", "0002"}, {"loaict", "BN"}, {"soct", "0002"}}});
    month.add("CT", {{{"sophieubn", "0002"}, {"ngay", "20240302"}}});
    ASSERT_TRUE(month.run(restampLines));
    EXPECT_EQ(month.column("CTCT", "ngayct"), (std::vector<std::string>{"20240307", "20240302"}));
    const auto& progresses = month.prompter.progresses();
    // A progress is opened for every one of the seven kinds, in a fixed order, even where the
    // month has no line of that kind.
    ASSERT_EQ(progresses.size(), 7u);
    EXPECT_EQ(progresses[0]->upper, 1);
    // The message names the line by the stamp it had before the repair, X 0000, although the line
    // is PT 0001 once the pass is done.
    EXPECT_EQ(progresses[0]->messages,
              (std::vector<std::string>{vni("Chöông trình ñang kieåm tra phieáu thu: X 0000")}));
    // PT, PC, BT, MT, BC, BN, TH: the debit notes are the sixth.
    EXPECT_EQ(progresses[5]->messages,
              (std::vector<std::string>{vni("Chöông trình ñang kieåm tra phieáu BN: BN 0002")}));
    // No line here is a payment voucher, so the second progress opens with an upper bound of 0.
    EXPECT_EQ(progresses[1]->upper, 0);
}

TEST(RestampLines, AMonthWhoseStampsAreRightIsNotWritten) {
    CheckPassMonth month;
    month.add("CT", {{{"sophieut", "0001"}, {"ngay", "20240305"}},
                     {{"sophieuk", "KC01"}, {"ngay", "20240331"}}});
    // The third line says PT but has no number field filled. It belongs to no kind, so it is
    // neither restamped nor counted among the lines without a header.
    month.add("CTCT", {line("PT", "0001", "20240305", "1111", "5111", "10"),
                       line("TH", "KC01", "20240331", "5111", "911", "10"),
                       {{"loaict", "PT"}, {"diengiai", "a line of no voucher is not looked at"}}});
    // Both the write time and the bytes are kept: equal bytes alone would not show a rewrite with
    // the same content, and an equal time alone could miss a write within the clock's resolution.
    const auto written = fs::last_write_time(month.file("CTCT"));
    const std::string before = bytesOf(month.file("CTCT"));
    ASSERT_TRUE(month.run(restampLines));
    EXPECT_EQ(fs::last_write_time(month.file("CTCT")), written);
    EXPECT_EQ(bytesOf(month.file("CTCT")), before);
    EXPECT_TRUE(month.prompter.boxes().empty());
    // With no line to delete the pass makes no backup, and so does not even create the folder.
    EXPECT_FALSE(fs::exists(month.data() / "BAK"));
}

class RestampDeletion : public ::testing::Test {
  protected:
    RestampDeletion() {
        month.add("CT", {{{"sophieut", "0001"}, {"ngay", "20240305"}}});
        month.add("CTCT", {{{"sophieut", "0009"}, {"loaict", "PT"}, {"soct", "0009"}},
                           {{"sophieut", "0001"}, {"loaict", "PT"}, {"soct", "0000"}},
                           {{"sophieut", "0009"}, {"loaict", "PT"}, {"soct", "0009"}},
                           {{"sophieubn", "0003"}, {"loaict", "BN"}, {"soct", "0003"}}});
        // The copies the voucher lists made when they closed.
        fs::create_directories(month.data() / "BAK");
        // This older copy has the table's own file name. The check must save under another name,
        // or it would overwrite what the lists saved.
        fs::copy_file(month.file("CTCT"), month.data() / "BAK" / month.file("CTCT").filename());
        m_listCopy = bytesOf(month.data() / "BAK" / month.file("CTCT").filename());
        m_before = bytesOf(month.file("CTCT"));
    }
    fs::path checkCopy() const { return checkBackupFile(month.data(), month.file("CTCT")); }

    CheckPassMonth month;
    std::string m_listCopy, m_before;
};

TEST_F(RestampDeletion, TheLinesWithoutAHeaderGoAfterOneQuestionAndTheChecksOwnCopy) {
    // The answer has to be queued before the run, because the question is asked in the middle of
    // it.
    month.prompter.queueAnswer(kAnswerYes);
    ASSERT_TRUE(month.run(restampLines));
    // The lines are counted over all kinds first and asked about once, so three lines in two kinds
    // do not give two questions.
    ASSERT_EQ(month.prompter.boxes().size(), 1u);
    EXPECT_EQ(month.prompter.boxes()[0].text, deleteHeaderlessLinesQuestion(3));
    EXPECT_EQ(month.prompter.boxes()[0].mode, 222);
    EXPECT_NE(text::decode(text::Code::Vni, deleteHeaderlessLinesQuestion(3)).find("3 dòng"),
              std::string::npos);
    // The line that stays was stored with soct 0000, so this also shows that the restamp goes on
    // after the deletion.
    EXPECT_EQ(month.column("CTCT", "soct"), (std::vector<std::string>{"0001"}));
    // Marked, not packed.
    auto lines = quvel::testing::openTable(month.file("CTCT"));
    // The record count includes the rows marked as deleted, which the column above leaves out:
    // four records, one of them live.
    EXPECT_EQ(lines->recordCount(), 4u);
    ASSERT_TRUE(lines->close());
    // The copy holds the lines as they stood before the pass; the lists' copy is as it was.
    EXPECT_EQ(checkCopy().parent_path(), month.data() / "BAK");
    // The name is KIEMTRA_ put before the table's file name, which carries the month and the year.
    EXPECT_EQ(checkCopy().filename(), "KIEMTRA_CTCT032024.DBF");
    EXPECT_EQ(bytesOf(checkCopy()), m_before);
    EXPECT_EQ(bytesOf(month.data() / "BAK" / month.file("CTCT").filename()), m_listCopy);
}

TEST_F(RestampDeletion, AnsweredNoTheLinesStayAndAreStillRestamped) {
    month.prompter.queueAnswer(kAnswerNo);
    ASSERT_TRUE(month.run(restampLines));
    ASSERT_EQ(month.prompter.boxes().size(), 1u);
    // Refusing keeps all four lines, and the second one still goes from 0000 to 0001: the answer
    // governs the deletion and not the repair.
    EXPECT_EQ(month.column("CTCT", "soct"),
              (std::vector<std::string>{"0009", "0001", "0009", "0003"}));
    EXPECT_EQ(month.column("CTCT", "ngayct")[1], "20240305");
    // The backup is made for the deletion alone; the restamp by itself leaves none.
    EXPECT_FALSE(fs::exists(checkCopy()));
}

TEST_F(RestampDeletion, ACopyThatCannotBeMadeStopsThePassBeforeAnyWrite) {
    // The fixture has already made the folder, so it is removed and a plain file takes its name.
    // The folder then cannot be created and the copy must fail.
    fs::remove_all(month.data() / "BAK");
    std::ofstream(month.data() / "BAK") << "a file where the folder belongs";
    month.prompter.queueAnswer(kAnswerYes);
    const Status ran = month.run(restampLines);
    EXPECT_FALSE(ran);
    EXPECT_NE(ran.message().find("BAK"), std::string::npos) << ran.message();
    // Even the line that only needed a new stamp is unchanged, so the backup has to come before
    // the first write of any sort.
    EXPECT_EQ(bytesOf(month.file("CTCT")), m_before);
}

// ---- receivable and payable lines without a customer

struct DebtCase {
    const char* name;
    std::string receivable, payable;
    std::string tkno, tkco, makh;
    // Rows expected in the report, counted by side: a line with debt accounts on both sides gives
    // two.
    size_t rows;
};

TEST(DebtCustomerCheck, EachSideOnADebtAccountWithoutACustomerGivesARow) {
    // The prefix runs from the setting to the account: 1311 begins with 131, so leaves are
    // covered. A blank setting begins every account, which is why 1111/5111 gives two rows when
    // the payable account is blank.
    const std::vector<DebtCase> cases = {
        {"receivable and payable on one line", "131", "331", "131", "331", "", 2},
        {"a line with its customer", "131", "331", "131", "5111", "KH01", 0},
        {"a leaf of the receivable account", "131", "331", "1311", "5111", "", 1},
        {"a payable credit", "131", "331", "6422", "3311", "", 1},
        {"no debt account", "131", "331", "1111", "5111", "", 0},
        {"a customer of blanks is none", "131", "331", "131", "5111", "   ", 1},
        {"a blank payable setting takes every side", "131", "", "1111", "5111", "", 2},
        {"blanks around the setting are aside", " 131 ", "331", "1311", "5111", "", 1},
    };
    for (const DebtCase& c : cases) {
        CheckPassMonth month;
        month.setRoleAccounts("1111", c.receivable, c.payable);
        month.add("CTCT", {line("PT", "0001", "20240305", c.tkno, c.tkco, "100", c.makh)});
        ASSERT_TRUE(month.run(checkDebtCustomers)) << c.name;
        // No report at all stands for zero rows, so the first report is looked at only when there
        // is one.
        const size_t rows =
            month.reports.shown().empty() ? 0 : month.reports.shown()[0].rows.size();
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

TEST(DebtCustomerCheck, TheRowsCarryTheLineUnnumberedAndStayInKqkt) {
    CheckPassMonth month;
    month.add("CTCT", {line("BT", "0002", "20240306", "131", "331", "450"),
                       line("PT", "0001", "20240305", "1111", "5111", "100")});
    ASSERT_TRUE(month.run(checkDebtCustomers));
    ASSERT_EQ(month.shownNames(), (std::vector<std::string>{"kqkt_makh_cn"}));
    const auto& shown = month.reports.shown()[0];
    ASSERT_EQ(shown.rows.size(), 2u);
    // The two rows are equal in every field: nothing in them tells the debit finding from the
    // credit one.
    EXPECT_EQ(shown.rows[0], shown.rows[1]);
    // This pass does not number its findings, so stt keeps 0, unlike the standard-entry check,
    // which counts from 1.
    EXPECT_EQ(CheckPassMonth::field(shown, 0, "stt"), "0");
    EXPECT_EQ(CheckPassMonth::field(shown, 0, "mact"), "BT");
    EXPECT_EQ(CheckPassMonth::field(shown, 0, "soct"), "0002");
    EXPECT_EQ(CheckPassMonth::field(shown, 0, "ngayct"), "20240306");
    EXPECT_EQ(CheckPassMonth::field(shown, 0, "noidung"), "Dong 0002");
    EXPECT_EQ(CheckPassMonth::field(shown, 0, "tkno"), "131");
    EXPECT_EQ(CheckPassMonth::field(shown, 0, "tkco"), "331");
    EXPECT_EQ(CheckPassMonth::field(shown, 0, "stno"), "450");
    EXPECT_EQ(CheckPassMonth::field(shown, 0, "ketqua"),
              vni("Chöùng töø coâng nôï chöa coù maõ khaùch haøng!"));
    // The rows are still in the work table after the pass, where the standard-entry check empties
    // it.
    EXPECT_EQ(month.workColumn("KQKT", "soct"), (std::vector<std::string>{"0002", "0002"}));
    EXPECT_EQ(month.prompter.progresses()[0]->messages[1],
              vni("Chöông trình ñang kieåm tra caùc  chöùng töø coâng nôï: PT 0001"));
    quvel::testing::expectKeptText(
        quvel::testing::sourceDir() / "tests" / "closing" / "expected" / "kqkt_makh_cn_page1.txt",
        report::dumpPages(month.composeShown(0)));
}

// ---- the chart

class ChartCheck : public ::testing::Test {
  protected:
    ChartCheck() {
        // Rows 2, 3 and 5 have no account number, the last one holding blanks. Row 2 has 500000 in
        // sdno and row 5 has 2.5 in sdcont, while row 3 has no balance. Rows 4 and 6 have a number
        // but no kind.
        month.add(
            "TK",
            {{{"sotk", "1111"}, {"maxl", vni("Con")}},
             {{"sotk", ""}, {"tentk", vni("Tieàn gôûi")}, {"maxl", vni("Con")}, {"sdno", "500000"}},
             {{"sotk", ""}, {"maxl", vni("Con")}},
             {{"sotk", "131"}},
             {{"sotk", "  "}, {"maxl", vni("Con")}, {"sdcont", "2.5"}},
             {{"sotk", "3311"}}});
        m_before = bytesOf(month.file("TK"));
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : month.prompter.boxes()) texts.push_back(box.text);
        return texts;
    }

    CheckPassMonth month;
    std::string m_before;
};

TEST_F(ChartCheck, RowsWithoutANumberGoAfterOneQuestionNamingThoseWithBalances) {
    month.prompter.queueAnswer(kAnswerYes);
    ASSERT_TRUE(month.run(checkChart));
    const std::vector<std::string> texts = boxTexts();
    // One question for the three rows, then one message each for 131 and 3311.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(month.prompter.boxes()[0].mode, 222);
    const std::string question = text::decode(text::Code::Vni, texts[0]);
    EXPECT_NE(question.find("3 dòng"), std::string::npos) << question;
    // Rows are named by their place in the stored chart, counted from 1, and by their account name
    // where they have one.
    EXPECT_NE(question.find("Dòng 2 \"Tiền gởi\""), std::string::npos) << question;
    EXPECT_NE(question.find("500.000"), std::string::npos) << question;
    // The 2.5 in sdcont is enough for row 5 to be named, so a row counts as having a balance even
    // when sdno is empty.
    EXPECT_NE(question.find("Dòng 5"), std::string::npos) << question;
    EXPECT_EQ(question.find("Dòng 3"), std::string::npos) << question;
    // Then one message per account without a kind, in stored order, the number as stored.
    EXPECT_EQ(texts[1], missingKindMessage("131     "));
    EXPECT_EQ(texts[2], missingKindMessage("3311    "));
    EXPECT_EQ(texts[1], vni("Taøi khoaûn chöa coù maõ xöû lyù meï, hoaëc con: 131     "));
    EXPECT_EQ(month.column("TK", "sotk"), (std::vector<std::string>{"1111", "131", "3311"}));
    auto chart = quvel::testing::openTable(month.file("TK"));
    // Unlike the posting lines, which are only marked, the chart loses the rows for good: six
    // records become three.
    EXPECT_EQ(chart->recordCount(), 3u);  // compacted
    ASSERT_TRUE(chart->close());
    const fs::path copy = checkBackupFile(month.data(), month.file("TK"));
    EXPECT_EQ(copy.filename(), "KIEMTRA_TK032024.DBF");
    EXPECT_EQ(bytesOf(copy), m_before);
    const auto& progress = *month.prompter.progresses().at(0);
    // The kinds are checked after the deletion, so the progress counts the three rows that remain.
    EXPECT_EQ(progress.upper, 3);
    EXPECT_EQ(progress.messages[1], vni("Chöông trình ñang kieåm tra danh muïc taøi khoaûn?: 131"));
}

TEST_F(ChartCheck, AnsweredNoTheChartStaysAsItWas) {
    month.prompter.queueAnswer(kAnswerNo);
    ASSERT_TRUE(month.run(checkChart));
    EXPECT_EQ(bytesOf(month.file("TK")), m_before);
    // The two messages about missing kinds still follow a refusal. The rows without a number add
    // none, as all three have a kind.
    EXPECT_EQ(boxTexts().size(), 3u);
    EXPECT_FALSE(fs::exists(checkBackupFile(month.data(), month.file("TK"))));
    // With nothing deleted the progress runs over all six rows.
    EXPECT_EQ(month.prompter.progresses().at(0)->upper, 6);
}

TEST_F(ChartCheck, ACopyThatCannotBeMadeDeletesNothing) {
    // This fixture has no BAK folder yet, so writing the file is enough to block it. The temporary
    // stream closes at the end of the statement, before the pass runs.
    std::ofstream(month.data() / "BAK") << "a file where the folder belongs";
    month.prompter.queueAnswer(kAnswerYes);
    EXPECT_FALSE(month.run(checkChart));
    EXPECT_EQ(bytesOf(month.file("TK")), m_before);
}

TEST(ChartCheckClean, AChartWithNumbersIsNotWrittenAndEachAccountWithoutAKindIsNamed) {
    CheckPassMonth month;
    // The accounts are stored with 3311 ahead of 131, so the messages below show stored order and
    // not number order.
    month.add("TK",
              {{{"sotk", "3311"}}, {{"sotk", "1111"}, {"maxl", vni("Con")}}, {{"sotk", "131"}}});
    const auto written = fs::last_write_time(month.file("TK"));
    ASSERT_TRUE(month.run(checkChart));
    EXPECT_EQ(fs::last_write_time(month.file("TK")), written);
    std::vector<std::string> texts;
    for (const auto& box : month.prompter.boxes()) texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{missingKindMessage("3311    "),
                                               missingKindMessage("131     ")}));
    // A missing kind is only told, with box mode 1, where the question before deleting uses 222.
    EXPECT_EQ(month.prompter.boxes()[0].mode, 1);
}

}  // namespace
}  // namespace quvel::closing
