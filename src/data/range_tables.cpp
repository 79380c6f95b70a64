/*
 * Derives the layouts of the month-range tables from those of the period tables, so a field
 * changed there changes here too. Each accessor builds its layout on the first call and hands out
 * the same object from then on.
 */
#include "data/range_tables.h"

#include "data/account_table.h"
#include "data/field_builders.h"
#include "data/voucher_tables.h"

namespace quvel::data {

namespace {

// The period table's fields under the work table's stem, without the period table's tags.
table::RecordLayout gathered(const table::RecordLayout& period, std::string stem) {
    table::RecordLayout layout;
    layout.stem = std::move(stem);
    layout.fields = period.fields;
    // The month goes last so that the fields before it keep the positions they have in the period
    // table.
    layout.fields.push_back(fields::text("thang", kRangeMonthWidth));
    return layout;
}

table::RecordLayout makeRangeAccounts() {
    // A full copy, so the tags come along with the fields, unlike in gathered; just the stem is
    // replaced.
    table::RecordLayout layout = accountLayout();
    layout.stem = "TKTH";
    return layout;
}

}  // namespace

const table::RecordLayout& rangeAccountLayout() {
    static const table::RecordLayout layout = makeRangeAccounts();
    return layout;
}

const table::RecordLayout& rangePostingLineLayout() {
    static const table::RecordLayout layout = gathered(postingLineLayout(), "CTCTTH");
    return layout;
}

const table::RecordLayout& rangeSalesInvoiceLayout() {
    static const table::RecordLayout layout = gathered(salesInvoiceLayout(), "HDDRTH");
    return layout;
}

const table::RecordLayout& rangePurchaseInvoiceLayout() {
    static const table::RecordLayout layout = gathered(purchaseInvoiceLayout(), "HDDVTH");
    return layout;
}

}  // namespace quvel::data
