// The depreciation reports over a range of months run as the menu runs them: headless through
// the runner on three small months written in the test (their PDFs read back with pdftotext,
// the work tables and export copies opened in the table store, the settings row read back), in
// process for the dialogs' starting values and Cancel, and over three demo months with assets
// against their registers. Every figure expected is worked out here from the months' raw rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "data/fixed_asset_tables.h"
#include "data/period.h"
#include "fixedassets/asset_programs.h"
#include "fixedassets/asset_report_month.h"
#include "fixedassets/depreciation_range_dialogs.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "shell/reports/khoang_thang.h"
#include "support/demo_months.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::fixedassets {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

using testing::has;
// Work tables and the settings row are compared as VNI bytes, so expected names pass through here
// first; PDF text is searched in plain UTF-8 and must not.
std::string vni(std::string_view utf8) { return testing::vniBytes(utf8); }
std::string bytesOf(const fs::path& file) { return testing::fileBytes(file); }

// For amounts searched for in PDF text. Rows read from a table carry plain digits and are built
// with std::to_string instead.
std::string shown(long amount) { return testing::shownAmount(amount); }

// An asset file as every month's register holds it.
struct Card {
    const char* mahoso;
    // The summary by asset code lists its lines in this order, so MAY01 and MAY02 come before
    // NHA01 although their files are numbered after 0001.
    const char* matscd;
    const char* tentscd;  // UTF-8
    const char* mabophan;
    // The two machines have different methods, 01 and 02, but share asset group 02. A run that
    // confused the group bounds with the method bounds would therefore keep the wrong files.
    const char* mappkh;
    const char* ngaygs;  // YYYYMMDD
};
// The closing day is 25. 0002 is booked on 28 December, which stays in December by the register's
// rule; 0004, first in February's register, on 28 January, which belongs to February. 0004's
// department and group are in no catalog.
const std::vector<Card> kCards{
    {"0001", "NHA01", "Nhà văn phòng", "01", "01", "20220115"},
    {"0002", "MAY01", "Máy tiện", "02", "01", "20231228"},
    {"0003", "MAY02", "Máy phay", "02", "02", "20231220"},
    {"0004", "XE01", "Xe tải", "09", "01", "20240128"},
};

// A file's row in one month's register (2024).
struct MonthFile {
    int month;
    const char* mahoso;
    // The rows must roll from month to month as real registers do. 0001 opens February with
    // 12000000 + 500000 = 12500000 in hmlkktcq. 0002 opens March with thanhtien 90000000 + 5000000
    // - 30000000 = 65000000 and hmlkktcq 750000 + 750000 - 250000 - 250000 = 1000000, the change
    // and the disposal of February both taken in.
    long soluong, thanhtien, hmlkktcq, khkn, dc_ng;
};
// 0002's cost changes in February and it is disposed of in February and March; 0003's
// depreciation ends in February.
const std::vector<MonthFile> kRegisters{
    {1, "0001", 1, 120000000, 12000000, 500000, 0},
    {1, "0002", 3, 90000000, 0, 750000, 0},
    {1, "0003", 1, 30000000, 29100000, 300000, 0},
    {2, "0001", 1, 120000000, 12500000, 500000, 0},
    {2, "0002", 3, 90000000, 750000, 750000, 5000000},
    {2, "0003", 1, 30000000, 29400000, 300000, 0},
    {2, "0004", 1, 40000000, 0, 200000, 0},
    {3, "0001", 1, 120000000, 13000000, 500000, 0},
    {3, "0002", 2, 65000000, 1000000, 560000, 0},
    {3, "0003", 1, 30000000, 29700000, 0, 0},
    {3, "0004", 1, 40000000, 200000, 200000, 0},
};

struct MonthDisposal {
    int month;
    const char* mahoso;
    // Amounts are stored positive here; the file table shows them negated on its hsgiam rows, and
    // sumsOf subtracts them.
    long soluong, thanhtien, hmlkktcq, khkn;
};
// Two disposals of the same file in different months, so a run that kept one disposal per file
// would be noticed.
const std::vector<MonthDisposal> kDisposals{
    {2, "0002", 1, 30000000, 250000, 250000},
    {3, "0002", 1, 32000000, 400000, 280000},
};

// Names by department code, in UTF-8: used as they are against the PDF and through vni() against
// the work table.
const std::map<std::string, std::string>& kDepartments = testing::assetDepartments();

// The figures of the files kept, net of the range's cost changes and disposals: each file's
// first row in the range, its depreciation over the months from `first` on, its cost changes
// and every disposal row.
struct Sums {
    // Both remaining values are derived from these three fields, so taking a disposal off the
    // fields also takes it off gtcl and gtclcks.
    long thanhtien = 0, hmlkktcq = 0, khkn = 0;
    long gtcl() const { return thanhtien - hmlkktcq; }
    long gtclcks() const { return thanhtien - hmlkktcq - khkn; }
};
// Works the figures out from the raw rows, independently of the programs. Over all files and all
// three months, 0002 gives thanhtien 90000000 + 5000000 - 30000000 - 32000000 = 33000000 and khkn
// 2060000 - 250000 - 280000 = 1530000. The range's totals come to thanhtien 223000000, hmlkktcq
// 40450000, khkn 4030000 and gtclcks 178520000.
Sums sumsOf(const std::function<bool(const Card&)>& kept, int first = 1) {
    Sums sums;
    for (const Card& card : kCards) {
        if (!kept(card)) continue;
        bool seen = false;
        for (const MonthFile& f : kRegisters) {
            // The std::string makes this a comparison of text; two const char* would be compared
            // as pointers.
            if (f.month < first || std::string(f.mahoso) != card.mahoso) continue;
            // Opening cost and accumulated depreciation come from the file's first row in the
            // range alone. Later rows already contain the earlier months' movements, so adding
            // them would count the asset once per month.
            if (!seen) {
                sums.thanhtien += f.thanhtien;
                sums.hmlkktcq += f.hmlkktcq;
            }
            seen = true;
            // Cost changes and depreciation are movements of their month, so these are added from
            // every row, the first included.
            sums.thanhtien += f.dc_ng;
            sums.khkn += f.khkn;
        }
        // Run once per card after its register rows, since a file can have several disposals and
        // each one reduces all three figures.
        for (const MonthDisposal& d : kDisposals) {
            if (d.month < first || std::string(d.mahoso) != card.mahoso) continue;
            sums.thanhtien -= d.thanhtien;
            sums.hmlkktcq -= d.hmlkktcq;
            sums.khkn -= d.khkn;
        }
    }
    return sums;
}
// Builds a summary row as tableRows returns it, the fields joined with "/". The order here has to
// match the field list the tests ask for: stt, name, thanhtien, hmlkktcq, gtcl, khkn, gtclcks.
std::string line(long stt, const std::string& name, const Sums& sums) {
    return std::to_string(stt) + "/" + name + "/" + std::to_string(sums.thanhtien) + "/" +
           std::to_string(sums.hmlkktcq) + "/" + std::to_string(sums.gtcl()) + "/" +
           std::to_string(sums.khkn) + "/" + std::to_string(sums.gtclcks());
}

// Writes the three months the headless tests run on. The base fixture prepares the data folder
// with March's tables; this one derives the two earlier months from them and then fills all three
// from kRegisters and kDisposals.
class RangeDepreciationRun : public testing::AssetReportMonth {
  protected:
    RangeDepreciationRun() : AssetReportMonth("09") {}
    // The order matters: March's tables must exist before they are copied, and must be copied
    // before any row is appended, or March's rows would turn up in January and February too.
    void SetUp() override {
        AssetReportMonth::SetUp();
        // January and February as copies of March's tables.
        for (const char* month : {"012024", "022024"})
            for (const fs::directory_entry& e : fs::directory_iterator(folder())) {
                std::string name = e.path().filename().string();
                // Files without March's period in the name belong to no month and are left alone.
                // This also passes over the copies just made, should the iterator meet them while
                // the folder is growing.
                const size_t at = name.find("032024");
                if (at == std::string::npos) continue;
                name.replace(at, 6, month);
                fs::copy_file(e.path(), folder() / name);
            }
        for (const MonthFile& f : kRegisters) {
            // The register row takes its descriptive fields from the card, so a file has the same
            // code, department, method and booking date in every month; just the figures vary.
            const Card& card = cardOf(f.mahoso);
            testing::appendRows(monthFile("KHTS", f.month), data::assetRegisterLayout(),
                                {testing::registerFields({card.mahoso, card.matscd, card.tentscd,
                                                          card.mabophan, card.mappkh, card.ngaygs,
                                                          f.soluong, f.thanhtien, f.hmlkktcq,
                                                          f.khkn, f.dc_ng})});
        }
        for (const MonthDisposal& d : kDisposals)
            testing::appendRows(monthFile("GIAM", d.month), data::assetDisposalLayout(),
                                {testing::disposalFields({d.mahoso, d.soluong, d.thanhtien,
                                                          d.hmlkktcq, d.khkn})});
    }
    // Throws on an unknown file number, so a typing slip in the month rows stops SetUp instead of
    // writing a row with no card behind it.
    static const Card& cardOf(const std::string& mahoso) {
        for (const Card& card : kCards)
            if (mahoso == card.mahoso) return card;
        throw std::logic_error("no card " + mahoso);
    }

    // Every month of this fixture is in 2024; the year is fixed here and in SetUp's copy names.
    fs::path monthFile(const char* family, int month) const {
        return data::periodFile(folder(), family, {month, 2024});
    }
    // The run over January to March, with more fields.
    testing::HeadlessOutcome runRange(const char* program, Strings more = {}) {
        // The extra fields follow the range, in the name=value form of the runner's arguments.
        // Tests that need another range build their arguments themselves.
        Strings args{program, "th1=01", "nm1=2024", "th2=03", "nm2=2024"};
        args.insert(args.end(), more.begin(), more.end());
        return testing::runHeadless(root(), args);
    }

};

// The columns compared for the file table, one "/"-joined string per row.
// "2/0002/hscu/3/90000000/0/2060000/87940000" reads: second file, three months with depreciation,
// 750000 + 750000 + 560000 = 2060000 depreciated, and 90000000 - 0 - 2060000 = 87940000 left.
// ghichu tells the kinds of row apart: hscu and hsmoi for files, dc_ng for a cost change, hsgiam
// for a disposal.
const std::vector<const char*> kFileColumns{"stt", "mahoso", "ghichu", "tgsdtn",
                                            "thanhtien", "hmlkktcq", "khkn", "gtclcks"};

// Checks the rows one by one for three selections. File rows keep the gross figures of the range's
// first month; cost changes and disposals follow as rows of their own, each kind numbered from 1.
// 0003 shows 2 months in the first case because its March depreciation is zero.
TEST_F(RangeDepreciationRun, TheFileTableGivesEachFileItsRangeTotalsAgainstTheRangesFirstMonth) {
    struct Case {
        const char* name;
        Strings args;
        Strings rows;  // worked out by hand from kRegisters and kDisposals
        const char* title;
    };
    // In the February case the opening figures move on a month: 0001 starts from 12500000 and
    // depreciates 1000000, yet ends at the same 106500000 as from January, since 120000000 -
    // 12500000 - 1000000 equals 120000000 - 12000000 - 1500000. In the group case numbering starts
    // at 2, because 0001 is inside the file range and is counted before the group bounds drop it.
    const std::vector<Case> cases{
        {"January to March: 0002, booked after December's closing day, stays old",
         {"th1=01", "nm1=2024", "th2=03", "nm2=2024"},
         {"1/0001/hscu/3/120000000/12000000/1500000/106500000",
          "2/0002/hscu/3/90000000/0/2060000/87940000",
          "3/0003/hscu/2/30000000/29100000/600000/300000",
          "4/0004/hsmoi/2/40000000/0/400000/39600000",
          "1/0002/dc_ng/0/5000000/0/0/5000000",
          // Both disposals count, each with the depreciation it stored.
          "1/0002/hsgiam/0/-30000000/-250000/-250000/-29500000",
          "2/0002/hsgiam/0/-32000000/-400000/-280000/-31320000"},
         "Từ tháng 01/2024->03/2024"},
        {"February to March: the files' rows of February, 0004 booked after January's closing day new",
         {"th1=02", "nm1=2024", "th2=03", "nm2=2024"},
         {"1/0001/hscu/2/120000000/12500000/1000000/106500000",
          "2/0002/hscu/2/90000000/750000/1310000/87940000",
          "3/0003/hscu/1/30000000/29400000/300000/300000",
          "4/0004/hsmoi/2/40000000/0/400000/39600000",
          "1/0002/dc_ng/0/5000000/0/0/5000000",
          "1/0002/hsgiam/0/-30000000/-250000/-250000/-29500000",
          "2/0002/hsgiam/0/-32000000/-400000/-280000/-31320000"},
         "Từ tháng 02/2024->03/2024"},
        {"a file range and a group range: the walk counts the files the groups pass over",
         {"th1=01", "nm1=2024", "th2=03", "nm2=2024", "mahoso1=0001", "mahoso2=0003",
          "manhom1=02", "manhom2=02"},
         {"2/0002/hscu/3/90000000/0/2060000/87940000",
          "3/0003/hscu/2/30000000/29100000/600000/300000",
          "1/0002/dc_ng/0/5000000/0/0/5000000",
          "1/0002/hsgiam/0/-30000000/-250000/-250000/-29500000",
          "2/0002/hsgiam/0/-32000000/-400000/-280000/-31320000"},
         "Từ tháng 01/2024->03/2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Strings args{"khauhao_hoso_nt"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const testing::HeadlessOutcome run = testing::runHeadless(root(), args);
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        EXPECT_EQ(testing::tableRows(work("KH_HOSO.DBF"), kFileColumns), c.rows);
        // The title is stored on every row, not once per table, so each row is checked.
        for (const std::string& title : testing::tableRows(work("KH_HOSO.DBF"), {"tieude"}))
            EXPECT_EQ(title, vni(c.title));
        EXPECT_EQ(testing::tableRows(exported("KH_HOSO.DBF"), kFileColumns), c.rows);
        EXPECT_TRUE(fs::exists(pdf("KHAUHAO_HOSO_NT")));
    }
    // The file range kept is the last run's.
    EXPECT_EQ(settings({"tumahoso", "denmahoso"}), (Strings{"0001/0003"}));
}

// The rows are checked elsewhere; here it is the printed page. Its totals are net of changes and
// disposals, so thanhtien must print as 223000000 in the report's number format, not as the
// 280000000 the four file rows alone add up to.
TEST_F(RangeDepreciationRun, TheFileTablesPdfShowsTheRangeTheFilesAndTheirTotals) {
    const testing::HeadlessOutcome run = runRange("khauhao_hoso_nt");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const Sums total = sumsOf([](const Card&) { return true; });
    const std::string page = testing::pdfText(pdf("KHAUHAO_HOSO_NT"));
    for (const std::string& part :
         {std::string("BẢNG TÍNH KHẤU HAO TÀI SẢN CỐ ĐỊNH THEO HỒ SƠ"),
          std::string("Từ tháng 01/2024->03/2024"), std::string("Công ty Thử"),
          std::string("Nhà văn phòng"), std::string("Xe tải"), std::string("hsgiam"),
          std::string("Tổng cộng"), shown(total.thanhtien), shown(total.hmlkktcq),
          shown(total.khkn), shown(total.gtcl()), shown(total.gtclcks())})
        EXPECT_TRUE(has(page, part)) << part << "\n" << page;
}

// The kind changes the layout and heading but not the selection, so each layout has to show the
// same depreciation total of 4030000.
TEST_F(RangeDepreciationRun, TheReportKindChoosesTheLayout) {
    struct Case {
        const char* kind;
        const char* report;
        const char* heading;
    };
    const std::vector<Case> cases{
        {"BANG KHAU HAO", "KHAUHAO_HOSO_NT", "BẢNG TÍNH KHẤU HAO TÀI SẢN CỐ ĐỊNH THEO HỒ SƠ"},
        {"BANG PHAN BO 142", "KHAUHAO_HOSO_NT_142", "Tài khoản 142 - Chi phí trả trước ngắn hạn"},
        {"BANG PHAN BO 242", "KHAUHAO_HOSO_NT_242", "Tài khoản 242 - Chi phí trả trước dài hạn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const testing::HeadlessOutcome run =
            runRange("khauhao_hoso_nt", {std::string("loaibc1=") + c.kind});
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        // Fatal, because the PDF is read right after; the run's output is printed to show what it
        // did instead.
        ASSERT_TRUE(fs::exists(pdf(c.report))) << run.out;
        const std::string page = testing::pdfText(pdf(c.report));
        for (const std::string& part : {std::string(c.heading), std::string("Máy phay"),
                                        shown(sumsOf([](const Card&) { return true; }).khkn)})
            EXPECT_TRUE(has(page, part)) << part << "\n" << page;
        fs::remove(pdf(c.report));
    }
}

// No file lies between 0007 and 0009. The run still succeeds, prints a page with its totals line
// and writes the export copy, unlike the asset code summary, which shows no report when it has no
// rows.
TEST_F(RangeDepreciationRun, AFileRangeWithoutFilesStillShowsTheEmptyTable) {
    const testing::HeadlessOutcome run =
        runRange("khauhao_hoso_nt", {"mahoso1=0007", "mahoso2=0009"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_TRUE(testing::tableRows(work("KH_HOSO.DBF"), {"stt"}).empty());
    ASSERT_TRUE(fs::exists(pdf("KHAUHAO_HOSO_NT")));
    EXPECT_TRUE(has(testing::pdfText(pdf("KHAUHAO_HOSO_NT")), "Tổng cộng"));
    EXPECT_TRUE(fs::exists(exported("KH_HOSO.DBF")));
}

TEST_F(RangeDepreciationRun, TheDepartmentSummaryGivesOneLinePerDepartmentOverTheRange) {
    const testing::HeadlessOutcome run = runRange("khauhao_bophan_nt");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    // 03 has no file and 0004's department is in no catalog: two lines.
    Strings expected;
    // Numbers count the lines written, not the departments walked. Department 02 joins 0002 and
    // 0003: thanhtien 33000000 + 30000000 = 63000000 and khkn 1530000 + 600000 = 2130000.
    long stt = 0;
    for (const char* mabophan : {"01", "02"})
        expected.push_back(line(++stt, vni(kDepartments.at(mabophan)),
                                sumsOf([&](const Card& c) { return c.mabophan == std::string(mabophan); })));
    EXPECT_EQ(testing::tableRows(work("KH_BOPHAN.DBF"),
                                 {"stt", "tenbophan", "thanhtien", "hmlkktcq", "gtcl", "khkn",
                                  "gtclcks"}),
              expected);
    // The code column is left blank on both lines; a department is identified by its name alone.
    EXPECT_EQ(testing::tableRows(work("KH_BOPHAN.DBF"), {"mabophan"}), (Strings{"", ""}));
    // The summaries' rows carry neither the months with depreciation nor the title.
    for (const std::string& row : testing::tableRows(work("KH_HOSO.DBF"), {"tgsdtn", "tieude"}))
        EXPECT_EQ(row, "0/");
    // The bounds are kept as selected, 03 included, though it produced no line.
    EXPECT_EQ(settings({"tubophan", "denbophan"}), (Strings{"01/03"}));

    const std::string page = testing::pdfText(pdf("KHAUHAO_bophan_nt"));
    // Everything but 0004, whose department 09 gets no line: thanhtien 183000000, khkn 3630000 and
    // gtclcks 138920000.
    const Sums total = sumsOf([](const Card& c) { return c.mabophan != std::string("09"); });
    for (const std::string& part :
         {std::string("BẢNG TỔNG HỢP KHẤU HAO TÀI SẢN CỐ ĐỊNH THEO BỘ PHẬN"),
          std::string("Từ tháng 01/2024->03/2024"), kDepartments.at("01"), kDepartments.at("02"),
          std::string("Tổng cộng"), shown(total.thanhtien), shown(total.khkn),
          shown(total.gtclcks())})
        EXPECT_TRUE(has(page, part)) << part << "\n" << page;
    EXPECT_FALSE(has(page, kDepartments.at("03"))) << page;
}

// Runs the other summaries through one loop, checking for each the PDF's name, the lines and their
// order, and the bounds left in the settings row.
TEST_F(RangeDepreciationRun, EverySummaryShowsItsLayoutAndKeepsItsBounds) {
    struct Case {
        const char* name;
        Strings args;
        const char* report;
        const char* workTable;
        const char* nameField;
        // Already in VNI bytes, since they are compared with the work table directly.
        Strings names;  // the lines, in code order
        std::vector<const char*> kept;
        // The fields of `kept` joined with "/". "01/02//" means that tumanhom and denmanhom were
        // written while tunhom and dennhom stayed empty.
        const char* stored;
    };
    const std::vector<Case> cases{
        // Both group bounds blank keep every file, 0004 whose group no catalog has among them.
        {"asset codes, groups blank",
         {"khauhao_matscd_nt"},
         "KHAUHAO_matscd_nt",
         "KH_MATSCD.DBF",
         "tentscd_c",
         {vni("Máy tiện"), vni("Máy phay"), vni("Nhà văn phòng"), vni("Xe tải")},
         {"tumatscd", "denmatscd"},
         "MAY01/XE01"},
        {"asset codes of group 02",
         {"khauhao_matscd_nt", "manhom1=02", "manhom2=02"},
         "KHAUHAO_matscd_nt",
         "KH_MATSCD.DBF",
         "tentscd_c",
         {vni("Máy tiện"), vni("Máy phay")},
         {"tumatscd", "denmatscd"},
         "MAY01/XE01"},
        {"groups, kept apart from the month's group reports' bounds",
         {"khauhao_nhomts_nt"},
         "KHAUHAO_nhomts_nt",
         "KH_NHOMTS.DBF",
         "tennhom",
         {vni("Nhà cửa, vật kiến trúc"), vni("Máy móc, thiết bị")},
         {"tumanhom", "denmanhom", "tunhom", "dennhom"},
         "01/02//"},
        {"methods, on the month's summary layout",
         {"khauhao_ppkh_nt", "mappkh1=01", "mappkh2=01"},
         "KHAUHAO_ppkh_th",
         "KH_PPKH.DBF",
         "tenppkh",
         {vni("Khấu hao đường thẳng")},
         {"tuppkh", "denppkh"},
         "01/01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first argument is the program and the rest are extra fields; with none, the second
        // list is empty and the selection runs on its starting values.
        const testing::HeadlessOutcome run =
            runRange(c.args[0].c_str(), Strings(c.args.begin() + 1, c.args.end()));
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        EXPECT_TRUE(fs::exists(pdf(c.report))) << run.out;
        EXPECT_EQ(testing::tableRows(work(c.workTable), {c.nameField}), c.names);
        EXPECT_EQ(settings(c.kept), (Strings{c.stored}));
        // The first two cases print under the same name. Without removing the file, the second
        // would pass on the PDF left by the first.
        fs::remove(pdf(c.report));
    }
    // The method line's figures: the files of method 01 net of 0002's changes.
    EXPECT_EQ(testing::tableRows(work("KH_PPKH.DBF"), {"stt", "tenppkh", "thanhtien", "hmlkktcq",
                                                       "gtcl", "khkn", "gtclcks"}),
              (Strings{line(1, vni("Khấu hao đường thẳng"),
                            sumsOf([](const Card& c) { return c.mappkh == std::string("01"); }))}));
}

// The export must be the summary's own table, with the same rows as the work table. When the code
// range matches nothing, the copy is still written, empty, so the four lines of the previous run
// do not stay behind.
TEST_F(RangeDepreciationRun, TheAssetCodeSummaryCopiesItsOwnTableEvenWhenEmpty) {
    const testing::HeadlessOutcome run = runRange("khauhao_matscd_nt");
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const std::vector<const char*> fields{"stt", "tentscd_c", "dvt", "thanhtien", "khkn"};
    EXPECT_EQ(testing::tableRows(exported("KH_MATSCD.DBF"), fields),
              testing::tableRows(work("KH_MATSCD.DBF"), fields));
    EXPECT_EQ(testing::tableRows(exported("KH_MATSCD.DBF"), {"stt"}).size(), 4u);
    // The second run is expected to print nothing, which can be told only if the first run's PDF
    // is gone.
    fs::remove(pdf("KHAUHAO_matscd_nt"));

    const testing::HeadlessOutcome none =
        runRange("khauhao_matscd_nt", {"matscd1=ZZ1", "matscd2=ZZ9"});
    ASSERT_EQ(none.status, 0) << none.err << none.out;
    EXPECT_FALSE(fs::exists(pdf("KHAUHAO_matscd_nt")));
    // An empty selection ends quietly: status 0, no report and no message box in the runner's
    // output.
    EXPECT_FALSE(has(none.out, "message:")) << none.out;
    EXPECT_TRUE(fs::exists(exported("KH_MATSCD.DBF")));
    EXPECT_TRUE(testing::tableRows(exported("KH_MATSCD.DBF"), {"stt"}).empty());
}

// The programs run in process, for the dialogs' starting values, Cancel and a report kind the
// drop-down does not offer.
class RangeDepreciationDialogs : public RangeDepreciationRun {
  protected:
    Status run(const char* program) { return m_programs.run(program); }
    // Queues the answer to the month range alone. The selection's answer must be queued after it,
    // before the program is run.
    void acceptRange() {
        m_dialogs.then(testing::accept({{"th1", "01"}, {"nm1", "2024"}, {"th2", "03"}, {"nm2", "2024"}}));
    }
    // The report work tables and the export folder, by name, with their bytes.
    std::map<std::string, std::string> reportFiles() const {
        std::map<std::string, std::string> all;
        for (const char* name : {"KH_HOSO.DBF", "KH_BOPHAN.DBF", "KH_MATSCD.DBF", "KH_NHOMTS.DBF",
                                 "KH_PPKH.DBF"})
            if (fs::exists(work(name))) all[name] = bytesOf(work(name));
        // "X" is just a placeholder for getting at the export folder; no such file is needed.
        const fs::path exports = exported("X").parent_path();
        if (fs::exists(exports))
            for (const fs::directory_entry& e : fs::directory_iterator(exports))
                all[e.path().string()] = bytesOf(e.path());
        return all;
    }

    // Must stay declared before the three references below, which bind to its members; members are
    // initialised in declaration order.
    testing::AssetPrograms m_programs{root()};
    testing::ScriptedPrompter& m_prompter = m_programs.prompter;
    report::RecordingReportService& m_reports = m_programs.reports;
    testing::ScriptedDialogService& m_dialogs = m_programs.dialogs;
};

// Cancelling the selection is enough, because the dialog service keeps the values each dialog
// opened with. Three programs run, so each selection type must have been opened exactly once.
TEST_F(RangeDepreciationDialogs, TheSelectionStartsFromItsCatalogWithTheGroupsBlank) {
    for (const char* program : {"khauhao_hoso_nt", "khauhao_nhomts_nt", "khauhao_ppkh_nt"}) {
        acceptRange();
        m_dialogs.then(testing::cancel());
        ASSERT_TRUE(run(program)) << program;
    }
    const auto files = m_dialogs.openedAs<KhoangHosoNt>();
    ASSERT_EQ(files.size(), 1u);
    // The files of the consolidated range, 0004 of February among them.
    EXPECT_EQ(files[0].mahoso1 + "-" + files[0].mahoso2, "0001-0004");
    EXPECT_EQ(files[0].loaibc1, kDepreciationTableKind);
    // Joined before trimming, so one check covers both bounds, whether they are empty or filled
    // with spaces.
    EXPECT_EQ(text::trimmed(files[0].manhom1 + files[0].manhom2), "");
    const auto groups = m_dialogs.openedAs<KhoangNhomts>();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].manhom1 + "-" + groups[0].manhom2, "01-02");
    const auto methods = m_dialogs.openedAs<KhoangPpkh>();
    ASSERT_EQ(methods.size(), 1u);
    EXPECT_EQ(methods[0].mappkh1 + "-" + methods[0].mappkh2, "01-03");
    EXPECT_EQ(text::trimmed(methods[0].manhom1 + methods[0].manhom2), "");
    // Each run asked the month range on the working month first.
    const auto months = m_dialogs.openedAs<shell::KhoangThang>();
    ASSERT_EQ(months.size(), 3u);
    // These are the values before the scripted answer was applied: March to March, not the January
    // to March that acceptRange enters.
    EXPECT_EQ(months[0].th1 + months[0].nm1 + months[0].th2 + months[0].nm2, "032024032024");
}

// Files from two accepted runs are put in place first, so that a cancelled run which cleared or
// rewrote them would be caught, not just one which created something new.
TEST_F(RangeDepreciationDialogs, CancelOrABlankBoundShowsAndWritesNothing) {
    // Work tables and copies left by earlier runs.
    acceptRange();
    m_dialogs.then(testing::accept());
    ASSERT_TRUE(run("khauhao_hoso_nt"));
    acceptRange();
    m_dialogs.then(testing::accept());
    ASSERT_TRUE(run("khauhao_matscd_nt"));
    ASSERT_EQ(m_reports.shown().size(), 2u);
    const std::map<std::string, std::string> before = reportFiles();
    for (const char* program : {"khauhao_bophan_nt", "khauhao_matscd_nt", "khauhao_nhomts_nt",
                                "khauhao_ppkh_nt", "khauhao_hoso_nt"}) {
        // Each program is cancelled at both points, first at the month range and then, with the
        // range accepted, at the selection. By the second point the range is known, but the work
        // tables must still be untouched.
        SCOPED_TRACE(program);
        m_dialogs.then(testing::cancel());  // the month range
        EXPECT_TRUE(run(program));
        acceptRange();
        m_dialogs.then(testing::cancel());  // the selection
        EXPECT_TRUE(run(program));
        EXPECT_EQ(reportFiles(), before);
    }
    acceptRange();
    // A bound of spaces counts as blank. The run ends without an error, a message box or a third
    // report, and leaves the files as they were.
    m_dialogs.then<KhoangBophan>([](KhoangBophan& values) {
        values.mabophan2 = "  ";
        values.btv = true;
    });
    EXPECT_TRUE(run("khauhao_bophan_nt"));
    EXPECT_EQ(reportFiles(), before);
    EXPECT_EQ(m_reports.shown().size(), 2u);
    EXPECT_TRUE(m_prompter.boxes().empty());
}

// The report kind is looked at for showing the report, not for building or copying the rows. Both
// tables therefore hold the full 7: four files, one cost change and two disposals.
TEST_F(RangeDepreciationDialogs, AReportKindNotOfferedShowsNothingButTheRowsAreCopied) {
    acceptRange();
    m_dialogs.then<KhoangHosoNt>([](KhoangHosoNt& values) {
        values.loaibc1 = "BANG KHAC";
        values.btv = true;
    });
    ASSERT_TRUE(run("khauhao_hoso_nt"));
    EXPECT_TRUE(m_reports.shown().empty());
    EXPECT_TRUE(m_prompter.boxes().empty());
    EXPECT_EQ(testing::tableRows(work("KH_HOSO.DBF"), {"mahoso"}).size(), 7u);
    EXPECT_EQ(testing::tableRows(exported("KH_HOSO.DBF"), {"mahoso"}).size(), 7u);
}

// Three demo months with assets, each filled and rolled: the file rows of the table by asset
// file over the three months add up, file by file, to the depreciation of the three registers,
// and the months with depreciation are counted from them.
TEST(RangeDepreciationOracle, TheDemoMonthsFileRowsAddUpToTheRegistersDepreciation) {
    const testing::DemoMonths months({1, 2024}, 3, 20, "no step", [](const fs::path&, data::Period) {},
                                     40);
    const fs::path folder = months.dataFolder();
    std::map<std::string, long long> khkn;
    std::map<std::string, long> depreciatedMonths;
    long long disposed = 0;
    for (const data::Period& month : months.months()) {
        for (const testing::FieldRow& row :
             testing::fieldRows(data::periodFile(folder, "KHTS", month))) {
            // Rows without a file number belong to no asset file and would otherwise gather under
            // an empty key.
            if (row.at("mahoso").empty()) continue;
            const long long amount = testing::wholeNumber(row, "khkn");
            // Adding creates the entry even for a zero amount, so a file that never depreciates is
            // still expected in the report, with 0.
            khkn[row.at("mahoso")] += amount;
            if (amount != 0) ++depreciatedMonths[row.at("mahoso")];
        }
        for (const testing::FieldRow& row :
             testing::fieldRows(data::periodFile(folder, "GIAM", month)))
            if (!row.at("mahoso").empty()) disposed += testing::wholeNumber(row, "khkn");
    }
    // Guards against an empty comparison: there must be enough files, and at least one that
    // depreciated in all three months.
    ASSERT_GE(khkn.size(), 40u);
    ASSERT_TRUE(std::any_of(depreciatedMonths.begin(), depreciatedMonths.end(),
                            [](const auto& file) { return file.second == 3; }));

    const testing::HeadlessOutcome run = testing::runHeadless(
        months.root(), {"khauhao_hoso_nt", "th1=01", "nm1=2024", "th2=03", "nm2=2024"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    std::map<std::string, long long> reported;
    std::map<std::string, long> reportedMonths;
    long long reportedDisposed = 0;
    for (const testing::FieldRow& row :
         testing::fieldRows(table::resolveTableFile(folder, "KH_HOSO.DBF"))) {
        const std::string& kind = row.at("ghichu");
        // Disposal rows carry negative amounts, so subtracting them turns the sum positive,
        // comparable with `disposed`: a row of -250000 adds 250000.
        if (kind == "hsgiam") reportedDisposed -= testing::wholeNumber(row, "khkn");
        // Leaves out cost changes and disposals; the registers' khkn has to match the file rows
        // alone.
        if (kind != "hsmoi" && kind != "hscu") continue;
        // A file may have one such row for the whole range, whatever the number of registers it is
        // in. A second one would also overwrite the first amount below.
        EXPECT_FALSE(reported.contains(row.at("mahoso"))) << row.at("mahoso");
        reported[row.at("mahoso")] = testing::wholeNumber(row, "khkn");
        reportedMonths[row.at("mahoso")] = long(testing::wholeNumber(row, "tgsdtn"));
    }
    EXPECT_EQ(reported, khkn);
    std::map<std::string, long> counted;
    for (const auto& [mahoso, n] : depreciatedMonths) counted[mahoso] = n;
    for (const auto& [mahoso, n] : reportedMonths)
        EXPECT_EQ(n, counted.contains(mahoso) ? counted.at(mahoso) : 0) << mahoso;
    long long total = 0, reportedTotal = 0;
    for (const auto& [mahoso, amount] : khkn) total += amount;
    for (const auto& [mahoso, amount] : reported) reportedTotal += amount;
    EXPECT_EQ(reportedTotal, total);
    // Disposals are compared as one sum over the three months, since a file can be disposed of
    // more than once.
    EXPECT_EQ(reportedDisposed, disposed);
    EXPECT_TRUE(fs::exists(months.root() / "PDF" / "KHAUHAO_HOSO_NT.pdf"));
}

}  // namespace
}  // namespace quvel::fixedassets
