// The fixed-asset carry chuyensolieu_tscd: the next month's asset register KHTS from the working
// month's register and disposals GIAM. Cost and life take the month's changes, depreciation
// counters move on, and every disposal row of a file in the month is taken off. A file the next
// month lacks is appended and carried by the same formulas as one it holds.
#pragma once

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/text/decimal.h"
#include "shell/roll/carry_months.h"

namespace quvel::shell {

// The figures of one register row that the carry reads or writes.
struct AssetFigures {
    text::Decimal soluong, thanhtien, sothangkh, tgdakh, dctgkh, dc_ng, hmlkktcq, hmlk_dn, gtcl,
        khkn, gtclcks;
};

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
// are any), then carries each file in mahoso order under the progress form.
// Requires: the source KHTS and GIAM and the target KHTS exist.
Status chuyensolieu_tscd(const CarryMonths& months, Prompter& prompter);

}  // namespace quvel::shell
