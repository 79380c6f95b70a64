// The catalogs' lookup lists that forms and dialogs open on a code field: the lookup-only
// customer list and the chart of accounts, the goods groups, the activities, the stock items, the
// stock goods groups, the departments, the fixed assets' catalogs and the positions in their
// lookup mode (with their add and edit keys); the asset files, goods groups, range items and
// employees lookup only. The catalog forms make them for the program; headless, there are none.
#pragma once

#include <functional>

namespace quvel::table {
class Table;
}

namespace quvel::shell {

// A catalog's lookup list: lists the catalog (in its key order) from its current row and
// returns when the user closes it (Enter or Esc), leaving the chosen row current.
using LookupList = std::function<void(table::Table& catalog)>;

struct LookupLists {
    LookupList customers;    // the lookup-only customer list (KHDM or KHTH)
    LookupList accounts;     // the chart of accounts in lookup mode
    LookupList goodsGroups;  // the goods groups in lookup mode
    LookupList activities;   // the activities in lookup mode (voucher lines)
    LookupList items;        // the item catalog (NLDM, or a range's NLTH) in lookup mode
    LookupList stockGroups;  // the stock goods groups (NHOMDM_HH) in lookup mode
    LookupList departments;  // the departments (BOPHAN) in lookup mode: assets and payroll
    LookupList assetGroups;  // the asset groups (NHOMTSDM) in lookup mode
    LookupList methods;      // the depreciation methods (PPKH) in lookup mode
    LookupList assetCodes;   // the asset codes (TSCD) in lookup mode
    LookupList assetFiles;   // a register's asset files (KHTS of a month, or KHTSTH), lookup only
    // The lookup-only lists of the goods groups (NHOMDM) and of a month range's items (NLTH):
    // nothing is added or edited there.
    LookupList lookupOnlyGoodsGroups;
    LookupList lookupOnlyItems;
    // Payroll: the employee list over the employee table it is given (a month's NV, or a
    // range's NVTH), lookup only; the positions (CHUCVU) in lookup mode.
    LookupList employees;
    LookupList positions;
};

}  // namespace quvel::shell
