// The goods groups and the item catalog of the stock side: their saves' refusals in their order,
// the codes as stored, the in-use tests against the month's lines and the deletes, over the
// installed month with rows written in the test.
#include <gtest/gtest.h>

#include "data/stock_tables.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "stock/item_catalog.h"
#include "stock/stock_group_catalog.h"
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
using text::vni;

// The fixture's tables and the place given to the catalogs both take this month, so rows added
// through m_month are the ones the catalogs test against.
const data::Period kMonth{3, 2024};

const std::string& kNoCode = testing::kNoItemCode;
const std::string& kReceived = testing::kItemReceived;
const std::string& kIssued = testing::kItemIssued;
using testing::kItemTwice;
// Made when first asked: the encoder's tables are not ready while statics are made.
std::string noGroupNote() { return text::vniMessage("Mã nhóm chưa có trong danh mục"); }

// Notes are compared whole with what the prompter received, so these texts must match down to the
// blanks.
const std::string kNoGroupCode = vni("Chöa nhaäp maõ nhoùm");
const std::string kNoSwitch = vni("Chöa nhaäp maõ xöû lyù -coù chuyeån soá löôïng toàn!");
const std::string kGroupTwice = vni("Maõ nhoùm ñaõ coù trong danh muïc");
const std::string kGroupOfItems = vni("Maõ nhoùm ñaõ coù maõ haøng");
const std::string kGroupPurchased = vni("Maõ nhoùm ñaõ coù maõ haøng nhaäp kho");
const std::string kGroupSold = vni("Maõ nhoùm ñaõ coù maõ haøng xuaát kho");

class StockCatalogsTest : public ::testing::Test {
  protected:
    shell::CatalogPlace place() const { return {m_month.dataFolder(), kMonth}; }

    void addGroups(const std::vector<Fields>& rows) {
        testing::addStockGroups(m_month.dataFolder(), rows);
    }

    // Brings a catalog into the state the tests work on: opened, rows with a blank code purged,
    // then its list started. A failed open gives nullptr, which the tests stop on with ASSERT.
    std::unique_ptr<CatalogPattern> started(Result<std::unique_ptr<CatalogPattern>> opened) {
        EXPECT_TRUE(opened) << opened.message();
        if (!opened) return nullptr;
        EXPECT_TRUE((*opened)->purgeBlankKeys().isOk());
        EXPECT_TRUE((*opened)->startList(shell::ListMode::Maintenance).isOk());
        return std::move(*opened);
    }
    std::unique_ptr<CatalogPattern> items() { return started(openItemCatalog(place(), m_prompter)); }
    std::unique_ptr<CatalogPattern> groups() {
        return started(openStockGroupCatalog(place(), m_prompter));
    }

    // The note of the last save or delete; empty when it showed none.
    std::string noteSince(size_t before) const {
        // The count taken before the call separates a new note from an old one: without the
        // comparison, back would return the note of an earlier case.
        return m_prompter.notes().size() > before ? m_prompter.notes().back().text : "";
    }

    // Every stored row of a table, its fields joined by "|", in physical order.
    static std::vector<std::string> rowsOf(table::Table& t) {
        std::vector<std::string> rows;
        // The table belongs to an open catalog, so its record and order are kept and put back
        // afterwards; the seeks that follow need the code order. At the end of the table there is
        // no record to return to, which 0 marks.
        const uint32_t at = t.eof() ? 0 : t.recno();
        const std::string order = t.order();
        EXPECT_TRUE(t.setOrder("").isOk());
        for (t.goTop(); !t.eof(); t.skip()) {
            std::string row;
            for (const auto& field : t.fields()) row += t.getString(field.name) + "|";
            rows.push_back(row);
        }
        EXPECT_TRUE(t.setOrder(order).isOk());
        if (at != 0) t.go(at);
        return rows;
    }

    testing::VoucherMonth m_month{kMonth};
    testing::ScriptedPrompter m_prompter;
};

// One save: add a new row, or edit the row whose code is `row`, with these variables set.
struct SaveCase {
    const char* what;
    const char* row;  // nullptr: add
    Fields set;
    std::string note;  // empty: saved
};

// Runs the cases in order on one catalog, so a case sees what earlier ones saved: a code changed
// by one case is no longer there for the next to seek. A case ends either as Saved without a note
// or as Refused with exactly the expected note.
void runSaves(CatalogPattern& catalog, const std::vector<SaveCase>& cases,
              const testing::ScriptedPrompter& prompter, const std::string& keyField) {
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        table::Table& t = catalog.table();
        if (c.row) {
            // Stored codes are padded to the field's width, and the exact seek is given the same
            // form: AB padded finds AB and not AB1.
            const int width = catalog.definition().layout->field(keyField)->width;
            ASSERT_TRUE(t.seek(text::padRight(c.row, width), table::SeekMode::Exact)) << c.row;
        }
        auto edit = catalog.beginEdit(c.row ? EditMode::Edit : EditMode::Add);
        ASSERT_TRUE(edit.has_value());
        // Only the listed variables change. The rest keep what beginEdit put there, so an edit
        // that does not name the code leaves the code as it was.
        for (const auto& [name, value] : c.set) {
            if (edit->variables.fieldDef(name)->type == table::FieldType::Numeric)
                edit->variables.setNumber(name, *text::Decimal::parse(value));
            else
                edit->variables.setText(name, value);
        }
        const size_t notesBefore = prompter.notes().size();
        const EditResult result = catalog.save(*edit);
        const std::string shown =
            prompter.notes().size() > notesBefore ? prompter.notes().back().text : "";
        EXPECT_EQ(shown, c.note);
        EXPECT_EQ(result, c.note.empty() ? EditResult::Saved : EditResult::Refused);
    }
}

TEST_F(StockCatalogsTest, TheItemSaveTestsInItsOrderAndWritesNothingItRefuses) {
    addGroups({{{"manhom", "01"}, {"tennhom", "Vat lieu"}, {"maxl", "C"}}});
    m_month.add("NLDM", {{{"masp", "A"}, {"tensp", "Hang A"}, {"manhom", "01"}},
                         {{"masp", "B"}},
                         {{"masp", "C"}},
                         {{"masp", "D"}},
                         {{"masp", "E"}},
                         {{"masp", "AB"}},
                         {{"masp", "AB1"}}});
    auto catalog = items();
    ASSERT_TRUE(catalog);
    // The lines come after the catalog opened: the tests read the line tables as they are.
    m_month.add("NLNK", {{{"sophieu", "0001"}, {"masp", "A"}}, {{"sophieu", "0002"}, {"masp", "AB1"}}});
    m_month.add("NLXK", {{{"sophieu", "0001"}, {"masp", "A"}}, {{"sophieu", "0002"}, {"masp", "B"}}});
    m_month.add("NKCT", {{{"sophieu", "00001"}, {"masp", "C"}}});
    m_month.add("XKCT", {{{"sophieu", "00001"}, {"masp", "D"}}});
    // Taken after the lines are added and compared again after the refusals: a refused save must
    // leave every stored field as it was.
    const std::vector<std::string> before = rowsOf(catalog->table());

    const std::string kNoGroup = noGroupNote();
    // Cases with two faults fix the order of the tests. A blank code with the unknown group 77
    // gets the note on the code; A, on receipts and issues, gets the one on receipts; and A
    // changed to the existing E is still refused for its receipts, so the in-use test precedes the
    // duplicate test. Invoice lines count too: those in NKCT as receipts, those in XKCT as issues.
    const std::vector<SaveCase> refused = {
        {"a blank code", nullptr, {{"masp", "   "}, {"manhom", "77"}}, kNoCode},
        {"a code already there", nullptr, {{"masp", " E"}}, kItemTwice},
        {"an unknown group", nullptr, {{"masp", "NEW"}, {"manhom", "9"}}, kNoGroup},
        {"one digit is not its two-digit group", nullptr, {{"masp", "NEW"}, {"manhom", "1"}}, kNoGroup},
        {"an unknown group on an unchanged code", "E", {{"manhom", "9"}}, kNoGroup},
        {"re-coded while receipts and issues carry it", "A", {{"masp", "Z"}}, kReceived},
        {"re-coded to an existing code while notes carry it", "A", {{"masp", "E"}}, kReceived},
        {"re-coded while issues carry it", "B", {{"masp", "Z"}}, kIssued},
        {"re-coded while purchase invoice lines carry it", "C", {{"masp", "Z"}}, kReceived},
        {"re-coded while sales invoice lines carry it", "D", {{"masp", "Z"}}, kIssued},
        {"re-coded to an existing code", "E", {{"masp", "AB1"}}, kItemTwice},
    };
    runSaves(*catalog, refused, m_prompter, "masp");
    EXPECT_EQ(rowsOf(catalog->table()), before);

    // The code loses its outer blanks before it is padded for storing. A may change its name,
    // quantity and group in spite of its lines, because the in-use tests concern a changed code
    // only. AB becomes AC although AB1 is on a receipt: codes are compared whole, not by their
    // beginning.
    const std::vector<SaveCase> saved = {
        {"a new code without its blanks, padded", nullptr,
         {{"masp", " AB2  "}, {"tensp", "Moi"}, {"slt", "3"}, {"dongia", "1000.5"}, {"thanhtien", "3002"}}, ""},
        {"a known group", nullptr, {{"masp", "G1"}, {"manhom", "01"}}, ""},
        {"a blank group", nullptr, {{"masp", "G2"}, {"manhom", "  "}}, ""},
        {"the name, the figures and the group of an item its notes carry", "A",
         {{"tensp", "Ten moi"}, {"slt", "5"}, {"manhom", "  "}}, ""},
        {"a code that only begins a carried code", "AB", {{"masp", "AC"}}, ""},
        {"a free item re-coded", "E", {{"masp", "F"}}, ""},
    };
    runSaves(*catalog, saved, m_prompter, "masp");

    // Looks a row up again by its padded code and leaves masp and manhom untrimmed, so the
    // expected strings show their stored width.
    auto stored = [&](const char* code) -> std::string {
        table::Table& t = catalog->table();
        if (!t.seek(text::padRight(code, 15), table::SeekMode::Exact)) return "(none)";
        return t.getString("masp") + "|" + text::trimRight(t.getString("tensp")) + "|" +
               t.getString("manhom") + "|" + t.getNumber("slt").toFixed(2) + "|" +
               t.getNumber("dongia").toFixed(2) + "|" + t.getNumber("thanhtien").toFixed(0);
    };
    EXPECT_EQ(stored("AB2"), "AB2            |Moi|  |3.00|1000.50|3002");
    EXPECT_EQ(stored("G1"), "G1             ||01|0.00|0.00|0");
    EXPECT_EQ(stored("G2"), "G2             ||  |0.00|0.00|0");
    EXPECT_EQ(stored("A"), "A              |Ten moi|  |5.00|0.00|0");
    EXPECT_EQ(stored("AB"), "(none)");
    EXPECT_EQ(stored("AC"), "AC             ||  |0.00|0.00|0");
    EXPECT_EQ(stored("E"), "(none)");
    // Seven rows at the start and three added, AB2, G1 and G2; re-coding changes a row in place
    // and leaves the count alone.
    EXPECT_EQ(catalog->table().count(), 10u);
}

TEST_F(StockCatalogsTest, AnItemIsDeletedOnlyWhenNoLineCarriesItsCodeExactly) {
    m_month.add("NLDM", {{{"masp", "A"}}, {{"masp", "B"}}, {{"masp", "C"}}, {{"masp", "D"}},
                         {{"masp", "AB"}}, {{"masp", "AB1"}}, {{"masp", "   "}}});
    auto catalog = items();
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->table().count(), 6u);  // the blank code went when the catalog opened
    EXPECT_EQ(catalog->table().recordCount(), 6u);
    m_month.add("NLNK", {{{"masp", "A"}}, {{"masp", "AB1"}}});
    m_month.add("NLXK", {{{"masp", "A"}}, {{"masp", "B"}}});
    m_month.add("NKCT", {{{"masp", "C"}}});
    m_month.add("XKCT", {{{"masp", "D"}}});

    struct DeleteCase {
        const char* code;
        std::string note;  // empty: asked, then deleted
    };
    const DeleteCase cases[] = {
        {"A", kReceived}, {"B", kIssued}, {"C", kReceived}, {"D", kIssued}, {"AB", ""},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(catalog->table().seek(text::padRight(c.code, 15), table::SeekMode::Exact));
        const size_t notes = m_prompter.notes().size(), boxes = m_prompter.boxes().size();
        // An answer is queued just when the question is expected; after a refused delete it would
        // be left over for a later box.
        if (c.note.empty()) m_prompter.queueAnswer(kAnswerYes);
        EXPECT_EQ(catalog->remove(), c.note.empty());
        EXPECT_EQ(noteSince(notes), c.note);
        if (c.note.empty()) {
            ASSERT_EQ(m_prompter.boxes().size(), boxes + 1);
            EXPECT_EQ(m_prompter.boxes().back().text,
                      vni("Baïn coù chaéc chaén muoán xoùa maõ haøng ") + c.code + vni(" khoâng?"));
        } else {
            EXPECT_EQ(m_prompter.boxes().size(), boxes);  // refused before the question
        }
    }
    EXPECT_EQ(catalog->table().count(), 5u);
    EXPECT_FALSE(catalog->table().seek(text::padRight("AB", 15), table::SeekMode::Exact));
}

// A line table that cannot be read leads to a refusal and is not taken for a table without lines,
// both on a delete and on a changed code.
TEST_F(StockCatalogsTest, AnItemWhoseLinesCannotBeReadIsNeitherDeletedNorReCoded) {
    m_month.add("NLDM", {{{"masp", "A"}}});
    auto catalog = items();
    ASSERT_TRUE(catalog);
    // Removed after the catalog is open, so that the opening succeeds and the failure comes up in
    // the in-use test.
    std::filesystem::remove(m_month.file("XKCT"));
    ASSERT_TRUE(catalog->table().seek("A"));
    EXPECT_FALSE(catalog->remove());
    EXPECT_NE(noteSince(0).find("XKCT"), std::string::npos) << noteSince(0);
    auto edit = catalog->beginEdit(EditMode::Edit);
    edit->variables.setText("masp", "Z");
    EXPECT_EQ(catalog->save(*edit), EditResult::Refused);
    EXPECT_EQ(catalog->table().count(), 1u);
}

TEST_F(StockCatalogsTest, TheGroupSaveTestsInItsOrderAndKeepsOneDigitCodesApart) {
    addGroups({{{"manhom", "01"}, {"tennhom", "Vat lieu"}, {"maxl", "C"}},
               {{"manhom", "02"}, {"tennhom", "Hoa don"}, {"maxl", "K"}},
               {{"manhom", "03"}, {"tennhom", "Trong"}, {"maxl", "C"}}});
    m_month.add("NLDM", {{{"masp", "A"}, {"manhom", "01"}}});
    m_month.add("NKCT", {{{"masp", "X"}, {"manhom", "02"}}});
    m_month.add("XKCT", {{{"masp", "X"}, {"manhom", "02"}}});
    auto catalog = groups();
    ASSERT_TRUE(catalog);
    const std::vector<std::string> before = rowsOf(catalog->table());

    // Here the duplicate test comes before the in-use test, the reverse of the item save: 01,
    // which item A carries, is refused as a duplicate when changed to 03 but as in use when
    // changed to 09.
    runSaves(*catalog,
             {
                 {"a blank code and a blank switch", nullptr, {{"manhom", "  "}, {"maxl", " "}}, kNoGroupCode},
                 {"a blank switch", nullptr, {{"manhom", "5"}, {"maxl", " "}}, kNoSwitch},
                 {"a code already there", nullptr, {{"manhom", "01"}, {"maxl", "C"}}, kGroupTwice},
                 {"re-coded while items carry it", "01", {{"manhom", "09"}}, kGroupOfItems},
                 {"re-coded to an existing code while items carry it", "01", {{"manhom", "03"}}, kGroupTwice},
             },
             m_prompter, "manhom");
    EXPECT_EQ(rowsOf(catalog->table()), before);

    // A blank before the digit is dropped, so " 1" is stored as 1 padded on the right, a group
    // apart from 01, and a second 1 is a duplicate. 02 can become 12 while invoice lines carry it,
    // since the in-use test of this save looks at items; the delete looks at invoice lines as
    // well.
    runSaves(*catalog,
             {
                 {"one digit", nullptr, {{"manhom", " 1"}, {"tennhom", "Mot"}, {"maxl", "K"}}, ""},
                 {"the same digit again", nullptr, {{"manhom", "1"}, {"maxl", "C"}}, kGroupTwice},
                 {"the name and the switch of a group items carry", "01",
                  {{"tennhom", "Nguyen lieu"}, {"maxl", "K"}}, ""},
                 {"re-coded while only invoice lines carry it", "02", {{"manhom", "12"}}, ""},
             },
             m_prompter, "manhom");
    table::Table& t = catalog->table();
    ASSERT_TRUE(t.seek("1 ", table::SeekMode::Exact));
    EXPECT_EQ(t.getString("tennhom").substr(0, 3), "Mot");
    ASSERT_TRUE(t.seek("01", table::SeekMode::Exact));
    EXPECT_EQ(text::trimRight(t.getString("tennhom")) + t.getString("maxl"), "Nguyen lieuK");
    EXPECT_TRUE(t.seek("12", table::SeekMode::Exact));
    EXPECT_FALSE(t.seek("02", table::SeekMode::Exact));
    EXPECT_EQ(t.count(), 4u);
}

TEST_F(StockCatalogsTest, AGroupIsDeletedOnlyWhenNeitherItemsNorInvoiceLinesCarryIt) {
    addGroups({{{"manhom", "01"}, {"maxl", "C"}}, {{"manhom", "02"}, {"maxl", "C"}},
               {{"manhom", "03"}, {"maxl", "C"}}, {{"manhom", "1"}, {"maxl", "C"}},
               {{"manhom", "  "}, {"maxl", "C"}}});
    auto catalog = groups();
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->table().count(), 4u);  // the blank code went when the catalog opened
    // 02 is on both purchase and sales lines, and the purchase note is the one shown; 03 is on a
    // sales line alone. Nothing carries the one-digit group 1, though an item carries 01, so it
    // can go.
    m_month.add("NLDM", {{{"masp", "A"}, {"manhom", "01"}}});
    m_month.add("NKCT", {{{"manhom", "02"}}});
    m_month.add("XKCT", {{{"manhom", "02"}}, {{"manhom", "03"}}});

    struct DeleteCase {
        const char* code;
        std::string note;
    };
    for (const DeleteCase& c : {DeleteCase{"01", kGroupOfItems}, DeleteCase{"02", kGroupPurchased},
                                DeleteCase{"03", kGroupSold}, DeleteCase{"1 ", ""}}) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(catalog->table().seek(c.code, table::SeekMode::Exact));
        const size_t notes = m_prompter.notes().size();
        if (c.note.empty()) m_prompter.queueAnswer(kAnswerYes);
        EXPECT_EQ(catalog->remove(), c.note.empty());
        EXPECT_EQ(noteSince(notes), c.note);
    }
    // The last box belongs to group 1, the one case that gets as far as the question; its code is
    // shown without the padding.
    EXPECT_EQ(m_prompter.boxes().back().text,
              vni("Baïn coù chaéc chaén muoán xoùa maõ nhoùm 1 khoâng?"));
    EXPECT_EQ(catalog->table().count(), 3u);
}

TEST_F(StockCatalogsTest, TheGroupFieldFindsItsCodeOrOpensTheListOnAGroupThatContainsIt) {
    addGroups({{{"manhom", "21"}}, {{"manhom", "12"}}, {{"manhom", "5"}}, {{"manhom", "01"}}});
    auto catalog = groups();
    ASSERT_TRUE(catalog);
    table::Table& t = catalog->table();
    struct Case {
        const char* typed;
        shell::LookupOutcome outcome;
        const char* on;
    };
    // Found needs the code as stored, apart from the padding at its end: 5 matches, while a blank
    // before it does not, though the list then opens on 5 all the same. Otherwise the first code
    // that contains the text is taken, so 2 gives 12 before 21. With no match, as for 9, or with
    // nothing typed, the list opens on its first row.
    const Case cases[] = {
        {"12", shell::LookupOutcome::Found, "12"},
        {"5", shell::LookupOutcome::Found, "5 "},
        {"1", shell::LookupOutcome::OpenList, "01"},  // the first in code order holding a 1
        {"2", shell::LookupOutcome::OpenList, "12"},
        {" 5", shell::LookupOutcome::OpenList, "5 "},
        {"9", shell::LookupOutcome::OpenList, "01"},
        {"", shell::LookupOutcome::OpenList, "01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        // Starting from the last code, 5, makes the function do the moving itself: the cases that
        // end on 01 or 12 cannot pass on a position left by the case before.
        t.goBottom();
        EXPECT_EQ(positionForGroupField(t, c.typed), c.outcome);
        ASSERT_FALSE(t.eof());
        EXPECT_EQ(t.getString("manhom"), c.on);
    }
}

}  // namespace
}  // namespace quvel::stock
