// The month's depreciation of a file that the month roll has just carried into the next month's
// asset register: the figures the carry gives the file there and the fields its method reads.
// The rules themselves belong to the fixed assets; the running program hands them to the roll
// as a function, and a roll without one keeps the charge the new month was copied with.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/text/decimal.h"

namespace quvel::shell {

// The figures of one register row that the carry reads or writes.
struct AssetFigures {
    text::Decimal soluong, thanhtien, sothangkh, tgdakh, dctgkh, dc_ng, hmlkktcq, hmlk_dn, gtcl,
        khkn, gtclcks;
};

// A file of the next month as the carry leaves it.
struct CarriedAsset {
    std::string mahoso, mappkh;  // as stored
    AssetFigures figures;
    text::Decimal tylekh, hesodc, sanluongtk, sanluonght;
};

// The file's khkn for the next month; none keeps the one in place.
using CarriedDepreciation = std::function<std::optional<text::Decimal>(const CarriedAsset&)>;

}  // namespace quvel::shell
