// A working month the asset programs and the month roll can work on: the company's settings and
// empty month tables, with the four asset catalogs beside them (departments and methods as given,
// the others empty); and the month's register and disposals opened as the disposals program opens
// them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "data/period.h"
#include "fixedassets/asset_register.h"
#include "fixedassets/disposals.h"
#include "platform/table/table.h"
#include "shell/roll/roll_fixture.h"

namespace quvel::testing {

inline void makeAssetMonth(const std::filesystem::path& dataFolder, data::Period month,
                           const std::vector<Fields>& departments = {},
                           const std::vector<Fields>& methods = {}) {
    makeCompany(dataFolder, month);
    const auto catalog = [&](const table::RecordLayout& layout, const std::vector<Fields>& rows) {
        makeTable(table::resolveTableFile(dataFolder, layout.stem + ".DBF"), layout, rows);
    };
    catalog(data::assetCodeLayout(), {});
    catalog(data::assetGroupLayout(), {});
    catalog(data::departmentLayout(), departments);
    catalog(data::depreciationMethodLayout(), methods);
}

// The register and its disposals, open; closed (the register's close checked) when this goes.
struct OpenDisposals {
    std::unique_ptr<fixedassets::AssetRegister> assets;
    std::unique_ptr<fixedassets::Disposals> disposals;

    void open(const std::filesystem::path& dataFolder, data::Period month) {
        auto opened = fixedassets::AssetRegister::open(dataFolder, month, 31);
        ASSERT_TRUE(opened) << opened.status().message();
        assets = std::move(*opened);
        auto rows = fixedassets::Disposals::open(*assets);
        ASSERT_TRUE(rows) << rows.status().message();
        disposals = std::move(*rows);
    }
    void close() {
        disposals.reset();
        if (assets) EXPECT_TRUE(assets->close().isOk());
        assets.reset();
    }
    ~OpenDisposals() { close(); }
};

}  // namespace quvel::testing
