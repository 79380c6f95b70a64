/*
 * Builds a chart from text rows in two passes. The first checks each row and appends its account;
 * the second sorts by number and marks the parents, which works only on the complete, sorted list.
 * The first bad row ends the reading with an error that says where it stands.
 */
#include "quvel-dataset/chart_of_accounts.h"

#include <algorithm>

namespace quvel::dataset {

namespace {

// The emptiness test is needed because all_of is true for an empty range.
bool isAccountNumber(std::string_view number) {
    return !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
    });
}

}  // namespace

Result<ChartOfAccounts> ChartOfAccounts::fromSource(const TsvSource& source, int numberWidth) {
    const int numberColumn = source.column("sotk");
    const int nameColumn = source.column("tentk");
    const int currencyColumn = source.column("dvnt");
    const std::string file = source.file().filename().string();
    if (numberColumn < 0 || nameColumn < 0)
        return Status::error(file + ": the header must name the columns sotk and tentk");

    ChartOfAccounts chart;
    for (const auto& row : source.rows()) {
        Account account;
        account.number = row.cells[numberColumn];
        account.name = row.cells[nameColumn];
        // The currency column is optional; without it every account stays domestic.
        if (currencyColumn >= 0) account.currency = row.cells[currencyColumn];
        if (!isAccountNumber(account.number))
            return Status::error(source.where(row) + "the account number \"" + account.number +
                                 "\" must be digits or capital letters");
        if (static_cast<int>(account.number.size()) > numberWidth)
            return Status::error(source.where(row) + "the account number " + account.number +
                                 " is longer than " + std::to_string(numberWidth) + " characters");
        if (account.name.empty())
            return Status::error(source.where(row) + "account " + account.number + " has no name");
        // The lookup runs before the account is appended, so it can only meet earlier rows.
        if (chart.find(account.number))
            return Status::error(source.where(row) + "account " + account.number +
                                 " is given twice");
        chart.m_accounts.push_back(std::move(account));
    }
    auto& accounts = chart.m_accounts;
    std::sort(accounts.begin(), accounts.end(),
              [](const Account& a, const Account& b) { return a.number < b.number; });
    // In number order every account that begins with A follows A directly or after others that
    // begin with A, so the next account alone tells whether A has children.
    for (size_t i = 0; i + 1 < accounts.size(); ++i)
        accounts[i].parent = accounts[i + 1].number.starts_with(accounts[i].number);
    return chart;
}

// Returns a pointer into the chart's own vector, valid only while that vector stands unchanged;
// null when no number matches whole.
const Account* ChartOfAccounts::find(std::string_view number) const {
    for (const auto& account : m_accounts)
        if (account.number == number) return &account;
    return nullptr;
}

}  // namespace quvel::dataset
