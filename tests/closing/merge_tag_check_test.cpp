// The data check's merge-tag pass over small months: a voucher whose posting lines carry more
// than one machine's tag is listed with the lines that carry its first line's tag.
#include "closing/merge_tag_check.h"

#include <gtest/gtest.h>

#include "closing/check_fixture.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::closing {
namespace {

using data::VoucherKind;
using testing::CheckFixture;
using testing::shownColumn;
using testing::shownRow;

// Each case is one voucher. The test works out the expected rows from these two lists, so the
// first entry of listed must be the tag of the voucher's first line, and its length the number of
// lines with that tag.
struct TagCase {
    const char* name;
    std::vector<std::string> tags;    // of the voucher's lines, in stored order
    std::vector<std::string> listed;  // the tags of the lines listed; empty for no finding
};

TEST(MergeTagCheckTest, TheLinesSharingTheFirstLinesTagAreListed) {
    const TagCase cases[] = {
        {"001 001 000 lists the two 001 lines", {"001", "001", "000"}, {"001", "001"}},
        {"000 001 001 lists the 000 line alone", {"000", "001", "001"}, {"000"}},
        {"a blank tag beside 000 is a finding", {"000", "   "}, {"000"}},
        {"one tag throughout is no finding", {"002", "002", "002"}, {}},
        {"blank throughout is no finding", {"   ", "   "}, {}},
    };
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps the vouchers and previews of one case out of the next,
        // which matters for the cases that expect no preview at all.
        CheckFixture f;
        f.month.addWorkstationCatalog();
        f.month.addVoucher(VoucherKind::PC, "0004", "20240307", {{"nsd", "Hoa"}});
        // The amounts run 100, 200, 300 in stored order. They differ on every line while the
        // accounts stay the same, so the stno column later tells which lines were listed and not
        // just how many.
        int amount = 0;
        for (const std::string& tag : c.tags) {
            amount += 100;
            f.line(VoucherKind::PC, "0004", "331", "1111", std::to_string(amount),
                   {{"uutien", tag}});
        }
        ASSERT_TRUE(f.runPass(checkMergeTags));
        const auto shown = f.shown("kqkt_maychu");
        // No finding has to mean no preview, not a preview without rows. The loop moves on here
        // because shown[0] would not exist.
        if (c.listed.empty()) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        ASSERT_EQ(shown[0]->rows.size(), c.listed.size());
        // The lines listed are those of the first line's tag, in stored order: their amounts.
        std::vector<std::string> expected;
        // This amount is a new size_t that hides the int above, so the count starts again from 0.
        // Tags 001 001 000 give the expected amounts 100 and 200; tags 000 001 001 give 100 alone.
        for (size_t i = 0, amount = 0; i < c.tags.size(); ++i) {
            amount += 100;
            if (c.tags[i] == c.listed.front()) expected.push_back(std::to_string(amount));
        }
        EXPECT_EQ(shownColumn(*shown[0], "stno"), expected);
        const std::string finding =
            text::vni("Phieáu chi naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn");
        const std::vector<std::string> fields = {"stt", "mact",   "soct", "ngayct",
                                                 "nsd", "ketqua", "tkno", "tkco"};
        // The first row of a finding carries its number, the voucher's fields and the text. The
        // rows after it have stt 0 and those fields empty, and keep the accounts of their own
        // line.
        EXPECT_EQ(shownRow(*shown[0], 0, fields),
                  "1|PC|0004|20240307|Hoa|" + finding + "|331|1111");
        for (size_t i = 1; i < c.listed.size(); ++i)
            EXPECT_EQ(shownRow(*shown[0], i, fields), "0||||||331|1111");
    }
}

TEST(MergeTagCheckTest, HeadersWithoutLinesAndRepeatedHeadersAndKindsApart) {
    CheckFixture f;
    f.month.addWorkstationCatalog();
    // A header no line refers to.
    f.month.addVoucher(VoucherKind::PT, "0001");
    // Two receipts numbered 0002 over mixed lines: reported twice.
    f.month.addVoucher(VoucherKind::PT, "0002");
    // Both headers match the same two lines, because lines are found by kind and number. The pass
    // works header by header, so the second header yields the same finding again.
    f.month.addVoucher(VoucherKind::PT, "0002");
    f.line(VoucherKind::PT, "0002", "1111", "131", "50", {{"uutien", "001"}});
    f.line(VoucherKind::PT, "0002", "1111", "131", "60", {{"uutien", "000"}});
    // Mixed lines of a credit note and of an other voucher: their own previews, their texts.
    f.month.addVoucher(VoucherKind::BC, "0001");
    f.line(VoucherKind::BC, "0001", "1121", "131", "70", {{"uutien", "000"}});
    f.line(VoucherKind::BC, "0001", "1121", "131", "80", {{"uutien", "003"}});
    f.month.addVoucher(VoucherKind::PK, "0001");
    // Here the blank tag is on the first line, the reverse of the blank case in the table above,
    // so the line of 90 is the one listed and the 000 line is left out.
    f.line(VoucherKind::PK, "0001", "642", "331", "90", {{"uutien", "   "}});
    f.line(VoucherKind::PK, "0001", "642", "331", "95", {{"uutien", "000"}});
    // Lines of a number that has no header of its kind.
    f.line(VoucherKind::PC, "0009", "331", "1111", "10", {{"uutien", "000"}});
    // The tags differ, yet no preview for PC is expected: the pass starts from the headers and
    // never arrives at these lines. The previews are therefore those of PT, BC and PK.
    f.line(VoucherKind::PC, "0009", "331", "1111", "10", {{"uutien", "001"}});
    ASSERT_TRUE(f.runPass(checkMergeTags));

    const auto shown = f.shown("kqkt_maychu");
    ASSERT_EQ(shown.size(), 3u);
    // Each of the two 0002 headers gives one row, since the line of 50 alone has the first line's
    // tag 001. Both rows open a finding, so stt runs 1, 2 with no 0 between.
    EXPECT_EQ(shownColumn(*shown[0], "stt"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(shownColumn(*shown[0], "stno"), (std::vector<std::string>{"50", "50"}));
    EXPECT_EQ(shownColumn(*shown[0], "ketqua")[0],
              text::vni("Phieáu thu naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn!"));
    EXPECT_EQ(shownColumn(*shown[1], "mact"), (std::vector<std::string>{"BC"}));
    EXPECT_EQ(shownColumn(*shown[1], "ketqua")[0],
              text::vni("Phieáu BC naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn!"));
    // Vouchers of kind PK appear under the code TH in mact, so a test that looks for PK in a
    // preview would find nothing.
    EXPECT_EQ(shownColumn(*shown[2], "mact"), (std::vector<std::string>{"TH"}));
    EXPECT_EQ(shownColumn(*shown[2], "stno"), (std::vector<std::string>{"90"}));

    // One progress form per kind, bounded by its headers, stepping per header.
    ASSERT_EQ(f.prompter.progresses().size(), 7u);
    // The three PT headers are 0001, 0002 and 0002. The repeated number is stepped over twice, so
    // the positions reach the upper bound of 3.
    EXPECT_EQ(f.prompter.progresses()[0]->upper, 3);
    EXPECT_EQ(f.prompter.progresses()[0]->positions, (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(f.prompter.progresses()[0]->messages[0],
              text::vni("Chöông trình ñang kieåm tra soá phieáu thu laàn 3: ") + "0001");
    // PC has lines but no header. Its progress form is still created, with an upper bound of 0,
    // which keeps the index of every later kind in place.
    EXPECT_EQ(f.prompter.progresses()[1]->upper, 0);
}

TEST(MergeTagCheckTest, EveryKindsTextInTheKindOrder) {
    // Indexed by the position of the kind in data::voucherKinds(), so the order and the length
    // must match that list. The closing exclamation mark is on the PT and BC texts and on no
    // other, so the texts can't be built from one pattern.
    const char* texts[] = {
        "Phieáu thu naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn!",
        "Phieáu chi naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn",
        "Phieáu BC naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn!",
        "Phieáu BN naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn",
        "Phieáu BT naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn",
        "Phieáu MT naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn",
        "Phieáu TH naøy ñaõ bò maùy chuû theâm chi tieát ñònh khoaûn",
    };
    CheckFixture f;
    const auto kinds = data::voucherKinds();
    // Vouchers are added from the last kind to the first, so previews in kind order can't come
    // from the stored order. The decrement sits in the condition because k is unsigned and a test
    // for k >= 0 would never fail.
    for (size_t k = kinds.size(); k-- > 0;) {
        f.month.addVoucher(kinds[k].kind, "0001");
        f.line(kinds[k].kind, "0001", "642", "331", "1", {{"uutien", "000"}});
        f.line(kinds[k].kind, "0001", "642", "331", "1", {{"uutien", "001"}});
    }
    ASSERT_TRUE(f.runPass(checkMergeTags));
    const auto shown = f.shown("kqkt_maychu");
    ASSERT_EQ(shown.size(), kinds.size());
    for (size_t k = 0; k < kinds.size(); ++k) {
        EXPECT_EQ(shownColumn(*shown[k], "mact"),
                  std::vector<std::string>{std::string(kinds[k].lineCode)});
        // shownValue returns the field with its trailing blanks, unlike shownColumn, so the
        // expected text is padded to 61 characters.
        EXPECT_EQ(testing::shownValue(*shown[k], 0, "ketqua"),
                  text::padRight(text::vni(texts[k]), 61));
    }
}

}  // namespace
}  // namespace quvel::closing
