// The general journal program over a working month made in code: the dates it takes by the
// closing-day rule of voucher entry, the journal rows, the last voucher's tables and the flat
// list it leaves, the report it shows, the export copies (also of an empty run) and a copy that
// cannot be made, which is reported.
#include "books/general_journal.h"

#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "books/book_fixture.h"
#include "books/book_programs.h"
#include "books/book_run.h"
#include "data/period.h"
#include "platform/text/compare.h"
#include "shell/reports/khoang_ngay.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_dialog.h"

namespace quvel::books {
namespace {

// Builds the answer of a user who enters both dates and presses OK. The dates are captured by
// value, because the answer runs later, when the program opens its dialog.
testing::DialogAnswer<shell::KhoangNgay> choose(Date first, Date last) {
    return [first, last](shell::KhoangNgay& v) {
        v.ngay1 = first;
        v.ngay2 = last;
        v.btv = true;
    };
}

std::string trimmed(const std::string& s) { return text::trimmed(s); }

// Works on its own copy of the rows, so the expected values can be written without the blanks that
// fill the table fields.
std::vector<std::vector<std::string>> trimmedRows(std::vector<std::vector<std::string>> rows) {
    for (auto& row : rows)
        for (auto& value : row) value = trimmed(value);
    return rows;
}

// The test framework builds a new fixture for each test, so tables, settings and queued answers do
// not carry over. Members are initialised in the order they are declared, so set has to stay above
// dialogs, which takes its session.
struct Journal : ::testing::Test {
    testing::BookDataSet set;
    testing::ScriptedDialogService dialogs{set.session};

    Journal() { set.session.m_ngaykhoaso = 31; }  // every date in its calendar month

    // A posting line of `kind` dated `stored` (YYYYMMDD).
    void line(data::VoucherKind kind, std::string number, std::string stored, std::string tkno,
              std::string tkco, std::string amount, testing::Fields more = {}) {
        // Both codes come from the kind's own entry, so a test cannot give a line whose loaict and
        // sapxep disagree. The one amount is used for debit and credit, so each line balances.
        const auto& info = data::kindInfo(kind);
        testing::Fields fields{{"loaict", std::string(info.lineCode)},
                               {"sapxep", std::string(info.sortCode)},
                               {"soct", number},
                               {"ngayct", stored},
                               {"tkno", tkno},
                               {"tkco", tkco},
                               {"stno", amount},
                               {"stco", amount}};
        fields.insert(fields.end(), more.begin(), more.end());
        set.month.addLine(kind, number, fields);
    }

    // Queues one answer and then runs the program, which uses it up. A test can therefore call
    // this several times on the same tables.
    Status run(Date first, Date last) {
        dialogs.then(choose(first, last));
        return so_nkc(set.context, set.reports, dialogs);
    }

    // SO_NKC and SO_NKC1 are both read through these seven columns, so their rows can be compared
    // in the same form.
    std::vector<std::vector<std::string>> journalRows(std::string_view stem) {
        return trimmedRows(set.rows(set.workFile(stem), {"soct", "ngayct", "loaict", "taikhoan",
                                                         "stno", "stco", "diengiai"}));
    }
};

TEST_F(Journal, TakesTheWorkingMonthsDatesByTheClosingDayRule) {
    // Replaces the fixture's 31. With closing day 25 the working month 03/2024 runs from 26/02 to
    // 25/03, so a date's calendar month no longer decides.
    set.session.m_ngaykhoaso = 25;
    // Dated in February but on the first day of the working month, so the accepted range has to
    // include it.
    line(data::VoucherKind::PC, "0001", "20240226", "642", "1111", "100");
    line(data::VoucherKind::PC, "0002", "20240325", "642", "1111", "200");
    struct Case {
        const char* name;
        Date first, last;
        bool accepted;
    };
    // The valid range comes first, and the four refused ones follow on the same tables. Two of
    // them miss the working month by a single day, one at each end: 26/03 is a day late and 25/02
    // a day early.
    const Case cases[] = {
        {"26/02 to 25/03: the working month", {2024, 2, 26}, {2024, 3, 25}, true},
        {"26/03 belongs to April", {2024, 3, 1}, {2024, 3, 26}, false},
        {"25/02 belongs to February", {2024, 2, 25}, {2024, 3, 25}, false},
        {"another year", {2023, 3, 1}, {2023, 3, 20}, false},
        {"an empty date", {}, {2024, 3, 20}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Notes and reports add up over the cases, so each case is measured against the counts
        // from before its run.
        const size_t notes = set.prompter.notes().size();
        const size_t shown = set.reports.shown().size();
        // Refused dates bring a note but no failure, so the result is a success in all five cases.
        ASSERT_TRUE(run(c.first, c.last));
        // The dates are saved, taken or refused.
        EXPECT_EQ(set.setting("denngay"), c.last.toStored());
        if (c.accepted) {
            EXPECT_EQ(set.prompter.notes().size(), notes);
            EXPECT_EQ(set.reports.shown().size(), shown + 1);
        } else {
            ASSERT_EQ(set.prompter.notes().size(), notes + 1);
            EXPECT_EQ(set.prompter.notes().back().text, journalDateNote());
            EXPECT_EQ(set.prompter.notes().back().mode, 301);
            EXPECT_EQ(set.reports.shown().size(), shown);
        }
    }
    // The accepted range journalised both vouchers, the one dated in February too, and the flat
    // list carries the working month, not the first date's calendar month.
    EXPECT_EQ(journalRows("SO_NKC").size(), 5u);
    // The journal's 5 rows are a debit and a credit row for each of the two vouchers and one blank
    // row between them. They come from the first case, so the refused runs after it left the
    // tables as they were.
    const auto flat = set.rows(set.workFile("SO_NKC_XLS"), {"soct", "thang", "tuthang"});
    ASSERT_EQ(flat.size(), 2u);
    EXPECT_EQ(flat[0], (std::vector<std::string>{"0001", "03/2024", "26/02/2024->25/03/2024"}));
}

TEST_F(Journal, FillsTheJournalTheLastVoucherAndTheFlatListAndCopiesThem) {
    line(data::VoucherKind::PC, "0001", "20240305", "641", "1111", "300",
         {{"diengiai", testing::vni("Chi bán hàng")}});
    // Same voucher as the line above, with a second debit account and the same credit account, so
    // the two credits can be added up.
    line(data::VoucherKind::PC, "0001", "20240305", "642", "1111", "200",
         {{"diengiai", testing::vni("Chi quản lý")}, {"makh", "KH01"}});
    // Shares the number 0001 with the payment voucher. The kind has to keep them apart, or their
    // lines would run together.
    line(data::VoucherKind::PT, "0001", "20240306", "1111", "131", "50",
         {{"diengiai", testing::vni("Thu nợ")}, {"makh", "KH02"}});
    line(data::VoucherKind::PT, "0002", "20240331", "1111", "131", "70");  // outside

    ASSERT_TRUE(run({2024, 3, 1}, {2024, 3, 25}));
    // The names as the month's chart holds them.
    std::map<std::string, std::string> names;
    // The credit rows take the account's name as their text, so the expected names are read from
    // the chart and not written out here.
    for (const auto& row : set.rows(data::periodFile(set.dataFolder(), "TK", {3, 2024}),
                                    {"sotk", "tentk"}))
        names.emplace(trimmed(row[0]), trimmed(row[1]));
    // Without this check, names["131"] below would quietly add an empty name for a missing account
    // and compare against the wrong text.
    ASSERT_TRUE(names.count("1111") && names.count("131"));
    const std::string cash = names["1111"];
    // The voucher's number, date and kind stand on its first row alone. Debit rows keep the text
    // of their lines, and the two credits to 1111 become one row of 300 + 200 = 500. A blank row
    // separates the vouchers, with none after the last.
    EXPECT_EQ(journalRows("SO_NKC"),
              (std::vector<std::vector<std::string>>{
                  {"0001", "20240305", "PC", "641", "300", "0", testing::vni("Chi bán hàng")},
                  {"", "", "", "642", "200", "0", testing::vni("Chi quản lý")},
                  {"", "", "", "1111", "0", "500", cash},
                  {"", "", "", "", "", "", ""},
                  {"0001", "20240306", "PT", "1111", "50", "0", testing::vni("Thu nợ")},
                  {"", "", "", "131", "0", "50", names["131"] + " (KH02)"},
              }));
    // The last voucher alone is left here: PT 0001 with its debit row and its credit row. SO_NKC2
    // below holds that voucher's single posting line.
    EXPECT_EQ(journalRows("SO_NKC1").size(), 2u);
    EXPECT_EQ(set.rows(set.workFile("SO_NKC2"), {"soct", "loaict", "makh"}),
              (std::vector<std::vector<std::string>>{{"0001", "PT", "KH02"}}));
    // One row for each posting line, so the payment's two lines stay apart. The line of 31/03 is
    // missing because the range ends on 25/03.
    EXPECT_EQ(set.rows(set.workFile("SO_NKC_XLS"), {"loaict", "tkno", "makh", "thang"}),
              (std::vector<std::vector<std::string>>{{"PC", "641", "", "03/2024"},
                                                     {"PC", "642", "KH01", "03/2024"},
                                                     {"PT", "1111", "KH02", "03/2024"}}));
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "so_nkc");
    // The copies have as many rows as their work tables: 6 in the journal, counting the blank one,
    // and 3 in the flat list.
    for (const char* copy : {"so_nkc.dbf", "so_nkc_xls.dbf"})
        EXPECT_EQ(set.rows(table::resolveTableFile(set.exportFolder(), copy), {"soct"}).size(),
                  std::string_view(copy) == "so_nkc.dbf" ? 6u : 3u)
            << copy;
}

TEST_F(Journal, AnEmptyRangeSaysSoAndStillCopiesTheEmptiedTables) {
    line(data::VoucherKind::PC, "0001", "20240305", "642", "1111", "100");
    ASSERT_TRUE(run({2024, 3, 1}, {2024, 3, 10}));
    // The first run has to leave rows in the copy. Otherwise the empty copy at the end could not
    // show that the second run replaced it.
    ASSERT_EQ(set.rows(table::resolveTableFile(set.exportFolder(), "so_nkc.dbf"), {"soct"}).size(),
              2u);
    // A first date after the last selects nothing.
    ASSERT_TRUE(run({2024, 3, 10}, {2024, 3, 1}));
    EXPECT_EQ(set.prompter.boxes().back().text, noDataMessage());
    // The one report is from the first run. The empty run shows none but does renew both copies.
    EXPECT_EQ(set.reports.shown().size(), 1u);
    // Unlike the cash book's SOQUY, the journal is emptied when nothing is found and does not keep
    // the earlier rows.
    EXPECT_TRUE(journalRows("SO_NKC").empty());
    for (const char* copy : {"so_nkc.dbf", "so_nkc_xls.dbf"})
        EXPECT_TRUE(set.rows(table::resolveTableFile(set.exportFolder(), copy), {"soct"}).empty())
            << copy;
}

TEST_F(Journal, CancelWritesNothingAndAFailedCopyIsReported) {
    dialogs.then<shell::KhoangNgay>([](shell::KhoangNgay& v) { v.btv = false; });
    ASSERT_TRUE(so_nkc(set.context, set.reports, dialogs));
    EXPECT_TRUE(set.reports.shown().empty());
    // The cancelled run has not made the folder, so its path is still free for the plain file the
    // second half puts there.
    EXPECT_FALSE(std::filesystem::exists(set.exportFolder()));

    // A file where the export folder should be.
    std::filesystem::create_directories(set.exportFolder().parent_path());
    std::ofstream(set.exportFolder()) << "x";
    line(data::VoucherKind::PC, "0001", "20240305", "642", "1111", "100");
    // The next check asks for more boxes than this and not for an exact number, so the way the
    // failed copies are reported stays open.
    const size_t boxes = set.prompter.boxes().size();
    EXPECT_FALSE(run({2024, 3, 1}, {2024, 3, 10}));
    EXPECT_GT(set.prompter.boxes().size(), boxes);
}

// Goes through the registry and not through so_nkc directly, so it also covers the link between
// the name and the program.
TEST_F(Journal, IsRegisteredWithTheDateRangesVariables) {
    shell::ProgramHost host(set.context, set.reports, dialogs);
    registerBookPrograms(host);
    const auto* runnable = set.registry.runnable("so_nkc");
    ASSERT_NE(runnable, nullptr);
    // These are the names of the two members that choose fills in, in the same order.
    EXPECT_EQ(runnable->fields, (std::vector<std::string>{"ngay1", "ngay2"}));
    line(data::VoucherKind::PC, "0001", "20240305", "642", "1111", "100");
    dialogs.then(choose({2024, 3, 1}, {2024, 3, 10}));
    // The call takes no arguments. The program works with the context, reports and dialogs handed
    // to the host, which is why the answer is queued on dialogs beforehand.
    ASSERT_TRUE(runnable->run());
    EXPECT_EQ(set.reports.shown().size(), 1u);
}

}  // namespace
}  // namespace quvel::books
