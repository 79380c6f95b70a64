/*
 * Runs the line procedures for seven voucher kinds: preparing a draft, saving it under the kind's
 * account rules, deleting, and closing the list into the voucher header. LineFixture supplies the
 * month, the prompter and the open list, and the test classes combine it with a parameter type of
 * their own. Saving is driven by a table of accounts, amounts and expected messages; closing is
 * driven by sets of lines with the header values they must produce. Stored columns are read after
 * the list has been closed, while refusals are checked on the open list.
 */
#include "vouchers/line_procedures.h"

#include <gtest/gtest.h>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "support/scripted_prompter.h"
#include "vouchers/header_procedures.h"
#include "vouchers/line_kind.h"
#include "support/voucher_month.h"

namespace quvel::vouchers {
namespace {

using data::VoucherKind;
using testing::ScriptedPrompter;
using testing::VoucherMonth;
using text::Decimal;

// Settings of a new data set: cash 1111, bank 1121, receivable 131, payable 331, exchange gain
// 515 and loss 635; the chart has 1112 and 1122 in USD, 111 and 511 are parents.
class LineFixture {
  protected:
    // Adds the two customers the rules tell apart: NN is a foreign customer with currency USD, and
    // VN has neither the foreign mark nor a currency.
    LineFixture() {
        m_month.setClosingDay(31);
        m_month.add("KHDM", {{{"makh", "NN"}, {"tenkh", "Foreign"}, {"khnt", "C"}, {"dvnt", "USD"}},
                             {{"makh", "VN"}, {"tenkh", "Domestic"}}});
    }
    // The new list is opened before the old one is replaced, so a test that reopens calls
    // m_list.reset() first. The reference ends with the list it points to.
    VoucherList& openList(VoucherKind kind) {
        auto opened = VoucherList::open(m_month.dataFolder(), m_month.period(), kind);
        EXPECT_TRUE(opened.isOk()) << opened.message();
        if (opened) m_list = std::move(*opened);
        return *m_list;
    }
    // Gives an empty string when no note was shown, which makes a missing message a plain
    // comparison failure.
    std::string lastNote() const {
        return m_prompter.notes().empty() ? "" : m_prompter.notes().back().text;
    }

    // Declared ahead of the list so that the list is destroyed first, before the month whose
    // tables it has open.
    VoucherMonth m_month;
    ScriptedPrompter m_prompter;
    std::unique_ptr<VoucherList> m_list;
};

// One attempt to save a line. An empty makh means no customer, and stnont is used for the debit
// and the credit side alike.
struct SaveCase {
    VoucherKind kind;
    std::string tkno;
    std::string tkco;
    long long stno;
    long long stco;
    long long stnont;
    std::string makh;
    std::string note;  // as shown; empty: saved
};

// Messages shared by several kinds; those of a single kind stand in its rows. The comparison
// passes them through text::vni, so they are kept here unconverted.
const char* const kNoCredit = "Chöa nhaäp taøi khoaûn coù!";
const char* const kNoDebit = "Chöa nhaäp taøi khoaûn nôï!";
const char* const kDebitParent = "Taøi khoaûn nôï phaûi laø taøi khoaûn con";
const char* const kCreditParent = "Taøi khoaûn coù phaûi laø taøi khoaûn con";
const char* const kForeignNeedsAmount = "Ñònh khoaûn ngoaïi teä phaûi coù soá tieàn ngoaïi teä!";
const char* const kDomesticNoAmount = "Ñònh khoaûn noäi teä khoâng coù soá tieàn ngoaïi teä!";
const char* const kForeignCustomer = "Khaùch haøng ngoaïi teä phaûi coù soá tieàn ngoaïi teä!";
const char* const kNeedsCustomer = "Chöùng töø phaûi coù maõ khaùch haøng!";
const char* const kUnbalanced = "Soá tieàn nôï coù khoâng caân baèng";

using VK = VoucherKind;
// Rows with both accounts blank show which side a kind tests first. Most refusals meet the rules
// tested earlier, so the expected message belongs to one rule. For a receipt, NN on 1111/131
// without a foreign amount is refused, yet 1111/515 is saved because the exchange gain account is
// exempt. A foreign amount of 5 on 1111/5111 is refused for VN and accepted for NN. Zero amounts
// and the same account on both sides are accepted as well.
const SaveCase kSaveCases[] = {
    // Cash receipt: credit tested before debit; the debit on the cash account.
    {VK::PT, "", "", 1, 1, 0, "", kNoCredit},
    {VK::PT, "", "5111", 1, 1, 0, "", kNoDebit},
    {VK::PT, "111", "511", 1, 1, 0, "", kDebitParent},
    {VK::PT, "1111", "511", 1, 1, 0, "", kCreditParent},
    {VK::PT, "9999", "5111", 1, 1, 0, "", kDebitParent},  // not in the chart
    {VK::PT, "1111", "51", 1, 1, 0, "", kCreditParent},   // only begins 511
    {VK::PT, "1121", "5111", 1, 1, 0, "",
     "Taøi khoaûn nôï khoâng phuø hôïp vôùi taøi khoaûn thu chi!"},
    {VK::PT, "1112", "131", 1, 1, 0, "", kForeignNeedsAmount},
    {VK::PT, "1111", "5111", 1, 1, 5, "VN", kDomesticNoAmount},
    {VK::PT, "1111", "5111", 1, 1, 5, "NN", ""},
    {VK::PT, "1111", "131", 1, 1, 0, "NN", kForeignCustomer},
    {VK::PT, "1111", "515", 1, 1, 0, "NN", ""},
    {VK::PT, "1111", "5111", 100, 90, 0, "", kUnbalanced},
    {VK::PT, " 1111 ", "5111 ", 100, 100, 0, "", ""},
    {VK::PT, "1111", "1111", 0, 0, 0, "", ""},
    // Cash payment: the credit on the cash account.
    {VK::PC, "", "", 1, 1, 0, "", kNoCredit},
    {VK::PC, "6421", "1121", 1, 1, 0, "",
     "Taøi khoaûn coù khoâng phuø hôïp vôùi taøi khoaûn thu chi"},
    {VK::PC, "1121", "1111", 1, 1, 0, "", ""},
    // Bank credit note: debit on the bank, (b) credit not on cash.
    {VK::BC, "1111", "5111", 1, 1, 0, "",
     "Taøi khoaûn nôï khoâng phuø hôïp vôùi taøi khoaûn tieàn gôûi!"},
    {VK::BC, "1121", "1111", 1, 1, 0, "",
     "Taøi khoaûn coù khoâng phuø hôïp, haõy laäp phieáu chi!"},
    {VK::BC, "1122", "131", 1, 1, 0, "", kForeignNeedsAmount},
    {VK::BC, "1121", "131", 7, 7, 0, "", ""},
    // Bank debit note: debit tested before credit; credit on the bank, (b) debit not on cash.
    {VK::BN, "", "", 1, 1, 0, "", kNoDebit},
    {VK::BN, "331", "", 1, 1, 0, "", kNoCredit},
    {VK::BN, "1111", "1111", 1, 1, 0, "",
     "Taøi khoaûn coù khoâng phuø hôïp vôùi taøi khoaûn tieàn gôûi"},
    {VK::BN, "1111", "1121", 1, 1, 0, "",
     "Taøi khoaûn nôï khoâng phuø hôïp, haõy laäp phieáu thu!"},
    {VK::BN, "331", "1121", 1, 1, 0, "NN", kForeignCustomer},
    {VK::BN, "331", "1121", 1, 1, 0, "", ""},
    // Credit sale: neither side on cash or bank; the foreign customer on the receivable only.
    {VK::BT, "", "", 1, 1, 0, "", kNoCredit},
    {VK::BT, "1111", "5111", 1, 1, 0, "", "Taøi khoaûn nôï khoâng phuø hôïp! "},
    {VK::BT, "131", "1121", 1, 1, 0, "", "Taøi khoaûn coù khoâng phuø hôïp! "},
    {VK::BT, "131", "5111", 1, 1, 0, "NN", kForeignCustomer},
    {VK::BT, "6421", "5111", 1, 1, 0, "NN", ""},
    {VK::BT, "131", "515", 1, 1, 0, "NN", ""},
    {VK::BT, "131", "5111", 5, 4, 0, "", kUnbalanced},
    // Credit purchase: the foreign customer on the payable only.
    {VK::MT, "1561", "1112", 1, 1, 0, "", "Taøi khoaûn coù khoâng phuø hôïp! "},
    {VK::MT, "1561", "331", 1, 1, 0, "NN", kForeignCustomer},
    {VK::MT, "331", "5111", 1, 1, 0, "NN", ""},
    {VK::MT, "1561", "331", 1, 1, 0, "", ""},
    // Other voucher: no cash rule; the receivable and payable accounts need a customer.
    {VK::PK, "", "", 1, 1, 0, "", kNoCredit},
    {VK::PK, "1111", "5111", 1, 1, 0, "", ""},
    {VK::PK, "131", "5111", 1, 1, 0, "", kNeedsCustomer},
    {VK::PK, "6421", "331", 1, 1, 0, "", kNeedsCustomer},
    {VK::PK, "6421", "5111", 1, 1, 0, "NN", kForeignCustomer},
    {VK::PK, "6421", "635", 1, 1, 0, "NN", ""},
    {VK::PK, "131", "5111", 1, 2, 0, "VN", kUnbalanced},
    {VK::PK, "131", "5111", 2, 2, 0, "VN", ""},
};

// LineFixture is not itself a GoogleTest class, which lets it be joined here with SaveCase and
// elsewhere with VoucherKind as the parameter.
class LineSaveTest : public LineFixture, public ::testing::TestWithParam<SaveCase> {};

TEST_P(LineSaveTest, RefusesInTheKindsOrderOrSavesTheStampedLine) {
    const SaveCase& c = GetParam();
    m_month.addVoucher(c.kind, "0007", "20240312");
    VoucherList& list = openList(c.kind);
    // An Add draft may arrive with a preset account and customer, so the fields the rules look at
    // are all overwritten below, blanks included.
    auto draft = prepareLine(list, EditMode::Add);
    ASSERT_TRUE(draft.has_value());
    draft->tkno = c.tkno;
    draft->tkco = c.tkco;
    draft->stno = c.stno;
    draft->stco = c.stco;
    draft->stnont = c.stnont;
    // Both foreign amounts are equal, so an unbalanced refusal can come only from stno and stco.
    draft->stcont = c.stnont;
    draft->makh = c.makh;
    list.seekCustomer(c.makh);  // leaving the form's customer field

    const EditResult result = saveLine(list, *draft, m_prompter);
    const auto field = std::string(data::kindInfo(c.kind).numberField);
    // A refusal must show the expected note and leave the line table without a record; the stored
    // columns are then not looked at.
    if (!c.note.empty()) {
        EXPECT_EQ(result, EditResult::Refused);
        EXPECT_EQ(lastNote(), text::vni(c.note));
        EXPECT_EQ(m_prompter.notes().back().mode, 301);
        EXPECT_EQ(list.ctct().recordCount(), 0u);
        return;
    }
    EXPECT_EQ(result, EditResult::Saved);
    EXPECT_TRUE(m_prompter.notes().empty());
    // The line is saved through the open list, so the list is closed and released before the
    // columns are read from the month.
    ASSERT_TRUE(list.close().isOk());
    m_list.reset();
    EXPECT_EQ(m_month.column("CTCT", field), std::vector<std::string>{"0007"});
    // Accounts are stored trimmed and filled to eight characters: " 1111 " becomes "1111" and four
    // blanks.
    EXPECT_EQ(m_month.column("CTCT", "tkno"),
              std::vector<std::string>{text::padRight(text::trimmed(c.tkno), 8)});
    EXPECT_EQ(m_month.column("CTCT", "tkco"),
              std::vector<std::string>{text::padRight(text::trimmed(c.tkco), 8)});
    // Stamped at once, before the line list closes.
    EXPECT_EQ(m_month.column("CTCT", "loaict"),
              std::vector<std::string>{std::string(data::kindInfo(c.kind).lineCode)});
    // The number and date come from the voucher header, as the draft was given neither by this
    // test.
    EXPECT_EQ(m_month.column("CTCT", "soct"), std::vector<std::string>{"0007"});
    EXPECT_EQ(m_month.column("CTCT", "ngayct"), std::vector<std::string>{"20240312"});
    EXPECT_EQ(m_month.column("CTCT", "sapxep"),
              std::vector<std::string>{std::string(data::kindInfo(c.kind).sortCode)});
}

// Many cases share a kind, so the index is appended to keep the names unique, as in PT_0 and PT_1.
std::string saveCaseName(const ::testing::TestParamInfo<SaveCase>& info) {
    return std::string(data::kindInfo(info.param.kind).code) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, LineSaveTest, ::testing::ValuesIn(kSaveCases), saveCaseName);

std::string kindName(const ::testing::TestParamInfo<VoucherKind>& info) {
    return std::string(data::kindInfo(info.param).code);
}

// Base of the tests that must hold for a kind as a whole, whatever its account rules.
class LineKindTest : public LineFixture, public ::testing::TestWithParam<VoucherKind> {
  protected:
    const data::VoucherKindInfo& info() const { return data::kindInfo(GetParam()); }
    std::string field() const { return std::string(info().numberField); }
};

TEST_P(LineKindTest, NoCurrentVoucherOrLineOpensNothing) {
    // Without any voucher there is nothing to attach a line to, so even Add gives no draft.
    VoucherList& empty = openList(GetParam());
    EXPECT_FALSE(prepareLine(empty, EditMode::Add).has_value());
    m_list.reset();
    m_month.addVoucher(GetParam(), "0001");
    VoucherList& list = openList(GetParam());
    // Now there is a voucher but no line: Edit gives no draft, and deleting returns without
    // asking.
    EXPECT_FALSE(prepareLine(list, EditMode::Edit).has_value());
    deleteLine(list, m_prompter, "t");
    EXPECT_TRUE(m_prompter.boxes().empty());
}

TEST_P(LineKindTest, ANewLineTakesTheCustomerActivityAndPresetAccount) {
    m_month.addVoucher(GetParam(), "0001", "20240310", {{"makh", "VN"}});
    VoucherList& list = openList(GetParam());
    auto first = prepareLine(list, EditMode::Add);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->makh, "VN");  // the voucher's customer when there is no line
    EXPECT_EQ(first->number, "0001");
    EXPECT_EQ(first->caption, text::tcvn3(lineKind(GetParam()).addCaption));
    // The preset sits on the side the kind's own account belongs to: debit for receipts, bank
    // credits and credit sales, credit for payments, bank debits and credit purchases. PK has no
    // such account and presets nothing.
    const std::map<VoucherKind, std::pair<std::string, std::string>> preset = {
        {VoucherKind::PT, {"1111", ""}}, {VoucherKind::PC, {"", "1111"}},
        {VoucherKind::BC, {"1121", ""}}, {VoucherKind::BN, {"", "1121"}},
        {VoucherKind::BT, {"131", ""}},  {VoucherKind::MT, {"", "331"}},
        {VoucherKind::PK, {"", ""}}};
    EXPECT_EQ(first->tkno, preset.at(GetParam()).first);
    EXPECT_EQ(first->tkco, preset.at(GetParam()).second);

    m_list.reset();
    // The line has another customer than the voucher, NN against VN, so the next draft shows which
    // of the two is preferred. The list was released before this row is added.
    m_month.addLine(GetParam(), "0001",
                    {{"tkno", "6421"},
                     {"tkco", "331"},
                     {"makh", "NN"},
                     {"mahd", "A1"},
                     {"diengiai", "x"},
                     {"stno", "5"}});
    VoucherList& again = openList(GetParam());
    auto next = prepareLine(again, EditMode::Add);
    ASSERT_TRUE(next.has_value());
    // Once there is a line, its customer wins over the voucher's.
    EXPECT_EQ(next->makh, "NN");
    // The activity code is carried over from the previous line except for PK, which starts blank.
    EXPECT_EQ(next->mahd, GetParam() == VoucherKind::PK ? "" : "A1");
    // Amounts and description belong to a single line and start empty in the next one.
    EXPECT_TRUE(next->stno.isZero());
    EXPECT_EQ(next->diengiai, "");
    // Edit loads the current line itself, including the accounts and the amount that Add does not
    // copy.
    auto edit = prepareLine(again, EditMode::Edit);
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->tkno, "6421");
    EXPECT_EQ(edit->stno, Decimal(5));
    EXPECT_EQ(edit->caption, text::tcvn3(lineKind(GetParam()).editCaption));
}

TEST_P(LineKindTest, EditRewritesTheRememberedLine) {
    m_month.addVoucher(GetParam(), "0001");
    m_month.addLine(GetParam(), "0001", {{"tkno", "6421"}, {"tkco", "331"}, {"makh", "VN"}});
    m_month.addLine(GetParam(), "0001", {{"tkno", "6422"}, {"tkco", "331"}, {"makh", "VN"}});
    VoucherList& list = openList(GetParam());
    // Moves to the second line, so the test can tell the edited line from the first one.
    list.ctct().skip(1);
    auto draft = prepareLine(list, EditMode::Edit);
    ASSERT_TRUE(draft.has_value());
    // A line every kind accepts.
    const std::map<VoucherKind, std::pair<std::string, std::string>> pair = {
        {VoucherKind::PT, {"1111", "5111"}}, {VoucherKind::PC, {"6421", "1111"}},
        {VoucherKind::BC, {"1121", "5111"}}, {VoucherKind::BN, {"6421", "1121"}},
        {VoucherKind::BT, {"131", "5111"}},  {VoucherKind::MT, {"1561", "331"}},
        {VoucherKind::PK, {"6421", "331"}}};
    // The stored pair 6421/331 would break the cash and bank rules of some kinds, so it is
    // replaced by one that the kind accepts.
    draft->tkno = pair.at(GetParam()).first;
    draft->tkco = pair.at(GetParam()).second;
    draft->stno = draft->stco = 70;
    ASSERT_EQ(saveLine(list, *draft, m_prompter), EditResult::Saved) << lastNote();
    ASSERT_TRUE(list.close().isOk());
    m_list.reset();
    // Two rows remain, the first untouched and the second with the new account: the save replaced
    // the line and added none.
    EXPECT_EQ(m_month.column("CTCT", "tkno"),
              (std::vector<std::string>{"6421    ", text::padRight(pair.at(GetParam()).first, 8)}));
    EXPECT_EQ(text::trimmed(m_month.column("CTCT", "stno")[1]), "70");
    // Still blank, not 0, because nothing has written an amount to the first line.
    EXPECT_EQ(text::trimmed(m_month.column("CTCT", "stno")[0]), "");
}

TEST_P(LineKindTest, DeleteAsksAndMovesToTheNextLine) {
    m_month.addVoucher(GetParam(), "0001");
    // The credit accounts differ because the question names the line by its credit account, and
    // they also show which line is current afterwards.
    for (const char* credit : {"331", "3331", "511"})
        m_month.addLine(GetParam(), "0001", {{"tkno", "6421"}, {"tkco", credit}});
    VoucherList& list = openList(GetParam());
    // No must leave the three lines as they are, with 331 still current for the second attempt.
    m_prompter.queueAnswer(kAnswerNo);
    deleteLine(list, m_prompter, "t");
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes()[0].text,
              text::vni("Baïn coù chaéc chaén muoán xoaù chi tieát: 331 khoâng?"));
    EXPECT_EQ(m_prompter.boxes()[0].mode, 222);
    EXPECT_EQ(list.ctct().count(), 3u);
    m_prompter.queueAnswer(kAnswerYes);
    deleteLine(list, m_prompter, "t");
    EXPECT_EQ(list.ctct().count(), 2u);
    EXPECT_EQ(text::trimmed(list.ctct().getString("tkco")), "3331");
    // Steps from 3331 to 511, the last of the two lines left.
    list.ctct().skip(1);
    m_prompter.queueAnswer(kAnswerYes);
    deleteLine(list, m_prompter, "t");  // the last line: the previous one becomes current
    EXPECT_EQ(text::trimmed(list.ctct().getString("tkco")), "3331");
}

TEST_P(LineKindTest, ListTitleCarriesTheNumber) {
    m_month.addVoucher(GetParam(), "0042");
    VoucherList& list = openList(GetParam());
    const LineKind& kind = lineKind(GetParam());
    // The number goes between the title and the legend as it is stored; only the two texts are
    // converted.
    EXPECT_EQ(lineListTitle(list),
              text::tcvn3(kind.listTitle) + "0042" + text::tcvn3(kind.listLegend));
}

// PK takes part here, unlike in the invoice tests.
INSTANTIATE_TEST_SUITE_P(EveryKind, LineKindTest,
                         ::testing::Values(VoucherKind::PT, VoucherKind::PC, VoucherKind::BC,
                                           VoucherKind::BN, VoucherKind::BT, VoucherKind::MT,
                                           VoucherKind::PK),
                         kindName);

// Closing the line list, for every kind: the header's totals, currency, reason and flag.
struct CloseCase {
    // The header holds what is stored before closing, including invoice totals; the last five
    // strings are the values expected afterwards. dvnt is compared untrimmed, so a missing
    // currency is written as three blanks.
    std::string name;
    std::vector<testing::Fields> lines;
    testing::Fields header;
    std::string sotien, sotiennt, dvnt, lydo, ks;
};

// Takes the kind as parameter and runs the whole set of closing cases inside one test.
class LineCloseTest : public LineFixture, public ::testing::TestWithParam<VoucherKind> {};

TEST_P(LineCloseTest, WritesTheHeaderTotalsAndStampsEveryLine) {
    // The invoice side of the comparison is tienhang + thuevat, here 400 + 100 = 500. Against no
    // lines that gives flag 1, against 300 + 200 it gives 0, and -500 against 500 also gives 0. An
    // empty reason is filled from the first line's description, while "own" is kept. In the last
    // case 1.5 + 2.25 = 3.75, and EUR stays the currency because the JPY line has no foreign
    // amount.
    const std::vector<CloseCase> cases = {
        {"no lines", {}, {{"lydo", "kept"}}, "0", "0", "   ", "kept", "0"},
        {"no lines, invoices",
         {},
         {{"tienhang", "400"}, {"thuevat", "100"}},
         "0",
         "0",
         "   ",
         "",
         "1"},
        {"two lines and the first description",
         {{{"stco", "300"}, {"diengiai", "first"}}, {{"stco", "200"}, {"diengiai", "second"}}},
         {{"tienhang", "400"}, {"thuevat", "100"}},
         "500",
         "0",
         "   ",
         "first",
         "0"},
        {"-500 against invoices of 500",
         {{{"stco", "-500"}}},
         {{"tienhang", "500"}},
         "-500",
         "0",
         "   ",
         "",
         "0"},
        {"mismatch",
         {{{"stco", "1100000"}}},
         {{"tienhang", "1000000"}},
         "1100000",
         "0",
         "   ",
         "",
         "1"},
        {"invoices cancel out",
         {{{"stco", "9"}}},
         {{"tienhang", "100"}, {"thuevat", "-100"}},
         "9",
         "0",
         "   ",
         "",
         "0"},
        {"last foreign currency",
         {{{"stco", "10"}, {"stcont", "1.5"}, {"stnont", "1.5"}, {"dvnt", "USD"}},
          {{"stco", "20"}, {"stcont", "2.25"}, {"stnont", "2.25"}, {"dvnt", "EUR"}},
          {{"stco", "30"}, {"dvnt", "JPY"}}},
         {{"lydo", "own"}},
         "60",
         "3.75",
         "EUR",
         "own",
         "0"},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own month, so row 0 is always voucher 0003 and row 1 is voucher 0004.
        VoucherMonth month;
        month.addVoucher(GetParam(), "0003", "20240311", c.header);
        month.addVoucher(GetParam(), "0004", "20240312");
        for (const auto& line : c.lines) month.addLine(GetParam(), "0003", line);
        // Added after the lines of 0003, so it is the last row of the line table. Its 77 must not
        // reach the totals of 0003.
        month.addLine(GetParam(), "0004", {{"stco", "77"}});  // another voucher's line
        auto opened = VoucherList::open(month.dataFolder(), month.period(), GetParam());
        ASSERT_TRUE(opened.isOk()) << opened.message();
        VoucherList& list = **opened;
        // Puts the list on voucher 0003; followCurrent has to come after the move and before
        // closeLines, which works on the current voucher.
        list.ct().goTop();
        list.followCurrent();
        ASSERT_TRUE(closeLines(list).isOk());
        ASSERT_TRUE(list.close().isOk());

        const auto& info = data::kindInfo(GetParam());
        EXPECT_EQ(text::trimmed(month.column("CT", "sotien")[0]), c.sotien);
        // Compared as numbers, so the decimals the field is stored with make no difference.
        EXPECT_EQ(text::Decimal::parse(text::trimmed(month.column("CT", "sotiennt")[0])),
                  text::Decimal::parse(c.sotiennt));
        EXPECT_EQ(month.column("CT", "dvnt")[0], c.dvnt);
        EXPECT_EQ(text::trimmed(month.column("CT", "lydo")[0]), c.lydo);
        EXPECT_EQ(text::trimmed(month.column("CT", "ks")[0]), c.ks);
        // Blank and not 0: closing one voucher leaves the header of the other unwritten.
        EXPECT_EQ(text::trimmed(month.column("CT", "sotien")[1]), "");  // another voucher's
        const auto codes = month.column("CTCT", "loaict");
        const auto sorts = month.column("CTCT", "sapxep");
        const auto dates = month.column("CTCT", "ngayct");
        // The first rows belong to voucher 0003 in the order they were added. With no lines the
        // loop does not run.
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(codes[i], info.lineCode);
            EXPECT_EQ(sorts[i], info.sortCode);
            EXPECT_EQ(dates[i], "20240311");
        }
        // The last row is the line of 0004, whose code must still be two blanks because only the
        // current voucher's lines are stamped.
        EXPECT_EQ(codes.back(), "  ");
    }
}

// The number KC01 is not made of digits only, and the line already has a code and a date of its
// own before closing.
TEST(LineClosing, AClosingEntryOfTheOtherVoucherIsStampedAndTotalled) {
    VoucherMonth month;
    month.addVoucher(VoucherKind::PK, "KC01", "20240331");
    month.addLine(VoucherKind::PK, "KC01",
                  {{"loaict", "TH"},
                   {"ngayct", "20240331"},
                   {"tkno", "911"},
                   {"tkco", "632"},
                   {"stno", "700"},
                   {"stco", "700"},
                   {"diengiai", "Ket chuyen"}});
    auto opened = VoucherList::open(month.dataFolder(), month.period(), VoucherKind::PK);
    ASSERT_TRUE(opened.isOk()) << opened.message();
    // The later steps act on the current voucher, so the test stops here if opening did not land
    // on KC01.
    ASSERT_EQ((*opened)->currentNumber(), "KC01");
    ASSERT_TRUE(closeLines(**opened).isOk());
    ASSERT_TRUE((*opened)->close().isOk());
    // The line had neither a number nor a sort code; closing supplies both, the number from its
    // voucher.
    EXPECT_EQ(month.column("CTCT", "soct"), std::vector<std::string>{"KC01"});
    EXPECT_EQ(month.column("CTCT", "sapxep"), std::vector<std::string>{"07"});
    EXPECT_EQ(text::trimmed(month.column("CT", "sotien")[0]), "700");
    // The header had no reason, so it takes the description of its first line.
    EXPECT_EQ(text::trimmed(month.column("CT", "lydo")[0]), "Ket chuyen");
}

// The same seven kinds as above, since totals and stamps must follow one rule for all of them.
INSTANTIATE_TEST_SUITE_P(EveryKind, LineCloseTest,
                         ::testing::Values(VoucherKind::PT, VoucherKind::PC, VoucherKind::BC,
                                           VoucherKind::BN, VoucherKind::BT, VoucherKind::MT,
                                           VoucherKind::PK),
                         kindName);

}  // namespace
}  // namespace quvel::vouchers
