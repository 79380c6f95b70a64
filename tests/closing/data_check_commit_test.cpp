// The data check's repairs land in one commit after the last pass: a failure planted at each
// write of the repairs, and at each move into place, leaves every month table byte for byte as
// it was; a declined question drops only its own deletion while the other repairs land; a month
// that needs no repair is not written at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "closing/check_fixture.h"
#include "closing/data_check.h"
#include "closing/entry_checks.h"
#include "data/voucher_kind.h"

namespace quvel::closing {
namespace {

namespace fs = std::filesystem;
using data::VoucherKind;
using testing::ChartRow;
using testing::CheckFixture;

constexpr std::string_view kMonthFamilies[] = {"CT", "CTCT", "HDDR", "HDDV", "TK", "KHDM"};

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Answers the two deletion questions as told; every other box takes its default.
class DeletionAnswers : public testing::ScriptedPrompter {
  public:
    DeletionAnswers(bool headerless, bool chart) : m_headerless(headerless), m_chart(chart) {}

  protected:
    int showMessageBox(std::string_view text, std::string_view title, int mode) override {
        if (text == deleteHeaderlessLinesQuestion(1)) queueAnswer(answer(m_headerless));
        if (text == deleteBlankChartRowsQuestion({BlankChartRow{}})) queueAnswer(answer(m_chart));
        return ScriptedPrompter::showMessageBox(text, title, mode);
    }

  private:
    static int answer(bool yes) { return yes ? kAnswerYes : kAnswerNo; }
    bool m_headerless, m_chart;
};

// A single machine's month that every repair touches: a posting line and an invoice line with
// merge tags, the posting line's stamp wrong, a line of a voucher that has no header, and a chart
// row without a number.
void plantRepairs(CheckFixture& f) {
    f.setChart({{"1111"}, {"5111"}, {"", "Con", "0", "0", "Dong trong"}});
    f.month.addVoucher(VoucherKind::PT, "0001", "20240305");
    f.line(VoucherKind::PT, "0001", "1111", "5111", "100",
           {{"uutien", "M01"}, {"loaict", "XX"}, {"soct", "0000"}, {"ngayct", "20240301"}});
    f.line(VoucherKind::PT, "0009", "1111", "5111", "50",
           {{"loaict", "PT"}, {"soct", "0009"}, {"ngayct", "20240301"}});
    f.month.addInvoice(VoucherKind::PT, "0001", {{"uutien", "M01"}, {"sohd", "12"}});
}

class DataCheckCommitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plantRepairs(f);
        m_before = monthBytes();
    }

    std::vector<std::string> monthBytes() const {
        std::vector<std::string> bytes;
        for (std::string_view family : kMonthFamilies)
            bytes.push_back(bytesOf(f.month.file(std::string(family))));
        return bytes;
    }
    Status run(bool headerless, bool chart, shell::StagingFaults faults = {}) {
        DeletionAnswers prompter(headerless, chart);
        shell::ShellContext context{f.session, prompter, f.frame, f.registry, f.clock};
        return kiemtra(context, f.reports, faults);
    }
    void expectUntouched(const std::string& where) {
        const std::vector<std::string> now = monthBytes();
        for (size_t i = 0; i < now.size(); ++i)
            EXPECT_EQ(now[i], m_before[i]) << kMonthFamilies[i] << " " << where;
        EXPECT_FALSE(fs::exists(f.dataFolder() / ".data_check")) << where;
    }
    std::vector<std::string> column(std::string_view family, std::string_view field) const {
        return f.month.column(family, field);
    }

    CheckFixture f;
    std::vector<std::string> m_before;
};

TEST_F(DataCheckCommitTest, EveryRepairLandsWhenTheRunEnds) {
    ASSERT_TRUE(run(true, true));
    EXPECT_EQ(column("CTCT", "uutien"), (std::vector<std::string>{"   "}));
    EXPECT_EQ(column("CTCT", "loaict"), (std::vector<std::string>{"PT"}));
    EXPECT_EQ(column("CTCT", "soct"), (std::vector<std::string>{"0001"}));
    EXPECT_EQ(column("CTCT", "ngayct"), (std::vector<std::string>{"20240305"}));
    EXPECT_EQ(column("HDDR", "uutien"), (std::vector<std::string>{"   "}));
    EXPECT_EQ(column("TK", "tentk").size(), 2u);
    EXPECT_FALSE(fs::exists(f.dataFolder() / ".data_check"));
}

TEST_F(DataCheckCommitTest, AFaultAtEachWriteOfTheRepairsLeavesTheMonthAsItWas) {
    int faults = 0;
    for (int at = 1;; ++at) {
        if (run(true, true, {at, 0})) break;  // past the last write
        ++faults;
        expectUntouched("at write " + std::to_string(at));
    }
    // The two merge-tag blankings, a restamp, a deletion, a chart row and the chart's pack.
    EXPECT_EQ(faults, 6);
}

TEST_F(DataCheckCommitTest, AFaultAtEachMoveIntoPlaceLeavesTheMonthAsItWas) {
    for (int move = 1; move <= 3; ++move) {  // CTCT, HDDR and TK are staged
        EXPECT_FALSE(run(true, true, {0, move})) << "move " << move;
        expectUntouched("at move " + std::to_string(move));
    }
}

TEST(DataCheckDeclinedTest, ADeclinedQuestionDropsOnlyItsOwnDeletion) {
    struct Case {
        const char* name;
        bool headerless, chart;
        size_t lines, chartRows;
    };
    const Case cases[] = {
        {"the lines kept, the chart row deleted", false, true, 2, 2},
        {"the lines deleted, the chart row kept", true, false, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckFixture month;
        plantRepairs(month);
        DeletionAnswers prompter(c.headerless, c.chart);
        shell::ShellContext context{month.session, prompter, month.frame, month.registry,
                                    month.clock};
        ASSERT_TRUE(kiemtra(context, month.reports));
        const auto loaict = month.month.column("CTCT", "loaict");
        ASSERT_EQ(loaict.size(), c.lines);
        // The restamp and the merge tags land either way.
        EXPECT_EQ(loaict.front(), "PT");
        EXPECT_EQ(month.month.column("CTCT", "ngayct").front(), "20240305");
        EXPECT_EQ(month.month.column("CTCT", "uutien").front(), "   ");
        EXPECT_EQ(month.month.column("HDDR", "uutien").front(), "   ");
        EXPECT_EQ(month.month.column("TK", "tentk").size(), c.chartRows);
    }
}

TEST(DataCheckCleanTest, AMonthThatNeedsNoRepairIsNotWritten) {
    CheckFixture clean;
    clean.setChart({{"1111"}, {"5111"}});
    clean.month.addVoucher(VoucherKind::PT, "0001", "20240305");
    clean.line(VoucherKind::PT, "0001", "1111", "5111", "100",
               {{"loaict", "PT"}, {"soct", "0001"}, {"ngayct", "20240305"}, {"sapxep", "03"}});
    std::vector<std::string> bytes;
    std::vector<fs::file_time_type> times;
    for (std::string_view family : kMonthFamilies) {
        bytes.push_back(bytesOf(clean.month.file(std::string(family))));
        times.push_back(fs::last_write_time(clean.month.file(std::string(family))));
    }
    ASSERT_TRUE(clean.runCheck());
    for (size_t i = 0; i < std::size(kMonthFamilies); ++i) {
        const fs::path file = clean.month.file(std::string(kMonthFamilies[i]));
        EXPECT_EQ(bytesOf(file), bytes[i]) << kMonthFamilies[i];
        EXPECT_EQ(fs::last_write_time(file), times[i]) << kMonthFamilies[i];
    }
    EXPECT_FALSE(fs::exists(clean.dataFolder() / ".data_check"));
}

}  // namespace
}  // namespace quvel::closing
