// bctc, the statement run, over months made in code from the installed data set (the installed
// template CDKT among them): the asking (the kept range and kind, Cancel, a blank value, an
// inverted range, a month without its tables, a month 13), the gathering of one month and of
// 11/2023 to 02/2024 (month order, a later account and a later customer opening at 0, the
// customers' closings, computed only for the kinds that read them), the posting check, the
// kinds' branches, TMBC gathering and checking only, and the balance sheet over a small month:
// the special codes on customers with debit, credit and turning balances, the layouts of both
// kinds with the same figures, and the export copy.
#include "statements/statement_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/account_table.h"
#include "data/layout_registry.h"
#include "data/period.h"
#include "data/statement_tables.h"
#include "ledger/trial_balance_report.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/range_settings.h"
#include "statements/balance_sheet.h"
#include "statements/statement_fixture.h"
#include "statements/statement_programs.h"
#include "support/test_program_host.h"
#include "support/voucher_month.h"

namespace quvel::statements {
namespace {

namespace fs = std::filesystem;
using testing::Fields;
using testing::statementChoice;

// Four consecutive months across a year end. By month number alone 02 would come before 11, so a
// range over all four shows whether the year takes part in the order.
constexpr data::Period kNov{11, 2023}, kDec{12, 2023}, kJan{1, 2024}, kFeb{2, 2024};

// A session over the fixture's own data folder: setFolders is given the parent of that folder,
// while drepo points into the source tree. _th and _nm hold 02 and 2024 whereas most tests ask for
// 11/2023, so a run that took its range from the session instead of the dialog would fail them.
shell::Session sessionOver(const fs::path& dataFolder) {
    shell::Session session;
    shell::setFolders(session, dataFolder.parent_path());
    session.drepo = testing::sourceDir() / "resources" / "reports" / "DREPORT";
    session._th = "02";
    session._nm = "2024";
    session.m_tencongty = testing::vniBytes("Công ty TNHH Kế toán Sông Hồng");
    session.m_diachi = testing::vniBytes("25 Phố Huế, Hai Bà Trưng, Hà Nội");
    session.m_tenct = "Quvel";
    return session;
}

// Writes into the record the table stands on, so the caller must append or seek first. The values
// come as text, and the type of the field in the layout decides whether one is stored as bytes or
// as a number. An unknown name or a failed write ends this helper, with the fields before it
// already written; ASSERT returns from this function alone, not from its caller.
void writeFields(table::Table& table, const Fields& fields) {
    for (const auto& [name, bytes] : fields) {
        const int index = table.fieldIndex(name);
        ASSERT_GE(index, 0) << name;
        const bool number =
            table.fields()[static_cast<size_t>(index)].type == table::FieldType::Numeric;
        // Text for a numeric field must be a number that Decimal::parse accepts, such as "300" or
        // "0", because the parsed value is dereferenced directly.
        const Status status =
            number ? table.replace(name, *text::Decimal::parse(bytes)) : table.replace(name, bytes);
        ASSERT_TRUE(status) << name << ": " << status.message();
    }
}

// A month made in code: November 2023 from the installed data, with customers and openings;
// the later months copies of it, each with lines of its own.
class StatementRunTest : public ::testing::Test {
  protected:
    StatementRunTest() : month(kNov), set(sessionOver(month.dataFolder())) {
        customer(kNov, "KH01", "300", "0", "0", "0");   // turns to a credit balance
        customer(kNov, "KH02", "1000", "0", "0", "0");  // keeps a debit balance
        customer(kNov, "KH03", "0", "400", "0", "0");   // paid in advance
        customer(kNov, "NCC1", "0", "0", "0", "700");   // owed
        customer(kNov, "NCC2", "0", "0", "50", "0");    // paid in advance
        // The account openings balance and agree with the customers: 5000 + 900 in debit against
        // 650 + 5250 in credit, 5900 on both sides. 131 is 300 + 1000 - 400 = 900 and 331 is 700 -
        // 50 = 650. Changing one of them alone breaks that agreement and the totals expected of
        // the balance sheet.
        opening(kNov, "1121", "5000", "0");
        opening(kNov, "131", "900", "0");
        opening(kNov, "331", "0", "650");
        opening(kNov, "4111", "0", "5250");
    }

    fs::path data() const { return month.dataFolder(); }

    // Adds one record to the month's table of this family. The table is opened and closed within
    // the call, so no handle is left on the file when the run reads it.
    void append(data::Period m, std::string_view family, const Fields& fields) {
        auto opened = table::Table::open(data::periodFile(data(), family, m),
                                         data::findLayout(family), table::OpenMode::ReadWrite);
        ASSERT_TRUE(opened) << opened.message();
        ASSERT_TRUE((*opened)->append());
        writeFields(**opened, fields);
        ASSERT_TRUE((*opened)->close());
    }
    // The amounts are openings: debit and credit on 131, then debit and credit on 331. The code
    // also serves as the customer's name.
    void customer(data::Period m, const char* code, const char* no131, const char* co131,
                  const char* no331, const char* co331) {
        append(m, "KHDM",
               {{"makh", code},
                {"tenkh", code},
                {"sdno131", no131},
                {"sdco131", co131},
                {"sdno331", no331},
                {"sdco331", co331}});
    }
    // Overwrites the opening of an account that the month's chart already holds; nothing is added
    // to an earlier figure. An account the chart lacks fails at the seek, so a new one such as
    // 1389 has to go in through append.
    void opening(data::Period m, const char* sotk, const char* sdno, const char* sdco) {
        auto chart = table::Table::open(data::periodFile(data(), "TK", m), &data::accountLayout(),
                                        table::OpenMode::ReadWrite);
        ASSERT_TRUE(chart) << chart.message();
        // The order has to be set before the seek. The exact seek gets the code padded to 8
        // characters, so that 131 asks for that account and not for a longer code beginning with
        // it.
        ASSERT_TRUE((*chart)->setOrder("sotk"));
        ASSERT_TRUE((*chart)->seek(text::padRight(sotk, 8), table::SeekMode::Exact)) << sotk;
        writeFields(**chart, {{"sdno", sdno}, {"sdco", sdco}});
        ASSERT_TRUE((*chart)->close());
    }
    // One row carries both sides of the posting: the same amount goes into stno for the debit
    // account and stco for the credit account. makh names the customer behind a 131 or 331 side
    // and stays empty for entries such as 5111 to 911.
    void line(data::Period m, const char* tkno, const char* tkco, const char* amount,
              const char* makh = "") {
        append(m, "CTCT",
               {{"loaict", "TH"},
                {"soct", "0001"},
                {"tkno", tkno},
                {"tkco", tkco},
                {"stno", amount},
                {"stco", amount},
                {"makh", makh}});
    }
    // Every period table of November copied as the tables of `m`.
    void copyMonth(data::Period m) {
        // The copy takes November as it stands at the call, with the customers and openings of the
        // constructor. Lines posted to November beforehand would be copied too and then counted in
        // both months, so the tests copy first and post afterwards. A family with no November file
        // is passed over.
        for (const std::string& family : data::monthFamilies()) {
            const fs::path from = data::periodFile(data(), family, kNov);
            if (!fs::exists(from)) continue;
            ASSERT_TRUE(table::copyTableFile(from, data::periodFile(data(), family, m)));
        }
    }
    // November's lines: the customers' movements and the month's result closed into 4212.
    void novemberLines() {
        line(kNov, "1121", "131", "500", "KH01");
        line(kNov, "131", "5111", "200", "KH02");
        line(kNov, "331", "1121", "100", "NCC1");
        line(kNov, "5111", "911", "200");
        line(kNov, "911", "4212", "200");
    }
    // Queues one answer and then makes one run. Calling it again in the same test runs over the
    // same data folder, with the tables, boxes and shown reports of the earlier run still there.
    Status run(const char* th1, const char* nm1, const char* th2, const char* nm2,
               const char* kind) {
        dialogs.then<statements::KhoangThangBctc>(statementChoice(th1, nm1, th2, nm2, kind));
        return testing::runBctc(set, dialogs);
    }
    // Rows of a table in the data folder, with the padding of the fields trimmed off, so that
    // expectations can be plain text such as "500", or "" for a blank field.
    std::vector<std::vector<std::string>> rowsOf(std::string_view stem,
                                                 const std::vector<std::string>& fields) const {
        auto rows = testing::openTableRows(
            table::resolveTableFile(data(), std::string(stem) + ".DBF"), fields);
        for (auto& row : rows)
            for (auto& value : row) value = text::trimmed(value);
        return rows;
    }
    std::vector<std::string> shownNames() const {
        std::vector<std::string> names;
        for (const auto& shown : set.reports.shown()) names.push_back(shown.name);
        return names;
    }

    // The order of these members matters: set is built from month's data folder and dialogs refers
    // into set, so each has to be declared after the one it uses.
    testing::VoucherMonth month;
    testing::ProgramSet set;
    testing::ScriptedDialogService& dialogs = set.dialogs;
};

// ---- Asking -------------------------------------------------------------------------------

TEST_F(StatementRunTest, OpensOnTheKeptRangeAndKindAndKeepsTheNewOnes) {
    // The settings must be written before the run, which fills the dialog from them. The kept
    // range ends in 12/2023 and the answer in 11/2023, so the values the dialog opened with can be
    // told from those kept afterwards.
    ASSERT_TRUE(shell::writeSettings(data(), {{"tuthang", std::string("11/2023")},
                                              {"denthang", std::string("12/2023")},
                                              {"loaibc", std::string("KQKD48")}}));
    ASSERT_TRUE(run("11", "2023", "11", "2023", "tmbc"));
    ASSERT_EQ(dialogs.openedAs<KhoangThangBctc>().size(), 1u);
    EXPECT_EQ(dialogs.openedAs<KhoangThangBctc>()[0].th1, "11");
    EXPECT_EQ(dialogs.openedAs<KhoangThangBctc>()[0].nm1, "2023");
    EXPECT_EQ(dialogs.openedAs<KhoangThangBctc>()[0].th2, "12");
    EXPECT_EQ(dialogs.openedAs<KhoangThangBctc>()[0].nm2, "2023");
    EXPECT_EQ(dialogs.openedAs<KhoangThangBctc>()[0].loaibc1, "KQKD48");
    // btv tells OK from Cancel, so it has to be false until the answer sets it.
    EXPECT_FALSE(dialogs.openedAs<KhoangThangBctc>()[0].btv);
    EXPECT_EQ(set.setting("tuthang"), "11/2023");
    EXPECT_EQ(set.setting("denthang"), "11/2023");
    EXPECT_EQ(set.setting("loaibc"), "TMBC");  // upper case, as the box forces it
    // The frame is called once with true and once with false. The refused ranges below expect the
    // same pair, so the second call must be reached on the early returns as well.
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
}

// One way for the run to end at the dialog or just after it. saved tells how far it came: false
// when the answer itself is turned down, true when the settings had been written before the month
// was found to be unusable.
struct Refusal {
    const char* name;
    std::function<void(KhoangThangBctc&)> answer;
    std::string message;  // VNI; empty for none
    bool saved;           // the range and kind kept in the settings
};

// GoogleTest finds PrintTo by argument-dependent lookup and uses it to show the parameter in its
// output; without it the struct would be printed as raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class RefusedRanges : public StatementRunTest, public ::testing::WithParamInterface<Refusal> {};

// A refusal is no error: bctc still returns ok, unlike the missing templates further down, which
// give a failed status. November has lines here, so a run that gathered in spite of the refusal
// would leave rows in TKTH and CTCTTH.
TEST_P(RefusedRanges, EndTheRunBeforeAnythingIsGathered) {
    const Refusal& c = GetParam();
    // CDKT is kept beforehand and the answers ask for KQKD, so the loaibc setting read at the end
    // tells whether the run saved the answer.
    ASSERT_TRUE(shell::writeSettings(data(), {{"tuthang", std::string("11/2023")},
                                              {"denthang", std::string("11/2023")},
                                              {"loaibc", std::string("CDKT")}}));
    novemberLines();
    dialogs.then<KhoangThangBctc>(c.answer);
    ASSERT_TRUE(testing::runBctc(set, dialogs)) << c.name;

    std::vector<std::string> boxes;
    for (const auto& box : set.prompter.boxes()) boxes.push_back(box.text);
    // The whole list of boxes is compared, so a second message fails the case as much as a wrong
    // one. An empty message stands for no box at all.
    EXPECT_EQ(boxes,
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
        << c.name;
    EXPECT_TRUE(rowsOf("TKTH", {"sotk"}).empty()) << c.name;
    EXPECT_TRUE(rowsOf("CTCTTH", {"tkno"}).empty()) << c.name;
    EXPECT_TRUE(set.reports.shown().empty()) << c.name;
    EXPECT_EQ(set.setting("loaibc"), c.saved ? "KQKD" : "CDKT") << c.name;
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false})) << c.name;
}

// Fills the dialog's values from within a case's lambda. With ok false the range and kind are
// still valid ones, so btv is the one thing that can end the run.
void choose(KhoangThangBctc& v, const char* th1, const char* nm1, const char* th2, const char* nm2,
            const char* kind, bool ok = true) {
    v.th1 = th1, v.nm1 = nm1, v.th2 = th2, v.nm2 = nm2, v.loaibc1 = kind, v.btv = ok;
}

// The cases follow the order of the checks. Cancel and blank values end the run in silence;
// 05/2024 to 03/2024 gets a message, but nothing is saved. The last two pass those checks, are
// saved and then fail on the month itself: December was never copied from November, so its TK
// table is named in the message, while month 13 is refused without naming a table.
INSTANTIATE_TEST_SUITE_P(
    Bctc, RefusedRanges,
    ::testing::Values(
        Refusal{"cancel", [](auto& v) { choose(v, "11", "2023", "11", "2023", "KQKD", false); }, "",
                false},
        Refusal{"a blank kind", [](auto& v) { choose(v, "11", "2023", "11", "2023", "  "); }, "",
                false},
        Refusal{"a blank year", [](auto& v) { choose(v, "11", "    ", "11", "2023", "KQKD"); }, "",
                false},
        Refusal{"to 03/2024 from 05/2024",
                [](auto& v) { choose(v, "05", "2024", "03", "2024", "KQKD"); },
                text::vni("Thaùng khoâng hôïp leä! "), false},
        Refusal{"a month without its tables",
                [](auto& v) { choose(v, "11", "2023", "12", "2023", "KQKD"); },
                text::vni("Thaùng 12 naêm 2023 khoâng coù soá lieäu (thieáu baûng TK122023.DBF)"),
                true},
        Refusal{"month 13", [](auto& v) { choose(v, "13", "2023", "13", "2023", "KQKD"); },
                text::vni("Thaùng 13 naêm 2023 khoâng coù soá lieäu"), true}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
        // GoogleTest accepts letters, digits and underscores in these names, and the cases' own
        // names hold spaces and slashes, so the index is used. The readable name still appears in
        // the failure output.
        return "case" + std::to_string(info.index);
    });

// ---- A missing template ------------------------------------------------------------------

struct MissingTemplate {
    const char* kind;
    const char* table;     // the template deleted
    const char* workbook;  // what cn_mau_bctc reloads it from; none for a template without one
};

void PrintTo(const MissingTemplate& c, std::ostream* out) { *out << c.kind << " " << c.table; }

class MissingTemplates : public StatementRunTest,
                         public ::testing::WithParamInterface<MissingTemplate> {};

// The month itself is complete and has lines, so the deleted template is the one thing that can
// stop the run. The order is what counts: the templates of a kind have to be looked for before the
// first month is gathered, or CTCTTH would hold rows after the refusal.
TEST_P(MissingTemplates, AreRefusedByNameBeforeAnythingIsGatheredOrMade) {
    const MissingTemplate& c = GetParam();
    novemberLines();
    // The path is resolved while the file still exists and kept, because the status must name it
    // and the end of the test looks for it on disk.
    const fs::path file = table::resolveTableFile(data(), std::string(c.table) + ".DBF");
    ASSERT_TRUE(fs::remove(file)) << file;

    const Status refused = run("11", "2023", "11", "2023", c.kind);
    // Here the run itself fails, and the status carries the full path. The one box shown is asked
    // for no more than the table's file name and, where there is one, the way to reload it.
    ASSERT_FALSE(refused.isOk());
    EXPECT_NE(refused.message().find(file.string()), std::string::npos) << refused.message();
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    const std::string& shown = set.prompter.boxes()[0].text;
    EXPECT_NE(shown.find(std::string(c.table) + ".DBF"), std::string::npos) << shown;
    // A template with a workbook must send the user to cn_mau_bctc and name that workbook. One
    // without must not mention cn_mau_bctc, since there would be nothing to reload it from.
    if (c.workbook) {
        EXPECT_NE(shown.find("cn_mau_bctc"), std::string::npos) << shown;
        EXPECT_NE(shown.find(c.workbook), std::string::npos) << shown;
    } else {
        EXPECT_EQ(shown.find("cn_mau_bctc"), std::string::npos) << shown;
    }
    EXPECT_FALSE(fs::exists(file));  // never made empty
    EXPECT_TRUE(rowsOf("CTCTTH", {"tkno"}).empty());
    EXPECT_TRUE(set.reports.shown().empty());
    EXPECT_FALSE(fs::exists(set.exportFolder() / (std::string(c.table) + ".DBF")));
}

// A kind can need more than its own template: LCTT_GT has three cases, for LCTT_GT, KQKD and CDKT,
// and any one of them missing stops it. The reverse holds too: CDKT and CDKT48 share the template
// CDKT, as KQKD and KQKD48 share KQKD.
INSTANTIATE_TEST_SUITE_P(Bctc, MissingTemplates,
                         ::testing::Values(MissingTemplate{"CDKT", "CDKT", "CDKT.xls"},
                                           MissingTemplate{"CDKT48", "CDKT", "CDKT.xls"},
                                           MissingTemplate{"KQKD", "KQKD", "KQKD.xls"},
                                           MissingTemplate{"KQKD48", "KQKD", "KQKD.xls"},
                                           MissingTemplate{"KQKD_MAU2", "KQKD_MAU2", nullptr},
                                           MissingTemplate{"LCTT", "LCTT", "LCTT.xls"},
                                           MissingTemplate{"LCTT_GT", "LCTT_GT", nullptr},
                                           MissingTemplate{"LCTT_GT", "KQKD", "KQKD.xls"},
                                           MissingTemplate{"LCTT_GT", "CDKT", "CDKT.xls"},
                                           MissingTemplate{"TKQT", "QTTNDN", "QTTNDN.xls"},
                                           MissingTemplate{"NSNN", "NVNSNN", "NVNSNN.xls"}),
                         [](const ::testing::TestParamInfo<MissingTemplate>& info) {
                             return "case" + std::to_string(info.index);
                         });

// The search for templates must depend on the kind. With CDKT.DBF gone a run of CDKT is refused,
// yet TMBC still gathers its lines, even without TMBCTC.DBF.
TEST_F(StatementRunTest, TmbcNeedsNoTemplateToGatherAndCheck) {
    novemberLines();
    ASSERT_TRUE(fs::remove(table::resolveTableFile(data(), "TMBCTC.DBF")));
    ASSERT_TRUE(fs::remove(table::resolveTableFile(data(), "CDKT.DBF")));
    EXPECT_TRUE(run("11", "2023", "11", "2023", "TMBC"));
    EXPECT_FALSE(rowsOf("CTCTTH", {"tkno"}).empty());
}

// ---- Accounts left unclosed ---------------------------------------------------------------

class UnclosedAccounts;

// The postings are a function on the fixture because the cases build different months. A reference
// to the class declared above is enough here, while the lambdas in the case list need its full
// definition and so come after it.
struct Unclosed {
    const char* name;
    std::function<void(UnclosedAccounts&)> lines;
    const char* th2;   // the range ends in this month of 2023
    const char* kind;
    const char* named;  // the accounts the note names; none when no note is due
};

void PrintTo(const Unclosed& c, std::ostream* out) { *out << c.name; }

// The using-declarations make these protected helpers public, because the lambdas of the cases are
// not members and call them from outside.
class UnclosedAccounts : public StatementRunTest, public ::testing::WithParamInterface<Unclosed> {
  public:
    using StatementRunTest::copyMonth;
    using StatementRunTest::line;
    using StatementRunTest::novemberLines;
    using StatementRunTest::opening;
};

TEST_P(UnclosedAccounts, AreNamedInANoteBeforeThePreview) {
    const Unclosed& c = GetParam();
    c.lines(*this);
    // CountingReports takes the place of set.reports, which runBctc would pass, so bctc is called
    // directly below. For each report it keeps the number of boxes shown by that moment, and the
    // last check of this test rests on that number.
    testing::CountingReports reports(set.prompter);
    dialogs.then<KhoangThangBctc>(statementChoice("11", "2023", c.th2, "2023", c.kind));
    ASSERT_TRUE(bctc(set.context, reports, dialogs, statementBranches()));
    std::vector<std::string> boxes;
    for (const auto& box : set.prompter.boxes()) boxes.push_back(box.text);
    const std::string lead = testing::vniBytes("Các tài khoản loại 5 đến 9");
    // The note is looked up by its opening words, as it need not be the only box: TMBC, for one,
    // shows a box saying that no statement follows.
    const auto note = std::find_if(boxes.begin(), boxes.end(), [&](const std::string& box) {
        return box.starts_with(lead);
    });
    if (!c.named) {
        // The streamed text is evaluated only when the check fails, and in that case note points
        // at a real box and can be dereferenced.
        EXPECT_EQ(note, boxes.end()) << *note;
        return;
    }
    ASSERT_NE(note, boxes.end());
    EXPECT_EQ(*note, testing::vniBytes(std::string("Các tài khoản loại 5 đến 9 còn số dư cuối kỳ: ") +
                                       c.named +
                                       ". Hãy thực hiện bút toán kết chuyển trước khi lập báo cáo."));
    // One note names all the accounts together, so three open accounts must not lead to three
    // boxes.
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(),
                            [&](const std::string& box) { return box.starts_with(lead); }),
              1);
    // The statement is still made, after the note.
    ASSERT_FALSE(reports.shown.empty());
    // second is the number of boxes shown when the last report came, so the note at index i had
    // been shown by then if that number is greater than i. With the note as the first box, i is 0
    // and the number must be at least 1.
    EXPECT_GT(reports.shown.back().second, static_cast<size_t>(note - boxes.begin()));
}

INSTANTIATE_TEST_SUITE_P(
    Bctc, UnclosedAccounts,
    ::testing::Values(
        // November closed into 4212: 5111 and 911 end at 0, and 4212 is of class 4.
        Unclosed{"a closed month", [](auto& t) { t.novemberLines(); }, "11", "KQKD", nullptr},
        // Revenue, cost and an expense before the closing entries; the parents 511 and 642 are
        // not named, only the leaves that hold the balances, in account order.
        Unclosed{"a month not closed",
                 [](auto& t) {
                     // The month ends with 5111 at a credit of 200, 632 at a debit of 120 and 6421
                     // at a debit of 30. Credit and debit balances are named alike, and the codes
                     // sort as text, so 632 comes before 6421.
                     t.line(kNov, "131", "5111", "200", "KH02");
                     t.line(kNov, "6421", "1121", "30");
                     t.line(kNov, "632", "1561", "120");
                 },
                 "11", "CDKT", "5111, 632, 6421"},
        // Closed in part: what 911 took from 5111 leaves 911 itself with a balance.
        Unclosed{"a month closed in part",
                 [](auto& t) {
                     // 5111 has 200 on both sides and ends at 0. 911 keeps the credit of 200
                     // because no line takes it on to 4212.
                     t.line(kNov, "131", "5111", "200", "KH02");
                     t.line(kNov, "5111", "911", "200");
                 },
                 "11", "KQKD48", "911"},
        // A balance carried in from the opening counts too.
        Unclosed{"an opening on 911",
                 [](auto& t) { t.opening(kNov, "911", "0", "75"); }, "11", "LCTT", "911"},
        // The end of the range is what counts: November's revenue is closed in December.
        Unclosed{"closed in the range's last month",
                 [](auto& t) {
                     // The copy has to come before November's sale. Otherwise December would hold
                     // the sale as well, and 5111 would end at 400 - 200 = 200 in credit, which
                     // would call for a note.
                     t.copyMonth(kDec);
                     t.line(kNov, "131", "5111", "200", "KH02");
                     t.line(kDec, "5111", "911", "200");
                     t.line(kDec, "911", "4212", "200");
                 },
                 "12", "TKQT", nullptr},
        Unclosed{"a range ending before the closing",
                 [](auto& t) {
                     // The closing entry is on disk but lies after the end of the range, so 5111
                     // still has its credit of 200 when November ends.
                     t.copyMonth(kDec);
                     t.line(kNov, "131", "5111", "200", "KH02");
                     t.line(kDec, "5111", "911", "200");
                 },
                 "11", "KQKD", "5111"},
        // A kind without a statement makes no note.
        Unclosed{"TMBC", [](auto& t) { t.line(kNov, "131", "5111", "200", "KH02"); }, "11",
                 "TMBC", nullptr}),
    [](const ::testing::TestParamInfo<Unclosed>& info) {
        return "case" + std::to_string(info.index);
    });

// ---- Gathering ----------------------------------------------------------------------------

TEST_F(StatementRunTest, ARangeOfOneMonthGathersThatMonthWithItsOpenings) {
    novemberLines();
    ASSERT_TRUE(run("11", "2023", "11", "2023", "CDKT"));
    const auto accounts = rowsOf("TKTH", {"sotk", "sdno", "sdco"});
    auto chart =
        testing::openTableRows(data::periodFile(data(), "TK", kNov), {"sotk", "sdno", "sdco"});
    // This chart is read directly and not through rowsOf, so it is trimmed here; otherwise the
    // padding alone would make the comparison fail.
    for (auto& row : chart)
        for (auto& value : row) value = text::trimmed(value);
    // TKTH has to equal November's chart row for row: no account dropped, added or moved, and the
    // openings of the first month taken over unchanged.
    EXPECT_EQ(accounts, chart);
    // These are the five customers of the constructor, so the installed data adds none of its own.
    EXPECT_EQ(rowsOf("KHTH", {"makh"}).size(), 5u);
    const auto lines = rowsOf("CTCTTH", {"tkno", "tkco", "stno", "thang"});
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], (std::vector<std::string>{"1121", "131", "500", ""}));  // no month stamp
}

TEST_F(StatementRunTest, ElevenTwentyThreeToTwoTwentyFourGathersTheFourMonthsInOrder) {
    // All copies are made before the first posting, so each month holds its own line alone. The
    // amounts repeat the month numbers, 11, 12, 1 and 2, and so show in CTCTTH the order in which
    // the months were gathered.
    copyMonth(kDec);
    copyMonth(kJan);
    copyMonth(kFeb);
    line(kNov, "1121", "131", "11", "KH02");
    line(kDec, "1121", "131", "12", "KH02");
    line(kJan, "1121", "131", "1", "KH02");
    line(kFeb, "1121", "131", "2", "KH02");
    // An account and a customer that first come in January, each with an opening there.
    append(kJan, "TK",
           {{"sotk", "1389"}, {"tentk", "Moi"}, {"maxl", text::vni("Con")}, {"sdno", "999"}});
    // The account stands in January's chart and again in February's. Gathering must know it the
    // second time, and the opening of 999 must count in neither month, since the range opens in
    // November, where the account did not exist.
    append(kFeb, "TK",
           {{"sotk", "1389"}, {"tentk", "Moi"}, {"maxl", text::vni("Con")}, {"sdno", "999"}});
    customer(kJan, "KH09", "888", "0", "0", "0");
    customer(kFeb, "KH09", "888", "0", "0", "0");
    line(kFeb, "1389", "1121", "30");
    line(kFeb, "131", "5111", "70", "KH09");
    ASSERT_TRUE(run("11", "2023", "02", "2024", "CDKT"));

    std::vector<std::string> notes;
    for (const auto& note : set.prompter.notes()) notes.push_back(note.text);
    const std::string lead = text::vni("Chöông trình ñang toång hôïp soá lieäu ñeán thaùng: ");
    // One note for each month gathered, in the order of the range, with the year shown so that
    // 01/2024 follows 12/2023.
    EXPECT_EQ(notes, (std::vector<std::string>{lead + "11/2023", lead + "12/2023", lead + "01/2024",
                                               lead + "02/2024"}));
    ASSERT_EQ(set.prompter.notes().size(), 4u);
    EXPECT_EQ(set.prompter.notes()[0].mode, 0);
    EXPECT_EQ(set.prompter.notes()[0].timeoutMs, 1000);
    EXPECT_EQ(set.prompter.notes()[0].x, 205);
    EXPECT_EQ(set.prompter.notes()[0].y, 160);

    std::vector<std::string> amounts;
    for (const auto& row : rowsOf("CTCTTH", {"stno"})) amounts.push_back(row[0]);
    // Rows stand by month first and by posting order within a month: February brings 2, then 30,
    // then 70.
    EXPECT_EQ(amounts, (std::vector<std::string>{"11", "12", "1", "2", "30", "70"}));

    int seen = 0;
    for (const auto& row : rowsOf("TKTH", {"sotk", "sdno"}))
        if (row[0] == "1389") {
            ++seen;
            EXPECT_EQ(row[1], "0");
        }
    // Counting the rows catches an account entered twice, which the check on its opening alone
    // would let through.
    EXPECT_EQ(seen, 1);
    for (const auto& row : rowsOf("KHTH", {"makh", "sdno131", "sdno131ck"}))
        if (row[0] == "KH09") {
            // The opening of 888 in January and February is left out, so KH09 closes with nothing
            // but February's sale of 70.
            EXPECT_EQ(row, (std::vector<std::string>{"KH09", "0", "70"}));
        } else if (row[0] == "KH02") {
            // KH02's opening of 1000 is repeated in every copied month but counts once, from
            // November. The four receipts leave 974.
            EXPECT_EQ(row[2], std::to_string(1000 - 11 - 12 - 1 - 2));
        }

    // The new account's postings count in full, from a zero opening.
    for (const auto& row : testing::trialBalanceLines(ledger::trialBalanceFile(data())))
        if (row.starts_with("1389 ")) {
            // The six figures are opening, movement and closing, each as debit then credit. 1389
            // opens at 0 0, takes 30 0 from February's line and closes at 30 0.
            EXPECT_EQ(row, "1389 0 0 30 0 30 0");
        }
    // Its opening in January is named by the check, which goes on.
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"kqkt_tkcon", "cdkt"}));
}

struct ClosingCase {
    const char* code;
    std::vector<std::string> closings;  // sdno131ck sdco131ck sdno331ck sdco331ck
};

TEST_F(StatementRunTest, TheCustomersClosingsStandInKhthForTheBalanceSheetKinds) {
    novemberLines();
    // CDKT48 is asked for here, while most other tests ask for CDKT, so both balance sheet kinds
    // are seen to have the closings gathered.
    ASSERT_TRUE(run("11", "2023", "11", "2023", "CDKT48"));
    const std::vector<ClosingCase> cases = {
        {"KH01", {"0", "200", "0", "0"}},   // 300 debit less 500 received: a credit of 200
        {"KH02", {"1200", "0", "0", "0"}},  // 1000 and a sale of 200
        {"KH03", {"0", "400", "0", "0"}},  {"NCC1", {"0", "0", "0", "600"}},
        {"NCC2", {"0", "0", "50", "0"}},
    };
    const auto rows = rowsOf("KHTH", {"makh", "sdno131ck", "sdco131ck", "sdno331ck", "sdco331ck"});
    for (const ClosingCase& c : cases) {
        // Without this flag a customer missing from KHTH would go unnoticed, as the inner loop
        // would then compare nothing.
        bool found = false;
        for (const auto& row : rows)
            if (row[0] == c.code) {
                found = true;
                EXPECT_EQ(std::vector<std::string>(row.begin() + 1, row.end()), c.closings)
                    << c.code;
            }
        EXPECT_TRUE(found) << c.code;
    }
    // The progress form walked the customers in code order.
    bool walked = false;
    // Other steps may have shown progress forms too, so the customers' one is recognised by its
    // first message, which ends in KH01. The form counts up to 5, one step for each customer, and
    // its last message ends in NCC2.
    for (const auto& progress : set.prompter.progresses())
        if (!progress->messages.empty() &&
            progress->messages[0] ==
                text::vni("Chöông trình ñang toång hôïp soá dö coâng nôï khaùch haøng: ") +
                    "KH01") {
            walked = true;
            EXPECT_EQ(progress->upper, 5);
            EXPECT_EQ(progress->messages.back().substr(progress->messages.back().size() - 4),
                      "NCC2");
        }
    EXPECT_TRUE(walked);
}

// For each account the net is opening debit less opening credit, plus movement debit less movement
// credit. A net above zero goes to the debit side, one below zero to the credit side as a positive
// figure, and the other side is 0. In the last case 131 gives 50 - 20 + 10 - 30 = 10 and 331 gives
// 1 - 2 + 40 - 5 = 34, both in debit.
TEST(CustomerClosing, IsEachSidesNetWhenNotBelowZero) {
    using text::Decimal;
    struct Case {
        const char* name;
        // The movements come first and the openings after them; within both, the receivable stands
        // before the payable and debit before credit. All eight are plain numbers, so a swapped
        // pair would compile and give wrong closings.
        long long rDebit, rCredit, pDebit, pCredit, no131, co131, no331, co331;
        CustomerClosing expected;
    };
    const std::vector<Case> cases = {
        {"a debit receivable grows", 200, 0, 0, 0, 1000, 0, 0, 0, {1200, 0, 0, 0}},
        {"a debit receivable turns to credit", 0, 500, 0, 0, 300, 0, 0, 0, {0, 200, 0, 0}},
        {"a credit receivable stays", 0, 0, 0, 0, 0, 400, 0, 0, {0, 400, 0, 0}},
        {"settled exactly: both 0", 0, 300, 0, 0, 300, 0, 0, 0, {0, 0, 0, 0}},
        {"a payable paid in part", 0, 0, 100, 0, 0, 0, 0, 700, {0, 0, 0, 600}},
        {"both sides of both accounts", 10, 30, 40, 5, 50, 20, 1, 2, {10, 0, 34, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(customerClosing(c.rDebit, c.rCredit, c.pDebit, c.pCredit, c.no131, c.co131,
                                  c.no331, c.co331),
                  c.expected)
            << c.name;
}

TEST_F(StatementRunTest, TmbcGathersAndChecksOnly) {
    novemberLines();
    line(kNov, "511", "1121", "5");  // a parent account: named by the check
    ASSERT_TRUE(run("11", "2023", "11", "2023", "TMBC"));
    // Five lines from novemberLines and the one on 511. The check reports that line but does not
    // drop it from the gathered ones.
    EXPECT_EQ(rowsOf("CTCTTH", {"tkno"}).size(), 6u);
    EXPECT_FALSE(rowsOf("KQKT", {"ketqua"}).empty());
    EXPECT_EQ(shownNames(), std::vector<std::string>{"kqkt_tkcon"});
    // The check's report is for viewing only, whereas the balance sheet is shown with
    // PreviewThenPrint.
    EXPECT_EQ(set.reports.shown()[0].mode, report::ShowMode::PreviewOnly);
    // The values are parsed rather than compared with "0", so that the way a zero is written in
    // the table does not matter.
    for (const auto& row : rowsOf("KHTH", {"sdno131ck", "sdco131ck"}))  // none for this kind
        for (const std::string& value : row) EXPECT_TRUE(text::Decimal::parse(value)->isZero());
    // CDKT has to stay as installed, with every line at 0. Any figure here would mean that a
    // balance sheet had been worked out for a kind that has none.
    for (const auto& [code, figures] : testing::balanceSheetFigures(testing::cdktFile(data())))
        EXPECT_EQ(figures, (std::pair<long long, long long>{0, 0})) << code;
    EXPECT_FALSE(fs::exists(set.exportFolder() / "CTKT.DBF"));
}

// A kind with no statement says, once its months are gathered and checked, why none follows.
TEST_F(StatementRunTest, AKindWithNoStatementSaysWhyAfterTheCheck) {
    struct Case {
        const char* kind;
        const char* note;
    };
    const Case cases[] = {
        {"TMBC",
         "Thuyết minh báo cáo tài chính không do chương trình tính: các tháng đã được tổng hợp và "
         "kiểm tra, số liệu thuyết minh là số liệu của mẫu TMBCTC (cập nhật mẫu báo cáo)."},
        {"XYZ",
         "Không có báo cáo \"XYZ\": các tháng đã được tổng hợp và kiểm tra, không báo cáo nào "
         "được lập."},
    };
    novemberLines();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The boxes of both runs collect in the same prompter, so each case counts from the number
        // it found. Exactly one more box means that the reason is given once and nothing else is
        // said.
        const size_t before = set.prompter.boxes().size();
        ASSERT_TRUE(run("11", "2023", "11", "2023", c.kind));
        EXPECT_FALSE(rowsOf("CTCTTH", {"tkno"}).empty());  // gathered
        ASSERT_EQ(set.prompter.boxes().size(), before + 1);
        EXPECT_EQ(set.prompter.boxes().back().text, text::vniMessage(c.note));
    }
    EXPECT_TRUE(set.reports.shown().empty());  // a clean month: no check report, no statement
}

// ---- Kinds --------------------------------------------------------------------------------

TEST(StatementKinds, EachKindTakesItsBranch) {
    std::string taken;
    // Makes a branch that does no more than write its name into taken. The inner lambda refers to
    // the test's own string, so the branches must not outlive it.
    const auto named = [&taken](const char* name) {
        return [&taken, name](StatementRun&) {
            taken = name;
            return Status::ok();
        };
    };
    StatementBranches all;
    all.balanceSheet = named("balanceSheet");
    all.kqkd = named("kqkd");
    all.kqkd48 = named("kqkd48");
    all.kqkdMau2 = named("kqkdMau2");
    all.lctt = named("lctt");
    all.lcttGt = named("lcttGt");
    all.tkqt = named("tkqt");
    all.nsnn = named("nsnn");
    // The spaces around " KQKD " are ignored. TKQT and NSNN match by their beginning, so TKQT2 and
    // NSNNX take their branches too. The others must match whole: CDKT4, KQKDX and LCTTGT find
    // nothing although they come close. TMBC has no branch either, which is why it gathers and
    // checks without making a statement.
    const std::vector<std::pair<const char*, const char*>> cases = {{"CDKT", "balanceSheet"},
                                                                    {"CDKT48", "balanceSheet"},
                                                                    {" KQKD ", "kqkd"},
                                                                    {"KQKD48", "kqkd48"},
                                                                    {"KQKD_MAU2", "kqkdMau2"},
                                                                    {"LCTT", "lctt"},
                                                                    {"LCTT_GT", "lcttGt"},
                                                                    {"TKQT", "tkqt"},
                                                                    {"TKQT2", "tkqt"},
                                                                    {"NSNN", "nsnn"},
                                                                    {"NSNNX", "nsnn"},
                                                                    {"TMBC", ""},
                                                                    {"CDKT4", ""},
                                                                    {"KQKDX", ""},
                                                                    {"LCTTGT", ""},
                                                                    {"XYZ", ""},
                                                                    {"", ""}};
    shell::Session session;
    testing::ScriptedPrompter prompter;
    testing::RecordingFrame frame;
    shell::CommandRegistry registry;
    FixedClock clock(Date(2024, 1, 1));
    shell::ShellContext context{session, prompter, frame, registry, clock};
    report::RecordingReportService reports;
    // The range is left at its default and the kind empty, because the recording branches ignore
    // the run they are given.
    StatementRun run{context, reports, {}, ""};
    for (const auto& [kind, branch] : cases) {
        // Cleared before each kind; otherwise one without a branch would still show the name left
        // by the case before it.
        taken.clear();
        const StatementBranch* found = branchOf(all, kind);
        if (found) {
            ASSERT_TRUE((*found)(run));
        }
        EXPECT_EQ(taken, branch) << "kind \"" << kind << "\"";
    }
    EXPECT_EQ(branchOf(StatementBranches{}, "CDKT"), nullptr);  // a kind not built runs none
}

TEST(StatementKinds, TheCustomersClosingsAreGatheredForTheBalanceSheetAndTheIndirectCashFlow) {
    // The kind is compared whole once its spaces are trimmed: " CDKT " gathers the closings, but
    // LCTT_GT2 does not, though it begins with LCTT_GT.
    for (const char* kind : {"CDKT", "CDKT48", " CDKT ", "LCTT_GT"})
        EXPECT_TRUE(gathersCustomerClosings(kind)) << kind;
    for (const char* kind : {"KQKD", "LCTT", "TMBC", "NSNN", "TKQT", "LCTT_GT2", ""})
        EXPECT_FALSE(gathersCustomerClosings(kind)) << kind;
}

TEST(StatementKinds, TheKindBoxListsTheKindsAndTitlesTheirFamilies) {
    // The order of the kinds is part of the expectation, so adding or moving a kind means changing
    // this list as well.
    EXPECT_EQ(statementKindList(),
              (std::vector<std::string>{"CDKT", "KQKD", "LCTT", "TMBC", "TKQT", "NSNN", "KQKD_MAU2",
                                        "LCTT_GT", "CDKT48", "KQKD48"}));
    const std::vector<std::pair<const char*, const char*>> titles = {
        {"CDKT", "BAÛNG CAÂN ÑOÁI KEÁ TOAÙN"},
        {"CDKT48", "BAÛNG CAÂN ÑOÁI KEÁ TOAÙN"},
        {"KQKD_MAU2", "KEÁT QUAÛ HOAÏT ÑOÄNG KINH DOANH"},
        {"KQKD48", "KEÁT QUAÛ HOAÏT ÑOÄNG KINH DOANH"},
        {"LCTT_GT", "LÖU CHUYEÅN TIEÀN TEÄ"},
        {"TMBC", "THUYEÁT MINH BAÙO CAÙO TAØI CHÍNH"},
        {"TKQT", "TÔØ KHAI TÖÏ QUYEÁT TOAÙN THUEÁ TNDN"},
        {"NSNN", "TÌNH HÌNH THÖÏC HIEÄN NGHÓA VUÏ NSNN"},
    };
    // A title belongs to a family of kinds: CDKT48 has that of CDKT, and KQKD_MAU2 and KQKD48
    // share theirs.
    for (const auto& [kind, title] : titles)
        EXPECT_EQ(statementKindTitle(kind), text::vni(title)) << kind;
    // An unknown kind gets an empty title and no error, so a caller must be ready to show none.
    EXPECT_EQ(statementKindTitle("XYZ"), "");
}

TEST_F(StatementRunTest, BctcIsRegisteredWithItsDialogsVariables) {
    // The host is built on the set's context, so the programs it registers end up in set.registry,
    // where the test looks for them.
    testing::TestProgramHost host(set.context);
    registerStatementPrograms(host.host);
    const auto* runnable = set.registry.runnable("BCTC");
    ASSERT_NE(runnable, nullptr);
    // These are the values the user enters, in this order. btv is not among them, since it is the
    // outcome of the dialog and not an entry in it.
    EXPECT_EQ(runnable->fields, (std::vector<std::string>{"th1", "nm1", "th2", "nm2", "loaibc1"}));
    EXPECT_NE(set.registry.runnable("bang_cdps"), nullptr);
}

// ---- The balance sheet over the small month -----------------------------------------------

TEST_F(StatementRunTest, TheBalanceSheetShowsTheCustomersApartAndBalances) {
    novemberLines();
    ASSERT_TRUE(run("11", "2023", "11", "2023", "CDKT"));
    const auto figures = testing::balanceSheetFigures(testing::cdktFile(data()));
    using Pair = std::pair<long long, long long>;
    // 111 takes in 1121: 5000 at the opening, then 5000 + 500 - 100 = 5400.
    EXPECT_EQ(figures.at("111"), (Pair{5000, 5400}));
    EXPECT_EQ(figures.at("131"), (Pair{1300, 1200}));  // KH01's debit only at the opening
    EXPECT_EQ(figures.at("313"), (Pair{400, 600}));    // KH03, and KH01 once it turned
    // NCC1's credit is 700 less the 100 paid. NCC2's debit of 50 has no movement and stands apart
    // under 132; taken together, the two would show 650 and 550 here and nothing there.
    EXPECT_EQ(figures.at("312"), (Pair{700, 600}));
    EXPECT_EQ(figures.at("132"), (Pair{50, 50}));
    // The month's result, closed from 911 into 4212, so it has no opening.
    EXPECT_EQ(figures.at("420"), (Pair{0, 200}));
    // The opening is 5000 + 1300 + 50 = 6350 and the closing 5400 + 1200 + 50 = 6650. The other
    // side comes to the same: 400 + 700 + 5250, then 600 + 600 + 5250 + 200. Offsetting debtors
    // against creditors would lower both sides equally, so the equality of the two totals alone
    // would not reveal it.
    EXPECT_EQ(figures.at("270"), (Pair{6350, 6650}));
    EXPECT_EQ(figures.at("440"), figures.at("270"));

    // BANG_CDPS: 131 and 331 carry the customers' sums, debit and credit apart.
    for (const auto& row : testing::trialBalanceLines(ledger::trialBalanceFile(data()))) {
        if (row.starts_with("131 ")) {
            // The chart has a net 900 for 131; here it is 1300 less 400, and the closing is 1200
            // less 600. KH01 moves from the debit sum to the credit sum when its balance turns.
            EXPECT_EQ(row, "131 1300 400 200 500 1200 600");
        }
        if (row.starts_with("331 ")) {
            // The net 650 in credit appears as 50 and 700. The payment of 100 lowers the credit
            // sum to 600 and leaves NCC2's 50 untouched.
            EXPECT_EQ(row, "331 50 700 100 0 50 600");
        }
    }

    // November posts to leaf accounts only, so the check has nothing to show and the statement is
    // the sole report.
    ASSERT_EQ(shownNames(), std::vector<std::string>{"cdkt"});
    const auto& shown = set.reports.shown()[0];
    EXPECT_EQ(shown.mode, report::ShowMode::PreviewThenPrint);
    ASSERT_TRUE(shown.parameters.find("kybc"));
    EXPECT_EQ(*shown.parameters.find("kybc"), text::vni("Töø thaùng 11/2023 ñeán thaùng 11/2023"));
    // The export copy is CTKT, with the figures.
    const fs::path copy = table::resolveTableFile(set.exportFolder(), "CTKT.dbf");
    ASSERT_TRUE(fs::exists(copy));
    // The whole maps are compared, so a line missing from the copy fails the test as well as a
    // wrong figure.
    EXPECT_EQ(testing::balanceSheetFigures(copy), figures);
}

TEST_F(StatementRunTest, BothKindsGiveTheSameFiguresOnTheirOwnLayouts) {
    novemberLines();
    ASSERT_TRUE(run("11", "2023", "11", "2023", "CDKT"));
    const auto full = testing::balanceSheetFigures(testing::cdktFile(data()));
    // The second run works over the tables the first one filled. Equal figures therefore also show
    // that a run starts afresh: lines gathered on top of the old ones, or amounts added to those
    // in CDKT, would give other results.
    ASSERT_TRUE(run("11", "2023", "11", "2023", "CDKT48"));
    EXPECT_EQ(testing::balanceSheetFigures(testing::cdktFile(data())), full);
    EXPECT_EQ(shownNames(), (std::vector<std::string>{"cdkt", "cdkt48"}));
}

TEST_F(StatementRunTest, ALeafWithABlankKindIsListedButNotSummed) {
    novemberLines();
    // 1111 gets an opening before its kind is blanked, so that there is an amount that could
    // wrongly reach the sum.
    opening(kNov, "1111", "77", "0");
    auto chart = table::Table::open(data::periodFile(data(), "TK", kNov), &data::accountLayout(),
                                    table::OpenMode::ReadWrite);
    ASSERT_TRUE(chart);
    ASSERT_TRUE((*chart)->setOrder("sotk"));
    ASSERT_TRUE((*chart)->seek(text::padRight("1111", 8), table::SeekMode::Exact));
    ASSERT_TRUE((*chart)->replace("maxl", ""));
    ASSERT_TRUE((*chart)->close());
    ASSERT_TRUE(run("11", "2023", "11", "2023", "CDKT"));
    // Stays false both when 1111 has no row and when the row has other figures. The 77 must be
    // carried from opening to closing unchanged.
    bool listed = false;
    for (const auto& row : testing::trialBalanceLines(ledger::trialBalanceFile(data())))
        if (row.starts_with("1111 ")) listed = row == "1111 77 0 0 0 77 0";
    EXPECT_TRUE(listed);
    // This is the 5000 of 1121 alone; 5077 would mean that 1111 had been summed too.
    EXPECT_EQ(testing::balanceSheetFigures(testing::cdktFile(data())).at("111").first, 5000);
}

TEST_F(StatementRunTest, ATemplateOfItsOwnRangesFrom331To338And211) {
    // A template of three lines in place of the installed one.
    {
        // The inner braces end the life of this handle, so the run opens a file that is already
        // closed and holds the new lines.
        auto cdkt = table::Table::open(testing::cdktFile(data()), &data::balanceSheetLayout(),
                                       table::OpenMode::ReadWrite);
        ASSERT_TRUE(cdkt);
        // The installed lines have to go first, or the figures would mix them with the three
        // below. 300 and 222 read ranges of accounts, from tutk to dentk, while 900 adds up other
        // lines, from maso 222 to 300, a range that does not include 900 itself.
        ASSERT_TRUE((*cdkt)->zap());
        for (const Fields& fields :
             {Fields{{"maso", "300"}, {"tutk", "331"}, {"dentk", "338"}},
              Fields{{"maso", "222"}, {"tutk", "211"}, {"dentk", "211"}},
              Fields{{"maso", "900"}, {"tumaso", "222"}, {"denmaso", "300"}}}) {
            ASSERT_TRUE((*cdkt)->append());
            writeFields(**cdkt, fields);
        }
        ASSERT_TRUE((*cdkt)->close());
    }
    opening(kNov, "2111", "800", "0");
    opening(kNov, "3388", "0", "90");
    opening(kNov, "3335", "15", "0");
    line(kNov, "2112", "1121", "60");
    line(kNov, "1121", "3388", "10");
    ASSERT_TRUE(run("11", "2023", "11", "2023", "CDKT"));
    const auto figures = testing::balanceSheetFigures(testing::cdktFile(data()));
    using Pair = std::pair<long long, long long>;
    // 331 (the suppliers' 700 credit, 50 debit) to 338 (3335's debit, 3388's credit).
    EXPECT_EQ(figures.at("300"), (Pair{700 - 50 - 15 + 90, 700 - 50 - 15 + 100}));
    // A range from 211 to 211 takes in the leaves 2111 and 2112: 800 at the opening, and 800 + 60
    // at the closing.
    EXPECT_EQ(figures.at("222"), (Pair{800, 860}));
    EXPECT_EQ(figures.at("900"), (Pair{800 + 725, 860 + 735}));
}

}  // namespace
}  // namespace quvel::statements
