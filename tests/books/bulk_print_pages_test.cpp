// The bulk print's layouts composed over the DL_IN_CT its program leaves: the first page of a
// receipt run and of a credit-sale run against the text kept beside this test, and their PDFs
// read back with pdftotext; then the receipts and the credit sales of a demo month (quvel-dataset
// demo) printed as PDF and read back against the month's own tables: the customers' Vietnamese
// names, the amounts in words and the vouchers' totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "books/book_fixture.h"
#include "books/bulk_print.h"
#include "books/kept_page.h"
#include "data/settings_table.h"
#include "platform/report/composer.h"
#include "platform/report/layout_file.h"
#include "platform/report/pdf_export.h"
#include "platform/report/table_row_source.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/text/money_words.h"
#include "quvel-dataset/demo_vouchers.h"
#include "support/command_output.h"

namespace quvel::books {
namespace {

using data::VoucherKind;
using text::Decimal;

// OK with the kind and the bounds typed.
void answer(testing::ScriptedDialogService& dialogs, std::string kind, std::string from,
            std::string to) {
    // The strings are captured by copy because the function is kept by the dialog service and runs
    // later, when the program opens its dialog; by then these parameters are gone.
    dialogs.then<InChungtu>([=](InChungtu& v) {
        v.loaict1 = kind;
        v.tuso1 = from;
        v.denso1 = to;
        v.btv = true;
    });
}

// Changes one setting in the first row of the settings table. A failed ASSERT here leaves this
// function only, not the test that called it, though the test is still marked as failed. It must
// be called before the program that is to see the new value.
void setRowsPerVoucher(const testing::BookDataSet& set, long rows) {
    auto settings = table::Table::open(table::resolveTableFile(set.dataFolder(), "BienChung.dbf"),
                                       &data::settingsLayout(), table::OpenMode::ReadWrite);
    ASSERT_TRUE(settings) << settings.message();
    (*settings)->goTop();
    // The replacement is made on the current row, hence the goTop before it. Closing the table is
    // checked as well, so that a failure to write it out is not missed.
    ASSERT_TRUE((*settings)->replace("sdmax", Decimal(rows)));
    ASSERT_TRUE((*settings)->close());
}

TEST(BulkPrintPages, ReceiptsReadAsKeptAndTheirPdfReadsBack) {
    testing::BookDataSet set;
    set.customer("KH01", "Công ty Hoa Sen", {{"diachi", testing::vni("12 Lý Thường Kiệt")}});
    // The voucher's sotien is the sum of its two lines, 1000000 + 500000 = 1500000. The page must
    // show both the total and the first line's amount, and the amount in words is that of the
    // total.
    set.month.addVoucher(VoucherKind::PT, "0001", "20240305",
                         {{"makh", "KH01"},
                          {"sotien", "1500000"},
                          {"lydo", testing::vni("Thu tiền bán hàng")},
                          {"ctkemtheo", "2"}});
    set.line(VoucherKind::PT, "0001", 5, "1111", "131", "1000000");
    // A second credit account on the same voucher, so that the page has to print the two joined as
    // 131, 5111.
    set.line(VoucherKind::PT, "0001", 5, "1111", "5111", "500000");
    // A second voucher without a customer and with one line: the run has to print a voucher whose
    // name and address are not given, after one that has them.
    set.month.addVoucher(VoucherKind::PT, "0002", "20240306", {{"sotien", "250000"}});
    set.line(VoucherKind::PT, "0002", 6, "1111", "711", "250000");
    testing::ScriptedDialogService dialogs{set.session};
    answer(dialogs, "PT", "0001", "0002");
    ASSERT_TRUE(in_chungtu(set.context, set.reports, dialogs));
    // The helper takes the work table the program left, the file with the kept pages, and the
    // words that must be found again in the PDF.
    testing::expectKeptPageAndPdf(
        set, "DL_IN_CT", "phieuthu_n_pages.txt",
        {"PHIẾU THU", "Công ty Hoa Sen", "12 Lý Thường Kiệt", "Thu tiền bán hàng",
         "Một triệu năm trăm ngàn đồng", "1.500.000", "1.000.000", "131, 5111",
         "Hai trăm năm mươi ngàn đồng", "250.000", "Cộng:", "Thủ quỹ"});
}

TEST(BulkPrintPages, CreditSalesReadAsKeptAndTheirPdfReadsBack) {
    testing::BookDataSet set;
    // Set before the program is run. The kept page belongs to this value, so a change here calls
    // for a new kept text.
    setRowsPerVoucher(set, 4);
    set.customer("KH02", "Cửa hàng Bình Minh", {{"diachi", testing::vni("8 Hàng Bài")}});
    set.month.addVoucher(VoucherKind::BT, "0001", "20240311",
                         {{"makh", "KH02"}, {"sotien", "2200000"}, {"ctkemtheo", "1"}});
    // The sale and its tax are two lines on the same debit account: 2000000 + 200000 = 2200000,
    // the sotien given above and the amount that must appear in words.
    set.line(VoucherKind::BT, "0001", 11, "131", "5111", "2000000",
             {{"diengiai", testing::vni("Bán hàng hóa")}});
    set.line(VoucherKind::BT, "0001", 11, "131", "33311", "200000",
             {{"diengiai", testing::vni("Thuế giá trị gia tăng")}});
    testing::ScriptedDialogService dialogs{set.session};
    answer(dialogs, "BT", "0001", "0001");
    ASSERT_TRUE(in_chungtu(set.context, set.reports, dialogs));
    testing::expectKeptPageAndPdf(set, "DL_IN_CT", "phieu_ht_n_page1.txt",
                                  {"PHIẾU HẠCH TOÁN", "Cửa hàng Bình Minh", "8 Hàng Bài",
                                   "Bán hàng hóa", "Thuế giá trị gia tăng", "2.000.000",
                                   "2.200.000", "Hai triệu hai trăm ngàn đồng", "Cộng:"});
}

// A long voucher in a bulk print: each voucher opens a page of its own, its first line the first
// text of that page, and no page holds one voucher's closing lines and the next one's heading.
TEST(BulkPrintPages, EachVoucherStartsANewPageHoweverLongTheOneBefore) {
    // The number of lines is what makes the first voucher long. It is also the bound of the index
    // into the credit accounts below and must not exceed their count, 14.
    struct Case {
        VoucherKind kind;
        const char* loai;
        const char* debit;
        int pairs;
    };
    // All different, so that each line of the long voucher can be recognised by its credit account
    // alone when the printed details are searched.
    const char* const credits[] = {"5111", "5112", "5113", "5118", "711",  "33311", "3387",
                                   "515",  "3388", "1388", "3331", "3383", "3384",  "3386"};
    for (const Case& c :
         {Case{VoucherKind::BT, "BT", "131", 12}, Case{VoucherKind::PT, "PT", "1111", 14}}) {
        SCOPED_TRACE(c.loai);
        testing::BookDataSet set;
        // Each line is worth 1, so the voucher's total equals its number of lines, 12 or 14, and
        // the total agrees with the sum of the lines.
        set.month.addVoucher(c.kind, "0001", "20240305", {{"sotien", std::to_string(c.pairs)}});
        for (int p = 0; p < c.pairs; ++p) set.line(c.kind, "0001", 5, c.debit, credits[p], "1");
        set.month.addVoucher(c.kind, "0002", "20240306", {{"sotien", "7"}});
        set.line(c.kind, "0002", 6, c.debit, "5111", "7");
        set.month.addVoucher(c.kind, "0003", "20240307", {{"sotien", "9"}});
        set.line(c.kind, "0003", 7, c.debit, "711", "9");
        testing::ScriptedDialogService dialogs{set.session};
        answer(dialogs, c.loai, "0001", "0003");
        ASSERT_TRUE(in_chungtu(set.context, set.reports, dialogs));
        ASSERT_EQ(set.reports.shown().size(), 1u);
        const auto& shown = set.reports.shown().back();
        auto work = table::Table::open(set.workFile("DL_IN_CT"));
        ASSERT_TRUE(work) << work.message();
        report::TableRowSource rows(**work);
        auto composed = report::composeNamed(shown.folder, shown.name, rows, shown.parameters);
        ASSERT_TRUE(composed) << composed.message();

        // Where each voucher's heading (its number beside "Số:") stands.
        std::vector<size_t> headingPage;
        // Gathered over all the pages, as the lines of the long voucher are spread over more than
        // one.
        std::vector<std::string> details;
        for (size_t p = 0; p < composed->pages.size(); ++p) {
            const report::Page& page = composed->pages[p];
            SCOPED_TRACE("page " + std::to_string(p + 1));
            // Reset for each page: a closing on the page before is as it should be, while one
            // earlier on the same page means two vouchers share it. The check relies on the page's
            // texts being listed in the order they were placed.
            bool footerSeen = false;
            for (const report::PageText& t : page.texts) {
                if (t.band == report::BandKind::Detail) details.push_back(t.text);
                if (t.band == report::BandKind::GroupFooter) footerSeen = true;
                if (t.band != report::BandKind::GroupHeader) continue;
                // The group's heading has other texts as well; only an item that is exactly one of
                // the three numbers marks where a voucher begins.
                if (t.text != "0001" && t.text != "0002" && t.text != "0003") continue;
                headingPage.push_back(p);
                EXPECT_FALSE(footerSeen) << "a voucher's heading after another's closing lines";
                EXPECT_EQ(page.texts.front().band, report::BandKind::GroupHeader);
                // Being first in the list does not prove that a text stands highest. The smallest
                // y of the page is worked out and must be that of the first text.
                double top = page.texts.front().y;
                for (const report::PageText& other : page.texts) top = std::min(top, other.y);
                EXPECT_DOUBLE_EQ(page.texts.front().y, top);
            }
        }
        // Exactly three, so each voucher's number is printed in one heading and is not repeated on
        // the pages it runs on to. The checks by index below need this too, hence the ASSERT.
        ASSERT_EQ(headingPage.size(), 3u);
        // The long voucher runs over a page; the two short ones have a page each after it.
        EXPECT_EQ(headingPage[0], 0u);
        // Pages count from 0, so a second heading on page 2 or later means the long voucher filled
        // at least pages 0 and 1. With headings on 0, 2 and 3 the report must have 4 pages, with
        // nothing after the last voucher.
        EXPECT_GE(headingPage[1], 2u);
        EXPECT_EQ(headingPage[2], headingPage[1] + 1);
        EXPECT_EQ(composed->pages.size(), headingPage[2] + 1);
        // No line may be lost where the long voucher breaks over a page, so each of its credit
        // accounts must turn up among the detail texts.
        for (int p = 0; p < c.pairs; ++p)
            EXPECT_NE(std::find(details.begin(), details.end(), credits[p]), details.end())
                << credits[p];
    }
}

// Every layout of the bulk print groups by voucher and starts each voucher on a page of its own.
TEST(BulkPrintPages, EveryBulkLayoutStartsEachVoucherOnANewPage) {
    testing::BookDataSet set;
    for (const char* name : {"phieuthu_n", "phieuchi_n", "phieubc_n", "phieubn_n", "phieu_ht_n"}) {
        SCOPED_TRACE(name);
        auto layout = report::loadLayout(set.session.drepo, name);
        ASSERT_TRUE(layout) << layout.message();
        // Fatal, because the first group is read right after it and there would be nothing to read
        // in a layout without groups.
        ASSERT_EQ(layout->groups.size(), 1u);
        EXPECT_EQ(layout->groups[0].key, "sttct");
        EXPECT_TRUE(layout->groups[0].newPage);
    }
}

// What the demo month's own tables say a printed voucher must show.
struct Expected {
    // The total and the lines come from two different tables and are kept apart so that the test
    // can first check that the month agrees with itself.
    Decimal total;     // CT.sotien
    Decimal lines;     // the sum of its CTCT lines
    std::string name;  // the customer's, decoded
};

// Reads three tables in an order that matters: the customers first, as their names are needed when
// a voucher is stored, then the vouchers, then the lines, which are added to vouchers already in
// the map. The field is the number column of the kind wanted, and a voucher is taken by that
// number alone.
std::map<std::string, Expected> expectedVouchers(const testing::BookDataSet& set,
                                                 const std::string& field,
                                                 const std::string& last) {
    std::map<std::string, std::string> names;
    auto khdm = table::Table::open(set.month.file("KHDM"));
    EXPECT_TRUE(khdm) << khdm.message();
    if (!khdm) return {};
    for ((*khdm)->goTop(); !(*khdm)->eof(); (*khdm)->skip())
        names[text::trimRight((*khdm)->getString("makh"))] =
            text::decode(text::Code::Vni, text::trimRight((*khdm)->getString("tenkh")));
    std::map<std::string, Expected> vouchers;
    auto ct = table::Table::open(set.month.file("CT"));
    EXPECT_TRUE(ct) << ct.message();
    if (!ct) return {};
    for ((*ct)->goTop(); !(*ct)->eof(); (*ct)->skip()) {
        const std::string number = (*ct)->getString(field);
        // The numbers are compared as text, which gives the right order because they are padded
        // with zeros to one width. A blank number sorts before 0001 and is left out.
        if (number < "0001" || number > last) continue;
        // Looking up a customer who is not in the catalogue gives an empty name, which the test
        // takes as a sign not to look for one. The sum of the lines starts at zero.
        vouchers[number] = {
            (*ct)->getNumber("sotien"), {}, names[text::trimRight((*ct)->getString("makh"))]};
    }
    auto ctct = table::Table::open(set.month.file("CTCT"));
    EXPECT_TRUE(ctct) << ctct.message();
    if (!ctct) return {};
    for ((*ctct)->goTop(); !(*ctct)->eof(); (*ctct)->skip()) {
        // Both tables are read with the same field and neither value is trimmed, so the keys match
        // as they stand. Lines of vouchers outside the range find no entry and are passed over.
        const auto found = vouchers.find((*ctct)->getString(field));
        if (found != vouchers.end()) found->second.lines += (*ctct)->getNumber("stno");
    }
    return vouchers;
}

TEST(BulkPrintPages, TheDemoMonthsReceiptsAndCreditSalesReadBackFromTheirPdfs) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    testing::BookDataSet set;
    const Status filled = dataset::fillDemoMonth(set.dataFolder().parent_path(), 120);
    ASSERT_TRUE(filled) << filled.message();
    struct Case {
        const char* kind;
        const char* field;
        const char* layout;
    };
    // Counts the vouchers with a customer's name over both kinds. The name check is skipped for an
    // empty name, and the floor at the end keeps it from being skipped throughout.
    size_t named = 0;
    for (const Case& c :
         {Case{"PT", "sophieut", "phieuthu_n"}, Case{"BT", "sophieubt", "phieu_ht_n"}}) {
        SCOPED_TRACE(c.kind);
        // Taken from the month's own tables before the program runs, so the expectation does not
        // depend on the work table it writes.
        const auto vouchers = expectedVouchers(set, c.field, "0004");
        ASSERT_GE(vouchers.size(), 2u);
        testing::ScriptedDialogService dialogs{set.session};
        answer(dialogs, c.kind, "0001", "0004");
        const size_t before = set.reports.shown().size();
        ASSERT_TRUE(in_chungtu(set.context, set.reports, dialogs));
        ASSERT_EQ(set.reports.shown().size(), before + 1);
        const auto& shown = set.reports.shown().back();
        EXPECT_EQ(shown.name, c.layout);

        // Both kinds go through the same work table, so this kind is composed and printed before
        // the next turn of the loop runs the program again.
        auto work = table::Table::open(set.workFile("DL_IN_CT"));
        ASSERT_TRUE(work) << work.message();
        report::TableRowSource rows(**work);
        auto composed = report::composeNamed(shown.folder, shown.name, rows, shown.parameters);
        ASSERT_TRUE(composed) << composed.message();
        const auto pdf = set.dataFolder().parent_path() / (std::string(c.layout) + ".pdf");
        ASSERT_TRUE(report::writePdf(*composed, pdf));
        // The dash sends the text to standard output, where it is captured, so no text file has to
        // be written and read back.
        const testing::CommandOutcome read =
            testing::runCommand("pdftotext", {"-enc", "UTF-8", pdf.string(), "-"});
        ASSERT_EQ(read.exitStatus, 0) << read.output;
        // pdftotext keeps a line's words in order; the words of an amount may wrap to its
        // second line, so their first three words are looked for.
        for (const auto& [number, want] : vouchers) {
            SCOPED_TRACE(number);
            // A check of the demo month itself: a voucher's total must be the sum of its lines, or
            // the printed figures could not agree with both tables.
            EXPECT_EQ(want.total, want.lines);
            EXPECT_NE(read.output.find(text::formatNumber(want.total, 0)), std::string::npos);
            if (!want.name.empty()) {
                ++named;
                EXPECT_NE(read.output.find(want.name), std::string::npos);
            }
            const std::string words = text::decode(text::Code::Vni, text::tienchu(want.total));
            // Moves to the third blank and keeps what stands before it: "Một triệu năm trăm ngàn
            // đồng" is cut to "Một triệu năm". With fewer than three blanks the search ends at
            // npos, the loop stops, and substr gives the whole text.
            size_t cut = 0;
            for (int blanks = 0; cut != std::string::npos && blanks < 3; ++blanks)
                cut = words.find(' ', cut + 1);
            EXPECT_NE(read.output.find(words.substr(0, cut)), std::string::npos) << words;
        }
    }
    EXPECT_GT(named, 2u);  // the demo's vouchers name their customers
}

}  // namespace
}  // namespace quvel::books
