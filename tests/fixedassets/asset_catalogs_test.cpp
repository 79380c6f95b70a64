// The asset groups, the depreciation methods and the asset codes: what each adds to the catalog
// pattern, the asset-code lookup, and the code changes carried into this month's register.
#include "fixedassets/asset_catalogs.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/fixed_asset_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/catalog_fixture.h"
#include "shell/staged_tables.h"
#include "support/file_bytes.h"

namespace quvel::fixedassets {
namespace {

using shell::CatalogPattern;
using shell::EditMode;
using shell::EditResult;
using shell::ListMode;
using shell::LookupOutcome;
using shell::LookupVariant;
using Codes = std::vector<std::string>;

// A second month that gets its own register beside the one of m_place.period, so a test can show
// that a change or a usage check looks at one month and leaves the other alone.
const data::Period kLastMonth{4, 2007};

// The seeded rows are chosen so that each rule has a case on both sides: group 01 has the asset
// codes ABC1 and ABD2, group 02 has none, and XY carries a blank group. The expected values in the
// tests depend on exactly these rows, so a row added here changes the key lists and the lookup
// results below.
class AssetCatalogsTest : public shell::testing::CatalogFixture {
protected:
    void SetUp() override {
        CatalogFixture::SetUp();
        // Both registers start empty. Each test adds the rows it needs with addFile, so a code
        // counts as used only where the test says so.
        for (const data::Period period : {m_place.period, kLastMonth})
            ASSERT_TRUE(table::Table::create(register_(period), data::assetRegisterLayout()).isOk());
        for (const auto* layout : {&data::assetCodeLayout(), &data::assetGroupLayout(),
                                   &data::depreciationMethodLayout()})
            ASSERT_TRUE(table::Table::create(plain(*layout), *layout).isOk());
        for (const char* group : {"01", "02"})
            addRow(plain(data::assetGroupLayout()), data::assetGroupLayout(),
                   {{"manhom", group}, {"tennhom", std::string("Nhom ") + group}});
        for (const char* method : {"01", "02", "03"})
            addRow(plain(data::depreciationMethodLayout()), data::depreciationMethodLayout(),
                   {{"mappkh", method}});
        for (const auto& [code, group] :
             {std::pair{"ABC1", "01"}, std::pair{"ABD2", "01"}, std::pair{"XY", "  "}})
            addRow(plain(data::assetCodeLayout()), data::assetCodeLayout(),
                   {{"matscd", code}, {"tentscd", std::string("Tai san ") + code}, {"manhom", group}});
    }
    // The trailing underscore is needed because register is a reserved word in C++.
    std::filesystem::path register_(data::Period period) const {
        return data::periodFile(m_dir.path(), "KHTS", period);
    }
    // Only the file number, the asset code and the method are filled in, the last two being the
    // fields that the catalogs check for use and carry changes into.
    void addFile(data::Period period, const char* number, const char* code, const char* method) {
        addRow(register_(period), data::assetRegisterLayout(),
               {{"mahoso", number}, {"matscd", code}, {"mappkh", method}});
    }
    // One field of every register row of the month, trailing blanks off, in the order stored.
    Codes registerField(data::Period period, const char* field) {
        // The register is opened anew from its file, not read through a catalog, so the values are
        // those that reached the file. No index order is named, which keeps the rows in the order
        // addFile wrote them.
        auto t = openTable(register_(period), data::assetRegisterLayout());
        Codes codes;
        for (t->goTop(); !t->eof(); t->skip(1)) codes.push_back(text::trimRight(t->getString(field)));
        return codes;
    }
    // The walk uses the catalog's own table in its current order, so the result also shows where a
    // changed code now sorts. It leaves the table at its end, so a row must be sought again before
    // it is edited or removed.
    Codes keys(CatalogPattern& catalog) {
        Codes codes;
        table::Table& t = catalog.table();
        for (t.goTop(); !t.eof(); t.skip(1)) codes.push_back(text::trimRight(catalog.currentKey()[0]));
        return codes;
    }
    // Brings a catalog to the state in which the tests edit it: opened, blank keys purged, then
    // the list started. A failed opening is recorded and gives nullptr, while a failed purge or
    // list start is recorded and the catalog is still returned.
    std::unique_ptr<CatalogPattern> started(Result<std::unique_ptr<CatalogPattern>> opened) {
        EXPECT_TRUE(opened.isOk()) << opened.message();
        if (!opened) return nullptr;
        EXPECT_TRUE(opened.value()->purgeBlankKeys().isOk());
        EXPECT_TRUE(opened.value()->startList(ListMode::Maintenance).isOk());
        return std::move(opened.value());
    }
    // A new row (from nullptr) or the row of `from` saved with `field` set to `to`.
    EditResult save(CatalogPattern& catalog, const char* from, const char* field, const char* to) {
        // An edit works on the row the table stands on, so the row is sought first. A new row
        // needs no position.
        if (from) {
            EXPECT_TRUE(catalog.table().seek(from)) << from;
        }
        auto edit = catalog.beginEdit(from ? EditMode::Edit : EditMode::Add);
        EXPECT_TRUE(edit.has_value());
        // Only the one field is set. The others keep what beginEdit put there, so a result can be
        // traced to this single change.
        edit->variables.setText(field, to);
        return catalog.save(*edit);
    }
    // With no note yet the result is an empty string, because back() on an empty list is
    // undefined.
    std::string lastNote() const {
        return m_prompter.notes().empty() ? "" : m_prompter.notes().back().text;
    }
};

TEST_F(AssetCatalogsTest, TheAssetCodeLookupTriesShorterBeginningsThenTheFirstCode) {
    // The table is opened in MATSCD order, so the first match and the first code mean the lowest
    // code and not the first row stored.
    auto codes = openTable(plain(data::assetCodeLayout()), data::assetCodeLayout(), "MATSCD");
    struct Case {
        const char* typed;
        LookupVariant variant;
        LookupOutcome outcome;
        const char* row;
    } cases[] = {
        {"AB", LookupVariant::Full, LookupOutcome::OpenList, "ABC1"},
        {"ABX", LookupVariant::Full, LookupOutcome::OpenList, "ABC1"},
        {"ABD9", LookupVariant::Full, LookupOutcome::OpenList, "ABD2"},
        {"Z", LookupVariant::Full, LookupOutcome::OpenList, "ABC1"},
        {"", LookupVariant::Full, LookupOutcome::OpenList, "ABC1"},
        {"ABD2", LookupVariant::Full, LookupOutcome::Found, "ABD2"},
        // The group, method and department fields look a part of the code up instead.
        {"D2", LookupVariant::Contains, LookupOutcome::OpenList, "ABD2"},
        {"Y", LookupVariant::Contains, LookupOutcome::OpenList, "XY"},
        {"ABX", LookupVariant::Contains, LookupOutcome::OpenList, "ABC1"},
    };
    // For a full lookup, ABD9 finds nothing, then ABD leads to ABD2, while ABX has to shorten to
    // AB and lands on ABC1, the lowest code with that beginning. Z and the empty text match no
    // beginning and fall back to the first code, ABC1. Only the complete code ABD2 gives Found. In
    // the Contains variant D2 is found inside ABD2, and ABX, which is in no code, again gives the
    // first row.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed '") + c.typed + "'");
        // Starting each case from the last row, XY, means that a lookup which never moved the
        // table would fail every case but the one that expects XY.
        codes->goBottom();
        EXPECT_EQ(shell::positionForLookup(*codes, c.typed, 15, c.variant, false, "matscd"),
                  c.outcome);
        // The outcome alone does not prove a row was found, so the position is checked before the
        // field is read.
        ASSERT_FALSE(codes->eof());
        EXPECT_EQ(text::trimRight(codes->getString("matscd")), c.row);
    }
}

// ABC1 stands in the first and third rows of this month and method 02 in the second and third, so
// the third row must take both changes. Last month's only row uses the same code and the same
// method and has to keep them.
TEST_F(AssetCatalogsTest, MethodAndAssetCodeChangesReachOnlyThisMonthsRegister) {
    addFile(m_place.period, "0001", "ABC1", "01");
    addFile(m_place.period, "0002", "ABD2", "02");
    addFile(m_place.period, "0003", "ABC1", "02");
    addFile(kLastMonth, "0001", "ABC1", "02");
    // Both catalogs stay open together, so the second save has to keep what the first one carried
    // into the same register.
    auto codes = started(openAssetCodeCatalog(m_place, m_prompter));
    auto methods = started(openMethodCatalog(m_place, m_prompter));
    EXPECT_EQ(save(*codes, "ABC1", "matscd", "MAY01"), EditResult::Saved);
    EXPECT_EQ(save(*methods, "02", "mappkh", "04"), EditResult::Saved);

    EXPECT_EQ(registerField(m_place.period, "matscd"), (Codes{"MAY01", "ABD2", "MAY01"}));
    EXPECT_EQ(registerField(m_place.period, "mappkh"), (Codes{"01", "04", "04"}));
    EXPECT_EQ(registerField(kLastMonth, "matscd"), (Codes{"ABC1"}));
    EXPECT_EQ(registerField(kLastMonth, "mappkh"), (Codes{"02"}));
    // The new keys appear at their sorted places: MAY01 falls between ABD2 and XY, and 04 comes
    // after 03, with the old keys gone.
    EXPECT_EQ(keys(*codes), (Codes{"ABD2", "MAY01", "XY"}));
    EXPECT_EQ(keys(*methods), (Codes{"01", "03", "04"}));
}

TEST_F(AssetCatalogsTest, RefusalsNameTheirReasonAndWriteNothing) {
    auto groups = started(openAssetGroupCatalog(m_place, m_prompter));
    auto methods = started(openMethodCatalog(m_place, m_prompter));
    auto codes = started(openAssetCodeCatalog(m_place, m_prompter));
    // A blank code is refused in all three catalogs, but a duplicate gives Refused for groups and
    // asset codes and RefusedKey for methods. The entry with a leading blank, " XY", must count as
    // the existing XY, so such a blank does not make a new code.
    struct Case {
        CatalogPattern* catalog;
        const char* from;  // nullptr: a new row
        const char* field;
        const char* to;
        EditResult result;
        const char* note;
    } cases[] = {
        {groups.get(), nullptr, "manhom", " ", EditResult::Refused, "Chöa nhaäp maõ nhoùm"},
        {groups.get(), nullptr, "manhom", "02", EditResult::Refused,
         "Maõ nhoùm ñaõ coù trong danh muïc"},
        // An asset code has group 01: its code stays.
        {groups.get(), "01", "manhom", "09", EditResult::Refused, "Maõ nhoùm ñaõ coù maõ taøi saûn"},
        {methods.get(), nullptr, "mappkh", "", EditResult::Refused, "Chöa nhaäp maõ phöông phaùp"},
        {methods.get(), nullptr, "mappkh", "03", EditResult::RefusedKey,
         "Maõ phöông phaùp ñaõ coù trong danh muïc"},
        {methods.get(), "01", "mappkh", "02", EditResult::RefusedKey,
         "Maõ phöông phaùp ñaõ coù trong danh muïc"},
        {codes.get(), nullptr, "matscd", "", EditResult::Refused, "Chöa nhaäp maõ taøi saûn"},
        {codes.get(), nullptr, "matscd", " XY", EditResult::Refused,
         "Taøi saûn ñaõ coù trong danh muïc"},
        {codes.get(), "ABD2", "matscd", "ABC1", EditResult::Refused,
         "Taøi saûn ñaõ coù trong danh muïc"},
    };
    // Whole files are compared, not field values, so even a rewritten header or an added and then
    // deleted row would show.
    const auto bytes = [&] {
        Codes all;
        for (const auto* layout : {&data::assetCodeLayout(), &data::assetGroupLayout(),
                                   &data::depreciationMethodLayout()})
            all.push_back(quvel::testing::fileBytes(plain(*layout)));
        return all;
    };
    const Codes before = bytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from ? c.from : "new") + " -> '" + c.to + "'");
        // The count is taken before the save so that exactly one new note can be required. Without
        // that, lastNote could return the text of an earlier case with the same message.
        const size_t notes = m_prompter.notes().size();
        EXPECT_EQ(save(*c.catalog, c.from, c.field, c.to), c.result);
        ASSERT_EQ(m_prompter.notes().size(), notes + 1);
        EXPECT_EQ(lastNote(), text::vni(c.note));
        EXPECT_EQ(bytes(), before);
    }
    // A group that asset codes have may change its name, and one that none has its code.
    EXPECT_EQ(save(*groups, "01", "tennhom", "May moc"), EditResult::Saved);
    // Group 02 can take the code 05 because no asset code belongs to it, the same kind of change
    // that was refused for 01 above.
    EXPECT_EQ(save(*groups, "02", "manhom", "05"), EditResult::Saved);
    EXPECT_EQ(keys(*groups), (Codes{"01", "05"}));
}

// Method 03 and asset ABC1 are used this month and must stay. Method 02 and asset ABD2 are used
// only last month and may go.
TEST_F(AssetCatalogsTest, ACodeInUseIsNotDeleted) {
    addFile(m_place.period, "0001", "ABC1", "03");
    addFile(kLastMonth, "0001", "ABD2", "02");  // another month's use does not count
    auto groups = started(openAssetGroupCatalog(m_place, m_prompter));
    auto methods = started(openMethodCatalog(m_place, m_prompter));
    auto codes = started(openAssetCodeCatalog(m_place, m_prompter));
    struct Case {
        CatalogPattern* catalog;
        const char* code;
        const char* note;      // refused with it, or
        const char* question;  // asked and deleted
    } cases[] = {
        {groups.get(), "01", "Maõ nhoùm ñaõ coù maõ taøi saûn", nullptr},
        {groups.get(), "02", nullptr, "Baïn coù chaéc chaén muoán xoùa maõ nhoùm 02 khoâng?"},
        {methods.get(), "03", "Maõ phöông phaùp khaáu hao ñaõ söû duïng trong baûng khaáu hao",
         nullptr},
        {methods.get(), "02", nullptr,
         "Baïn coù chaéc chaén muoán xoùa maõ phöông phaùp khaáu hao 02 naøy khoâng?"},
        {codes.get(), "ABC1", "Taøi saûn ñaõ coù trong baûng khaáu hao", nullptr},
        {codes.get(), "ABD2", nullptr, "Baïn coù chaéc chaén muoán xoùa taøi saûn ABD2 khoâng?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const uint32_t rows = c.catalog->table().count();
        ASSERT_TRUE(c.catalog->table().seek(c.code));
        // An answer is queued only where a question is expected, so none is left over for the next
        // case.
        if (c.question) m_prompter.queueAnswer(kAnswerYes);
        // A refusal returns false without deleting, and a confirmed question returns true. The row
        // count below checks that the table agrees with the returned value.
        EXPECT_EQ(c.catalog->remove(), c.question != nullptr);
        if (c.note) {
            EXPECT_EQ(lastNote(), text::vni(c.note));
        }
        if (c.question) {
            EXPECT_EQ(m_prompter.boxes().back().text, text::vni(c.question));
        }
        EXPECT_EQ(c.catalog->table().count(), c.question ? rows - 1 : rows);
    }
}

// Both catalogs go through the same purge call in started, yet only the groups lose their blank
// row. The methods keep theirs, which sorts first and reads as an empty string once trimmed.
TEST_F(AssetCatalogsTest, OnlyTheGroupCatalogDropsBlankCodesAtTheStart) {
    addRow(plain(data::assetGroupLayout()), data::assetGroupLayout(), {{"manhom", "  "}});
    addRow(plain(data::depreciationMethodLayout()), data::depreciationMethodLayout(),
           {{"mappkh", "  "}});
    auto groups = started(openAssetGroupCatalog(m_place, m_prompter));
    auto methods = started(openMethodCatalog(m_place, m_prompter));
    EXPECT_EQ(keys(*groups), (Codes{"01", "02"}));
    EXPECT_EQ(keys(*methods), (Codes{"", "01", "02", "03"}));
}

TEST_F(AssetCatalogsTest, AFaultInTheCarryLeavesTheCodesAndTheRegisterAsTheyWere) {
    addFile(m_place.period, "0001", "ABC1", "01");
    const auto bytes = [&] {
        return Codes{quvel::testing::fileBytes(plain(data::assetCodeLayout())),
                     quvel::testing::fileBytes(register_(m_place.period))};
    };
    const Codes before = bytes();
    // Each round plants a different fault and must end with the same bytes, so the second round
    // also starts from unchanged files.
    for (const shell::StagingFaults faults : {shell::StagingFaults{1, 0, 0}, shell::StagingFaults{0, 1, 0}}) {
        // The catalog is opened before the fault is planted, so the purge and the list start run
        // undisturbed and only the save meets it.
        auto codes = started(openAssetCodeCatalog(m_place, m_prompter));
        shell::StagedTables::plantInEveryStaging(faults);
        const EditResult result = save(*codes, "ABC1", "matscd", "MAY01");
        // The plant applies to every staging until it is replaced, so it is cleared straight after
        // the save. Left in place, it would reach the next round's opening and later tests.
        shell::StagedTables::plantInEveryStaging({});
        EXPECT_EQ(result, EditResult::Refused);
        // The catalog is destroyed before the files are read, so anything it wrote while closing
        // would be caught too.
        codes.reset();
        EXPECT_EQ(bytes(), before);
    }
}

}  // namespace
}  // namespace quvel::fixedassets
