// The tables of a new data set open in another reader of the format: the python dbf package sees
// the fields, types and widths of our record layouts and reads every row.
#include <gtest/gtest.h>
#include <strings.h>

#include <map>
#include <sstream>

#include "data/layout_registry.h"
#include "platform/table/table.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"
#include "support/command_output.h"
#include "support/temp_dir.h"

namespace quvel::dataset {
namespace {

namespace fs = std::filesystem;

// What the python reader reported for one table. It uses the program's own FieldDef so that the
// fields can be compared one by one with those of a layout.
struct SeenTable {
    long rows = 0;
    std::vector<table::FieldDef> fields;
};

// Runs the checking script over `files`; the exit status of the script and what it printed.
std::pair<int, std::string> runScript(const std::vector<fs::path>& files) {
    // The interpreter takes the script as its first argument, so it must stay ahead of the table
    // files.
    std::vector<std::string> arguments{DBF_FIELDS_SCRIPT};
    for (const auto& file : files) arguments.push_back(file.string());
    const testing::CommandOutcome run = testing::runCommand("/usr/bin/python3", arguments);
    return {run.exitStatus, run.output};
}

// Reads lines such as "TABLE NHOMDM.DBF 7", each followed by its FIELD lines with name, type,
// width and decimals. A field goes to the table named last. The pointer to that table stays valid
// as others are added, because a std::map does not move its elements.
std::map<std::string, SeenTable> parseOutput(const std::string& output) {
    std::map<std::string, SeenTable> tables;
    std::istringstream lines(output);
    std::string kind;
    SeenTable* current = nullptr;
    while (lines >> kind) {
        if (kind == "TABLE") {
            std::string name;
            long rows = 0;
            lines >> name >> rows;
            current = &tables[name];
            current->rows = rows;
        } else if (kind == "FIELD" && current) {
            table::FieldDef field;
            char type = 0;
            lines >> field.name >> type >> field.width >> field.decimals;
            // The type arrives as one letter, which is also the value behind FieldType, so a cast
            // is enough.
            field.type = static_cast<table::FieldType>(type);
            current->fields.push_back(field);
        } else {
            // Other lines, and a field line before any table, are skipped to the end of the line,
            // so extra output does not disturb the parsing.
            std::string rest;
            std::getline(lines, rest);
        }
    }
    return tables;
}

TEST(DbfPackage, OpensEveryTableWithTheLayoutsFields) {
    testing::TempDir temp;
    CreateOptions options;
    options.root = temp.path();
    options.company = "Công ty TNHH Minh Họa";
    options.month = {12, 2026};
    options.password = options.secondPassword = "quvel";
    options.resources = builtInResources();
    ASSERT_TRUE(createDataSet(options));

    std::vector<fs::path> files;
    // Memo files, workbooks and subfolders share the folder, so only names with the table
    // extension are taken, in either case.
    for (const auto& entry : fs::directory_iterator(temp.path() / kDataFolder))
        if (strcasecmp(entry.path().extension().c_str(), ".dbf") == 0)
            files.push_back(entry.path());
    ASSERT_FALSE(files.empty());

    const auto [exitStatus, output] = runScript(files);
    // Must come before the check for status 0, or a machine without the package would fail the
    // test instead of skipping it.
    if (exitStatus == testing::kPythonPackageMissing) GTEST_SKIP() << "the python dbf package is not installed";
    ASSERT_EQ(exitStatus, 0) << output;
    const auto seen = parseOutput(output);
    ASSERT_EQ(seen.size(), files.size()) << output;

    for (const auto& file : files) {
        const std::string name = file.filename().string();
        // The stem of a month table includes its period, so TK122026 has to lead to the layout of
        // the TK family.
        const auto* layout = data::findLayout(file.stem().string());
        ASSERT_NE(layout, nullptr) << name;
        const auto it = seen.find(name);
        ASSERT_NE(it, seen.end()) << name;
        const auto& fields = it->second.fields;
        auto opened = table::Table::open(file, layout);
        ASSERT_TRUE(opened) << opened.message();
        const auto& declared = *opened;
        // Both field counts are asserted first because the loop uses one index for all three
        // lists.
        ASSERT_EQ(declared->fields().size(), layout->fields.size()) << name;
        ASSERT_EQ(fields.size(), layout->fields.size()) << name;
        for (size_t i = 0; i < fields.size(); ++i) {
            const auto& want = layout->fields[i];
            EXPECT_EQ(strcasecmp(fields[i].name.c_str(), want.name.c_str()), 0)
                << name << ": " << fields[i].name << " for " << want.name;
            EXPECT_EQ(static_cast<char>(fields[i].type), static_cast<char>(want.type))
                << name << "." << want.name;
            // A memo or picture field holds a block number, whose width the file format fixes.
            const bool block =
                want.type == table::FieldType::Memo || want.type == table::FieldType::Picture;
            // For block fields the expected width is the one our own reader finds in the file; for
            // the others it is the width the layout declares.
            EXPECT_EQ(fields[i].width, block ? declared->fields()[i].width : want.width)
                << name << "." << want.name;
            EXPECT_EQ(fields[i].decimals, want.decimals) << name << "." << want.name;
        }
    }
    // Fixed row counts show that the reader went through the rows and not just the headers; at
    // throws if a table was not reported.
    EXPECT_EQ(seen.at("BIENCHUNG.DBF").rows, 1);
    EXPECT_EQ(seen.at("NHOMDM.DBF").rows, 7);
    EXPECT_EQ(seen.at("HOATDONG.DBF").rows, 20);
    EXPECT_GT(seen.at("TK122026.DBF").rows, 200);
    EXPECT_EQ(seen.at("CT122026.DBF").rows, 0);
}

}  // namespace
}  // namespace quvel::dataset
