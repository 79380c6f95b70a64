// An asset file's depreciation for the working month (khkn of the register), worked out from the
// file's own fields by its method: "01" straight line (a yearly scheme when the life is whole
// years, else a monthly one), "02" declining balance, "03" by output. The register form applies
// the rules to the values on its screen, the depreciation check (and the month roll through it)
// to the stored values of every file; the few points where the two differ are the pass given.
// Nothing is read from or written to a table here, and the messages come back as values.
//
// Beyond the bare formulas, a month's amount never takes a file past its cost: it is at most
// thanhtien + dc_ng - hmlkktcq, by every method. A divisor of the years or months left that is 0
// or less gives 0, and no month but the twelfth of a depreciation year (the balancing month of
// the yearly scheme and of the declining balance) is charged a negative amount.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/decimal.h"

namespace quvel::fixedassets {

enum class DepreciationMethod { StraightLine, DecliningBalance, ByOutput, Other };

// The method of a stored or typed code ("01", "02", "03"; blanks around it do not count).
DepreciationMethod methodOf(std::string_view mappkh);

// Where the rules are applied.
enum class DepreciationPass {
    Form,            // the register form, on the values on the screen
    CheckFirst,      // the depreciation check's first pass over the stored values
    CheckRecompute,  // the check's second pass, which stores the amounts
};

// The register fields that the rules read, as the table holds them: amounts, months and outputs
// whole, the rate with up to four decimals and the coefficient with up to two.
struct DepreciationInputs {
    std::string mahoso{};  // file number, named in the messages
    std::string mappkh{};
    text::Decimal thanhtien{};   // cost at the start of the month
    text::Decimal dc_ng{};       // the month's cost change (method "03" only)
    text::Decimal hmlkktcq{};    // accumulated depreciation at the start of the month
    text::Decimal hmlk_dn{};     // ... at the start of the depreciation year
    text::Decimal sothangkh{};   // life in months
    text::Decimal dctgkh{};      // the month's life change in months
    text::Decimal tgdakh{};      // months already charged
    text::Decimal tylekh{};      // yearly rate in per cent (method "02")
    text::Decimal hesodc{};      // declining-balance coefficient (method "02")
    text::Decimal sanluongtk{};  // design output (method "03")
    text::Decimal sanluonght{};  // output achieved this month (method "03")
};

struct MonthlyDepreciation {
    // The month's amount; none when the amount in place stays (a method code other than the
    // three, or the form's method "03" without a design output).
    std::optional<text::Decimal> khkn;
    // The check's straight-line file at the start of a depreciation year: the value to store
    // into hmlk_dn before anything else (the rules used it as the start-of-year value).
    std::optional<text::Decimal> hmlk_dn;
    // The check's straight-line file with a zero base or no years or months left: its 0 is
    // stored at once and the file is not listed.
    bool storedAtOnce = false;
    // The messages in the order they are shown (VNI), each naming the file; none stops the work.
    std::vector<std::string> messages;
};

MonthlyDepreciation monthlyDepreciation(const DepreciationInputs& file, DepreciationPass pass);

}  // namespace quvel::fixedassets
