// The general journal's page: the first page against the text kept beside this test, and its
// PDF read back with pdftotext.
#include <gtest/gtest.h>

#include "books/book_fixture.h"
#include "books/general_journal.h"
#include "books/kept_page.h"

namespace quvel::books {
namespace {

using data::VoucherKind;

// Three posting lines make two vouchers, few enough to check by hand. The kept text and these
// lines belong together, so a changed amount or text here also needs a new kept page.
TEST(GeneralJournalPages, TheFirstPageReadsAsKeptAndItsPdfReadsBack) {
    testing::BookDataSet set;
    set.session.m_ngaykhoaso = 31;
    set.line(VoucherKind::PT, "0001", 5, "1111", "131", "300000",
             {{"makh", "KH01"}, {"diengiai", testing::vni("Thu tiền hàng")}});
    set.line(VoucherKind::PC, "0001", 6, "6411", "1111", "120000",
             {{"diengiai", testing::vni("Chi tiền quảng cáo")}});
    // Both PC lines credit 1111, so the page shows 120.000 + 80.000 as 200.000. With the receipt's
    // 300.000 the total is 500.000.
    set.line(VoucherKind::PC, "0001", 6, "6421", "1111", "80000",
             {{"diengiai", testing::vni("Chi văn phòng phẩm")}});
    // The dialogs work on the session prepared above and need their answer before so_nkc starts.
    testing::ScriptedDialogService dialogs{set.session};
    testing::answerWholeMarch(dialogs);
    ASSERT_TRUE(so_nkc(set.context, set.reports, dialogs));
    testing::expectKeptPageAndPdf(set, "SO_NKC", "so_nkc_page1.txt",
                                  {"SỔ NHẬT KÝ CHUNG", "Thu tiền hàng", "Chi tiền quảng cáo",
                                   "Chi văn phòng phẩm", "(KH01)", "300.000", "200.000", "500.000",
                                   "Cộng số phát sinh", "Trang 1"});
}

}  // namespace
}  // namespace quvel::books
