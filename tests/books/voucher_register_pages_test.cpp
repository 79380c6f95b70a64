// The voucher register's layout composed over the BANGKE_CT its program leaves on a small month:
// the first page against the text kept beside this test, and its PDF read back with pdftotext
// (Vietnamese names, the amounts, the totals).
#include <gtest/gtest.h>

#include "books/book_fixture.h"
#include "books/kept_page.h"
#include "books/voucher_register_book.h"

namespace quvel::books {
namespace {

using data::VoucherKind;

TEST(VoucherRegisterPages, TheFirstPageReadsAsKeptAndItsPdfReadsBack) {
    testing::BookDataSet set;
    set.session.m_ngaykhoaso = 31;
    set.line(VoucherKind::PT, "0001", 5, "1111", "131", "300000",
             {{"makh", "KH01"}, {"diengiai", testing::vni("Thu tiền hàng")}});
    set.line(VoucherKind::PC, "0001", 6, "6411", "1111", "120000",
             {{"diengiai", testing::vni("Chi tiền quảng cáo")}});
    set.line(VoucherKind::PC, "0001", 6, "6421", "1111", "80000",
             {{"diengiai", testing::vni("Chi văn phòng phẩm")}});
    testing::ScriptedDialogService dialogs{set.session};
    dialogs.then<KhoangNgay1>([](KhoangNgay1& v) {
        v.ngay1 = {2024, 3, 1};
        v.ngay2 = {2024, 3, 31};
        v.pt1 = v.pc1 = v.bc1 = v.bn1 = v.bt1 = v.mt1 = v.pk1 = "C";
        v.btv = true;
    });
    ASSERT_TRUE(bangke_ct(set.context, set.reports, dialogs));
    testing::expectKeptPageAndPdf(set, "BANGKE_CT", "bangke_ct_page1.txt",
                                  {"BẢNG KÊ CHI TIẾT CHỨNG TỪ", "Thu tiền hàng (KH01)",
                                   "Chi tiền quảng cáo", "Chi văn phòng phẩm", "300.000",
                                   "120.000", "500.000", "Tổng cộng", "Trang 1"});
}

}  // namespace
}  // namespace quvel::books
