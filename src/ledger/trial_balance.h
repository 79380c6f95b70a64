// The trial-balance build: a chart of accounts with its openings and a table of posting lines
// make the rows of BANG_CDPS, one per listed account in the chart's number order, each with its
// opening, its debit and credit movements and its one-sided closing. Its three callers (the
// month's trial balance, the trial balance over a range of months, the statement run) choose the
// tables, the level switches and the title.
//
// The lines are read once: their amounts are summed per distinct account, debit and credit
// apart (AccountSums). A leaf then takes the sums of its own number; a parent the sums of
// every account that begins with its number, found by one search in the sorted sums, so a line
// on an account the chart lacks still counts in its parents. A parent's opening is the gross sum
// of the openings of the leaf accounts that begin with its number (its own stored opening and
// those of the parents below it are not counted), netted to one side on its row; a leaf's
// opening stands as stored, both sides. A row is written only when one of its opening sides,
// movements or closing sides is not 0. The month's and the range's trial balances end with a
// "Tổng cộng" row over the level-1 accounts, so that the debit and credit sides can be compared.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::ledger {

using text::Decimal;

// One row of BANG_CDPS. Texts are stored bytes: sotk and tentk without trailing blanks (a
// parent's sotk trimmed), maxl trimmed.
struct TrialBalanceRow {
    std::string sotk, maxl, tentk;
    Decimal nodk, codk;  // opening
    Decimal psno, psco;  // movements
    Decimal nock, cock;  // closing; at most one is not 0
    std::string tieude;

    friend bool operator==(const TrialBalanceRow&, const TrialBalanceRow&) = default;
};

// The row as the work table takes it (numbers as their digits).
table::RowValues trialBalanceValues(const TrialBalanceRow& row);

// One chart row as the build reads it: stored bytes, trailing blanks off; maxl as stored.
struct ChartAccount {
    std::string sotk, tentk, maxl;
    Decimal sdno, sdco;
};

// A debit and a credit sum.
struct Movement {
    Decimal no, co;
    friend bool operator==(const Movement&, const Movement&) = default;
};

// Debit and credit sums per distinct account (eight characters, trailing blanks off), searched
// by the whole account or by its beginning. The posting lines' sums: stno under the line's debit
// account, stco under its credit account; the leaf openings: sdno and sdco under the leaf.
class AccountSums {
  public:
    void add(std::string_view account, Movement amounts);
    void addLine(std::string_view tkno, std::string_view tkco, Decimal stno, Decimal stco);
    // Sorts the sums for the searches below. Requires: called once, after the last add.
    void finish();

    // The sums under `account` (trailing blanks aside).
    Movement exact(std::string_view account) const;
    // The sums under every account whose first n characters are `prefix` (n its length, no
    // trailing blank); all of them for an empty prefix.
    Movement underPrefix(std::string_view prefix) const;

  private:
    struct Entry {
        std::string account;
        Movement sum;      // of this account
        Movement through;  // of this account and every one before it in the order
    };
    std::unordered_map<std::string, Movement> m_sums;
    std::vector<Entry> m_sorted;
};

// The level switches and the title the caller chose.
struct TrialBalanceChoice {
    bool parents = false;  // cap1 "C"
    bool leaves = true;    // cap2 "C"
    std::string tieude;    // stored bytes; blank when the caller gives none
    // A last row, after at least one listed account: blank number and kind, the name "Tổng
    // cộng" (VNI), each amount the sum of that amount over the level-1 accounts' rows.
    bool totals = false;
};

// "C" (blanks aside) turns a level on; any other value leaves it off.
bool switchOn(std::string_view flag);

// The rows over `chart` (in its order, which the callers give as the number order). The
// progress form's bound is the number of chart rows and it steps once per row with "Chöông
// trình ñang laäp baûng caân ñoái soá phaùt sinh: " and the account's number.
// Requires: movements.finish() was called.
std::vector<TrialBalanceRow> trialBalanceRows(const std::vector<ChartAccount>& chart,
                                              const AccountSums& movements,
                                              const TrialBalanceChoice& choice, Progress& progress);

// The chart (TK or TKTH, in the order of its tag sotk) and the posting lines (CTCT or CTCTTH,
// every visible row) read from their tables. A field the table lacks is an error naming it.
Result<std::vector<ChartAccount>> readChart(table::Table& chart);
Result<AccountSums> readMovements(table::Table& lines);

// The build from the tables: readChart, readMovements, trialBalanceRows.
Result<std::vector<TrialBalanceRow>> buildTrialBalance(table::Table& chart, table::Table& lines,
                                                       const TrialBalanceChoice& choice,
                                                       Progress& progress);

}  // namespace quvel::ledger
