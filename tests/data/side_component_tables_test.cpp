// The record layouts of the stock, fixed-asset and payroll tables: the field shapes that the
// tables' definitions fix, sound names and tags, values at the edge of the chosen widths, and a
// real table file made from every layout that opens again with the same fields and tags.
#include <gtest/gtest.h>
#include <strings.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "data/layout_registry.h"
#include "data/payroll_tables.h"
#include "data/period.h"
#include "data/stock_note_print_tables.h"
#include "data/stock_tables.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"
#include "support/temp_dir.h"

namespace quvel::data {
namespace {

using table::FieldDef;
using table::FieldType;
using table::RecordLayout;

constexpr FieldType C = FieldType::Character;
constexpr FieldType N = FieldType::Numeric;
constexpr FieldType D = FieldType::Date;
// Zero can serve as the mark because a storable field is at least 1 wide, so it never clashes with
// a real width.
constexpr int kAnyWidth = 0;  // the definition fixes the decimals but leaves the width open

// One field as its definition fixes it. All four values are written out in each row, and decimals
// are compared even where the width is left open.
struct FieldShape {
    const char* name;
    FieldType type;
    int width;
    int decimals;
};

// The layout is held as a function and not as a reference, so listing the cases does not call it;
// the accessor runs only inside a test body. fieldCount covers the whole layout, including fields
// that `fixed` does not name.
struct LayoutCase {
    const char* stem;
    const RecordLayout& (*layout)();
    size_t fieldCount;
    std::vector<std::string> tags;
    std::vector<FieldShape> fixed;
    bool memoFields = false;  // the notes tables keep their text and pictures in a memo file
};

// GoogleTest finds this overload through the namespace of LayoutCase and uses it to show the
// parameter. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.stem; }

// Used on names read back from a file, whose letter case may differ from the layout's. The size
// test comes first so that strncasecmp stays within both strings.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Lets stems and field names be compared without regard to case. The cast keeps bytes above 127
// from reaching toupper as negative numbers, for which it is undefined.
std::string upper(std::string s) {
    for (char& ch : s) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
    return s;
}

// The fields the depreciation rows and their by-key copies share, the copied ones with the
// register's widths, followed by `more`.
std::vector<FieldShape> depreciationRowShapes(std::initializer_list<FieldShape> more) {
    // There are 22 shared shapes. The by-key tables add one name of their own, which gives the 23
    // fields stated in their cases, and KH_HOSO adds two, which gives 24. A field added here
    // therefore means raising the count in all five of those cases.
    std::vector<FieldShape> shapes{
        {"stt", N, kAnyWidth, 0}, {"mahoso", C, 4, 0}, {"matscd", C, 15, 0},
        {"tentscd", C, 60, 0}, {"manhom", C, 2, 0}, {"dvt", C, 9, 0}, {"soluong", N, 6, 0},
        {"thanhtien", N, 15, 0}, {"sothangkh", N, 6, 0}, {"tgdakh", N, 6, 0},
        {"dctgkh", N, 6, 0}, {"hmlkktcq", N, 15, 0}, {"gtcl", N, 15, 0}, {"khkn", N, 15, 0},
        {"gtclcks", N, 15, 0}, {"ngayhd", D, 8, 0}, {"sohd", C, 8, 0}, {"ngaydvsd", D, 8, 0},
        {"tgsdcl", N, kAnyWidth, 0}, {"mappkh", C, 2, 0}, {"mabophan", C, 2, 0},
        {"ghichu", C, 6, 0}};
    shapes.insert(shapes.end(), more);
    return shapes;
}

// clang-format off
const std::vector<LayoutCase>& layoutCases() {
    // The list is built once, on the first call, and the reference stays good for the rest of the
    // run. A row reads stem, accessor, number of fields, tags in order, fixed shapes. NLDM, for
    // instance, has 12 fields and fixes 11 of them; the remaining one is held only by the count
    // and by the general rules on names and widths. Tag names are compared with their letter case,
    // so "MASP" and "masp" are not the same here.
    static const std::vector<LayoutCase> cases{
        {"NLDM", materialCatalogLayout, 12, {"MASP"},
         {{"masp", C, 15, 0}, {"tensp", C, 35, 0}, {"manhom", C, 2, 0}, {"dvt", C, 7, 0},
          {"slt", N, kAnyWidth, 2}, {"dongia", N, kAnyWidth, 2}, {"thanhtien", N, kAnyWidth, 0},
          {"dongiaban", N, kAnyWidth, 2}, {"thanhtienb", N, kAnyWidth, 0}, {"ts", N, 2, 0},
          {"ngay", D, 8, 0}}},
        {"NHOMDM_HH", stockGroupLayout, 3, {"MANHOM"},
         {{"manhom", C, 2, 0}, {"tennhom", C, 35, 0}, {"maxl", C, 1, 0}}},
        {"NLNK", stockReceiptLineLayout, 19, {"SOPHIEU", "MASP"},
         {{"sophieu", C, 4, 0}, {"stt", N, 4, 0}, {"ngay", D, 8, 0}, {"no", C, 8, 0},
          {"co", C, 8, 0}, {"nguoigiao", C, 30, 0}, {"loaict", C, 12, 0}, {"soct", C, 7, 0},
          {"ngayct", D, 8, 0}, {"cua", C, 60, 0}, {"makh", C, 15, 0}, {"masp", C, 15, 0},
          {"tensp", C, 40, 0}, {"soluong", N, kAnyWidth, 2}, {"thanhtien", N, kAnyWidth, 0}}},
        {"NLXK", stockIssueLineLayout, 18, {"SOPHIEU", "MASP"},
         {{"sophieu", C, 4, 0}, {"stt", N, 4, 0}, {"nguoinhan", C, 30, 0}, {"bophan", C, 60, 0},
          {"lydoxuat", C, 50, 0}, {"taikho", C, 30, 0}, {"diadiem", C, 30, 0}, {"dvt", C, 7, 0},
          {"dongia", N, kAnyWidth, 2}, {"doanhso", N, kAnyWidth, 0}}},
        {"HHNK", goodsPurchaseInvoiceLayout, 22, {"sophieu"},
         {{"sophieu", C, 5, 0}, {"sohd", C, 7, 0}, {"ngayhd", D, 8, 0}, {"tenkh", C, 100, 0},
          {"diachi", C, 100, 0}, {"mst", C, 16, 0}, {"sotk", C, 50, 0}, {"httt", C, 25, 0},
          {"lydo", C, 35, 0}, {"tkno", C, 16, 0}, {"tkco", C, 16, 0}, {"loaict", C, 15, 0},
          {"ts", N, 2, 0}, {"tongcong", N, kAnyWidth, 0}, {"masp", C, 15, 0}}},
        {"NKCT", goodsPurchaseLineLayout, 10, {"sophieu"},
         {{"sophieu", C, 5, 0}, {"manhom", C, 2, 0}, {"masp", C, 15, 0}, {"dvt", C, 7, 0},
          {"soluong", N, kAnyWidth, 2}, {"ck", N, 4, 1}, {"trongluong", N, kAnyWidth, 2}}},
        {"HHXK", goodsSalesInvoiceLayout, 23, {"sophieu"},
         {{"sophieu", C, 5, 0}, {"soseri", C, 10, 0}, {"sohd", C, 7, 0}, {"lydo", C, 35, 0},
          {"tkno", C, 16, 0}, {"thuegtgt", N, kAnyWidth, 0}}},
        {"XKCT", goodsSalesLineLayout, 10, {"sophieu"},
         {{"sophieu", C, 5, 0}, {"manhom", C, 2, 0}, {"ck", N, 4, 1}, {"dongia", N, kAnyWidth, 2}}},
        {"DLNX", stockMovementLayout, 12, {},
         {{"masp", C, 15, 0}, {"ngay", D, 8, 0}, {"maxl", C, 1, 0}, {"thang", C, 6, 0},
          {"soluong", N, kAnyWidth, 2}}},
        {"KHTS", assetRegisterLayout, 29, {"MAHOSO"},
         {{"mahoso", C, 4, 0}, {"ngaygs", D, 8, 0}, {"matscd", C, 15, 0}, {"tentscd", C, 60, 0},
          {"dvt", C, 9, 0}, {"sohd", C, 8, 0}, {"nuocsx", C, 15, 0}, {"mabophan", C, 2, 0},
          {"mappkh", C, 2, 0}, {"tylekh", N, kAnyWidth, 4}, {"hesodc", N, 5, 2},
          {"congsuattk", C, 30, 0}, {"nguonvontt", C, 30, 0}, {"lydotang", C, 30, 0},
          {"khkn", N, kAnyWidth, 0},
          // Amounts take the ledger's 15 digits, quantities and months 6 (room for a sign).
          {"thanhtien", N, 15, 0}, {"dc_ng", N, 15, 0}, {"hmlkktcq", N, 15, 0},
          {"hmlk_dn", N, 15, 0}, {"gtcl", N, 15, 0}, {"gtclcks", N, 15, 0},
          {"soluong", N, 6, 0}, {"sothangkh", N, 6, 0}, {"tgdakh", N, 6, 0},
          {"dctgkh", N, 6, 0}}},
        {"GIAM", assetDisposalLayout, 10, {"MAHOSO"},
         {{"mahoso", C, 4, 0}, {"ngaygiam", D, 8, 0}, {"matscd", C, 15, 0},
          {"lydogiam", C, 60, 0}, {"hmlk_dn", N, kAnyWidth, 0},
          {"soluong", N, 6, 0}, {"thanhtien", N, 15, 0}, {"hmlkktcq", N, 15, 0},
          {"gtcl", N, 15, 0}, {"khkn", N, 15, 0}}},
        {"TSCD", assetCodeLayout, 4, {"MATSCD"},
         {{"matscd", C, 15, 0}, {"tentscd", C, 60, 0}, {"dvt", C, 9, 0}, {"manhom", C, 2, 0}}},
        {"NHOMTSDM", assetGroupLayout, 2, {"MANHOM"},
         {{"manhom", C, 2, 0}, {"tennhom", C, 60, 0}}},
        {"BOPHAN", departmentLayout, 2, {"MABOPHAN"},
         {{"mabophan", C, 2, 0}, {"tenbophan", C, 60, 0}}},
        {"PPKH", depreciationMethodLayout, 3, {"MAPPKH"},
         {{"mappkh", C, 2, 0}, {"tenppkh", C, 40, 0}, {"noidung", C, kAnyWidth, 0}}},
        {"KQKTTS", depreciationCheckLayout, 14, {},
         {{"stt", N, kAnyWidth, 0}, {"mahoso", C, 4, 0}, {"matscd", C, 15, 0},
          {"tentscd", C, 60, 0}, {"dvt", C, 9, 0}, {"soluong", N, 6, 0},
          {"thanhtien", N, 15, 0}, {"sothangkh", N, 6, 0}, {"tgdakh", N, 6, 0},
          {"dctgkh", N, 6, 0}, {"hmlkktcq", N, 15, 0}, {"khkn", N, 15, 0},
          {"khdung", N, 15, 0}, {"chenhlech", N, 15, 0}}},
        {"KH_HOSO", depreciationRowsLayout, 24, {},
         depreciationRowShapes({{"tgsdtn", N, kAnyWidth, 0}, {"tieude", C, kAnyWidth, 0}})},
        {"KH_BOPHAN", departmentDepreciationLayout, 23, {},
         depreciationRowShapes({{"tenbophan", C, 60, 0}})},
        {"KH_MATSCD", assetCodeDepreciationLayout, 23, {},
         depreciationRowShapes({{"tentscd_c", C, 60, 0}})},
        {"KH_NHOMTS", groupDepreciationLayout, 23, {}, depreciationRowShapes({{"tennhom", C, 60, 0}})},
        {"KH_PPKH", methodDepreciationLayout, 23, {}, depreciationRowShapes({{"tenppkh", C, 40, 0}})},
        {"KHTSTH", consolidatedRegisterLayout, 31, {"MAHOSO"},
         {{"mahoso", C, 4, 0}, {"khkn", N, 15, 0}, {"dc_ng", N, 15, 0}, {"dctgkh", N, 6, 0},
          {"lydotang", C, 30, 0}, {"thang", C, 10, 0}, {"tgsdtn", N, 6, 0}}},
        {"GIAMTH", consolidatedDisposalLayout, 11, {"MAHOSO"},
         {{"mahoso", C, 4, 0}, {"ngaygiam", D, 8, 0}, {"khkn", N, 15, 0},
          {"lydogiam", C, 60, 0}, {"thang", C, 10, 0}}},
        {"KHTSTH_CU", registerHistoryLayout, 30, {"MAHOSO"},
         {{"mahoso", C, 4, 0}, {"khkn", N, 15, 0}, {"lydotang", C, 30, 0}, {"thang", C, 10, 0}}},
        {"NV", employeeLayout, 32, {"MANV", "MABOPHAN", "MACHUCVU"},
         {{"manv", C, 12, 0}, {"tthn", C, 1, 0}, {"diachitk", C, 60, 0}, {"diachitt", C, 60, 0},
          {"machucvu", C, 4, 0}, {"mabophan", C, 2, 0}, {"phainopbh", C, 1, 0},
          {"noikcb", C, 15, 0}, {"sotaikhoan", C, 15, 0}, {"httt", C, 2, 0},
          {"hesoluong", N, kAnyWidth, 2}, {"ngaytv", D, 8, 0},
          // The identity number is compared whole, by the filter too.
          {"cmnd", C, 10, 0}, {"luongtt", N, 15, 0}, {"lcb", N, 15, 0}, {"pcnl", N, 15, 0}}},
        {"LG", payLineLayout, 28, {"MANV"},
         {{"manv", C, 12, 0}, {"xeploai", C, 5, 0}, {"makyluong", C, 2, 0},
          {"conlanh", N, 15, 0}, {"lcb", N, 15, 0}, {"luongnc", N, 15, 0},
          {"pchqabc", N, 15, 0}, {"thuetncn", N, 15, 0}, {"trubhxhyt", N, 15, 0},
          {"ngaychuan", N, 5, 2}, {"ngaycong", N, 5, 2}, {"truphep", N, 5, 2},
          {"chinhsach", N, 5, 2}, {"songuoipt", N, 2, 0}}},
        {"CHUCVU", positionLayout, 2, {"MACHUCVU"},
         {{"machucvu", C, 4, 0}, {"tenchucvu", C, 30, 0}}},
        {"GHICHU_NV", employeeNotesLayout, 13, {"MANV"},
         {{"manv", C, 12, 0}, {"ghichu", FieldType::Memo, kAnyWidth, 0},
          {"photo", FieldType::Picture, kAnyWidth, 0}, {"nghenghiep", C, 30, 0},
          {"sinhtai", C, 30, 0}, {"ngay_cmnd", D, 8, 0}, {"captai", C, 30, 0},
          {"loaihdld", C, 30, 0}, {"tungay", D, 8, 0}, {"denngay", D, 8, 0},
          {"chucdanh", C, 30, 0}, {"chucvu", C, 30, 0}, {"congviec", C, 50, 0}},
         true},
        // ketqua: a label and a ten-character number, or an expected amount written in full.
        {"KQKT_LUONG", payrollCheckLayout, 7, {},
         {{"stt", N, kAnyWidth, 0}, {"manv", C, 12, 0}, {"honv", C, 25, 0}, {"tennv", C, 9, 0},
          {"ketqua", C, 68, 0}, {"cmnd", C, 10, 0}, {"mst", C, 10, 0}}},
        {"ND1_LUONG", payrollPrintLayout, 36, {},
         {{"stt", N, kAnyWidth, 0}, {"manv", C, 12, 0}, {"honv", C, 25, 0}, {"tennv", C, 9, 0},
          {"mabophan", C, 2, 0}, {"machucvu", C, 4, 0}, {"lcb", N, 15, 0}, {"pcnl", N, 15, 0},
          {"ngaychuan", N, 5, 2}, {"ngaycong", N, 5, 2}, {"truphep", N, 5, 2},
          {"chinhsach", N, 5, 2}, {"luongnc", N, 15, 0}, {"pcdoanhso", N, 15, 0},
          {"pcdatdo", N, 15, 0}, {"xeploai", C, 5, 0}, {"pchqabc", N, 15, 0},
          {"luong13", N, 15, 0}, {"tongcong", N, 15, 0}, {"trubhxh", N, 15, 0},
          {"trubhyt", N, 15, 0}, {"thuetncn", N, 15, 0}, {"tamung", N, 15, 0},
          {"cuocdt", N, 15, 0}, {"thechan", N, 15, 0}, {"trukhac", N, 15, 0},
          {"conlanh", N, 15, 0}, {"bhtn", N, 15, 0}, {"gtgcbt", N, 15, 0},
          {"songuoipt", N, 2, 0}, {"gtgcpt", N, 15, 0}, {"httt", C, 2, 0},
          {"sotaikhoan", C, 15, 0}, {"tieude", C, kAnyWidth, 0}, {"cmnd", C, 10, 0},
          {"mst", C, 10, 0}}},
        // The range's employees keep NV's fields and its code tag.
        {"NVTH", rangeEmployeesLayout, 32, {"MANV"},
         {{"manv", C, 12, 0}, {"honv", C, 25, 0}, {"tennv", C, 9, 0}, {"cmnd", C, 10, 0},
          {"sothanglv", N, 4, 0}, {"mst", C, 10, 0}, {"lcb", N, 15, 0}}},
        // A month's sums: money and day counts wide enough for many lines.
        {"LUONG_TH", monthPaySumsLayout, 29, {"MANV"},
         {{"stt", N, kAnyWidth, 0}, {"manv", C, 12, 0}, {"honv", C, 25, 0}, {"tennv", C, 9, 0},
          {"machucvu", C, 4, 0}, {"mabophan", C, 2, 0}, {"lcb", N, 15, 0}, {"pcnl", N, 15, 0},
          {"ngaychuan", N, 15, 2}, {"ngaycong", N, 15, 2}, {"truphep", N, 15, 2},
          {"chinhsach", N, 15, 2}, {"luongnc", N, 15, 0}, {"pcdoanhso", N, 15, 0},
          {"pchqabc", N, 15, 0}, {"pcdatdo", N, 15, 0}, {"luong13", N, 15, 0},
          {"tongcong", N, 15, 0}, {"trubhxh", N, 15, 0}, {"trubhyt", N, 15, 0},
          {"thuetncn", N, 15, 0}, {"tamung", N, 15, 0}, {"cuocdt", N, 15, 0},
          {"thechan", N, 15, 0}, {"trukhac", N, 15, 0}, {"conlanh", N, 15, 0},
          {"bhtn", N, 15, 0}, {"thang", C, 7, 0}, {"sothang_lv", N, kAnyWidth, 0}}},
        {"LUONG_TH1", rangePayRowsLayout, 38, {},
         {{"manv", C, 12, 0}, {"conlanh", N, 15, 0}, {"ngaycong", N, 15, 2}, {"thang", C, 7, 0},
          {"sothang_lv", N, kAnyWidth, 0}, {"sothang_lk", N, kAnyWidth, 0},
          {"luong13tb", N, 15, 0}, {"heso", N, kAnyWidth, 2}, {"thuongle", N, 15, 0},
          {"dot1", N, 15, 0}, {"dot2", N, 15, 0}, {"tieude", C, kAnyWidth, 0},
          {"cmnd", C, 10, 0}, {"mst", C, 10, 0}}},
        {"LUONG13", thirteenthMonthLayout, 15, {"MANV"},
         {{"stt", N, kAnyWidth, 0}, {"thang", C, 7, 0}, {"manv", C, 12, 0}, {"honv", C, 25, 0},
          {"tennv", C, 9, 0}, {"machucvu", C, 4, 0}, {"mabophan", C, 2, 0},
          {"heso", N, kAnyWidth, 2}, {"luong13", N, 15, 0}, {"dot1", N, 15, 0},
          {"dot2", N, 15, 0}, {"thuongle", N, 15, 0}, {"luong13tb", N, 15, 0},
          {"sothang_lk", N, kAnyWidth, 0}, {"sothang_lv", N, kAnyWidth, 0}}},
    };
    return cases;
}
// clang-format on

class SideComponentLayout : public ::testing::TestWithParam<LayoutCase> {};

// Compares a layout with what its definition fixes and nothing more, so a width that the
// definition leaves open can be changed without touching this test. The edge values further down
// guard those widths instead.
TEST_P(SideComponentLayout, HasTheDefinedStemFieldsAndTags) {
    const LayoutCase& c = GetParam();
    const RecordLayout& layout = c.layout();
    EXPECT_EQ(layout.stem, c.stem);
    EXPECT_EQ(layout.fields.size(), c.fieldCount);
    std::vector<std::string> tags;
    // The names are gathered in the layout's own order, so tags that are present but swapped fail
    // as well.
    for (const auto& tag : layout.tags) tags.push_back(tag.name);
    EXPECT_EQ(tags, c.tags);
    for (const FieldShape& want : c.fixed) {
        const FieldDef* field = layout.field(want.name);
        // The pointer is used right below, so a field that is not found ends the test for this
        // layout. The other layouts still run, since each one is a test of its own.
        ASSERT_NE(field, nullptr) << want.name;
        EXPECT_EQ(field->type, want.type) << want.name;
        // Only the width is skipped for an open field. {"slt", N, kAnyWidth, 2} still has to be
        // numeric with two decimals.
        if (want.width != kAnyWidth) {
            EXPECT_EQ(field->width, want.width) << want.name;
        }
        EXPECT_EQ(field->decimals, want.decimals) << want.name;
    }
}

// Looks at every field of the layout, not just the ones listed in the case, and checks that a
// table file can hold it.
TEST_P(SideComponentLayout, FieldsAreStorableAndTagsNameExistingFields) {
    const RecordLayout& layout = GetParam().layout();
    std::set<std::string> seen;
    for (const FieldDef& f : layout.fields) {
        EXPECT_FALSE(f.name.empty());
        EXPECT_LE(f.name.size(), 10u) << f.name;
        // insert reports false when the upper-cased name is already in the set, so "Masp" beside
        // "masp" counts as a duplicate.
        EXPECT_TRUE(seen.insert(upper(f.name)).second) << "duplicate " << f.name;
        switch (f.type) {
            case FieldType::Character:
                EXPECT_TRUE(f.width >= 1 && f.width <= 254) << f.name;
                EXPECT_EQ(f.decimals, 0) << f.name;
                break;
            case FieldType::Numeric:
                EXPECT_TRUE(f.width >= 1 && f.width <= 20) << f.name;
                // Room for the decimal point and at least one digit before it.
                if (f.decimals > 0) {
                    // With width 4 and one decimal, as in a discount of 99.9, the limit is 2 and
                    // the field passes. Width 4 with three decimals would leave no digit before
                    // the point.
                    EXPECT_LE(f.decimals, f.width - 2) << f.name;
                }
                break;
            case FieldType::Date:
                EXPECT_EQ(f.width, 8) << f.name;
                break;
            case FieldType::Memo:
            case FieldType::Picture:
                // A memo or picture field is allowed only where the case sets memoFields, as
                // GHICHU_NV does.
                EXPECT_TRUE(GetParam().memoFields) << f.name << ": a memo field outside the notes";
                break;
            default:
                // A logical field ends up here, and so would any type added to FieldType later, so
                // a new type cannot pass without a rule of its own.
                ADD_FAILURE() << f.name << ": these tables hold no logical field";
        }
    }
    // The two must agree both ways: a case marked with memoFields whose layout has lost its memo
    // fields fails here, which the switch above would not notice.
    EXPECT_EQ(layout.hasMemo(), GetParam().memoFields);
    for (const auto& tag : layout.tags) {
        // Tags of these tables must list their fields. This is stricter than the rule for all
        // layouts, which also accepts a tag that has only `key`.
        EXPECT_FALSE(tag.fields.empty()) << tag.name;
        for (const auto& name : tag.fields) EXPECT_NE(layout.field(name), nullptr) << tag.name;
    }
}

// Goes through a real file, so it also covers what the layout object alone cannot show: that the
// header keeps name, type, width and decimals, and that the tags can be used after reopening.
TEST_P(SideComponentLayout, MakesATableFileThatOpensAgainWithTheSameShape) {
    const RecordLayout& layout = GetParam().layout();
    testing::TempDir dir;
    // The same month is put behind each stem, also for tables that are not kept by month. The
    // layout is passed to create and open directly, so the name is not looked up.
    const auto file = dir / (layout.stem + "052007.DBF");
    {
        auto created = table::Table::create(file, layout);
        ASSERT_TRUE(created.isOk()) << created.message();
        // The result of close is checked because a failure to finish the file would otherwise show
        // up only as a puzzling error on opening. The block then destroys the table object before
        // the file is opened again.
        ASSERT_TRUE((*created)->close().isOk());
    }
    auto opened = table::Table::open(file, &layout);
    ASSERT_TRUE(opened.isOk()) << opened.message();
    const auto& stored = (*opened)->fields();
    // The loop below indexes the layout by the number of stored fields, so unequal lengths must
    // stop the test here.
    ASSERT_EQ(stored.size(), layout.fields.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        const FieldDef& want = layout.fields[i];
        EXPECT_TRUE(sameName(stored[i].name, want.name)) << stored[i].name << " / " << want.name;
        EXPECT_EQ(stored[i].type, want.type) << want.name;
        EXPECT_EQ(stored[i].width, want.width) << want.name;
        EXPECT_EQ(stored[i].decimals, want.decimals) << want.name;
    }
    // No row was appended, so a count other than 0 would mean that create or close had written
    // one.
    EXPECT_EQ((*opened)->recordCount(), 0u);
    for (const auto& tag : layout.tags)
        EXPECT_TRUE((*opened)->setOrder(tag.name).isOk()) << tag.name;
}

// Runs the three tests above once for each case. The stem becomes part of the test name, so it has
// to be unique and made of letters, digits and underscores only; two cases with one stem would be
// refused by GoogleTest.
INSTANTIATE_TEST_SUITE_P(Tables, SideComponentLayout, ::testing::ValuesIn(layoutCases()),
                         [](const auto& info) { return std::string(info.param.stem); });

// Values the programs write that lie at the edge of the widths chosen where the definitions
// leave them open: each must be stored and read back exactly.
struct EdgeValue {
    const RecordLayout& (*layout)();
    const char* field;
    // Kept as text and parsed to a Decimal, so no binary rounding gets in. The length of the text
    // is also the width it needs, with sign and point counted: "-99999" takes 6 places.
    const char* value;
    // Shown only in the trace of a failure; no check depends on it.
    const char* why;
};

TEST(SideComponentLayouts, WidthsLeftOpenHoldTheValuesTheProgramsWrite) {
    // Several values fill their field to the last place. "99.9" takes all 4 places of ck and
    // "99.99" all 5 of truphep. Twice 99999999999999 is 199999999999998, which has 15 digits, the
    // full width of luong13. 999999999 times 99.99 is 99989999900.01, stored in lcb without
    // decimals as 99989999900. Sums need more room than single lines: "9999.50" takes 7 places,
    // which the 5 of a pay line's ngaycong could not hold but the 15 of the month's sums can.
    // Narrowing any of these fields has to be weighed against this list.
    const std::vector<EdgeValue> edges{
        {materialCatalogLayout, "slt", "999999999.99", "entry picture 999,999,999.99"},
        {materialCatalogLayout, "thanhtien", "-999999999999", "a closing value below zero"},
        {stockIssueLineLayout, "dongia", "999999999.99", "entry picture 999,999,999.99"},
        {goodsSalesLineLayout, "ck", "99.9", "the largest discount"},
        {assetRegisterLayout, "tylekh", "100.0000", "default rate of a one-year life"},
        {assetRegisterLayout, "soluong", "-99999", "a disposal above the quantity, carried"},
        {assetRegisterLayout, "sothangkh", "19998", "life plus a change of life, carried"},
        {assetRegisterLayout, "dctgkh", "-9999", "a negative change of life"},
        {assetRegisterLayout, "khkn", "-999999999999", "a negative balancing month"},
        {assetRegisterLayout, "sanluongtk", "999999999999", "design output of 12 digits"},
        {assetDisposalLayout, "thanhtien", "999999999999", "cost of 12 digits"},
        {depreciationRowsLayout, "thanhtien", "-999999999999", "a disposal's cost, negated"},
        {depreciationRowsLayout, "soluong", "-99999", "a disposal's quantity, negated"},
        {depreciationRowsLayout, "tgsdcl", "-9999", "remaining life after a negative change"},
        {departmentDepreciationLayout, "khkn", "-999999999999", "a disposal's month, negated"},
        {methodDepreciationLayout, "thanhtien", "999999999999999", "a method's summed cost"},
        {employeeLayout, "lcb", "99989999900", "a nine-digit minimum wage times 99.99"},
        {employeeLayout, "sothanglv", "1000", "months worked past 999"},
        {payLineLayout, "truphep", "99.99", "leave days entered with two decimals"},
        {payLineLayout, "pchqabc", "-999999999", "a negative performance allowance"},
        {monthPaySumsLayout, "ngaycong", "9999.50", "the days of many lines in a month"},
        {rangePayRowsLayout, "conlanh", "-99999999999999", "a range's net pay, negative"},
        {rangePayRowsLayout, "ngaycong", "999999999999.99", "the days of a range's lines"},
        {rangePayRowsLayout, "sothang_lk", "1012", "months of service past 999 and a year"},
        {rangePayRowsLayout, "heso", "2.00", "the highest 13th-month coefficient"},
        {thirteenthMonthLayout, "luong13", "199999999999998", "twice a range's average"},
    };
    testing::TempDir dir;
    for (const EdgeValue& edge : edges) {
        SCOPED_TRACE(std::string(edge.field) + ": " + edge.why);
        const RecordLayout& layout = edge.layout();
        const auto value = text::Decimal::parse(edge.value);
        // Checked before use, because the value is dereferenced for the write and again for the
        // comparison. A typing error in the list stops here and is not mistaken for a width that
        // is too small.
        ASSERT_TRUE(value.has_value());
        // All edges share one directory, so the field is part of the file name. KHTS alone appears
        // with six fields, and each gets a table of its own.
        const auto file = dir / (layout.stem + "_" + edge.field + ".DBF");
        {
            auto created = table::Table::create(file, layout);
            ASSERT_TRUE(created.isOk()) << created.message();
            // replace writes to the current record, so a row has to be there first. The other
            // fields of that row are left as append made them.
            ASSERT_TRUE((*created)->append().isOk());
            // The status is kept so that its message can be printed when the value does not fit
            // the field.
            const Status written = (*created)->replace(edge.field, *value);
            ASSERT_TRUE(written.isOk()) << written.message();
            ASSERT_TRUE((*created)->close().isOk());
        }
        auto opened = table::Table::open(file, &layout);
        ASSERT_TRUE(opened.isOk()) << opened.message();
        (*opened)->goTop();
        // Without this check a row lost on closing would be reported as a wrong number and not as
        // an empty table.
        ASSERT_FALSE((*opened)->eof());
        // The number is compared after the file has been closed and opened again, so it comes from
        // what was stored and not from the record still in memory.
        EXPECT_EQ((*opened)->getNumber(edge.field), *value);
    }
}

// Being a month family decides whether a name with month and year behind it leads to a layout, so
// a table on the wrong side of this line could not be found by its period name, or would be found
// by one it should not have.
TEST(SideComponentLayouts, PeriodTablesAreMonthFamiliesAndTheOthersAreNot) {
    std::set<std::string> families;
    for (const auto& family : monthFamilies()) families.insert(upper(family));
    // These eleven together with CT, CTCT, TK, KHDM, HDDV and HDDR make up the seventeen families.
    for (const char* stem :
         {"NLDM", "NLNK", "NLXK", "HHNK", "NKCT", "HHXK", "XKCT", "KHTS", "GIAM", "NV", "LG"})
        EXPECT_EQ(families.count(stem), 1u) << stem;
    // NVTH and the LUONG tables hold figures drawn from one or more months but have no file for
    // each month, so they must stay out of the list.
    for (const char* stem : {"NHOMDM_HH", "DLNX", "KH_HOSO", "KH_BOPHAN", "CHUCVU", "GHICHU_NV",
                             "KQKT_LUONG", "ND1_LUONG", "NVTH", "LUONG_TH", "LUONG_TH1", "LUONG13"})
        EXPECT_EQ(families.count(stem), 0u) << stem;
}

TEST(SideComponentLayouts, ListsHoldEachComponentsTablesOnce) {
    // Turns a list of layouts into their stems in the same order, so a failure prints readable
    // names and not addresses.
    auto stems = [](const std::vector<const RecordLayout*>& layouts) {
        std::vector<std::string> out;
        for (const RecordLayout* l : layouts) out.push_back(l->stem);
        return out;
    };
    // The whole list is compared in order, so a table that is added, dropped, repeated or moved
    // fails here. The last four stems have no case in the table above; their names and order are
    // checked here.
    EXPECT_EQ(stems(stockLayouts()),
              (std::vector<std::string>{"NLDM", "NHOMDM_HH", "NLNK", "NLXK", "HHNK", "NKCT", "HHXK",
                                        "XKCT", "DLNX", "ND11_GV", "ND1_GV", "ND11_INHD",
                                        "ND1_INHD"}));
    // The list goes on past the fifteen tables that have a case above, with five more from
    // TANGGIAM to THE_TSCD.
    EXPECT_EQ(stems(fixedAssetLayouts()),
              (std::vector<std::string>{"KHTS", "GIAM", "TSCD", "NHOMTSDM", "BOPHAN", "PPKH",
                                        "KQKTTS", "KH_HOSO", "KH_BOPHAN", "KH_MATSCD",
                                        "KH_NHOMTS", "KH_PPKH", "KHTSTH", "GIAMTH",
                                        "KHTSTH_CU", "TANGGIAM", "QTRINH_KH", "DANGKY_PPKH",
                                        "HOSO_TSCD", "THE_TSCD"}));
    // All ten of these stems also have a case above, so a new payroll table needs an entry in both
    // places.
    EXPECT_EQ(stems(payrollLayouts()),
              (std::vector<std::string>{"NV", "LG", "CHUCVU", "GHICHU_NV", "KQKT_LUONG",
                                        "ND1_LUONG", "NVTH", "LUONG_TH", "LUONG_TH1",
                                        "LUONG13"}));
    // The payroll programs open their shared tables by the names they give them.
    EXPECT_EQ(findLayout("chucvu"), &positionLayout());
    // An underscore is part of the stem: the name is looked up whole and not cut at it, which
    // would leave GHICHU, a different layout.
    EXPECT_EQ(findLayout("ghichu_nv"), &employeeNotesLayout());
    EXPECT_EQ(findLayout("KQKT_luong"), &payrollCheckLayout());
    EXPECT_EQ(findLayout("nd1_luong"), &payrollPrintLayout());
    EXPECT_EQ(findLayout("nvth"), &rangeEmployeesLayout());
    EXPECT_EQ(findLayout("luong_th"), &monthPaySumsLayout());
    // luong_th and luong_th1 differ only in the last digit and belong to different tables, so the
    // digit must not be dropped as if it were a number behind the stem.
    EXPECT_EQ(findLayout("luong_th1"), &rangePayRowsLayout());
    // The 13 belongs to the stem. Only six digits for month and year are split off a name, and
    // then only for a month family.
    EXPECT_EQ(findLayout("luong13"), &thirteenthMonthLayout());
    EXPECT_EQ(stems(stockNotePrintLayouts()), (std::vector<std::string>{"DLPNK", "DLPXK"}));
    EXPECT_EQ(findLayout("dlpnk"), &bulkReceiptNotesLayout());
    EXPECT_EQ(findLayout("DLPXK"), &bulkIssueNotesLayout());
    // Checks the addresses as well as the stems: the lists point to the accessors' own objects, so
    // a layout reached either way is the same one.
    EXPECT_EQ(stockLayouts()[0], &materialCatalogLayout());
    EXPECT_EQ(payrollLayouts()[1], &payLineLayout());
}

}  // namespace
}  // namespace quvel::data
