// Appends of many rows in one write (Table::appendRows, RowAppender): the files they write are
// those that as many appendRow calls write, byte for byte; a refused row writes nothing, and the
// error names the file, the row and the field; tags, seek and orders follow the rows; and what a
// crash in the middle of the write leaves opens with the rows the table had, the next append
// writing over the rest.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "platform/table/row_appender.h"
#include "platform/table/table.h"
#include "support/temp_dir.h"
#include "table_fixtures.h"

namespace quvel::table {
namespace {

using testing::column;
using testing::field;
using testing::readFile;
using testing::writeFile;
using Strings = std::vector<std::string>;

constexpr size_t kAppendMarkOffset = 14;

// ten C20, sotien N18,2, soluong N10,3, stno N15,0, ngay D, conhan L, ghichu M, anh G; a tag on
// ten.
RecordLayout everyTypeLayout() {
    RecordLayout layout;
    layout.stem = "ALL";
    layout.fields = {field("ten", FieldType::Character, 20),
                     field("sotien", FieldType::Numeric, 18, 2),
                     field("soluong", FieldType::Numeric, 10, 3),
                     field("stno", FieldType::Numeric, 15, 0),
                     field("ngay", FieldType::Date),
                     field("conhan", FieldType::Logical),
                     field("ghichu", FieldType::Memo),
                     field("anh", FieldType::Picture)};
    layout.tags = {testing::tagOn("ten", {"ten"})};
    return layout;
}

// Rows in the spellings appendRow takes, each row with names of its own.
std::vector<RowValues> mixedRows() {
    return {
        {{"ten", "sotien", "soluong", "stno", "ngay", "conhan", "ghichu", "anh"},
         {"C\xF4ng ty", "-1234567.89", "0.5", "2350000", "20070531", "T", "memo one",
          std::string("\x89PNG\0\x01", 6)}},
        // Another order, names in other cases, a name the table lacks, no memo.
        {{"NGAY", "Ten", "khong", "stno"}, {"        ", "exactly twenty bytes", "x", "007"}},
        // What only the general way spells: rounding, blanks, a sign on zero, blanks past the
        // width.
        {{"sotien", "soluong", "stno", "ten", "conhan", "ghichu"},
         {"1.239", " 42 ", "-0", "short" + std::string(30, ' '), "f", ""}},
        // A name twice: the second value is the one kept, and both memos are stored.
        {{"ten", "ten", "stno", "stno", "ghichu", "ghichu"},
         {"a longer text", "b", "+5", "", "first memo", "second memo"}},
        {{"ten", "sotien", "ngay", "conhan", "anh"}, {"", "", "", "?", ""}},
        {{}, {}},
    };
}

// The table `file` of everyTypeLayout, empty or with three rows (the second deleted, the first
// with a memo), open for writing.
std::unique_ptr<Table> startTable(const std::filesystem::path& file, bool withRows) {
    const RecordLayout layout = everyTypeLayout();
    auto created = Table::create(file, layout);
    EXPECT_TRUE(created) << created.message();
    if (!created) return nullptr;
    Table& t = **created;
    if (withRows) {
        EXPECT_TRUE(t.appendRow({{"ten", "ghichu"}, {"old one", "an old memo"}}));
        EXPECT_TRUE(t.appendRow({{"ten"}, {"old two"}}));
        EXPECT_TRUE(t.deleteCurrent());
        EXPECT_TRUE(t.appendRow({{"ten", "stno"}, {"old three", "3"}}));
    }
    return std::move(*created);
}

TEST(AppendRowsTest, WritesTheFilesThatAppendRowForEachRowWrites) {
    const std::vector<RowValues> rows = mixedRows();
    for (bool withRows : {false, true}) {
        SCOPED_TRACE(withRows ? "after three rows" : "into an empty table");
        quvel::testing::TempDir one, all, appended;
        auto byRow = startTable(one / "ALL.DBF", withRows);
        auto byRows = startTable(all / "ALL.DBF", withRows);
        auto byAppender = startTable(appended / "ALL.DBF", withRows);
        ASSERT_TRUE(byRow && byRows && byAppender);
        for (const RowValues& row : rows) ASSERT_TRUE(byRow->appendRow(row));
        ASSERT_TRUE(byRows->appendRows(rows));
        RowAppender appender(*byAppender);
        for (const RowValues& row : rows) ASSERT_TRUE(appender.add(row));
        EXPECT_EQ(appender.rows(), rows.size());
        ASSERT_TRUE(appender.finish());
        EXPECT_EQ(appender.rows(), 0u);

        for (Table* t : {byRows.get(), byAppender.get()}) {
            EXPECT_EQ(t->recordCount(), byRow->recordCount());
            EXPECT_EQ(t->recno(), t->recordCount());  // the last row is current
            EXPECT_EQ(t->count(), byRow->count());
        }
        for (Table* t : {byRow.get(), byRows.get(), byAppender.get()}) ASSERT_TRUE(t->close());
        const std::string rowFile = readFile(one / "ALL.DBF");
        EXPECT_EQ(readFile(all / "ALL.DBF"), rowFile);
        EXPECT_EQ(readFile(appended / "ALL.DBF"), rowFile);
        const std::string rowMemo = readFile(one / "ALL.FPT");
        EXPECT_EQ(readFile(all / "ALL.FPT"), rowMemo);
        EXPECT_EQ(readFile(appended / "ALL.FPT"), rowMemo);
        EXPECT_EQ(uint8_t(rowFile[kAppendMarkOffset]), 0u);
    }
}

TEST(AppendRowsTest, NoRowsWriteNothing) {
    quvel::testing::TempDir dir;
    auto t = startTable(dir / "ALL.DBF", true);
    ASSERT_TRUE(t);
    const std::string before = readFile(dir / "ALL.DBF");
    ASSERT_TRUE(t->appendRows({}));
    RowAppender appender(*t, {"ten"});
    ASSERT_TRUE(appender.finish());
    EXPECT_EQ(t->recordCount(), 3u);
    EXPECT_EQ(readFile(dir / "ALL.DBF"), before);
}

struct Refusal {
    const char* what;
    RowValues bad;
    const char* field;  // as the message names it
};

void PrintTo(const Refusal& r, std::ostream* out) { *out << r.what; }

class RefusedRowTest : public ::testing::TestWithParam<Refusal> {};

// The third of four rows appended after three is refused: nothing reaches either file, through
// appendRows or through an appender that is dropped.
TEST_P(RefusedRowTest, WritesNothingAndTheErrorNamesTheFileTheRowAndTheField) {
    quvel::testing::TempDir dir;
    {
        auto t = startTable(dir / "ALL.DBF", true);
        ASSERT_TRUE(t && t->close());
    }
    const std::string table = readFile(dir / "ALL.DBF"), memo = readFile(dir / "ALL.FPT");
    const RecordLayout layout = everyTypeLayout();
    auto opened = Table::open(dir / "ALL.DBF", &layout, OpenMode::ReadWrite);
    ASSERT_TRUE(opened) << opened.message();
    Table& t = **opened;
    const std::vector<RowValues> rows = {{{"ten", "ghichu"}, {"new one", "a new memo"}},
                                         {{"ten", "stno"}, {"new two", "2"}},
                                         GetParam().bad,
                                         {{"ten"}, {"new four"}}};

    const Status refused = t.appendRows(rows);
    ASSERT_FALSE(refused);
    const std::string& message = refused.message();
    EXPECT_NE(message.find("ALL.DBF, row 6 (row 3 of the append), field "), std::string::npos)
        << message;
    EXPECT_NE(message.find(std::string("field ") + GetParam().field + ": "), std::string::npos)
        << message;
    EXPECT_EQ(t.recordCount(), 3u);
    {
        RowAppender appender(t);
        ASSERT_TRUE(appender.add(rows[0]));
        ASSERT_TRUE(appender.add(rows[1]));
        const Status added = appender.add(rows[2]);
        EXPECT_EQ(added.message(), message);
        EXPECT_EQ(appender.rows(), 2u);  // the refused row is not kept
    }
    ASSERT_TRUE(t.close());
    EXPECT_EQ(readFile(dir / "ALL.DBF"), table);
    EXPECT_EQ(readFile(dir / "ALL.FPT"), memo);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RefusedRowTest,
    ::testing::Values(
        Refusal{"a text longer than its field", {{"ten"}, {std::string(21, 'x')}}, "TEN"},
        Refusal{"a number too wide", {{"sotien"}, {"12345678901234567"}}, "SOTIEN"},
        Refusal{"no number", {{"stno"}, {"12a"}}, "STNO"},
        Refusal{"no date", {{"ngay"}, {"20070231"}}, "NGAY"},
        Refusal{"a date too short", {{"ngay"}, {"2007053"}}, "NGAY"},
        Refusal{"no logical value", {{"conhan"}, {"X"}}, "CONHAN"},
        Refusal{"a bad value after good ones", {{"ten", "soluong"}, {"fine", "1234567.5"}},
                "SOLUONG"}));

TEST(AppendRowsTest, AnAppenderWritesTheRowsBeforeARefusalWhenAskedTo) {
    quvel::testing::TempDir dir;
    auto t = startTable(dir / "ALL.DBF", false);
    ASSERT_TRUE(t);
    RowAppender appender(*t, {"ten", "stno"});
    ASSERT_TRUE(appender.add(Strings{"kept", "1"}));
    ASSERT_FALSE(appender.add(Strings{"refused", "not a number"}));
    ASSERT_TRUE(appender.add(Strings{"kept too", "3"}));
    ASSERT_TRUE(appender.finish());
    EXPECT_EQ(column(*t, "stno"), (Strings{"              1", "              3"}));
}

TEST(AppendRowsTest, ATableOpenForReadingIsRefusedNamingIt) {
    quvel::testing::TempDir dir;
    {
        auto t = startTable(dir / "ALL.DBF", true);
        ASSERT_TRUE(t && t->close());
    }
    auto t = Table::open(dir / "ALL.DBF");
    ASSERT_TRUE(t) << t.message();
    const Status refused = (*t)->appendRows({{{"ten"}, {"x"}}});
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.message().find("ALL.DBF"), std::string::npos) << refused.message();
    RowAppender appender(**t, {"ten"});
    EXPECT_FALSE(appender.add(Strings{"x"}));
    EXPECT_EQ((*t)->recordCount(), 3u);
}

// Row numbers in the order of (key, row number): the oracle for a tag, computed apart.
std::vector<uint32_t> orderBy(const std::vector<std::string>& keys) {
    std::vector<uint32_t> order(keys.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i + 1;
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return keys[a - 1] < keys[b - 1]; });
    return order;
}

std::vector<uint32_t> recnos(Table& t) {
    std::vector<uint32_t> out;
    for (t.goTop(); !t.eof(); t.skip()) out.push_back(t.recno());
    return out;
}

// Into an empty table (the tags built once after the rows) and after rows (each row taken into
// the tags), with a temporary order set before the append.
TEST(AppendRowsOrderTest, TagsSeekAndTemporaryOrdersFollowTheRows) {
    for (bool startEmpty : {true, false}) {
        SCOPED_TRACE(startEmpty ? "into an empty table" : "after five rows");
        quvel::testing::TempDir dir;
        std::vector<testing::Line> first;
        if (!startEmpty)
            first = {{"0500", "331", 5}, {"0100", "131", 1}, {"0300", "1311", 3},
                     {"0200", "111", 2}, {"0400", "13", 4}};
        auto t = testing::makeTable(dir / "LINES.DBF", testing::lineLayout(), first);
        ASSERT_TRUE(t);
        std::vector<std::string> soct, tkno, sotien;
        for (const auto& line : first) {
            soct.push_back(line.soct);
            tkno.push_back(line.tkno + std::string(5 - line.tkno.size(), ' '));
            sotien.push_back(std::to_string(line.sotien));
        }
        TagDef byAmount = testing::tagOn("sotien", {"sotien"});
        t->setTemporaryOrder(byAmount);

        RowAppender appender(*t, {"soct", "tkno", "sotien"});
        uint32_t mix = 7;
        for (int i = 0; i < 300; ++i) {
            mix = mix * 1103515245u + 12345u;
            const std::string key = std::to_string(1000 + (mix >> 8) % 900);
            const std::string account = std::to_string(100 + (mix >> 4) % 40);
            const std::string amount = std::to_string((mix >> 12) % 50);
            ASSERT_TRUE(appender.add(Strings{key, account, amount}));
            soct.push_back(key);
            tkno.push_back(account + std::string(5 - account.size(), ' '));
            sotien.push_back(std::string(15 - amount.size(), ' ') + amount);
        }
        for (size_t i = 0; i < first.size(); ++i)
            sotien[i] = std::string(15 - sotien[i].size(), ' ') + sotien[i];
        ASSERT_TRUE(appender.finish());

        EXPECT_EQ(recnos(*t), orderBy(sotien));  // the temporary order, kept current
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "as appended" : "reopened");
            ASSERT_TRUE(t->setOrder("soct"));
            EXPECT_EQ(recnos(*t), orderBy(soct));
            ASSERT_TRUE(t->setOrder("tkno"));
            EXPECT_EQ(recnos(*t), orderBy(tkno));
            EXPECT_EQ(t->count(), soct.size());
            ASSERT_TRUE(t->setOrder("soct"));
            for (size_t i : {size_t(0), soct.size() / 2, soct.size() - 1}) {
                ASSERT_TRUE(t->seek(soct[i], SeekMode::Exact)) << soct[i];
                EXPECT_EQ(t->recno(),
                          uint32_t(std::find(soct.begin(), soct.end(), soct[i]) - soct.begin() + 1));
            }
            EXPECT_FALSE(t->seek("0999", SeekMode::Exact));
            ASSERT_TRUE(t->close());
            const RecordLayout layout = testing::lineLayout();
            auto reopened = Table::open(dir / "LINES.DBF", &layout, OpenMode::ReadWrite);
            ASSERT_TRUE(reopened) << reopened.message();
            t = std::move(*reopened);
        }
    }
}

// What one crash in the middle of the rows' write leaves: the process is stopped by the system
// (SIGXFSZ) when its write reaches a limit on the file's size, so the file holds exactly what
// the store had written until then.
constexpr size_t kHeaderLength = 32 + 5 * 32 + 1;  // lineLayout: five fields
constexpr size_t kRecordLength = 1 + 4 + 5 + 15 + 8 + 10;
constexpr size_t kRowsStart = kHeaderLength + 3 * kRecordLength;  // after three rows

std::vector<RowValues> numberedRows(int from, int count) {
    std::vector<RowValues> rows;
    for (int i = from; i < from + count; ++i) {
        std::string soct = std::to_string(i);
        rows.push_back({{"soct", "tkno"}, {std::string(4 - soct.size(), '0') + soct, "131"}});
    }
    return rows;
}

// In the child of a death test: appends `rows` to `file` with the file's size limited to `limit`.
void appendUnderASizeLimit(const std::filesystem::path& file, const std::vector<RowValues>& rows,
                           rlim_t limit) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::signal(SIGXFSZ, SIG_DFL);
    const RecordLayout layout = testing::lineLayout();
    auto t = Table::open(file, &layout, OpenMode::ReadWrite);
    if (!t) ::_exit(2);
    const rlimit size{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &size);
    static_cast<void>((*t)->appendRows(rows));
    ::_exit(0);  // not stopped: the test fails
}

uint32_t countOf(const std::string& bytes) {
    return uint32_t(uint8_t(bytes[4])) | uint32_t(uint8_t(bytes[5])) << 8 |
           uint32_t(uint8_t(bytes[6])) << 16 | uint32_t(uint8_t(bytes[7])) << 24;
}

struct CrashPoint {
    const char* what;
    size_t written;  // bytes of the rows' write that reached the file
};

void PrintTo(const CrashPoint& c, std::ostream* out) { *out << c.what; }

// A closed table of three rows.
class CrashFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto t = testing::makeTable(file, testing::lineLayout(),
                                    {{"0001", "111", 1}, {"0002", "112", 2}, {"0003", "131", 3}});
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->close());
        ASSERT_EQ(std::filesystem::file_size(file), kRowsStart + 1);
    }
    Strings shownRows(OpenMode mode) {
        const RecordLayout layout = testing::lineLayout();
        auto t = Table::open(file, &layout, mode);
        EXPECT_TRUE(t) << t.message();
        if (!t) return {};
        EXPECT_TRUE((*t)->setOrder("soct"));
        return column(**t, "soct");
    }
    quvel::testing::TempDir dir;
    std::filesystem::path file = dir / "LINES.DBF";
};

class CrashMidAppendTest : public CrashFixture,
                           public ::testing::WithParamInterface<CrashPoint> {};

TEST_P(CrashMidAppendTest, OpensWithTheRowsItHadAndTheNextAppendWritesOverTheRest) {
    const size_t written = GetParam().written;
    EXPECT_EXIT(appendUnderASizeLimit(file, numberedRows(4, 5), kRowsStart + written),
                ::testing::KilledBySignal(SIGXFSZ), "");
    const std::string left = readFile(file);
    ASSERT_EQ(left.size(), std::max(kRowsStart + 1, kRowsStart + written));
    EXPECT_EQ(countOf(left), 3u);
    EXPECT_EQ(uint8_t(left[kAppendMarkOffset]), 1u);  // the rows past the count are the append's
    const Strings old = {"0001", "0002", "0003"};
    EXPECT_EQ(shownRows(OpenMode::ReadOnly), old);
    EXPECT_EQ(shownRows(OpenMode::ReadWrite), old);
    if (written >= 2 * kRecordLength) {
        // Without the mark, rows past the count are what a damaged count looks like.
        std::string unmarked = left;
        unmarked[kAppendMarkOffset] = 0;
        writeFile(dir / "UNMARKED.DBF", unmarked);
        EXPECT_FALSE(Table::open(dir / "UNMARKED.DBF"));
    }

    // A write that is no append leaves the mark while the append's rows are there.
    {
        auto t = Table::open(file, nullptr, OpenMode::ReadWrite);
        ASSERT_TRUE(t) << t.message();
        ASSERT_TRUE((*t)->go(1));
        ASSERT_TRUE((*t)->replace("tkno", "999"));
    }
    EXPECT_EQ(shownRows(OpenMode::ReadOnly), old);

    // The next append writes over what the crash left, and clears the mark.
    {
        auto t = Table::open(file, nullptr, OpenMode::ReadWrite);
        ASSERT_TRUE(t) << t.message();
        ASSERT_TRUE((*t)->appendRows(numberedRows(9, 2)));
    }
    const std::string after = readFile(file);
    EXPECT_EQ(after.size(), kHeaderLength + 5 * kRecordLength + 1);
    EXPECT_EQ(countOf(after), 5u);
    EXPECT_EQ(uint8_t(after[kAppendMarkOffset]), 0u);
    EXPECT_EQ(shownRows(OpenMode::ReadOnly), (Strings{"0001", "0002", "0003", "0009", "0010"}));
}

INSTANTIATE_TEST_SUITE_P(
    Crashes, CrashMidAppendTest,
    ::testing::Values(CrashPoint{"before any byte of the rows", 0},
                      CrashPoint{"after the first row's deletion mark", 1},
                      CrashPoint{"in the first row", kRecordLength / 2},
                      CrashPoint{"after two rows", 2 * kRecordLength},
                      CrashPoint{"in the third row", 2 * kRecordLength + kRecordLength / 2},
                      CrashPoint{"after every row, before the end mark", 5 * kRecordLength}));

// A crash after the count and before the mark was cleared: every row is counted and shown.
TEST_F(CrashFixture, ACountWrittenBeforeTheMarkWasClearedShowsEveryRow) {
    {
        auto t = Table::open(file, nullptr, OpenMode::ReadWrite);
        ASSERT_TRUE(t) << t.message();
        ASSERT_TRUE((*t)->appendRows(numberedRows(4, 3)));
    }
    std::string bytes = readFile(file);
    bytes[kAppendMarkOffset] = 1;
    writeFile(file, bytes);
    EXPECT_EQ(shownRows(OpenMode::ReadOnly),
              (Strings{"0001", "0002", "0003", "0004", "0005", "0006"}));
    {
        auto t = Table::open(file, nullptr, OpenMode::ReadWrite);
        ASSERT_TRUE(t) << t.message();
        ASSERT_TRUE((*t)->appendRow(numberedRows(7, 1)[0]));
    }
    EXPECT_EQ(uint8_t(readFile(file)[kAppendMarkOffset]), 0u);
}

// Pack and zap write a new file: no mark, and none of the unfinished append's rows.
TEST_F(CrashFixture, PackAndZapOfATableACrashLeftMarkedWriteNoMark) {
    {
        auto t = Table::open(file, nullptr, OpenMode::ReadWrite);
        ASSERT_TRUE(t) << t.message();
        ASSERT_TRUE((*t)->appendRows(numberedRows(4, 3)));
    }
    std::string crashed = readFile(file);
    crashed[4] = 3;  // the count before the append, the mark set: a crash after the rows
    crashed[kAppendMarkOffset] = 1;
    for (bool zap : {false, true}) {
        SCOPED_TRACE(zap ? "zap" : "pack");
        writeFile(file, crashed);
        {
            auto t = Table::open(file, nullptr, OpenMode::ReadWrite);
            ASSERT_TRUE(t) << t.message();
            ASSERT_TRUE(zap ? (*t)->zap() : (*t)->pack());
        }
        const std::string bytes = readFile(file);
        EXPECT_EQ(uint8_t(bytes[kAppendMarkOffset]), 0u);
        EXPECT_EQ(bytes.size(), zap ? kHeaderLength + 1 : kRowsStart + 1);
        const Strings kept = zap ? Strings() : Strings{"0001", "0002", "0003"};
        EXPECT_EQ(shownRows(OpenMode::ReadOnly), kept);
    }
}

// The system refuses the write past a limit on the file's size, its signal ignored: the rows
// that reached the file are taken away, and the table is as it was.
class SizeLimit {
  public:
    explicit SizeLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_handler = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, m_old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &size);
    }
    ~SizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        ::signal(SIGXFSZ, m_handler);
    }

  private:
    rlimit m_old{};
    sighandler_t m_handler;
};

TEST_F(CrashFixture, AWriteThatFailsLeavesTheTableAsItWas) {
    const std::string clean = readFile(file);
    const RecordLayout layout = testing::lineLayout();
    auto opened = Table::open(file, &layout, OpenMode::ReadWrite);
    ASSERT_TRUE(opened) << opened.message();
    Table& t = **opened;
    {
        SizeLimit limit(kRowsStart + 2 * kRecordLength + 5);
        const Status failed = t.appendRows(numberedRows(4, 5));
        ASSERT_FALSE(failed);
        EXPECT_NE(failed.message().find("LINES.DBF"), std::string::npos) << failed.message();
    }
    EXPECT_EQ(t.recordCount(), 3u);
    EXPECT_EQ(readFile(file), clean.substr(0, kRowsStart));  // the rows, not even the end mark
    ASSERT_TRUE(t.appendRows(numberedRows(4, 5)));
    ASSERT_TRUE(t.close());
    EXPECT_EQ(shownRows(OpenMode::ReadOnly),
              (Strings{"0001", "0002", "0003", "0004", "0005", "0006", "0007", "0008"}));
}

}  // namespace
}  // namespace quvel::table
