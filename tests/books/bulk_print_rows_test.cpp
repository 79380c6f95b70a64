// The bulk print's rows as values: the caption lines of the cash and bank kinds with their
// numbering, the pairs of intonghop (sums, counter-account list, six rows at least) and of
// intonghop1 (sdmax rows at least), and the run's vouchers one after another.
#include "books/bulk_print_rows.h"

#include <gtest/gtest.h>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/print_words.h"

namespace quvel::books {
namespace {

using text::Decimal;
using text::padRight;
using text::trimRight;
using text::vni;

// Hands back a reference to the entry that findBulkPrintKind points at, not a copy, because a
// later test compares addresses of two lookups. EXPECT_NE is used since the ASSERT macros cannot
// return from a function with a result.
const BulkPrintKind& kindOf(std::string_view code) {
    const BulkPrintKind* kind = findBulkPrintKind(code);
    EXPECT_NE(kind, nullptr) << code;
    return *kind;
}

// The one amount goes into both amount fields, so stno and stco of a summed pair come out equal.
// The values are matched to the fields by position, so the order here must follow the declaration
// of BulkLine.
BulkLine line(std::string tkno, std::string tkco, long amount, std::string diengiai = {}) {
    return {std::move(tkno), std::move(tkco), "",
            Decimal(amount), Decimal(amount), std::move(diengiai)};
}

// A voucher as CT and KHDM give it: texts at their full widths.
BulkVoucher voucher(std::string number, long total, std::vector<BulkLine> lines) {
    // The total is set on its own and never checked against the lines, so a test may pass 120 with
    // a single line of 50. The foreign amount and its unit stay at their defaults until a test
    // sets them.
    BulkVoucher v;
    v.sophieu = number;
    v.ngay = Date(2024, 3, 7);
    v.makh = padRight("KH01", 15);
    v.tenkh = padRight("Cong ty Mai", 60);
    v.diachi = padRight("12 Pho Hue", 60);
    v.sotien = total;
    v.lydo = padRight("Thu tien hang", 105);
    v.ctkemtheo = padRight("2", 60);
    v.lines = std::move(lines);
    return v;
}

// Trailing blanks are cut because captions end in padded fields, so tests that compare through
// this helper say nothing about the width of a text.
std::vector<std::string> texts(const std::vector<BulkPrintRow>& rows) {
    std::vector<std::string> out;
    for (const BulkPrintRow& row : rows) out.push_back(trimRight(row.diengiai));
    return out;
}

// The last argument tells whether the caption stands on a row made from a posting line. It changes
// the wording only in caption 1 of PT, which then has one more blank before the colon; BC keeps
// four blanks with the same argument.
TEST(BulkPrintRows, CaptionLinesOfAReceipt) {
    const BulkVoucher v = voucher("0001", 160, {});
    const BulkPrintKind& pt = kindOf("PT");
    const shell::AmountWords words = shell::amountWords(160);
    EXPECT_EQ(captionLine(pt, v, 1, true), vni("Hoï teân     : ") + v.tenkh);
    EXPECT_EQ(captionLine(pt, v, 1, false), vni("Hoï teân    : ") + v.tenkh);
    EXPECT_EQ(captionLine(kindOf("BC"), v, 1, true), vni("Hoï teân    : ") + v.tenkh);
    EXPECT_EQ(captionLine(pt, v, 2, true), vni("Ñòa chæ    : ") + v.diachi);
    EXPECT_EQ(captionLine(pt, v, 3, true), vni("Lyù do thu: ") + v.lydo);
    EXPECT_EQ(captionLine(kindOf("BN"), v, 3, true), vni("Lyù do chi: ") + v.lydo);
    // The amount is set right in fifteen places: twelve blanks and three digits for 160.
    EXPECT_EQ(captionLine(pt, v, 4, true), vni("Soá tieàn    : ") + "            160" +
                                               vni(" (Vieát baèng chöõ): ") + words.first);
    EXPECT_EQ(captionLine(pt, v, 5, true), "");  // the words fit on the first line
    EXPECT_EQ(captionLine(pt, v, 6, true),
              vni("Keøm theo: ") + v.ctkemtheo + vni(" Chöùng töø goác."));
    // Captions are numbered from 1 to 6, and a number on either side gives an empty text instead
    // of an error.
    EXPECT_EQ(captionLine(pt, v, 7, true), "");
    EXPECT_EQ(captionLine(pt, v, 0, true), "");
    // No amount: fifteen blanks.
    EXPECT_EQ(captionLine(pt, voucher("0002", 0, {}), 4, true),
              vni("Soá tieàn    : ") + std::string(15, ' ') + vni(" (Vieát baèng chöõ): ") +
                  vni("ñoàng"));
}

TEST(BulkPrintRows, LongWordsAreCutAtTheFirstBlankFrom38AndCaptionFourKeepsAll95Characters) {
    // The words of 5.102.043 have their first blank from position 38 at 44.
    const BulkVoucher v = voucher("0001", 5102043, {line("1111", "131", 5102043)});
    // The expected halves come from the same shell function that other prints use, so this test
    // fixes where the cut lies and where the halves go, not the spelling of the amount.
    const shell::AmountWords words = shell::amountWords(5102043);
    ASSERT_EQ(words.first.size(), 44u);
    // The blank at the cut stays with the first half, so joining the two halves needs no
    // separator.
    EXPECT_EQ(words.first.back(), ' ');
    const auto rows = voucherLines(kindOf("PT"), v);
    EXPECT_EQ(rows[0].tienchu1, words.first);
    EXPECT_EQ(rows[0].tienchu2, words.second);
    // The width adds up as 15 for the label, 15 for the amount, 21 for the text in brackets and 44
    // for the words, which makes 95. A narrower field would lose the end of the words.
    EXPECT_EQ(rows[3].diengiai.size(), 95u);
    EXPECT_EQ(rows[3].diengiai, vni("Soá tieàn    : ") + "      5.102.043" +
                                    vni(" (Vieát baèng chöõ): ") + words.first);
    EXPECT_EQ(rows[4].diengiai, words.second);
}

// Follows one voucher through both steps: voucherLines makes one row per posting line and fills up
// to six, then intonghop lays the summed pairs over those rows from the top. The captions
// therefore stay in place while accounts and amounts move up.
TEST(BulkPrintRows, TwoLinesOnOnePairAndAThirdGiveTwoPairRowsUnderSixCaptions) {
    const BulkVoucher v = voucher(
        "0001", 600, {line("111", "131", 100), line("111", "131", 200), line("111", "511", 300)});
    const BulkPrintKind& pt = kindOf("PT");
    const auto lines = voucherLines(pt, v);
    // Three rows come from posting lines and three are fillers.
    ASSERT_EQ(lines.size(), 6u);
    const auto rows = intonghop(pt, lines);
    ASSERT_EQ(rows.size(), 6u);

    EXPECT_EQ(rows[0].tkno, "111");
    EXPECT_EQ(rows[0].tkco, "131");
    // The lines of 100 and 200 share the pair 111/131 and are added up.
    EXPECT_EQ(rows[0].stno, Decimal(300));
    EXPECT_EQ(rows[0].stco, Decimal(300));
    EXPECT_EQ(rows[1].tkco, "511");
    EXPECT_EQ(rows[1].stno, Decimal(300));
    // Row 2 came from the third posting line, but only two pairs are left after summing, so its
    // accounts and amount must be cleared; otherwise the 300 of 111/511 would print twice.
    for (size_t n = 2; n < 6; ++n) {
        EXPECT_EQ(rows[n].tkno, "") << n;
        EXPECT_EQ(rows[n].tkco, "") << n;
        EXPECT_TRUE(rows[n].stno.isZero()) << n;
    }
    std::vector<std::string> captions;
    for (int n = 1; n <= 6; ++n) captions.push_back(trimRight(captionLine(pt, v, n, n <= 3)));
    EXPECT_EQ(texts(rows), captions);
    for (const BulkPrintRow& row : rows) EXPECT_EQ(row.tkdu, "131, 511");
    std::vector<long> counts;
    for (const BulkPrintRow& row : rows) counts.push_back(row.sodongdk);
    // sodongdk holds the number of pairs of the voucher on each pair row, not a running number,
    // and 0 on the rows below them.
    EXPECT_EQ(counts, (std::vector<long>{2, 2, 0, 0, 0, 0}));
    // The rows that came from posting lines carry the header's particulars; the fillers only
    // the totals, the number and their caption.
    for (size_t n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(rows[n].sophieu, "0001");
        EXPECT_EQ(rows[n].tongcong, Decimal(600));
        // The limit is 3 and not 2 because the date and customer follow the posting lines, not the
        // pairs: row 2 has a date but no account.
        EXPECT_EQ(rows[n].ngay, n < 3 ? "07" : "");
        EXPECT_EQ(rows[n].nam, n < 3 ? "2024" : "");
        EXPECT_EQ(trimRight(rows[n].tenkh), n < 3 ? "Cong ty Mai" : "");
        EXPECT_EQ(rows[n].tienchu1.empty(), n >= 3);
    }
}

TEST(BulkPrintRows, TheCounterAccountsAreTheCreditSideOfReceiptsAndTheDebitSideOfPayments) {
    struct Case {
        const char* kind;
        std::vector<BulkLine> lines;
        const char* tkdu;
    };
    // PC and BN list the debit accounts, BC and PT the credit accounts. The BN lines are entered
    // as 642 then 331 and come out as "331, 642", so the list follows account order, not entry
    // order.
    const std::vector<Case> cases = {
        {"PC", {line("641", "111", 50), line("642", "111", 70)}, "641, 642"},
        {"BN", {line("642", "1121", 50), line("331", "1121", 70)}, "331, 642"},
        {"BC", {line("1121", "131", 50), line("1121", "515", 70)}, "131, 515"},
        // A counter account in two pairs is listed once per pair.
        {"PT", {line("1111", "131", 50), line("1112", "131", 70)}, "131, 131"},
        {"PT", {line("1111  ", "511     ", 50)}, "511"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const BulkPrintKind& kind = kindOf(c.kind);
        const auto rows = intonghop(kind, voucherLines(kind, voucher("0001", 120, c.lines)));
        EXPECT_EQ(rows[0].tkdu, c.tkdu);
        // With at most two lines, row 5 is a filler, so this shows that the list is repeated below
        // the pairs too.
        EXPECT_EQ(rows[5].tkdu, c.tkdu);
    }
}

// A line with an empty credit account takes a row but does not move the caption number on. Here
// the three lines get captions 1, 1 and 2, and the fillers go on with 3.
TEST(BulkPrintRows, ALineWithoutACreditAccountRepeatsTheCaptionBeforeIt) {
    const BulkPrintKind& pt = kindOf("PT");
    const BulkVoucher v = voucher(
        "0001", 300, {line("111", "131", 100), line("111", "", 100), line("111", "511", 100)});
    const auto lines = voucherLines(pt, v);
    std::vector<std::string> expected = {trimRight(captionLine(pt, v, 1, true)),
                                         trimRight(captionLine(pt, v, 1, true)),
                                         trimRight(captionLine(pt, v, 2, true))};
    // Three fillers complete the six rows, so the captions stop at 5 and the sixth is not printed
    // for this voucher.
    for (int n = 3; n <= 5; ++n) expected.push_back(trimRight(captionLine(pt, v, n, false)));
    EXPECT_EQ(texts(lines), expected);
    // A first line without a credit account has no caption yet.
    const BulkVoucher first = voucher("0002", 100, {line("111", "", 100)});
    EXPECT_EQ(voucherLines(pt, first)[0].diengiai, "");
}

TEST(BulkPrintRows, AVoucherWithoutLinesStillPrintsItsSixCaptions) {
    const BulkPrintKind& pc = kindOf("PC");
    const BulkVoucher v = voucher("0009", 0, {});
    const auto rows = intonghop(pc, voucherLines(pc, v));
    ASSERT_EQ(rows.size(), 6u);
    // All six rows are fillers here, hence false even for caption 1.
    EXPECT_EQ(rows[0].diengiai, captionLine(pc, v, 1, false));
    for (const BulkPrintRow& row : rows) {
        EXPECT_EQ(row.sophieu, "0009");
        EXPECT_EQ(row.tkdu, "");
        EXPECT_EQ(row.sodongdk, 0);
        EXPECT_EQ(row.makh, "");
    }
}

TEST(BulkPrintRows, PairsPastTheSixthCarryOnlyTheirAccountsSumsAndCount) {
    const BulkPrintKind& pt = kindOf("PT");
    std::vector<BulkLine> lines;
    // Entered out of account order: the pairs print by debit then credit account.
    for (const char* credit : {"7111", "5111", "131", "3331", "5113", "515", "3387"})
        lines.push_back(line("1111", credit, 10));
    const auto rows = intonghop(pt, voucherLines(pt, voucher("0003", 70, lines)));
    ASSERT_EQ(rows.size(), 7u);
    std::vector<std::string> credits;
    for (const BulkPrintRow& row : rows) credits.push_back(row.tkco);
    // Accounts sort as text, character by character: 5113 comes before 515 because 1 is less than
    // 5 in the third place, and 131 comes first for its leading 1, not for its size.
    EXPECT_EQ(credits,
              (std::vector<std::string>{"131", "3331", "3387", "5111", "5113", "515", "7111"}));
    EXPECT_EQ(rows[0].tkdu, "131, 3331, 3387, 5111, 5113, 515, 7111");
    BulkPrintRow seventh;
    seventh.tkno = "1111";
    seventh.tkco = "7111";
    seventh.stno = seventh.stco = 10;
    seventh.sodongdk = 7;
    // Comparing against a default row with five fields set also proves that the number, total,
    // account list and caption are empty on a row past the sixth.
    EXPECT_EQ(rows[6], seventh);
}

TEST(BulkPrintRows, TheRateIsTheTotalOverTheForeignAmountToTwoDecimals) {
    const BulkPrintKind& pt = kindOf("PT");
    BulkVoucher v = voucher("0001", 1000, {line("1112", "131", 1000)});
    v.sotiennt = 3;
    v.dvnt = "USD";
    const auto rows = intonghop(pt, voucherLines(pt, v));
    for (const BulkPrintRow& row : rows) {
        // 1000 / 3 is cut to 333.33, and the five filler rows carry the rate as well as the pair
        // row.
        EXPECT_EQ(row.tygia, *Decimal::parse("333.33"));
        EXPECT_EQ(row.dvnt, "USD");
        EXPECT_EQ(row.tongcongnt, Decimal(3));
    }
    v.sotiennt = 0;
    // A zero foreign amount gives a zero rate, so no division by zero takes place.
    EXPECT_TRUE(intonghop(pt, voucherLines(pt, v))[0].tygia.isZero());
}

TEST(BulkPrintRows, CreditAndOtherVouchersFillUpToSdmaxRows) {
    struct Case {
        const char* kind;
        int pairs;
        long sdmax;
        size_t rows;
    };
    // The row count is the larger of pairs and sdmax: 3 pairs with 10 give 10, while 12 pairs with
    // 10 stay 12 and are not cut. No pairs and an sdmax of 0 give no row at all.
    for (const Case& c : {Case{"BT", 3, 10, 10}, Case{"BT", 12, 10, 12}, Case{"MT", 0, 4, 4},
                          Case{"PK", 2, 0, 2}, Case{"PK", 0, 0, 0}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.pairs));
        const BulkPrintKind& kind = kindOf(c.kind);
        std::vector<BulkLine> lines;
        // All accounts have four digits, 5110 to 5121 at most, so text order equals entry order
        // and row n can be checked against line n.
        for (int i = 0; i < c.pairs; ++i)
            lines.push_back(
                line("131", std::to_string(5110 + i), 100 + i, "Ban hang " + std::to_string(i)));
        const BulkVoucher v = voucher("0005", 1000, lines);
        const auto rows = intonghop1(v, voucherLines(kind, v), c.sdmax);
        ASSERT_EQ(rows.size(), c.rows);
        for (size_t n = 0; n < rows.size(); ++n) {
            const BulkPrintRow& row = rows[n];
            EXPECT_EQ(row.sophieu, "0005");
            EXPECT_EQ(trimRight(row.ctkemtheo), "2");
            EXPECT_EQ(trimRight(row.makh), "KH01");
            EXPECT_EQ(trimRight(row.tenkh), "Cong ty Mai");
            if (n < static_cast<size_t>(c.pairs)) {
                EXPECT_EQ(row.loaict, kind.loaict);
                EXPECT_EQ(row.sodongdk, c.pairs);
                // These kinds print the text of the posting line itself, where the cash and bank
                // kinds print a caption.
                EXPECT_EQ(row.diengiai, "Ban hang " + std::to_string(n));
                EXPECT_EQ(row.stno, Decimal(100 + static_cast<long>(n)));
                EXPECT_EQ(row.ngay, "07");
                EXPECT_FALSE(row.tienchu1.empty());
            } else {
                // The four copied fields were checked above, so equality here means that every
                // other compared field of a filler row is at its default.
                BulkPrintRow rest;
                rest.sophieu = row.sophieu;
                rest.ctkemtheo = row.ctkemtheo;
                rest.makh = row.makh;
                rest.tenkh = row.tenkh;
                EXPECT_EQ(row, rest);
            }
        }
    }
}

TEST(BulkPrintRows, EqualPairsOfACreditVoucherAreSummedUnderTheFirstLinesText) {
    const BulkPrintKind& bt = kindOf("BT");
    const BulkVoucher v =
        voucher("0001", 330,
                {line("131", "511", 100, "Hang A"), line("131", "3331", 30, "Thue"),
                 line("131", "511", 200, "Hang B")});
    // An sdmax of 0 adds no fillers, so just the two pairs remain. 3331 precedes 511 by text order
    // although 511 was entered first.
    const auto rows = intonghop1(v, voucherLines(bt, v), 0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].tkco, "3331");
    EXPECT_EQ(rows[1].tkco, "511");
    EXPECT_EQ(rows[1].stno, Decimal(300));
    EXPECT_EQ(rows[1].diengiai, "Hang A");
}

TEST(BulkPrintRows, TheOtherVoucherWritesTheKindCodeTH) {
    EXPECT_EQ(kindOf("PK").loaict, "TH");
    EXPECT_EQ(kindOf("BT").loaict, "BT");
    EXPECT_EQ(kindOf("MT").loaict, "MT");
    // TH is only written into the rows; the lookup goes by the kind's own code and does not accept
    // it.
    EXPECT_EQ(findBulkPrintKind("TH"), nullptr);
    EXPECT_EQ(findBulkPrintKind("XX"), nullptr);
    // Equal addresses show that a trailing blank in the code is ignored and that both lookups
    // reach the same entry.
    EXPECT_EQ(findBulkPrintKind("PK"), &kindOf("PK "));
    const BulkVoucher v = voucher("0001", 100, {line("642", "331", 100)});
    EXPECT_EQ(voucherLines(kindOf("PK"), v)[0].loaict, "TH");
}

// appendVoucher adds rows to the run and raises sttct by one per voucher, but replaces lastLines
// and lastFinished on each call. The vouchers of 1, 2 and 7 pairs make 6, 6 and 7 rows.
TEST(BulkPrintRows, TheRunKeepsTheVouchersInTheirOrderAndTheLastVouchersRows) {
    const BulkPrintKind& pt = kindOf("PT");
    std::vector<BulkLine> seven;
    for (int i = 0; i < 7; ++i) seven.push_back(line("1111", std::to_string(5110 + i), 10));
    BulkPrintRun run;
    appendVoucher(run, pt, voucher("0001", 10, {line("1111", "131", 10)}), 0);
    appendVoucher(run, pt, voucher("0002", 30, {line("1111", "131", 10), line("1111", "511", 20)}),
                  0);
    appendVoucher(run, pt, voucher("0003", 70, seven), 0);
    ASSERT_EQ(run.rows.size(), 6u + 6u + 7u);
    std::vector<long> positions;
    for (const BulkPrintRow& row : run.rows) positions.push_back(row.sttct);
    // sttct is the field that ties a seventh row to its voucher, since such a row has no sophieu.
    EXPECT_EQ(positions,
              (std::vector<long>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(run.rows[0].sophieu, "0001");
    EXPECT_EQ(run.rows[6].sophieu, "0002");
    EXPECT_EQ(run.rows[12].sophieu, "0003");
    EXPECT_EQ(run.lastLines.size(), 7u);
    EXPECT_EQ(run.lastFinished.size(), 7u);
    EXPECT_EQ(run.lastFinished.back(), run.rows.back());
}

}  // namespace
}  // namespace quvel::books
