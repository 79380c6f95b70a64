// The demo company of quvel-dataset demo: its customers and suppliers, with Vietnamese names and
// addresses, and the opening balances of its working month. The month's chart opens with cash,
// bank (one account in dollars), receivables, advances, stock, fixed assets with their
// depreciation, payables and the owner's capital, balanced: the capital takes whatever the
// other openings leave, and every parent account holds the sums of its leaves. The receivable
// and payable accounts open with the sums of the customers' and suppliers' openings.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "data/period.h"
#include "platform/base/status.h"

namespace quvel::dataset {

inline constexpr long long kDemoUsdRate = 25000;  // dong per dollar, for every foreign figure

enum class PartnerRole { Customer, Supplier };

struct DemoPartner {
    std::string_view code;     // ASCII
    std::string_view name;     // UTF-8
    std::string_view address;  // UTF-8
    std::string_view taxCode;
    std::string_view phone;
    PartnerRole role;
    bool foreign;          // deals in dollars
    long long opening;     // dong: a customer's receivable (debit), a supplier's payable (credit)
    long long openingUsd;  // a foreign partner's opening in dollars (opening = openingUsd * rate)
};

std::span<const DemoPartner> demoPartners();

// The account through which the demo's dollar partners pay and are paid.
inline constexpr std::string_view kDemoDollarBank = "1122";

// The demo's opening debit of one of its accounts besides 131, 331 and 4111 (0 for the others).
long long demoOpeningDebit(std::string_view account);

// Adds the partners that the month's customer table (KHDM) lacks, with their openings; a
// partner already there keeps its row. Every text is checked to fit its field in VNI before
// the first row is written: a text that does not fit is refused, never cut.
Status writeDemoPartners(const std::filesystem::path& dataFolder, data::Period period);

// Writes the demo's openings into the month's chart (TK), sets the receivable and payable
// accounts (131, 331) to the sums over every customer of the month, puts the difference of all
// leaf openings on the capital account (4111) and rolls the parents up. `replaced` (account ->
// balance, a debit above 0 and a credit below) takes the place of the demo's own openings of
// those accounts: the stock accounts opening with their items' values, the asset accounts with
// their files'.
Status writeDemoOpenings(const std::filesystem::path& dataFolder, data::Period period,
                         const std::map<std::string, long long>& replaced = {});

}  // namespace quvel::dataset
