// Record layout of TK, the month's chart of accounts with its opening balances (a period table:
// TK + MMYYYY). Tag sotk orders by account number, so an account comes before every longer
// number that begins with it: the hierarchy is by prefix.
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& accountLayout();  // TK, tag sotk

}  // namespace quvel::data
