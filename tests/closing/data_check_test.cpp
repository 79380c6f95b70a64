// The month data check as one program over small months: the posting-line pass with its cases,
// the month opened whole before anything is written (a missing, damaged or held table is named
// and nothing changes), the single-machine blanking of the merge tags, and the run's order:
// previews in pass and kind order, the closing note last, the menu disabled throughout.
#include "closing/data_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "closing/check_fixture.h"
#include "data/account_table.h"
#include "ledger/posting_check.h"
#include "platform/text/literal.h"

namespace quvel::closing {
namespace {

namespace fs = std::filesystem;
using data::VoucherKind;
using ledger::PostingFault;
using ledger::postingFaultText;
using testing::ChartRow;
using testing::CheckFixture;
using testing::shownColumn;
using testing::shownRow;

// A small chart: 111 a parent over 1111; 131, 331, 3311 and 511 leaves; 5111 without a kind.
std::vector<ChartRow> smallChart() {
    // A row with only an account number takes the default kind, while 5111 is given an explicitly
    // empty one. That is how the "kind other than the parent's" case gets an account that exists
    // in the chart but is not marked "Me".
    return {{"111", "Me"}, {"1111"}, {"131"}, {"331"}, {"3311"}, {"511"}, {"5111", ""}};
}

// One posting line and the faults expected from it. The amounts are text because they go straight
// into the table fields, and the order of the faults is the order in which the preview rows must
// come.
struct PostingCase {
    const char* name;
    std::string tkno, tkco, stno, stco;
    std::vector<PostingFault> faults;
};

TEST(PostingPassTest, EachLineIsTestedForItsAccountsAndAmounts) {
    // The account tests work on whole account numbers, and several cases pin that down. 13 and 33
    // begin 131 and 331 but are not in the chart, so both count as missing, and 331 against 3311
    // is not a line with the same account twice. The first case shows that one fault does not stop
    // the later tests: 999 and 888 are missing, and 100 against 90 is still reported.
    const PostingCase cases[] = {
        {"both accounts missing and unbalanced: three rows numbered in turn",
         "999",
         "888",
         "100",
         "90",
         {PostingFault::DebitMissing, PostingFault::CreditMissing, PostingFault::Unbalanced}},
        {"331 against 3311 are two accounts", "331", "3311", "5", "5", {}},
        {"3311 on both sides", "3311", "3311", "5", "5", {PostingFault::SameAccounts}},
        {"a parent on the debit side", "111", "131", "5", "5", {PostingFault::DebitParent}},
        {"a parent on the credit side", "131", "111", "5", "5", {PostingFault::CreditParent}},
        {"a blank account is missing though the chart's first account is a parent",
         "",
         "131",
         "5",
         "5",
         {PostingFault::DebitMissing}},
        {"an account that only begins longer ones is missing",
         "13",
         "33",
         "5",
         "5",
         {PostingFault::DebitMissing, PostingFault::CreditMissing}},
        {"a kind other than the parent's passes the leaf test", "5111", "1111", "5", "5", {}},
        {"a clean line", "1111", "511", "5", "5", {}},
    };
    for (const PostingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps the lines and previews of earlier cases out of the
        // counts below.
        CheckFixture f;
        f.setChart(smallChart());
        // The full field list is used rather than the line helper, because the helper takes one
        // amount and the unbalanced case needs a different one on each side.
        f.month.addLine(VoucherKind::PT, "0001",
                        {{"tkno", c.tkno},
                         {"tkco", c.tkco},
                         {"stno", c.stno},
                         {"stco", c.stco},
                         {"loaict", "PT"},
                         {"soct", "0001"},
                         {"ngayct", "20240304"},
                         {"diengiai", "Thu tien"}});
        ASSERT_TRUE(f.runPass(checkPostings));
        const auto shown = f.shown("kqkt_tkcon");
        // A clean line must produce no preview at all, not a preview with zero rows.
        if (c.faults.empty()) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->mode, report::ShowMode::PreviewOnly);
        // One posting line gives one row per fault. The count is asserted first because the loop
        // below indexes the rows by fault.
        ASSERT_EQ(shown[0]->rows.size(), c.faults.size());
        // Each row repeats the line's own fields, and only the number and the result text change.
        // For the first case, the second row starts 2|PT|0001|20240304|Thu tien|999|888|100|90,
        // followed by the CreditMissing text, an empty nsd and a sotrong of 0.
        for (size_t i = 0; i < c.faults.size(); ++i)
            EXPECT_EQ(shownRow(*shown[0], i,
                               {"stt", "mact", "soct", "ngayct", "noidung", "tkno", "tkco", "stno",
                                "stco", "ketqua", "nsd", "sotrong"}),
                      std::to_string(i + 1) + "|PT|0001|20240304|Thu tien|" + c.tkno + "|" +
                          c.tkco + "|" + c.stno + "|" + c.stco + "|" +
                          postingFaultText(c.faults[i]) + "||0");
    }
}

TEST(PostingPassTest, FindingsAreNumberedOverTheWholeTableAndAnEmptyTableShowsNothing) {
    CheckFixture f;
    f.setChart(smallChart());
    // The pass must succeed on a month with no posting lines, and it shows nothing for it.
    ASSERT_TRUE(f.runPass(checkPostings));
    EXPECT_TRUE(f.shown("kqkt_tkcon").empty());

    // The first line has an unknown debit account, the second has 1111 on both sides and the third
    // is clean, so three lines give two findings.
    f.line(VoucherKind::PT, "0001", "999", "131", "5");
    f.line(VoucherKind::PC, "0002", "1111", "1111", "5");
    f.line(VoucherKind::BT, "0003", "131", "511", "5");
    ASSERT_TRUE(f.runPass(checkPostings));
    const auto shown = f.shown("kqkt_tkcon");
    // The run over the empty table showed nothing, so this single preview belongs to the second
    // run and gathers the findings of both vouchers.
    ASSERT_EQ(shown.size(), 1u);
    // Numbering carries on from the PT voucher to the PC voucher instead of starting again at 1.
    EXPECT_EQ(shownColumn(*shown[0], "stt"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(shownColumn(*shown[0], "tkno"), (std::vector<std::string>{"999", "1111"}));
    const auto& progress = *f.prompter.progresses().back();
    // Progress counts the lines read, not the findings: the upper bound is 3 although only two
    // lines are at fault, and the clean third line moves the position too.
    EXPECT_EQ(progress.upper, 3);
    EXPECT_EQ(progress.positions, (std::vector<long>{1, 2, 3}));
}

// ---- the month opened before anything is written ----

struct BrokenCase {
    const char* name;
    std::string file;  // the file named in the message
    // The second argument is a slot owned by the test body. A case that has to keep a table open
    // moves it there, so that it outlives the call and stays open during the check.
    std::function<void(CheckFixture&, std::unique_ptr<table::Table>&)> breakIt;
};

TEST(DataCheckFrameTest, AMissingDamagedOrHeldTableIsNamedAndNothingChanges) {
    const BrokenCase cases[] = {
        {"a missing month table", "HDDV032024.DBF",
         [](CheckFixture& f, auto&) { fs::remove(f.month.file("HDDV")); }},
        {"a damaged month table", "CT032024.DBF",
         [](CheckFixture& f, auto&) {
             // The stream is a temporary, so it is flushed and closed at the end of this statement
             // and the damaged bytes are on disk before the check opens the file.
             std::ofstream(f.month.file("CT"), std::ios::binary | std::ios::trunc) << "garbage";
         }},
        {"a month table another program holds for writing", "TK032024.DBF",
         [](CheckFixture& f, std::unique_ptr<table::Table>& held) {
             auto opened = table::Table::open(f.month.file("TK"), &data::accountLayout(),
                                              table::OpenMode::ReadWrite);
             ASSERT_TRUE(opened) << opened.message();
             // Without this move the table would be closed on return from the lambda and the check
             // would find nothing held.
             held = std::move(*opened);
         }},
        {"a missing standard-entry catalog", "BUTTOAN_DM",
         [](CheckFixture& f, auto&) {
             fs::remove(table::resolveTableFile(f.dataFolder(), "BUTTOAN_DM.DBF"));
         }},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        CheckFixture f;
        // What the passes would change: merge tags (single machine), a line without a header.
        f.line(VoucherKind::PT, "0001", "1111", "131", "5", {{"uutien", "001"}});
        // The tags are read before the month is broken, to be compared with what is on disk after
        // the failed run.
        const std::vector<std::string> tagsBefore = f.month.column("CTCT", "uutien");
        std::unique_ptr<table::Table> held;
        c.breakIt(f, held);

        const Status ran = f.runCheck();
        EXPECT_FALSE(ran);
        EXPECT_NE(ran.message().find(c.file), std::string::npos) << ran.message();
        // A failure gives exactly one message box, naming the same file as the returned status.
        // The count is asserted because the next line reads the first box.
        ASSERT_EQ(f.prompter.boxes().size(), 1u);
        EXPECT_NE(f.prompter.boxes()[0].text.find(c.file), std::string::npos);
        EXPECT_TRUE(f.reports.shown().empty());
        EXPECT_TRUE(f.prompter.notes().empty());
        // The menu is disabled and then enabled again even when the run stops at opening the
        // tables.
        EXPECT_EQ(f.frame.calls, (std::vector<bool>{true, false}));
        // The held table is released before the month is read back.
        held.reset();
        if (c.file != "CT032024.DBF") {
            // The fixture has no workstation catalog, so a completed run would have blanked the
            // 001 tag. Finding it unchanged, with the line still there, shows that the failure
            // came before any write.
            EXPECT_EQ(f.month.column("CTCT", "uutien"), tagsBefore);
            EXPECT_EQ(f.month.recordCount("CTCT"), 1u);
        }
    }
}

// ---- single-machine mode ----

TEST(DataCheckFrameTest, ASingleMachineEndsWithBlankTagsAndAWorkstationKeepsEveryTag) {
    // Both rounds build the same month, and only the workstation catalog differs, so any
    // difference in the tags comes from that.
    for (bool workstations : {false, true}) {
        SCOPED_TRACE(workstations ? "MAYDM present" : "single machine");
        CheckFixture f;
        if (workstations) f.month.addWorkstationCatalog();
        f.month.addVoucher(VoucherKind::PT, "0001", "20240305", {{"sotien", "300"}});
        f.line(VoucherKind::PT, "0001", "1111", "131", "100", {{"uutien", "001"}});
        // The two lines of PT 0001 carry different tags, 001 and 000. This is the mix that the
        // kqkt_maychu preview reports when workstations are present.
        f.line(VoucherKind::PT, "0001", "1111", "131", "200", {{"uutien", "000"}});
        f.month.addInvoice(VoucherKind::PT, "0001", {{"sohd", "0000001"}, {"uutien", "001"}});
        f.month.addVoucher(VoucherKind::MT, "0002", "20240305");
        f.line(VoucherKind::MT, "0002", "156", "331", "100", {{"uutien", "002"}, {"makh", "NCC"}});
        f.month.addInvoice(VoucherKind::MT, "0002", {{"sohd", "0000002"}, {"uutien", "002"}});
        ASSERT_TRUE(f.runCheck());
        using Tags = std::vector<std::string>;
        if (workstations) {
            EXPECT_EQ(f.month.column("CTCT", "uutien"), (Tags{"001", "000", "002"}));
            EXPECT_EQ(f.month.column("HDDR", "uutien"), (Tags{"001"}));
            EXPECT_EQ(f.month.column("HDDV", "uutien"), (Tags{"002"}));
            // Only PT 0001 mixes tags. MT 0002 has a single line, so one preview is expected.
            EXPECT_EQ(f.shown("kqkt_maychu").size(), 1u);
        } else {
            // A blanked tag reads back as three spaces, the full width of the field, not as an
            // empty string.
            EXPECT_EQ(f.month.column("CTCT", "uutien"), Tags(3, "   "));
            EXPECT_EQ(f.month.column("HDDR", "uutien"), Tags(1, "   "));
            EXPECT_EQ(f.month.column("HDDV", "uutien"), Tags(1, "   "));
            // The lines began with mixed tags, yet a single machine gets no preview about them.
            EXPECT_TRUE(f.shown("kqkt_maychu").empty());
        }
    }
}

// ---- the run's order ----

// Writes down, at each preview, whether the menu was disabled and the closing note not yet
// shown, then lets the recording service have it.
class WatchingReports : public report::ReportService {
  public:
    // Keeps a reference to the fixture, which must outlive this object.
    WatchingReports(CheckFixture& f) : m_f(f) {}
    Status show(const fs::path& folder, std::string_view name, report::RowSource& rows,
                const report::ShowOptions& options) override {
        // The comparison is with the whole call history. Exactly one call with true means disabled
        // and not yet enabled again; a history of true, false would record false here.
        menuOffAtEachShow.push_back(m_f.frame.calls == std::vector<bool>{true});
        // Once a note has been seen before a preview the flag stays set, so a later preview cannot
        // hide it.
        noteBeforeAShow = noteBeforeAShow || !m_f.prompter.notes().empty();
        // Passing the call on keeps the fixture's own record complete, and the test reads the
        // previews from there afterwards.
        return m_f.reports.show(folder, name, rows, options);
    }
    std::vector<bool> menuOffAtEachShow;
    bool noteBeforeAShow = false;

  private:
    CheckFixture& m_f;
};

TEST(DataCheckFrameTest, PreviewsComeInPassAndKindOrderAndTheNoteLast) {
    CheckFixture f;
    // The mixed-tag previews expected from pass 5 appear only when the workstation catalog is
    // present.
    f.month.addWorkstationCatalog();
    // Pass 1: a line on a missing account.
    f.month.addVoucher(VoucherKind::PC, "0001", "20240302");
    f.line(VoucherKind::PC, "0001", "9999", "1111", "10", {{"uutien", "000"}});
    // Pass 2: a repeated sales and a repeated purchase invoice number.
    f.month.addVoucher(VoucherKind::PT, "0001", "20240303");
    f.line(VoucherKind::PT, "0001", "1111", "131", "10", {{"uutien", "000"}, {"makh", "KH"}});
    f.month.addInvoice(VoucherKind::PT, "0001", {{"sohd", "0000005"}, {"tienhang", "10"}});
    // The number 5 must count as a repeat of 0000005, so leading zeros make no difference.
    f.month.addInvoice(VoucherKind::PT, "0001", {{"sohd", "5"}});
    f.month.addInvoice(VoucherKind::PC, "0001", {{"sohd", "0000006"}, {"tienhang", "10"}});
    f.month.addInvoice(VoucherKind::PC, "0001", {{"sohd", "0000006"}});
    // Pass 3: other vouchers 0003 twice; credit purchases 0001 twice.
    // Pass 4: a gap among the credit sales (0001, 0004) and the other vouchers (0003, 0005).
    for (const char* number : {"0003", "0003", "0005"})
        f.month.addVoucher(VoucherKind::PK, number, "20240304");
    // PK vouchers appear under the code TH in the previews. They are added before the MT and BT
    // ones but expected after them, which shows that the order follows the kinds and not the order
    // of entry.
    f.line(VoucherKind::PK, "0003", "642", "1111", "1", {{"uutien", "000"}});
    f.line(VoucherKind::PK, "0005", "642", "1111", "1", {{"uutien", "000"}});
    for (const char* number : {"0001", "0001"})
        f.month.addVoucher(VoucherKind::MT, number, "20240304");
    f.line(VoucherKind::MT, "0001", "156", "331", "1", {{"uutien", "000"}, {"makh", "NCC"}});
    for (const char* number : {"0001", "0004"})
        f.month.addVoucher(VoucherKind::BT, number, "20240304");
    f.line(VoucherKind::BT, "0001", "131", "5111", "1", {{"uutien", "000"}, {"makh", "KH"}});
    f.line(VoucherKind::BT, "0004", "131", "5111", "1", {{"uutien", "000"}, {"makh", "KH"}});
    // Pass 5: mixed tags on a bank credit note and on a receipt.
    f.month.addVoucher(VoucherKind::BC, "0001", "20240305");
    // The bank credit note is entered before the receipt, yet its preview is expected after the
    // receipt's.
    f.line(VoucherKind::BC, "0001", "1121", "131", "1", {{"uutien", "001"}, {"makh", "KH"}});
    f.line(VoucherKind::BC, "0001", "1121", "131", "1", {{"uutien", "000"}, {"makh", "KH"}});
    f.month.addVoucher(VoucherKind::PT, "0002", "20240306");
    f.line(VoucherKind::PT, "0002", "1111", "131", "1", {{"uutien", "001"}, {"makh", "KH"}});
    f.line(VoucherKind::PT, "0002", "1111", "131", "1", {{"uutien", "002"}, {"makh", "KH"}});

    WatchingReports watching(f);
    // The entry point is called directly so that the watching service can stand between the check
    // and the fixture's recorder.
    ASSERT_TRUE(closing::kiemtra(f.context, watching));

    // What the first five passes showed, in order, with the kinds of each preview.
    std::vector<std::string> firstFive;
    for (const report::ShownReport& shown : f.reports.shown()) {
        // Keeps names that begin with kqkt_t, plus kqkt_maychu. Previews from later passes are
        // dropped here but still take part in the mode and menu checks below.
        if (shown.name.rfind("kqkt_t", 0) != 0 && shown.name != "kqkt_maychu") continue;
        std::string kinds;
        if (shown.name == "kqkt_trung" || shown.name == "kqkt_trong" || shown.name == "kqkt_maychu")
            kinds = " " + shownColumn(shown, "mact").front();
        // Both invoice previews share one name, so they are told apart by the result text of their
        // first row: the sales text means HDDR, anything else is taken as HDDV.
        if (shown.name == "kqkt_trunghd")
            kinds = shownColumn(shown, "ketqua").front() ==
                            text::vni("Truøng soá hoùa ñôn ñaàu ra!(xem laïi)")
                        ? " HDDR"
                        : " HDDV";
        firstFive.push_back(shown.name + kinds);
    }
    EXPECT_EQ(firstFive,
              (std::vector<std::string>{"kqkt_tkcon", "kqkt_trunghd HDDR", "kqkt_trunghd HDDV",
                                        "kqkt_trung MT", "kqkt_trung TH", "kqkt_trong BT",
                                        "kqkt_trong TH", "kqkt_maychu PT", "kqkt_maychu BC"}));
    for (const report::ShownReport& shown : f.reports.shown())
        EXPECT_EQ(shown.mode, report::ShowMode::PreviewOnly) << shown.name;
    // Comparing whole vectors checks the length as well, so a preview that did not go through the
    // watcher would fail the test too.
    EXPECT_EQ(watching.menuOffAtEachShow, std::vector<bool>(f.reports.shown().size(), true));
    EXPECT_FALSE(watching.noteBeforeAShow);
    EXPECT_EQ(f.frame.calls, (std::vector<bool>{true, false}));
    ASSERT_EQ(f.prompter.notes().size(), 1u);
    EXPECT_EQ(f.prompter.notes()[0].text, dataCheckDoneNote());
    EXPECT_EQ(f.prompter.notes()[0].mode, 300);
    EXPECT_EQ(f.prompter.notes()[0].timeoutMs, 1000);
}

// A newly built fixture with no vouchers or lines must pass the check without a preview or a
// message box, and the first account number must read the same afterwards.
TEST(DataCheckFrameTest, AnInstalledMonthShowsNothingButTheNote) {
    CheckFixture f;
    const std::string before = f.month.column("TK", "sotk").front();
    ASSERT_TRUE(f.runCheck());
    EXPECT_TRUE(f.reports.shown().empty());
    EXPECT_TRUE(f.prompter.boxes().empty());
    ASSERT_EQ(f.prompter.notes().size(), 1u);
    EXPECT_EQ(f.month.column("TK", "sotk").front(), before);
}

}  // namespace
}  // namespace quvel::closing
