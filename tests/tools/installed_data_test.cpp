#include "support/installed_data.h"

#include <gtest/gtest.h>
#include <strings.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "quvel-dataset/dataset_builder.h"
#include "platform/table/table.h"
#include "quvel-dataset/run_tool.h"
#include "shell/start/password.h"
#include "support/demo_months.h"
#include "support/made_once.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace quvel::testing {
namespace {

namespace fs = std::filesystem;

// Every file below `folder` by its path under it, with its bytes; folders as "/".
std::map<std::string, std::string> treeOf(const fs::path& folder) {
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        tree[fs::relative(entry.path(), folder).string()] =
            entry.is_directory() ? "/" : fileBytes(entry.path());
    return tree;
}

// Every file below a data set's root, as treeOf gives it, with the settings table's stored
// login password blanked: each making scrambles it with a salt of its own. It must still take
// the password. (No second password is given: its field holds a blank.)
std::map<std::string, std::string> dataSetTreeOf(const fs::path& root, std::string_view password) {
    auto tree = treeOf(root);
    const std::string path = "DDATA1/BIENCHUNG.DBF";
    EXPECT_TRUE(tree.contains(path));
    if (!tree.contains(path)) return tree;
    std::string& bytes = tree[path];
    auto opened = table::Table::open(root / path);
    EXPECT_TRUE(opened) << opened.message();
    if (!opened) return tree;
    table::Table& settings = **opened;
    settings.goTop();
    const size_t header = static_cast<unsigned char>(bytes.at(8)) |
                          static_cast<size_t>(static_cast<unsigned char>(bytes.at(9))) << 8;
    size_t offset = header + 1;  // past the deletion mark of the one row
    for (const table::FieldDef& field : settings.fields()) {
        const size_t width = static_cast<size_t>(field.width);
        if (strcasecmp(field.name.c_str(), "matkhau") == 0) {
            EXPECT_TRUE(shell::checkPassword(password, settings.getString(field.name)))
                << root << " " << field.name;
            bytes.replace(offset, width, width, '*');
        }
        offset += width;
    }
    return tree;
}

// The paths whose bytes (or presence) differ between two trees.
std::vector<std::string> differences(const std::map<std::string, std::string>& got,
                                     const std::map<std::string, std::string>& expected) {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : got)
        if (!expected.contains(path) || expected.at(path) != bytes) paths.push_back(path);
    for (const auto& [path, bytes] : expected)
        if (!got.contains(path)) paths.push_back(path);
    return paths;
}

dataset::CreateOptions optionsAt(const fs::path& root, data::Period month) {
    dataset::CreateOptions options;
    options.root = root;
    options.company = "Công ty Thử";
    options.month = month;
    options.password = "quvel1";
    options.resources = dataset::builtInResources();
    return options;
}

// The copies against data sets the builder makes afresh in folders of their own, for the first
// use of the options and for the uses after it (the scrambled passwords aside).
TEST(InstalledData, EveryCopyIsByteForByteWhatTheBuilderMakes) {
    TempDir temp;
    for (const data::Period month : {data::Period{3, 2024}, data::Period{4, 2024}}) {
        const std::string name = data::monthText(month);
        auto fresh = optionsAt(temp / ("fresh" + name), month);
        ASSERT_TRUE(dataset::createDataSet(fresh));
        const auto expected = dataSetTreeOf(fresh.root, fresh.password);
        for (const char* copy : {"first", "second", "third"}) {
            auto options = optionsAt(temp / (name + copy), month);
            ASSERT_TRUE(createInstalledData(options)) << copy;
            EXPECT_EQ(differences(dataSetTreeOf(options.root, options.password), expected),
                      std::vector<std::string>{})
                << name << " " << copy;
        }
    }
}

TEST(InstalledData, ACopyIsTheTestsOwn) {
    TempDir temp;
    auto first = optionsAt(temp / "first", {3, 2024});
    ASSERT_TRUE(createInstalledData(first));
    const fs::path settings = first.root / "DDATA1" / "BIENCHUNG.DBF";
    const std::string before = fileBytes(settings);
    ASSERT_GT(before.size(), 32u);
    std::ofstream(settings, std::ios::binary | std::ios::trunc) << "changed";

    auto second = optionsAt(temp / "second", {3, 2024});
    ASSERT_TRUE(createInstalledData(second));
    EXPECT_EQ(fileBytes(second.root / "DDATA1" / "BIENCHUNG.DBF"), before);
}

TEST(InstalledData, RefusesARootHoldingADataFolderAndChangesNothing) {
    TempDir temp;
    auto options = optionsAt(temp / "root", {3, 2024});
    fs::create_directories(options.root / "DDATA1");
    std::ofstream(options.root / "DDATA1" / "note.txt") << "kept";

    const Status status = createInstalledData(options);
    ASSERT_FALSE(status);
    EXPECT_NE(status.message().find("DDATA1"), std::string::npos) << status.message();
    EXPECT_EQ(treeOf(options.root),
              (std::map<std::string, std::string>{{"DDATA1", "/"}, {"DDATA1/note.txt", "kept"}}));
}

// A recipe no earlier run has made: the temporary folder's name is in it.
std::string freshRecipe(const TempDir& temp, std::string_view what) {
    return "made once test\n" + temp.path().string() + "\n" + std::string(what);
}

Status writeTree(const fs::path& folder, int& calls) {
    ++calls;
    fs::create_directories(folder / "inner");
    std::ofstream(folder / "inner" / "file.bin", std::ios::binary) << std::string("a\0b", 3);
    std::ofstream(folder / "top.txt") << "top";
    return Status::ok();
}

TEST(MadeOnce, MakesARecipeOnceAndCopiesItForEveryFolder) {
    TempDir temp;
    int calls = 0;
    const auto make = [&](const fs::path& folder) { return writeTree(folder, calls); };
    const std::map<std::string, std::string> expected{{"inner", "/"},
                                                      {"inner/file.bin", std::string("a\0b", 3)},
                                                      {"top.txt", "top"}};
    for (const char* name : {"one", "two", "three"}) {
        ASSERT_TRUE(copyMadeOnce(freshRecipe(temp, "tree"), temp / name, make)) << name;
        EXPECT_EQ(treeOf(temp / name), expected) << name;
    }
    EXPECT_EQ(calls, 1);

    ASSERT_TRUE(copyMadeOnce(freshRecipe(temp, "another tree"), temp / "four", make));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(treeOf(temp / "four"), expected);
}

TEST(MadeOnce, AFailedMakingIsReportedAndKeptNowhere) {
    TempDir temp;
    int calls = 0;
    const auto failing = [&](const fs::path& folder) {
        ++calls;
        std::ofstream(folder / "half.txt") << "half";
        return Status::error("cannot make the tree");
    };
    for (const char* name : {"one", "two"}) {
        const Status status = copyMadeOnce(freshRecipe(temp, "failing"), temp / name, failing);
        ASSERT_FALSE(status) << name;
        EXPECT_EQ(status.message(), "cannot make the tree");
        EXPECT_FALSE(fs::exists(temp / name / "half.txt")) << name;
    }
    EXPECT_EQ(calls, 2);
}

// Demo months copied from the kept ones against months made afresh (an unnamed step) in a
// folder of their own: the roll and the fill write nothing of where they ran.
TEST(DemoMonthsMadeOnce, EveryCopyIsByteForByteTheMonthsMadeAfresh) {
    const DemoMonths fresh({11, 2023}, 2, 12, "", [](const fs::path&, data::Period) {});
    const auto expected = dataSetTreeOf(fresh.root(), "quvel1");
    for (const char* copy : {"first", "second"}) {
        const DemoMonths months({11, 2023}, 2, 12);
        EXPECT_EQ(months.months(), fresh.months()) << copy;
        EXPECT_EQ(differences(dataSetTreeOf(months.root(), "quvel1"), expected),
                  std::vector<std::string>{})
            << copy;
    }
}

}  // namespace
}  // namespace quvel::testing
