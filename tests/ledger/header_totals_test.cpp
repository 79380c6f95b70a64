/*
 * Checks the totals that a voucher's header takes from its lines and from its invoices. The tests
 * write entries into a scratch month, open the table and let lineTotals or invoiceTotals add up
 * one voucher; the expected sums are worked out from the same inputs. The row tests then turn
 * totals set by hand into header values with lineTotalsRow or invoiceTotalsRow, which also look at
 * the header the table stands on. Both rows carry the flag ks, "1" when line and invoice amounts
 * disagree. The texts naming the attached invoices are checked last.
 */
#include "ledger/header_totals.h"

#include <gtest/gtest.h>

#include "ledger_month.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::ledger {
namespace {

using data::VoucherKind;
using quvel::testing::Fields;
using quvel::testing::VoucherMonth;
using text::Decimal;

// The parse result is used unchecked, so the text has to be a valid number; givenAmount() keeps
// empty text away from it.
Decimal amount(const std::string& text) { return *Decimal::parse(text); }

// The value a field of `fields` was given; "" when it was not.
std::string given(const Fields& fields, std::string_view name) {
    // The first field of that name wins if a name is given twice.
    for (const auto& [field, value] : fields)
        if (field == name) return value;
    return {};
}
// A field left out counts as zero, so a case needs to name only the amounts that matter to it.
Decimal givenAmount(const Fields& fields, std::string_view name) {
    const std::string text = given(fields, name);
    return text.empty() ? Decimal() : amount(text);
}

// The value of `field` in a row of header values; nullptr when the row does not write it.
const std::string* written(const table::RowValues& row, std::string_view field) {
    // Null and "" mean different things here: null says the header's own value is kept, "" says it
    // is overwritten with a blank. The pointer leads into the row and is valid only as long as the
    // row is.
    for (size_t i = 0; i < row.names.size(); ++i)
        if (row.names[i] == field) return &row.values[i];
    return nullptr;
}

const VoucherKind kKind = VoucherKind::BC;

// By hand, voucher 0002 gives 1000 + 2500000 - 300 + 7 = 2500707, foreign 1.25 - 0.75 = 0.5,
// currency EUR, and four lines. The lines of 0001 lie between them, so stopping at the first
// foreign line, or taking them all, would fail.
TEST(LineTotals, SumTheVouchersLinesOnly) {
    VoucherMonth month;
    // Lines of 0002 and 0001 mixed, in physical order; the oracle sums the inputs themselves.
    const std::vector<std::pair<std::string, Fields>> lines = {
        {"0002",
         {{"stco", "1000"},
          {"stcont", "1.25"},
          {"stnont", "1.25"},
          {"dvnt", "USD"},
          {"diengiai", "first of 0002"}}},
        {"0001", {{"stco", "-70"}, {"diengiai", "other voucher"}}},
        {"0002", {{"stco", "2500000"}, {"dvnt", "JPY"}}},  // no foreign amount: not its currency
        {"0002", {{"stco", "-300"}, {"stcont", "-0.75"}, {"stnont", "3"}, {"dvnt", "EUR"}}},
        {"0001", {{"stco", "5"}, {"stnont", "2"}, {"dvnt", "GBP"}}},
        {"0002", {{"stco", "7"}, {"diengiai", "last"}}},
    };
    for (const auto& [number, fields] : lines) month.addLine(kKind, number, fields);
    Decimal sum, foreign;
    // Three blanks are the currency of a voucher with no foreign amount, as the check on 0009
    // below confirms.
    std::string currency = "   ", first;
    int count = 0;
    for (const auto& [number, fields] : lines) {
        if (number != "0002") continue;
        sum += givenAmount(fields, "stco");
        foreign += givenAmount(fields, "stcont");
        if (count++ == 0) first = given(fields, "diengiai");
        // The currency is that of the last line whose stnont is not zero, while the foreign sum
        // adds stcont. USD is therefore replaced by EUR, and the JPY line changes nothing.
        if (!givenAmount(fields, "stnont").isZero()) currency = given(fields, "dvnt");
    }

    auto ctct = testing::openMonthTable(month, "CTCT");
    ASSERT_TRUE(ctct);
    auto totals = lineTotals(*ctct, data::kindInfo(kKind), "0002");
    ASSERT_TRUE(totals.isOk()) << totals.message();
    EXPECT_EQ(totals->amount, sum);
    EXPECT_EQ(totals->foreignAmount, foreign);
    EXPECT_EQ(totals->currency, currency);
    // Blanks at the end are cut from the found description only, since a value read from a table
    // may be padded to the width of its field.
    EXPECT_EQ(text::trimRight(totals->firstDescription), first);
    EXPECT_EQ(totals->lines, count);

    // A voucher without lines is not an error: it gives a good result with zero lines and a zero
    // amount.
    auto none = lineTotals(*ctct, data::kindInfo(kKind), "0009");
    ASSERT_TRUE(none.isOk());
    EXPECT_EQ(none->lines, 0);
    EXPECT_TRUE(none->amount.isZero());
    EXPECT_EQ(none->currency, "   ");
}

// ks compares the line total with goods plus VAT from the header, and lydo is filled from the
// first line only when the header's is blank.
TEST(LineTotalsRow, TheFlagAndTheReasonFollowTheHeader) {
    struct Case {
        std::string name;
        Fields header;
        std::string lines;  // the line total
        const char* lydo;   // written; nullptr: the header's is kept
        std::string ks;
    };
    // 400 + 100 against 500 agrees; 500 against -500 agrees because signs are ignored; 400 against
    // 500 gives "1". A sum of zero always gives "0", whether the invoices are absent or cancel out
    // as 100 - 100 does against 9.
    const std::vector<Case> cases = {
        {"no invoices", {{"lydo", "kept"}}, "500", nullptr, "0"},
        {"blank reason", {}, "500", "first line", "0"},
        {"invoices equal", {{"tienhang", "400"}, {"thuevat", "100"}}, "500", "first line", "0"},
        {"invoices equal by absolute value", {{"tienhang", "500"}}, "-500", "first line", "0"},
        {"invoices differ", {{"tienhang", "400"}}, "500", "first line", "1"},
        {"invoices cancel out", {{"tienhang", "100"}, {"thuevat", "-100"}}, "9", "first line", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VoucherMonth month;
        month.addVoucher(kKind, "0001", "20240310", c.header);
        auto ct = testing::openMonthTable(month, "CT");
        ASSERT_TRUE(ct);
        // The row is built against the header the table stands on, so it must be moved to the
        // voucher first.
        ct->goTop();
        LineTotals totals;
        totals.amount = amount(c.lines);
        totals.foreignAmount = amount("2.5");
        totals.currency = "USD";
        totals.firstDescription = "first line";
        const table::RowValues row = lineTotalsRow(totals, *ct);
        // These checks stop the test, because the lines after them read through the pointers.
        for (const char* field : {"sotien", "sotiennt", "dvnt", "ks"})
            ASSERT_NE(written(row, field), nullptr) << field;
        EXPECT_EQ(amount(*written(row, "sotien")), totals.amount);
        EXPECT_EQ(amount(*written(row, "sotiennt")), totals.foreignAmount);
        EXPECT_EQ(*written(row, "dvnt"), "USD");
        EXPECT_EQ(*written(row, "ks"), c.ks);
        if (c.lydo) {
            ASSERT_NE(written(row, "lydo"), nullptr);
            EXPECT_EQ(*written(row, "lydo"), c.lydo);
        } else {
            EXPECT_EQ(written(row, "lydo"), nullptr);
        }
    }
}

// An invoice counts only if goods plus VAT is not zero, and the first one that counts chooses the
// wording before the list of numbers.
TEST(InvoiceTotals, CountTheInvoicesThatAreNotZeroAndNameTheList) {
    struct Case {
        std::string name;
        VoucherKind kind;
        std::vector<Fields> invoices;
        std::string prefix;  // shown
    };
    // Its type is GTKT but it has no amounts, so it must neither be listed nor choose the wording:
    // in the GN case the words still come from the GNT invoice after it.
    const Fields zero = {{"sohd", "9"}, {"loaihd", "GTKT"}};
    // For the sales case the second invoice is of type BL and still reads as an ordinary invoice,
    // so the type is ignored there; the list ends in "12, 13". In the purchase cases the type
    // decides, and an unknown one such as XY falls back to the general wording.
    const std::vector<Case> cases = {
        {"sales: always invoices",
         VoucherKind::BT,
         {zero,
          {{"sohd", "12"}, {"loaihd", "BL"}, {"tienhang", "100"}, {"thuevat", "10"}},
          {{"sohd", "13"}, {"tienhang", "-5"}}},
         "Hoaù ñôn: "},
        {"purchase GT",
         VoucherKind::MT,
         {{{"sohd", "1"}, {"loaihd", "GTKT"}, {"thuevat", "1"}}},
         "Hoaù ñôn: "},
        {"purchase GN after a zero one",
         VoucherKind::MT,
         {zero,
          {{"sohd", "2"}, {"loaihd", "GNT"}, {"tienhang", "7"}},
          {{"sohd", "3"}, {"loaihd", "GTKT"}, {"tienhang", "7"}}},
         "Giaáy noäp tieàn: "},
        {"purchase BL",
         VoucherKind::PC,
         {{{"sohd", "4"}, {"loaihd", "BL"}, {"tienhang", "1"}}},
         "Bieân lai: "},
        {"purchase TK",
         VoucherKind::BN,
         {{{"sohd", "5"}, {"loaihd", "TKHQ"}, {"tienhang", "1"}}},
         "Tôø khai HQ: "},
        {"purchase other",
         VoucherKind::MT,
         {{{"sohd", "6"}, {"loaihd", "XY"}, {"tienhang", "1"}}},
         "Soá CT: "},
        {"only zeros",
         VoucherKind::MT,
         {zero, {{"sohd", "8"}, {"tienhang", "5"}, {"thuevat", "-5"}}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VoucherMonth month;
        for (const auto& invoice : c.invoices) month.addInvoice(c.kind, "0001", invoice);
        month.addInvoice(c.kind, "0002", {{"sohd", "77"}, {"tienhang", "1000"}});  // another's
        Decimal goods, vat;
        int counted = 0;
        std::string list;
        for (const auto& invoice : c.invoices) {
            // Zero invoices still go into both sums; they are left out of the count and the list
            // only. An invoice of 5 and -5 adds 5 to goods and -5 to VAT.
            goods += givenAmount(invoice, "tienhang");
            vat += givenAmount(invoice, "thuevat");
            if ((givenAmount(invoice, "tienhang") + givenAmount(invoice, "thuevat")).isZero())
                continue;
            // The wording goes in once, before the first number; the later ones are joined by a
            // comma and a blank.
            list += (counted++ == 0 ? text::vni(c.prefix) : ", ") + given(invoice, "sohd");
        }
        const auto& kind = data::kindInfo(c.kind);
        auto table = testing::openMonthTable(month, data::invoiceTableStem(kind.invoiceTable));
        ASSERT_TRUE(table);
        // The flag follows the kind's table, so the wording of a sales list does not depend on the
        // invoice types.
        const bool sales = kind.invoiceTable == data::InvoiceTable::Sales;
        auto totals = invoiceTotals(*table, kind, "0001", sales);
        ASSERT_TRUE(totals.isOk()) << totals.message();
        EXPECT_EQ(totals->goods, goods);
        EXPECT_EQ(totals->vat, vat);
        EXPECT_EQ(totals->counted, counted);
        EXPECT_EQ(totals->listText, list);
    }
}

TEST(InvoiceTotalsRow, TheListTextOnlyWhenSomeInvoiceCounts) {
    VoucherMonth month;
    month.addVoucher(kKind, "0001", "20240310", {{"sotien", "-1100"}, {"ctkemtheo", "typed"}});
    auto ct = testing::openMonthTable(month, "CT");
    ASSERT_TRUE(ct);
    ct->goTop();
    // With nothing counted, the text typed in ctkemtheo is left alone, while the count text is
    // overwritten with a blank. ks is "0" although the header holds -1100, because there is no
    // invoice amount to compare.
    InvoiceTotals none;
    const table::RowValues kept = invoiceTotalsRow(none, *ct);
    EXPECT_EQ(written(kept, "ctkemtheo"), nullptr);
    EXPECT_EQ(*written(kept, "tong_sohd"), "");
    EXPECT_EQ(*written(kept, "ks"), "0");

    // The values are goods, VAT, count and list text, in that order; the total written is 1000 +
    // 100 = 1100.
    InvoiceTotals two{amount("1000"), amount("100"), 2, text::vni("Hoaù ñôn: ") + "1, 2"};
    const table::RowValues row = invoiceTotalsRow(two, *ct);
    EXPECT_EQ(*written(row, "ctkemtheo"), attachedDocuments(two.listText, 2));
    EXPECT_EQ(amount(*written(row, "tienhang")), amount("1000"));
    EXPECT_EQ(amount(*written(row, "thuevat")), amount("100"));
    EXPECT_EQ(amount(*written(row, "tongcong")), amount("1100"));
    EXPECT_EQ(*written(row, "ks"), "0");  // -1100 against 1100
    EXPECT_EQ(*written(row, "tong_sohd"), invoiceCountText(2));
    // One more in VAT makes 1101 against 1100, enough to set the flag.
    two.vat = amount("101");
    EXPECT_EQ(*written(invoiceTotalsRow(two, *ct), "ks"), "1");
}

// The finished text is 50 wide: 45 for the list and 5 for the count in brackets. 44 characters and
// a blank just fit; 45 characters are cut to 41 and get three dots and a blank, again 45. The
// count has three places, so 1000 turns into asterisks.
TEST(InvoiceText, LongListsAreCutAndLargeCountsShowAsterisks) {
    EXPECT_EQ(attachedDocuments(std::string(44, 'x'), 2), std::string(44, 'x') + " (  2)");
    EXPECT_EQ(attachedDocuments(std::string(45, 'x'), 2), std::string(41, 'x') + "... (  2)");
    EXPECT_EQ(attachedDocuments("a", 1000), text::padRight("a", 45) + "(***)");
    EXPECT_EQ(attachedDocuments(std::string(53, 'x'), 5).size(), 50u);
    EXPECT_EQ(invoiceCountText(0), "");
    // The count in this text is set to four places, hence two blanks before 12; a count of zero
    // gives no text at all.
    EXPECT_EQ(invoiceCountText(12), text::vni("Toång coäng (") + "  12" + text::vni(" HÑ") + ")");
}

}  // namespace
}  // namespace quvel::ledger
