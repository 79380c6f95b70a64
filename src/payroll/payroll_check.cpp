/*
 * Compares the month held in memory with what it should hold and returns the differences as
 * values. checkPass sends a pass to one of two walks: over the pay lines, where a table of rules
 * supplies the stored and expected figure, or over the employees, where a switch picks the test.
 * taxRewrites applies the same tax formula as the tax pass, so on the same month both pick the
 * same lines. The month is not changed here: after a rewrite the caller must read it again before
 * running further passes.
 */
#include "payroll/payroll_check.h"

#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/text/picture.h"

namespace quvel::payroll {

namespace {

using text::Decimal;

// The ten-character form holds these; anything outside is written in full.
const Decimal kLargestShort(99'999'999);
// The sign takes one of the ten characters, so the lower limit has a digit less: -9,999,999 is ten
// characters long, -10,000,000 would be eleven.
const Decimal kSmallestShort(-9'999'999);
constexpr std::string_view kShortPicture = "@Z 99,999,999";

// Passes 2 to 12: what a line holds against what it should hold. Passes 2 to 4 compare with the
// employee row and put two blanks before "so dung" (each piece of their text brings one), the
// formula passes one.
struct LinePass {
    const char* finding;  // VNI, as shown in Windows-1252 characters
    bool employeeValue;   // passes 2 to 4
    bool insuredOnly;     // passes 8 to 10
    // All rules share these two signatures so that linePass can call them alike; a rule ignores
    // the arguments it has no use for. The lambdas below must capture nothing, or they would not
    // convert to these pointers.
    Decimal (*stored)(const PayLine&);
    Decimal (*expected)(const PayLine&, const CheckedEmployee&, const InsuranceRates&);
};

// The place in the table is the pass number: entry 0 is pass 2, entry 9 the tax pass 11, entry 10
// the net pay of pass 12. Moving or inserting an entry renumbers the passes and parts the tax rule
// from kTaxPass. Apart from passes 2 to 4, the expected figure is worked out from the line's own
// stored values, not from the results of earlier passes.
const LinePass kLinePasses2To12[] = {
    {"Löông cô baûn khoâng ñuùng! ", true, false,
     [](const PayLine& l) { return l.lcb; },
     [](const PayLine&, const CheckedEmployee& e, const InsuranceRates&) { return e.lcb; }},
    {"PC naêng löïc khoâng ñuùng! ", true, false,
     [](const PayLine& l) { return l.pcnl; },
     [](const PayLine&, const CheckedEmployee& e, const InsuranceRates&) { return e.pcnl; }},
    {"Soá ngöôøi phuï thuoäc khoâng ñuùng! ", true, false,
     [](const PayLine& l) { return l.songuoipt; },
     [](const PayLine&, const CheckedEmployee& e, const InsuranceRates&) { return e.songuoipt; }},
    {"Löông ngaøy coâng khoâng ñuùng! ", false, false,
     [](const PayLine& l) { return l.luongnc; },
     [](const PayLine& l, const CheckedEmployee&, const InsuranceRates&) {
         return dayPay(l);
     }},
    {"PC hieäu quaû khoâng ñuùng! ", false, false,
     [](const PayLine& l) { return l.pchqabc; },
     [](const PayLine& l, const CheckedEmployee&, const InsuranceRates&) {
         // A rating for which there is no allowance value is expected to hold a default Decimal.
         // The base is the stored luongnc, even where pass 5 has just reported it.
         return performanceAllowance(l.xeploai, l.luongnc).value_or(Decimal());
     }},
    {"Toång coäng khoâng ñuùng! ", false, false,
     [](const PayLine& l) { return l.tongcong; },
     [](const PayLine& l, const CheckedEmployee&, const InsuranceRates&) { return gross(l); }},
    {"Tröø BHXH khoâng ñuùng! ", false, true,
     [](const PayLine& l) { return l.trubhxh; },
     [](const PayLine& l, const CheckedEmployee&, const InsuranceRates& r) {
         // The base is the line's own lcb, not the employee's. linePass drops employees who are
         // not insured before it calls this, so the last argument can be fixed.
         return insurance(l.lcb, r, true).social;
     }},
    {"Tröø BHYT khoâng ñuùng! ", false, true,
     [](const PayLine& l) { return l.trubhyt; },
     [](const PayLine& l, const CheckedEmployee&, const InsuranceRates& r) {
         return insurance(l.lcb, r, true).health;
     }},
    {"Tröø BHTN khoâng ñuùng! ", false, true,
     [](const PayLine& l) { return l.bhtn; },
     [](const PayLine& l, const CheckedEmployee&, const InsuranceRates& r) {
         return insurance(l.lcb, r, true).unemployment;
     }},
    {"Thueá TNCN khoâng ñuùng! ", false, false,
     [](const PayLine& l) { return l.thuetncn; },
     [](const PayLine& l, const CheckedEmployee&, const InsuranceRates&) {
         return incomeTax(taxableIncome(l));
     }},
    {"Soá coøn laõnh khoâng ñuùng! ", false, false,
     [](const PayLine& l) { return l.conlanh; },
     [](const PayLine& l, const CheckedEmployee&, const InsuranceRates&) { return netPay(l); }},
};

// The texts are converted once, on first use, and live until the program ends, so returning a
// reference is fine.
const std::string& correctLead(bool employeeValue) {
    static const std::string kTwoBlanks = text::vni(" soá ñuùng: ");
    static const std::string kOneBlank = text::vni("soá ñuùng: ");
    return employeeValue ? kTwoBlanks : kOneBlank;
}

// cmnd and mst stay empty here; pass 16 fills them in afterwards.
PayrollFinding findingOf(const CheckedEmployee& e, std::string ketqua) {
    return {e.manv, e.honv, e.tennv, std::move(ketqua), {}, {}};
}

std::vector<PayrollFinding> linePass(int pass, const PayrollMonth& month, const InsuranceRates& rates,
                                     const PassStep& step) {
    std::vector<PayrollFinding> findings;
    static const std::string kNoEmployee = text::vni("Maõ nhaân vieân chöa coù hoà sô! ");
    // Pass 1 has no rule, as the table starts at pass 2; the null pointer marks it below.
    // checkPass keeps the index within the table by sending on nothing above 12.
    const LinePass* rule = pass >= 2 ? &kLinePasses2To12[pass - 2] : nullptr;
    const std::string lead = rule ? text::vni(rule->finding) + correctLead(rule->employeeValue)
                                  : std::string();
    long position = 0;
    for (const CheckedLine& line : month.lines) {
        const CheckedEmployee& e = month.employeeOf(line);
        // Called before any line is skipped, so the position keeps up with the rows walked. A line
        // without an employee shows an empty code.
        if (step) step(++position, text::trimmed(e.manv));
        if (!rule) {
            // A negative index means that no employee has the line's code; the finding then has no
            // names to give.
            if (line.employee < 0) findings.push_back({line.manv, {}, {}, kNoEmployee, {}, {}});
            continue;
        }
        if (rule->insuredOnly && !isInsured(e.phainopbh)) continue;
        const Decimal expected = rule->expected(line.values, e, rates);
        // The comparison is exact, without tolerance: 500,001 stored against 500,000 expected is a
        // finding. A line without an employee is compared with a blank one here, so passes 2 to 4
        // can report it as well as pass 1.
        if (rule->stored(line.values) == expected) continue;
        PayrollFinding f = findingOf(e, lead + expectedNumber(expected));
        // The code is taken from the line because a line without an employee would otherwise be
        // listed with no code.
        f.manv = line.manv;
        findings.push_back(std::move(f));
    }
    return findings;
}

std::vector<PayrollFinding> employeePass(int pass, const PayrollMonth& month,
                                         const CatalogCodes& catalogs, const PassStep& step) {
    static const std::string kPosition = text::vni("Maõ chöùc vuï khoâng ñuùng! ");
    static const std::string kDepartment = text::vni("Maõ boä phaän khoâng ñuùng! ");
    static const std::string kNoAccount = text::vni("Nhaân vieân chöa coù taøi khoaûn! ");
    static const std::string kNoPayment = text::vni("Nhaân vieân chöa coù HTTT TM/CK! ");
    static const std::string kNoIdentity = text::vni("Nhaân vieân chöa coù CMND hoaëc MST! ");
    std::vector<PayrollFinding> findings;
    long position = 0;
    for (const CheckedEmployee& e : month.employees) {
        if (step) step(++position, text::trimmed(e.manv));
        switch (pass) {
        case 13:
            // A blank code passes only if the catalog holds a blank one. An empty catalog makes
            // this pass report every employee; pass 14 works the same way with departments.
            if (!catalogs.positions.contains(e.machucvu)) findings.push_back(findingOf(e, kPosition));
            break;
        case 14:
            if (!catalogs.departments.contains(e.mabophan))
                findings.push_back(findingOf(e, kDepartment));
            break;
        case 15:
            // At most one finding per employee: CK without an account, or no payment method at
            // all. With another method, such as TM, the account is not looked at.
            if (e.httt == "CK" && text::trimmed(e.sotaikhoan).empty())
                findings.push_back(findingOf(e, kNoAccount));
            else if (text::trimmed(e.httt).empty())
                findings.push_back(findingOf(e, kNoPayment));
            break;
        default:
            // One missing number is enough. Both are copied into the finding so that the list
            // shows which one is absent.
            if (text::trimmed(e.cmnd).empty() || text::trimmed(e.mst).empty()) {
                PayrollFinding f = findingOf(e, kNoIdentity);
                f.cmnd = e.cmnd;
                f.mst = e.mst;
                findings.push_back(std::move(f));
            }
        }
    }
    return findings;
}

}  // namespace

std::string expectedNumber(Decimal value) {
    // The limits themselves still take the short form: 99,999,999 fills all ten characters,
    // 100,000,000 is written in full.
    if (value > kLargestShort || value < kSmallestShort) return text::formatNumber(value, 0);
    return text::formatPicture(value, kShortPicture);
}

std::vector<PayrollFinding> checkPass(int pass, const PayrollMonth& month, const InsuranceRates& rates,
                                      const CatalogCodes& catalogs, const PassStep& step) {
    if (pass <= kLinePasses) return linePass(pass, month, rates, step);
    return employeePass(pass, month, catalogs, step);
}

std::vector<TaxRewrite> taxRewrites(const PayrollMonth& month, const PassStep& step) {
    std::vector<TaxRewrite> rewrites;
    long position = 0;
    for (size_t i = 0; i < month.lines.size(); ++i) {
        const PayLine& l = month.lines[i].values;
        if (step) step(++position, text::trimmed(month.employeeOf(month.lines[i]).manv));
        const Decimal tax = incomeTax(taxableIncome(l));
        // The index, not the record number, is kept, so the result belongs to this month's lines
        // in their present order.
        if (tax != l.thuetncn) rewrites.push_back({i, tax});
    }
    return rewrites;
}

}  // namespace quvel::payroll
