// Our files against another reader of the format: python3-dbf reads a table the store wrote,
// with every field type and a memo file, and one whose rows were appended in one write; and the
// store reads a FoxPro table python3-dbf wrote.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/table/table.h"
#include "support/temp_dir.h"
#include "table_fixtures.h"

namespace quvel::table {
namespace {

using testing::field;
using text::Decimal;

// The probe and the script runs share this one absolute path, so a module found by the first is
// there for the second, whatever PATH says.
constexpr const char* kPython = "/usr/bin/python3";

// The import's exit status is the answer. A missing interpreter also gives a nonzero status from
// the shell, so either lack makes the tests skip rather than fail.
bool pythonHasDbf() {
    std::string command = std::string(kPython) + " -c 'import dbf' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

std::filesystem::path script(const char* name) {
    return quvel::testing::sourceDir() / "tests/platform/table" / name;
}

// Runs a script with one argument; its standard output, and its exit status in `status`.
std::string runScript(const char* name, const std::filesystem::path& argument, int& status) {
    // The single quotes keep a path with blanks as one argument; the path itself must hold no
    // single quote. Standard error joins the output so that a Python traceback shows up in the
    // message of the caller's status check.
    std::string command =
        std::string(kPython) + " '" + script(name).string() + "' '" + argument.string() + "' 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        // Any nonzero value will do here: callers go on only when the status is 0.
        status = -1;
        return out;
    }
    char buffer[4096];
    // Reads until the pipe ends, so the script can finish writing before pclose waits for it. The
    // length goes to append because the buffer has no terminating zero.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    // This is a wait status, not the bare exit code: on Linux an exit code of 1 arrives as 256.
    // Only the comparison with 0 is meaningful.
    status = pclose(pipe);
    return out;
}

// Text that does not parse turns into a default Decimal without an error, so literals given here
// must be well formed.
Decimal dec(const char* text) { return Decimal::parse(text).value_or(Decimal()); }

TEST(InteropTest, PythonDbfReadsEveryFieldTypeWeWrite) {
    if (!pythonHasDbf()) GTEST_SKIP() << "/usr/bin/python3 has no dbf module";
    quvel::testing::TempDir dir;
    RecordLayout layout;
    layout.fields = {
        field("ten", FieldType::Character, 20),   field("sotien", FieldType::Numeric, 18, 2),
        field("stno", FieldType::Numeric, 15, 0), field("soluong", FieldType::Numeric, 10, 3),
        field("ngay", FieldType::Date),           field("conhan", FieldType::Logical),
        field("ghichu", FieldType::Memo),         field("anh", FieldType::Picture)};
    {
        // The inner block destroys the table before the script opens the same file from another
        // process.
        auto t = Table::create(dir / "ALL.DBF", layout);
        ASSERT_TRUE(t.isOk()) << t.message();
        Table& w = **t;
        ASSERT_TRUE(w.append().isOk());
        // The name is 7 bytes in a field of 20, so the reader must show 13 blanks after it. The
        // hex escape ends by itself, as n is no hex digit.
        ASSERT_TRUE(w.replace("ten", "C\xF4ng ty").isOk());
        ASSERT_TRUE(w.replace("sotien", dec("-1234567.89")).isOk());
        // Fifteen digits fill the field's width of 15 exactly.
        ASSERT_TRUE(w.replace("stno", dec("999999999999999")).isOk());
        ASSERT_TRUE(w.replace("soluong", dec("0.5")).isOk());
        ASSERT_TRUE(w.replace("ngay", Date(2007, 5, 31)).isOk());
        ASSERT_TRUE(w.replace("conhan", true).isOk());
        ASSERT_TRUE(w.replace("ghichu", "memo one\r\nline two").isOk());
        // The explicit length of 6 keeps the zero byte and the one after it; a plain literal would
        // stop after PNG.
        ASSERT_TRUE(w.replace("anh", std::string("\x89PNG\0\x01", 6)).isOk());
        ASSERT_TRUE(w.append().isOk());
        ASSERT_TRUE(w.replace("ten", "gone").isOk());
        ASSERT_TRUE(w.deleteCurrent().isOk());
        ASSERT_TRUE(w.append().isOk());
        ASSERT_TRUE(w.replace("ghichu", std::string(700, 'x')).isOk());
        // A stored false must read back as False, unlike row 2, where the field was never set and
        // reads as None.
        ASSERT_TRUE(w.replace("conhan", false).isOk());
    }
    int status = 0;
    const std::string out = runScript("dbf_read.py", dir / "ALL.DBF", status);
    ASSERT_EQ(status, 0) << out;
    // The last number of the version line counts records including the deleted one. The doubled
    // backslashes match the escapes Python prints, and numbers come padded to the field's
    // decimals: 0.5 in a field with three reads 0.500.
    const std::string expected =
        "version|Foxpro|3\n"
        "1|ten|'C\\xf4ng ty             '\n"
        "1|sotien|-1234567.89\n"
        "1|stno|999999999999999\n"
        "1|soluong|0.500\n"
        "1|ngay|2007-05-31\n"
        "1|conhan|True\n"
        "1|ghichu|'memo one\\r\\nline two'\n"
        "1|anh|b'\\x89PNG\\x00\\x01'\n"
        "2|*|deleted\n"
        "2|ten|'gone                '\n"
        "2|sotien|None\n"
        "2|stno|None\n"
        "2|soluong|None\n"
        "2|ngay|None\n"
        "2|conhan|None\n"
        "2|ghichu|''\n"
        "2|anh|b''\n"
        "3|ten|'                    '\n"
        "3|sotien|None\n"
        "3|stno|None\n"
        "3|soluong|None\n"
        "3|ngay|None\n"
        "3|conhan|False\n"
        "3|ghichu|'" +
        std::string(700, 'x') +
        "'\n"
        "3|anh|b''\n";
    EXPECT_EQ(out, expected);
}

TEST(InteropTest, PythonDbfReadsRowsAppendedInOneWrite) {
    if (!pythonHasDbf()) GTEST_SKIP() << "/usr/bin/python3 has no dbf module";
    quvel::testing::TempDir dir;
    RecordLayout layout;
    layout.fields = {field("ten", FieldType::Character, 10),
                     field("sotien", FieldType::Numeric, 18, 2), field("ngay", FieldType::Date),
                     field("conhan", FieldType::Logical), field("ghichu", FieldType::Memo)};
    {
        auto t = Table::create(dir / "BULK.DBF", layout);
        ASSERT_TRUE(t.isOk()) << t.message();
        ASSERT_TRUE((*t)->appendRow({{"ten", "sotien", "ngay", "conhan", "ghichu"},
                                     {"first", "1.5", "20240309", "T", "memo 1"}}));
        // Each row names its own fields, in its own order. The third gives ngay before ten and no
        // sotien, so values must go by name, and the -20 of the row before must not carry over:
        // the reader has to show None there.
        ASSERT_TRUE((*t)->appendRows({{{"ten", "sotien", "conhan", "ghichu"},
                                       {"second", "-20", "F", "memo two"}},
                                      {{"ngay", "ten"}, {"20261231", "third"}},
                                      {{"ten", "sotien", "ghichu"},
                                       {"fourth", "1234567890123.45", std::string(100, 'y')}}}));
    }
    int status = 0;
    const std::string out = runScript("dbf_read.py", dir / "BULK.DBF", status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(out,
              "version|Foxpro|4\n"
              "1|ten|'first     '\n"
              "1|sotien|1.50\n"
              "1|ngay|2024-03-09\n"
              "1|conhan|True\n"
              "1|ghichu|'memo 1'\n"
              "2|ten|'second    '\n"
              "2|sotien|-20.00\n"
              "2|ngay|None\n"
              "2|conhan|False\n"
              "2|ghichu|'memo two'\n"
              "3|ten|'third     '\n"
              "3|sotien|None\n"
              "3|ngay|2026-12-31\n"
              "3|conhan|None\n"
              "3|ghichu|''\n"
              "4|ten|'fourth    '\n"
              "4|sotien|1234567890123.45\n"
              "4|ngay|None\n"
              "4|conhan|None\n"
              "4|ghichu|'" +
                  std::string(100, 'y') + "'\n");
}

TEST(InteropTest, WeReadAFoxProTableThatPythonDbfWrites) {
    if (!pythonHasDbf()) GTEST_SKIP() << "/usr/bin/python3 has no dbf module";
    quvel::testing::TempDir dir;
    int status = 0;
    const std::string out = runScript("dbf_write.py", dir / "pyt.dbf", status);
    ASSERT_EQ(status, 0) << out;
    // The script was given pyt.dbf, while the lookup asks for PYT without an extension, so the
    // name must be found regardless of case.
    auto t = Table::open(resolveTableFile(dir.path(), "PYT"));
    ASSERT_TRUE(t.isOk()) << t.message();
    Table& r = **t;
    EXPECT_EQ(r.recordCount(), 3u);
    EXPECT_EQ(r.count(), 2u);  // the second row is deleted
    ASSERT_EQ(r.fields().size(), 7u);
    EXPECT_EQ(r.fields()[1].name, "SOTIEN");
    EXPECT_EQ(r.fields()[1].decimals, 2);

    r.goTop();
    EXPECT_EQ(r.getString("ten"), "C\xF4ng ty             ");
    EXPECT_EQ(r.getNumber("sotien"), dec("1234567.89"));
    EXPECT_EQ(r.getNumber("soluong"), Decimal(42));
    EXPECT_EQ(r.getDate("ngay"), Date(2007, 5, 31));
    EXPECT_TRUE(r.getLogical("conhan"));
    EXPECT_EQ(r.getMemo("ghichu"), "memo one\r\nline two");
    // Three bytes and the six letters of binary make 9. The literal is split because b is a hex
    // digit and would otherwise be taken into the last escape.
    EXPECT_EQ(r.getMemo("anh"), std::string("\x00\x01\x02"
                                            "binary",
                                            9));
    // From record 1 this lands on record 3, passing over the deleted second row.
    r.skip();
    EXPECT_EQ(r.recno(), 3u);
    EXPECT_EQ(r.getNumber("sotien"), dec("-0.5"));
    EXPECT_EQ(r.getDate("ngay"), Date(2026, 1, 2));
    EXPECT_EQ(r.getMemo("ghichu"), std::string(700, 'x'));
    EXPECT_EQ(r.getMemo("anh"), "");
    r.skip();
    EXPECT_TRUE(r.eof());

    // And writes to it stay readable by python3-dbf.
    ASSERT_TRUE(r.close().isOk());
    auto w = Table::open(resolveTableFile(dir.path(), "PYT"), nullptr, OpenMode::ReadWrite);
    ASSERT_TRUE(w.isOk()) << w.message();
    // Packing drops the deleted row, so the old record 3 becomes 2 and the row appended next
    // becomes 3. That is why the count below is 3 again.
    ASSERT_TRUE((*w)->pack().isOk());
    ASSERT_TRUE((*w)->appendRow({{"ten", "ghichu"}, {"fourth", "added"}}).isOk());
    ASSERT_TRUE((*w)->close().isOk());
    const std::string read = runScript("dbf_read.py", resolveTableFile(dir.path(), "PYT"), status);
    ASSERT_EQ(status, 0) << read;
    EXPECT_NE(read.find("version|Foxpro|3\n"), std::string::npos) << read;
    // The long memo must still belong to its row after that row has moved from 3 to 2.
    EXPECT_NE(read.find("2|ghichu|'" + std::string(700, 'x') + "'"), std::string::npos) << read;
    EXPECT_NE(read.find("3|ghichu|'added'"), std::string::npos) << read;
    EXPECT_EQ(read.find("deleted"), std::string::npos) << read;
}

}  // namespace
}  // namespace quvel::table
