// The fixed-asset side of quvel-dataset demo --assets: the departments (of production, selling
// and administration), the asset groups and grouped asset codes, and the month's asset files,
// each saved through the asset register's own save, with the month's disposals.
//
// In a month whose register is empty the files are mostly old ones, booked month after month
// over past years as the month roll books them (so accumulated depreciation, months charged and
// the start-of-year value are what the depreciation rules make of them), some bought this month,
// one of them second-hand with the depreciation it brings. Some old files have a cost change this
// month and some are disposed of, wholly or in part, the disposed share of each figure in
// proportion to the cost given up. In a month the roll carried a register into, the files stay and
// the month gets a few new files (the first of them second-hand), cost changes, disposals (among
// them a further part of the first file the month before disposed of in part, so a file is
// disposed of in two months running) and the month's output of the files depreciated by output. Every file's month's depreciation is the one the depreciation check
// works out, so the check finds nothing. A fixed seed (and the month) makes every run the same.
//
// What the files post is given back as vouchers, which the demo enters as its other vouchers:
// new files on 211x against 331 (a second-hand one also against 2141), cost changes on 211x
// against 2412, disposals (2141 with their accumulated depreciation and month's charge, 811 with
// the rest, against 211x) and the month's depreciation, each department's on its one expense
// account, against 2141. The old files give the openings of 211x and 2141.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "platform/base/date.h"
#include "platform/base/status.h"
#include "quvel-dataset/demo_company.h"

namespace quvel::dataset {

inline constexpr int kMaxDemoAssets = 9999;  // the register's four-digit file numbers

// The asset account of a group's files and the depreciation expense account of a department's.
struct DemoAssetGroup {
    std::string_view code;  // manhom
    std::string_view name;  // UTF-8
    std::string_view account;
};
struct DemoDepartment {
    std::string_view code;  // mabophan
    std::string_view name;  // UTF-8
    std::string_view expenseAccount;  // 6274 production, 6414 selling, 6424 administration
};
std::span<const DemoAssetGroup> demoAssetGroups();
std::span<const DemoDepartment> demoDepartments();

// One voucher of the asset side (texts UTF-8), posted as an other voucher (PK).
struct DemoAssetLine {
    std::string debit, credit;
    std::string text;
    long long amount = 0;
};
struct DemoAssetVoucher {
    Date date;
    std::string reason;
    const DemoPartner* supplier = nullptr;  // the seller of a new file
    std::vector<DemoAssetLine> lines;
};

struct DemoAssets {
    int files = 0;  // the files the register holds after the demo
    // The openings of the asset accounts from the old files: 211x debits and 2141 (a credit,
    // given below 0); each account the groups name is present.
    std::map<std::string, long long> openings;
    std::vector<DemoAssetVoucher> vouchers;
};

// Writes the catalogs' missing rows (a row already there keeps its own), then the month's files
// and disposals. `count` (1 <= count <= kMaxDemoAssets) is the number of files of an empty
// register; a carried register gets a fifth of it as new files, two at least. Stops at the first
// refused save, naming the file. Checks first that the chart of the month holds every account
// the vouchers name, as a leaf.
Result<DemoAssets> writeDemoAssets(const std::filesystem::path& dataFolder, data::Period period,
                                   int closingDay, int count);

}  // namespace quvel::dataset
