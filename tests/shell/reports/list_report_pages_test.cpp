// The three list reports composed from their layouts over the work tables that a run leaves, and
// written as PDF.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/report/composer.h"
#include "platform/report/page_dump.h"
#include "platform/report/pdf_export.h"
#include "platform/report/recording_report_service.h"
#include "platform/report/table_row_source.h"
#include "platform/table/table.h"
#include "shell/reports/list_reports.h"
#include "shell/reports/list_report_fixture.h"

namespace quvel::shell {
namespace {

namespace fs = std::filesystem;
using report::BandKind;

// rows counts the rows recorded when the report was shown, against which the rows composed from
// the work table can be checked.
struct ComposedList {
    report::ComposedReport report;
    size_t rows = 0;
};

// Runs the list over its whole catalog and composes its layout over the work table it left.
ComposedList composeList(testing::ListReportDataSet& set, std::string_view workTable,
                         const std::function<Status(report::ReportService&)>& run) {
    // The recorder takes the place of the preview: it keeps the folder, name, parameters and rows
    // with which the list asked for its report.
    report::RecordingReportService reports;
    EXPECT_TRUE(run(reports));
    EXPECT_EQ(reports.shown().size(), 1u);
    // A run that showed nothing gives an empty report without pages, so callers check the number
    // of pages before they index into them.
    if (reports.shown().empty()) return {};
    const auto& shown = reports.shown()[0];
    // The work table is opened afresh from disk, so the pages are composed from what the run
    // really left there and not from the recorded rows.
    auto work = table::Table::open(table::resolveTableFile(set.dataFolder(), std::string(workTable) + ".DBF"));
    EXPECT_TRUE(work) << work.message();
    if (!work) return {};
    // The row source reads through the open table, so work has to stay alive until composing is
    // done.
    report::TableRowSource rows(**work);
    // Folder, name and parameters are those the list itself passed on, so a list that names a
    // wrong layout fails here.
    auto composed = report::composeNamed(shown.folder, shown.name, rows, shown.parameters);
    EXPECT_TRUE(composed) << composed.message();
    if (!composed) return {};
    return {std::move(*composed), shown.rows.size()};
}

// The texts of a band come as one flat list. In the detail band the columns of the first row are
// followed by those of the second, which is why the tests count in steps of the column count.
std::vector<std::string> textsOf(const report::Page& page, BandKind band) {
    std::vector<std::string> texts;
    for (const auto* text : page.textsOf(band)) texts.push_back(text->text);
    return texts;
}

// Counts texts and divides, so columns must be the number of texts that one detail row prints: 24
// texts in 6 columns are 4 rows.
size_t detailRows(const report::ComposedReport& report, size_t columns) {
    size_t texts = 0;
    for (const auto& page : report.pages) texts += page.textsOf(BandKind::Detail).size();
    return texts / columns;
}

// Every page has the column heads and its own number in its footer.
void expectHeadsAndNumbers(const report::ComposedReport& report, const std::vector<std::string>& heads) {
    for (size_t i = 0; i < report.pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        EXPECT_EQ(textsOf(report.pages[i], BandKind::PageHeader), heads);
        EXPECT_EQ(textsOf(report.pages[i], BandKind::PageFooter),
                  (std::vector<std::string>{"Trang " + std::to_string(i + 1)}));
    }
}

TEST(ListReportPages, TheAccountListRunsOverSeveralNumberedPages) {
    testing::ListReportDataSet set;
    // The answer has to be waiting before the list runs, since the run opens its dialog at once;
    // the type names the dialog that it answers.
    set.dialogs.then(testing::acceptAsIs<KhoangTk1>);
    const ComposedList list = composeList(set, "DMTK", [&](report::ReportService& reports) {
        return dmtk(set.context, reports, set.dialogs);
    });
    const auto& pages = list.report.pages;
    // Several pages are needed for the checks on page breaks below, and pages[1] is read without a
    // further test.
    ASSERT_GT(pages.size(), 3u);
    EXPECT_EQ(textsOf(pages[0], BandKind::Title),
              (std::vector<std::string>{"Công ty TNHH Kế toán Sông Hồng", "25 Phố Huế, Hai Bà Trưng, Hà Nội",
                                        "DANH MỤC TÀI KHOẢN", "Tháng 05 năm 2026"}));
    // The title belongs to the first page alone, while the column heads are repeated.
    EXPECT_TRUE(textsOf(pages[1], BandKind::Title).empty());
    expectHeadsAndNumbers(list.report, {"STT", "Số tài khoản", "Tên tài khoản", "Loại"});
    // Summed over the pages, the detail rows equal the rows shown, so none is lost or printed
    // twice at a page break.
    EXPECT_EQ(detailRows(list.report, 4), list.rows);
    const auto first = textsOf(pages[0], BandKind::Detail);
    ASSERT_GE(first.size(), 8u);
    // Eight texts are the first two rows of four columns: account 111, marked as a parent, and its
    // child 1111.
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 8),
              (std::vector<std::string>{"1", "111", "Tiền mặt", "Mẹ", "2", "1111", "Tiền Việt Nam", "Con"}));
    // The total stands on the last page and must agree with the number of rows.
    EXPECT_EQ(textsOf(pages.back(), BandKind::Summary),
              (std::vector<std::string>{"Tổng số:", std::to_string(list.rows), "tài khoản"}));
}

TEST(ListReportPages, TheCustomerAndGroupListsShowTheirColumnsAndRows) {
    testing::ListReportDataSet set;
    // A newly made company has no customers, so without this the list would end after its dialog.
    set.addCustomers(testing::sampleCustomers());
    set.dialogs.then(testing::acceptAsIs<KhoangKh1>);
    set.dialogs.then(testing::acceptAsIs<KhoangNhom>);
    const ComposedList customers = composeList(set, "DMKH", [&](report::ReportService& reports) {
        return dmkh(set.context, reports, set.dialogs);
    });
    ASSERT_EQ(customers.report.pages.size(), 1u);
    EXPECT_EQ(customers.report.page.orientation, report::Orientation::Landscape);
    expectHeadsAndNumbers(customers.report,
                          {"STT", "Mã khách hàng", "Tên khách hàng", "Địa chỉ", "Mã số thuế", "Điện thoại"});
    const auto rows = textsOf(customers.report.pages[0], BandKind::Detail);
    // Four customers in six columns.
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 6),
              (std::vector<std::string>{"1", "KH001", "Cửa hàng Bách hóa Ánh Dương",
                                        "45 Trần Hưng Đạo, Hoàn Kiếm, Hà Nội", "0101112223", "024 3933 5566"}));
    // Index 18 is 3 times 6, the first text of the fourth row: its running number, with the code
    // next to it.
    EXPECT_EQ(rows[18], "4");
    EXPECT_EQ(rows[19], "NCC01");

    const ComposedList groups = composeList(set, "DMNHOM", [&](report::ReportService& reports) {
        return dmnhom(set.context, reports, set.dialogs);
    });
    ASSERT_EQ(groups.report.pages.size(), 1u);
    // The heading is the third text of the title, after the company's name and address.
    EXPECT_EQ(textsOf(groups.report.pages[0], BandKind::Title)[2], "DANH MỤC NHÓM HÀNG");
    expectHeadsAndNumbers(groups.report, {"STT", "Mã nhóm hàng", "Tên nhóm hàng", "Thuế suất (%)"});
    const auto groupRows = textsOf(groups.report.pages[0], BandKind::Detail);
    // The groups come with the new company, so their number is taken from the run and not written
    // down here.
    ASSERT_EQ(groupRows.size(), 4 * groups.rows);
    // The last four texts are the last row. KCT comes last in code order, and its rate is printed
    // as the plain number -1.
    EXPECT_EQ(std::vector<std::string>(groupRows.end() - 4, groupRows.end()),
              (std::vector<std::string>{std::to_string(groups.rows), "KCT", "Không chịu thuế GTGT", "-1"}));
}

// A file that cannot be read gives an empty string, so the searches for words in it fail.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The whole page of the customer list over four customers, against the text kept beside this
// test: the layout's places on a landscape A4 with margins of 15 mm left and 12 mm top, the
// customers in code order, the company's name and address and the working month in the title.
TEST(ListReportPages, TheCustomerListsPageReadsAsExpected) {
    testing::ListReportDataSet set;
    set.addCustomers(testing::sampleCustomers());
    set.dialogs.then(testing::acceptAsIs<KhoangKh1>);
    const ComposedList customers = composeList(set, "DMKH", [&](report::ReportService& reports) {
        return dmkh(set.context, reports, set.dialogs);
    });
    // The dump depends on the layout, the sample customers and the fixture's company alike; a
    // wanted change to one of them needs the expected text changed with it.
    testing::expectText(testing::sourceDir() / "tests" / "shell" / "reports" / "expected" / "dmkh_page1.txt",
                        report::dumpPages(customers.report));
}

TEST(ListReportPages, EachListWritesAPdfWhoseVietnameseTextReadsBack) {
    // The shell's "command -v" ends with a non-zero status when the tool is not found. The test is
    // then skipped before any data is built.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    testing::ListReportDataSet set;
    set.addCustomers(testing::sampleCustomers());
    // One answer for each of the cases below, in the same order as they run.
    set.dialogs.then(testing::acceptAsIs<KhoangKh1>);
    set.dialogs.then(testing::acceptAsIs<KhoangTk1>);
    set.dialogs.then(testing::acceptAsIs<KhoangNhom>);
    struct Case {
        const char* work;
        // The functions capture set by reference and share its session, so the cases run one after
        // another over the same company.
        std::function<Status(report::ReportService&)> run;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases{
        {"DMKH", [&](report::ReportService& r) { return dmkh(set.context, r, set.dialogs); },
         {"DANH MỤC KHÁCH HÀNG", "Công ty Cổ phần Thương mại Hải Đăng", "Cửa hàng Bách hóa Ánh Dương",
          "Xí nghiệp In Đồng Tháp", "Hợp tác xã Nông nghiệp Phước Hưng", "Bà Rịa - Vũng Tàu", "Trang 1"}},
        {"DMTK", [&](report::ReportService& r) { return dmtk(set.context, r, set.dialogs); },
         {"DANH MỤC TÀI KHOẢN", "Tiền mặt", "Tiền Việt Nam", "Phải thu của khách hàng", "Trang 2"}},
        {"DMNHOM", [&](report::ReportService& r) { return dmnhom(set.context, r, set.dialogs); },
         {"DANH MỤC NHÓM HÀNG", "Hàng hóa thuế 5%", "Không chịu thuế GTGT", "Công ty TNHH Kế toán Sông Hồng"}},
    };
    // Each word is looked for as one unbroken run of bytes, so a text that pdftotext splits over
    // two lines would not be found. "Trang 2" shows that the account list's second page is in the
    // file too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.work);
        const ComposedList list = composeList(set, c.work, c.run);
        const fs::path pdf = set.temp / (std::string(c.work) + ".pdf");
        const fs::path text = set.temp / (std::string(c.work) + ".txt");
        ASSERT_TRUE(report::writePdf(list.report, pdf));
        // The quotes keep a path with blanks in one piece, and the UTF-8 option makes the output
        // comparable with the words above.
        const std::string command = "pdftotext -enc UTF-8 '" + pdf.string() + "' '" + text.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const std::string extracted = readAll(text);
        for (const auto& word : c.words) EXPECT_NE(extracted.find(word), std::string::npos) << word;
    }
}

}  // namespace
}  // namespace quvel::shell
