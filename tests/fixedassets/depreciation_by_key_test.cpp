// The month's depreciation rows under the codes of a catalog: the detail copy (rows of a code
// numbered from 1 in the rows' stored order, the code's name beside them, rows of unknown or
// out-of-range codes nowhere) and the summaries (a line per code with rows, numbered through the
// table, with the six sums net of cost changes and disposals and the key left blank), for each of
// the four keys; the walk's progress; and the by-key tables written with their name fields.
#include "fixedassets/depreciation_by_key.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::fixedassets {
namespace {

using text::Decimal;

// Pads a text to the width of its table field, so that codes and names reach the functions under
// test as a fixed-width table would give them. Rows and catalog entries must use the same width
// for a key, 2 for a department and 15 for an asset code, or the fixtures would differ in their
// trailing blanks.
std::string stored(const std::string& value, int width) { return text::padRight(value, width); }

// A KH_HOSO row as the passes write it, with the fields the second stage reads.
struct Row {
    // The first three members are filled by position in the helpers below, as in Row{"hscu",
    // mahoso, mabophan}, so their order must not change. The members with defaults may be left
    // out, and a test overwrites only the key it is about.
    const char* ghichu;
    const char* mahoso;
    const char* mabophan = "01";
    const char* matscd = "MAY";
    const char* manhom = "01";
    const char* mappkh = "01";
    long long soluong = 0, thanhtien = 0, hmlkktcq = 0, gtcl = 0, khkn = 0, gtclcks = 0;
    long stt = 1;

    // Pads each text except ghichu, which the tests compare untrimmed with values such as "hscu".
    // The name is built from the file number, "Ho so 0001" for file 0001, so that a test can tell
    // the register's name from the catalog's.
    DepreciationRow make() const {
        DepreciationRow r;
        r.stt = stt;
        r.ghichu = ghichu;
        r.mahoso = stored(mahoso, 4);
        r.mabophan = stored(mabophan, 2);
        r.matscd = stored(matscd, 15);
        r.manhom = stored(manhom, 2);
        r.mappkh = stored(mappkh, 2);
        r.tentscd = stored(std::string("Ho so ") + mahoso, 60);
        r.dvt = stored("cai", 9);
        r.soluong = soluong;
        r.thanhtien = thanhtien;
        r.hmlkktcq = hmlkktcq;
        r.gtcl = gtcl;
        r.khkn = khkn;
        r.gtclcks = gtclcks;
        return r;
    }
};

// A file row with its gtcl and gtclcks from its own figures.
Row fileRow(const char* mahoso, const char* mabophan, long long soluong, long long thanhtien,
            long long hmlkktcq, long long khkn) {
    Row r{"hscu", mahoso, mabophan};
    r.soluong = soluong;
    r.thanhtien = thanhtien;
    r.hmlkktcq = hmlkktcq;
    r.khkn = khkn;
    // With a cost of 2000, 500 accumulated and 50 for the month, gtcl is 1500 and gtclcks is 1450.
    r.gtcl = thanhtien - hmlkktcq;
    r.gtclcks = thanhtien - hmlkktcq - khkn;
    return r;
}

Row costChange(const char* mahoso, const char* mabophan, long long dc_ng) {
    Row r{"dc_ng", mahoso, mabophan};
    // A cost change moves the cost and both residual values by the same amount and leaves soluong,
    // hmlkktcq and khkn at 0. Added to its file's row, it therefore raises the value without
    // counting the asset or its depreciation twice.
    r.thanhtien = r.gtcl = r.gtclcks = dc_ng;
    return r;
}

// Takes the figures as positive amounts and stores them negated, so that plain addition over a
// code's rows gives the net. The caller passes gtcl itself, and it has to equal thanhtien less
// hmlkktcq for the row to agree with the file rows.
Row disposal(const char* mahoso, const char* mabophan, long long soluong, long long thanhtien,
             long long hmlkktcq, long long gtcl, long long khkn) {
    Row r{"hsgiam", mahoso, mabophan};
    r.soluong = -soluong;
    r.thanhtien = -thanhtien;
    r.hmlkktcq = -hmlkktcq;
    r.gtcl = -gtcl;
    r.khkn = -khkn;
    // This is the negative of cost less accumulated less the month's depreciation: 1000, 250 and
    // 25 give -725.
    r.gtclcks = -thanhtien + hmlkktcq + khkn;
    return r;
}

// The order of the list is the stored order that the numbering in the detail copy follows, so
// moving an entry changes the expected results.
std::vector<DepreciationRow> rows(std::initializer_list<Row> list) {
    std::vector<DepreciationRow> out;
    for (const Row& r : list) out.push_back(r.make());
    return out;
}

// Each entry's name comes from its code, "Phong 01" for 01, which shows in a result which entry
// was matched. The unit stays empty, since only the asset codes carry one.
std::vector<KeyEntry> departments(std::initializer_list<const char*> codes) {
    std::vector<KeyEntry> out;
    for (const char* code : codes)
        out.push_back({stored(code, 2), stored(std::string("Phong ") + code, 60), ""});
    return out;
}

using Copied = std::tuple<long, std::string, std::string, std::string>;  // stt, kind, file, name

// Reduces each row to what identifies it, with the padding of the file number and the name trimmed
// so that the expected values can be written short.
std::vector<Copied> copied(const std::vector<KeyedRow>& keyed) {
    std::vector<Copied> out;
    for (const KeyedRow& k : keyed)
        out.emplace_back(k.row.stt, k.row.ghichu, text::trimRight(k.row.mahoso),
                         text::trimRight(k.name));
    return out;
}

// ---- detail copy -----------------------------------------------------------------------

TEST(RowsByKey, ADepartmentWithAChangedAndPartlyDisposedFileHasFourRows) {
    // As the passes leave them: file rows, then cost changes, then disposals; department 02's
    // file sits between, and 05 is not in the catalog.
    const auto all = rows({fileRow("0001", "01", 2, 2000, 500, 50),
                           fileRow("0002", "02", 1, 700, 100, 10),
                           fileRow("0003", "01", 1, 900, 0, 30),
                           fileRow("0004", "05", 1, 100, 0, 1),
                           costChange("0001", "01", 300),
                           disposal("0001", "01", 1, 1000, 250, 750, 25)});
    // Every input row has stt 1, so the numbers 1 to 4 must come from the call. They run on
    // through the three kinds of row of 01 and start again at 1 for 02, although file 0002 is
    // stored between two rows of 01. Department 03 is in the catalog and the range but has no
    // rows, so it adds nothing.
    const auto keyed = rowsByKey(all, departments({"01", "02", "03"}),
                                 DepreciationKey::Department, {"01", "03"});
    EXPECT_EQ(copied(keyed), (std::vector<Copied>{{1, "hscu", "0001", "Phong 01"},
                                                  {2, "hscu", "0003", "Phong 01"},
                                                  {3, "dc_ng", "0001", "Phong 01"},
                                                  {4, "hsgiam", "0001", "Phong 01"},
                                                  {1, "hscu", "0002", "Phong 02"}}));
    // Every other field is the row's.
    EXPECT_EQ(keyed[3].row.gtclcks, Decimal(-1000 + 250 + 25));
    // The fourth result row is the disposal, which is the sixth input row, so its index is 3 in
    // one list and 5 in the other.
    EXPECT_EQ(keyed[3].row.tentscd, all[5].tentscd);
    // The detail copy keeps the key in the row, where a summary line leaves it blank.
    EXPECT_EQ(keyed[3].row.mabophan, "01");
}

struct RangeCase {
    const char* name;
    KeyRange range;
    std::vector<std::string> files;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case's name in
// its messages instead of the raw bytes of the struct.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class RowsByKeyRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RowsByKeyRange, KeepsTheCodesOfTheRangeOnly) {
    // The last two rows carry codes that are missing from the catalog, 09 and a blank one. They
    // lie inside the ranges "04" to "99" and "" to "02", so those cases show that being in range
    // is not enough: the code must also have a catalog entry. A lower bound above the upper one
    // gives no rows, and the bounds are not swapped.
    const auto all = rows({fileRow("0001", "01", 1, 1, 0, 0), fileRow("0002", "02", 1, 1, 0, 0),
                           fileRow("0003", "03", 1, 1, 0, 0), fileRow("0004", "09", 1, 1, 0, 0),
                           fileRow("0005", "", 1, 1, 0, 0)});
    std::vector<std::string> files;
    for (const KeyedRow& k : rowsByKey(all, departments({"01", "02", "03"}),
                                       DepreciationKey::Department, GetParam().range))
        files.push_back(text::trimRight(k.row.mahoso));
    EXPECT_EQ(files, GetParam().files);
}

INSTANTIATE_TEST_SUITE_P(
    Departments, RowsByKeyRange,
    ::testing::Values(RangeCase{"Whole", {"01", "03"}, {"0001", "0002", "0003"}},
                      RangeCase{"OneCode", {"02", "02"}, {"0002"}},
                      RangeCase{"LowerAboveUpper", {"03", "01"}, {}},
                      RangeCase{"BlankToCode", {"", "02"}, {"0001", "0002"}},
                      RangeCase{"PastTheCatalog", {"04", "99"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowsByKey, EachKeyReadsItsFieldAndNamesItsCode) {
    Row a = fileRow("0001", "01", 1, 10, 0, 0);
    a.matscd = "MAY";
    a.manhom = "02";
    a.mappkh = "03";
    Row b = fileRow("0002", "01", 1, 20, 0, 0);
    b.matscd = "XE";
    b.manhom = "07";  // not a group of the catalog
    b.mappkh = "01";
    const auto all = rows({a, b});
    struct Case {
        DepreciationKey key;
        std::vector<KeyEntry> catalog;
        KeyRange range;
        std::vector<Copied> want;
    };
    // The bounds need not be codes themselves: MAY and XE both fall between "A" and "ZZ". Group 07
    // lies within 01 to 09 but has no entry, so file 0002 drops out there. Under Method the result
    // follows the catalog, so file 0002 with method 01 comes before file 0001 with method 03, the
    // reverse of the stored order.
    const std::vector<Case> cases{
        {DepreciationKey::AssetCode,
         {{stored("MAY", 15), stored("May tien", 60), stored("chiec", 9)},
          {stored("XE", 15), stored("Xe tai", 60), stored("chiec", 9)}},
         {"A", "ZZ"},
         {{1, "hscu", "0001", "May tien"}, {1, "hscu", "0002", "Xe tai"}}},
        {DepreciationKey::Group,
         {{"01", stored("Nha cua", 60), ""}, {"02", stored("May moc", 60), ""}},
         {"01", "09"},
         {{1, "hscu", "0001", "May moc"}}},
        {DepreciationKey::Method,
         {{"01", stored("Duong thang", 40), ""}, {"03", stored("San luong", 40), ""}},
         {"01", "03"},
         {{1, "hscu", "0002", "Duong thang"}, {1, "hscu", "0001", "San luong"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.key));
        const auto keyed = rowsByKey(all, c.catalog, c.key, c.range);
        EXPECT_EQ(copied(keyed), c.want);
        // The register's name of the file stays beside the catalog's name of the code.
        for (const KeyedRow& k : keyed) EXPECT_EQ(k.row.tentscd.substr(0, 6), "Ho so ");
    }
}

TEST(RowsByKey, TheWalkShowsEachCodeOfTheRange) {
    testing::ScriptedPrompter prompter;
    const auto start = [&](long upper) { return prompter.startProgress(upper); };
    const std::vector<std::pair<DepreciationKey, std::string>> texts{
        {DepreciationKey::Department, "Chöông trình ñang laäp baûng khaáu hao boä phaän: "},
        {DepreciationKey::AssetCode, "Chöông trình ñang laäp baûng khaáu hao maõ taøi saûn: "},
        {DepreciationKey::Group, "Chöông trình ñang laäp baûng khaáu hao nhoùm taøi saûn: "},
        {DepreciationKey::Method,
         "Chöông trình ñang laäp baûng khaáu hao phöông phaùp khaáu hao: "}};
    // The rows are empty on purpose: progress is shown for the codes of the range whether or not
    // they have rows. Each key makes two calls and each call opens one progress, which gives the
    // eight checked below.
    for (const auto& [key, shown] : texts) {
        rowsByKey({}, departments({"01", "02", "03", "04"}), key, {"02", "03"}, start);
        summaryByKey({}, departments({"01", "02", "03", "04"}), key, {"02", "03"}, start);
    }
    ASSERT_EQ(prompter.progresses().size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        const auto& p = *prompter.progresses()[i];
        // Progresses come in pairs, the detail copy and then the summary of one key, so i / 2
        // finds the key's text: 0 and 1 use the first, 6 and 7 the fourth. The upper limit is 4,
        // the size of the whole catalog, although only two codes are in the range.
        const std::string lead = text::vni(texts[i / 2].second);
        EXPECT_EQ(p.upper, 4);
        EXPECT_EQ(p.positions, (std::vector<long>{1, 2}));
        EXPECT_EQ(p.messages, (std::vector<std::string>{lead + "02", lead + "03"}));
        EXPECT_FALSE(p.open);
    }
}

// ---- summaries -------------------------------------------------------------------------

using Sums = std::tuple<long, std::string, Decimal, Decimal, Decimal, Decimal, Decimal, Decimal>;

Sums sums(const KeyedRow& k) {
    const DepreciationRow& r = k.row;
    return {r.stt, text::trimRight(k.name), r.soluong, r.thanhtien, r.hmlkktcq, r.gtcl, r.khkn,
            r.gtclcks};
}

TEST(SummaryByKey, CodesWithoutRowsGiveNoLineAndTheKeyStaysBlank) {
    const auto all = rows({fileRow("0001", "01", 2, 2000, 500, 50),
                           fileRow("0002", "03", 1, 700, 100, 10),
                           fileRow("0003", "01", 1, 900, 0, 30)});
    // Department 02 has no rows, so 03 gets line number 2: the numbers count the lines given, not
    // the places in the catalog. For 01 the two files add up to a quantity of 3, a cost of 2900, a
    // gtcl of 2400 and a gtclcks of 2320.
    const auto lines = summaryByKey(all, departments({"01", "02", "03"}),
                                    DepreciationKey::Department, {"01", "03"});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(sums(lines[0]),
              Sums(1, "Phong 01", 3, 2900, 500, 2000 - 500 + 900, 80, 2000 - 500 - 50 + 900 - 30));
    EXPECT_EQ(sums(lines[1]), Sums(2, "Phong 03", 1, 700, 100, 600, 10, 590));
    for (const KeyedRow& line : lines) {
        EXPECT_TRUE(text::trimRight(line.row.mabophan).empty());
        EXPECT_TRUE(line.row.mahoso.empty());
        EXPECT_TRUE(line.row.ghichu.empty());
        EXPECT_TRUE(line.row.dvt.empty());
    }
}

TEST(SummaryByKey, LinesAreNetOfCostChangesAndDisposals) {
    // Department 01: a file wholly disposed of, its disposal taking the file's month; 02: a file
    // with a cost change; 03: a file partly disposed of.
    const auto all = rows({fileRow("0001", "01", 3, 9000, 3000, 200),
                           fileRow("0002", "02", 1, 5000, 1000, 100),
                           fileRow("0003", "03", 4, 8000, 2000, 400),
                           costChange("0002", "02", 1500),
                           disposal("0001", "01", 3, 9000, 3000, 6000, 200),
                           disposal("0003", "03", 1, 2000, 500, 1500, 60)});
    const auto lines = summaryByKey(all, departments({"01", "02", "03"}),
                                    DepreciationKey::Department, {"01", "03"});
    ASSERT_EQ(lines.size(), 3u);
    // The disposal cancels the file in all six sums, yet the line stays, because a code needs
    // rows, not a balance, to have one.
    EXPECT_EQ(sums(lines[0]), Sums(1, "Phong 01", 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(sums(lines[1]), Sums(2, "Phong 02", 1, 5000 + 1500, 1000, 4000 + 1500, 100,
                                   3900 + 1500));
    // The remaining part of file 0003 is 4 - 1 = 3 pieces, a cost of 6000, a gtcl of 4500, 340 for
    // the month and a gtclcks of 5600 - 1440 = 4160.
    EXPECT_EQ(sums(lines[2]), Sums(3, "Phong 03", 3, 6000, 1500, 6000 - 1500, 400 - 60,
                                   5600 - (2000 - 500 - 60)));
}

TEST(SummaryByKey, AssetCodeLinesCarryTheCatalogsUnit) {
    Row a = fileRow("0001", "01", 1, 10, 0, 0);
    a.matscd = "MAY";
    const std::vector<KeyEntry> codes{{stored("MAY", 15), stored("May tien", 60), stored("bo", 9)}};
    // The range is given as a bare "MAY" while the stored code is padded to 15, so trailing blanks
    // must not count when the bounds are compared. The row's own unit is "cai", so "bo" on the
    // line can only come from the catalog.
    const auto lines = summaryByKey(rows({a}), codes, DepreciationKey::AssetCode, {"MAY", "MAY"});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].row.dvt, stored("bo", 9));
    EXPECT_TRUE(lines[0].row.matscd.empty());
    EXPECT_EQ(text::trimRight(lines[0].name), "May tien");
}

// ---- the tables ------------------------------------------------------------------------

TEST(KeyedRows, EachTableTakesItsNameFieldAndItsCatalogReadsInCodeOrder) {
    testing::TempDir dir;
    struct Case {
        DepreciationKey key;
        const table::RecordLayout& catalog;
        const char* codeField;
        const char* nameField;
        const char* stem;
        const char* keyedName;
    };
    // The asset-code table names its field tentscd_c because the row already holds the register's
    // name in tentscd.
    const std::vector<Case> cases{
        {DepreciationKey::Department, data::departmentLayout(), "mabophan", "tenbophan",
         "KH_BOPHAN", "tenbophan"},
        {DepreciationKey::AssetCode, data::assetCodeLayout(), "matscd", "tentscd", "KH_MATSCD",
         "tentscd_c"},
        {DepreciationKey::Group, data::assetGroupLayout(), "manhom", "tennhom", "KH_NHOMTS",
         "tennhom"},
        {DepreciationKey::Method, data::depreciationMethodLayout(), "mappkh", "tenppkh",
         "KH_PPKH", "tenppkh"},
    };
    const auto all = rows({fileRow("0001", "02", 1, 10, 0, 0), costChange("0001", "02", 5)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        auto catalog = table::Table::create(dir / (std::string(c.catalog.stem) + ".DBF"), c.catalog);
        ASSERT_TRUE(catalog.isOk()) << catalog.message();
        // Code 02 is appended before 01, so finding 01 first below proves that the reading orders
        // the entries by code.
        for (const char* code : {"02", "01"})
            ASSERT_TRUE((*catalog)
                            ->appendRow({{c.codeField, c.nameField, "dvt"},
                                         {code, std::string("Ten ") + code, "cai"}})
                            .isOk());
        auto entries = readKeyCatalog(**catalog, c.key);
        ASSERT_TRUE(entries.isOk()) << entries.message();
        ASSERT_EQ(entries->size(), 2u);
        EXPECT_EQ(text::trimRight((*entries)[0].code), "01");
        EXPECT_EQ(text::trimRight((*entries)[1].name), "Ten 02");
        EXPECT_EQ(text::trimRight((*entries)[1].dvt),
                  c.key == DepreciationKey::AssetCode ? "cai" : "");

        const table::RecordLayout& layout = keyedLayout(c.key);
        EXPECT_EQ(layout.stem, c.stem);
        auto work = table::Table::create(dir / (layout.stem + ".DBF"), layout);
        ASSERT_TRUE(work.isOk()) << work.message();
        // The count of 2 after writing shows that this row is gone: writing replaces the table's
        // content and does not add to it.
        ASSERT_TRUE((*work)->appendRow({{"mahoso"}, {"9999"}}).isOk());  // an earlier run's
        KeyedRow line{all[1], stored("Ten 02", 60)};
        ASSERT_TRUE(writeKeyedRows(**work, c.key, {{all[0], "Ten 02"}, line}).isOk());
        ASSERT_EQ((*work)->count(), 2u);
        (*work)->goTop();
        EXPECT_EQ(text::trimRight((*work)->getString(c.keyedName)), "Ten 02");
        EXPECT_EQ((*work)->getString("mahoso"), "0001");
        (*work)->skip();
        EXPECT_EQ(text::trimRight((*work)->getString("ghichu")), "dc_ng");
        // The second row is the cost change of 5, so this checks that a number reaches the table
        // as well as the texts.
        EXPECT_EQ((*work)->getNumber("gtclcks"), Decimal(5));
    }
}

}  // namespace
}  // namespace quvel::fixedassets
