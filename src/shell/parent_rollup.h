// The chart's parent roll-up: every parent account ("Meï") of a chart of accounts holds the sums
// of the opening balances of all leaf accounts ("Con") below it at any depth, the hierarchy being
// by number prefix. The chart-of-accounts catalog runs it after every change and the month roll
// after the ledger carry.
#pragma once

#include "platform/base/status.h"
#include "platform/table/table.h"

namespace quvel::shell {

// Writes into each parent row of `tk` the sums of sdno, sdco, sdnont and sdcont over the leaves
// whose number begins with the parent's number without blanks, each side summed by itself (not
// netted); a parent without leaves gets zeros and leaves are never written. Rows of any other
// kind (a blank kind, say) are neither parents nor leaves. Every row that is not deleted counts,
// whatever the table's order and filter; the current row is current again afterwards.
// Requires: `tk` open for writing, with the chart of accounts' fields.
Status rollUpParents(table::Table& tk);

}  // namespace quvel::shell
