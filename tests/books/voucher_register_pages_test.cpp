// The voucher register's layout composed over the BANGKE_CT its program leaves on a small month:
// the first page against the text kept beside this test, and its PDF read back with pdftotext
// (Vietnamese names, the amounts, the totals).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "books/book_fixture.h"
#include "books/voucher_register_book.h"
#include "platform/report/composer.h"
#include "platform/report/page_dump.h"
#include "platform/report/pdf_export.h"
#include "platform/report/table_row_source.h"
#include "platform/table/table.h"

namespace quvel::books {
namespace {

namespace fs = std::filesystem;
using data::VoucherKind;

class RegisterAnswers : public RegisterDialogs {
  public:
    KhoangNgay1 khoang_ngay1(KhoangNgay1 v) override {
        v.ngay1 = {2024, 3, 1};
        v.ngay2 = {2024, 3, 31};
        v.pt1 = v.pc1 = v.bc1 = v.bn1 = v.bt1 = v.mt1 = v.pk1 = "C";
        v.btv = true;
        return v;
    }
};

TEST(VoucherRegisterPages, TheFirstPageReadsAsKeptAndItsPdfReadsBack) {
    testing::BookDataSet set;
    set.session.m_ngaykhoaso = 31;
    set.line(VoucherKind::PT, "0001", 5, "1111", "131", "300000",
             {{"makh", "KH01"}, {"diengiai", testing::vni("Thu tiền hàng")}});
    set.line(VoucherKind::PC, "0001", 6, "6411", "1111", "120000",
             {{"diengiai", testing::vni("Chi tiền quảng cáo")}});
    set.line(VoucherKind::PC, "0001", 6, "6421", "1111", "80000",
             {{"diengiai", testing::vni("Chi văn phòng phẩm")}});
    RegisterAnswers dialogs;
    ASSERT_TRUE(bangke_ct(set.context, set.reports, dialogs));
    ASSERT_EQ(set.reports.shown().size(), 1u);
    const auto& shown = set.reports.shown()[0];
    auto work = table::Table::open(set.workFile("BANGKE_CT"));
    ASSERT_TRUE(work) << work.message();
    report::TableRowSource rows(**work);
    auto composed = report::composeNamed(shown.folder, shown.name, rows, shown.parameters);
    ASSERT_TRUE(composed) << composed.message();

    const std::string dump = report::dumpPages(*composed);
    const fs::path expected =
        testing::sourceDir() / "tests" / "books" / "expected" / "bangke_ct_page1.txt";
    std::ifstream in(expected, std::ios::binary);
    ASSERT_TRUE(in) << "cannot read " << expected << "; the page reads:\n" << dump;
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(dump, kept.str());

    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const fs::path pdf = set.dataFolder() / "bangke_ct.pdf";
    const fs::path text = set.dataFolder() / "bangke_ct.txt";
    ASSERT_TRUE(report::writePdf(*composed, pdf));
    const std::string command =
        "pdftotext -enc UTF-8 '" + pdf.string() + "' '" + text.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream extracted(text, std::ios::binary);
    std::ostringstream read;
    read << extracted.rdbuf();
    for (const char* word : {"BẢNG KÊ CHI TIẾT CHỨNG TỪ", "Thu tiền hàng (KH01)",
                             "Chi tiền quảng cáo", "Chi văn phòng phẩm", "300.000", "120.000",
                             "500.000", "Tổng cộng", "Trang 1"})
        EXPECT_NE(read.str().find(word), std::string::npos) << word << "\n" << read.str();
}

}  // namespace
}  // namespace quvel::books
