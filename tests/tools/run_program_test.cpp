// quvel-dataset run: a registered program run headless on a data set gives what the program's own
// path gives, its dialog answered from FIELD=VALUE and its reports written as PDF.
#include "quvel-dataset/run_program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include "data/customer_tables.h"
#include "data/layout_registry.h"
#include "data/list_report_tables.h"
#include "data/print_tables.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "quvel-dataset/demo_vouchers.h"
#include "quvel-dataset/run_tool.h"
#include "shell/run_command.h"
#include "shell/main/shell_programs.h"
#include "shell/roll/roll_fixture.h"
#include "shell/start/khoi_tao.h"
#include "support/headless_run.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "support/test_program_host.h"
#include "support/voucher_month.h"
#include "support/recording_frame.h"

namespace quvel::dataset {
namespace {

namespace fs = std::filesystem;
using testing::VoucherMonth;

using Outcome = testing::HeadlessOutcome;
using testing::pdfText;

Outcome run(const fs::path& root, std::vector<std::string> args) {
    return testing::runHeadless(root, std::move(args));
}

// The tables hold text in the VNI code, so names are encoded before they are stored or compared
// with stored fields. A failed encoding fails the test and gives an empty string.
std::string vni(std::string_view utf8) {
    auto bytes = text::encode(text::Code::Vni, utf8);
    EXPECT_TRUE(bytes) << bytes.message();
    return bytes ? *bytes : std::string();
}

// Read in binary mode so that the bytes come back unchanged; a file that cannot be opened gives an
// empty string.
std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The table's rows, field by field as stored without the blanks at their ends, in physical order.
std::vector<std::vector<std::string>> rows(const fs::path& file,
                                           const std::vector<std::string>& fields) {
    std::vector<std::vector<std::string>> result;
    // Read only, so that looking at a table between two steps of a test cannot alter it.
    auto opened = table::Table::open(file, nullptr, table::OpenMode::ReadOnly);
    EXPECT_TRUE(opened) << opened.message();
    // The failure is already recorded, so the caller gets no rows instead of a null table being
    // read.
    if (!opened) return result;
    for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip()) {
        std::vector<std::string> row;
        for (const auto& field : fields) row.push_back(text::trimmed((*opened)->getString(field)));
        result.push_back(row);
    }
    return result;
}

// The files of the data folder that belong to the month (CT042024.DBF, ...), by upper-cased name.
std::set<std::string> monthFiles(const fs::path& dataFolder, data::Period month) {
    // For April 2024 the tag is "042024", the form in which the month stands in the file names.
    const std::string tag = data::monthText(month) + data::yearText(month);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataFolder)) {
        // The tag is all digits, so the upper-casing does not affect the match; it makes the names
        // from two folders comparable.
        const std::string name = text::upperAscii(entry.path().filename().string());
        if (entry.is_regular_file() && name.find(tag) != std::string::npos) names.insert(name);
    }
    return names;
}

// Reads one field of the first row of the settings table, without its end blanks. A table with no
// rows gives the same empty text as a blank field.
std::string settingText(const fs::path& dataFolder, std::string_view field) {
    auto settings =
        rows(table::resolveTableFile(dataFolder, "BienChung.dbf"), {std::string(field)});
    return settings.empty() ? std::string() : settings[0][0];
}

using RecordingFrame = quvel::testing::RecordingFrame;

// Every test gets a data set of its own, so a roll or a changed setting in one test cannot reach
// another. The data folder lies directly below the root, and PDF below the root is where reports
// go when no other folder is asked for.
class RunProgramTest : public ::testing::Test {
  protected:
    fs::path root() const { return m_month.dataFolder().parent_path(); }
    fs::path pdf(const std::string& name) const { return root() / "PDF" / name; }

    VoucherMonth m_month;  // March 2024
};

// Rolls the same starting data twice, once through the command line and once through the shell's
// command runner, and then compares the April files byte for byte.
TEST_F(RunProgramTest, TheMonthRollGivesTheNextMonthThatTheMenusRollGives) {
    ASSERT_TRUE(fillDemoMonth(root(), 14));
    testing::TempDir copy;
    // The copy has to be taken before the first roll, which changes the data folder; afterwards
    // the two paths would no longer start from the same state.
    fs::copy(root(), copy / "root", fs::copy_options::recursive);
    const fs::path other = copy / "root" / "DDATA1";

    const Outcome headless = run(root(), {"ThangTiep", "--today", "05/04/2024"});
    ASSERT_EQ(headless.status, kExitOk) << headless.err;
    // The question of making the month, taken with its default button, and the note of the move.
    EXPECT_NE(headless.out.find("question: Tháng 04/2024 chưa có số liệu"), std::string::npos)
        << headless.out;
    // "Dong y" is the yes answer: with no --answer given, the box's default button is taken.
    EXPECT_NE(headless.out.find("-> Dong y"), std::string::npos);

    // The program's path on the copy: the registered program through the menus' runner.
    shell::StartupOutcome started = shell::KhoiTao(copy / "root" / "DCODE" / "quvel", {});
    ASSERT_TRUE(started.session) << started.reason;
    testing::ScriptedPrompter prompter;  // Enter on every box
    RecordingFrame frame;
    shell::CommandRegistry registry;
    // The same day as --today above, so that the date cannot be a cause of difference between the
    // two runs.
    const FixedClock clock(Date(2024, 4, 5));
    shell::ShellContext context{*started.session, prompter, frame, registry, clock};
    testing::TestProgramHost hosted(context);
    // PCommand finds ThangTiep through the registry, so the programs must be registered before it
    // is called.
    shell::registerShellPrograms(hosted.host);
    shell::PCommand(context, "DO ThangTiep");
    EXPECT_EQ(frame.calls, (std::vector<bool>{true, false}));

    const std::set<std::string> made = monthFiles(m_month.dataFolder(), {4, 2024});
    // Without a lower bound, two rolls that made nothing would give two empty sets and pass as
    // equal.
    EXPECT_GE(made.size(), 6u);
    EXPECT_EQ(made, monthFiles(other, {4, 2024}));
    for (const std::string& name : made)
        EXPECT_EQ(fileBytes(m_month.dataFolder() / name), fileBytes(other / name)) << name;
    // The roll also moves the working month in the settings, from 03 to 04, and has to do so on
    // both paths.
    for (const fs::path& folder : {m_month.dataFolder(), other}) {
        EXPECT_EQ(settingText(folder, "thang"), "04");
        EXPECT_EQ(settingText(folder, "nam"), "2024");
    }
}

TEST_F(RunProgramTest, TheMonthRollChargesNoAssetFileAgainOnceItsCostIsDepreciated) {
    // The last month of a 36-month life: what is left of the cost is charged this month.
    testing::addRows(m_month.dataFolder(), "KHTS", {3, 2024},
                     {{{"mahoso", "0001"}, {"mappkh", "01"}, {"soluong", "1"},
                       {"thanhtien", "36000000"}, {"sothangkh", "36"}, {"tgdakh", "35"},
                       {"hmlkktcq", "35000000"}, {"hmlk_dn", "24000000"}, {"khkn", "1000000"},
                       {"gtcl", "1000000"}, {"gtclcks", "0"}}});
    const Outcome headless = run(root(), {"ThangTiep", "--today", "05/04/2024"});
    ASSERT_EQ(headless.status, kExitOk) << headless.err;
    // The roll writes April's asset file from March's, so the effect of the last charge is read
    // there.
    const auto april = rows(data::periodFile(m_month.dataFolder(), "KHTS", {4, 2024}),
                            {"hmlkktcq", "tgdakh", "khkn", "gtclcks"});
    ASSERT_EQ(april.size(), 1u);
    // 36000000 over 36 months is 1000000 a month. March starts with 35000000 charged in 35 months,
    // so the last charge gives 36000000 and 36; the next charge and the remaining value are then
    // both 0.
    EXPECT_EQ(std::stoll(april[0][0]), 36000000);
    EXPECT_EQ(std::stoll(april[0][1]), 36);
    EXPECT_EQ(std::stoll(april[0][2]), 0);
    EXPECT_EQ(std::stoll(april[0][3]), 0);
}

// Answer 0 is Khong (no). Declining is a normal end, so the status is still kExitOk, but no April
// file may appear and the working month must stay 03.
TEST_F(RunProgramTest, AQuestionTakesTheAnswerGiven) {
    const Outcome declined = run(root(), {"ThangTiep", "--today", "05/04/2024", "--answer", "0"});
    ASSERT_EQ(declined.status, kExitOk) << declined.err;
    EXPECT_NE(declined.out.find("-> Khong"), std::string::npos) << declined.out;
    EXPECT_TRUE(monthFiles(m_month.dataFolder(), {4, 2024}).empty());
    EXPECT_EQ(settingText(m_month.dataFolder(), "thang"), "03");
}

TEST_F(RunProgramTest, AnAnswerTheQuestionDoesNotOfferIsNamedWithTheAnswerTaken) {
    // The month roll asks yes or no: -1 (Bo qua) is not among its buttons, so the box's default
    // answers, and the line says so.
    const Outcome asked = run(root(), {"ThangTiep", "--today", "05/04/2024", "--answer", "-1"});
    // -1 is a value the option accepts, unlike 2 in the refused commands below, so a box without
    // that button does not make the command fail.
    ASSERT_EQ(asked.status, kExitOk) << asked.err;
    EXPECT_NE(asked.out.find("-> Dong y (the box has no Bo qua for --answer -1; its default "
                             "answered)"),
              std::string::npos)
        << asked.out;
}

TEST_F(RunProgramTest, TheCustomerListFillsItsWorkTableAndWritesItsReport) {
    // Added out of code order, so that the sorted work table below cannot come merely from the
    // order of entry.
    m_month.addCustomer("KH003", vni("Xí nghiệp In Đồng Tháp"));
    m_month.addCustomer("KH001", vni("Cửa hàng Bách hóa Ánh Dương"));
    m_month.addCustomer("KH002", vni("Hợp tác xã Phước Hưng"));

    // Both ends of the range belong to it: KH001 and KH002 are each listed.
    const Outcome listed = run(root(), {"dmkh", "makh1=KH001", "makh2=KH002"});
    ASSERT_EQ(listed.status, kExitOk) << listed.err;

    // The customers of the range in code order, numbered from 1; KH003 lies outside it.
    const fs::path work = table::resolveTableFile(m_month.dataFolder(), "DMKH.DBF");
    EXPECT_EQ(
        rows(work, {"stt", "makh", "tenkh"}),
        (std::vector<std::vector<std::string>>{{"1", "KH001", vni("Cửa hàng Bách hóa Ánh Dương")},
                                               {"2", "KH002", vni("Hợp tác xã Phước Hưng")}}));
    // The range is remembered as the dialog's OK remembers it.
    EXPECT_EQ(settingText(m_month.dataFolder(), "tumakh"), "KH001");
    // The settings keep the range under names other than the dialog's: makh1 as tumakh and makh2
    // as denmakh.
    EXPECT_EQ(settingText(m_month.dataFolder(), "denmakh"), "KH002");

    ASSERT_TRUE(fs::exists(pdf("DMKH.pdf")));
    EXPECT_NE(listed.out.find("DMKH.pdf"), std::string::npos);
    // The text taken from the PDF is compared as UTF-8, so the names are not passed through vni()
    // here as they are for the table.
    const std::string shown = pdfText(pdf("DMKH.pdf"));
    EXPECT_NE(shown.find("Cửa hàng Bách hóa Ánh Dương"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Xí nghiệp In Đồng Tháp"), std::string::npos);
}

// The "out" folder does not exist beforehand, so the command has to make it. The default PDF
// folder must not even be created.
TEST_F(RunProgramTest, AnotherPdfFolderTakesTheReports) {
    testing::TempDir elsewhere;
    const Outcome listed =
        run(root(), {"dmtk", "sotk1=111", "sotk2=112", "--pdf", (elsewhere / "out").string()});
    ASSERT_EQ(listed.status, kExitOk) << listed.err;
    EXPECT_TRUE(fs::exists(elsewhere / "out" / "DMTK.pdf"));
    EXPECT_FALSE(fs::exists(root() / "PDF"));
    const auto accounts = rows(table::resolveTableFile(m_month.dataFolder(), "DMTK.DBF"), {"sotk"});
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(accounts.empty());
    // Tested by prefix, so that codes longer than three digits within the range from 111 to 112
    // pass as well.
    for (const auto& account : accounts) EXPECT_TRUE(account[0].starts_with("11")) << account[0];
}

TEST_F(RunProgramTest, AWrongCommandIsRefusedBeforeAnythingRuns) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> told;  // in the message on the standard error
    };
    // Fields go by the dialog's names: tumakh is the settings' name for the value that dmkh calls
    // makh1, so it is refused and the right names are listed. The other cases cover an unknown or
    // missing program, an argument without "=", an answer outside 1, 0 and -1, and a day the
    // calendar does not have.
    const Case cases[] = {
        {{"dmkh", "tumakh=KH001"}, {"unknown field \"tumakh\"", "makh1, makh2"}},
        {{"dmtk", "cap1=C"}, {"unknown field \"cap1\"", "sotk1, sotk2"}},
        {{"ThangTiep", "thang=04"}, {"ThangTiep takes no fields"}},
        {{"BC51_khac", "sophieu=0001"}, {"sophieut", "sophieuk"}},
        {{"nosuch"}, {"no program \"nosuch\"", "dmkh", "ThangTiep", "BC51_khac"}},
        {{"--today", "05/04/2024"}, {"the program's name is missing", "Usage:"}},
        {{"dmkh", "makh1"}, {"\"makh1\" is no FIELD=VALUE"}},
        {{"dmkh", "--answer", "2"}, {"--answer 2"}},
        {{"ThangTiep", "--today", "31/02/2024"}, {"--today 31/02/2024"}},
    };
    for (const Case& c : cases) {
        const Outcome refused = run(root(), c.args);
        EXPECT_EQ(refused.status, kExitBadCommand) << c.args[0];
        for (const std::string& part : c.told)
            EXPECT_NE(refused.err.find(part), std::string::npos) << refused.err;
        // Questions, notes and messages of a running program go to the standard output, so an
        // empty one goes with a refusal made before the program started.
        EXPECT_TRUE(refused.out.empty()) << refused.out;
    }
}

TEST_F(RunProgramTest, ARefusedCommandLineEndsWithWhatWasWrong) {
    // The usage may come with it, but the last line says what was wrong, so that the tail of a
    // terminal or a log shows it.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"dmkh", "--answer", "2"}, "--answer 2: 1 (Dong y), 0 (Khong) or -1 (Bo qua) is needed"},
        {{"dmkh", "--answer=yes"}, "--answer yes: 1 (Dong y), 0 (Khong) or -1 (Bo qua) is needed"},
        {{"dmkh", "--answer"}, "--answer: a value is missing"},
        {{"dmkh", "--today", "31/02/2024"}, "--today 31/02/2024"},
        {{"--today", "05/04/2024"}, "the program's name is missing"},
    };
    for (const auto& [args, told] : cases) {
        const Outcome refused = run(root(), args);
        EXPECT_EQ(refused.status, kExitBadCommand) << told;
        ASSERT_FALSE(refused.err.empty()) << told;
        // The closing newline is cut off first, or the search for the last newline would find that
        // one and leave an empty line. For "a\nb\n" this gives "a\nb".
        std::string last = refused.err.substr(0, refused.err.size() - 1);
        // Takes what follows the last newline, "b" in that example. When the message is a single
        // line, rfind gives npos, and npos + 1 wraps round to 0, so the whole line is kept.
        last = last.substr(last.rfind('\n') + 1);
        EXPECT_TRUE(last.starts_with("quvel-dataset: ")) << refused.err;
        EXPECT_NE(last.find(told), std::string::npos) << refused.err;
    }
    // Checked once after all the cases: none of the refused commands may have written a report or
    // moved the working month.
    EXPECT_FALSE(fs::exists(root() / "PDF"));
    EXPECT_EQ(settingText(m_month.dataFolder(), "thang"), "03");
}

// The help wins over the program named beside it. Since it was asked for, it ends with kExitOk and
// goes to the standard output, whereas the usage that comes with a refusal goes to the standard
// error.
TEST_F(RunProgramTest, HelpShowsTheUsageAndRunsNothing) {
    const Outcome help = run(root(), {"dmkh", "--help"});
    EXPECT_EQ(help.status, kExitOk);
    EXPECT_NE(help.out.find("quvel-dataset run --root DIR PROGRAM [FIELD=VALUE ...]"),
              std::string::npos)
        << help.out;
    EXPECT_FALSE(fs::exists(root() / "PDF"));
}

// The code is longer than the 15 that the variable holds, and it is refused instead of being cut
// to fit.
TEST_F(RunProgramTest, AValueItsVariableCannotHoldCancelsTheDialog) {
    const Outcome refused = run(root(), {"dmkh", "makh1=KH0000000000000001"});
    EXPECT_EQ(refused.status, kExitBadCommand);
    EXPECT_NE(refused.err.find("makh1=KH0000000000000001: at most 15"), std::string::npos)
        << refused.err;
    EXPECT_FALSE(fs::exists(root() / "PDF"));
    // A cancelled dialog remembers nothing, so the start of the range stays blank, unlike after
    // the OK in the customer list test.
    EXPECT_EQ(settingText(m_month.dataFolder(), "tumakh"), "");
}

TEST_F(RunProgramTest, AHeldDataFolderIsRefused) {
    // The lock is held by this variable until the test ends, so the command meets a folder already
    // in use.
    auto lock = table::FolderLock::acquire(m_month.dataFolder());
    ASSERT_TRUE(lock) << lock.message();
    const Outcome refused = run(root(), {"dmkh"});
    // The command line itself is in order, so this is kExitFailed and not kExitBadCommand.
    EXPECT_EQ(refused.status, kExitFailed);
    EXPECT_NE(refused.err.find("another copy of the program"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(root() / "PDF"));
}

TEST_F(RunProgramTest, TheVoucherPrintWritesBothCopiesOfTheKindsLayout) {
    ASSERT_TRUE(fillDemoMonth(root(), 7));  // one voucher of each kind, each numbered 0001
    // The field is both the name given on the command line and the CT column that holds the
    // voucher number. The layout gives the PDF its name, and loaict is the print code expected in
    // ND11.
    struct Case {
        const char* field;
        const char* layout;
        const char* loaict;
    };
    // The two kinds print on different layouts, so the second case's files cannot be mistaken for
    // the first's.
    const Case cases[] = {
        {"sophieut", "phieuthu", ""},
        {"sophieubt", "phieu_ht", "BT"},
    };
    for (const Case& c : cases) {
        const Outcome printed = run(root(), {"BC51_khac", std::string(c.field) + "=0001"});
        ASSERT_EQ(printed.status, kExitOk) << printed.err;
        EXPECT_NE(printed.out.find("note: Nhấn biểu tượng máy in lần nữa để in liên 2"),
                  std::string::npos)
            << printed.out;
        const std::string layout = c.layout;
        EXPECT_TRUE(fs::exists(pdf(layout + ".pdf"))) << layout;
        EXPECT_TRUE(fs::exists(pdf(layout + "_2.pdf"))) << layout;
        // Exactly two copies are wanted: phieuthu.pdf and phieuthu_2.pdf for the first case, with
        // no third.
        EXPECT_FALSE(fs::exists(pdf(layout + "_3.pdf"))) << layout;

        // ND11 holds the voucher's header: its number, its kind's print code and its amount.
        const std::string field = c.field;
        // Stays empty until the voucher is found, which tells a missing voucher from one with an
        // amount of zero.
        std::optional<text::Decimal> amount;
        auto ct = table::Table::open(m_month.file("CT"), data::findLayout("CT"),
                                     table::OpenMode::ReadOnly);
        ASSERT_TRUE(ct) << ct.message();
        // Every kind has a voucher 0001, so the number alone would not tell them apart; it is
        // looked for in the column of the kind being printed.
        for ((*ct)->goTop(); !(*ct)->eof(); (*ct)->skip())
            if (text::trimRight((*ct)->getString(field)) == "0001")
                amount = (*ct)->getNumber("sotien");
        // Stops the test here if no row matched, because the amount is dereferenced further down.
        ASSERT_TRUE(amount) << field;
        const fs::path nd11 = table::resolveTableFile(m_month.dataFolder(), "ND11.DBF");
        // A single row is expected in the second case too, so each print has to replace the header
        // left by the one before.
        EXPECT_EQ(rows(nd11, {"sophieu", "loaict"}),
                  (std::vector<std::vector<std::string>>{{"0001", c.loaict}}))
            << field;
        auto header = table::Table::open(nd11, nullptr, table::OpenMode::ReadOnly);
        ASSERT_TRUE(header) << header.message();
        (*header)->goTop();
        // Without a current row there would be no amount to compare, so the test stops first.
        ASSERT_FALSE((*header)->eof());
        // The header's total must equal the amount read from the voucher's own row in CT, so no
        // figure has to be written into the test.
        EXPECT_EQ((*header)->getNumber("tongcong"), *amount) << field;
        EXPECT_NE(pdfText(pdf(layout + ".pdf")).find("0001"), std::string::npos) << layout;
    }
}

TEST_F(RunProgramTest, AVoucherTheMonthLacksIsAFailure) {
    // The field is a known one and only the voucher is lacking, so the program does start: its
    // message comes on the standard output and the status is kExitFailed.
    const Outcome missing = run(root(), {"BC51_khac", "sophieuc=0042"});
    EXPECT_EQ(missing.status, kExitFailed);
    EXPECT_NE(
        missing.out.find("message: BC51_khac: the working month has no voucher sophieuc 0042"),
        std::string::npos)
        << missing.out;
    // The failure comes before any report is begun, so not even the folder is made.
    EXPECT_FALSE(fs::exists(root() / "PDF"));
}

}  // namespace
}  // namespace quvel::dataset
