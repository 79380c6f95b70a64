/*
 * Puts kiemtra_ts on the host's program registry itself, then has five other groups of fixed-asset
 * programs register themselves with the same host.
 */
#include "fixedassets/fixed_asset_programs.h"

#include "fixedassets/asset_list_programs.h"
#include "fixedassets/depreciation_check_program.h"
#include "fixedassets/depreciation_table_programs.h"
#include "fixedassets/increase_decrease_programs.h"
#include "fixedassets/range_depreciation_programs.h"
#include "fixedassets/range_list_programs.h"

namespace quvel::fixedassets {

void registerFixedAssetPrograms(shell::ProgramHost& host) {
    // The lambda copies this pointer, not the host, so kiemtraTs sees the host as it stands when
    // the program runs.
    const shell::ProgramHost* h = &host;
    host.context.registry.addProgram("kiemtra_ts", {}, [h] { return kiemtraTs(*h); });
    registerDepreciationTablePrograms(host);
    registerIncreaseDecreasePrograms(host);
    registerRangeDepreciationPrograms(host);
    registerRangeListPrograms(host);
    registerAssetListPrograms(host);
}

}  // namespace quvel::fixedassets
