// The goods view of the item catalog: a new item as a copy of the current row, the save's
// refusals in their order (a duplicate before the lines), the in-use tests against every note and
// invoice line of the month, the deletes, the sale fields as stored, and the sale value's
// difference message, over the installed month with rows written in the test.
#include <gtest/gtest.h>

#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "stock/goods_catalog.h"
#include "stock/item_catalog.h"
#include "stock/receipt_cost.h"
#include "stock/item_notes.h"
#include "stock/stock_group_rows.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::stock {
namespace {

using shell::CatalogPattern;
using shell::EditMode;
using shell::EditResult;
using testing::Fields;
using text::Decimal;
using text::vni;

const data::Period kMonth{3, 2024};

const std::string& kNoCode = testing::kNoItemCode;
const std::string& kReceived = testing::kItemReceived;
const std::string& kIssued = testing::kItemIssued;
using testing::kItemTwice;

class GoodsCatalogTest : public ::testing::Test {
  protected:
    shell::CatalogPlace place() const { return {m_month.dataFolder(), kMonth}; }

    std::unique_ptr<CatalogPattern> open(bool goods = true) {
        auto opened = goods ? openGoodsCatalog(place(), m_prompter)
                            : openItemCatalog(place(), m_prompter);
        EXPECT_TRUE(opened) << opened.message();
        if (!opened) return nullptr;
        EXPECT_TRUE((*opened)->purgeBlankKeys().isOk());
        EXPECT_TRUE((*opened)->startList(shell::ListMode::Maintenance).isOk());
        return std::move(*opened);
    }
    bool seek(CatalogPattern& catalog, const char* code) {
        return catalog.table().seek(text::padRight(code, 15), table::SeekMode::Exact);
    }
    // The note the save of `code` re-coded to `to` shows; empty when it saved.
    std::string reCode(CatalogPattern& catalog, const char* code, const char* to) {
        EXPECT_TRUE(seek(catalog, code)) << code;
        auto edit = catalog.beginEdit(EditMode::Edit);
        if (!edit) return "(no edit)";
        edit->variables.setText("masp", to);
        return noteOf([&] { return catalog.save(*edit) == EditResult::Saved; });
    }
    // The note `act` shows, or empty when it showed none and succeeded.
    std::string noteOf(const std::function<bool()>& act) {
        const size_t before = m_prompter.notes().size();
        const bool done = act();
        const std::string shown =
            m_prompter.notes().size() > before ? m_prompter.notes().back().text : "";
        EXPECT_EQ(done, shown.empty()) << shown;
        return shown;
    }

    testing::VoucherMonth m_month{kMonth};
    testing::ScriptedPrompter m_prompter;
};

TEST_F(GoodsCatalogTest, ANewItemStartsAsACopyOfTheCurrentRowSoSavingItAtOnceIsADuplicate) {
    m_month.add("NLDM", {{{"masp", "A"},
                          {"tensp", "Hang A"},
                          {"manhom", "01"},
                          {"dvt", "kg"},
                          {"slt", "4"},
                          {"dongia", "10"},
                          {"thanhtien", "40"},
                          {"dongiaban", "12.5"},
                          {"thanhtienb", "50"},
                          {"ts", "10"},
                          {"ngay", "20240302"}}});
    testing::addStockGroups(m_month.dataFolder(), {{{"manhom", "01"}, {"maxl", "C"}}});
    auto goods = open();
    ASSERT_TRUE(goods);
    auto edit = goods->beginEdit(EditMode::Add);
    ASSERT_TRUE(edit);
    const shell::RecordVariables& v = edit->variables;
    EXPECT_EQ(text::trimRight(v.text("masp")) + "|" + text::trimRight(v.text("tensp")) + "|" +
                  v.text("manhom") + "|" + text::trimRight(v.text("dvt")),
              "A|Hang A|01|kg");
    for (const char* blank : {"slt", "dongia", "thanhtien", "dongiaban", "thanhtienb", "ts"})
        EXPECT_EQ(v.number(blank), Decimal()) << blank;
    EXPECT_TRUE(v.date("ngay").isBlank());
    EXPECT_EQ(edit->caption, text::tcvn3("Thªm m· hµng míi"));
    EXPECT_EQ(noteOf([&] { return goods->save(*edit) == EditResult::Saved; }), kItemTwice);
    EXPECT_EQ(goods->table().count(), 1u);

    // The stock side's new item starts blank.
    goods.reset();
    auto items = open(false);
    ASSERT_TRUE(items);
    auto blank = items->beginEdit(EditMode::Add);
    ASSERT_TRUE(blank);
    EXPECT_EQ(text::trimmed(blank->variables.text("masp") + blank->variables.text("tensp")), "");
}

TEST_F(GoodsCatalogTest, OnAnEmptyCatalogANewItemStartsBlankAndThereIsNothingToEdit) {
    m_month.add("NLDM", {{{"masp", "  "}, {"tensp", "Khong ma"}}});
    auto goods = open();
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->table().count(), 0u);  // the blank code went when the catalog opened
    EXPECT_FALSE(goods->beginEdit(EditMode::Edit).has_value());
    auto edit = goods->beginEdit(EditMode::Add);
    ASSERT_TRUE(edit);
    EXPECT_EQ(text::trimmed(edit->variables.text("masp") + edit->variables.text("tensp") +
                            edit->variables.text("manhom") + edit->variables.text("dvt")),
              "");
}

// Each item carried by the lines of one table only (or none), re-coded to a free code and to a
// code already there: the goods view tests the duplicate first, the stock side the lines first,
// and both refuse an item that any note or invoice line carries.
TEST_F(GoodsCatalogTest, ACodeIsTestedForADuplicateBeforeItsNoteAndInvoiceLines) {
    m_month.add("NLDM", {{{"masp", "RN"}}, {{"masp", "IN"}}, {{"masp", "PL"}}, {{"masp", "SL"}},
                         {{"masp", "FREE"}}, {{"masp", "E"}}});
    m_month.add("NLNK", {{{"sophieu", "0001"}, {"masp", "RN"}}});
    m_month.add("NLXK", {{{"sophieu", "0001"}, {"masp", "IN"}}});
    m_month.add("NKCT", {{{"sophieu", "00001"}, {"masp", "PL"}}});
    m_month.add("XKCT", {{{"sophieu", "00001"}, {"masp", "SL"}}});
    struct Case {
        const char* code;
        std::string toFree;      // re-coded to a free code
        std::string toExisting;  // re-coded to "E", goods view
        std::string stockSide;   // re-coded to "E", stock side
    };
    const Case cases[] = {
        {"RN", kReceived, kItemTwice, kReceived},  // only a receipt note carries it
        {"IN", kIssued, kItemTwice, kIssued},      // only an issue note
        {"PL", kReceived, kItemTwice, kReceived},  // only a purchase invoice line
        {"SL", kIssued, kItemTwice, kIssued},      // only a sales invoice line
        {"FREE", "", kItemTwice, kItemTwice},
    };
    {
        auto items = open(false);
        ASSERT_TRUE(items);
        for (const Case& c : cases) EXPECT_EQ(reCode(*items, c.code, "E"), c.stockSide) << c.code;
    }
    auto goods = open();
    ASSERT_TRUE(goods);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(reCode(*goods, c.code, "E"), c.toExisting);
        const std::string renamed = std::string(c.code) + "2";
        EXPECT_EQ(reCode(*goods, c.code, renamed.c_str()), c.toFree);
        EXPECT_EQ(seek(*goods, renamed.c_str()), c.toFree.empty());
    }
    EXPECT_EQ(goods->table().count(), 6u);
    EXPECT_EQ(reCode(*goods, "E", "   "), kNoCode);
}

TEST_F(GoodsCatalogTest, AnItemIsDeletedOnlyWhenNoNoteLineAndNoInvoiceLineCarriesIt) {
    m_month.add("NLDM", {{{"masp", "RN"}}, {{"masp", "IN"}}, {{"masp", "PL"}}, {{"masp", "SL"}},
                         {{"masp", "FREE"}}});
    m_month.add("NLNK", {{{"masp", "RN"}}});
    m_month.add("NLXK", {{{"masp", "IN"}}});
    m_month.add("NKCT", {{{"masp", "PL"}}});
    m_month.add("XKCT", {{{"masp", "SL"}}});
    auto goods = open();
    ASSERT_TRUE(goods);
    const std::pair<const char*, std::string> cases[] = {
        {"RN", kReceived}, {"IN", kIssued}, {"PL", kReceived}, {"SL", kIssued}, {"FREE", ""},
    };
    for (const auto& [code, note] : cases) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(seek(*goods, code));
        const size_t boxes = m_prompter.boxes().size();
        if (note.empty()) m_prompter.queueAnswer(kAnswerYes);
        EXPECT_EQ(noteOf([&] { return goods->remove(); }), note);
        EXPECT_EQ(m_prompter.boxes().size(), boxes + (note.empty() ? 1 : 0));
    }
    EXPECT_EQ(m_prompter.boxes().back().text,
              vni("Baïn coù chaéc chaén muoán xoùa maõ haøng FREE khoâng?"));
    EXPECT_EQ(goods->table().count(), 4u);
    EXPECT_FALSE(seek(*goods, "FREE"));
}

TEST_F(GoodsCatalogTest, TheViewWritesTheSaleFieldsAndKeepsTheCostSideAndTheWeight) {
    testing::addStockGroups(m_month.dataFolder(), {{{"manhom", "01"}, {"maxl", "C"}}});
    m_month.add("NLDM", {{{"masp", "A"}, {"dongia", "7.25"}, {"thanhtien", "29"},
                          {"slt", "4"}, {"cannang", "250"}}});
    auto goods = open();
    ASSERT_TRUE(goods);
    auto edit = goods->beginEdit(EditMode::Edit);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->caption, text::tcvn3("Söa m· hµng"));
    edit->variables.setText("tensp", "Ten moi");
    edit->variables.setText("manhom", "01");
    edit->variables.setNumber("dongiaban", *Decimal::parse("12.5"));
    edit->variables.setNumber("thanhtienb", Decimal(50));
    edit->variables.setNumber("ts", Decimal(10));
    edit->variables.setDate("ngay", Date(2024, 3, 15));
    EXPECT_EQ(goods->save(*edit), EditResult::Saved);

    auto added = goods->beginEdit(EditMode::Add);
    ASSERT_TRUE(added);
    added->variables.setText("masp", " B1 ");
    added->variables.setText("manhom", "09");  // no group's
    EXPECT_EQ(noteOf([&] { return goods->save(*added) == EditResult::Saved; }),
              text::vniMessage("Mã nhóm chưa có trong danh mục"));
    added->variables.setText("manhom", "  ");
    added->variables.setNumber("slt", Decimal(3));
    EXPECT_EQ(goods->save(*added), EditResult::Saved);

    auto stored = [&](const char* code) -> std::string {
        if (!seek(*goods, code)) return "(none)";
        table::Table& t = goods->table();
        std::string row = text::trimRight(t.getString("masp")) + "|" +
                          text::trimRight(t.getString("tensp")) + "|" + t.getString("manhom");
        for (const char* f : {"slt", "dongia", "thanhtien", "dongiaban", "thanhtienb", "ts", "cannang"})
            row += "|" + t.getNumber(f).toFixed(2);
        return row + "|" + t.getString("ngay");
    };
    EXPECT_EQ(stored("A"), "A|Ten moi|01|4.00|7.25|29.00|12.50|50.00|10.00|250.00|20240315");
    // A new item with a quantity has an opening value of 0 until the stock side sets one; it
    // started with the name of the row the list was on.
    EXPECT_EQ(stored("B1"), "B1|Ten moi|  |3.00|0.00|0.00|0.00|0.00|0.00|0.00|        ");
}

TEST_F(GoodsCatalogTest, TheSaleValueMessageShowsQuantityTimesSalePriceRoundedToWholeUnits) {
    struct Case {
        const char* slt;
        const char* price;
        const char* value;
        const char* shown;  // after the lead, trimmed; nullptr: no message
    };
    const Case cases[] = {
        {"3", "333.33", "999", "1.000)"},  // 999.99 rounds up
        {"3", "333.33", "1000", nullptr},
        {"2.5", "1000.2", "2500", "2.501)"},  // 2500.5 rounds half up
        {"0", "500", "0", nullptr},
        {"0", "500", "7", ")"},  // "@z" shows a zero product blank
        {"1234567", "1000", "1", "1.234.567.000)"},
    };
    const std::string lead = vni("Thaønh tieàn baùn # (soáng löôïng*ñôn giaù baùn =");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slt) + " x " + c.price + " / " + c.value);
        auto message = saleValueMismatch(*Decimal::parse(c.slt), *Decimal::parse(c.price),
                                         *Decimal::parse(c.value));
        if (!c.shown) {
            EXPECT_FALSE(message.has_value()) << *message;
            continue;
        }
        ASSERT_TRUE(message.has_value());
        EXPECT_EQ(message->substr(0, lead.size()), lead);
        EXPECT_EQ(text::trimmed(message->substr(lead.size())), c.shown);
    }
}

}  // namespace
}  // namespace quvel::stock
