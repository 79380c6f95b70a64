/*
 * Runs one filter request from asking for the values to moving the list, lifting the old filter
 * before the dialog opens so that cancelling or a failed build also leaves the list unfiltered.
 */
#include "vouchers/filter_procedure.h"

#include "platform/text/literal.h"
#include "vouchers/filter_condition.h"

namespace quvel::vouchers {

bool filtersWithoutCriteria(data::VoucherKind kind) {
    using data::VoucherKind;
    return kind == VoucherKind::PT || kind == VoucherKind::PC || kind == VoucherKind::BC ||
           kind == VoucherKind::PK;
}

Result<FilterOutcome> trichloc(VoucherList& list, Prompter& prompter, const FilterDialog& dialog) {
    list.setUserFilter({});
    const std::optional<FilterValues> values = dialog(FilterValues{});
    if (!values) return FilterOutcome::Cancelled;

    auto condition = buildFilter(list, *values);
    if (!condition) return condition.status();
    if (condition->criteria == 0 && !filtersWithoutCriteria(list.kind().kind))
        return FilterOutcome::NoCriterion;

    table::Table& ct = list.ct();
    const bool stood = list.hasCurrent();
    // Noted before the filter goes on, because goTop() moves ct off this record.
    const uint32_t noted = stood ? ct.recno() : 0;
    list.setUserFilter(condition->test);
    ct.goTop();
    if (ct.eof()) {
        prompter.ThongBao1(text::vni("Khoâng coù phieáu thoûa ñieàu kieän!"), 300, 1000);
        list.setUserFilter({});
        // Back to the noted record; without one, or if it cannot be reached, the last record is
        // taken.
        if (!stood || !ct.go(noted)) ct.goBottom();
        list.followCurrent();
        return FilterOutcome::NoneMatched;
    }
    list.followCurrent();
    return FilterOutcome::Filtered;
}

}  // namespace quvel::vouchers
