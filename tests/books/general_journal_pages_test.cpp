// The general journal's layout composed over the SO_NKC its program leaves on a small month:
// the first page against the text kept beside this test, and its PDF read back with pdftotext
// (Vietnamese names, the amounts, the totals).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "books/book_fixture.h"
#include "books/general_journal.h"
#include "data/journal_tables.h"
#include "platform/report/composer.h"
#include "platform/report/page_dump.h"
#include "platform/report/pdf_export.h"
#include "platform/report/table_row_source.h"
#include "platform/table/table.h"
#include "shell/reports/range_dialogs.h"

namespace quvel::books {
namespace {

namespace fs = std::filesystem;
using data::VoucherKind;

class RangeAnswers : public shell::RangeDialogs {
  public:
    shell::KhoangThang khoang_thang(shell::KhoangThang v) override { return v; }
    shell::KhoangNgay khoang_ngay(shell::KhoangNgay v) override {
        v.ngay1 = {2024, 3, 1};
        v.ngay2 = {2024, 3, 31};
        v.btv = true;
        return v;
    }
    shell::KhoangNgay1tk khoang_ngay_1tk(shell::KhoangNgay1tk v) override { return v; }
    shell::KhoangKhNt khoang_kh_nt(shell::KhoangKhNt v) override { return v; }
    shell::Khoang01KhNt khoang_01kh_nt(shell::Khoang01KhNt v) override { return v; }
    shell::KhoangKh1 khoang_kh1(shell::KhoangKh1 v) override { return v; }
    shell::KhoangTk1 khoang_tk1(shell::KhoangTk1 v) override { return v; }
    shell::KhoangNhom khoang_nhom(shell::KhoangNhom v) override { return v; }
};

TEST(GeneralJournalPages, TheFirstPageReadsAsKeptAndItsPdfReadsBack) {
    testing::BookDataSet set;
    set.session.m_ngaykhoaso = 31;
    set.line(VoucherKind::PT, "0001", 5, "1111", "131", "300000",
             {{"makh", "KH01"}, {"diengiai", testing::vni("Thu tiền hàng")}});
    set.line(VoucherKind::PC, "0001", 6, "6411", "1111", "120000",
             {{"diengiai", testing::vni("Chi tiền quảng cáo")}});
    set.line(VoucherKind::PC, "0001", 6, "6421", "1111", "80000",
             {{"diengiai", testing::vni("Chi văn phòng phẩm")}});
    RangeAnswers dialogs;
    ASSERT_TRUE(so_nkc(set.context, set.reports, dialogs));
    ASSERT_EQ(set.reports.shown().size(), 1u);
    const auto& shown = set.reports.shown()[0];
    auto work = table::Table::open(set.workFile("SO_NKC"));
    ASSERT_TRUE(work) << work.message();
    report::TableRowSource rows(**work);
    auto composed = report::composeNamed(shown.folder, shown.name, rows, shown.parameters);
    ASSERT_TRUE(composed) << composed.message();

    const std::string dump = report::dumpPages(*composed);
    const fs::path expected =
        testing::sourceDir() / "tests" / "books" / "expected" / "so_nkc_page1.txt";
    std::ifstream in(expected, std::ios::binary);
    ASSERT_TRUE(in) << "cannot read " << expected << "; the page reads:\n" << dump;
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(dump, kept.str());

    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const fs::path pdf = set.dataFolder() / "so_nkc.pdf", text = set.dataFolder() / "so_nkc.txt";
    ASSERT_TRUE(report::writePdf(*composed, pdf));
    const std::string command =
        "pdftotext -enc UTF-8 '" + pdf.string() + "' '" + text.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream extracted(text, std::ios::binary);
    std::ostringstream read;
    read << extracted.rdbuf();
    for (const char* word : {"SỔ NHẬT KÝ CHUNG", "Thu tiền hàng", "Chi tiền quảng cáo",
                             "Chi văn phòng phẩm", "(KH01)", "300.000", "200.000", "500.000",
                             "Cộng số phát sinh", "Trang 1"})
        EXPECT_NE(read.str().find(word), std::string::npos) << word << "\n" << read.str();
}

}  // namespace
}  // namespace quvel::books
