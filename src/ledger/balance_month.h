// What the books read of a period, as values: the chart of accounts with its openings, the
// customers with theirs, and the posting lines. The books of the working month read them from the
// month's TK, KHDM and CTCT (readBookMonth); the month-range books build the same values from
// their consolidated tables, one period at a time or over the whole range, and hand them to the
// same row fills. Texts keep their stored bytes without trailing blanks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/period.h"
#include "ledger/balance_rule.h"
#include "platform/base/date.h"
#include "platform/base/status.h"

namespace quvel::ledger {

struct BookAccount {
    std::string sotk;  // the account number
    std::string tentk;
    bool parent = false;  // maxl begins with "Meï"
    BookAmounts opening;  // sdno, sdco, sdnont, sdcont
    std::string dvnt;
    bool foreign = false;  // tknt "C"
};

struct BookCustomer {
    std::string makh;
    std::string tenkh;
    std::string dvnt;
    bool foreign = false;    // khnt "C"
    BookAmounts receivable;  // sdno131, sdco131, sdno131nt, sdco131nt
    BookAmounts payable;     // sdno331, sdco331, sdno331nt, sdco331nt
};

struct BookLine {
    std::string tkno, tkco;
    Decimal stno, stco, stnont, stcont;
    std::string dvnt;
    std::string makh;
    std::string diengiai;
    std::string loaict, sapxep, soct;
    Date ngayct;
    std::string thang;  // the month a month-range line came from ("03/2024"); blank for the month
};

struct BookPeriod {
    std::vector<BookAccount> accounts;    // in account-number order
    std::vector<BookCustomer> customers;  // in code order
    uint32_t customerRecords = 0;         // the catalog's stored rows, deleted ones included
    std::vector<BookLine> lines;          // in stored order, deleted lines left out
    std::string thang;  // the month label of a month-range book ("03/2024"); blank for the month
};

// A standard entry of BUTTOAN_DM: the pair's debit and credit account and its text (45 bytes).
struct StandardEntry {
    std::string tkno, tkco;
    std::string diengiai;  // stored bytes, trailing blanks kept
};

// Which tables a book needs; the chart is always read.
struct BookTables {
    bool customers = false;
    bool lines = true;
};

// The working month's TK, KHDM and CTCT of the data folder. A table that cannot be read gives its
// error, which names the file.
Result<BookPeriod> readBookMonth(const std::filesystem::path& dataFolder, data::Period month,
                                 BookTables tables = {});
// The month-range work tables of the data folder as one period: TKTH (the accounts with the
// range's openings), KHTH when `tables.customers`, and CTCTTH with each line's month (its thang
// without trailing blanks) when `tables.lines`. The period's own thang stays blank.
Result<BookPeriod> readBookRange(const std::filesystem::path& dataFolder, BookTables tables = {});
// BUTTOAN_DM of the data folder, in stored order.
Result<std::vector<StandardEntry>> readStandardEntries(const std::filesystem::path& dataFolder);

// The account kind as the books read it: a maxl that begins with "Meï" (VNI), blanks around it
// aside (data::isParentKind over the trimmed kind), marks a parent account; any other a leaf.
bool isParentKind(std::string_view maxl);

}  // namespace quvel::ledger
