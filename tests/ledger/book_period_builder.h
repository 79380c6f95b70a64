// Small periods for the books' tests, built as values: a few accounts of a chart with their
// openings, customers, and posting lines written as one call each with what the case needs.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ledger/balance_month.h"
#include "ledger/ledger_row.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::testing {

using ledger::BookAccount;
using ledger::BookAmounts;
using ledger::BookCustomer;
using ledger::BookLine;
using ledger::BookPeriod;
using text::Decimal;

inline Decimal money(const char* digits) { return *Decimal::parse(digits); }

inline BookAccount leaf(std::string sotk, long long sdno = 0, long long sdco = 0) {
    BookAccount account;
    account.sotk = std::move(sotk);
    account.tentk = text::vni("Taøi khoaûn ") + account.sotk;
    account.opening = {sdno, sdco, {}, {}};
    return account;
}

inline BookAccount parentAccount(std::string sotk) {
    BookAccount account = leaf(std::move(sotk));
    account.parent = true;
    return account;
}

// A foreign-currency leaf with its foreign openings.
inline BookAccount foreignLeaf(std::string sotk, long long sdno, long long sdco, const char* sdnont,
                               const char* sdcont, std::string dvnt = "USD") {
    BookAccount account = leaf(std::move(sotk), sdno, sdco);
    account.opening.nont = money(sdnont);
    account.opening.cont = money(sdcont);
    account.dvnt = std::move(dvnt);
    account.foreign = true;
    return account;
}

// A line of `amount` on both sides, dated 10/03/2024, with the stamp of a cash receipt 0001.
struct Line {
    BookLine line;

    Line(std::string tkno, std::string tkco, long long amount) {
        line.tkno = std::move(tkno);
        line.tkco = std::move(tkco);
        line.stno = amount;
        line.stco = amount;
        line.loaict = "PT";
        line.sapxep = "03";
        line.soct = "0001";
        line.ngayct = Date(2024, 3, 10);
    }
    Line& voucher(std::string loaict, std::string sapxep, std::string soct) {
        line.loaict = std::move(loaict);
        line.sapxep = std::move(sapxep);
        line.soct = std::move(soct);
        return *this;
    }
    Line& on(int day) {
        line.ngayct = Date(2024, 3, day);
        return *this;
    }
    Line& foreign(const char* amount, std::string dvnt = "USD") {
        line.stnont = money(amount);
        line.stcont = money(amount);
        line.dvnt = std::move(dvnt);
        return *this;
    }
    Line& customer(std::string makh) {
        line.makh = std::move(makh);
        return *this;
    }
    Line& text(std::string diengiai) {
        line.diengiai = std::move(diengiai);
        return *this;
    }
    operator BookLine() const { return line; }  // NOLINT: cases list lines as Line(...)
};

inline BookPeriod period(std::vector<BookAccount> accounts, std::vector<BookLine> lines,
                         std::vector<BookCustomer> customers = {}) {
    BookPeriod result;
    result.accounts = std::move(accounts);
    result.lines = std::move(lines);
    result.customers = std::move(customers);
    result.customerRecords = static_cast<uint32_t>(result.customers.size());
    return result;
}

inline BookCustomer customer(std::string makh, BookAmounts receivable = {},
                             BookAmounts payable = {}) {
    BookCustomer result;
    result.makh = std::move(makh);
    result.tenkh = text::vni("Khaùch ") + result.makh;
    result.receivable = receivable;
    result.payable = payable;
    return result;
}

inline BookAmounts amounts(long long no, long long co, const char* nont = "0",
                           const char* cont = "0") {
    return {no, co, money(nont), money(cont)};
}

// The accounts of a book's blocks in the order written, one entry per block.
inline std::vector<std::string> blockAccounts(const std::vector<ledger::LedgerRow>& rows) {
    std::vector<std::string> accounts;
    for (size_t i = 0; i < rows.size(); ++i)
        if (i == 0 || rows[i].sotk != rows[i - 1].sotk || rows[i].makh != rows[i - 1].makh)
            accounts.push_back(rows[i].makh.empty() ? rows[i].sotk : rows[i].makh);
    return accounts;
}

}  // namespace quvel::testing
