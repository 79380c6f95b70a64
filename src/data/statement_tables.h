// Record layouts of the statement templates that the statement run fills, and of the statement
// account catalog, all in the data folder and not per month. A template holds one row per
// printed line in printing order; the run sets its computed fields to 0 and fills them, and they
// keep the last run's figures until the next run or reload. The reload of a template from its
// workbook fills the fields in field order, column by column, so each layout's field order IS
// the column order of its workbook; it is written down beside each layout:
//
//   CDKT (balance sheet, CDKT.xls), no tag:
//     A phan  B chitieu  C maso  D tminh  E ghichu  F tumaso  G denmaso  H tutk  I dentk
//     J sddk  K sdck
//   KQKD (income statement, KQKD.xls) and KQKD_MAU2 (the older form, no workbook), no tag:
//     A chitieu  B maso  C tminh  D socai  E stno  F tkdu  G sotien
//   SOTK (statement account catalog, no workbook), tag sotk:
//     sotk  maxl  tentk  ghichu
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& balanceSheetLayout();        // CDKT
const table::RecordLayout& incomeStatementLayout();     // KQKD
const table::RecordLayout& incomeStatementOldLayout();  // KQKD_MAU2
const table::RecordLayout& statementAccountLayout();    // SOTK, tag sotk

// Widths the statements and their forms share.
inline constexpr int kStatementCaptionWidth = 150;   // chitieu
inline constexpr int kBalanceSheetCodeWidth = 3;     // maso, tumaso, denmaso of CDKT
inline constexpr int kIncomeStatementCodeWidth = 5;  // maso of KQKD and KQKD_MAU2
inline constexpr int kStatementRuleWidth = 10;       // ghichu of CDKT, of SOTK
inline constexpr int kStatementAmountWidth = 15;     // sddk, sdck, sotien

}  // namespace quvel::data
