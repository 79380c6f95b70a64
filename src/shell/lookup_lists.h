// The catalogs' lookup lists that forms and dialogs open on a code field: the lookup-only
// customer list and the chart of accounts, the goods groups and the activities in their lookup
// mode (with their add and edit keys). The catalog forms make them for the program; headless,
// there are none.
#pragma once

#include "shell/catalog/field_lookup.h"

namespace quvel::shell {

struct LookupLists {
    LookupList customers;    // the lookup-only customer list (KHDM or KHTH)
    LookupList accounts;     // the chart of accounts in lookup mode
    LookupList goodsGroups;  // the goods groups in lookup mode
    LookupList activities;   // the activities in lookup mode (voucher lines)
};

}  // namespace quvel::shell
