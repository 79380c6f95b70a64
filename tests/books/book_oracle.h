// The books' figures of a month as the python oracle (book_oracle.py) computes them from the
// month's tables with the python dbf package, apart from the program: per account and per
// customer on the receivable and payable accounts, the opening, the movements and the one-sided
// closing in local and in foreign currency.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "ledger/balance_rule.h"

namespace quvel::testing {

struct OracleFigures {
    ledger::BookAmounts opening, movement, closing;
    bool parent = false;
    bool hasLocal() const;
    bool hasForeign() const;
};

struct OracleMonth {
    std::map<std::string, OracleFigures> accounts;                           // by sotk
    std::map<std::pair<std::string, std::string>, OracleFigures> customers;  // by account, makh
};

// Runs the oracle over the month's TK, KHDM and CTCT of the data folder. Nothing when the python
// dbf package is missing (`missingPackage` is then set); a failure of the script fails the test.
std::optional<OracleMonth> runOracle(const std::filesystem::path& tk,
                                     const std::filesystem::path& khdm,
                                     const std::filesystem::path& ctct,
                                     const std::string& receivable, const std::string& payable,
                                     bool& missingPackage);

}  // namespace quvel::testing
