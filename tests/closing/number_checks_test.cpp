// The data check's number passes over small months: invoice numbers repeated on several invoice
// lines (compared by value, sales and purchases apart), voucher numbers repeated within a kind,
// and gaps in a kind's numbering with the count of numbers missing.
#include "closing/number_checks.h"

#include <gtest/gtest.h>

#include "closing/check_fixture.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::closing {
namespace {

using data::VoucherKind;
using testing::CheckFixture;
using testing::shownColumn;
using testing::shownRow;

// The text shows which invoice table a preview belongs to: this one for sales, the next for
// purchases.
const std::string kSalesRepeat = text::vni("Truøng soá hoùa ñôn ñaàu ra!(xem laïi)");
const std::string kPurchaseRepeat = text::vni("Truøng soá hoùa ñôn ñaàu vaøo!(xem laïi)");

// Leading blanks are skipped and digits are read up to the first other character, so 12A4 gives
// 12. Text with no digit at that place gives 0, and so does -5, because a sign is not read as part
// of the number.
TEST(NumberValueTest, IsTheNumberTheTextBeginsWith) {
    struct Case {
        const char* text;
        long long value;
    } cases[] = {{"0000123", 123}, {"123", 123}, {"  42", 42}, {"12A4", 12},
                 {"KC01", 0},      {"", 0},      {"    ", 0},  {"-5", 0}};
    for (const Case& c : cases) EXPECT_EQ(numberValue(c.text), c.value) << c.text;
}

// ---- invoice numbers ----

struct InvoiceCase {
    const char* name;
    // kind, invoice number, customer of each invoice line, in stored order
    std::vector<std::tuple<VoucherKind, std::string, std::string>> invoices;
    // per preview shown: the sohd column and the finding of its rows
    std::vector<std::pair<std::vector<std::string>, std::string>> previews;
    // Compared only when a preview was shown. A 1 or 2 opens a group of repeats and a 0 marks a
    // further invoice of the same group.
    std::vector<std::string> stt;  // of the last preview
};

TEST(InvoiceNumberCheckTest, RepeatsAreFoundByValueInEachInvoiceTableApart) {
    // In the case of two suppliers the stored values are 9, 2, 9, 2, 5. The 5 occurs once and
    // drops out, the group of value 2 comes first with stt 1, 0 and the group of value 9 follows
    // with 2, 0. Within a group the invoices keep their stored order and their number as typed, so
    // 0000002 stands before 2.
    const InvoiceCase cases[] = {
        {"leading zeros are the same number",
         {{VoucherKind::PT, "0000123", "KH1"}, {VoucherKind::BT, "123", "KH2"}},
         {{{"0000123", "123"}, kSalesRepeat}},
         {"1", "0"}},
        {"once among sales and once among purchases is no finding",
         {{VoucherKind::PT, "0000777", "KH1"}, {VoucherKind::PC, "0000777", "KH1"}},
         {},
         {}},
        {"blank and letters are value 0, one group",
         {{VoucherKind::BC, "", "KH1"},
          {VoucherKind::BC, "ABC", "KH2"},
          {VoucherKind::BT, "0000001", "KH2"}},
         {{{"", "ABC"}, kSalesRepeat}},
         {"1", "0"}},
        {"two suppliers with one number; groups numbered in value order",
         {{VoucherKind::MT, "0000009", "NCC1"},
          {VoucherKind::PC, "0000002", "NCC1"},
          {VoucherKind::BN, "0000009", "NCC2"},
          {VoucherKind::PC, "2", "NCC3"},
          {VoucherKind::MT, "0000005", "NCC3"}},
         {{{"0000002", "2", "0000009", "0000009"}, kPurchaseRepeat}},
         {"1", "0", "2", "0"}},
        {"both tables, one preview each",
         {{VoucherKind::PT, "0000010", "KH1"},
          {VoucherKind::PT, "0000010", "KH1"},
          {VoucherKind::PC, "0000011", "KH1"},
          {VoucherKind::MT, "0000011", "KH1"}},
         {{{"0000010", "0000010"}, kSalesRepeat}, {{"0000011", "0000011"}, kPurchaseRepeat}},
         {"1", "0"}},
    };
    for (const InvoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        CheckFixture f;
        int n = 0;
        // The counter gives each invoice a voucher number of its own, so a repeat can come from
        // sohd alone. The kind decides the table: PT, BC and BT are sales here, and PC, BN and MT
        // are purchases.
        for (const auto& [kind, sohd, makh] : c.invoices)
            f.month.addInvoice(kind, testing::number4(std::to_string(++n)),
                               {{"sohd", sohd},
                                {"makh", makh},
                                {"tienhang", "100"},
                                {"thuevat", "10"},
                                {"ngayhd", "20240305"}});
        ASSERT_TRUE(f.runPass(checkInvoiceNumbers));
        const auto shown = f.shown("kqkt_trunghd");
        // The sales preview comes before the purchase preview, and a table without repeats has
        // none. The count is asserted first because the loop below indexes both lists.
        ASSERT_EQ(shown.size(), c.previews.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->mode, report::ShowMode::PreviewOnly);
            EXPECT_EQ(shownColumn(*shown[i], "sohd"), c.previews[i].first);
            // Every row of a repeated invoice number carries the finding, whereas in the gap check
            // the text stands on the second row of a pair only.
            for (const std::string& ketqua : shownColumn(*shown[i], "ketqua"))
                EXPECT_EQ(ketqua, c.previews[i].second);
        }
        if (!shown.empty()) {
            const auto stt = shownColumn(*shown.back(), "stt");
            ASSERT_EQ(stt.size(), c.stt.size());
            for (size_t i = 0; i < stt.size(); ++i) EXPECT_EQ(stt[i], c.stt[i]) << i;
        }
    }
}

TEST(InvoiceNumberCheckTest, RowsCarryTheInvoiceAndItsVoucherAndThePurchasesStay) {
    CheckFixture f;
    // All the fields a row can show are filled in on this invoice. The next one has just a number
    // and a customer, to show what empty fields look like in the preview.
    f.month.addInvoice(VoucherKind::MT, "0007",
                       {{"sohd", "0000456"},
                        {"ngayhd", "20240302"},
                        {"makh", "NCC1"},
                        {"tienhang", "1000"},
                        {"thuevat", "100"},
                        {"loaict", "MT"},
                        {"soct", "0007"},
                        {"ngayct", "20240303"},
                        {"nsd", "Lan"}});
    f.month.addInvoice(VoucherKind::PC, "0008", {{"sohd", "456"}, {"makh", "NCC2"}});
    // This pair of sales repeats makes the sales preview shown[0], so the purchase rows are read
    // from shown[1]. It also puts sales rows into KQKT1 that must be gone when the pass ends.
    f.month.addInvoice(VoucherKind::PT, "0001", {{"sohd", "1"}});
    f.month.addInvoice(VoucherKind::BT, "0002", {{"sohd", "1"}});
    ASSERT_TRUE(f.runPass(checkInvoiceNumbers));
    const auto shown = f.shown("kqkt_trunghd");
    ASSERT_EQ(shown.size(), 2u);
    const std::vector<std::string> fields = {"stt",     "sohd",   "ngayhd", "makh",   "tienhang",
                                             "thuevat", "loaict", "soct",   "ngayct", "nsd"};
    EXPECT_EQ(shownRow(*shown[1], 0, fields),
              "1|0000456|20240302|NCC1|1000|100|MT|0007|20240303|Lan");
    // The amounts that were never set show as 0, while the dates and texts that were never set
    // show as nothing. The number 456 is shown as stored, without the zeros of 0000456.
    EXPECT_EQ(shownRow(*shown[1], 1, fields), "0|456||NCC2|0|0||||");

    // The sales rows are gone from KQKT1, the purchase rows stay.
    auto kqkt1 = table::Table::open(table::resolveTableFile(f.dataFolder(), "KQKT1.DBF"));
    ASSERT_TRUE(kqkt1);
    // The two rows are the invoices 0000456 and 456. Had the sales rows stayed, there would be
    // four.
    EXPECT_EQ((*kqkt1)->count(), 2u);
    (*kqkt1)->goTop();
    // getString returns the field with its padding, which has to go before the comparison with the
    // plain text.
    EXPECT_EQ(text::trimRight((*kqkt1)->getString("ketqua")), kPurchaseRepeat);
}

TEST(InvoiceNumberCheckTest, ASingleMachineBlanksTheInvoiceMergeTagsAndAWorkstationKeepsThem) {
    // The same two invoices run with and without the workstation catalog, so the catalog is the
    // only thing that can explain the different tags afterwards.
    for (bool workstations : {false, true}) {
        SCOPED_TRACE(workstations ? "MAYDM present" : "single machine");
        CheckFixture f;
        if (workstations) f.month.addWorkstationCatalog();
        f.month.addInvoice(VoucherKind::PT, "0001", {{"sohd", "1"}, {"uutien", "001"}});
        f.month.addInvoice(VoucherKind::PC, "0002", {{"sohd", "2"}, {"uutien", "000"}});
        ASSERT_TRUE(f.runPass(checkInvoiceNumbers));
        // A blanked tag is compared as three blanks, as wide as a tag such as 001, and not as an
        // empty string.
        const std::string sales = workstations ? "001" : "   ";
        const std::string purchases = workstations ? "000" : "   ";
        EXPECT_EQ(f.month.column("HDDR", "uutien"), std::vector<std::string>{sales});
        EXPECT_EQ(f.month.column("HDDV", "uutien"), std::vector<std::string>{purchases});
        // Invoice numbers 1 and 2 repeat nowhere, so the tags in HDDR and HDDV are blanked on a
        // single machine even when the pass has nothing to report.
        EXPECT_TRUE(f.shown("kqkt_trunghd").empty());
    }
}

// ---- repeated voucher numbers ----

TEST(RepeatedNumberCheckTest, EachKindComparesItsOwnNumbersAsStored) {
    CheckFixture f;
    // Three credit notes with one number: one finding of three rows.
    f.month.addVoucher(VoucherKind::BC, "0003", "20240302", {{"lydo", "Thu no A"}, {"nsd", "Lan"}});
    f.month.addVoucher(VoucherKind::BC, "0003", "20240304", {{"lydo", "Thu no B"}});
    f.month.addVoucher(VoucherKind::BC, "0003", "20240306", {{"lydo", "Thu no C"}});
    f.month.addVoucher(VoucherKind::BC, "0004", "20240306");
    // The same number on a receipt and a payment is no finding.
    f.month.addVoucher(VoucherKind::PT, "0001");
    f.month.addVoucher(VoucherKind::PC, "0001");
    // Two closing vouchers KC01 among the other vouchers, and two of 0002.
    f.month.addVoucher(VoucherKind::PK, "KC01");
    f.month.addVoucher(VoucherKind::PK, "0002");
    f.month.addVoucher(VoucherKind::PK, "KC01");
    f.month.addVoucher(VoucherKind::PK, "0002");
    ASSERT_TRUE(f.runPass(checkRepeatedNumbers));

    const auto shown = f.shown("kqkt_trung");
    ASSERT_EQ(shown.size(), 2u);  // BC, then TH
    const std::vector<std::string> fields = {"stt",     "mact", "soct",  "ngayct",
                                             "noidung", "nsd",  "ketqua"};
    // The first row's text has a blank before the exclamation mark and the following rows' text
    // has none. Both forms are part of the expected output, so don't merge them into one string.
    const std::string bcFirst = text::vni("Truøng soá phieáu baùo coù ! (söûa laïi)");
    const std::string bcNext = text::vni("Truøng soá phieáu baùo coù! (söûa laïi)");
    ASSERT_EQ(shown[0]->rows.size(), 3u);
    EXPECT_EQ(shownRow(*shown[0], 0, fields), "1|BC|0003|20240302|Thu no A|Lan|" + bcFirst);
    // This voucher was added without nsd, hence the empty field before the text. Each row shows
    // the date and description of its own header, not those of the first one.
    EXPECT_EQ(shownRow(*shown[0], 1, fields), "0|BC|0003|20240304|Thu no B||" + bcNext);
    EXPECT_EQ(shownRow(*shown[0], 2, fields), "0|BC|0003|20240306|Thu no C||" + bcNext);

    const std::string thFirst = text::vni("Truøng soá phieáu TH ! (söûa laïi)");
    const std::string thNext = text::vni("Truøng soá phieáu TH! (söûa laïi)");
    EXPECT_EQ(shownColumn(*shown[1], "soct"),
              (std::vector<std::string>{"0002", "0002", "KC01", "KC01"}));
    EXPECT_EQ(shownColumn(*shown[1], "stt"), (std::vector<std::string>{"1", "0", "2", "0"}));
    EXPECT_EQ(shownColumn(*shown[1], "ketqua"),
              (std::vector<std::string>{thFirst, thNext, thFirst, thNext}));

    // Per kind, one progress form bounded by the kind's headers, stepping per distinct number.
    ASSERT_EQ(f.prompter.progresses().size(), 7u);
    // Index 2 is BC, the third kind in the kind order. The forms for PT and PC come before it
    // although those kinds have no repeats.
    const auto& bc = *f.prompter.progresses()[2];
    EXPECT_EQ(bc.upper, 4);
    // The four BC headers hold two distinct numbers, 0003 and 0004, so the position stops at 2 and
    // never reaches the upper bound of 4.
    EXPECT_EQ(bc.positions, (std::vector<long>{1, 2}));
    EXPECT_EQ(bc.messages.front(),
              text::vni("Chöông trình ñang kieåm tra soá phieáu BC bò truøng: ") + "0003");
    EXPECT_FALSE(bc.open);
}

// PT, PC and BN use one text for both rows, while BT and MT drop the blank before the exclamation
// mark on the second. BC and PK are left to the test above, which checks both of their texts.
TEST(RepeatedNumberCheckTest, TheFollowingRowTextsOfEveryKind) {
    // kind, first-row text, following-row text
    const std::tuple<VoucherKind, std::string, std::string> kinds[] = {
        {VoucherKind::PT, "Truøng soá phieáu thu! (söûa laïi)",
         "Truøng soá phieáu thu! (söûa laïi)"},
        {VoucherKind::PC, "Truøng soá phieáu chi! (söûa laïi)",
         "Truøng soá phieáu chi! (söûa laïi)"},
        {VoucherKind::BN, "Truøng soá phieáu baùo nôï ! (söûa laïi)",
         "Truøng soá phieáu baùo nôï ! (söûa laïi)"},
        {VoucherKind::BT, "Truøng soá phieáu BT ! (söûa laïi)",
         "Truøng soá phieáu BT! (söûa laïi)"},
        {VoucherKind::MT, "Truøng soá phieáu MT ! (söûa laïi)",
         "Truøng soá phieáu MT! (söûa laïi)"},
    };
    CheckFixture f;
    for (const auto& [kind, first, next] : kinds) {
        f.month.addVoucher(kind, "0009");
        f.month.addVoucher(kind, "0009");
    }
    ASSERT_TRUE(f.runPass(checkRepeatedNumbers));
    const auto shown = f.shown("kqkt_trung");
    // The list of kinds must stay in the kind order, because preview i is compared with entry i
    // below. A kind added here needs its place in that order as well as its two texts.
    ASSERT_EQ(shown.size(), std::size(kinds));
    for (size_t i = 0; i < shown.size(); ++i) {
        const auto& [kind, first, next] = kinds[i];
        // The two vouchers numbered 0009 give two rows, and both carry the kind's line code.
        EXPECT_EQ(shownColumn(*shown[i], "mact"),
                  std::vector<std::string>(2, std::string(data::kindInfo(kind).lineCode)));
        EXPECT_EQ(shownColumn(*shown[i], "ketqua"),
                  (std::vector<std::string>{text::vni(first), text::vni(next)}));
    }
}

// ---- gaps ----

struct GapCase {
    const char* name;
    VoucherKind kind;
    std::vector<std::pair<std::string, std::string>> headers;  // number, lydo
    // The last part is x when the row has a finding text and empty when it has none. The wording
    // itself is checked in the tests further down.
    std::vector<std::string> rows;  // stt|mact|soct|noidung|sotrong|has finding
};

TEST(NumberGapCheckTest, GapsAreMeasuredByValueBetweenNeighbours) {
    // The number missing is the difference between two neighbours less one: 5 - 2 - 1 = 2 for 0002
    // and 0005, and 10 - 3 - 1 = 6 for 0003 and 0010. The second case stores 0003 before 0001, so
    // neighbours are those in number order. In the last case 0003 is listed twice, once as the end
    // of the first gap and once as the start of the second.
    const GapCase cases[] = {
        {"0001 0002 0005: the rows of 0002 and 0005, two missing",
         VoucherKind::PT,
         {{"0001", "a"}, {"0002", "b"}, {"0005", "c"}},
         {"1|PT|0002|b|0|", "0||0005|c|2|x"}},
        {"0001 0003: one missing",
         VoucherKind::PT,
         {{"0003", "b"}, {"0001", "a"}},
         {"1|PT|0001|a|0|", "0||0003|b|1|x"}},
        {"no numbers missing below the first or above the last",
         VoucherKind::PC,
         {{"0005", "a"}, {"0006", "b"}},
         {}},
        {"a repeated number is no gap; the row before the gap is the first that carries it",
         VoucherKind::BN,
         {{"0001", "a"}, {"0002", "first"}, {"0002", "second"}, {"0004", "d"}},
         {"1|BN|0002|first|0|", "0||0004|d|1|x"}},
        {"KC01 is 0 and opens no gap",
         VoucherKind::PK,
         {{"0001", "a"}, {"0002", "b"}, {"KC01", "kc"}, {"KC02", "kc"}},
         {}},
        {"two gaps numbered in turn",
         VoucherKind::MT,
         {{"0001", "a"}, {"0003", "b"}, {"0010", "c"}},
         {"1|MT|0001|a|0|", "0||0003|b|1|x", "2|MT|0003|b|0|", "0||0010|c|6|x"}},
    };
    for (const GapCase& c : cases) {
        SCOPED_TRACE(c.name);
        CheckFixture f;
        for (const auto& [number, lydo] : c.headers)
            f.month.addVoucher(c.kind, number, "20240310", {{"lydo", lydo}});
        ASSERT_TRUE(f.runPass(checkNumberGaps));
        const auto shown = f.shown("kqkt_trong");
        // Without a gap no preview is shown, so there is no shown[0] to compare.
        if (c.rows.empty()) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        ASSERT_EQ(shown[0]->rows.size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            std::string row = shownRow(*shown[0], i, {"stt", "mact", "soct", "noidung", "sotrong"});
            // A gap is a pair of rows. The row before it has stt set, sotrong 0 and no text; the
            // row after it has stt 0, the count of missing numbers and the text.
            row += shownColumn(*shown[0], "ketqua")[i].empty() ? "|" : "|x";
            EXPECT_EQ(row, c.rows[i]) << i;
        }
    }
}

TEST(NumberGapCheckTest, EachKindHasItsOwnPreviewAndText) {
    CheckFixture f;
    f.month.addVoucher(VoucherKind::PT, "0001");
    f.month.addVoucher(VoucherKind::PT, "0003");
    f.month.addVoucher(VoucherKind::BN, "0001");
    f.month.addVoucher(VoucherKind::BN, "0004");
    f.month.addVoucher(VoucherKind::PK, "0002");
    f.month.addVoucher(VoucherKind::PK, "0009");
    ASSERT_TRUE(f.runPass(checkNumberGaps));
    const auto shown = f.shown("kqkt_trong");
    // The other four kinds have no vouchers and get no preview, so the indexes 0 to 2 stand for
    // PT, BN and TH.
    ASSERT_EQ(shown.size(), 3u);
    const std::string texts[] = {text::vni("Soá phieáu thu khoâng lieân tuïc! "),
                                 text::vni("Soá phieáu BN khoâng lieân tuïc! "),
                                 text::vni("Soá phieáu TH khoâng lieân tuïc! ")};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(shown[i]->rows.size(), 2u);
        // The stored text keeps its trailing blank.
        EXPECT_EQ(testing::shownValue(*shown[i], 1, "ketqua").substr(0, texts[i].size()), texts[i]);
    }
    // Progress forms exist for kinds without a preview too, so BN is at index 3 here but at index
    // 1 among the previews. Its last message names 0004, the highest number of the kind.
    EXPECT_EQ(f.prompter.progresses()[3]->messages.back(),
              text::vni("Chöông trình ñang kieåm tra soá BN coøn troáng: ") + "0004");
    // Nothing is left in KQKT once the pass ends.
    auto kqkt = table::Table::open(table::resolveTableFile(f.dataFolder(), "KQKT.DBF"));
    ASSERT_TRUE(kqkt);
    // This differs from the invoice check, which leaves its purchase rows behind in KQKT1.
    EXPECT_EQ((*kqkt)->count(), 0u);
}

TEST(NumberGapCheckTest, EveryKindsTextInTheKindOrder) {
    const char* texts[] = {
        "Soá phieáu thu khoâng lieân tuïc! ", "Soá phieáu chi khoâng lieân tuïc! ",
        "Soá phieáu BC khoâng lieân tuïc! ",  "Soá phieáu BN khoâng lieân tuïc! ",
        "Soá phieáu BT khoâng lieân tuïc! ",  "Soá phieáu MT khoâng lieân tuïc! ",
        "Soá phieáu TH khoâng lieân tuïc! ",
    };
    CheckFixture f;
    // Added in the reverse order: the previews follow the kinds' order, not the table's.
    const auto kinds = data::voucherKinds();
    // Each kind also stores 0003 before 0001, so the pass has to order the numbers itself to find
    // the one that is missing between them.
    for (size_t k = kinds.size(); k-- > 0;) {
        f.month.addVoucher(kinds[k].kind, "0003");
        f.month.addVoucher(kinds[k].kind, "0001");
    }
    ASSERT_TRUE(f.runPass(checkNumberGaps));
    const auto shown = f.shown("kqkt_trong");
    ASSERT_EQ(shown.size(), kinds.size());
    for (size_t k = 0; k < kinds.size(); ++k) {
        // The code is read from the first row of the pair, as the second row leaves mact empty.
        EXPECT_EQ(shownColumn(*shown[k], "mact").front(), kinds[k].lineCode);
        // The text is on the second row, index 1. It is compared at the full field width of 61, so
        // the expected string must be padded as well.
        EXPECT_EQ(testing::shownValue(*shown[k], 1, "ketqua"),
                  text::padRight(text::vni(texts[k]), 61));
    }
}

}  // namespace
}  // namespace quvel::closing
