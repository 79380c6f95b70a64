// Every program that commits several tables, killed (SIGKILL) at each step of its commit and
// of its staged writes: after each kill every table of the data folder opens; once a program
// has started over the folder again, the tables the program changes are all as before or all as
// after, row for row; and the next run of the same program succeeds. The programs run headless
// as quvel-dataset runs them, on a small demo month.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"
#include "shell/staged_tables.h"
#include "shell/unfinished_writes.h"
#include "platform/sheet/biff_writer.h"
#include "platform/sheet/compound_file_writer.h"
#include "support/kill_steps.h"
#include "support/temp_dir.h"

namespace quvel::closing {
namespace {

namespace fs = std::filesystem;

// Every visible row of every table of the folder, by upper-case file name.
using Snapshot = std::map<std::string, std::vector<std::string>>;

Snapshot snapshot(const fs::path& dataFolder) {
    Snapshot tables;
    for (const auto& entry : fs::directory_iterator(dataFolder)) {
        if (!entry.is_regular_file() || text::upperAscii(entry.path().extension().string()) != ".DBF")
            continue;
        auto opened = table::Table::open(entry.path());
        EXPECT_TRUE(opened) << opened.message();
        if (!opened) continue;
        std::vector<std::string>& rows = tables[text::upperAscii(entry.path().filename().string())];
        for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip()) {
            std::string row;
            for (const std::string& value : (*opened)->row().values) row += value + '|';
            rows.push_back(std::move(row));
        }
    }
    return tables;
}

struct Headless {
    int exit;
    std::string err;  // what the run printed: its messages, then its errors
};

// A command of the data-set tool ("run", "demo", ...) over `root`.
Headless runTool(const fs::path& root, const std::vector<std::string>& command) {
    std::vector<std::string> args{command.front(), "--root", root.string()};
    args.insert(args.end(), command.begin() + 1, command.end());
    std::ostringstream out, err;
    const int exit = dataset::runTool(args, out, err, dataset::builtInResources());
    return {exit, out.str() + err.str()};
}

Headless runHeadless(const fs::path& root, std::vector<std::string> program) {
    program.insert(program.begin(), "run");
    return runTool(root, program);
}

// A balance-sheet workbook of two lines, as cn_mau_bctc reads CDKT.xls.
void writeBalanceSheetWorkbook(const fs::path& dataFolder) {
    using sheet::BiffCell;
    auto t = [](const char* shown) { return BiffCell::ofText(text::vni(shown)); };
    auto n = [](double value) { return BiffCell::ofNumber(value); };
    const sheet::BiffRows rows = {
        {t("Phaàn"), t("Chæ tieâu"), t("Maõ soá"), t("T.minh"), t("Ghi chuù"), t("Töø MS"),
         t("Ñeán MS"), t("Töø TK"), t("Ñeán TK")},
        {t("A"), t("Tieàn"), n(110), t("V.01"), BiffCell{}, BiffCell{}, BiffCell{}, t("111"),
         t("113")},
        {t("A"), t("Toång taøi saûn"), n(270), BiffCell{}, t("TONG"), n(100), n(260)},
    };
    const std::string bytes =
        sheet::writeCompoundFile({{"Book", sheet::biff5Workbook(rows)}}).bytes;
    std::ofstream(dataFolder / "CDKT.xls", std::ios::binary) << bytes;
}

struct Committing {
    const char* name;
    std::vector<std::string> program;
    // Commands of the data-set tool run before the change, on the demo month (what the change
    // needs to exist).
    std::vector<std::vector<std::string>> before;
    // Writes what else the change needs into the data folder (a workbook, a fault to repair).
    void (*prepare)(const fs::path& dataFolder) = nullptr;
    // Tables the program writes outside its commit besides the settings (work tables): each
    // must open, but they need not move with the others.
    std::vector<std::string> outside;
    // Tables it must change, so the check covers them (the shift's headers and lines).
    std::vector<std::string> changes;
    // A table it replaces, which another program may hold open for writing.
    std::string replaces;
};

void PrintTo(const Committing& c, std::ostream* out) { *out << c.name; }

// A posting line whose voucher has no header: the data check deletes it after its question.
void addLineWithoutHeader(const fs::path& dataFolder) {
    auto lines = table::Table::open(table::resolveTableFile(dataFolder, "CTCT032024.DBF"), nullptr,
                                    table::OpenMode::ReadWrite);
    ASSERT_TRUE(lines) << lines.message();
    (*lines)->goTop();
    table::RowValues row = (*lines)->row();
    for (size_t i = 0; i < row.names.size(); ++i)
        if (text::upperAscii(row.names[i]) == "SOCT") row.values[i] = "9999";
    ASSERT_TRUE((*lines)->appendRow(row));
    ASSERT_TRUE((*lines)->close());
}

// The data check's result and book work tables are emptied and refilled apart from its commit.
const std::vector<std::string> kCheckWorkTables{"KQKT.DBF", "KQKT1.DBF", "KQKT2.DBF",
                                                "SOCAI_CT.DBF", "SOQUY.DBF"};

const Committing kCommitting[] = {
    {"closing", {"thuchien_buttoan_kctd", "ngay1=31/03/2024"}, {}, nullptr, {}, {}, "CTCT032024.DBF"},
    {"undo",
     {"huybo_buttoan_kctd"},
     {{"run", "thuchien_buttoan_kctd", "ngay1=31/03/2024"}},
     nullptr,
     {},
     {},
     "CT032024.DBF"},
    {"shift",
     {"chinh_sophieu", "loaict1=PT", "sophieu1=1", "sophieu2=9999", "tang_giam=+3", "--answer",
      "1"},
     {},
     nullptr,
     {},
     {"CT032024.DBF", "CTCT032024.DBF"},
     "CTCT032024.DBF"},
    {"reload", {"cn_mau_bctc", "loaibc1=CDKT", "--answer", "1"}, {}, writeBalanceSheetWorkbook, {}, {}, "CDKT.DBF"},
    {"roll_new", {"ThangTiep", "--answer", "1", "--today", "02/04/2024"}, {}},
    {"roll_existing",
     {"ThangTiep", "--answer", "1", "--today", "02/04/2024"},
     {{"run", "ThangTiep", "--answer", "1", "--today", "02/04/2024"},
      {"run", "ThangTruoc", "--answer", "1", "--today", "02/04/2024"},
      {"demo", "--vouchers", "10"}},
     nullptr,
     {},
     {},
     "TK042024.DBF"},
    {"check_repairs",
     {"kiemtra", "--answer", "1"},
     {},
     addLineWithoutHeader,
     kCheckWorkTables,
     {"CTCT032024.DBF"},
     "CTCT032024.DBF"},
};

class CommitKill : public ::testing::TestWithParam<Committing> {
  protected:
    static void SetUpTestSuite() {
        s_demo = new testing::TempDir;
        dataset::CreateOptions options;
        options.root = s_demo->path() / "root";
        options.company = "Quvel";
        options.month = {3, 2024};
        options.password = "quvel";
        options.resources = dataset::builtInResources();
        ASSERT_TRUE(dataset::createDataSet(options));
        std::ostringstream out, err;
        ASSERT_EQ(dataset::runTool({"demo", "--root", options.root.string(), "--vouchers", "40"},
                                   out, err, dataset::builtInResources()),
                  0)
            << err.str();
    }
    static void TearDownTestSuite() {
        delete s_demo;
        s_demo = nullptr;
    }

    fs::path root() const { return m_work.path() / "root"; }
    fs::path data() const { return root() / "DDATA1"; }
    void reset() {
        fs::remove_all(root());
        fs::copy(s_demo->path() / "root", root(), fs::copy_options::recursive);
        for (const auto& command : GetParam().before) {
            const Headless made = runTool(root(), command);
            ASSERT_EQ(made.exit, 0) << made.err;
        }
        if (GetParam().prepare) GetParam().prepare(data());
    }
    // The settings keep the dialogs' answers and the working month, written apart from the
    // commit.
    bool outside(const std::string& file) const {
        if (file == "BIENCHUNG.DBF") return true;
        for (const std::string& name : GetParam().outside)
            if (name == file) return true;
        return false;
    }

    static testing::TempDir* s_demo;
    testing::TempDir m_work;
};

testing::TempDir* CommitKill::s_demo = nullptr;

TEST_P(CommitKill, AKillAtAnyStepLeavesAllBeforeOrAllAfterAndTheNextRunSucceeds) {
    reset();
    const Snapshot before = snapshot(data());
    const Headless whole = runHeadless(root(), GetParam().program);
    ASSERT_EQ(whole.exit, 0) << whole.err;
    const Snapshot after = snapshot(data());
    std::vector<std::string> changed;
    for (const auto& [file, rows] : after)
        if (!outside(file) && (!before.count(file) || before.at(file) != rows))
            changed.push_back(file);
    ASSERT_FALSE(changed.empty());
    for (const std::string& file : GetParam().changes)
        EXPECT_NE(std::find(changed.begin(), changed.end(), file), changed.end()) << file;

    bool sawAfter = false;
    testing::KillSteps steps;
    steps.reset = [&] { reset(); };
    steps.run = [&](int step) {
        shell::StagedTables::plantInEveryStaging({0, 0, step});
        const Headless run = runHeadless(root(), GetParam().program);
        ::_exit(run.exit == 0 ? 0 : 3);
    };
    steps.check = [&](int step) {
        for (const auto& entry : fs::directory_iterator(data()))
            if (text::upperAscii(entry.path().extension().string()) == ".DBF") {
                auto opened = table::Table::open(entry.path());
                EXPECT_TRUE(opened) << "step " << step << ": " << opened.message();
            }
        ASSERT_TRUE(shell::settleUnfinishedWrites(data())) << step;
        const Snapshot settled = snapshot(data());
        bool allBefore = true, allAfter = true;
        std::string states;
        for (const std::string& file : changed) {
            const auto found = settled.find(file);
            const bool asBefore = before.count(file) ? found != settled.end() &&
                                                           found->second == before.at(file)
                                                     : found == settled.end();
            const bool asAfter = found != settled.end() && found->second == after.at(file);
            allBefore = allBefore && asBefore;
            allAfter = allAfter && asAfter;
            states += " " + file + (asBefore ? " before" : asAfter ? " after" : " neither");
        }
        EXPECT_TRUE(allBefore || allAfter)
            << GetParam().name << ": mixed after step " << step << ":" << states;
        for (const auto& [file, rows] : before)
            if (!outside(file) && std::find(changed.begin(), changed.end(), file) == changed.end())
                EXPECT_EQ(settled.at(file), rows) << file << " changed at step " << step;
        sawAfter = sawAfter || allAfter;
        const Headless again = runHeadless(root(), GetParam().program);
        EXPECT_EQ(again.exit, 0) << "step " << step << ": " << again.err;
    };
    auto kills = testing::killAtEveryStep(steps);
    ASSERT_TRUE(kills) << kills.message();
    EXPECT_GE(*kills, 3);
    EXPECT_TRUE(sawAfter) << "no kill fell after the commit was recorded";
}

TEST_P(CommitKill, ATableHeldForWritingByAnotherProgramIsRefusedByNameAndNothingChanges) {
    if (GetParam().replaces.empty()) GTEST_SKIP() << "the program replaces no table that exists";
    reset();
    const Snapshot before = snapshot(data());
    // Held as another program holds it: the store's write lock on its own open file.
    auto holder = table::Table::open(table::resolveTableFile(data(), GetParam().replaces), nullptr,
                                     table::OpenMode::ReadWrite);
    ASSERT_TRUE(holder) << holder.message();
    const Headless refused = runHeadless(root(), GetParam().program);
    EXPECT_NE(refused.exit, 0);
    EXPECT_NE(text::upperAscii(refused.err).find(GetParam().replaces), std::string::npos)
        << refused.err;
    Snapshot now = snapshot(data());
    now.erase("BIENCHUNG.DBF");
    Snapshot old = before;
    old.erase("BIENCHUNG.DBF");
    EXPECT_EQ(now, old);
    ASSERT_TRUE((*holder)->close());
    const Headless freed = runHeadless(root(), GetParam().program);
    EXPECT_EQ(freed.exit, 0) << freed.err;
}

INSTANTIATE_TEST_SUITE_P(Programs, CommitKill, ::testing::ValuesIn(kCommitting),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quvel::closing
