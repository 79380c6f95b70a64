/*
 * Reads the chart and the posting lines from the data folder, picks the leaf accounts that still
 * carry a balance and puts them in one message. noteUnclosedAccounts does the reading and hands
 * the results to the other two functions, which work on values already in memory. A table that
 * fails to open or read ends the run before any message.
 */
#include "statements/unclosed_accounts.h"

#include "data/account_code.h"
#include "data/range_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::statements {

std::vector<std::string> unclosedAccounts(const std::vector<ledger::ChartAccount>& chart,
                                          const ledger::AccountSums& movements) {
    std::vector<std::string> accounts;
    for (const ledger::ChartAccount& account : chart) {
        const std::string number = text::trimmed(account.sotk);
        // Only the first character decides, so 5111 and 911 pass and 1311 does not. The empty test
        // comes first because front() on an empty string is undefined.
        if (number.empty() || number.front() < '5' || number.front() > '9') continue;
        if (!data::isLeafKind(account.maxl)) continue;
        const ledger::Movement moved = movements.exact(number);
        // With sdco 100 and moved.no 100 the sum is 0 and the account is left out; with moved.no
        // 40 it is -60 and the account is listed.
        if (!(account.sdno - account.sdco + moved.no - moved.co).isZero())
            accounts.push_back(number);
    }
    return accounts;
}

std::string unclosedAccountsNote(const std::vector<std::string>& accounts) {
    std::string listed;
    for (const std::string& account : accounts) listed += (listed.empty() ? "" : ", ") + account;
    return text::vni("Caùc taøi khoaûn loaïi 5 ñeán 9 coøn soá dö cuoái kyø: ") + listed +
           text::vni(". Haõy thöïc hieän buùt toaùn keát chuyeån tröôùc khi laäp baùo caùo.");
}

Status noteUnclosedAccounts(const std::filesystem::path& dataFolder, Prompter& prompter) {
    std::vector<std::string> accounts;
    {
        // Both tables belong to this inner block, so their handles are gone before the message is
        // shown.
        auto chartTable = table::openOrCreate(dataFolder, data::rangeAccountLayout(),
                                              table::OpenMode::ReadOnly);
        if (!chartTable) return chartTable.status();
        if (Status ordered = (*chartTable)->setOrder("sotk"); !ordered) return ordered;
        auto chart = ledger::readChart(**chartTable);
        if (!chart) return chart.status();
        auto lines = table::openOrCreate(dataFolder, data::rangePostingLineLayout(),
                                         table::OpenMode::ReadOnly);
        if (!lines) return lines.status();
        auto movements = ledger::readMovements(**lines);
        if (!movements) return movements.status();
        accounts = unclosedAccounts(*chart, *movements);
    }
    // The prompter's answer is dropped: the note only informs, and the caller gets ok either way.
    if (!accounts.empty()) (void)prompter.ThongBao(unclosedAccountsNote(accounts));
    return Status::ok();
}

}  // namespace quvel::statements
