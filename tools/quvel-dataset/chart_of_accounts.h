// The chart of accounts that a new data set starts with, read from its text source (columns sotk,
// tentk and an optional currency dvnt). The kind of an account follows from the chart itself:
// it is a parent when another account's number begins with its own, a leaf otherwise, so the
// source never states it and cannot contradict it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/status.h"
#include "quvel-dataset/tsv_source.h"

namespace quvel::dataset {

struct Account {
    std::string number;    // ASCII, no blanks
    std::string name;      // UTF-8
    std::string currency;  // empty for a domestic account
    bool parent = false;
};

class ChartOfAccounts {
  public:
    // Refuses a row without a number or a name, a number with anything but digits and capital
    // letters or longer than `numberWidth`, and a number given twice.
    static Result<ChartOfAccounts> fromSource(const TsvSource& source, int numberWidth);

    const std::vector<Account>& accounts() const { return m_accounts; }  // in number order
    const Account* find(std::string_view number) const;

  private:
    std::vector<Account> m_accounts;
};

}  // namespace quvel::dataset
