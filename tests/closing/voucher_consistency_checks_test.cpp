// The voucher consistency passes of the data check over small months made in code: each
// voucher's amount against its invoice lines, the chart's opening balances, numbers against
// dates and lines without a header, each as a table of cases with the edge cases that decide
// them, then the order of kinds, the numbering restarting per kind, the texts of another kind,
// the progress forms and the result table left empty; and one kept page of kqkt_sotien_hoadon.
#include "closing/voucher_consistency_checks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "closing/check_pass_fixture.h"
#include "platform/report/page_dump.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"

namespace quvel::closing {
namespace {

namespace fs = std::filesystem;
using data::VoucherKind;
using quvel::testing::CheckPassMonth;
using quvel::testing::Fields;
using quvel::testing::vni;

const data::VoucherKindInfo& info(VoucherKind kind) { return data::kindInfo(kind); }

// The number goes into the field that belongs to the kind, and that is what makes the record a
// voucher of this kind. Dates are text in year, month, day order. The amount defaults to 0 for the
// passes that do not look at it.
Fields header(VoucherKind kind, std::string number, std::string date, std::string sotien = "0",
              std::string nsd = "") {
    return {{std::string(info(kind).numberField), number},
            {"ngay", date},
            {"sotien", sotien},
            {"nsd", nsd}};
}

// The invoice total comes in two parts, which the amount check adds: "800" and "100" count as 900.
Fields invoice(VoucherKind kind, std::string number, std::string tienhang, std::string thuevat) {
    return {{std::string(info(kind).numberField), number},
            {"tienhang", tienhang},
            {"thuevat", thuevat}};
}

// One amount fills both stno and stco, so the two sides of a line made here are equal. The
// defaults let a case give only the kind and number when nothing else decides it.
Fields line(VoucherKind kind, std::string number, std::string date = "20240305",
            std::string tkno = "1111", std::string tkco = "5111", std::string amount = "100",
            std::string diengiai = "") {
    return {{std::string(info(kind).numberField), number},
            {"ngayct", date},
            {"tkno", tkno},
            {"tkco", tkco},
            {"stno", amount},
            {"stco", amount},
            {"diengiai", diengiai}};
}

// ---- the amount check

struct AmountCase {
    const char* name;
    std::vector<Fields> headers;                           // all receipts unless said
    std::vector<std::pair<VoucherKind, Fields>> invoices;  // the kind names the table
    // The three amounts are the voucher's amount, its invoice total, and the first less the
    // second. An empty list means that nothing may be reported.
    std::vector<std::vector<std::string>> expected;        // mact, soct, 1, 2, 3 per row
};

// A voucher is reported when its amount and the sum of goods and VAT over its invoice lines differ
// in size; the sign alone does not count. So 1000 against 800 + 100 gives the row 1000, 900, 100,
// while 500 against -450 - 50 = -500 passes. Lines of one number are added first: 660 + 330 = 990
// leaves 10. An amount of 0 is still compared, giving 0 - 11 = -11, but a voucher without invoice
// lines or with a blank number is left out.
const std::vector<AmountCase>& amountCases() {
    using K = VoucherKind;
    static const std::vector<AmountCase> cases = {
        {"1,000 against 900 of goods and VAT",
         {header(K::PT, "0001", "20240305", "1000")},
         {{K::PT, invoice(K::PT, "0001", "800", "100")}},
         {{"PT", "0001", "1000", "900", "100"}}},
        {"-1,000 against 1,000 differ only in sign",
         {header(K::PT, "0001", "20240305", "-1000")},
         {{K::PT, invoice(K::PT, "0001", "900", "100")}},
         {}},
        {"a negative total against a positive amount passes too",
         {header(K::PT, "0001", "20240305", "500")},
         {{K::PT, invoice(K::PT, "0001", "-450", "-50")}},
         {}},
        {"a voucher without invoice lines is never compared",
         {header(K::PT, "0002", "20240305", "700")},
         {{K::PT, invoice(K::PT, "0003", "1", "0")}},
         {}},
        {"the lines of one number are summed",
         {header(K::PT, "0004", "20240305", "1000")},
         {{K::PT, invoice(K::PT, "0004", "600", "60")},
          {K::PT, invoice(K::PT, "0004", "300", "30")}},
         {{"PT", "0004", "1000", "990", "10"}}},
        {"equal amounts pass",
         {header(K::PT, "0005", "20240305", "990")},
         {{K::PT, invoice(K::PT, "0005", "900", "90")}},
         {}},
        {"a payment against its purchase invoices",
         {header(K::PC, "0001", "20240305", "1000")},
         {{K::PC, invoice(K::PC, "0001", "500", "50")}},
         {{"PC", "0001", "1000", "550", "450"}}},
        {"a payment is not compared with a sales invoice of the same number",
         {header(K::PC, "0001", "20240305", "1000")},
         {{K::PT, invoice(K::PT, "0001", "500", "50")}},
         {}},
        {"an amount of 0 against invoices",
         {header(K::BT, "0001", "20240305", "0")},
         {{K::BT, invoice(K::BT, "0001", "10", "1")}},
         {{"BT", "0001", "0", "11", "-11"}}},
        {"a header without a number takes no part",
         {header(K::PT, "    ", "20240305", "5")},
         {{K::PT, invoice(K::PT, "    ", "1", "0")}},
         {}},
    };
    return cases;
}

TEST(VoucherAmountCheck, EachCaseGivesItsRows) {
    for (const AmountCase& c : amountCases()) {
        // Cases reuse the same numbers, so each needs its own month; otherwise an invoice of one
        // case could match a header of another.
        CheckPassMonth month;
        month.add("CT", c.headers);
        // The kind decides the table, HDDR for sales and HDDV for the others. A payment and a
        // sales invoice may therefore share the number 0001 without being compared.
        for (const auto& [kind, fields] : c.invoices)
            month.add(info(kind).invoiceTable == data::InvoiceTable::Sales ? "HDDR" : "HDDV",
                      {fields});
        ASSERT_TRUE(month.run(checkVoucherAmounts)) << c.name;
        std::vector<std::vector<std::string>> rows;
        // Each kind with findings shows a report of its own, so the rows are gathered over all of
        // them before the comparison.
        for (const auto& shown : month.reports.shown()) {
            EXPECT_EQ(shown.name, "kqkt_sotien_hoadon") << c.name;
            EXPECT_EQ(shown.mode, report::ShowMode::PreviewOnly) << c.name;
            for (size_t r = 0; r < shown.rows.size(); ++r)
                rows.push_back({CheckPassMonth::field(shown, r, "mact"),
                                CheckPassMonth::field(shown, r, "soct"),
                                CheckPassMonth::field(shown, r, "thanhtien1"),
                                CheckPassMonth::field(shown, r, "thanhtien2"),
                                CheckPassMonth::field(shown, r, "thanhtien3")});
        }
        EXPECT_EQ(rows, c.expected) << c.name;
    }
}

// Vouchers go in as PT, PC, BC, BN, BT, MT and must be shown as PT, BC, BT and then PC, BN, MT.
// Each has 100 against 90, so each kind gives a report. The PK voucher of 999 takes no part and
// adds neither a report nor a progress form.
TEST(VoucherAmountCheck, KindsRunSalesThenPurchasesEachNumberedFromOne) {
    using K = VoucherKind;
    CheckPassMonth month;
    // One fault in every kind that has invoices, two among the receipts; an other voucher
    // whose amount no invoice could match.
    for (K kind : {K::PT, K::PC, K::BC, K::BN, K::BT, K::MT}) {
        month.add("CT", {header(kind, "0001", "20240305", "100", "Lan")});
        month.add(info(kind).invoiceTable == data::InvoiceTable::Sales ? "HDDR" : "HDDV",
                  {invoice(kind, "0001", "90", "0")});
    }
    month.add("CT", {header(K::PT, "0002", "20240306", "50", "Mai")});
    month.add("HDDR", {invoice(K::PT, "0002", "1", "0")});
    month.add("CT", {header(K::PK, "0001", "20240305", "999")});
    ASSERT_TRUE(month.run(checkVoucherAmounts));

    // This has to stop the test on failure, because the lines below index six reports.
    ASSERT_EQ(month.reports.shown().size(), 6u);
    std::vector<std::string> kinds;
    for (size_t i = 0; i < 6; ++i) kinds.push_back(month.shownColumn(i, "mact").front());
    EXPECT_EQ(kinds, (std::vector<std::string>{"PT", "BC", "BT", "PC", "BN", "MT"}));
    EXPECT_EQ(month.shownColumn(0, "stt"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(month.shownColumn(1, "stt"), (std::vector<std::string>{"1"}));
    const auto& first = month.reports.shown()[0];
    // The date and nsd of 0002 differ from those of 0001, so values taken from the wrong header
    // would show.
    EXPECT_EQ(CheckPassMonth::field(first, 1, "soct"), "0002");
    EXPECT_EQ(CheckPassMonth::field(first, 1, "ngayct"), "20240306");
    EXPECT_EQ(CheckPassMonth::field(first, 1, "nsd"), "Mai");
    EXPECT_EQ(
        CheckPassMonth::field(first, 0, "ketqua"),
        text::trimRight(vni("Phieáu thu coù toång thaønh tieàn # toång chi tieát hoùa ñôn?")));
    // Index 4 is BN in the order checked above. Its text names the kind by code, where PT and PC
    // have a word.
    EXPECT_EQ(CheckPassMonth::field(month.reports.shown()[4], 0, "ketqua"),
              vni("Phieáu BN coù toång thaønh tieàn # toång chi tieát hoùa ñôn?"));
    EXPECT_EQ(amountFindingText(info(K::PC)),
              vni("Phieáu chi coù toång thaønh tieàn # toång chi tieát hoùa ñôn?"));

    // One progress form per kind, bounded by the kind's numbered headers.
    const auto& progresses = month.prompter.progresses();
    ASSERT_EQ(progresses.size(), 6u);
    // Two receipts carry a number, so the bound is 2 and the form is stepped to 1 and then 2.
    EXPECT_EQ(progresses[0]->upper, 2);
    EXPECT_EQ(progresses[0]->positions, (std::vector<long>{1, 2}));
    EXPECT_EQ(progresses[0]->messages.back(),
              vni("Chöông trình ñang kieåm tra soá phieáu thu laàn 4: 0002"));
    EXPECT_EQ(progresses[5]->messages.back(),
              vni("Chöông trình ñang kieåm tra soá phieáu MT laàn 4: 0001"));
    for (const auto& progress : progresses) EXPECT_FALSE(progress->open);
    // The work table must end empty, so that no finding is left over for a later reader.
    EXPECT_TRUE(month.workColumn("KQKT2", "soct").empty());
}

// Both vouchers must be faults for the page to have two rows: 1000 against 900, and -2500000
// against 2000000, which differ even with the sign set aside. The second also puts a large
// negative amount on the page.
TEST(VoucherAmountCheck, PageKeepsItsText) {
    using K = VoucherKind;
    CheckPassMonth month;
    month.add("CT", {header(K::PT, "0001", "20240305", "1000", "Lan"),
                     header(K::PT, "0007", "20240318", "-2500000", "Mai")});
    month.add("HDDR",
              {invoice(K::PT, "0001", "800", "100"), invoice(K::PT, "0007", "2000000", "0")});
    ASSERT_TRUE(month.run(checkVoucherAmounts));
    ASSERT_EQ(month.reports.shown().size(), 1u);
    // The whole page is compared with a stored text, so an intended change of layout or wording
    // needs that file changed too.
    quvel::testing::expectKeptText(quvel::testing::sourceDir() / "tests" / "closing" / "expected" /
                                       "kqkt_sotien_hoadon_page1.txt",
                                   report::dumpPages(month.composeShown(0)));
}

// ---- the opening balances

struct OpeningCase {
    const char* name;
    std::vector<Fields> accounts;
    bool message;
};

// The pass compares the sums of sdno and sdco over the accounts whose maxl is the leaf text. In
// the parent case, 900 on 111 would make it 1400 against 500; left out, 500 equals 500 and no box
// appears. Blanks before the leaf text do not exclude an account, but an empty maxl does. sdnont
// is not read, so an account with only 30 there stands at 0 against 0.
TEST(OpeningBalanceCheck, OnlyTheLeafAccountsLocalOpeningsAreCompared) {
    const std::string leaf = vni("Con"), parent = vni("Meï");
    const std::vector<OpeningCase> cases = {
        {"balanced leaves",
         {{{"sotk", "1111"}, {"maxl", leaf}, {"sdno", "500"}},
          {{"sotk", "4111"}, {"maxl", leaf}, {"sdco", "500"}}},
         false},
        {"unbalanced leaves",
         {{{"sotk", "1111"}, {"maxl", leaf}, {"sdno", "500"}},
          {{"sotk", "4111"}, {"maxl", leaf}, {"sdco", "400"}}},
         true},
        {"a parent's openings are not counted",
         {{{"sotk", "111"}, {"maxl", parent}, {"sdno", "900"}},
          {{"sotk", "1111"}, {"maxl", leaf}, {"sdno", "500"}},
          {{"sotk", "4111"}, {"maxl", leaf}, {"sdco", "500"}}},
         false},
        {"an account without a kind is not counted",
         {{{"sotk", "1111"}, {"maxl", ""}, {"sdno", "900"}}},
         false},
        {"a kind with blanks before it is a leaf",
         {{{"sotk", "1111"}, {"maxl", " " + leaf}, {"sdno", "900"}}},
         true},
        {"foreign openings are not compared",
         {{{"sotk", "1112"}, {"maxl", leaf}, {"sdnont", "30"}}},
         false},
    };
    for (const OpeningCase& c : cases) {
        CheckPassMonth month;
        month.add("TK", c.accounts);
        ASSERT_TRUE(month.run(checkOpeningBalances)) << c.name;
        std::vector<std::string> texts;
        for (const auto& box : month.prompter.boxes()) texts.push_back(box.text);
        EXPECT_EQ(texts, c.message ? std::vector<std::string>{unbalancedOpeningsMessage()}
                                   : std::vector<std::string>{})
            << c.name;
        // This pass answers with a box alone: it shows no report and no progress form, whether the
        // sums agree or not.
        EXPECT_TRUE(month.reports.shown().empty()) << c.name;
        EXPECT_TRUE(month.prompter.progresses().empty()) << c.name;
    }
    EXPECT_EQ(unbalancedOpeningsMessage(),
              vni("Toång soá döï nôï, soá dö coù ñaàu kyø caùc taøi khoaûn khoâng caân baèng!"));
}

// ---- numbers against dates

struct NumberDateCase {
    const char* name;
    VoucherKind kind;
    std::vector<std::pair<std::string, std::string>> headers;  // number, date
    std::vector<std::string> reported;
};

// A voucher is reported when a higher number of its kind has an earlier date, and it is the lower
// number that is named. Both comparisons are strict, so equal dates or equal numbers report
// nothing. Numbers compare as text, with letters after digits: KC01 of the 25th is higher than
// 0007 of the 28th, so 0007 is reported, while 0002 of the 1st is not.
TEST(NumberDateCheck, AVoucherDatedAfterAHigherNumberIsReported) {
    using K = VoucherKind;
    const std::vector<NumberDateCase> cases = {
        {"0001 on the 10th, 0002 on the 5th",
         K::PT,
         {{"0001", "20240310"}, {"0002", "20240305"}},
         {"0001"}},
        {"numbers rising with the dates", K::PT, {{"0001", "20240305"}, {"0002", "20240310"}}, {}},
        {"equal dates, whatever the numbers",
         K::PT,
         {{"0009", "20240305"}, {"0001", "20240305"}},
         {}},
        {"each voucher dated after some higher number",
         K::PC,
         {{"0001", "20240310"}, {"0002", "20240312"}, {"0003", "20240305"}},
         {"0001", "0002"}},
        {"the same number twice is not a higher number",
         K::BC,
         {{"0001", "20240310"}, {"0001", "20240305"}},
         {}},
        {"a closing voucher's number is higher than any digits",
         K::PK,
         {{"KC01", "20240325"}, {"0007", "20240328"}, {"0002", "20240301"}},
         {"0007"}},
        {"a header without a number takes no part",
         K::BN,
         {{"    ", "20240301"}, {"0001", "20240310"}},
         {}},
        {"kinds are apart", K::MT, {{"0002", "20240301"}}, {}},
    };
    for (const NumberDateCase& c : cases) {
        CheckPassMonth month;
        for (const auto& [number, date] : c.headers)
            month.add("CT", {header(c.kind, number, date)});
        // Another kind's higher number dated earlier has no say.
        month.add("CT", {header(c.kind == K::PT ? K::PC : K::PT, "9999", "20240301")});
        // If kinds were mixed, the added 9999 of the 1st would turn 0001 of the 5th into a fault,
        // and the case of rising numbers would fail.
        ASSERT_TRUE(month.run(checkNumberDates)) << c.name;
        std::vector<std::string> reported;
        for (size_t i = 0; i < month.reports.shown().size(); ++i) {
            EXPECT_EQ(month.reports.shown()[i].name, "kqkt_soct_ngay") << c.name;
            for (const std::string& soct : month.shownColumn(i, "soct")) reported.push_back(soct);
        }
        EXPECT_EQ(reported, c.reported) << c.name;
    }
}

// Kinds are added in the reverse of the expected order, so the order of the reports cannot come
// from the order of the records. In each kind 0001 is dated after 0002 and is therefore a fault.
// PK vouchers appear as TH in mact.
TEST(NumberDateCheck, RowsCarryTheHeaderAndKindsRunInTheirOrder) {
    using K = VoucherKind;
    CheckPassMonth month;
    for (K kind : {K::PK, K::MT, K::BT, K::BN, K::BC, K::PC, K::PT})
        month.add("CT", {header(kind, "0001", "20240310", "123", "Lan"),
                         header(kind, "0002", "20240305", "456", "Mai")});
    // 0000 of the 11th is dated after both 0001 and 0002, which makes it a second fault in BN.
    month.add("CT", {header(K::BN, "0000", "20240311", "0", "Hoa")});
    ASSERT_TRUE(month.run(checkNumberDates));
    ASSERT_EQ(month.reports.shown().size(), 7u);
    std::vector<std::string> kinds;
    for (size_t i = 0; i < 7; ++i) kinds.push_back(month.shownColumn(i, "mact").front());
    EXPECT_EQ(kinds, (std::vector<std::string>{"PT", "PC", "BC", "BN", "BT", "MT", "TH"}));
    // Rows follow the numbers, not the order of entry, and 0000 appears once although two higher
    // numbers are dated before it.
    EXPECT_EQ(month.shownColumn(3, "soct"), (std::vector<std::string>{"0000", "0001"}));
    EXPECT_EQ(month.shownColumn(3, "stt"), (std::vector<std::string>{"1", "2"}));
    const auto& bn = month.reports.shown()[3];
    EXPECT_EQ(CheckPassMonth::field(bn, 1, "ngayct"), "20240310");
    EXPECT_EQ(CheckPassMonth::field(bn, 1, "nsd"), "Lan");
    EXPECT_EQ(CheckPassMonth::field(bn, 1, "ketqua"),
              vni("Phieáu BN coù soá vaø ngaøy khoâng hôïp lyù!"));
    // The header's amount is 123, but this report does not carry it and shows 0.
    EXPECT_EQ(CheckPassMonth::field(bn, 1, "thanhtien1"), "0");
    EXPECT_EQ(CheckPassMonth::field(month.reports.shown()[0], 0, "ketqua"),
              vni("Phieáu thu coù soá vaø ngaøy khoâng hôïp lyù!"));
    (void)month.composeShown(3);
    EXPECT_EQ(month.prompter.progresses().size(), 7u);
    // The bound counts all three BN headers, including 0002, which is no fault.
    EXPECT_EQ(month.prompter.progresses()[3]->upper, 3);
    EXPECT_EQ(month.prompter.progresses()[6]->messages.front(),
              vni("Chöông trình ñang kieåm tra soá phieáu TH laàn 5: 0001"));
    EXPECT_TRUE(month.workColumn("KQKT2", "soct").empty());
}

// ---- lines without a header

TEST(LinesWithoutHeaderCheck, EachLineOfAMissingHeaderIsReportedWithItsOwnFields) {
    using K = VoucherKind;
    struct Case {
        const char* name;
        std::vector<Fields> headers, lines;
        std::vector<std::string> reported;  // mact soct per row
    };
    const std::vector<Case> cases = {
        {"a line with its header", {header(K::PT, "0001", "20240305")}, {line(K::PT, "0001")}, {}},
        {"a line whose header was deleted", {}, {line(K::PT, "0003")}, {"PT 0003"}},
        {"three lines of one missing voucher give three rows",
         {},
         {line(K::BC, "0002"), line(K::BC, "0002"), line(K::BC, "0002")},
         {"BC 0002", "BC 0002", "BC 0002"}},
        {"the header must be of the line's kind",
         {header(K::PC, "0004", "20240305")},
         {line(K::PT, "0004")},
         {"PT 0004"}},
        {"a line without a number for a kind is not looked at for it",
         {},
         {line(K::PT, "    ")},
         {}},
        {"a closing voucher's line without its header",
         {header(K::PK, "KC01", "20240331")},
         {line(K::PK, "KC01"), line(K::PK, "KC02")},
         {"TH KC02"}},
    };
    for (const Case& c : cases) {
        CheckPassMonth month;
        month.add("CT", c.headers);
        month.add("CTCT", c.lines);
        ASSERT_TRUE(month.run(checkLinesWithoutHeader)) << c.name;
        std::vector<std::string> reported;
        for (size_t i = 0; i < month.reports.shown().size(); ++i) {
            EXPECT_EQ(month.reports.shown()[i].name, "kqkt_chitietco") << c.name;
            const auto kinds = month.shownColumn(i, "mact");
            const auto numbers = month.shownColumn(i, "soct");
            for (size_t r = 0; r < kinds.size(); ++r)
                reported.push_back(kinds[r] + " " + numbers[r]);
        }
        EXPECT_EQ(reported, c.reported) << c.name;
    }
}

// No header is added, so every line is a fault. Lines go in as PK, PT 0002, PT 0001, BN; the
// reports must come as PT, BN, TH, with the PT rows in number order.
TEST(LinesWithoutHeaderCheck, RowsNumberPerKindInKindOrderAndTheTablesStayAsTheyWere) {
    using K = VoucherKind;
    CheckPassMonth month;
    month.add("CTCT",
              {line(K::PK, "0001"),
               line(K::PT, "0002", "20240307", "1111", "131", "250", vni("Thu tieàn haøng")),
               line(K::PT, "0001"), line(K::BN, "0001")});
    // The table's raw bytes are kept to show that the pass only reads it; comparing a few fields
    // could miss a change elsewhere in the file.
    const std::string before = [&] {
        std::ifstream in(month.file("CTCT"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    ASSERT_TRUE(month.run(checkLinesWithoutHeader));
    EXPECT_EQ(month.shownNames(),
              (std::vector<std::string>{"kqkt_chitietco", "kqkt_chitietco", "kqkt_chitietco"}));
    EXPECT_EQ(month.shownColumn(0, "soct"), (std::vector<std::string>{"0001", "0002"}));
    EXPECT_EQ(month.shownColumn(0, "stt"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(month.shownColumn(1, "mact"), (std::vector<std::string>{"BN"}));
    EXPECT_EQ(month.shownColumn(1, "stt"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(month.shownColumn(2, "mact"), (std::vector<std::string>{"TH"}));
    const auto& pt = month.reports.shown()[0];
    // Row 1 is the line of 0002. Its date, credit account and amount differ from the helper's
    // defaults, so values taken from the line of 0001 would be noticed.
    EXPECT_EQ(CheckPassMonth::field(pt, 1, "ngayct"), "20240307");
    EXPECT_EQ(CheckPassMonth::field(pt, 1, "noidung"), vni("Thu tieàn haøng"));
    EXPECT_EQ(CheckPassMonth::field(pt, 1, "tkno"), "1111");
    EXPECT_EQ(CheckPassMonth::field(pt, 1, "tkco"), "131");
    EXPECT_EQ(CheckPassMonth::field(pt, 1, "stno"), "250");
    EXPECT_EQ(CheckPassMonth::field(pt, 1, "stco"), "250");
    EXPECT_EQ(CheckPassMonth::field(pt, 1, "ketqua"),
              vni("Phieáu thu coù chi tieát nhöng toång hôïp khoâng coù ?"));
    EXPECT_EQ(CheckPassMonth::field(month.reports.shown()[1], 0, "ketqua"),
              vni("Phieáu BN coù chi tieát nhöng toång hôïp khoâng coù ?"));
    (void)month.composeShown(0);
    // Seven forms appear although only three kinds have lines: a kind with nothing to look at
    // still opens one, with an upper bound of 0.
    ASSERT_EQ(month.prompter.progresses().size(), 7u);
    EXPECT_EQ(month.prompter.progresses()[0]->upper, 2);
    EXPECT_EQ(month.prompter.progresses()[0]->messages.back(),
              vni("Chöông trình ñang kieåm tra soá phieáu thu laàn 6: 0002"));
    EXPECT_EQ(month.prompter.progresses()[1]->upper, 0);
    // This pass is checked against KQKT, where the amount and date passes are checked against
    // KQKT2; it too must end empty.
    EXPECT_TRUE(month.workColumn("KQKT", "soct").empty());
    const std::string after = [&] {
        std::ifstream in(month.file("CTCT"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace quvel::closing
