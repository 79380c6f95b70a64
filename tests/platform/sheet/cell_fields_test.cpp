// How a workbook cell goes into a table field: text as VNI (VNI bytes read as Windows-1252
// kept as the bytes they stand for, Unicode encoded), numbers exactly from their shortest decimal text
// rounded half away from zero to the field's decimals, yes/no from a yes/no cell, 1/0 or C/K;
// and the cells that do not fit.
#include <gtest/gtest.h>

#include "platform/text/literal.h"
#include "platform/sheet/cell_fields.h"

namespace quvel::sheet {
namespace {


using table::FieldDef;
using table::FieldType;

SheetCell textCell(std::string utf8) {
    SheetCell cell;
    cell.kind = SheetCell::Kind::Text;
    cell.text = std::move(utf8);
    return cell;
}
SheetCell numberCell(double value) {
    SheetCell cell;
    cell.kind = SheetCell::Kind::Number;
    cell.number = value;
    return cell;
}
SheetCell booleanCell(bool value) {
    SheetCell cell;
    cell.kind = SheetCell::Kind::Boolean;
    cell.boolean = value;
    return cell;
}

const FieldDef kText{"chitieu", FieldType::Character, 20, 0};
const FieldDef kCode{"maso", FieldType::Character, 3, 0};
const FieldDef kAmount{"sdck", FieldType::Numeric, 15, 0};
const FieldDef kRate{"tyle", FieldType::Numeric, 8, 2};
const FieldDef kYesNo{"stno", FieldType::Logical, 1, 0};

TEST(CellFieldsTest, CellsThatFit) {
    struct Case {
        const char* name;
        SheetCell cell;
        FieldDef field;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        // A workbook typed in a VNI font holds the VNI bytes as Windows-1252 characters.
        {"legacy VNI text", textCell("Tieàn maët"), kText, text::vni("Tieàn maët")},
        {"Unicode text", textCell("Tiền mặt"), kText, text::vni("Tieàn maët")},
        // Unicode whose every letter Windows-1252 has is still Unicode; VNI bytes are told
        // apart by what reads as no Vietnamese word when taken as Unicode.
        {"Unicode, all Windows-1252", textCell("Chi phí tài chính"), kText,
         text::vni("Chi phí taøi chính")},
        {"VNI with a grave byte", textCell("Chi phí taøi chính"), kText,
         text::vni("Chi phí taøi chính")},
        {"Unicode read well both ways", textCell("Hòa"), kText, text::vni("Hoøa")},
        {"VNI, a marked vowel after e", textCell("Thueá GTGT"), kText, text::vni("Thueá GTGT")},
        {"VNI, a marked vowel after a", textCell("Caàn Thô"), kText, text::vni("Caàn Thô")},
        {"VNI with a tilde byte", textCell("Cuõ"), kText, text::vni("Cuõ")},
        {"Unicode with õ", textCell("Rõ ràng"), kText, text::vni("Roõ raøng")},
        {"Unicode, old-style mark", textCell("Hoá"), kText, text::vni("Hoaù")},
        {"plain text, blanks after", textCell("Cash   "), kText, "Cash"},
        {"empty text cell", SheetCell{}, kText, ""},
        {"number as code", numberCell(100), kCode, "100"},
        {"whole number", numberCell(1234567), kAmount, "1234567"},
        {"half away from zero", numberCell(1234.5), kAmount, "1235"},
        {"negative half", numberCell(-0.5), kAmount, "-1"},
        {"decimal exactly", numberCell(2.675), kRate, "2.68"},
        {"many decimals", numberCell(0.1234567891), kRate, "0.12"},
        {"number as text", textCell(" 1500000 "), kAmount, "1500000"},
        {"empty number", SheetCell{}, kAmount, "0"},
        {"yes/no yes", booleanCell(true), kYesNo, "T"},
        {"yes/no no", booleanCell(false), kYesNo, "F"},
        {"one", numberCell(1), kYesNo, "T"},
        {"zero", numberCell(0), kYesNo, "F"},
        {"C", textCell("C"), kYesNo, "T"},
        {"K", textCell("K"), kYesNo, "F"},
        {"empty yes/no", SheetCell{}, kYesNo, "F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = cellFieldBytes(c.cell, c.field);
        ASSERT_TRUE(bytes) << bytes.message();
        EXPECT_EQ(*bytes, c.bytes);
    }
}

TEST(CellFieldsTest, CellsThatDoNotFitAreRefused) {
    struct Case {
        const char* name;
        SheetCell cell;
        FieldDef field;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"too long", textCell("1000"), kCode, "holds 3"},
        {"too long number as code", numberCell(1234), kCode, "holds 3"},
        {"not a number", textCell("12a"), kAmount, "not a number"},
        {"yes/no as number", booleanCell(true), kAmount, "not a number"},
        {"too many digits", numberCell(1e20), kAmount, "more digits"},
        {"too many digits after rounding", numberCell(99999.996), kRate, "more digits"},
        {"not yes/no", textCell("X"), kYesNo, "not yes/no"},
        {"two", numberCell(2), kYesNo, "not yes/no"},
        {"no VNI form", textCell("Ж"), kText, "chitieu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = cellFieldBytes(c.cell, c.field);
        ASSERT_FALSE(bytes) << *bytes;
        EXPECT_NE(bytes.message().find(c.message), std::string::npos) << bytes.message();
    }
}

TEST(CellFieldsTest, ARowFillsTheFieldsByColumnAndNamesTheCellThatDoesNotFit) {
    const std::vector<FieldDef> fields{{"ma", FieldType::Character, 4, 0},
                                       {"sotien", FieldType::Numeric, 6, 0},
                                       {"ngay", FieldType::Date, 8, 0}};
    // A short row leaves the last field blank; a cell beyond the last field is not read.
    auto shortRow = rowFieldValues({textCell("AB"), numberCell(12)}, fields, "x.xls", 4);
    ASSERT_TRUE(shortRow) << shortRow.message();
    EXPECT_EQ(shortRow->names, (std::vector<std::string>{"ma", "sotien", "ngay"}));
    EXPECT_EQ(shortRow->values, (std::vector<std::string>{"AB", "12", "        "}));
    auto longRow = rowFieldValues({textCell("AB"), numberCell(1), SheetCell{}, textCell("??")},
                                  fields, "x.xls", 0);
    ASSERT_TRUE(longRow) << longRow.message();
    EXPECT_EQ(longRow->values.size(), 3u);

    auto refused = rowFieldValues({textCell("AB"), textCell("abc")}, fields, "x.xls", 4);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.message().rfind("x.xls, row 5, column B: ", 0), 0u) << refused.message();

    const std::vector<std::pair<size_t, std::string>> columns{
        {0, "A"}, {25, "Z"}, {26, "AA"}, {27, "AB"}, {51, "AZ"}, {52, "BA"}, {701, "ZZ"},
        {702, "AAA"}};
    for (const auto& [column, name] : columns) EXPECT_EQ(columnName(column), name) << column;
}

}  // namespace
}  // namespace quvel::sheet
