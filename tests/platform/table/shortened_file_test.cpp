// A table file shortened in place by another program while a table reads it: the reader stops
// with an error naming the table instead of crashing. Each case runs in a child process, which
// truncates the file the way a foreign program would (by its path) and reports what it saw.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/table/table.h"
#include "support/temp_dir.h"
#include "table_fixtures.h"

namespace quvel::table {
namespace {

constexpr uint32_t kRows = 3000;  // about 130 KiB: many pages of rows

enum class When { BeforeTheScan, DuringTheScan };
enum class Read { Scan, Seek, BackwardScan };

struct Shortening {
    const char* what;
    OpenMode mode;
    bool tags;
    When when;
    Read read;
    uint32_t keptRows;  // the rows the file keeps (0: the file is emptied)
};

void PrintTo(const Shortening& s, std::ostream* out) { *out << s.what; }

class ShortenedFileTest : public ::testing::TestWithParam<Shortening> {
  protected:
    static void SetUpTestSuite() {
        dir = new quvel::testing::TempDir;
        std::vector<testing::Line> lines;
        for (uint32_t i = 1; i <= kRows; ++i) {
            char soct[8];
            std::snprintf(soct, sizeof soct, "%04u", i % 10000);
            lines.push_back({soct, "111", 1});
        }
        auto t = testing::makeTable(*dir / "CLEAN.DBF", testing::lineLayout(), lines);
        ASSERT_TRUE(t && t->close().isOk());
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    static quvel::testing::TempDir* dir;
};
quvel::testing::TempDir* ShortenedFileTest::dir = nullptr;

// In the child: opens the table, shortens it, reads, and writes the error it was left with to
// `out`. Exit 0 when the reading stopped short of the rows with an error; else a code saying
// what went wrong.
int readShortened(const std::filesystem::path& file, const Shortening& s, FILE* out) {
    const RecordLayout layout = testing::lineLayout();
    auto opened = Table::open(file, s.tags ? &layout : nullptr, s.mode);
    if (!opened) return 10;
    Table& t = **opened;
    if (s.tags && !t.setOrder("soct")) return 15;
    const off_t kept = off_t(32 + 5 * 32 + 1 + size_t(s.keptRows) * 43);
    auto shorten = [&] { return ::truncate(file.c_str(), kept) == 0; };
    uint32_t rows = 0;
    text::Decimal sum;
    if (s.when == When::BeforeTheScan && !shorten()) return 11;
    if (s.read == Read::Seek) {
        if (s.when == When::DuringTheScan) {
            if (!t.seek("0002")) return 12;
            if (!shorten()) return 11;
        }
        rows = t.seek("2900") ? 1 : 0;
    } else {
        const bool forward = s.read == Read::Scan;
        forward ? t.goTop() : t.goBottom();
        for (; !t.eof() && !(forward ? false : t.bof()); t.skip(forward ? 1 : -1)) {
            sum += t.getNumber("sotien");
            if (++rows == 2 && s.when == When::DuringTheScan && !shorten()) return 11;
            if (rows > kRows) break;
        }
    }
    const Status status = t.close();
    std::fprintf(out, "%s", status.message().c_str());
    if (status.isOk()) return 13;
    if (s.read == Read::Seek ? rows != 0 : rows >= kRows) return 14;
    return 0;
}

TEST_P(ShortenedFileTest, TheReaderStopsWithAnErrorNamingTheTable) {
    const Shortening& s = GetParam();
    const std::filesystem::path file = *dir / "LINES.DBF";
    std::filesystem::copy_file(*dir / "CLEAN.DBF", file,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(*dir / "CLEAN.FPT", *dir / "LINES.FPT",
                               std::filesystem::copy_options::overwrite_existing);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        FILE* out = ::fdopen(pipeEnds[1], "w");
        const int code = readShortened(file, s, out);
        std::fclose(out);
        ::_exit(code);
    }
    ::close(pipeEnds[1]);
    std::string message;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, size_t(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the reader died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << message;
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find("shortened"), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortenedFileTest,
    ::testing::Values(
        Shortening{"emptied before a scan", OpenMode::ReadOnly, false, When::BeforeTheScan,
                   Read::Scan, 0},
        Shortening{"emptied during a scan", OpenMode::ReadOnly, false, When::DuringTheScan,
                   Read::Scan, 0},
        Shortening{"cut to ten rows during a scan", OpenMode::ReadOnly, false,
                   When::DuringTheScan, Read::Scan, 10},
        Shortening{"cut mid-page during a scan of a writer", OpenMode::ReadWrite, false,
                   When::DuringTheScan, Read::Scan, 100},
        Shortening{"emptied during a scan in a tag's order", OpenMode::ReadOnly, true,
                   When::DuringTheScan, Read::Scan, 0},
        Shortening{"emptied during a backward scan", OpenMode::ReadWrite, true,
                   When::DuringTheScan, Read::BackwardScan, 0},
        Shortening{"emptied before a seek", OpenMode::ReadWrite, true, When::BeforeTheScan,
                   Read::Seek, 0},
        Shortening{"emptied between two seeks", OpenMode::ReadOnly, true, When::DuringTheScan,
                   Read::Seek, 0}));

}  // namespace
}  // namespace quvel::table
