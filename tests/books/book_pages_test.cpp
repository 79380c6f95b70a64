// The books' layouts composed over the work tables their programs leave on a small month: every
// layout of the six books composes (a table of cases over the programs and their switches), with
// its title, column heads and its opening, movement and closing lines; and the detailed ledger's
// first page reads as the text kept beside this test.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "books/book_fixture.h"
#include "books/cash_books.h"
#include "books/debt_books.h"
#include "books/ledger_books.h"
#include "data/book_tables.h"
#include "platform/report/composer.h"
#include "platform/report/page_dump.h"
#include "platform/report/table_row_source.h"
#include "platform/table/table.h"

namespace quvel::books {
namespace {

namespace fs = std::filesystem;
using data::VoucherKind;
using testing::BookDataSet;

// Small figures whose sums are searched for in the pages. Cash on 1111 goes 1000000 + 300000 -
// 200000 = 1100000; the bank account 1122 goes 2500000 + 250000 = 2750000, and 100 + 10 = 110 in
// foreign currency; the supplier's credit goes 900000 - 200000 = 700000. A changed amount here
// means changed words in cases() and a changed kept page.
void sample(BookDataSet& set) {
    set.setOpening("1111", "1000000", "0");
    set.setOpening("1122", "2500000", "0", "100", "0");
    set.customer("KH01", "Cửa hàng Ánh Dương", {{"sdno131", "500000"}});
    set.customer("NCC01", "Xí nghiệp In Đồng Tháp", {{"sdco331", "900000"}});
    set.line(VoucherKind::PT, "0001", 5, "1111", "131", "300000",
             {{"makh", "KH01"}, {"diengiai", testing::vni("Thu tiền hàng")}});
    set.line(VoucherKind::PC, "0001", 6, "331", "1111", "200000",
             {{"makh", "NCC01"}, {"diengiai", testing::vni("Trả tiền in")}});
    // The one line with foreign amounts. 250000 for 10 gives the rate 25000, the same as the
    // opening's 2500000 for 100, and is what the foreign ledger must print as 25.000,00.
    set.line(VoucherKind::BC, "0001", 7, "1122", "131", "250000",
             {{"makh", "KH01"},
              {"stnont", "10"},
              {"stcont", "10"},
              {"dvnt", "USD"},
              {"diengiai", testing::vni("Khách trả bằng đô la")}});
}

// Composes the last shown report over its work table, which has to be the one the program has just
// written. Failures are recorded with EXPECT, as the function returns a value, and give a report
// without pages; callers must check for that before they read it.
report::ComposedReport composeShown(const BookDataSet& set, const table::RecordLayout& layout) {
    EXPECT_EQ(set.reports.shown().size(), 1u);
    if (set.reports.shown().empty()) return {};
    const auto& shown = set.reports.shown().back();
    auto work = table::Table::open(set.workFile(layout.stem));
    EXPECT_TRUE(work) << work.message();
    if (!work) return {};
    report::TableRowSource rows(**work);
    auto composed = report::composeNamed(shown.folder, shown.name, rows, shown.parameters);
    EXPECT_TRUE(composed) << shown.name << ": " << composed.message();
    return composed ? std::move(*composed) : report::ComposedReport{};
}

// Each text item ends with a line break, so an expected word of several parts is found only if one
// item holds it whole. Two neighbouring items cannot join into a match by chance.
std::string allText(const report::ComposedReport& report) {
    std::string text;
    for (const auto& page : report.pages)
        for (const auto& item : page.texts) text += item.text + "\n";
    return text;
}

// One program with one set of switches, and the layout it must choose. A null work table goes with
// the case that looks for no words of its own; the test then falls back on the debt summary's
// layout.
struct Case {
    std::string layout;
    std::function<Status(BookDataSet&)> run;
    const table::RecordLayout* work;
    std::vector<std::string> words;  // what the pages must show
};

// The order matters in one place: the kept-page test takes the first entry, which must stay the
// detailed ledger in local currency.
std::vector<Case> cases() {
    // The two currency switches pick the layout: K and C the local one, C and K the foreign one
    // (nt), C and C the one with both (nt1). The cash books follow the same pattern, and so do the
    // debt details.
    const auto ledger = [](const char* bcnt1, const char* bcnt2, bool detailed) {
        // The data set is a parameter and the switches are captured by value, so the table of
        // cases can be built before any data exists and the functions outlive the call that made
        // them.
        return [=](BookDataSet& set) {
            set.service.then<ledger::KhoangTk>([=](ledger::KhoangTk& v) {
                v.sotk1 = "111";
                v.sotk2 = "1122";
                v.bcnt1 = bcnt1;
                v.bcnt2 = bcnt2;
                v.btv = true;
            });
            return detailed ? socai_chitiet(set.context, set.reports, set.service)
                            : socai_tonghop(set.context, set.reports, set.service);
        };
    };
    // The account is given here rather than left to the program, so that both the cash book and
    // the bank book can be run over 1122, the account with foreign figures.
    const auto cash = [](const char* account, const char* bcnt1, const char* bcnt2, bool bank) {
        return [=](BookDataSet& set) {
            set.service.then<ledger::ChitietSoquy>([=](ledger::ChitietSoquy& v) {
                v.sotk1 = account;
                v.bcnt1 = bcnt1;
                v.bcnt2 = bcnt2;
                v.btv = true;
            });
            return bank ? so_tiengoi(set.context, set.reports, set.service)
                        : so_quy(set.context, set.reports, set.service);
        };
    };
    // The kind decides between customers (PHAITHU, 131) and suppliers (PHAITRA, 331). The summary
    // has a single foreign layout for each, and the cases reach it with C and C for the one and C
    // and K for the other.
    const auto debt = [](const char* kind, const char* bcnt1, const char* bcnt2, bool summary) {
        return [=](BookDataSet& set) {
            set.service.then<ledger::ChitietCn>([=](ledger::ChitietCn& v) {
                v.loaicn1 = kind;
                v.bcnt1 = bcnt1;
                v.bcnt2 = bcnt2;
                v.btv = true;
            });
            return summary ? tonghop_cn(set.context, set.reports, set.service)
                           : chitiet_cn(set.context, set.reports, set.service);
        };
    };
    const auto* rows = &data::ledgerRowsLayout();
    const auto* soquy = &data::cashBookLayout();
    const auto* congno = &data::debtSummaryLayout();
    // The last text is a line's description followed by its customer code in brackets, so it also
    // checks that the two are printed as one item.
    const std::vector<std::string> ledgerWords = {
        "SỔ CÁI CHI TIẾT TÀI KHOẢN", "Tiền Việt Nam", "Số dư đầu kỳ",
        "Cộng số phát sinh",         "Số dư cuối kỳ", "Thu tiền hàng (KH01)"};
    // Some words are sums on the way and not closings: 1.300.000 in the cash book is the balance
    // after the receipt and before the payment, and 550.000 for the customer is the credit
    // movement, 300000 + 250000.
    return {
        {"socai_ct", ledger("K", "C", true), rows, ledgerWords},
        {"socai_ctnt",
         ledger("C", "K", true),
         rows,
         {"(NGOẠI TỆ)", "Tỷ giá", "25.000,00", "100,00", "110,00"}},
        {"socai_ctnt1",
         ledger("C", "C", true),
         rows,
         {"(NGOẠI TỆ VÀ VNĐ)", "Số tiền (VNĐ)", "2.750.000", "110,00"}},
        {"socai_th",
         ledger("K", "C", false),
         rows,
         {"SỔ CÁI TỔNG HỢP TÀI KHOẢN", "Thu tiền của khách hàng", "1.100.000"}},
        {"socai_thnt",
         ledger("C", "K", false),
         rows,
         {"SỔ CÁI TỔNG HỢP TÀI KHOẢN (NGOẠI TỆ)", "10,00"}},
        {"socai_thnt1", ledger("C", "C", false), rows, {"(NGOẠI TỆ VÀ VNĐ)", "250.000"}},
        {"soquy",
         cash("1111", "K", "C", false),
         soquy,
         {"SỔ QUỸ TIỀN MẶT", "Số tồn đầu kỳ", "1.000.000", "1.300.000", "1.100.000", "Thủ quỹ",
          "Tháng 03/2024"}},
        {"soquy_NT",
         cash("1122", "C", "K", false),
         soquy,
         {"SỔ QUỸ TIỀN MẶT (NGOẠI TỆ)", "110,00"}},
        {"soquy_NT1",
         cash("1122", "C", "C", false),
         soquy,
         {"(NGOẠI TỆ VÀ VNĐ)", "2.750.000", "110,00"}},
        {"sotiengoi",
         cash("1122", "K", "C", true),
         soquy,
         {"SỔ TIỀN GỬI NGÂN HÀNG", "Gửi vào", "Rút ra", "2.750.000"}},
        {"sotiengoi_NT",
         cash("1122", "C", "K", true),
         soquy,
         {"SỔ TIỀN GỬI NGÂN HÀNG (NGOẠI TỆ)", "110,00"}},
        {"sotiengoi_NT1", cash("1122", "C", "C", true), soquy, {"(NGOẠI TỆ VÀ VNĐ)", "Ngoại tệ"}},
        {"chitiet_cn131",
         debt("PHAITHU", "K", "C", false),
         rows,
         {"SỔ CHI TIẾT THANH TOÁN VỚI NGƯỜI MUA", "Cửa hàng Ánh Dương", "Số dư cuối kỳ", "550.000",
          "131"}},
        {"chitiet_cn131nt",
         debt("PHAITHU", "C", "K", false),
         rows,
         {"NGƯỜI MUA (NGOẠI TỆ)", "10,00"}},
        {"chitiet_cn131nt1",
         debt("PHAITHU", "C", "C", false),
         rows,
         {"(NGOẠI TỆ VÀ VNĐ)", "550.000"}},
        {"chitiet_cn331",
         debt("PHAITRA", "K", "C", false),
         rows,
         {"SỔ CHI TIẾT THANH TOÁN VỚI NGƯỜI BÁN", "Xí nghiệp In Đồng Tháp", "700.000"}},
        {"chitiet_cn331nt", debt("PHAITRA", "C", "K", false), rows, {"NGƯỜI BÁN (NGOẠI TỆ)"}},
        {"chitiet_cn331nt1",
         debt("PHAITRA", "C", "C", false),
         rows,
         {"NGƯỜI BÁN (NGOẠI TỆ VÀ VNĐ)"}},
        {"tonghop_cn131",
         debt("PHAITHU", "K", "C", true),
         congno,
         {"BẢNG TỔNG HỢP CHI TIẾT PHẢI THU CỦA KHÁCH HÀNG", "Cửa hàng Ánh Dương", "Tổng cộng",
          "550.000", "Giám đốc"}},
        {"tonghop_cn131NT",
         debt("PHAITHU", "C", "C", true),
         congno,
         {"PHẢI THU CỦA KHÁCH HÀNG (NGOẠI TỆ)", "10,00"}},
        {"tonghop_cn331",
         debt("PHAITRA", "K", "C", true),
         congno,
         {"BẢNG TỔNG HỢP CHI TIẾT PHẢI TRẢ NGƯỜI BÁN", "Xí nghiệp In Đồng Tháp", "700.000"}},
        {"tonghop_cn331NT", debt("PHAITRA", "C", "K", true), nullptr, {}},  // no foreign payables
    };
}

TEST(BookPages, EveryLayoutComposesOverItsBooksWorkTable) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.layout);
        // A new data set for each case keeps the list of shown reports at one, which this test and
        // composeShown both count on, and keeps one case's work table from being read by the next.
        BookDataSet set;
        sample(set);
        // The sample has no payable in foreign currency, so this case alone gets a supplier with
        // 40 on the credit side. It has to be added before the program runs.
        if (c.layout == "tonghop_cn331NT")
            set.customer("NCC02", "Nhà cung cấp Mỹ",
                         {{"khnt", "C"}, {"dvnt", "USD"}, {"sdco331nt", "40"}});
        ASSERT_TRUE(c.run(set));
        ASSERT_EQ(set.reports.shown().size(), 1u);
        // The name shows that the switches led the program to this layout; the words alone might
        // also be found on a sister layout.
        EXPECT_EQ(set.reports.shown()[0].name, c.layout);
        const report::ComposedReport composed =
            composeShown(set, c.work ? *c.work : data::debtSummaryLayout());
        // Stops here when composeShown has failed, since the word checks would only repeat that
        // failure once for each word.
        ASSERT_FALSE(composed.pages.empty());
        const std::string text = allText(composed);
        for (const std::string& word : c.words)
            EXPECT_NE(text.find(word), std::string::npos) << word;
        EXPECT_NE(text.find("Công ty TNHH Kế toán Sông Hồng"), std::string::npos);
        EXPECT_NE(text.find("Trang 1"), std::string::npos);
    }
}

// The whole first page of the detailed ledger of 111..1122, against the text kept beside this
// test: the title with the company, the range and the month, the column heads, one block per
// account with its opening, lines, sums and closing, and the signatures.
TEST(BookPages, TheDetailedLedgersPageReadsAsExpected) {
    BookDataSet set;
    sample(set);
    // The same run as the first case above, so the sample and that entry's switches both decide
    // what the kept text must say.
    ASSERT_TRUE(cases()[0].run(set));
    const std::string dump = report::dumpPages(composeShown(set, data::ledgerRowsLayout()));
    const fs::path expected =
        testing::sourceDir() / "tests" / "books" / "expected" / "socai_ct_page1.txt";
    // Read in binary, as the comparison below is of every byte, line ends included. When the file
    // cannot be read, the message prints the page as it now stands.
    std::ifstream in(expected, std::ios::binary);
    ASSERT_TRUE(in) << "cannot read " << expected << "; the page reads:\n" << dump;
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(dump, kept.str());
}

}  // namespace
}  // namespace quvel::books
