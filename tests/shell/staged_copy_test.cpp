// A staged copy onto a full disk: the refusal keeps the system's reason and names the table, and
// the table in the data folder stays as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "data/account_table.h"
#include "platform/table/table.h"
#include "shell/staged_tables.h"
#include "support/full_disk.h"
#include "support/temp_dir.h"

namespace quvel::shell {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(StagedCopy, AFullDiskSaysNoSpaceIsLeftAndNamesTheTable) {
    testing::TempDir data;
    const fs::path file = data / "TK052007.DBF";
    {
        auto made = table::Table::create(file, data::accountLayout());
        ASSERT_TRUE(made) << made.message();
        // Larger than the room the disk has left: the disk fills part-way through the copy.
        std::vector<table::RowValues> rows(500, {{"sotk", "tentk"}, {"1111", "Tien mat"}});
        ASSERT_TRUE((*made)->appendRows(rows));
        ASSERT_TRUE((*made)->close());
    }
    const std::string before = bytesOf(file);
    ASSERT_GT(before.size(), testing::FullDisk::kRoom);

    auto staging = StagedTables::begin(data.path(), "STAGING");
    ASSERT_TRUE(staging) << staging.message();
    testing::FullDisk disk((*staging)->place(""));
    if (!disk.available()) GTEST_SKIP() << disk.whyNot();
    ASSERT_TRUE(disk.refuseWritesTo((*staging)->place("TK052007.DBF.copying")));

    auto staged = (*staging)->stage(file);
    ASSERT_FALSE(staged);
    EXPECT_NE(staged.message().find("No space left on device"), std::string::npos)
        << staged.message();
    EXPECT_EQ(staged.message().find("Input/output error"), std::string::npos) << staged.message();
    EXPECT_NE(staged.message().find("TK052007.DBF"), std::string::npos) << staged.message();
    EXPECT_EQ(bytesOf(file), before);
}

}  // namespace
}  // namespace quvel::shell
