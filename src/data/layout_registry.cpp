/*
 * Gathers the layouts declared by the table headers into one list and searches it by stem. A
 * lookup first tries the stem as given, and only when that fails takes off a period suffix and
 * tries the family that remains. The list is filled on first use and holds pointers only; the
 * layouts belong to the functions that return them. A new table is found here only once
 * collectLayouts includes it, either by itself or through one of the group lists.
 */
#include "data/layout_registry.h"

#include <strings.h>

#include "data/account_table.h"
#include "data/book_tables.h"
#include "data/bulk_print_tables.h"
#include "data/catalog_tables.h"
#include "data/check_tables.h"
#include "data/contract_tables.h"
#include "data/customer_tables.h"
#include "data/fixed_asset_tables.h"
#include "data/import_tables.h"
#include "data/invoice_report_tables.h"
#include "data/journal_tables.h"
#include "data/leave_tables.h"
#include "data/list_report_tables.h"
#include "data/menu_table.h"
#include "data/payroll_tables.h"
#include "data/period.h"
#include "data/print_tables.h"
#include "data/range_tables.h"
#include "data/settings_table.h"
#include "data/staff_list_tables.h"
#include "data/statement_tables.h"
#include "data/statement_template_tables.h"
#include "data/stock_book_tables.h"
#include "data/stock_note_print_tables.h"
#include "data/stock_report_tables.h"
#include "data/stock_tables.h"
#include "data/trial_balance_tables.h"
#include "data/vat_list_tables.h"
#include "data/voucher_tables.h"

namespace quvel::data {

namespace {

constexpr size_t kPeriodDigits = 6;  // MMYYYY

bool sameName(std::string_view a, std::string_view b) {
    // Equal lengths are required first, so "CT" does not match "CTCT". The length also bounds the
    // comparison, because a string_view need not end in a null character.
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

const table::RecordLayout* findByStem(std::string_view stem) {
    // The scan runs from the front, so if two layouts had the same stem, the one listed earlier
    // would be returned.
    for (const auto* layout : allLayouts())
        if (sameName(layout->stem, stem)) return layout;
    return nullptr;
}

bool isMonthFamily(std::string_view family) {
    for (const auto& name : monthFamilies())
        if (sameName(name, family)) return true;
    return false;
}

// The family of a full period stem ("CT052007" -> "CT"); empty when `stem` is not one.
std::string_view periodFamily(std::string_view stem) {
    // A family needs at least one character before the six digits. The test also keeps the
    // unsigned subtraction below from wrapping round on a short stem.
    if (stem.size() <= kPeriodDigits) return {};
    const auto digits = stem.substr(stem.size() - kPeriodDigits);
    for (char c : digits)
        if (c < '0' || c > '9') return {};
    // Only digits reach parsePeriod, split into month and year: "052007" becomes "05" and "2007".
    if (!parsePeriod(digits.substr(0, 2), digits.substr(2)).isOk()) return {};
    // "CT052007" has 8 characters, so the family is the first 2. The result is a view into the
    // caller's text and lives no longer than that text.
    const auto family = stem.substr(0, stem.size() - kPeriodDigits);
    // A valid period is not enough: a prefix that is no month family gives an empty result, so a
    // shared table's stem with a month added is not accepted.
    return isMonthFamily(family) ? family : std::string_view{};
}

std::vector<const table::RecordLayout*> collectLayouts() {
    std::vector<const table::RecordLayout*> layouts = {
        &settingsLayout(),
        &menuLayout(),
    };
    const auto& vouchers = voucherLayouts();
    layouts.insert(layouts.end(), vouchers.begin(), vouchers.end());
    layouts.insert(layouts.end(), {
        &accountLayout(),
        &customerLayout(),
        &customerRangeLayout(),
        &notesLayout(),
        &goodsGroupLayout(),
        &activityLayout(),
        &standardEntryLayout(),
        &helpTopicLayout(),
        &closingEntryLayout(),
        &customerListLayout(),
        &accountListLayout(),
        &goodsGroupListLayout(),
        &printBodyLayout(),
        &printHeaderLayout(),
        &printGroupedLayout(),
        &ledgerRowsLayout(), &cashBookLayout(), &debtSummaryLayout(),
        &voucherRegisterLayout(), &journalRowsLayout(), &voucherJournalLayout(),
        &journalLinesLayout(), &journalExportLayout(),
        &bulkPrintRowsLayout(), &bulkPrintLinesLayout(), &bulkPrintVoucherLayout(),
        &trialBalanceLayout(), &checkResultLayout(), &rangeAccountLayout(),
        &invoiceCheckResultLayout(), &voucherCheckResultLayout(),
        &rangePostingLineLayout(), &rangeSalesInvoiceLayout(), &rangePurchaseInvoiceLayout(),
        &vatListLayout(), &stockBookLayout(), &stockRangeItemsLayout(),
        &balanceSheetLayout(), &incomeStatementLayout(), &incomeStatementOldLayout(),
        &statementAccountLayout(),
        &directCashFlowLayout(), &indirectCashFlowLayout(), &statementNotesLayout(),
        &incomeTaxReturnLayout(), &budgetObligationsLayout(),
    });
    // The side components' tables.
    for (const auto* group :
         {&stockLayouts(), &stockReportLayouts(), &invoiceReportLayouts(), &stockNotePrintLayouts(),
          &fixedAssetLayouts(), &payrollLayouts(), &staffListLayouts(), &contractLayouts(),
          &leaveLayouts()})
        layouts.insert(layouts.end(), group->begin(), group->end());
    // payrollLayouts does not hold the import's staging table, so it is added by itself.
    layouts.push_back(&payImportLayout());
    return layouts;
}

}  // namespace

const table::RecordLayout* findLayout(std::string_view stem) {
    // The exact match comes first, so a layout whose own stem ends in digits, such as BC10, is
    // found under its full name.
    if (const auto* layout = findByStem(stem)) return layout;
    const auto family = periodFamily(stem);
    // The result is also null when the family is known but no layout has it as its stem.
    return family.empty() ? nullptr : findByStem(family);
}

const std::vector<const table::RecordLayout*>& allLayouts() {
    // collectLayouts must not call allLayouts or findLayout, even indirectly: entering this
    // initialization again while it runs is undefined behaviour.
    static const std::vector<const table::RecordLayout*> layouts = collectLayouts();
    return layouts;
}

}  // namespace quvel::data
