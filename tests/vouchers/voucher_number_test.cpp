/*
 * Checks the rules for voucher numbers and the wording of the notes about them. A number is four
 * characters of stored text: one function proposes the next from the current one, another brings a
 * typed number to its stored form. The notes are compared in VNI bytes, as the list hands them
 * out, or decoded to Unicode where the text on the screen matters.
 */
#include "vouchers/voucher_number.h"

#include <gtest/gtest.h>

#include "platform/text/codec.h"
#include "platform/text/literal.h"
#include "vouchers/voucher_notes.h"

namespace quvel::vouchers {
namespace {

// Blanks in front are skipped and the digits are read up to the first other character: "12A4"
// gives 12 and so "0013", " 7  " gives "0008". With no leading digits the count starts from zero,
// so a blank number and "KC01" both propose "0001".
TEST(VoucherNumberTest, ProposesTheLeadingDigitsPlusOneInFourDigits) {
    struct Case {
        const char* current;
        const char* proposed;
    };
    for (const Case& c : {Case{"", "0001"}, Case{"    ", "0001"}, Case{"0099", "0100"},
                          Case{"KC01", "0001"}, Case{"GT01", "0001"}, Case{"12  ", "0013"},
                          Case{" 7  ", "0008"}, Case{"12A4", "0013"}, Case{"9998", "9999"}}) {
        // Adds the input to any failure inside the loop, which would otherwise not show which case
        // failed.
        SCOPED_TRACE(c.current);
        auto next = nextVoucherNumber(c.current);
        ASSERT_TRUE(next.isOk()) << next.message();
        EXPECT_EQ(*next, c.proposed);
    }
}

// The next number would need five digits, so the result is an error and does not wrap round to
// "0000".
TEST(VoucherNumberTest, RefusesToProposePast9999) {
    EXPECT_FALSE(nextVoucherNumber("9999").isOk());
    // The message the list shows reads as intended on the screen.
    EXPECT_EQ(text::decode(text::Code::Vni, numberRangeFullMessage()),
              "Số phiếu 9999 là số cuối cùng, không thể tăng tiếp!");
}

// Only a number made of digits gets leading zeros, its blanks being dropped first: " 5" becomes
// "0005". One with letters keeps its text and is filled with blanks on the right, so "A1" is
// stored as "A1  ".
TEST(VoucherNumberTest, StoresShortDigitNumbersWithLeadingZeros) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    for (const Case& c :
         {Case{"12", "0012"}, Case{"12  ", "0012"}, Case{" 5", "0005"}, Case{"0007", "0007"},
          Case{"1234", "1234"}, Case{"KC01", "KC01"}, Case{"A1", "A1  "}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(storedVoucherNumber(c.typed), c.stored);
    }
}

// Each note is tried with a different kind, so a word fixed in the sentence instead of taken from
// the kind would show. Blanks at the end belong to the expected text.
TEST(VoucherNotesTest, PutTheKindWordsIntoOneWording) {
    const ListKind& purchase = listKind(data::VoucherKind::MT);
    EXPECT_EQ(noNumberNote(purchase), text::vni("Chöa nhaäp soá phieáu mua thieáu! "));
    EXPECT_EQ(numberTakenNote(listKind(data::VoucherKind::PC)),
              text::vni("Soá phieáu chi naøy ñaõ toàn taïi! "));
    EXPECT_EQ(hasLinesNote(listKind(data::VoucherKind::PK)),
              text::vni("Soá phieáu TH naøy ñaõ coù chi tieát ñònh khoaûn! "));
    EXPECT_EQ(hasInvoicesNote(listKind(data::VoucherKind::BT)),
              text::vni("Soá phieáu BT naøy ñaõ coù chi tieát hoùa ñôn! "));
    // The question also carries the number, placed between the kind's word and the end of the
    // sentence.
    EXPECT_EQ(deleteQuestion(listKind(data::VoucherKind::BN), "0012"),
              text::vni("Baïn coù chaéc chaén muoán xoùa soá phieáu baùo nôï: 0012 khoâng?"));
}

}  // namespace
}  // namespace quvel::vouchers
