// The two ledgers as programs: the dialog's start from the settings, the write-back, Cancel and
// an empty account, the filled SOCAI_CT, the layout the currency switches choose, and the empty
// book that is still printed.
#include "books/ledger_books.h"

#include <gtest/gtest.h>

#include "books/book_fixture.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::books {
namespace {

using data::VoucherKind;
using testing::BookDataSet;

// The expected rows below list their values in this order; positions 9 and 10 are nock and cock,
// which the first test fills in by index.
const std::vector<std::string> kLineFields = {"sotk", "soct", "tkdu", "stno", "stco", "no",
                                              "co",   "nodk", "codk", "nock", "cock", "diengiai"};

void sample(BookDataSet& set) {
    set.setOpening("1111", "1000", "0");
    set.setOpening("1112", "0", "300");
    set.line(VoucherKind::PT, "0001", 5, "1111", "5111", "500",
             {{"makh", "KH01"}, {"diengiai", "Ban le"}});
    set.line(VoucherKind::PC, "0001", 6, "331", "1111", "800", {{"diengiai", "Tra NCC"}});
    // Both accounts of this line lie under 111, so the parent's ledger shows it once with 200 on
    // each side, while 1111 and 1112 each show their own side.
    set.line(VoucherKind::PK, "0001", 7, "1111", "1112", "200");
}

TEST(DetailedLedgerProgram, OpensWithTheKeptRangeWritesItBackAndFillsTheLedger) {
    BookDataSet set;
    sample(set);
    set.setSetting("tutk", "111");
    set.setSetting("dentk", "1112");
    set.setSetting("tkcap1", "C");
    set.setSetting("tkcap2", "K");
    // The answer is queued before the program runs and changes only what it names; the other
    // values stay as the dialog opened with them.
    set.service.then<ledger::KhoangTk>([](ledger::KhoangTk& values) {
        values.cap1 = "C";  // parents too
        values.btv = true;
    });
    ASSERT_TRUE(socai_chitiet(set.context, set.reports, set.service));

    ASSERT_EQ(set.service.openedAs<ledger::KhoangTk>().size(), 1u);
    const ledger::KhoangTk opened = set.service.openedAs<ledger::KhoangTk>()[0];
    // The kept accounts reach the dialog padded to eight characters, so the comparison needs the
    // same padding.
    EXPECT_EQ(opened.sotk1, text::padRight("111", 8));
    EXPECT_EQ(opened.sotk2, text::padRight("1112", 8));
    EXPECT_EQ(opened.cap1,
              "K");  // the dialog opens at parents "K" and leaves "C" whatever was kept
    EXPECT_EQ(opened.cap2, "C");
    EXPECT_EQ(opened.bcnt1, "K");
    EXPECT_EQ(opened.bcnt2, "C");
    EXPECT_FALSE(opened.btv);
    // The write-back stores what the dialog held at OK: tkcap1 is the answered "C", and tkcap2
    // turns from the kept "K" into the "C" the dialog opened with.
    EXPECT_EQ(set.setting("tkcap1"), "C");
    EXPECT_EQ(set.setting("tkcap2"), "C");

    const auto rows = set.rows(set.workFile("SOCAI_CT"), kLineFields);
    // Opening amounts stand on the first row of an account and closing amounts on its last. For
    // 111 the openings are 1000 and 300, unnetted, while the closing is netted: 900 debit less 500
    // credit leaves 400 in nock.
    const std::vector<std::vector<std::string>> expected = {
        {"111", "0001", "5111", "500", "0", "0001", "", "1000", "300", "", "", "Ban le (KH01)"},
        {"111", "0001", "331", "0", "800", "", "0001", "0", "0", "0", "0", "Tra NCC"},
        {"111", "0001", "1112", "200", "200", "0001", "0001", "0", "0", "400", "0", ""},
        {"1111", "0001", "5111", "500", "0", "0001", "", "1000", "0", "0", "0", "Ban le (KH01)"},
        {"1111", "0001", "331", "0", "800", "", "0001", "0", "0", "0", "0", "Tra NCC"},
        {"1111", "0001", "1112", "200", "0", "0001", "", "0", "0", "900", "0", ""},
        {"1112", "0001", "1111", "0", "200", "", "0001", "0", "300", "0", "500", ""},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<std::string> want = expected[i];
        // The first expected row leaves nock and cock blank; both are stored as zero, so the
        // blanks are filled before comparing.
        if (want[9].empty()) want[9] = want[10] = "0";
        EXPECT_EQ(rows[i], want);
    }

    ASSERT_EQ(set.reports.shown().size(), 1u);
    const auto& shown = set.reports.shown()[0];
    EXPECT_EQ(shown.name, "socai_ct");
    EXPECT_EQ(shown.folder, set.session.drepo);
    EXPECT_EQ(shown.mode, report::ShowMode::PreviewThenPrint);
    EXPECT_EQ(shown.rows.size(), expected.size());
    EXPECT_EQ(*shown.parameters.find("sotk1"), "111");
    EXPECT_EQ(*shown.parameters.find("sotk2"), "1112");
    EXPECT_EQ(*shown.parameters.find("tencongty"), set.session.m_tencongty);
    // The frame is called with true and then false, one pair for a run of the program.
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(set.prompter.boxes().empty());
    ASSERT_EQ(set.prompter.progresses().size(), 1u);
    EXPECT_FALSE(set.prompter.progresses()[0]->open);
    EXPECT_FALSE(std::filesystem::exists(set.exportFolder()));  // no export copy
}

// Each case fills SOCAI_CT with the detailed ledger and then stops the summary ledger at its
// dialog. Both programs use the same work table and settings, so the rows and accounts of the
// first run must still be there afterwards.
TEST(DetailedLedgerProgram, CancelAndAnEmptyEndLeaveTheSettingsAndTheWorkTable) {
    struct Case {
        const char* what;
        std::function<void(ledger::KhoangTk&)> answer;
    };
    const std::vector<Case> cases = {
        {"Cancel",
         [](ledger::KhoangTk& v) {
             // The account is changed before cancelling, so a write-back on Cancel would show as
             // tutk reading "5".
             v.sotk1 = "5";
             v.btv = false;
         }},
        {"empty from-account",
         [](ledger::KhoangTk& v) {
             // Eight spaces count as an empty account, the same as the empty string in the next
             // case.
             v.sotk1 = "        ";
             v.btv = true;
         }},
        {"empty to-account",
         [](ledger::KhoangTk& v) {
             v.sotk2 = "";
             v.btv = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BookDataSet set;
        sample(set);
        set.setSetting("tutk", "111");
        set.setSetting("dentk", "1112");
        // a first run fills
        set.service.then<ledger::KhoangTk>([](ledger::KhoangTk& v) { v.btv = true; });
        ASSERT_TRUE(socai_chitiet(set.context, set.reports, set.service));
        const auto before = set.rows(set.workFile("SOCAI_CT"), kLineFields);
        ASSERT_FALSE(before.empty());
        set.service.then<ledger::KhoangTk>(c.answer);
        ASSERT_TRUE(socai_tonghop(set.context, set.reports, set.service));
        EXPECT_EQ(set.rows(set.workFile("SOCAI_CT"), kLineFields), before);
        EXPECT_EQ(set.setting("tutk"), "111");
        EXPECT_EQ(set.reports.shown().size(), 1u);
        // The stopped run still makes its own true and false pair, so the frame is restored on the
        // early way out too.
        EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false, true, false}));
    }
}

TEST(DetailedLedgerProgram, AnEmptyBookIsSaidAndPrintedAllTheSame) {
    BookDataSet set;
    sample(set);
    // No line or opening of the sample is on an account from 6 to 9, so the range is valid but
    // selects nothing.
    set.service.then<ledger::KhoangTk>([](ledger::KhoangTk& v) {
        v.sotk1 = "6";
        v.sotk2 = "9";
        v.btv = true;
    });
    ASSERT_TRUE(socai_chitiet(set.context, set.reports, set.service));
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_EQ(set.prompter.boxes()[0].text, text::vni("Khoâng coù soá lieäu thoûa ñieàu kieän!"));
    ASSERT_EQ(set.reports.shown().size(), 1u);
    // The report is shown with no rows after the message box, and SOCAI_CT is left empty.
    EXPECT_TRUE(set.reports.shown()[0].rows.empty());
    EXPECT_TRUE(set.rows(set.workFile("SOCAI_CT"), {"sotk"}).empty());
    // A range that finds nothing is still written back, unlike one that was cancelled or had an
    // empty end.
    EXPECT_EQ(set.setting("tutk"), "6");
    EXPECT_EQ(set.setting("dentk"), "9");
}

TEST(LedgerPrograms, TheCurrencySwitchesChooseTheLayout) {
    struct Case {
        const char *bcnt1, *bcnt2, *detailed, *summary;
    };
    // With bcnt1 "K" the plain layout is used whatever bcnt2 says. With bcnt1 "C", bcnt2 chooses
    // between the nt layout ("K") and the nt1 layout ("C").
    for (const Case& c : std::vector<Case>{{"K", "C", "socai_ct", "socai_th"},
                                           {"K", "K", "socai_ct", "socai_th"},
                                           {"C", "K", "socai_ctnt", "socai_thnt"},
                                           {"C", "C", "socai_ctnt1", "socai_thnt1"}}) {
        SCOPED_TRACE(std::string(c.bcnt1) + c.bcnt2);
        BookDataSet set;
        sample(set);
        const auto answer = [&](ledger::KhoangTk& v) {
            v.sotk1 = "1111";
            v.sotk2 = "1112";
            v.bcnt1 = c.bcnt1;
            v.bcnt2 = c.bcnt2;
            v.btv = true;
        };
        // Each of the two programs opens the dialog once and takes one queued answer, so the same
        // answer is queued twice.
        set.service.then<ledger::KhoangTk>(answer);
        set.service.then<ledger::KhoangTk>(answer);
        ASSERT_TRUE(socai_chitiet(set.context, set.reports, set.service));
        ASSERT_TRUE(socai_tonghop(set.context, set.reports, set.service));
        ASSERT_EQ(set.reports.shown().size(), 2u);
        EXPECT_EQ(set.reports.shown()[0].name, c.detailed);
        EXPECT_EQ(set.reports.shown()[1].name, c.summary);
    }
}

// Lines with the same counter account are summed into one row: the two receipts against 5111, 500
// and 100, give 600. The three debit rows come first in account order, and the credit row for 331
// follows them although 331 sorts before 5111.
TEST(SummaryLedgerProgram, FillsOneRowPerPairWithTheStandardTexts) {
    BookDataSet set;
    sample(set);
    set.line(VoucherKind::PT, "0002", 8, "1111", "5111", "100");
    set.line(VoucherKind::PT, "0003", 8, "1111", "1121", "40");
    set.service.then<ledger::KhoangTk>([](ledger::KhoangTk& v) {
        v.sotk1 = "1111";
        v.sotk2 = "1111";
        v.btv = true;
    });
    ASSERT_TRUE(socai_tonghop(set.context, set.reports, set.service));
    const auto rows = set.rows(set.workFile("SOCAI_CT"), {"sotk", "tkdu", "stno", "stco", "nodk",
                                                          "nock", "cock", "diengiai", "soct"});
    ASSERT_EQ(rows.size(), 4u);
    // The opening 1000 stands on the first row only, and this row's closing fields stay zero.
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"1111", "1112", "200", "0", "1000", "0", "0", "", ""}));
    EXPECT_EQ(rows[1][1], "1121");
    // The 1111/1121 line was entered without a diengiai, so this text comes from the program,
    // chosen for the pair.
    EXPECT_EQ(rows[1][7], testing::vni("Rút tiền gửi ngân hàng về nhập quỹ"));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"1111", "5111", "600", "0", "0", "0", "0",
                                                 rows[2][7], ""}));
    EXPECT_EQ(rows[3][1], "331");
    EXPECT_EQ(rows[3][3], "800");
    // The closing stands on the last row: 1000 + 200 + 40 + 600 - 800 = 1040.
    EXPECT_EQ(rows[3][5], "1040");
    EXPECT_EQ(set.reports.shown()[0].name, "socai_th");
}

}  // namespace
}  // namespace quvel::books
