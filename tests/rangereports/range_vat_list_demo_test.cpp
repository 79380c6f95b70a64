// The range VAT lists and the posting searches on three demo months, run headless with their
// dialogs answered by the dialogs' own variables: the range list holds every invoice line of the
// three months once, in date order, numbered 1 to n (counted from the month tables apart from
// the program), the group list over every group holds each line whose group the catalog knows,
// and the searches end with the reasons they give and find the lines the test counts itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>

#include "data/period.h"
#include "ledger/vat_list_report.h"
#include "platform/text/compare.h"
#include "quvel-dataset/run_tool.h"
#include "statements/trial_balance_fixture.h"
#include "support/demo_months.h"
#include "support/temp_dir.h"

namespace quvel::rangereports {
namespace {

namespace fs = std::filesystem;

class DemoRangeLists : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { s_months = std::make_unique<testing::DemoMonths>(); }
    static void TearDownTestSuite() { s_months.reset(); }

    static fs::path data() { return s_months->dataFolder(); }
    // The tool's exit; its output and errors kept.
    int run(std::vector<std::string> args) {
        args.insert(args.begin(), {"run", "--root", s_months->root().string(), "--pdf",
                                   pdf.path().string()});
        std::ostringstream output, errors;
        const int exit = dataset::runTool(args, output, errors, dataset::builtInResources());
        out = output.str();
        err = errors.str();
        return exit;
    }
    // "ngayhd sohd" of every invoice line of the three months' tables of `family`.
    static std::vector<std::string> monthLines(const char* family, bool knownGroupOnly) {
        std::set<std::string> groups;
        for (const auto& row : testing::openTableRows(data() / "NHOMDM.DBF", {"manhom"}))
            groups.insert(row[0]);
        std::vector<std::string> lines;
        for (const data::Period& month : s_months->months())
            for (const auto& row : testing::openTableRows(data::periodFile(data(), family, month),
                                                          {"ngayhd", "sohd", "manhom"}))
                if (!knownGroupOnly || (!row[2].empty() && groups.count(row[2])))
                    lines.push_back(row[0] + " " + row[1]);
        return lines;
    }
    static std::vector<std::string> listed() {
        std::vector<std::string> lines;
        for (const auto& row :
             testing::openTableRows(ledger::vatListFile(data()), {"stt", "ngayhd", "sohd"}))
            lines.push_back(row[1] + " " + row[2]);
        return lines;
    }

    static std::unique_ptr<testing::DemoMonths> s_months;
    testing::TempDir pdf;
    std::string out, err;
};

std::unique_ptr<testing::DemoMonths> DemoRangeLists::s_months;

TEST_F(DemoRangeLists, TheRangeSalesListHoldsEveryLineOfTheMonthsInDateOrder) {
    std::vector<std::string> expected = monthLines("HDDR", false);
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(run({"bk_02gtgt_nt", "th1=01", "nm1=2024", "th2=03", "nm2=2024", "ts5=THONGTU60"}),
              dataset::kExitOk)
        << err;
    std::vector<std::string> got = listed();
    EXPECT_TRUE(std::is_sorted(got.begin(), got.end()));
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> sorted = got;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, expected);
    const auto numbers = testing::openTableRows(ledger::vatListFile(data()), {"stt"});
    for (size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(text::trimmed(numbers[i][0]), std::to_string(i + 1));
    EXPECT_TRUE(fs::exists(pdf / "bk_02gtgt_nt.pdf"));
}

TEST_F(DemoRangeLists, TheGroupListsHoldTheLinesOfTheKnownGroups) {
    for (const auto& [program, family] :
         {std::pair{"bk_02gtgt_nhom", "HDDR"}, std::pair{"bk_03gtgt_nhom", "HDDV"}}) {
        SCOPED_TRACE(program);
        // The demo's purchase lines carry no group: that list is empty, with its message.
        std::vector<std::string> expected = monthLines(family, true);
        const int exit = run({program, "th1=01", "nm1=2024", "th2=03", "nm2=2024", "manhom1=0",
                              "manhom2=ZZZZZZZZZZZZZZZ"});
        ASSERT_EQ(exit, dataset::kExitOk) << err;
        std::vector<std::string> got = listed();
        std::sort(expected.begin(), expected.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected);
        if (expected.empty())
            EXPECT_NE(out.find("Không có số liệu thỏa điều kiện!"), std::string::npos) << out;
    }
    EXPECT_FALSE(monthLines("HDDR", true).empty());
}

TEST_F(DemoRangeLists, TheSearchesRunHeadlessAndSayWhyTheyEnd) {
    ASSERT_EQ(run({"tim_sotien", "ngay1=01/01/2024", "ngay2=31/03/2024", "sotien1=0",
                   "sotien2=1000"}),
              dataset::kExitOk)
        << err;
    EXPECT_NE(out.find("Chưa nhập số tiền!"), std::string::npos) << out;
    ASSERT_EQ(run({"tim_sotien", "ngay1=01/01/2024", "ngay2=31/03/2024", "sotien1=1",
                   "sotien2=2"}),
              dataset::kExitOk)
        << err;
    EXPECT_NE(out.find("Không có chứng từ thỏa điều kiện!"), std::string::npos) << out;
    ASSERT_EQ(run({"tim_doiung", "ngay1=01/01/2024", "ngay2=31/03/2024", "sotk2=111"}),
              dataset::kExitOk)
        << err;
    EXPECT_NE(out.find("Chưa nhập tài khoản nợ!"), std::string::npos) << out;
    // A pair the months hold: no message, and TKTH holds the months' accounts.
    ASSERT_EQ(run({"tim_doiung", "ngay1=01/01/2024", "ngay2=31/03/2024", "sotk1=1", "sotk2=1"}),
              dataset::kExitOk)
        << err;
    EXPECT_EQ(out.find("Không có chứng từ"), std::string::npos) << out;
    EXPECT_FALSE(testing::openTableRows(data() / "TKTH.DBF", {"sotk"}).empty());
}

}  // namespace
}  // namespace quvel::rangereports
