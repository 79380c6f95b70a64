// The nine depreciation tables of the working month run as the menu runs them: headless through
// the runner (their PDFs read back with pdftotext, the work tables and export copies opened in
// the table store, the settings row read back) and in process for Cancel. The register is a
// small month written in the test; the summary's figures are worked out here from its raw rows.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "data/fixed_asset_tables.h"
#include "data/period.h"
#include "fixedassets/asset_programs.h"
#include "fixedassets/asset_report_month.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::fixedassets {
namespace {

namespace fs = std::filesystem;
using testing::Fields;
using Strings = std::vector<std::string>;

using testing::has;
// Converts UTF-8 text to the VNI bytes the work tables hold, so that a department name from the
// catalog can be compared with a field read back from a table.
std::string vni(std::string_view utf8) { return testing::vniBytes(utf8); }
// Whole-file bytes, compared before and after a run. Equality shows that nothing in the file
// changed, which reading back single fields would not show.
std::string bytesOf(const fs::path& file) { return testing::fileBytes(file); }

// The register of the month as the test writes it, and the figures it works out from them.
using TestFile = testing::AssetFileRow;
using TestDisposal = testing::AssetDisposalRow;

// 0002 has a cost change and a partial disposal; 0003 is booked this month; 0004's department
// is not in the catalog; 0099's disposal has no file in the register.
const std::vector<TestFile> kFiles{
    {"0001", "NHA01", "Nhà văn phòng", "01", "01", "20220115", 1, 120000000, 12000000, 500000, 0},
    {"0002", "MAY01", "Máy tiện", "02", "01", "20230210", 2, 60000000, 6000000, 500000, 5000000},
    {"0003", "MAY02", "Máy phay", "02", "02", "20240305", 1, 30000000, 0, 500000, 0},
    {"0004", "XE01", "Xe tải", "09", "01", "20210620", 1, 40000000, 10000000, 400000, 0},
};
// The disposal of 0002 gives up one of its two units and half of each amount: 30,000,000 of
// 60,000,000 cost, 3,000,000 of 6,000,000 depreciation and 250,000 of the 500,000 charge. The cost
// change of 5,000,000 stays with the file.
const std::vector<TestDisposal> kDisposals{
    {"0002", 1, 30000000, 3000000, 250000},
    {"0099", 1, 1000000, 0, 0},
};

// The tests look names up with at(), so a code missing from this catalog throws instead of giving
// an empty name. 01, 02 and 03 are used as its codes; 09 of file 0004 is left out on purpose.
const std::map<std::string, std::string>& kDepartments = testing::assetDepartments();

// A department's figures net of the month's cost changes and disposals, from the raw rows.
struct Sums {
    // The zero defaults matter: a department without a file keeps all three at zero, and the
    // summary test uses that to decide that it has no line.
    long thanhtien = 0, hmlkktcq = 0, khkn = 0;
    // Value before the month's charge is taken off. For department 02 it is 65,000,000 - 3,000,000
    // = 62,000,000.
    long gtcl() const { return thanhtien - hmlkktcq; }
    // Value after the month's charge as well. For department 02 it is 62,000,000 - 750,000 =
    // 61,250,000.
    long gtclcks() const { return thanhtien - hmlkktcq - khkn; }
};
// Computes a department's expected figures without using the program under test. For 02 the cost
// is 60,000,000 + 5,000,000 + 30,000,000 less the disposed 30,000,000, so 65,000,000; the
// depreciation is 6,000,000 - 3,000,000 = 3,000,000 and the charge 500,000 + 500,000 - 250,000 =
// 750,000.
Sums departmentSums(const std::string& mabophan) {
    Sums sums;
    for (const TestFile& f : kFiles) {
        if (f.mabophan != mabophan) continue;
        sums.thanhtien += f.thanhtien + f.dc_ng;
        sums.hmlkktcq += f.hmlkktcq;
        sums.khkn += f.khkn;
        // A disposal reaches a department through its file, since its row carries no department
        // here. The disposal of 0099 matches no file and so is counted nowhere.
        for (const TestDisposal& d : kDisposals) {
            if (std::string(d.mahoso) != f.mahoso) continue;
            sums.thanhtien -= d.thanhtien;
            sums.hmlkktcq -= d.hmlkktcq;
            sums.khkn -= d.khkn;
        }
    }
    return sums;
}

// The printed form of an amount, for searching the text of a PDF. The work tables are compared
// with plain digits instead.
std::string shown(long amount) { return testing::shownAmount(amount); }

// The fixture starts with an empty register; each test adds the rows it needs. That lets one test
// run a program before any file exists.
class DepreciationTableRun : public testing::AssetReportMonth {
  protected:
    DepreciationTableRun() : AssetReportMonth("02") {}
    // Appends the rows in the order of the lists, and the expected rows below rely on that order.
    // Call it once per test, because a second call would append every file and disposal again.
    void addRegister() {
        for (const TestFile& f : kFiles) m_month.add("KHTS", {testing::registerFields(f)});
        for (const TestDisposal& d : kDisposals) m_month.add("GIAM", {testing::disposalFields(d)});
    }
};

TEST_F(DepreciationTableRun, TheDepartmentTableListsEachDepartmentsRowsWithItsTotals) {
    addRegister();
    const testing::HeadlessOutcome run = testing::runHeadless(root(), {"khauhao_bophan"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;

    // The defaults take every department and, with the group range blank, every group: the
    // department with two files, one changed and partly disposed of, has rows 1 to 4; the file
    // of a department missing from the catalog is in none; the disposal without a file gives none.
    EXPECT_EQ(testing::tableRows(work("KH_BOPHAN.DBF"), {"stt", "mahoso", "ghichu", "mabophan"}),
              (Strings{"1/0001/hscu/01", "1/0002/hscu/02", "2/0003/hsmoi/02", "3/0002/dc_ng/02",
                       "4/0002/hsgiam/02"}));
    // The bounds used are written back even when the run was given none. 03 is stored as the upper
    // bound although that department has no file.
    EXPECT_EQ(settings({"tubophan", "denbophan"}), (Strings{"01/03"}));

    const std::string page = testing::pdfText(pdf("KHAUHAO_bophan"));
    for (const std::string& part :
         {std::string("BẢNG TÍNH KHẤU HAO TÀI SẢN CỐ ĐỊNH THEO BỘ PHẬN"),
          std::string("Tháng 03 năm 2024"), kDepartments.at("01"), kDepartments.at("02"),
          std::string("Máy tiện"), std::string("Cộng bộ phận")})
        EXPECT_TRUE(has(page, part)) << part << "\n" << page;
    // Department 03 lies inside the default range, so this shows that a department without rows
    // gets no heading on the page.
    EXPECT_FALSE(has(page, kDepartments.at("03"))) << page;
    // The figures are looked for anywhere on the page. Their place in the right field is checked
    // exactly by the summary test that follows.
    for (const char* mabophan : {"01", "02"}) {
        const Sums sums = departmentSums(mabophan);
        for (long amount : {sums.thanhtien, sums.hmlkktcq, sums.khkn, sums.gtcl(), sums.gtclcks()})
            EXPECT_TRUE(has(page, shown(amount))) << mabophan << " " << shown(amount) << "\n"
                                                  << page;
    }
}

TEST_F(DepreciationTableRun,
       TheDepartmentSummaryGivesOneLinePerDepartmentWithFiguresFromTheRawRows) {
    addRegister();
    // The bounds are passed as name=value answers to the dialog's fields. 03 is included on
    // purpose, so that the range covers a department with nothing to report.
    const testing::HeadlessOutcome run =
        testing::runHeadless(root(), {"khauhao_bophan_th", "mabophan1=01", "mabophan2=03"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;

    Strings expected;
    Sums total;
    // Counts the lines kept, not the departments visited, so the numbering has no gap where a
    // department is skipped.
    long line = 0;
    for (const char* mabophan : {"01", "02", "03"}) {
        const Sums sums = departmentSums(mabophan);
        // Leaves out a department whose figures are all zero, here 03, since the summary is
        // expected to give it no line.
        if (sums.thanhtien == 0 && sums.hmlkktcq == 0 && sums.khkn == 0) continue;
        // The two slashes after the line number stand for an empty mabophan: a summary line
        // carries the department's name but not its code. Department 01 gives
        // 120000000/12000000/108000000/500000/107500000 after its name, and 02 gives
        // 65000000/3000000/62000000/750000/61250000.
        expected.push_back(std::to_string(++line) + "//" + vni(kDepartments.at(mabophan)) + "/" +
                           std::to_string(sums.thanhtien) + "/" + std::to_string(sums.hmlkktcq) +
                           "/" + std::to_string(sums.gtcl()) + "/" + std::to_string(sums.khkn) +
                           "/" + std::to_string(sums.gtclcks()));
        // The grand total covers the expected lines alone, so file 0004 of department 09 is not in
        // it: cost 185,000,000, depreciation 15,000,000 and charge 1,250,000. The two values
        // follow as 170,000,000 and 168,750,000.
        total.thanhtien += sums.thanhtien;
        total.hmlkktcq += sums.hmlkktcq;
        total.khkn += sums.khkn;
    }
    EXPECT_EQ(
        testing::tableRows(work("KH_BOPHAN.DBF"), {"stt", "mabophan", "tenbophan", "thanhtien",
                                                   "hmlkktcq", "gtcl", "khkn", "gtclcks"}),
        expected);

    // The totals are checked on the page rather than in the work table, which holds the two
    // department lines and no total line.
    const std::string page = testing::pdfText(pdf("KHAUHAO_bophan_th"));
    for (const std::string& part :
         {std::string("BẢNG TỔNG HỢP KHẤU HAO TÀI SẢN CỐ ĐỊNH THEO BỘ PHẬN"), kDepartments.at("01"),
          kDepartments.at("02"), std::string("Tổng cộng"), shown(total.thanhtien),
          shown(total.hmlkktcq), shown(total.khkn), shown(total.gtcl()), shown(total.gtclcks())})
        EXPECT_TRUE(has(page, part)) << part << "\n" << page;
}

// Runs the programs one after another on the same data folder, so each has to work with the tables
// and settings the earlier ones left.
TEST_F(DepreciationTableRun, EveryProgramRunsHeadlessAndShowsItsReport) {
    addRegister();
    struct Case {
        const char* program;
        const char* report;
        const char* workTable;
        size_t rows;
    };
    // Six rows are the four files plus the cost change and the disposal of 0002. The department
    // table has 5 because 0004 belongs to no catalog department. The summaries have one row per
    // code with figures: four asset codes, but two departments, since 03 is empty and 09 is not in
    // the catalog.
    const std::vector<Case> cases{
        {"khauhao_bophan", "KHAUHAO_bophan", "KH_BOPHAN.DBF", 5},
        {"khauhao_matscd", "KHAUHAO_matscd", "KH_MATSCD.DBF", 6},
        {"khauhao_nhomts", "KHAUHAO_nhomts", "KH_NHOMTS.DBF", 6},
        {"khauhao_ppkh", "KHAUHAO_ppkh", "KH_PPKH.DBF", 6},
        {"khauhao_hoso", "KHAUHAO_HOSO", "KH_HOSO.DBF", 6},
        {"khauhao_bophan_th", "KHAUHAO_bophan_th", "KH_BOPHAN.DBF", 2},
        {"khauhao_matscd_th", "KHAUHAO_matscd_th", "KH_MATSCD.DBF", 4},
        {"khauhao_nhomts_th", "KHAUHAO_nhomts_th", "KH_NHOMTS.DBF", 2},
        {"khauhao_ppkh_th", "KHAUHAO_ppkh_th", "KH_PPKH.DBF", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const testing::HeadlessOutcome run = testing::runHeadless(root(), {c.program});
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        // Every case has a report name of its own, so a PDF left by an earlier case cannot satisfy
        // this check.
        EXPECT_TRUE(fs::exists(pdf(c.report))) << run.out;
        // Must be read right after the run: a detail table and its summary share one work table,
        // so KH_BOPHAN.DBF holds 5 rows after the first program and 2 after the sixth.
        EXPECT_EQ(testing::tableRows(work(c.workTable), {"stt"}).size(), c.rows);
    }
}

TEST_F(DepreciationTableRun, TheChosenBoundsAreStoredInTheSettings) {
    addRegister();
    struct Case {
        std::vector<std::string> args;
        std::vector<const char*> fields;
        std::string stored;
    };
    // Each case narrows a different kind of range, and detail and summary programs are mixed. The
    // bounds differ from the catalog's first and last codes in at least one end, so stored
    // defaults would not pass, except for the groups, where 01 and 02 are also the defaults.
    const std::vector<Case> cases{
        {{"khauhao_bophan", "mabophan1=02", "mabophan2=02"}, {"tubophan", "denbophan"}, "02/02"},
        {{"khauhao_matscd_th", "matscd1=MAY01", "matscd2=NHA01"},
         {"tumatscd", "denmatscd"},
         "MAY01/NHA01"},
        {{"khauhao_nhomts", "manhom1=01", "manhom2=02"}, {"tunhom", "dennhom"}, "01/02"},
        {{"khauhao_ppkh_th", "mappkh1=02", "mappkh2=03"}, {"tuppkh", "denppkh"}, "02/03"},
        {{"khauhao_hoso", "mahoso1=0002", "mahoso2=0003"}, {"tumahoso", "denmahoso"}, "0002/0003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const testing::HeadlessOutcome run = testing::runHeadless(root(), c.args);
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        // Read from the settings row after the process has ended, which shows that the answers
        // were saved and not just used for the report.
        EXPECT_EQ(settings(c.fields), (Strings{c.stored}));
    }
    // One department in range: only its rows.
    testing::runHeadless(root(), {"khauhao_bophan", "mabophan1=02", "mabophan2=02"});
    // The four rows are 0002 and 0003 as files, then the cost change and the disposal of 0002. The
    // row of 0001 that a full range gives is gone.
    EXPECT_EQ(testing::tableRows(work("KH_BOPHAN.DBF"), {"mabophan"}),
              (Strings{"02", "02", "02", "02"}));
}

TEST_F(DepreciationTableRun, AnAnswerItsFieldCannotHoldIsRefusedNamingTheFieldAndNothingIsWritten) {
    addRegister();
    // A completed run would purge this row, as the next test shows. With it in the register,
    // unchanged bytes prove that the refusal comes before the purge and not merely before the
    // report.
    m_month.add("KHTS", {{{"tentscd", "half typed"}}});  // a row without a file number
    // Both snapshots are taken after the setup rows are in place and serve every case, so a write
    // by an early case would also show up in the later ones.
    const std::string settingsBefore = bytesOf(work("BienChung.DBF"));
    const std::string registerBefore = bytesOf(m_month.file("KHTS"));
    struct Case {
        std::vector<std::string> args;
        const char* field;
    };
    // Each answer is longer than the codes it is meant for: three digits for a two-digit
    // department or group, five for a four-digit file number, sixteen letters for an asset code.
    // Lower and upper bounds are both tried, and the last case uses the group range of a program
    // whose main range is something else.
    const std::vector<Case> cases{
        {{"khauhao_bophan", "mabophan1=123"}, "mabophan1"},
        {{"khauhao_matscd", "matscd2=ABCDEFGHIJKLMNOP"}, "matscd2"},
        {{"khauhao_hoso", "mahoso1=00001"}, "mahoso1"},
        {{"khauhao_ppkh_th", "manhom2=123"}, "manhom2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const testing::HeadlessOutcome run = testing::runHeadless(root(), c.args);
        EXPECT_NE(run.status, 0) << run.out;
        // The field's name must be in the error stream, so whoever starts the program can tell
        // which answer to correct.
        EXPECT_TRUE(has(run.err, c.field)) << run.err;
        EXPECT_EQ(bytesOf(work("BienChung.DBF")), settingsBefore);
        EXPECT_EQ(bytesOf(m_month.file("KHTS")), registerBefore);
    }
}

// The range 03 to 03 matches no file, so the purge cannot depend on there being something to
// report. Both the register and the disposals lose their unnumbered row, while 0099 stays: a
// number without a file is still a number.
TEST_F(DepreciationTableRun, TheRowsWithoutAFileNumberArePurgedEvenWhenTheRangeKeepsNothing) {
    addRegister();
    m_month.add("KHTS", {{{"tentscd", "half typed"}}});
    m_month.add("GIAM", {{{"thanhtien", "5"}}});
    const testing::HeadlessOutcome run =
        testing::runHeadless(root(), {"khauhao_bophan", "mabophan1=03", "mabophan2=03"});
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    EXPECT_EQ(m_month.column("KHTS", "mahoso"), (Strings{"0001", "0002", "0003", "0004"}));
    EXPECT_EQ(m_month.column("GIAM", "mahoso"), (Strings{"0002", "0099"}));
    // Four and not five: the purged row no longer counts as a record, beyond just being absent
    // from the column read above.
    EXPECT_EQ(m_month.recordCount("KHTS"), 4u);
    // Department 03 has no file: no report, no message.
    EXPECT_TRUE(testing::tableRows(work("KH_BOPHAN.DBF"), {"stt"}).empty());
    // Differs from khauhao_hoso, which does show a report for a range that keeps nothing, as the
    // next test checks.
    EXPECT_FALSE(fs::exists(pdf("KHAUHAO_bophan")));
    EXPECT_FALSE(has(run.out, "message:")) << run.out;
}

// Three runs share one folder, so their order matters. The first must come before addRegister(),
// and since it leaves no PDF, the PDF found after the second run can only be the second run's.
TEST_F(DepreciationTableRun,
       TheFileTableShowsAnEmptyReportForAnEmptyRangeAndNoneForAnEmptyRegister) {
    // An empty register: no report, but the export copy is made.
    const testing::HeadlessOutcome empty = testing::runHeadless(root(), {"khauhao_hoso"});
    ASSERT_EQ(empty.status, 0) << empty.err << empty.out;
    EXPECT_FALSE(fs::exists(pdf("KHAUHAO_HOSO")));
    EXPECT_TRUE(fs::exists(exported("KH_HOSO.DBF")));
    EXPECT_FALSE(has(empty.out, "message:")) << empty.out;

    addRegister();
    const testing::HeadlessOutcome none =
        testing::runHeadless(root(), {"khauhao_hoso", "mahoso1=0007", "mahoso2=0009"});
    ASSERT_EQ(none.status, 0) << none.err << none.out;
    EXPECT_TRUE(fs::exists(pdf("KHAUHAO_HOSO")));
    EXPECT_TRUE(testing::tableRows(work("KH_HOSO.DBF"), {"stt"}).empty());
    // The total line is printed even though no row stands above it.
    EXPECT_TRUE(has(testing::pdfText(pdf("KHAUHAO_HOSO")), "Tổng cộng"));

    const testing::HeadlessOutcome two =
        testing::runHeadless(root(), {"khauhao_hoso", "mahoso1=0002", "mahoso2=0003"});
    ASSERT_EQ(two.status, 0) << two.err << two.out;
    // The numbering restarts with each kind of row: files 1 and 2, then 1 for the cost change and
    // 1 for the disposal. In the department table the same rows are numbered straight through from
    // 1 to 4.
    EXPECT_EQ(testing::tableRows(work("KH_HOSO.DBF"), {"stt", "mahoso", "ghichu"}),
              (Strings{"1/0002/hscu", "2/0003/hsmoi", "1/0002/dc_ng", "1/0002/hsgiam"}));
    // The copy has to follow the range of this run. The first run already left a copy under the
    // same name, so a stale one would differ here.
    EXPECT_EQ(testing::tableRows(exported("KH_HOSO.DBF"), {"stt", "mahoso", "ghichu"}),
              testing::tableRows(work("KH_HOSO.DBF"), {"stt", "mahoso", "ghichu"}));
}

TEST_F(DepreciationTableRun, TheExportCopiesOpenInTheTableStore) {
    addRegister();
    struct Case {
        const char* program;
        const char* copy;
        const char* from;  // the work table copied
        std::vector<const char*> fields;
    };
    const std::vector<Case> cases{
        // The asset-code table copies the month's rows, every kind, not its own table.
        {"khauhao_matscd", "KH_HOSO.DBF", "KH_HOSO.DBF", {"stt", "mahoso", "ghichu", "khkn"}},
        {"khauhao_nhomts", "KH_NHOMTS.DBF", "KH_NHOMTS.DBF", {"stt", "manhom", "tennhom", "khkn"}},
        {"khauhao_ppkh", "KH_PPKH.DBF", "KH_PPKH.DBF", {"stt", "mappkh", "tenppkh", "thanhtien"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const testing::HeadlessOutcome run = testing::runHeadless(root(), {c.program});
        ASSERT_EQ(run.status, 0) << run.err << run.out;
        // Opening the copy as a table first gives the store's own message if the file is damaged
        // or missing, before any row is compared.
        auto copy = table::Table::open(exported(c.copy));
        ASSERT_TRUE(copy) << copy.status().message();
        // Closed before tableRows reads the same file again, so the test does not hold it open
        // twice; a failing close fails the test too.
        ASSERT_TRUE((*copy)->close());
        const Strings copied = testing::tableRows(exported(c.copy), c.fields);
        // Without this, two empty tables would compare equal and the next check would pass with
        // nothing copied.
        EXPECT_FALSE(copied.empty());
        EXPECT_EQ(copied, testing::tableRows(work(c.from), c.fields));
    }
    // This copy comes from khauhao_matscd, the first case. The disposal carries its charge as a
    // negative amount and the cost change carries none, so the column adds up to the net charge of
    // the month: 1,900,000 - 250,000 = 1,650,000.
    EXPECT_EQ(testing::tableRows(exported("KH_HOSO.DBF"), {"ghichu", "khkn"}),
              (Strings{"hscu/500000", "hscu/500000", "hsmoi/500000", "hscu/400000", "dc_ng/0",
                       "hsgiam/-250000"}));
}

TEST_F(DepreciationTableRun, AFailedExportCopyIsReported) {
    addRegister();
    // Creates the parent but not the export folder itself, because its name is needed for an
    // ordinary file.
    const fs::path folder = exported("KH_PPKH.DBF").parent_path();
    fs::create_directories(folder.parent_path());
    // A plain file under the folder's name makes the copy fail, since nothing can be created
    // inside it. The temporary stream is closed at the end of this statement, so the file is
    // complete before the program starts.
    std::ofstream(folder) << "not a folder";
    const testing::HeadlessOutcome run = testing::runHeadless(root(), {"khauhao_ppkh"});
    EXPECT_NE(run.status, 0) << run.out;
    EXPECT_TRUE(has(run.out, "message: Không chép được bảng in vào thư mục xuất: ")) << run.out;
    // The report was shown before the copy.
    EXPECT_TRUE(fs::exists(pdf("KHAUHAO_ppkh")));
}

// The programs run in process, for the dialog's Cancel.
class DepreciationTableCancel : public DepreciationTableRun {
  protected:
    // Uses scripted dialogs, where an answer has to be queued with m_dialogs.then() before each
    // run. A headless run cannot press Cancel this way.
    Status run(const char* program) { return m_programs.run(program); }
    // Every file of the data folder and of the export folder, by name, with its bytes.
    std::map<std::string, std::string> files() const {
        // Keyed by full path, so comparing two of these maps shows a file added, removed or
        // changed in a single byte. Subfolders are not entered. The name X merely serves to obtain
        // the export folder's path.
        std::map<std::string, std::string> all;
        for (const fs::path& dir : {folder(), exported("X").parent_path()}) {
            // The export folder may not exist yet, and iterating over a missing directory would
            // throw.
            if (!fs::exists(dir)) continue;
            for (const fs::directory_entry& e : fs::directory_iterator(dir))
                if (e.is_regular_file()) all[e.path().string()] = bytesOf(e.path());
        }
        return all;
    }

    // Keep this above the references that follow: members are initialised in order of declaration,
    // and the references are bound to parts of this object. The base class is complete by then, so
    // root() can be called.
    testing::AssetPrograms m_programs{root()};
    testing::ScriptedPrompter& m_prompter = m_programs.prompter;
    report::RecordingReportService& m_reports = m_programs.reports;
    testing::ScriptedDialogService& m_dialogs = m_programs.dialogs;
};

TEST_F(DepreciationTableCancel, CancelWritesNothing) {
    addRegister();
    m_month.add("KHTS", {{{"tentscd", "half typed"}}});
    // Work tables and copies left by earlier runs.
    m_dialogs.then(testing::accept());
    ASSERT_TRUE(run("khauhao_matscd"));
    m_dialogs.then(testing::accept());
    ASSERT_TRUE(run("khauhao_nhomts"));
    ASSERT_EQ(m_reports.shown().size(), 2u);
    // The accepted runs may have purged the first unnumbered row, so another is added. A cancelled
    // program that purged before asking would change the register's bytes.
    m_month.add("KHTS", {{{"tentscd", "half typed again"}}});
    // Taken after the accepted runs and the new row, so it holds work tables, export copies and
    // settings as they must stay through all nine cancelled programs.
    const std::map<std::string, std::string> before = files();
    for (const char* program :
         {"khauhao_bophan", "khauhao_matscd", "khauhao_nhomts", "khauhao_ppkh", "khauhao_hoso",
          "khauhao_bophan_th", "khauhao_matscd_th", "khauhao_nhomts_th", "khauhao_ppkh_th"}) {
        SCOPED_TRACE(program);
        m_dialogs.then(testing::cancel());
        // Cancel counts as a normal end: the program reports success, not an error.
        EXPECT_TRUE(run(program));
        EXPECT_EQ(files(), before);
    }
    // Still the two reports of the accepted runs, so none of the cancelled programs showed one.
    EXPECT_EQ(m_reports.shown().size(), 2u);
    EXPECT_TRUE(m_prompter.boxes().empty());
}

// Each dialog is cancelled at once, because what is checked is the set of values it opened with.
// The runs' order fixes the indexes used below: 0 department, 1 asset code, 2 group, 3 ppkh, 4
// file.
TEST_F(DepreciationTableCancel, TheDialogsStartFromTheCatalogsFirstAndLastCodesWithTheGroupsBlank) {
    addRegister();
    m_dialogs.then(testing::cancel());
    ASSERT_TRUE(run("khauhao_bophan_th"));
    m_dialogs.then(testing::cancel());
    ASSERT_TRUE(run("khauhao_matscd_th"));
    m_dialogs.then(testing::cancel());
    ASSERT_TRUE(run("khauhao_nhomts"));
    m_dialogs.then(testing::cancel());
    ASSERT_TRUE(run("khauhao_ppkh"));
    m_dialogs.then(testing::cancel());
    ASSERT_TRUE(run("khauhao_hoso"));
    // Must stop the test on failure, since the checks below index into this list.
    ASSERT_EQ(m_dialogs.opened.size(), 5u);
    // Joins the two bounds after trimming, so padding blanks do not matter and a blank range reads
    // as a lone slash. A field the dialog does not have throws in at().
    const auto values = [&](size_t i, const char* a, const char* b) {
        const auto& v = m_dialogs.opened[i].values;
        return text::trimmed(v.at(a)) + "/" + text::trimmed(v.at(b));
    };
    // The bounds come from the catalog, not from the departments in use: 03 has no file, and 09,
    // which has one, is not offered.
    EXPECT_EQ(values(0, "mabophan1", "mabophan2"), "01/03");
    EXPECT_EQ(values(0, "manhom1", "manhom2"), "/");
    EXPECT_EQ(values(1, "matscd1", "matscd2"), "MAY01/XE01");
    EXPECT_EQ(values(1, "manhom1", "manhom2"), "/");
    // Here the group is the program's main range and so starts filled, unlike the blank group
    // range of the other tables.
    EXPECT_EQ(values(2, "manhom1", "manhom2"), "01/02");
    EXPECT_EQ(values(3, "mappkh1", "mappkh2"), "01/03");
    EXPECT_EQ(values(3, "manhom1", "manhom2"), "/");
    // File numbers have no separate catalog here; the bounds are the first and last files of the
    // register.
    EXPECT_EQ(values(4, "mahoso1", "mahoso2"), "0001/0004");
}

}  // namespace
}  // namespace quvel::fixedassets
