// The voucher filter of a list (F7, trichloc): every F7 first returns the list to all of its
// vouchers, then asks for the criteria; a confirmed filter that some voucher passes puts the list
// in filter mode (them false: adding and renumbering refused) on the first voucher that passes.
#pragma once

#include <functional>
#include <optional>

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "vouchers/filter_values.h"
#include "vouchers/voucher_list.h"

namespace quvel::vouchers {

// The dialog trich_loc: shown with the start values; the confirmed values, or nothing on Cancel.
using FilterDialog = std::function<std::optional<FilterValues>(const FilterValues& start)>;

enum class FilterOutcome {
    Cancelled,    // the list shows every voucher of its kind
    NoCriterion,  // confirmed without criteria where the kind then leaves the list as it is
    NoneMatched,  // the note was shown; back to every voucher, on the voucher it stood on
    Filtered,     // filter mode, on the first voucher that passes
};

// Whether the kind puts its list in filter mode when the dialog is confirmed without criteria
// (every voucher shown, adding refused); the others leave the list unfiltered.
bool filtersWithoutCriteria(data::VoucherKind kind);

Result<FilterOutcome> trichloc(VoucherList& list, Prompter& prompter, const FilterDialog& dialog);

}  // namespace quvel::vouchers
