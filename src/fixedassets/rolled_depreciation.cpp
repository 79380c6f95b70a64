/*
 * Works out the khkn of a carried file with the rules of monthlyDepreciation, so that the month
 * roll and the depreciation check agree. The file's codes, rates and carried figures are copied
 * into the rules' inputs, and nothing is written back to the file.
 */
#include "fixedassets/rolled_depreciation.h"

#include "fixedassets/monthly_depreciation.h"

namespace quvel::fixedassets {

std::optional<text::Decimal> rolledDepreciation(const shell::CarriedAsset& file) {
    const shell::AssetFigures& f = file.figures;
    // Designated initializers must follow the order in which DepreciationInputs declares its
    // members.
    const DepreciationInputs inputs{.mahoso = file.mahoso,
                                    .mappkh = file.mappkh,
                                    .thanhtien = f.thanhtien,
                                    .dc_ng = f.dc_ng,
                                    .hmlkktcq = f.hmlkktcq,
                                    .hmlk_dn = f.hmlk_dn,
                                    .sothangkh = f.sothangkh,
                                    .dctgkh = f.dctgkh,
                                    .tgdakh = f.tgdakh,
                                    .tylekh = file.tylekh,
                                    .hesodc = file.hesodc,
                                    .sanluongtk = file.sanluongtk,
                                    .sanluonght = file.sanluonght};
    // Takes khkn alone from the result; the rest is dropped here.
    return monthlyDepreciation(inputs, DepreciationPass::CheckFirst).khkn;
}

}  // namespace quvel::fixedassets
