// The voucher number shift: the neighbour test on the typed bounds, the 0000-9999 bounds, the
// padded bounds, a full range moved without a duplicate, every line and invoice of a shifted
// voucher carrying the new number in its number field and its stamp, numbers that are not four
// digits left alone, the question and the notes, and all or nothing.
#include "closing/number_shift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "closing/closing_dialogs.h"
#include "closing/closing_fixture.h"
#include "closing/closing_texts.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::closing {
namespace {

using data::VoucherKind;
using testing::ClosingMonth;

// Each test seeds a month with receipts(), scripts the range dialog and runs the renumbering
// through shift(), then reads the tables back with numbers() or compares their raw bytes. An
// answer to the question must be queued before shift(), because dialog, question and notes all run
// inside that one call. The month is built anew for each test.
class NumberShiftTest : public ::testing::Test {
  protected:
    // Receipts with one line and one invoice each, numbered as given.
    void receipts(std::initializer_list<int> numbers) {
        for (int n : numbers) {
            // Shifting "0000" by n pads n to four digits, so 10 becomes "0010". A value listed
            // twice gives two vouchers of the same number.
            const std::string number = shiftedNumber("0000", n);
            m.month.addVoucher(VoucherKind::PT, number);
            m.month.addLine(VoucherKind::PT, number,
                            {{"soct", number},
                             {"tkno", "1111"},
                             {"tkco", "5111"},
                             {"stno", "10"},
                             {"stco", "10"}});
            m.month.addInvoice(VoucherKind::PT, number, {{"soct", number}, {"sohd", "1"}});
        }
    }
    // A true status does not mean that numbers changed: a refused range, an empty range and a
    // declined question also return success. Tests therefore look at the boxes and the tables as
    // well.
    Status shift(const std::string& kind, const std::string& from, const std::string& to,
                 const std::string& by, shell::StagingFaults faults = {}) {
        m.dialogs.then<KhoangSo2>([=](KhoangSo2& v) {
            v.loaict1 = kind;
            v.sophieu1 = from;
            v.sophieu2 = to;
            v.tang_giam = by;
            v.btv = true;
        });
        return chinh_sophieu(m.context, m.dialogs, faults);
    }
    // The result is sorted, so it shows which numbers exist and not which record holds them. Blank
    // values are dropped, but padding inside a kept value stays, as in "12  ".
    std::vector<std::string> numbers(std::string_view family, std::string_view field = "sophieut") {
        std::vector<std::string> all;
        for (const std::string& n : m.month.column(family, field))
            if (!text::trimmed(n).empty()) all.push_back(n);
        std::sort(all.begin(), all.end());
        return all;
    }
    static std::vector<std::string> range(int from, int to) {
        std::vector<std::string> out;
        for (int n = from; n <= to; ++n) out.push_back(shiftedNumber("0000", n));
        return out;
    }
    std::string lastBox() const {
        return m.prompter.boxes().empty() ? "" : m.prompter.boxes().back().text;
    }

    ClosingMonth m;
};

// The collision test uses the typed upper bound, not the last voucher inside it: 0020 + 2 = 0022
// passes the existing 0021 and is refused, although 0015 + 2 = 0017 would be free.
TEST_F(NumberShiftTest, UpIntoAnExistingVoucherIsRefusedByTheTypedBound) {
    receipts({10, 11, 15, 21});
    const std::string ct = m.bytes("CT");
    ASSERT_TRUE(shift("PT", "0010", "0020", "2"));
    EXPECT_EQ(lastBox(),
              text::vni("Phieáu thu soá :0022 ñaõ vöôït giôùi haïn phieáu ñaõ toàn taïi! "));
    // +1 is refused too though the last receipt of the range is 0015.
    ASSERT_TRUE(shift("PT", "0010", "0020", "1"));
    EXPECT_EQ(lastBox(),
              text::vni("Phieáu thu soá :0021 ñaõ vöôït giôùi haïn phieáu ñaõ toàn taïi! "));
    EXPECT_EQ(m.bytes("CT"), ct);
}

// 0010 - 2 = 0008 meets the existing 0008 outside the range, so nothing moves.
TEST_F(NumberShiftTest, DownIsRefusedOnlyWhenTheNearestVoucherBelowIsReached) {
    receipts({8, 10, 12});
    ASSERT_TRUE(shift("PT", "0010", "0020", "-2"));
    EXPECT_EQ(lastBox(),
              text::vni("Phieáu thu soá :0008 ñaõ vöôït giôùi haïn phieáu ñaõ toàn taïi! "));
    EXPECT_EQ(numbers("CT"), (std::vector<std::string>{"0008", "0010", "0012"}));
}

// Here 0010 - 2 = 0008 stays above 0007, so the range moves. 0012 becomes 0010, a number that is
// free only because its old holder moves in the same run.
TEST_F(NumberShiftTest, DownPastTheNearestVoucherBelowGoesThrough) {
    receipts({7, 10, 12});
    m.prompter.queueAnswer(kAnswerYes);
    ASSERT_TRUE(shift("PT", "0010", "0020", "-2"));
    EXPECT_EQ(numbers("CT"), (std::vector<std::string>{"0007", "0008", "0010"}));
    EXPECT_EQ(numbers("CTCT"), (std::vector<std::string>{"0007", "0008", "0010"}));
    EXPECT_EQ(numbers("HDDR"), (std::vector<std::string>{"0007", "0008", "0010"}));
    EXPECT_EQ(
        m.prompter.boxes().back().text,
        text::vni("Baïn coù chaéc chaén chaéc chaén muoán chænh soá phieáu thu giaûm   -2 cho "
                  "caùc phieáu töø soá 0010->0020 khoâng?"));
    EXPECT_EQ(m.prompter.boxes().back().mode, 222);
    EXPECT_EQ(m.prompter.notes().back().text,
              text::vni("Ñaõ thöïc hieän xong vieäc chænh soá phieáu thu töø : 0010->0020"));
    EXPECT_EQ(m.prompter.notes().back().timeoutMs, 1000);
    ASSERT_EQ(m.prompter.progresses().size(), 1u);
    EXPECT_EQ(m.prompter.progresses()[0]->upper, 2);
    EXPECT_EQ(m.prompter.progresses()[0]->messages.front(),
              text::vni("Chöông trình ñang chænh soá phieáu thu: 0010"));
}

// Each new number except 0006 is still the old number of another receipt in the range. If records
// were found again by their current number, 0001 could go to 0002 and then on to 0003, so the
// result must be exactly 0002 to 0006.
TEST_F(NumberShiftTest, AFullRangeUpByOneLeavesNoDuplicateAndCarriesEveryLineAndInvoice) {
    receipts({1, 2, 3, 4, 5});
    m.month.addLine(VoucherKind::PT, "0003", {{"soct", "0003"}, {"tkno", "1111"}, {"tkco", "711"}});
    m.prompter.queueAnswer(kAnswerYes);
    ASSERT_TRUE(shift("PT", "1", "5", "+1"));  // bounds typed short: 0001 and 0005
    EXPECT_EQ(numbers("CT"), range(2, 6));
    std::vector<std::string> lines = range(2, 6);
    // Index 2 of the list is already "0004", so inserting there keeps it sorted like the result of
    // numbers().
    lines.insert(lines.begin() + 2, "0004");  // the second line of 0003
    EXPECT_EQ(numbers("CTCT"), lines);
    EXPECT_EQ(numbers("HDDR"), range(2, 6));
    // These columns are compared unsorted, so stamp and number must agree record by record.
    EXPECT_EQ(m.month.column("CTCT", "soct"), m.month.column("CTCT", "sophieut"));
    EXPECT_EQ(m.month.column("HDDR", "soct"), m.month.column("HDDR", "sophieut"));
}

// Duplicates already in the month do not stop the shift: 4 + 3 = 7 for both headers and both
// lines.
TEST_F(NumberShiftTest, TwoHeadersOfOneNumberBothTakeTheNewNumber) {
    receipts({4, 4});
    m.prompter.queueAnswer(kAnswerYes);
    ASSERT_TRUE(shift("PT", "0001", "0009", "3"));
    EXPECT_EQ(numbers("CT"), (std::vector<std::string>{"0007", "0007"}));
    EXPECT_EQ(numbers("CTCT"), (std::vector<std::string>{"0007", "0007"}));
}

// 9999 + 5 would need five digits. The box names the number as it stands, not the impossible new
// one.
TEST_F(NumberShiftTest, ANumberOfTheRangeMayNotLeave0000To9999) {
    receipts({9995, 9999});
    const std::string ct = m.bytes("CT");
    ASSERT_TRUE(shift("PT", "9995", "9999", "5"));
    EXPECT_EQ(lastBox(), text::vni("Phieáu thu soá :9999") +
                             ownText(" ra ngoài giới hạn số phiếu 0000 - 9999!"));
    EXPECT_EQ(m.bytes("CT"), ct);
}

TEST_F(NumberShiftTest, ANumberBelowZeroIsRefused) {
    receipts({1, 3});
    ASSERT_TRUE(shift("PT", "0001", "0003", "-2"));
    EXPECT_TRUE(lastBox().starts_with(text::vni("Phieáu thu soá :0001")));
    EXPECT_EQ(numbers("CT"), (std::vector<std::string>{"0001", "0003"}));
}

// The bounds take in all three vouchers, yet only 0005 moves. "12" is held with two trailing
// blanks, which are not digits. PK numbers are in sophieuk, hence the second argument to
// numbers().
TEST_F(NumberShiftTest, NumbersThatAreNotFourDigitsAreNeverRenumbered) {
    m.month.addVoucher(VoucherKind::PK, "0005");
    m.month.addVoucher(VoucherKind::PK, "KC01");
    m.month.addVoucher(VoucherKind::PK, "12");
    m.prompter.queueAnswer(kAnswerYes);
    ASSERT_TRUE(shift("PK", "0", "ZZZZ", "1"));
    EXPECT_EQ(numbers("CT", "sophieuk"), (std::vector<std::string>{"0006", "12  ", "KC01"}));
}

// Receipt 0001 lies within the bounds, but only vouchers of the chosen kind count, so BC finds
// none.
TEST_F(NumberShiftTest, AnEmptyRangeIsToldWithTheKindsWord) {
    receipts({1});
    ASSERT_TRUE(shift("BC", "0001", "0009", "1"));
    EXPECT_EQ(lastBox(), text::vni("Khoâng coù phieáu baùo coù thoûa ñieàu kieän! "));
    ASSERT_TRUE(shift("PT", "0009", "0001", "1"));  // from above to: empty
    EXPECT_EQ(lastBox(), text::vni("Khoâng coù phieáu thu thoûa ñieàu kieän! "));
}

// A zero amount, a missing bound, an unknown kind and an unreadable amount each end with success
// and without a box.
TEST_F(NumberShiftTest, NothingHappensWithoutAShiftABoundOrAKind) {
    receipts({1});
    const std::string ct = m.bytes("CT");
    ASSERT_TRUE(shift("PT", "0001", "0009", "0"));
    ASSERT_TRUE(shift("PT", "", "0009", "1"));
    ASSERT_TRUE(shift("XX", "0001", "0009", "1"));
    ASSERT_TRUE(shift("PT", "0001", "0009", "a"));
    ASSERT_TRUE(chinh_sophieu(m.context, m.dialogs));  // Cancel
    EXPECT_EQ(m.bytes("CT"), ct);
    EXPECT_TRUE(m.prompter.boxes().empty());
    EXPECT_TRUE(m.prompter.notes().empty());
}

TEST_F(NumberShiftTest, ADeclinedQuestionRenumbersNothing) {
    receipts({1, 2});
    m.prompter.queueAnswer(kAnswerNo);
    ASSERT_TRUE(shift("PT", "0001", "0002", "5"));
    EXPECT_EQ(numbers("CT"), (std::vector<std::string>{"0001", "0002"}));
}

TEST_F(NumberShiftTest, TheShiftIsAllOrNothing) {
    receipts({1, 2, 3});
    const std::vector<std::string_view> families = {"CT", "CTCT", "HDDR"};
    std::vector<std::string> before;
    for (auto family : families) before.push_back(m.bytes(family));
    int faults = 0;
    // Each round plants the failure one write later. Once the count lies beyond the last write the
    // shift succeeds and the loop ends; the limit of 20 only stops a shift that keeps failing.
    for (int at = 1; at < 20; ++at) {
        m.prompter.queueAnswer(kAnswerYes);
        if (shift("PT", "0001", "0003", "4", {at, 0})) break;
        ++faults;
        for (size_t i = 0; i < families.size(); ++i)
            ASSERT_EQ(m.bytes(families[i]), before[i]) << families[i] << " at write " << at;
    }
    EXPECT_GT(faults, 3);
    // This also proves that the loop ended through a success: 0001 to 0003 moved up by 4.
    EXPECT_EQ(numbers("CT"), range(5, 7));
    before.clear();
    for (auto family : families) before.push_back(m.bytes(family));
    // Three tables are replaced, so moves 1 to 3 refuse each replacement in turn. A failed round
    // must restore everything, since the next one starts again from 0005 to 0007.
    for (int move = 1; move <= 3; ++move) {
        m.prompter.queueAnswer(kAnswerYes);
        EXPECT_FALSE(shift("PT", "0005", "0007", "10", {0, move}));
        for (size_t i = 0; i < families.size(); ++i)
            ASSERT_EQ(m.bytes(families[i]), before[i]) << families[i] << " at move " << move;
    }
}

// An amount is taken whole or not at all: "2a" gives no value rather than 2, while a sign and a
// leading blank are accepted.
TEST(ShiftPartsTest, BoundsAmountsAndNewNumbers) {
    EXPECT_EQ(shiftAmount("+2"), 2);
    EXPECT_EQ(shiftAmount(" -12"), -12);
    EXPECT_EQ(shiftAmount("2a"), std::nullopt);
    EXPECT_EQ(shiftAmount(""), std::nullopt);
    EXPECT_EQ(shiftedNumber("0010", -3), "0007");
    EXPECT_TRUE(isFourDigits("0012"));
    EXPECT_FALSE(isFourDigits("12  "));
    EXPECT_FALSE(isFourDigits("KC01"));
}

}  // namespace
}  // namespace quvel::closing
