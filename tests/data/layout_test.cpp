// The shared tables' layouts: their shape as a table of cases, the rules every layout keeps,
// the registry, and each layout made into a real table file and opened again.
#include <strings.h>

#include <set>

#include <gtest/gtest.h>

#include "data/account_table.h"
#include "data/catalog_tables.h"
#include "data/customer_tables.h"
#include "data/layout_registry.h"
#include "data/list_report_tables.h"
#include "data/menu_table.h"
#include "data/print_tables.h"
#include "data/settings_table.h"
#include "data/voucher_kind.h"
#include "data/voucher_tables.h"
#include "platform/table/table.h"
#include "support/temp_dir.h"

namespace quvel::data {
namespace {

using table::FieldType;
using table::RecordLayout;

// The cast to unsigned char matters because tolower is undefined for a negative char, which a
// non-ASCII byte can be. The sets below store lowered names, so two spellings that differ only in
// case count as duplicates.
std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// decimals defaults to 0, so a sample written with three values, such as {"sotien", N, 15}, still
// requires the field to have no decimals.
struct FieldExpect {
    std::string name;
    FieldType type;
    int width;
    int decimals = 0;
};

// samples names only chosen fields, while fieldCount and tags cover the whole layout, so a field
// added or removed without a sample still shows up through the count.
struct LayoutCase {
    const RecordLayout* layout;
    std::string stem;
    size_t fieldCount;
    std::vector<std::string> tags;
    std::vector<FieldExpect> samples;
};

constexpr auto C = FieldType::Character;
constexpr auto N = FieldType::Numeric;
constexpr auto D = FieldType::Date;
constexpr auto L = FieldType::Logical;
constexpr auto M = FieldType::Memo;
constexpr auto G = FieldType::Picture;

// Tags are compared as an ordered list, so this order is part of the check. The voucher header and
// the posting lines share it, and the two invoice tables carry three of the seven each.
const std::vector<std::string> kSevenNumbers = {"sophieut",  "sophieuc",  "sophieubc", "sophieubn",
                                                "sophieubt", "sophieumt", "sophieuk"};

std::vector<LayoutCase> ledgerCases() {
    // A row reads layout, stem, number of fields, tags in order, sample fields. The width of a
    // numeric field includes the decimal point, so {"sotiennt", N, 15, 2} leaves 12 places before
    // the point, one of which a minus sign would take. An empty tag list requires the layout to
    // have no tags.
    return {
        {&settingsLayout(), "BienChung", 70, {},
         {{"tencongty", C, 50}, {"matkhau", C, 25}, {"thang", C, 2}, {"nam", C, 4},
          {"ngaykhoaso", N, 2}, {"tk_cltg_lo", C, 8}, {"trubhtn", N, 5, 2}, {"ts_tndn", N, 5, 2},
          {"sdmayin_hd", C, 1}, {"tuthang", C, 7}, {"tungay", D, 8}, {"tumahoso", C, 4},
          {"loaict", C, 2}, {"pk", C, 1}}},
        {&menuLayout(), "Menu", 10, {"Command"},
         {{"padnum", N, 1}, {"barnum", N, 2}, {"visible", L, 1}, {"subbar", L, 1},
          {"sapxep", C, 3}}},
        {&voucherHeaderLayout(), "CT", 21, kSevenNumbers,
         {{"sophieut", C, 4}, {"sophieuk", C, 4}, {"ngay", D, 8}, {"lydo", C, 105},
          {"sotien", N, 15}, {"sotiennt", N, 15, 2}, {"tong_sohd", C, 21}, {"ks", N, 1},
          {"nsd", C, 25}, {"uutien", C, 3}}},
        {&postingLineLayout(), "CTCT", 24, kSevenNumbers,
         {{"loaict", C, 2}, {"soct", C, 4}, {"ngayct", D, 8}, {"sapxep", C, 2}, {"tkno", C, 8},
          {"stco", N, 15}, {"tygia", N, 15, 2}, {"diengiai", C, 85}, {"mahd", C, 2}}},
        {&salesInvoiceLayout(), "HDDR", 23, {"sophieut", "sophieubc", "sophieubt"},
         {{"loaihd", C, 12}, {"sohd", C, 7}, {"ngayhd", D, 8}, {"ts", N, 2}, {"ghichu", C, 4},
          {"tennhom", C, 25}, {"tongcongnt", N, 15, 2}}},
        {&purchaseInvoiceLayout(), "HDDV", 22, {"sophieuc", "sophieubn", "sophieumt"},
         {{"phanloai", C, 2}, {"khaithue", C, 1}, {"manhom", C, 15}}},
        {&accountLayout(), "TK", 10, {"sotk"},
         {{"sotk", C, 8}, {"tentk", C, 60}, {"maxl", C, 5}, {"sdnont", N, 15, 2}, {"tknt", C, 1}}},
        {&customerLayout(), "KHDM", 16, {"makh"},
         {{"makh", C, 15}, {"dienthoai", C, 30}, {"sdco331", N, 15}, {"sdno131nt", N, 15, 2},
          {"khnt", C, 1}}},
        {&customerRangeLayout(), "KHTH", 20, {"makh"},
         {{"makh", C, 15}, {"tenkh", C, 60}, {"sdco331ck", N, 15}}},
        {&notesLayout(), "GHICHU", 4, {"Makh", "Mahoso"},
         {{"makh", C, 15}, {"mahoso", C, 4}, {"ghichu", M, 10}, {"hinhanh", G, 10}}},
        {&goodsGroupLayout(), "NHOMDM", 4, {"manhom"}, {{"tennhom", C, 25}, {"ts", N, 2}}},
        {&activityLayout(), "HOATDONG", 3, {"mahd"}, {{"mahd", C, 2}, {"tenhd", C, 60}}},
        {&standardEntryLayout(), "BUTTOAN_DM", 4, {}, {{"tkco", C, 8}, {"diengiai", C, 45}}},
        {&helpTopicLayout(), "GIUPDO", 3, {"muc"}, {{"noidung", M, 10}}},
        {&customerListLayout(), "DMKH", 6, {}, {{"stt", N, 6}, {"mst", C, 16}}},
        {&accountListLayout(), "DMTK", 4, {}, {{"sotk", C, 8}, {"maxl", C, 5}}},
        {&goodsGroupListLayout(), "DMNHOM", 4, {}, {{"ts", N, 2}}},
        {&printBodyLayout(), "ND1", 14, {},
         {{"tkno", C, 8}, {"stno", N, 15}, {"diengiai", C, 120}, {"ngayhd", D, 8},
          {"tenhang", C, 25}, {"loaihd", C, 12}}},
        {&printHeaderLayout(), "ND11", 18, {},
         {{"ngay", C, 2}, {"sophieu", C, 4}, {"tongcongnt", N, 15, 2}, {"tygia", N, 15, 2},
          {"tienchu1", C, 50}, {"tkco", C, 254}, {"ctkemtheo", C, 60}}},
        {&printGroupedLayout(), "ND111", 6, {}, {{"stt", N, 5}, {"diengiai", C, 120}}},
    };
}

TEST(LedgerLayoutTest, HasTheFieldsAndTagsOfEachTable) {
    for (const auto& c : ledgerCases()) {
        SCOPED_TRACE(c.stem);
        EXPECT_EQ(c.layout->stem, c.stem);
        EXPECT_EQ(c.layout->fields.size(), c.fieldCount);
        std::vector<std::string> tagNames;
        for (const auto& tag : c.layout->tags) tagNames.push_back(tag.name);
        EXPECT_EQ(tagNames, c.tags);
        for (const auto& sample : c.samples) {
            const auto* field = c.layout->field(sample.name);
            // ASSERT stops before the null pointer is used below. It leaves the whole test, so the
            // tables after this one are not checked in that run.
            ASSERT_NE(field, nullptr) << sample.name;
            EXPECT_EQ(field->type, sample.type) << sample.name;
            EXPECT_EQ(field->width, sample.width) << sample.name;
            EXPECT_EQ(field->decimals, sample.decimals) << sample.name;
        }
    }
}

// The loop runs over voucherKinds() instead of a list of its own, so a kind added there fails here
// until both voucher tables have its number field.
TEST(LedgerLayoutTest, VoucherTablesCarryTheNumberFieldsOfTheirKinds) {
    for (const auto& kind : voucherKinds()) {
        SCOPED_TRACE(std::string(kind.code));
        EXPECT_NE(voucherHeaderLayout().field(kind.numberField), nullptr);
        EXPECT_NE(postingLineLayout().field(kind.numberField), nullptr);
        const bool sales = kind.invoiceTable == InvoiceTable::Sales;
        const bool purchase = kind.invoiceTable == InvoiceTable::Purchase;
        // Presence is compared in both directions: a sales kind needs its number field among the
        // sales invoices, and a kind of another sort must not have it there. A kind that is
        // neither sales nor purchase must be absent from both invoice tables.
        EXPECT_EQ(salesInvoiceLayout().field(kind.numberField) != nullptr, sales);
        EXPECT_EQ(purchaseInvoiceLayout().field(kind.numberField) != nullptr, purchase);
    }
    // Each tag of a voucher table is keyed on the number field of its own name.
    for (const auto* layout : voucherLayouts())
        for (const auto& tag : layout->tags) EXPECT_EQ(tag.fields, std::vector{tag.name});
}

// Rules every registered layout keeps, the side components' included.
TEST(AllLayoutsTest, KeepTheRulesOfTheFileFormat) {
    // Stems are collected lowered because findLayout ignores case, so "CT" and "ct" would be two
    // layouts competing for one name.
    std::set<std::string> stems;
    for (const auto* layout : allLayouts()) {
        SCOPED_TRACE(layout->stem);
        EXPECT_TRUE(stems.insert(lower(layout->stem)).second) << "stem registered twice";
        EXPECT_FALSE(layout->fields.empty());
        std::set<std::string> names;
        for (const auto& f : layout->fields) {
            EXPECT_FALSE(f.name.empty());
            // A field name has 11 bytes in the table header, closing zero included, which leaves
            // ten for the letters.
            EXPECT_LE(f.name.size(), 10u) << f.name;
            EXPECT_TRUE(names.insert(lower(f.name)).second) << "duplicate field " << f.name;
            switch (f.type) {
                case FieldType::Character: EXPECT_TRUE(f.width >= 1 && f.width <= 254) << f.name; break;
                case FieldType::Numeric:
                    EXPECT_TRUE(f.width >= 1 && f.width <= 20) << f.name;
                    // A field with decimals needs one place for the point and one for a digit
                    // before it, so width 5 allows at most 3 decimals. A whole number needs
                    // neither, hence the first alternative.
                    EXPECT_TRUE(f.decimals == 0 || f.decimals <= f.width - 2) << f.name;
                    break;
                case FieldType::Date: EXPECT_EQ(f.width, 8) << f.name; break;
                case FieldType::Logical: EXPECT_EQ(f.width, 1) << f.name; break;
                case FieldType::Memo:
                // The record holds only a fixed-width reference; the text or picture itself lies
                // in the memo file.
                case FieldType::Picture: EXPECT_EQ(f.width, 10) << f.name; break;
            }
            if (f.type != FieldType::Numeric) {
                EXPECT_EQ(f.decimals, 0) << f.name;
            }
        }
        std::set<std::string> tagNames;
        for (const auto& tag : layout->tags) {
            EXPECT_LE(tag.name.size(), 10u) << tag.name;
            EXPECT_TRUE(tagNames.insert(lower(tag.name)).second) << "duplicate tag " << tag.name;
            // A tag takes its key either from a list of fields or from `key`; with neither it
            // would have nothing to sort by. The loop below checks names only for tags that list
            // fields.
            EXPECT_TRUE(!tag.fields.empty() || tag.key) << tag.name << " has no key";
            for (const auto& name : tag.fields)
                EXPECT_NE(layout->field(name), nullptr) << tag.name << " names " << name;
        }
    }
}

TEST(LayoutRegistryTest, FindsLayoutsByStemWithoutRegardToCase) {
    // Addresses are compared, so the registry has to hand out the very object that the accessor
    // returns, not an equal copy.
    EXPECT_EQ(findLayout("CT"), &voucherHeaderLayout());
    EXPECT_EQ(findLayout("ctct"), &postingLineLayout());
    EXPECT_EQ(findLayout("BIENCHUNG"), &settingsLayout());
    EXPECT_EQ(findLayout("buttoan_dm"), &standardEntryLayout());
    // A stem may itself end in digits. ND11 and ND111 must be matched whole, and neither may be
    // taken for a shorter stem with a number behind it.
    EXPECT_EQ(findLayout("ND11"), &printHeaderLayout());
    EXPECT_EQ(findLayout("ND111"), &printGroupedLayout());
    EXPECT_EQ(findLayout("MAYDM"), nullptr);
    EXPECT_EQ(findLayout(""), nullptr);
    for (const auto* layout : allLayouts()) EXPECT_EQ(findLayout(layout->stem), layout);
}

TEST(LayoutRegistryTest, AcceptsTheFullStemOfAPeriodTable) {
    // The last six digits are the month and the year, and what stands before them is the family:
    // "CT052007" splits into CT, 05 and 2007.
    EXPECT_EQ(findLayout("CT052007"), &voucherHeaderLayout());
    // The name must be split at its digits and not matched by its first letters, since
    // "ctct122026" also begins with CT.
    EXPECT_EQ(findLayout("ctct122026"), &postingLineLayout());
    EXPECT_EQ(findLayout("Khdm011999"), &customerLayout());
    EXPECT_EQ(findLayout("HDDV052007"), &purchaseInvoiceLayout());
    EXPECT_EQ(findLayout("CT132007"), nullptr);         // no month 13
    EXPECT_EQ(findLayout("CT05200"), nullptr);          // five digits after the family: not a period
    EXPECT_EQ(findLayout("BienChung052007"), nullptr);  // not a month family
    // Six digits can form a valid month and year, but here they leave no family to look up.
    EXPECT_EQ(findLayout("052007"), nullptr);
}

// The menu is built in the order of Command: each pad before its bars, each sub-popup head before
// the bars of its sub-popup, bars in number order, whatever order the rows were stored in.
TEST(MenuLayoutTest, CommandOrdersPadsBeforeTheirBars) {
    testing::TempDir dir;
    auto created = table::Table::create(dir / "MENU.DBF", menuLayout());
    ASSERT_TRUE(created.isOk()) << created.message();
    // The table is owned by `created`, so this reference is good only as long as that result
    // lives.
    auto& menu = **created;
    // A bar of 0 marks the pad itself, and a sub of 0 marks a row that is not inside a sub-popup.
    struct Row { int pad, bar, sub; const char* prompt; };
    // The rows are scrambled on purpose: 2.1 comes before its pad 2 and 1.4.2 before its head 1.4,
    // so a walk in stored order cannot give the expected text.
    const std::vector<Row> stored = {{2, 1, 0, "2.1"},  {1, 10, 0, "1.10"}, {1, 4, 2, "1.4.2"},
                                     {2, 0, 0, "2"},    {1, 4, 0, "1.4"},   {1, 0, 0, "1"},
                                     {1, 4, 1, "1.4.1"}, {1, 2, 0, "1.2"}};
    for (const auto& row : stored) {
        ASSERT_TRUE(menu.append().isOk());
        ASSERT_TRUE(menu.replace("padnum", text::Decimal(row.pad)).isOk());
        ASSERT_TRUE(menu.replace("barnum", text::Decimal(row.bar)).isOk());
        if (row.sub) {  // an ordinary bar leaves barnum0 blank
            ASSERT_TRUE(menu.replace("barnum0", text::Decimal(row.sub)).isOk());
        }
        ASSERT_TRUE(menu.replace("bar", row.prompt).isOk());
    }
    ASSERT_TRUE(menu.setOrder("Command").isOk());
    std::string order;
    for (menu.goTop(); !menu.eof(); menu.skip()) {
        auto prompt = menu.getString("bar");
        // Cutting at the first blank drops the padding of the field. If there is no blank, find
        // returns npos and substr keeps the whole prompt.
        order += prompt.substr(0, prompt.find(' ')) + " ";
    }
    // 1.10 after 1.4.2 shows that bars sort as numbers, because as plain text "10" would come
    // before "2". 1.4 comes ahead of 1.4.1 because its barnum0 is blank.
    EXPECT_EQ(order, "1 1.2 1.4 1.4.1 1.4.2 1.10 2 2.1 ");
}

bool sameName(const std::string& a, const std::string& b) {
    // Comparing the sizes first keeps strncasecmp inside both strings and stops a name from
    // matching a longer one that begins with it.
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Every layout becomes a table file that opens again with the same fields and its tags, holds a
// row, and seeks on each tag.
TEST(AllLayoutsTest, CreateTablesThatOpenAgain) {
    testing::TempDir dir;
    for (const auto* layout : allLayouts()) {
        SCOPED_TRACE(layout->stem);
        const auto file = dir / (layout->stem + ".DBF");
        {
            // `created` ends with this block, so the table object is gone before the file is
            // opened again below.
            auto created = table::Table::create(file, *layout);
            ASSERT_TRUE(created.isOk()) << created.message();
            ASSERT_TRUE((*created)->append().isOk());
            for (const auto& tag : layout->tags)
                for (const auto& name : tag.fields) {
                    const auto* f = layout->field(name);
                    // Character key fields are filled to their full width, which gives the longest
                    // key they can produce. Key fields of other types stay as append left them.
                    if (f->type == FieldType::Character) {
                        ASSERT_TRUE((*created)->replace(name, std::string(f->width, 'A')).isOk());
                    }
                }
            ASSERT_TRUE((*created)->close().isOk());
        }
        auto opened = table::Table::open(file, layout, table::OpenMode::ReadOnly);
        ASSERT_TRUE(opened.isOk()) << opened.message();
        auto& t = **opened;
        // This has to be an ASSERT because the loop indexes both lists up to the layout's length.
        ASSERT_EQ(t.fields().size(), layout->fields.size());
        for (size_t i = 0; i < layout->fields.size(); ++i) {
            const auto& want = layout->fields[i];
            const auto& got = t.fields()[i];
            EXPECT_TRUE(sameName(got.name, want.name)) << got.name << " for " << want.name;
            EXPECT_EQ(got.type, want.type) << want.name;
            EXPECT_EQ(got.width, want.width) << want.name;
            EXPECT_EQ(got.decimals, want.decimals) << want.name;
        }
        EXPECT_EQ(t.count(), 1u);
        for (const auto& tag : layout->tags) {
            // The order is set before each seek, since a seek looks through the index that is
            // current.
            ASSERT_TRUE(t.setOrder(tag.name).isOk()) << tag.name;
            EXPECT_TRUE(t.seek("")) << tag.name;
        }
    }
}

}  // namespace
}  // namespace quvel::data
