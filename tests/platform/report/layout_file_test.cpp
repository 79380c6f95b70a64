/*
 * Checks that a report layout is found by its name whatever the case of the letters, and that a
 * missing layout or folder gives an error naming it. Each test writes what it needs into its own
 * temporary folder.
 */
#include "platform/report/layout_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace quvel::report {
namespace {

TEST(ReportLayoutFile, FindsTheLayoutByNameWithoutRegardToCase) {
    quvel::testing::TempDir folder;
    std::ofstream(folder / "DMTK.json") << R"({"detail": {"height": 5}})";
    // The extension differs in case too, and the height of 6 tells this layout from the other one.
    std::ofstream(folder / "dmnhom.JSON") << R"({"detail": {"height": 6}})";
    std::ofstream(folder / "DMTK.json.bak") << "{";

    for (const char* name : {"DMTK", "dmtk", "DmTk"}) {
        Result<std::filesystem::path> file = findLayoutFile(folder.path(), name);
        ASSERT_TRUE(file.isOk()) << name << ": " << file.message();
        // The path keeps the spelling of the file on disk, not that of the name asked for.
        EXPECT_EQ(*file, folder / "DMTK.json");
    }
    Result<Layout> groups = loadLayout(folder.path(), "DMnhom");
    ASSERT_TRUE(groups.isOk()) << groups.message();
    EXPECT_DOUBLE_EQ(groups->detail.height, 6);
}

TEST(ReportLayoutFile, MissingLayoutOrFolderIsAnErrorNamingThem) {
    quvel::testing::TempDir folder;
    Result<Layout> missing = loadLayout(folder.path(), "DMKH");
    ASSERT_FALSE(missing.isOk());
    EXPECT_EQ(missing.message(),
              "Report layout DMKH is not in the folder " + folder.path().string());

    Result<Layout> noFolder = loadLayout(folder / "DREPORT", "DMKH");
    ASSERT_FALSE(noFolder.isOk());
    EXPECT_NE(noFolder.message().find((folder / "DREPORT").string()), std::string::npos);
}

}  // namespace
}  // namespace quvel::report
