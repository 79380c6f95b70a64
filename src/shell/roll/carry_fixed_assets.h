// The fixed-asset carry chuyensolieu_tscd: the next month's asset register KHTS from the working
// month's register and disposals GIAM. Cost and life take the month's changes, depreciation
// counters move on, and every disposal row of a file in the month is taken off. A file the next
// month lacks is appended and carried by the same formulas as one it holds. Given the month's
// depreciation, each file then gets its new khkn by it, and gtclcks follows.
#pragma once

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/text/decimal.h"
#include "shell/carried_depreciation.h"
#include "shell/roll/carry_months.h"

namespace quvel::shell {

// The month's disposals of one file, summed over all its rows.
struct AssetDisposals {
    int rows = 0;
    text::Decimal soluong, thanhtien, hmlkktcq, khkn, hmlk_dn;
};

// The next month's row of a file after the carry, from this month's row `a`, its disposals `g`
// and the next month's row as it stands, `target`, whose own dc_ng and khkn enter gtclcks and
// whose dctgkh, dc_ng and khkn stay as they are.
AssetFigures carryAsset(const AssetFigures& a, const AssetDisposals& g, const AssetFigures& target);

// Deletes the blank-numbered rows of the working month's register (packing it only when there
// are any), then carries each file in mahoso order under the progress form; `depreciation`, when
// given, works out each carried file's khkn.
// Requires: the source KHTS and GIAM and the target KHTS exist.
Status chuyensolieu_tscd(const CarryMonths& months, Prompter& prompter,
                         const CarriedDepreciation& depreciation = {});

}  // namespace quvel::shell
