// Locks: a table open for writing refuses a second writer, and a data folder refuses a second
// program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/table/table.h"
#include "support/temp_dir.h"
#include "table_fixtures.h"

namespace quvel::table {
namespace {

TEST(TableLockTest, ASecondWriterIsRefusedWithTheFileNamed) {
    quvel::testing::TempDir dir;
    auto first =
        testing::makeTable(dir / "CT052007.DBF", testing::lineLayout(), {{"0001", "111", 1}});
    ASSERT_TRUE(first);
    auto second = Table::open(dir / "CT052007.DBF", nullptr, OpenMode::ReadWrite);
    ASSERT_FALSE(second.isOk());
    EXPECT_NE(second.message().find("CT052007.DBF"), std::string::npos) << second.message();
    EXPECT_NE(second.message().find("open for writing"), std::string::npos) << second.message();

    auto reader = Table::open(dir / "CT052007.DBF");  // reading is not refused
    ASSERT_TRUE(reader.isOk()) << reader.message();
    EXPECT_EQ((*reader)->recordCount(), 1u);

    ASSERT_TRUE(first->close().isOk());
    auto again = Table::open(dir / "CT052007.DBF", nullptr, OpenMode::ReadWrite);
    EXPECT_TRUE(again.isOk()) << again.message();
}

// Whether a child process can lock `folder`.
bool anotherProcessGetsTheLock(const std::filesystem::path& folder) {
    pid_t child = fork();
    if (child < 0) return true;
    if (child == 0) _exit(FolderLock::acquire(folder).isOk() ? 1 : 0);
    int status = 0;
    if (waitpid(child, &status, 0) != child) return true;
    return !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(FolderLockTest, ASecondProgramOnTheFolderIsRefused) {
    quvel::testing::TempDir dir;
    auto first = FolderLock::acquire(dir.path());
    ASSERT_TRUE(first.isOk()) << first.message();
    auto second = FolderLock::acquire(dir.path());
    ASSERT_FALSE(second.isOk());
    EXPECT_NE(second.message().find(dir.path().string()), std::string::npos) << second.message();
    EXPECT_FALSE(FolderLock::acquire(dir.path()).isOk());  // and again

    first->reset();
    EXPECT_TRUE(FolderLock::acquire(dir.path()).isOk());
    EXPECT_FALSE(FolderLock::acquire(dir / "missing").isOk());
}

TEST(FolderLockTest, AnotherProcessIsRefusedToo) {
    quvel::testing::TempDir dir;
    auto held = FolderLock::acquire(dir.path());
    ASSERT_TRUE(held.isOk()) << held.message();
    EXPECT_FALSE(anotherProcessGetsTheLock(dir.path()));
}

TEST(FolderLockTest, DeletingWhatTheFolderHoldsLetsNoSecondProgramIn) {
    quvel::testing::TempDir dir;
    auto held = FolderLock::acquire(dir.path());
    ASSERT_TRUE(held.isOk()) << held.message();
    // Whatever a user or a tidy-up script deletes from the folder while the program works on it
    // (a lock file among it), the folder stays locked: for this process and for another.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        std::filesystem::remove_all(entry.path());
    EXPECT_FALSE(FolderLock::acquire(dir.path()).isOk());
    EXPECT_FALSE(anotherProcessGetsTheLock(dir.path()));
    // Nothing was written into the folder for the lock.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

    held->reset();
    EXPECT_TRUE(FolderLock::acquire(dir.path()).isOk());
}

}  // namespace
}  // namespace quvel::table
