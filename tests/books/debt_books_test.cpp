// The receivable and payable books as programs: the dialog's start from the whole catalog, the
// range kept at once, the detail book's SOCAI_CT and layouts, the summary's CONGNO and its export
// copy, the empty book, and the note naming lines whose customer is missing from the catalog.
#include "books/debt_books.h"

#include <gtest/gtest.h>

#include "books/book_fixture.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::books {
namespace {

using data::VoucherKind;
using testing::BookDataSet;

// KH02 is added before KH01, so the sorted rows expected below cannot come from the order of
// entry. On 131, KH01 goes 500 + 120 = 620 and KH02 200 - 50 = 150. On 331, NCC01 goes 900 - 300 =
// 600 and KH02 keeps its opening 40. KH02 has openings on both accounts, which the payable book
// and the summary's gc column depend on.
void sample(BookDataSet& set) {
    set.customer("KH02", "Công ty Hải Đăng", {{"sdno131", "200"}, {"sdco331", "40"}});
    set.customer("KH01", "Cửa hàng Ánh Dương", {{"sdno131", "500"}});
    set.customer("NCC01", "Xí nghiệp In", {{"sdco331", "900"}});
    set.line(VoucherKind::PT, "0004", 9, "1111", "131", "50",
             {{"makh", "KH02"}, {"diengiai", "Thu no"}});
    set.line(VoucherKind::BT, "0001", 3, "131", "5111", "120", {{"makh", "KH01"}});
    set.line(VoucherKind::PC, "0002", 4, "331", "1111", "300", {{"makh", "NCC01"}});
}

// The payable test reads these columns by position: 0 makh, 1 sotk, 4 stno, 9 codk and 11 cock.
// Keep the order when adding a field.
const std::vector<std::string> kDetailFields = {"makh", "sotk", "soct", "tkdu", "stno", "stco",
                                                "no",   "co",   "nodk", "codk", "nock", "cock"};

TEST(DebtDetailProgram, OpensOnTheWholeCatalogKeepsTheRangeAndBooksEachCustomer) {
    BookDataSet set;
    sample(set);
    // The first code stays as the dialog offered it, so the range becomes KH01 to KH02.
    set.service.then<ledger::ChitietCn>([](ledger::ChitietCn& v) {
        v.makh2 = "KH02";
        v.btv = true;
    });
    ASSERT_TRUE(chitiet_cn(set.context, set.reports, set.service));
    const ledger::ChitietCn opened = set.service.openedAs<ledger::ChitietCn>().at(0);
    EXPECT_EQ(opened.loaicn1, "PHAITHU");
    // The dialog starts with the lowest and highest codes of the catalog, filled with blanks to 15
    // characters. A comparison with the bare code would fail.
    EXPECT_EQ(opened.makh1, text::padRight("KH01", 15));
    EXPECT_EQ(opened.makh2, text::padRight("NCC01", 15));
    EXPECT_EQ(opened.bcnt1, "K");
    EXPECT_EQ(opened.bcnt2, "C");
    EXPECT_EQ(set.setting("tumakh"), "KH01");
    EXPECT_EQ(set.setting("denmakh"), "KH02");

    // The voucher number goes into no or co according to the side of the amount: 0001 debits 131
    // and stands in no, 0004 credits it and stands in co. The closing debit is opening plus debit
    // minus credit, so 500 + 120 = 620 and 200 - 50 = 150.
    const std::vector<std::vector<std::string>> expected = {
        {"KH01", "131", "0001", "5111", "120", "0", "0001", "", "500", "0", "620", "0"},
        {"KH02", "131", "0004", "1111", "0", "50", "", "0004", "200", "0", "150", "0"},
    };
    EXPECT_EQ(set.rows(set.workFile("SOCAI_CT"), kDetailFields), expected);
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "chitiet_cn131");
    EXPECT_EQ(*set.reports.shown()[0].parameters.find("sotk"), "131");
    EXPECT_TRUE(set.prompter.boxes().empty());
    // The detail book makes no export copy. The summary does.
    EXPECT_FALSE(std::filesystem::exists(set.exportFolder()));
}

TEST(DebtDetailProgram, PayablesUseThePayableAccountAndItsLayouts) {
    struct Case {
        const char *bcnt1, *bcnt2, *layout;
    };
    // The two switches together choose the layout: K with C gives the plain name, C with K adds
    // nt, and C with C adds nt1.
    for (const Case& c : std::vector<Case>{{"K", "C", "chitiet_cn331"},
                                           {"C", "K", "chitiet_cn331nt"},
                                           {"C", "C", "chitiet_cn331nt1"}}) {
        SCOPED_TRACE(c.layout);
        BookDataSet set;
        sample(set);
        set.service.then<ledger::ChitietCn>([&](ledger::ChitietCn& v) {
            // The dialog opens on PHAITHU, so the kind has to be changed here. The codes are left
            // alone and still span the whole catalog.
            v.loaicn1 = "PHAITRA";
            v.bcnt1 = c.bcnt1;
            v.bcnt2 = c.bcnt2;
            v.btv = true;
        });
        ASSERT_TRUE(chitiet_cn(set.context, set.reports, set.service));
        const auto rows = set.rows(set.workFile("SOCAI_CT"), kDetailFields);
        ASSERT_EQ(rows.size(), 2u);
        // KH02 has no posting on 331 in the sample. Its opening credit of 40 is enough to give it
        // a row.
        EXPECT_EQ(rows[0][0], "KH02");  // its payable opening
        EXPECT_EQ(rows[0][9], "40");
        EXPECT_EQ(rows[1][0], "NCC01");
        EXPECT_EQ(rows[1][1], "331");
        EXPECT_EQ(rows[1][4], "300");
        // A debit reduces the payable: 900 - 300 = 600 remains on the credit side.
        EXPECT_EQ(rows[1][11], "600");
        ASSERT_EQ(set.reports.shown().size(), 1u);
        EXPECT_EQ(set.reports.shown()[0].name, c.layout);
    }
}

// Each case ends the summary early without a message, and they differ in whether the first code
// was saved by then. Cancel saves nothing. With OK the range is stored before the kind and the
// codes are checked for being empty, so a refused answer still changes the settings.
TEST(DebtBookPrograms, KeepTheRangeBeforeTheChecksButNotOnCancel) {
    struct Case {
        const char* what;
        std::function<void(ledger::ChitietCn&)> answer;
        std::string tumakh;
    };
    // The Cancel case changes makh1 too, so a program that saved before looking at btv would leave
    // KH02 instead of ZZ. The empty-code case blanks the last code and leaves the first as
    // offered, which is why KH01 is expected.
    const std::vector<Case> cases = {
        {"Cancel",
         [](ledger::ChitietCn& v) {
             v.makh1 = "KH02";
             v.btv = false;
         },
         "ZZ"},
        {"empty kind",
         [](ledger::ChitietCn& v) {
             v.loaicn1 = "";
             v.makh1 = "KH02";
             v.btv = true;
         },
         "KH02"},
        {"empty code",
         [](ledger::ChitietCn& v) {
             v.makh2 = "";
             v.btv = true;
         },
         "KH01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BookDataSet set;
        sample(set);
        // No customer of the sample has this code, so finding it afterwards means the setting was
        // not touched.
        set.setSetting("tumakh", "ZZ");
        set.service.then<ledger::ChitietCn>(c.answer);
        ASSERT_TRUE(tonghop_cn(set.context, set.reports, set.service));
        EXPECT_EQ(set.setting("tumakh"), c.tumakh);
        EXPECT_TRUE(set.reports.shown().empty());
        EXPECT_TRUE(set.prompter.boxes().empty());
        EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
    }
}

TEST(DebtBookPrograms, AnEmptyCatalogOpensWithEmptyCodesAndOkEndsTheBook) {
    BookDataSet set;
    // No customer is added, so there is no first or last code to offer, and the accepted dialog
    // goes back with blank codes.
    set.service.then<ledger::ChitietCn>(testing::acceptAsIs<ledger::ChitietCn>);
    ASSERT_TRUE(chitiet_cn(set.context, set.reports, set.service));
    // Even without a customer the code is 15 blanks and not a string of length zero, so a check
    // for an empty code has to allow for the padding.
    EXPECT_EQ(set.service.openedAs<ledger::ChitietCn>().at(0).makh1, std::string(15, ' '));
    EXPECT_EQ(set.service.openedAs<ledger::ChitietCn>().at(0).makh2, std::string(15, ' '));
    EXPECT_TRUE(set.reports.shown().empty());
}

TEST(DebtSummaryProgram, FillsCongnoMarksTheOtherAccountAndExportsIt) {
    BookDataSet set;
    sample(set);
    // The untouched dialog covers the whole catalog on 131. NCC01 is within that range but has
    // neither opening nor posting on the account, so it gets no row.
    set.service.then<ledger::ChitietCn>(testing::acceptAsIs<ledger::ChitietCn>);
    ASSERT_TRUE(tonghop_cn(set.context, set.reports, set.service));
    const std::vector<std::string> fields = {"stt",  "makh", "tenkh", "nodk", "codk",   "psno",
                                             "psco", "nock", "cock",  "gc",   "nodknt", "tieude"};
    const std::string title = text::vni("Thaùng ") + "03/2024";
    // gc holds 331 for KH02 because that customer also has an opening of 40 there, and it is blank
    // for KH01, which has nothing on it. The balances are net: 500 + 120 = 620 and 200 - 50 = 150.
    const std::vector<std::vector<std::string>> expected = {
        {"1", "KH01", testing::vni("Cửa hàng Ánh Dương"), "500", "0", "120", "0", "620", "0", "",
         "0.00", title},
        {"2", "KH02", testing::vni("Công ty Hải Đăng"), "200", "0", "0", "50", "150", "0", "331",
         "0.00", title},
    };
    EXPECT_EQ(set.rows(set.workFile("CONGNO"), fields), expected);
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "tonghop_cn131");
    EXPECT_EQ(set.rows(table::resolveTableFile(set.exportFolder(), "congno.dbf"), fields),
              expected);
}

TEST(DebtSummaryProgram, TheForeignReportHasItsLayoutWhateverTheLocalSwitch) {
    // The detail book tells these two values apart with the layouts nt and nt1. The summary must
    // give one name for both.
    for (const char* bcnt2 : {"K", "C"}) {
        BookDataSet set;
        sample(set);
        // The other customers have no foreign fields, so with bcnt1 set to C they drop out of
        // CONGNO in spite of their local balances. KH03 has no postings, so its opening 12.5 is
        // also its closing amount, written with two decimals.
        set.customer("KH03", "Đối tác Mỹ", {{"khnt", "C"}, {"dvnt", "USD"}, {"sdno131nt", "12.5"}});
        set.service.then<ledger::ChitietCn>([&](ledger::ChitietCn& v) {
            v.bcnt1 = "C";
            v.bcnt2 = bcnt2;
            v.btv = true;
        });
        ASSERT_TRUE(tonghop_cn(set.context, set.reports, set.service));
        EXPECT_EQ(set.reports.shown().at(0).name, "tonghop_cn131NT");
        EXPECT_EQ(set.rows(set.workFile("CONGNO"), {"makh", "nodknt", "nocknt", "nodk"}),
                  (std::vector<std::vector<std::string>>{{"KH03", "12.50", "12.50", "0"}}));
    }
}

TEST(DebtBookPrograms, NothingToShowIsSaidWithoutReportOrCopy) {
    for (bool summary : {false, true}) {
        SCOPED_TRACE(summary ? "summary" : "detail");
        BookDataSet set;
        sample(set);
        set.service.then<ledger::ChitietCn>([](ledger::ChitietCn& v) {
            // Both bounds sort after the sample's KH and NCC codes, so the range is valid but
            // selects no customer.
            v.makh1 = "X";
            v.makh2 = "Y";
            v.btv = true;
        });
        // Having nothing to show is a successful run in both programs, with the message as the
        // sole sign.
        ASSERT_TRUE(summary ? tonghop_cn(set.context, set.reports, set.service)
                            : chitiet_cn(set.context, set.reports, set.service));
        ASSERT_EQ(set.prompter.boxes().size(), 1u);
        EXPECT_EQ(set.prompter.boxes()[0].text,
                  text::vni("Khoâng coù soá lieäu thoûa ñieàu kieän!"));
        EXPECT_TRUE(set.reports.shown().empty());
        EXPECT_FALSE(std::filesystem::exists(set.exportFolder()));
    }
}

// Our rule: a line on the account whose customer lies in the range but is missing from the
// catalog is named after the book, not left out without a word.
TEST(DebtBookPrograms, NameTheLinesOfCustomersMissingFromTheCatalogAfterTheBook) {
    for (bool summary : {false, true}) {
        SCOPED_TRACE(summary ? "summary" : "detail");
        BookDataSet set;
        sample(set);
        // KH09 is never added as a customer, yet as text it lies between KH01 and NCC01, the range
        // the dialog offers.
        set.line(VoucherKind::BT, "0007", 8, "131", "5111", "90", {{"makh", "KH09"}});
        set.service.then<ledger::ChitietCn>(testing::acceptAsIs<ledger::ChitietCn>);
        ASSERT_TRUE(summary ? tonghop_cn(set.context, set.reports, set.service)
                            : chitiet_cn(set.context, set.reports, set.service));
        // The missing customer does not stop the book: the report is shown and the run succeeds,
        // and the single box is the note.
        EXPECT_EQ(set.reports.shown().size(), 1u);
        ASSERT_EQ(set.prompter.boxes().size(), 1u);
        const std::string& note = set.prompter.boxes()[0].text;
        EXPECT_NE(note.find("131"), std::string::npos) << note;
        // Each line is named by customer, kind, number and date, and day 8 of the working month is
        // written 08/03/2024.
        EXPECT_NE(note.find("KH09: BT 0007 08/03/2024"), std::string::npos) << note;
    }
}

}  // namespace
}  // namespace quvel::books
