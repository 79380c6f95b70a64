// The staged tables every all-or-nothing program writes through: copies moved into place on
// commit, the data folder untouched without one, and a move refused part-way taken back so the
// data folder ends as it was; the month roll's staging moves its core files last.
#include "shell/staged_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace quvel::shell {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

class StagedTablesTest : public ::testing::Test {
  protected:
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
            EXPECT_EQ(read(*copy),
                      "old " + std::string(1, static_cast<char>(std::tolower(name[0]))));
            write(*copy, "new " + std::string(1, static_cast<char>(std::tolower(name[0]))));
        }
        return std::move(begun.value());
    }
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
    EXPECT_FALSE(fs::exists(folder() / "B.DBF"));  // the file's own name was kept
}

TEST_F(StagedTablesTest, WithoutCommitTheDataFolderIsUntouched) {
    { auto tables = staged(); }
    EXPECT_EQ(contents(), (std::vector<std::string>{"old a", "old b", "old c"}));
    EXPECT_FALSE(fs::exists(folder() / ".stage"));
}

TEST_F(StagedTablesTest, AMoveRefusedPartWayIsTakenBack) {
    for (int move = 1; move <= 3; ++move) {
        auto tables = staged({0, move});
        EXPECT_FALSE(tables->commit()) << move;
        EXPECT_EQ(contents(), (std::vector<std::string>{"old a", "old b", "old c"})) << move;
    }
}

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

TEST_F(StagedTablesTest, ANewTableIsPlacedBesideTheCopies) {
    auto tables = staged();
    write(tables->place("D.DBF"), "new d");
    ASSERT_TRUE(tables->commit());
    EXPECT_EQ(read(folder() / "D.DBF"), "new d");
}

}  // namespace
}  // namespace quvel::shell
