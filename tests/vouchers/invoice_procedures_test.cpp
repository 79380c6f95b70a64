/*
 * Runs the invoice procedures of a voucher against real tables for six voucher kinds. A
 * VoucherMonth writes voucher and invoice rows, a VoucherList is opened on the same data folder,
 * and the prepare, save, delete and close procedures then work through that list. A
 * ScriptedPrompter supplies queued answers and records the notes and boxes shown. Tests of the
 * closing step read results back from the month's columns, so the list must be closed first. Sales
 * and purchase kinds share most tests and branch on sales() where their rules differ.
 */
#include "vouchers/invoice_procedures.h"

#include <gtest/gtest.h>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "support/scripted_prompter.h"
#include "vouchers/header_procedures.h"
#include "vouchers/invoice_kind.h"
#include "support/voucher_month.h"

namespace quvel::vouchers {
namespace {

using data::VoucherKind;
using testing::Fields;
using testing::ScriptedPrompter;
using testing::VoucherMonth;
using text::Decimal;

// Names a test instance by its kind code. GoogleTest needs these names to be unique and made of
// letters, digits or underscores, so a kind code has to meet that too.
std::string kindName(const ::testing::TestParamInfo<VoucherKind>& info) {
    return std::string(data::kindInfo(info.param).code);
}

// Holds one month, one prompter and at most one open list for the kind under test.
class InvoiceTest : public ::testing::TestWithParam<VoucherKind> {
  protected:
    InvoiceTest() { m_month.setClosingDay(31); }
    // Drops the list still held before opening the same tables again, so the fixture never has two
    // lists on them. The returned reference is valid only until m_list is reset or this is called
    // again.
    VoucherList& openList() {
        m_list.reset();
        auto opened = VoucherList::open(m_month.dataFolder(), m_month.period(), GetParam());
        EXPECT_TRUE(opened.isOk()) << opened.message();
        if (opened) m_list = std::move(*opened);
        return *m_list;
    }
    // Dereferences the invoiceKind entry, so it works only for kinds that have one.
    bool sales() const { return invoiceKind(GetParam())->salesSide; }
    // Gives the stem of the invoice table that belongs to the kind, which differs between the
    // sales and the purchase side.
    std::string stem() const {
        return std::string(data::invoiceTableStem(data::kindInfo(GetParam()).invoiceTable));
    }
    // The header's field after closing the list of voucher 0001.
    std::string closeAndRead(std::string_view field) {
        // The totals are written into the header first, then the list is closed and released, and
        // only then is the column read. Index 0 is the first voucher row, so the voucher under
        // test must be the first one added.
        VoucherList& list = openList();
        EXPECT_TRUE(closeInvoices(list).isOk());
        EXPECT_TRUE(list.close().isOk());
        m_list.reset();
        return m_month.column("CT", field)[0];
    }
    // Returns an empty string when nothing was shown, so a missing note fails the comparison
    // instead of reading past an empty vector.
    std::string lastNote() const {
        return m_prompter.notes().empty() ? "" : m_prompter.notes().back().text;
    }

    // Declared before the list, so on destruction the list goes first, while the month it was
    // opened on still exists.
    VoucherMonth m_month;
    ScriptedPrompter m_prompter;
    std::unique_ptr<VoucherList> m_list;
};

TEST_P(InvoiceTest, ThreeInvoicesMakeTheFiftyCharacterTextAndTheCount) {
    m_month.addVoucher(GetParam(), "0001", "20240311", {{"sotien", "-600"}});
    // Three invoices of 100 + 100 = 200 make 600, the absolute value of the voucher's -600. No
    // tongcong is passed here; the closing step is expected to supply it.
    for (const char* number : {"123", "124", "45"})
        m_month.addInvoice(
            GetParam(), "0001",
            {{"sohd", number}, {"loaihd", "GTKT"}, {"tienhang", "100"}, {"thuevat", "100"}});
    m_month.addInvoice(GetParam(), "0001",
                       {{"sohd", "9"}, {"loaihd", "GNT"}});  // zero: not counted
    // The prefix takes 10 bytes, the numbers 12 and the blanks 23, which puts the bracket at byte
    // 46. The count is right-aligned in three places, giving 45 + 5 = 50.
    const std::string expected =
        text::vni("Hoaù ñôn: ") + "123, 124, 45" + std::string(23, ' ') + "(  3)";
    ASSERT_EQ(expected.size(), 50u);
    EXPECT_EQ(closeAndRead("ctkemtheo"), text::padRight(expected, 60));
    // Here the count is right-aligned in four places, not three: 13 + 4 + 3 + 1 = 21 bytes.
    const std::string count = text::vni("Toång coäng (") + "   3" + text::vni(" HÑ") + ")";
    ASSERT_EQ(count.size(), 21u);
    EXPECT_EQ(m_month.column("CT", "tong_sohd")[0], count);
    EXPECT_EQ(text::trimmed(m_month.column("CT", "tienhang")[0]), "300");
    EXPECT_EQ(text::trimmed(m_month.column("CT", "thuevat")[0]), "300");
    EXPECT_EQ(text::trimmed(m_month.column("CT", "tongcong")[0]), "600");
    EXPECT_EQ(text::trimmed(m_month.column("CT", "ks")[0]), "0");  // -600 against 600
    const auto& info = data::kindInfo(GetParam());
    // Four values, not three: the zero invoice is left out of the count and the text but is still
    // stamped with the voucher's code, number and date.
    EXPECT_EQ(m_month.column(stem(), "loaict"),
              std::vector<std::string>(4, std::string(info.lineCode)));
    EXPECT_EQ(m_month.column(stem(), "soct"), std::vector<std::string>(4, "0001"));
    EXPECT_EQ(m_month.column(stem(), "ngayct"), std::vector<std::string>(4, "20240311"));
    EXPECT_EQ(text::trimmed(m_month.column(stem(), "tongcong")[0]), "200");
}

TEST_P(InvoiceTest, HeaderFlagAndTextFollowTheCases) {
    // ks is the expected mismatch flag, and textWritten tells whether closing replaces the
    // header's text.
    struct Case {
        std::string name;
        Fields header;
        std::vector<Fields> invoices;
        std::string ks;
        bool textWritten;
    };
    // The text is written only when an invoice has a total other than zero, so 100 and -100 leave
    // the typed text alone. The flag also needs an invoice total: 500 with no invoices gives 0,
    // while 2200000 against 2000000 gives 1.
    const std::vector<Case> cases = {
        {"no invoices", {{"sotien", "500"}, {"ctkemtheo", "typed"}}, {}, "0", false},
        {"only cancelled", {{"ctkemtheo", "typed"}}, {{{"sohd", "1"}}}, "0", false},
        {"amounts cancelling out",
         {{"ctkemtheo", "typed"}},
         {{{"sohd", "1"}, {"tienhang", "100"}, {"thuevat", "-100"}}},
         "0",
         false},
        {"mismatch",
         {{"sotien", "2200000"}},
         {{{"sohd", "1"}, {"tienhang", "2000000"}}},
         "1",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh month for each case keeps the case's voucher at row 0.
        VoucherMonth month;
        month.addVoucher(GetParam(), "0001", "20240311", c.header);
        for (const auto& invoice : c.invoices) month.addInvoice(GetParam(), "0001", invoice);
        auto opened = VoucherList::open(month.dataFolder(), month.period(), GetParam());
        ASSERT_TRUE(opened.isOk());
        ASSERT_TRUE(closeInvoices(**opened).isOk());
        ASSERT_TRUE((*opened)->close().isOk());
        EXPECT_EQ(text::trimmed(month.column("CT", "ks")[0]), c.ks);
        EXPECT_EQ(text::trimmed(month.column("CT", "ctkemtheo")[0]) == "typed", !c.textWritten);
        if (!c.textWritten) {
            // The count text follows the same condition as the invoice text, so it stays blank
            // here.
            EXPECT_EQ(text::trimmed(month.column("CT", "tong_sohd")[0]), "");
        }
    }
}

TEST_P(InvoiceTest, PurchaseTextIsNamedByTheFirstCountedType) {
    if (sales()) GTEST_SKIP() << "sales invoices are always named invoices";
    struct Case {
        std::string first, second, prefix;
    };
    // The second type differs from the first to show that it has no say in the prefix. A blank
    // type and the incomplete code G both fall back to the general prefix.
    for (const Case& c :
         {Case{"GTKT", "GNT", "Hoaù ñôn: "}, Case{"GNT", "GTKT", "Giaáy noäp tieàn: "},
          Case{"BL", "", "Bieân lai: "}, Case{"TKHQ", "", "Tôø khai HQ: "},
          Case{"", "GTKT", "Soá CT: "}, Case{"G", "", "Soá CT: "}}) {
        SCOPED_TRACE(c.first);
        VoucherMonth month;
        month.addVoucher(GetParam(), "0001");
        // If zero invoices were not skipped, this first row would turn the prefix into the receipt
        // one and put 7 in the list.
        month.addInvoice(GetParam(), "0001", {{"sohd", "7"}, {"loaihd", "BL"}});  // zero, skipped
        month.addInvoice(GetParam(), "0001",
                         {{"sohd", "8"}, {"loaihd", c.first}, {"tienhang", "1"}});
        // Only the VAT is filled, which is enough for the invoice to be counted.
        month.addInvoice(GetParam(), "0001",
                         {{"sohd", "9"}, {"loaihd", c.second}, {"thuevat", "1"}});
        auto opened = VoucherList::open(month.dataFolder(), month.period(), GetParam());
        ASSERT_TRUE(opened.isOk());
        ASSERT_TRUE(closeInvoices(**opened).isOk());
        ASSERT_TRUE((*opened)->close().isOk());
        // Compares just the prefix and the four bytes of "8, 9", leaving the padding and the count
        // out of this test.
        EXPECT_EQ(month.column("CT", "ctkemtheo")[0].substr(0, text::vni(c.prefix).size() + 4),
                  text::vni(c.prefix) + "8, 9");
    }
}

TEST_P(InvoiceTest, ANewLineTakesItsDefaults) {
    m_month.addVoucher(GetParam(), "0001", "20240311", {{"makh", "KH1"}});
    VoucherList& list = openList();
    // With no earlier invoice, the date and the customer come from the voucher header.
    auto first = prepareInvoice(list, EditMode::Add);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->ngayhd, Date(2024, 3, 11));
    EXPECT_EQ(first->makh, "KH1");
    EXPECT_EQ(first->khaithue, "C");
    EXPECT_EQ(first->caption, text::tcvn3(invoiceKind(GetParam())->addCaption));
    EXPECT_EQ(first->loaihd, sales() ? "01GTKT" : "");
    EXPECT_EQ(first->manhom, sales() ? "HH10" : "");
    EXPECT_EQ(first->phanloai, sales() ? "" : "01");
    // There is no invoice to edit yet, so no draft is returned.
    EXPECT_FALSE(prepareInvoice(list, EditMode::Edit).has_value());
    m_list.reset();

    // The list was released above, so this row is added with no list open. Its values differ from
    // the voucher's and from the fixed defaults, which shows where the next draft takes each one
    // from.
    m_month.addInvoice(GetParam(), "0001",
                       {{"sohd", "5"},
                        {"loaihd", "GNT"},
                        {"manhom", "DV"},
                        {"ngayhd", "20240301"},
                        {"makh", "KH2"},
                        {"khaithue", "K"},
                        {"tienhang", "1"}});
    VoucherList& again = openList();
    auto next = prepareInvoice(again, EditMode::Add);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->ngayhd, Date(2024, 3, 1));
    EXPECT_EQ(next->makh, "KH2");
    EXPECT_EQ(next->khaithue, "K");
    // The purchase side carries the type and group over from the previous invoice; the sales side
    // starts again from its fixed defaults.
    EXPECT_EQ(next->loaihd, sales() ? "01GTKT" : "GNT");
    EXPECT_EQ(next->manhom, sales() ? "HH10" : "DV");
    // The number is not carried over, unlike the date and the customer.
    EXPECT_EQ(next->sohd, "");
}

TEST_P(InvoiceTest, SaveRefusesABlankNumberAndAZeroInvoice) {
    m_month.addVoucher(GetParam(), "0001");
    VoucherList& list = openList();
    auto draft = prepareInvoice(list, EditMode::Add);
    ASSERT_TRUE(draft.has_value());
    // The draft has neither number nor amounts, and the note shows that the number is tested
    // first.
    EXPECT_EQ(saveInvoice(list, *draft, m_prompter, "t"), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Chöa nhaäp soá hoùa ñôn"));

    draft->sohd = " 77 ";
    // On the sales side the message is itself a box that takes an answer, and a second box then
    // asks about cancelling. Answering No to that one refuses the save. The purchase side shows
    // the message as a note only and needs no answers.
    if (sales()) m_prompter.queueAnswers({kAnswerYes, kAnswerNo});  // the message, the question
    EXPECT_EQ(saveInvoice(list, *draft, m_prompter, "t"), EditResult::Refused);
    EXPECT_EQ(lastNote(), text::vni("Chöa nhaäp tieàn haøng hoaëc VAT"));
    EXPECT_EQ(m_prompter.notes().back().mode, 301);
    if (sales()) {
        ASSERT_EQ(m_prompter.boxes().size(), 2u);
        EXPECT_EQ(m_prompter.boxes()[0].text, text::vni("Chöa nhaäp tieàn haøng hoaëc VAT"));
        // The number was typed as " 77 " but is shown trimmed.
        EXPECT_EQ(m_prompter.boxes()[1].text,
                  text::vni("Baïn coù muoán keâ khai huûy hoùa ñôn: 77 naøy khoâng?"));
        EXPECT_EQ(m_prompter.boxes()[1].mode, 222);
    } else {
        EXPECT_TRUE(m_prompter.boxes().empty());
    }
    EXPECT_EQ(list.ctcthd()->recordCount(), 0u);
    // Amounts that add up to zero: refused on the purchase side, an ordinary invoice on the
    // sales side.
    draft->tienhang = 100;
    draft->thuevat = -100;
    // Remembers the box count, because neither side may ask anything for amounts of 100 and -100.
    const size_t boxes = m_prompter.boxes().size();
    EXPECT_EQ(saveInvoice(list, *draft, m_prompter, "t"),
              sales() ? EditResult::Saved : EditResult::Refused);
    EXPECT_EQ(m_prompter.boxes().size(), boxes);
    if (sales()) {
        // Saved without the cancellation mark, although its total is zero.
        EXPECT_EQ(text::trimmed(list.ctcthd()->getString("ghichu")), "");
    }
}

TEST_P(InvoiceTest, ACancelledSalesInvoiceIsMarkedAndAnAmountClearsTheMark) {
    if (!sales()) GTEST_SKIP() << "purchase invoices are never cancelled";
    m_month.addVoucher(GetParam(), "0001");
    VoucherList& list = openList();
    auto draft = prepareInvoice(list, EditMode::Add);
    draft->sohd = "88";
    // The first answer dismisses the missing-amount message, the second confirms the cancellation.
    m_prompter.queueAnswers({kAnswerYes, kAnswerYes});
    ASSERT_EQ(saveInvoice(list, *draft, m_prompter, "t"), EditResult::Saved);
    EXPECT_EQ(list.ctcthd()->getString("ghichu"), text::vni("Huûy"));
    // The invoice just saved is the current row, so Edit opens that one.
    auto edit = prepareInvoice(list, EditMode::Edit);
    ASSERT_TRUE(edit.has_value());
    edit->tienhang = 5;
    ASSERT_EQ(saveInvoice(list, *edit, m_prompter, "t"), EditResult::Saved);
    // Still one row: the edit rewrote the invoice instead of appending another.
    EXPECT_EQ(list.ctcthd()->count(), 1u);
    EXPECT_EQ(text::trimmed(list.ctcthd()->getString("ghichu")), "");
    EXPECT_EQ(list.ctcthd()->getNumber("tienhang"), Decimal(5));
}

TEST_P(InvoiceTest, DeleteAsksWithTheInvoiceNumber) {
    m_month.addVoucher(GetParam(), "0001");
    m_month.addInvoice(GetParam(), "0001", {{"sohd", "11"}, {"tienhang", "1"}});
    m_month.addInvoice(GetParam(), "0001", {{"sohd", "12"}, {"tienhang", "1"}});
    VoucherList& list = openList();
    // The list starts on the first invoice, so the question must name 11, and No must leave both
    // rows in place.
    m_prompter.queueAnswer(kAnswerNo);
    deleteInvoice(list, m_prompter, "t");
    EXPECT_EQ(list.ctcthd()->count(), 2u);
    EXPECT_EQ(m_prompter.boxes().back().text,
              text::vni("Baïn coù chaéc chaén muoán xoaù chi tieát: 11 khoâng?"));
    m_prompter.queueAnswer(kAnswerYes);
    deleteInvoice(list, m_prompter, "t");
    EXPECT_EQ(list.ctcthd()->count(), 1u);
    // After the deletion the next invoice is the current one.
    EXPECT_EQ(text::trimmed(list.ctcthd()->getString("sohd")), "12");
}

TEST(InvoiceClosing, TheCreditSaleNamesEachLinesGoodsGroup) {
    VoucherMonth month;
    // The first goods group of a new data set's catalog.
    auto groups = table::Table::open(table::resolveTableFile(month.dataFolder(), "NHOMDM.dbf"));
    ASSERT_TRUE(groups.isOk()) << groups.message();
    (*groups)->goTop();
    ASSERT_FALSE((*groups)->eof());
    // Code and name are read from the catalog, so the test does not depend on what its first group
    // is called.
    const std::string group = text::trimmed((*groups)->getString("manhom"));
    const std::string name = text::trimmed((*groups)->getString("tennhom"));
    // Releases the catalog table before the voucher list is opened on the same folder.
    groups->reset();
    month.addVoucher(VoucherKind::BT, "0001");
    month.addInvoice(VoucherKind::BT, "0001",
                     {{"sohd", "1"}, {"manhom", group}, {"tienhang", "5"}});
    // The stored name "old" must not survive: a group the catalog lacks gets a blank name, not its
    // previous one.
    month.addInvoice(VoucherKind::BT, "0001",
                     {{"sohd", "2"}, {"manhom", "NOWHERE"}, {"tennhom", "old"}, {"tienhang", "5"}});
    auto opened = VoucherList::open(month.dataFolder(), month.period(), VoucherKind::BT);
    ASSERT_TRUE(opened.isOk()) << opened.message();
    ASSERT_TRUE(closeInvoices(**opened).isOk());
    ASSERT_TRUE((*opened)->close().isOk());
    const auto names = month.column("HDDR", "tennhom");
    EXPECT_EQ(text::trimmed(names[0]), name);
    EXPECT_EQ(text::trimmed(names[1]), "");  // not in the catalog
}

// A kind added here needs an invoiceKind entry, because sales() dereferences it.
INSTANTIATE_TEST_SUITE_P(EveryKind, InvoiceTest,
                         ::testing::Values(VoucherKind::PT, VoucherKind::PC, VoucherKind::BC,
                                           VoucherKind::BN, VoucherKind::BT, VoucherKind::MT),
                         kindName);

}  // namespace
}  // namespace quvel::vouchers
