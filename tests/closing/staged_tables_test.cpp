// The staged tables every all-or-nothing program writes through: copies moved into place on
// commit, the data folder untouched without one, and a move refused part-way taken back so the
// data folder ends as it was; the month roll's staging moves its core files last.
#include "shell/staged_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/table/file_handle.h"
#include "support/kill_steps.h"
#include "support/temp_dir.h"

#include <fcntl.h>

namespace quvel::shell {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// A missing file reads as "", so tests that care about presence ask fs::exists as well.
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

class StagedTablesTest : public ::testing::Test {
  protected:
    // Tests also call this directly to put the three tables back to their old contents between
    // rounds. It overwrites them and removes nothing else from the folder.
    void SetUp() override {
        write(folder() / "A.DBF", "old a");
        write(folder() / "b.dbf", "old b");
        write(folder() / "C.DBF", "old c");
    }
    const fs::path& folder() const { return m_temp.path(); }
    // Stages A, b and C and writes "new ..." into each copy.
    std::unique_ptr<StagedTables> staged(StagingFaults faults = {}) {
        auto begun = StagedTables::begin(folder(), ".stage", faults);
        EXPECT_TRUE(begun) << begun.message();
        for (const char* name : {"A.DBF", "b.dbf", "C.DBF"}) {
            auto copy = (*begun)->stage(folder() / name);
            EXPECT_TRUE(copy) << copy.message();
            // Checked before the copy is overwritten: it must start with the bytes of its table.
            EXPECT_EQ(read(*copy),
                      "old " + std::string(1, static_cast<char>(std::tolower(name[0]))));
            write(*copy, "new " + std::string(1, static_cast<char>(std::tolower(name[0]))));
        }
        return std::move(begun.value());
    }
    // The order A, b, C is fixed; kOld and kNew depend on it.
    std::vector<std::string> contents() const {
        return {read(folder() / "A.DBF"), read(folder() / "b.dbf"), read(folder() / "C.DBF")};
    }

    testing::TempDir m_temp;
};

TEST_F(StagedTablesTest, CommitMovesEveryCopyOverItsFileAndLeavesNoStagingFolder) {
    {
        auto tables = staged();
        ASSERT_TRUE(tables->commit());
    }
    EXPECT_EQ(contents(), (std::vector<std::string>{"new a", "new b", "new c"}));
    EXPECT_FALSE(fs::exists(folder() / ".stage"));
    // This needs a case-sensitive file system, where B.DBF and b.dbf are two different files.
    EXPECT_FALSE(fs::exists(folder() / "B.DBF"));  // the file's own name was kept
}

TEST_F(StagedTablesTest, WithoutCommitTheDataFolderIsUntouched) {
    { auto tables = staged(); }
    EXPECT_EQ(contents(), (std::vector<std::string>{"old a", "old b", "old c"}));
    EXPECT_FALSE(fs::exists(folder() / ".stage"));
}

// The second fault number picks the move that is refused. At the third, two tables have already
// been replaced and must get their old contents back.
TEST_F(StagedTablesTest, AMoveRefusedPartWayIsTakenBack) {
    for (int move = 1; move <= 3; ++move) {
        auto tables = staged({0, move});
        EXPECT_FALSE(tables->commit()) << move;
        EXPECT_EQ(contents(), (std::vector<std::string>{"old a", "old b", "old c"})) << move;
    }
}

// The first fault number counts checkpoint calls: with 2 the second call fails, and counting goes
// on, so the third passes again.
TEST_F(StagedTablesTest, ThePlantedCheckpointFailsOnceAtItsCount) {
    auto tables = staged({2, 0});
    EXPECT_TRUE(tables->checkpoint());
    EXPECT_FALSE(tables->checkpoint());
    EXPECT_TRUE(tables->checkpoint());
}

TEST_F(StagedTablesTest, FilesThatMoveLastComeAfterTheOthers) {
    auto tables = staged({0, 3});
    // C and b move first; A, last, is refused: all three come back.
    EXPECT_FALSE(tables->commit([](const fs::path& file) { return file.filename() == "A.DBF"; }));
    EXPECT_EQ(contents(), (std::vector<std::string>{"old a", "old b", "old c"}));
}

// place() gives a path for a table the data folder does not have yet, and commit() brings it in
// together with the staged copies.
TEST_F(StagedTablesTest, ANewTableIsPlacedBesideTheCopies) {
    auto tables = staged();
    write(tables->place("D.DBF"), "new d");
    ASSERT_TRUE(tables->commit());
    EXPECT_EQ(read(folder() / "D.DBF"), "new d");
}

using Contents = std::vector<std::string>;
const Contents kOld{"old a", "old b", "old c"};
const Contents kNew{"new a", "new b", "new c"};

// Each round restores the tables, runs a commit that is killed at one step, then settles the
// folder as the next start would. The result may be wholly old or wholly new but not mixed, and
// each table must exist even before settling.
TEST_F(StagedTablesTest, AKillAtAnyStepLeavesEveryTableInPlaceAndTheNextStartSettlesIt) {
    bool recorded = false;  // once a kill left a new file in place, every later one must
    testing::KillSteps steps;
    steps.reset = [&] { SetUp(); };
    steps.run = [&](int step) {
        auto tables = staged({0, 0, step});
        // _exit ends the process at once and runs no destructors, so this must execute in a
        // process of its own. Status 3 marks a commit that failed by itself.
        if (!tables->commit()) ::_exit(3);
    };
    steps.check = [&](int step) {
        for (const char* name : {"A.DBF", "b.dbf", "C.DBF"})
            EXPECT_TRUE(fs::exists(folder() / name)) << name << " missing after step " << step;
        ASSERT_TRUE(settleStagedCommits(folder())) << step;
        const Contents settled = contents();
        EXPECT_TRUE(settled == kOld || settled == kNew) << "a mixed folder after step " << step;
        if (recorded) EXPECT_EQ(settled, kNew) << step;
        // The flag is read again in the next round and after the last one, so check must run in
        // the test's own process. Old results may come first; an old one after a new one would
        // mean that a recorded commit was lost.
        recorded = settled == kNew;
        EXPECT_FALSE(fs::exists(folder() / ".stage")) << step;
        // The next run over the folder succeeds.
        auto again = StagedTables::begin(folder(), ".stage");
        ASSERT_TRUE(again) << again.message();
        // The same staging name is used again, so anything left over from the kill would get in
        // the way here.
        write(*(*again)->stage(folder() / "A.DBF"), "again a");
        EXPECT_TRUE((*again)->commit()) << step;
        EXPECT_EQ(read(folder() / "A.DBF"), "again a") << step;
    };
    auto kills = testing::killAtEveryStep(steps);
    ASSERT_TRUE(kills) << kills.message();
    EXPECT_GE(*kills, 8);  // the flush, the record, two steps a table, the folder, the removal
    EXPECT_TRUE(recorded);
}

TEST_F(StagedTablesTest, BeginOfTheSameNameSettlesWhatAKillLeft) {
    for (int step : {1, 4}) {  // before the record; after it, with A's old file set aside
        SetUp();
        testing::KillSteps once;
        // The step offered by the helper is ignored: the outer step picks the kill, and maxSteps
        // of 1 keeps it to a single run.
        once.run = [&](int) {
            auto tables = staged({0, 0, step});
            (void)tables->commit();
        };
        // Nothing is settled here, so that begin() below is the first to meet what the kill left.
        once.check = [](int) {};
        once.maxSteps = 1;
        (void)testing::killAtEveryStep(once);
        auto begun = StagedTables::begin(folder(), ".stage");
        ASSERT_TRUE(begun) << begun.message();
        EXPECT_EQ(contents(), step == 1 ? kOld : kNew) << step;
    }
}

// Staging succeeds while b.dbf is locked; the lock is met only at commit. A refusal keeps the
// staged copies, so the same object can commit once heldByCaller() has named the table.
TEST_F(StagedTablesTest, ATableHeldForWritingElsewhereIsRefusedByNameAndNothingMoves) {
    auto holder = table::FileHandle::open(folder() / "b.dbf", O_RDWR);
    ASSERT_TRUE(holder);
    ASSERT_TRUE(*holder->tryLockExclusive());
    auto tables = staged();
    const Status refused = tables->commit();
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.message().find("b.dbf"), std::string::npos) << refused.message();
    EXPECT_NE(refused.message().find("open for writing"), std::string::npos);
    EXPECT_EQ(contents(), kOld);

    // The same table declared as the caller's own goes through.
    tables->heldByCaller(folder() / "b.dbf");
    EXPECT_TRUE(tables->commit());
    EXPECT_EQ(contents(), kNew);
}

// A damaged record is neither acted on nor deleted: settling fails with its name, and the tables
// keep their old contents.
TEST_F(StagedTablesTest, ADamagedRecordIsNamedAndTheStagingKept) {
    fs::create_directory(folder() / ".stage");
    write(folder() / ".stage" / "STAGING", "");
    write(folder() / ".stage" / "COMMIT.REC", "QUVEL-COMMIT 1\nmove\t0\tA.DBF\tA.DBF\tnew\n");
    const Status settled = settleStagedCommits(folder());
    ASSERT_FALSE(settled);
    EXPECT_NE(settled.message().find("COMMIT.REC"), std::string::npos) << settled.message();
    EXPECT_TRUE(fs::exists(folder() / ".stage" / "COMMIT.REC"));
    EXPECT_EQ(contents(), kOld);
}

// The STAGING file inside a folder is what marks it as staging, so an ordinary subfolder is passed
// over even when it holds a table of a known name.
TEST_F(StagedTablesTest, AFolderWithoutTheStagingMarkIsNeverTouched) {
    fs::create_directory(folder() / "BAK");
    write(folder() / "BAK" / "A.DBF", "kept");
    ASSERT_TRUE(settleStagedCommits(folder()));
    EXPECT_EQ(read(folder() / "BAK" / "A.DBF"), "kept");
}

// Two data folders, the second one's staging prepared and settled from the first one's record.
class TwoFolderCommit : public StagedTablesTest {
  protected:
    // The base runs first because other() lies inside its folder.
    void SetUp() override {
        StagedTablesTest::SetUp();
        fs::create_directories(other());
        write(other() / "M.DBF", "old m");
    }
    fs::path other() const { return folder() / "other"; }
    void commitBoth(StagingFaults faults) {
        auto mine = staged(faults);
        auto theirs = StagedTables::begin(other(), ".merge");
        write(*(*theirs)->stage(other() / "M.DBF"), "new m");
        // commitTogether takes plain pointers, so both objects stay owned here and must outlive
        // the call.
        if (!StagedTables::commitTogether({mine.get(), theirs->get()})) ::_exit(3);
    }
    Contents all() const {
        Contents both = contents();
        both.push_back(read(other() / "M.DBF"));
        return both;
    }
};

TEST_F(TwoFolderCommit, AKillAtAnyStepLeavesBothFoldersBeforeOrBothAfter) {
    Contents before = kOld, after = kNew;
    before.push_back("old m");
    after.push_back("new m");
    testing::KillSteps steps;
    steps.reset = [&] {
        fs::remove_all(other());
        SetUp();
    };
    steps.run = [&](int step) { commitBoth({0, 0, step}); };
    steps.check = [&](int step) {
        // The prepared folder is settled first, from the record in the other folder.
        ASSERT_TRUE(settleStagedCommits(other())) << step;
        ASSERT_TRUE(settleStagedCommits(folder())) << step;
        EXPECT_TRUE(all() == before || all() == after) << "mixed after step " << step;
        EXPECT_FALSE(fs::exists(other() / ".merge")) << step;
    };
    auto kills = testing::killAtEveryStep(steps);
    ASSERT_TRUE(kills) << kills.message();
    EXPECT_GE(*kills, 10);
}

TEST_F(TwoFolderCommit, AMoveRefusedInOneFolderPutsBothBack) {
    // The faults are given only to the first folder, which has three tables. The expected refusal
    // at move 4 shows that the count runs on into the second folder.
    for (int move = 1; move <= 4; ++move) {
        SetUp();
        auto mine = staged({0, move});
        auto theirs = StagedTables::begin(other(), ".merge");
        write(*(*theirs)->stage(other() / "M.DBF"), "new m");
        EXPECT_FALSE(StagedTables::commitTogether({mine.get(), theirs->get()})) << move;
        Contents before = kOld;
        before.push_back("old m");
        EXPECT_EQ(all(), before) << move;
    }
}

}  // namespace
}  // namespace quvel::shell
