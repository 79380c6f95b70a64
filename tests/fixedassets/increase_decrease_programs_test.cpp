// The increase/decrease analyses run headless over three months written in the test (the work
// tables, the settings and the PDF read back) and in process for Cancel. The lines' figures are
// worked out here by hand from the months' rows (comments beside them).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "data/period.h"
#include "fixedassets/depreciation_range_dialogs.h"
#include "fixedassets/fixed_asset_programs.h"
#include "platform/base/clock.h"
#include "platform/report/recording_report_service.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "shell/command_registry.h"
#include "shell/program_host.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "fixedassets/asset_report_month.h"
#include "support/headless_run.h"
#include "support/recording_frame.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::fixedassets {
namespace {

namespace fs = std::filesystem;
using testing::Fields;
using Strings = std::vector<std::string>;

std::string vni(std::string_view utf8) { return *text::encode(text::Code::Vni, utf8); }

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A register row: file, asset code, department, booking date, quantity, cost, accumulated
// depreciation brought forward, the month's depreciation and cost change.
Fields file(const char* mahoso, const char* matscd, const char* mabophan, const char* ngaygs,
            long soluong, long thanhtien, long hmlkktcq, long khkn, long dc_ng = 0) {
    return {{"mahoso", mahoso},
            {"matscd", matscd},
            {"tentscd", matscd},
            {"mabophan", mabophan},
            {"mappkh", "01"},
            {"ngaygs", ngaygs},
            {"soluong", std::to_string(soluong)},
            {"thanhtien", std::to_string(thanhtien)},
            {"sothangkh", "120"},
            {"tgdakh", "12"},
            {"hmlkktcq", std::to_string(hmlkktcq)},
            {"khkn", std::to_string(khkn)},
            {"dc_ng", std::to_string(dc_ng)}};
}
Fields disposal(const char* mahoso, long soluong, long thanhtien, long hmlkktcq, long khkn) {
    return {{"mahoso", mahoso},
            {"soluong", std::to_string(soluong)},
            {"thanhtien", std::to_string(thanhtien)},
            {"hmlkktcq", std::to_string(hmlkktcq)},
            {"gtcl", std::to_string(thanhtien - hmlkktcq)},
            {"khkn", std::to_string(khkn)}};
}

const char* const kLineFields[] = {"stt",     "chitieu",   "ng_dk",   "hmlk_dk", "ng_tang",
                                   "hmlk_tang", "ng_giam", "hmlk_giam", "ng_ck", "hmlk_ck"};

class IncreaseDecreaseRun : public ::testing::Test, protected testing::AssetMonthFiles {
  protected:
    void SetUp() override {
        m_month.setClosingDay(25);
        // January and February as copies of March's tables.
        for (const data::Period month : {data::Period{1, 2024}, data::Period{2, 2024}})
            testing::copyMonthTables(folder(), {3, 2024}, month);
        testing::appendRows(plain(data::departmentLayout()), data::departmentLayout(),
                            {{{"mabophan", "01"}, {"tenbophan", vni("Phòng Kế toán")}},
                             {{"mabophan", "02"}, {"tenbophan", vni("Phân xưởng Cơ khí")}},
                             {{"mabophan", "03"}, {"tenbophan", vni("Ban Giám đốc")}}});
        testing::appendRows(plain(data::assetGroupLayout()), data::assetGroupLayout(),
                            {{{"manhom", "01"}, {"tennhom", vni("Nhà cửa, vật kiến trúc")}},
                             {{"manhom", "02"}, {"tennhom", vni("Máy móc, thiết bị")}}});
        testing::appendRows(plain(data::assetCodeLayout()), data::assetCodeLayout(),
                            {{{"matscd", "MAY01"}, {"manhom", "02"}},
                             {{"matscd", "MAY02"}, {"manhom", "02"}},
                             {{"matscd", "NHA01"}, {"manhom", "01"}},
                             {{"matscd", "XE01"}, {"manhom", "02"}}});
        // 0001 is old and changes its cost in February (+5M) and March (-2M); 0002, booked on
        // 28/12/2023 past the closing day, stays in December as the register form books it: old
        // in January; 0003's department is not in the catalog; 0004, booked on the closing day
        // of December, is old and disposed of one unit in January and another in February; 0005,
        // bought second-hand with 15M of depreciation brought and booked on 27/01/2024 past the
        // closing day, belongs to February, where it first stands.
        addMonth("012024",
                 {file("0001", "NHA01", "01", "20220115", 1, 120000000, 12000000, 1000000),
                  file("0002", "MAY01", "02", "20231228", 1, 60000000, 0, 500000),
                  file("0003", "XE01", "09", "20210620", 1, 40000000, 10000000, 400000),
                  file("0004", "MAY02", "02", "20231225", 4, 80000000, 8000000, 1000000)},
                 {disposal("0004", 1, 20000000, 2000000, 250000)});
        addMonth("022024",
                 {file("0001", "NHA01", "01", "20220115", 1, 120000000, 13000000, 1000000, 5000000),
                  file("0002", "MAY01", "02", "20231228", 1, 60000000, 500000, 500000),
                  file("0003", "XE01", "09", "20210620", 1, 40000000, 10400000, 400000),
                  file("0004", "MAY02", "02", "20231225", 3, 60000000, 6750000, 750000),
                  file("0005", "MAY01", "01", "20240127", 1, 50000000, 15000000, 600000)},
                 {disposal("0004", 1, 20000000, 2250000, 250000)});
        addMonth("032024",
                 {file("0001", "NHA01", "01", "20220115", 1, 125000000, 14000000, 1000000,
                       -2000000),
                  file("0002", "MAY01", "02", "20231228", 1, 60000000, 1000000, 500000),
                  file("0003", "XE01", "09", "20210620", 1, 40000000, 10800000, 400000),
                  file("0004", "MAY02", "02", "20231225", 2, 40000000, 5000000, 500000),
                  file("0005", "MAY01", "01", "20240127", 1, 50000000, 15600000, 600000)},
                 {});
    }
    void addMonth(const std::string& month, const std::vector<Fields>& files,
                  const std::vector<Fields>& disposals) {
        testing::appendRows(work(("KHTS" + month + ".DBF").c_str()), data::assetRegisterLayout(),
                            files);
        testing::appendRows(work(("GIAM" + month + ".DBF").c_str()), data::assetDisposalLayout(),
                            disposals);
    }

    Strings lines() const {
        return testing::tableRows(work("TANGGIAM.DBF"),
                                  std::vector<const char*>(std::begin(kLineFields),
                                                           std::end(kLineFields)));
    }
    testing::HeadlessOutcome run(std::vector<std::string> args) const {
        for (const char* range : {"th1=01", "nm1=2024", "th2=03", "nm2=2024"})
            args.emplace_back(range);
        return testing::runHeadless(root(), std::move(args));
    }
};

TEST_F(IncreaseDecreaseRun, TheDepartmentLinesOpenIncreaseDecreaseAndCloseOverTheRange) {
    const testing::HeadlessOutcome done = run({"phantich_tanggiam_bophan"});
    ASSERT_EQ(done.status, 0) << done.err << done.out;
    EXPECT_EQ(lines(),
              (Strings{
                  // 01: 0001 old (120M, 12M; 3M charged; cost changes +5M -2M), 0005 new (50M
                  // with 15M brought; 1.2M charged).
                  vni("1/Phòng Kế toán/120000000/12000000/53000000/19200000/0/0/173000000/"
                      "31200000"),
                  // 02: 0002 old (60M; 1.5M charged), 0004 old (80M, 8M; 2.25M charged), its
                  // disposals of January (20M, 2M + 0.25M) and February (20M, 2.25M + 0.25M).
                  vni("2/Phân xưởng Cơ khí/140000000/8000000/0/3750000/40000000/4750000/"
                      "100000000/7000000")}));
    // The range's rows stay in KH_HOSO, the range's first month their reference, without the
    // months of depreciation.
    EXPECT_EQ(testing::tableRows(work("KH_HOSO.DBF"),
                                 {"mahoso", "ghichu", "thanhtien", "khkn", "tgsdtn"}),
              (Strings{"0001/hscu/120000000/3000000/0", "0002/hscu/60000000/1500000/0",
                       "0003/hscu/40000000/1200000/0", "0004/hscu/80000000/2250000/0",
                       "0005/hsmoi/50000000/1200000/0", "0001/dc_ng/3000000/0/0",
                       "0004/hsgiam/-20000000/-250000/0", "0004/hsgiam/-20000000/-250000/0"}));
    EXPECT_EQ(settings({"tuthang", "denthang", "tubophan", "denbophan"}),
              (Strings{"01/2024/03/2024/01/03"}));

    const std::string page = testing::pdfText(pdf("phantich_tanggiam_bophan"));
    for (const char* part :
         {"BẢNG PHÂN TÍCH TĂNG, GIẢM TÀI SẢN CỐ ĐỊNH THEO BỘ PHẬN", "Từ tháng 01/2024->03/2024",
          "Nguyên giá", "Hao mòn lũy kế", "Phòng Kế toán", "Phân xưởng Cơ khí", "173.000.000",
          "31.200.000", "4.750.000", "Tổng cộng", "260.000.000", "273.000.000", "38.200.000"})
        EXPECT_TRUE(has(page, part)) << part << "\n" << page;
    EXPECT_FALSE(has(page, "Ban Giám đốc")) << page;
}

TEST_F(IncreaseDecreaseRun, TheGroupLinesAndTheRangesChosen) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        Strings lines;
        std::vector<const char*> fields;
        const char* stored;
    };
    const std::vector<Case> cases{
        {"every group: 0003, whose department is missing, counts under its group",
         {"phantich_tanggiam_nhomts"},
         {vni("1/Nhà cửa, vật kiến trúc/120000000/12000000/3000000/3000000/0/0/123000000/"
              "15000000"),
          vni("2/Máy móc, thiết bị/180000000/18000000/50000000/21150000/40000000/4750000/"
              "190000000/34400000")},
         {"tumanhom", "denmanhom"},
         "01/02"},
        {"one group",
         {"phantich_tanggiam_nhomts", "manhom1=02", "manhom2=02"},
         {vni("1/Máy móc, thiết bị/180000000/18000000/50000000/21150000/40000000/4750000/"
              "190000000/34400000")},
         {"tumanhom", "denmanhom"},
         "02/02"},
        {"departments within a group range: a department without a file there has no line",
         {"phantich_tanggiam_bophan", "manhom1=01", "manhom2=01"},
         {vni("1/Phòng Kế toán/120000000/12000000/3000000/3000000/0/0/123000000/15000000")},
         {"tubophan", "denbophan"},
         "01/03"},
        {"one department",
         {"phantich_tanggiam_bophan", "mabophan1=02", "mabophan2=03"},
         {vni("1/Phân xưởng Cơ khí/140000000/8000000/0/3750000/40000000/4750000/"
              "100000000/7000000")},
         {"tubophan", "denbophan"},
         "02/03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::HeadlessOutcome done = run(c.args);
        ASSERT_EQ(done.status, 0) << done.err << done.out;
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(settings(c.fields), (Strings{c.stored}));
    }
    EXPECT_TRUE(fs::exists(pdf("phantich_tanggiam_nhom")));
}

TEST_F(IncreaseDecreaseRun, ARangeStartingInFebruaryTakesTheFebruaryRegisterAsItsOpening) {
    // 0005, booked in January past the closing day, is new in a range from February; only
    // February's disposal is in the range.
    const testing::HeadlessOutcome done = testing::runHeadless(
        root(), {"phantich_tanggiam_bophan", "th1=02", "nm1=2024", "th2=03", "nm2=2024"});
    ASSERT_EQ(done.status, 0) << done.err << done.out;
    EXPECT_EQ(lines(),
              (Strings{vni("1/Phòng Kế toán/120000000/13000000/53000000/18200000/0/0/173000000/"
                           "31200000"),
                       vni("2/Phân xưởng Cơ khí/120000000/7250000/0/2250000/20000000/2500000/"
                           "100000000/7000000")}));
}

TEST_F(IncreaseDecreaseRun, NoLineShowsNoReportAndARefusedMonthTouchesNoWorkTable) {
    // A department without files: no line, no report, no message.
    const testing::HeadlessOutcome none =
        run({"phantich_tanggiam_bophan", "mabophan1=03", "mabophan2=03"});
    ASSERT_EQ(none.status, 0) << none.err << none.out;
    EXPECT_TRUE(lines().empty());
    EXPECT_FALSE(fs::exists(pdf("phantich_tanggiam_bophan")));
    EXPECT_FALSE(has(none.out, "message:")) << none.out;

    // A month without its register is named, and the last run's tables stay.
    ASSERT_EQ(run({"phantich_tanggiam_bophan"}).status, 0);
    const Strings before = lines();
    fs::remove(work("KHTS022024.DBF"));
    const testing::HeadlessOutcome refused = run({"phantich_tanggiam_bophan"});
    EXPECT_TRUE(has(refused.out, "Tháng 02 năm 2024 không có số liệu")) << refused.out;
    EXPECT_EQ(lines(), before);
}

// The programs run in process, for the dialogs' Cancel.
TEST_F(IncreaseDecreaseRun, CancelInEitherDialogShowsNothing) {
    shell::Session session;
    shell::setFolders(session, root());
    session._th = "03";
    session._nm = "2024";
    session.m_ngaykhoaso = 25;
    session.m_tenct = "Quvel";
    testing::ScriptedPrompter prompter;
    testing::RecordingFrame frame;
    shell::CommandRegistry registry;
    FixedClock clock{Date(2024, 3, 31)};
    shell::ShellContext context{session, prompter, frame, registry, clock};
    report::RecordingReportService reports;
    testing::ScriptedDialogService dialogs{session};
    shell::ProgramHost host(context, reports, dialogs);
    registerFixedAssetPrograms(host);

    for (const char* program : {"phantich_tanggiam_bophan", "phantich_tanggiam_nhomts"}) {
        SCOPED_TRACE(program);
        const shell::CommandRegistry::Runnable* runnable = registry.runnable(program);
        ASSERT_NE(runnable, nullptr);
        dialogs.then(testing::cancel());
        ASSERT_TRUE(runnable->run());
        dialogs.then(testing::accept({{"th1", "01"}, {"th2", "03"}}));
        dialogs.then(testing::cancel());
        ASSERT_TRUE(runnable->run());
    }
    // The key ranges start from the catalogs' first and last codes, the department function's
    // group range blank.
    const auto departments = dialogs.openedAs<KhoangBophan>();
    ASSERT_EQ(departments.size(), 1u);
    EXPECT_EQ(departments[0].mabophan1 + "-" + departments[0].mabophan2 + "-" +
                  departments[0].manhom1 + departments[0].manhom2,
              "01-03-");
    const auto groups = dialogs.openedAs<KhoangNhomts>();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].manhom1 + "-" + groups[0].manhom2, "01-02");
    EXPECT_TRUE(reports.shown().empty());
    EXPECT_TRUE(prompter.boxes().empty());
    EXPECT_TRUE(!fs::exists(work("TANGGIAM.DBF")) ||
                testing::tableRows(work("TANGGIAM.DBF"), {"stt"}).empty());
    // The second Cancel came after the consolidation, which stays.
    EXPECT_FALSE(testing::tableRows(work("KHTSTH.DBF"), {"mahoso"}).empty());
}

}  // namespace
}  // namespace quvel::fixedassets
