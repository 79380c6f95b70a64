// The payroll check's passes as values over a month seeded with one fault per pass: every
// finding byte for byte (the texts, their separators, the ten-character number, ten blanks for
// 0 and the values that do not fit written in full), the employee values of a line without an
// employee, the uninsured employee's lines passed over, and the tax rewrite's lines.
#include <gtest/gtest.h>

#include "payroll/payroll_check.h"
#include "payroll/insurance_rates.h"
#include "payroll/payroll_month.h"
#include "platform/text/codec.h"
#include "support/voucher_month.h"
#include "payroll/faulty_payroll_month.h"

namespace quvel::payroll {
namespace {

using text::Decimal;

// A failed encoding is recorded as a test failure and gives an empty string, so the caller goes on
// and its own comparison is still made.
std::string vniOf(std::string_view utf8) {
    auto bytes = text::encode(text::Code::Vni, utf8);
    EXPECT_TRUE(bytes) << utf8;
    return bytes ? *bytes : std::string();
}

// The sign and the dots count towards the ten characters. 99,999,999 fills them exactly and
// 100,000,000 needs eleven, so it is written in full; with a sign the limit falls to -9,999,999.
// Shorter values are padded on the left: -507.692 takes eight characters and gets two blanks.
TEST(ExpectedNumber, TenCharactersWhileTheyHoldTheValueElseInFull) {
    const struct {
        long long value;
        const char* shown;
    } cases[] = {
        {0, "          "},
        {1, "         1"},
        {-1, "        -1"},
        {1234, "     1.234"},
        {-507692, "  -507.692"},
        {5076923, " 5.076.923"},
        {99999999, "99.999.999"},
        {-9999999, "-9.999.999"},
        {100000000, "100.000.000"},
        {-10000000, "-10.000.000"},
        {-12000000, "-12.000.000"},
        {150000000, "150.000.000"},
        {999999999999999, "999.999.999.999.999"},
        {-99999999999999, "-99.999.999.999.999"},
    };
    for (const auto& c : cases) EXPECT_EQ(expectedNumber(Decimal(c.value)), c.shown) << c.value;
    // Fourteen digits, four dots and the sign make 19 characters, so nothing is cut off.
    EXPECT_EQ(expectedNumber(Decimal(-99999999999999)).size(), 19u);
}

// Reads the seeded month, the rates and the catalog codes into memory, and the passes then work on
// those values. GoogleTest builds a new fixture for each test, so a test may change m_payroll
// without touching the others.
class PayrollCheckPasses : public ::testing::Test {
  protected:
    void SetUp() override {
        // Seeding must come first, since the three reads below take their data from this folder.
        // Each result is asserted before it is dereferenced, and a fatal failure here keeps the
        // test body from running.
        testing::seedFaultyPayrollMonth(m_month);
        auto month = readPayrollMonth(payrollFiles(m_month.dataFolder(), m_month.period()));
        ASSERT_TRUE(month) << month.message();
        m_payroll = std::move(*month);
        auto rates = readInsuranceRates(m_month.dataFolder());
        ASSERT_TRUE(rates) << rates.message();
        m_rates = *rates;
        auto codes = readCatalogCodes(m_month.dataFolder());
        ASSERT_TRUE(codes) << codes.message();
        m_codes = std::move(*codes);
    }

    testing::VoucherMonth m_month;
    PayrollMonth m_payroll;
    InsuranceRates m_rates;
    CatalogCodes m_codes;
};

// One finding as a pass should report it. The identity number and tax code default to empty, so
// only the rows of pass 16 give them.
struct Expected {
    int pass;
    const char* manv;
    const char* honv;
    const char* tennv;
    const char* ketqua;  // UTF-8
    const char* cmnd = "";
    const char* mst = "";
};

// The texts as the user reads them; the check stores them in VNI.
const Expected kFindings[] = {
    {1, "NV99", "", "", "Mã nhân viên chưa có hồ sơ! "},
    {2, "NV02", "Tran Thi", "Binh", "Lương cơ bản không đúng!  số đúng:  4.200.000"},
    {2, "NV99", "", "", "Lương cơ bản không đúng!  số đúng:           "},
    {3, "NV03", "Le Van", "Cuong", "PC năng lực không đúng!  số đúng:    300.000"},
    {4, "NV02", "Tran Thi", "Binh", "Số người phụ thuộc không đúng!  số đúng:          3"},
    {5, "NV01", "Nguyen Van", "An", "Lương ngày công không đúng! số đúng:  5.076.923"},
    {5, "NV06", "Vo Thi", "Giang", "Lương ngày công không đúng! số đúng:           "},
    {6, "NV01", "Nguyen Van", "An", "PC hiệu quả không đúng! số đúng:   -507.692"},
    {6, "NV05", "Hoang Van", "Em", "PC hiệu quả không đúng! số đúng: -12.000.000"},
    {7, "NV04", "Pham Thi", "Dung", "Tổng cộng không đúng! số đúng: 37.000.000"},
    {8, "NV01", "Nguyen Van", "An", "Trừ BHXH không đúng! số đúng:    400.000"},
    {8, "NV01", "Nguyen Van", "An", "Trừ BHXH không đúng! số đúng:    400.000"},
    {9, "NV03", "Le Van", "Cuong", "Trừ BHYT không đúng! số đúng:     90.000"},
    {10, "NV05", "Hoang Van", "Em", "Trừ BHTN không đúng! số đúng:    600.000"},
    {11, "NV05", "Hoang Van", "Em", "Thuế TNCN không đúng! số đúng: 44.155.000"},
    {12, "NV99", "", "", "Số còn lãnh không đúng! số đúng: 150.000.000"},
    {13, "NV03", "Le Van", "Cuong", "Mã chức vụ không đúng! "},
    {14, "NV03", "Le Van", "Cuong", "Mã bộ phận không đúng! "},
    {15, "NV03", "Le Van", "Cuong", "Nhân viên chưa có tài khoản! "},
    {15, "NV04", "Pham Thi", "Dung", "Nhân viên chưa có HTTT TM/CK! "},
    {16, "NV03", "Le Van", "Cuong", "Nhân viên chưa có CMND hoặc MST! ", "", "8000000003"},
    {16, "NV04", "Pham Thi", "Dung", "Nhân viên chưa có CMND hoặc MST! ", "0444444444", ""},
};

TEST_F(PayrollCheckPasses, EachPassFindsItsFaultByteForByte) {
    // The vectors are compared whole, so order, repeats and surplus findings all count. Pass 8
    // expects the same NV01 finding twice, one for each of that employee's two lines. A pass with
    // no row in the table would have to return nothing.
    for (int pass = 1; pass <= kPayrollPasses; ++pass) {
        SCOPED_TRACE(pass);
        std::vector<PayrollFinding> expected;
        for (const Expected& e : kFindings)
            if (e.pass == pass)
                expected.push_back({e.manv, e.honv, e.tennv, vniOf(e.ketqua), e.cmnd, e.mst});
        // Both numbers are part of the comparison, so a pass other than 16 that filled them in
        // would fail here.
        EXPECT_EQ(checkPass(pass, m_payroll, m_rates, m_codes), expected);
    }
}

TEST_F(PayrollCheckPasses, ALineWithoutAnEmployeeWalksWithBlankNamesAndTheProgressShowsNoCode) {
    std::vector<std::string> shown;
    // Only the progress calls matter here; the findings returned are compared in the test above.
    // Positions count from 1.
    checkPass(2, m_payroll, m_rates, m_codes,
              [&](long position, std::string_view code) {
                  // The code is copied into a string of its own, so the entry does not depend on
                  // what the view points to once the callback returns.
                  shown.push_back(std::to_string(position) + ":" + std::string(code));
              });
    // Code order, a code's lines in entry order; the last line's code finds no employee.
    EXPECT_EQ(shown, (std::vector<std::string>{"1:NV01", "2:NV01", "3:NV02", "4:NV03", "5:NV04",
                                               "6:NV05", "7:NV06", "8:"}));
    // Without this the second walk would be appended to the first one's eight entries.
    shown.clear();
    checkPass(13, m_payroll, m_rates, m_codes, [&](long position, std::string_view code) {
        shown.push_back(std::to_string(position) + ":" + std::string(code));
    });
    // Pass 13 walks the employees and not the pay lines: six steps, NV01 once in spite of its two
    // lines, and no blank entry for NV99.
    EXPECT_EQ(shown, (std::vector<std::string>{"1:NV01", "2:NV02", "3:NV03", "4:NV04", "5:NV05",
                                               "6:NV06"}));
}

// This must agree with pass 11, whose single finding is NV05 with 44.155.000. The size is asserted
// first because rewrites[0] is read next.
TEST_F(PayrollCheckPasses, TheRewriteTakesTheTaxOfEveryLineWherePassElevenDiffers) {
    const std::vector<TaxRewrite> rewrites = taxRewrites(m_payroll);
    ASSERT_EQ(rewrites.size(), 1u);
    // The rewrite names its line by an index into m_payroll.lines, so it holds only while that
    // vector keeps its order.
    EXPECT_EQ(m_payroll.lines[rewrites[0].line].manv, "NV05");
    EXPECT_EQ(rewrites[0].thuetncn, Decimal(44'155'000));
}

// The table of findings has no NV02 row for passes 8 to 10. This test shows that the faults are
// there to be found, so that silence comes from the employee's insurance flag and not from correct
// figures.
TEST_F(PayrollCheckPasses, AnUninsuredEmployeesInsuranceIsNeverQuestioned) {
    // NV02's line holds 1, 2 and 3 where an insured line of its base would owe 320,000, 60,000
    // and 40,000; made insured, all three passes report it.
    for (CheckedEmployee& e : m_payroll.employees)
        if (e.manv == "NV02") e.phainopbh = "C";
    // These passes also report other employees, such as NV01 in pass 8 and NV05 in pass 10, so the
    // findings are searched for NV02 instead of being compared as a list.
    for (int pass : {8, 9, 10}) {
        bool found = false;
        for (const PayrollFinding& f : checkPass(pass, m_payroll, m_rates, m_codes))
            found = found || f.manv == "NV02";
        EXPECT_TRUE(found) << pass;
    }
}

}  // namespace
}  // namespace quvel::payroll
