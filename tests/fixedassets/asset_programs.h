// The fixed-asset programs registered in process, as the menu runs them, over the data folder of
// a program root: the working month of March 2024, the closing day 25 and the program's title.
// For the tests of what the headless runner cannot drive: the dialogs' starting values, Cancel,
// answers of the test's own.
#pragma once

#include "fixedassets/fixed_asset_programs.h"
#include "support/registered_programs.h"

namespace quvel::testing {

struct AssetPrograms : RegisteredPrograms {
    explicit AssetPrograms(const std::filesystem::path& root)
        : RegisteredPrograms(root, fixedassets::registerFixedAssetPrograms) {
        session.m_ngaykhoaso = 25;
    }
};

}  // namespace quvel::testing
