// The ledger of account pairs that the statements read for the accounts the statement account
// catalog SOTK marks with a statement code: for each marked account, one pair row per distinct
// (debit account, credit account) pair of the range's posting lines that touch it, with the
// pair's amounts on the account's own side. A parent ("Meï") takes every line whose debit or
// credit account begins with its number, a leaf (any other kind) the lines on exactly its
// number; a pair with both accounts under one parent is on both its sides. The rows go into the
// books' work table SOCAI_CT (sotk, tentk, tkdu, stno, stco), in catalog account order and, for
// one account, in the order of the trimmed debit account followed by the trimmed credit account.
//
// A sum that picks pair rows by the beginning of their account counts a posting once when the
// catalog marks a parent and an account under it: the rows of an account that lies under
// another picked parent are left out, the outer account's rows count.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::statements {

// An account of the catalog as the build reads it: the number trimmed, the name as stored.
struct StatementAccount {
    std::string sotk;
    std::string tentk;
    bool parent = false;  // maxl begins with "Meï"
};

// The fields of a posting line the build reads (accounts trimmed).
struct PostingAmounts {
    std::string tkno, tkco;
    text::Decimal stno, stco;
};

struct PairRow {
    std::string sotk;   // the catalog account, trimmed
    std::string tentk;  // its name as the catalog stores it
    std::string tkdu;   // the other account of the pair, trimmed
    text::Decimal stno;  // the pair's debit amounts when the account is its debit side, else 0
    text::Decimal stco;  // the pair's credit amounts when it is its credit side, else 0
    bool parentAccount = false;  // the catalog account is a parent
    friend bool operator==(const PairRow&, const PairRow&) = default;
};

enum class PairSide { Debit, Credit };  // stno or stco of a pair row

// The pair rows of one catalog account over `lines`; none when no line touches it.
std::vector<PairRow> pairRowsOf(const StatementAccount& account,
                                const std::vector<PostingAmounts>& lines);

// Every line of a posting-line table (CTCTTH), in stored order.
Result<std::vector<PostingAmounts>> readPostingAmounts(table::Table& lines);

// The walk of the catalog: SOTK in account order, the rows whose ghichu does not begin with
// `code` passed over, the pair rows of each other row; the progress form counts every catalog
// row ("Chöông trình ñang laäp soå caùi toång hôïp taøi khoaûn: " and the account).
// Requires: `catalog` has the layout of SOTK (its tag sotk).
Result<std::vector<PairRow>> buildPairRows(table::Table& catalog, std::string_view code,
                                           const std::vector<PostingAmounts>& lines,
                                           Progress& progress);

// The pair rows as SOCAI_CT rows.
std::vector<table::RowValues> ledgerRowValues(const std::vector<PairRow>& rows);

// The sum of one side over the pair rows whose account begins with `accountPrefix` and whose
// counter account begins with `counterPrefix` (blank: any), each posting once: the rows of an
// account under another picked parent account are left out.
text::Decimal sumByAccountPrefix(const std::vector<PairRow>& rows, std::string_view accountPrefix,
                                 std::string_view counterPrefix, PairSide side);

// The pair-row build for a statement code over the data folder's work tables: SOCAI_CT emptied
// and refilled from SOTK (made empty when missing) and CTCTTH; the rows as written.
Result<std::vector<PairRow>> refillPairRows(const std::filesystem::path& dataFolder,
                                            std::string_view code, Prompter& prompter);

// The text of the statement code that marks the accounts of the income statements.
inline constexpr std::string_view kIncomeStatementCode = "KQKD";

}  // namespace quvel::statements
