// Record layouts of the statement templates of the cash-flow statements, the notes, the income
// tax settlement and the state-budget obligations, in the data folder and not per month (the
// balance sheet's and the income statement's are in statement_tables.h). A template holds one
// row per printed line in printing order. The reload of a template from its workbook fills the
// fields in field order, column by column, so each layout's field order IS the column order of
// its workbook:
//
//   LCTT (direct cash flow, LCTT.xls), no tag:
//     A chitieu  B maso  C tminh  D mahd  E sotien
//   LCTT_GT (indirect cash flow, no workbook; its rows come with the installed data), no tag:
//     A chitieu  B maso  C tminh  D sotien
//   TMBCTC (notes to the statements, TMBCTC.xls; no statement computes it), no tag:
//     A stt  B chitieu  C sotk  D sdck  E sddk
//   QTTNDN (income tax settlement, QTTNDN.xls), no tag:
//     A stt  B chitieu  C maso  D socai  E tkdu  F stno  G sotien
//   NVNSNN (state-budget obligations, NVNSNN.xls), no tag:
//     A stt  B chitieu  C muc  D socai  E ntcq  F psnn  G truythu  H tongcong  I dahoan
//     J miengiam  K danop  L sdck
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& directCashFlowLayout();    // LCTT
const table::RecordLayout& indirectCashFlowLayout();  // LCTT_GT
const table::RecordLayout& statementNotesLayout();    // TMBCTC
const table::RecordLayout& incomeTaxReturnLayout();   // QTTNDN
const table::RecordLayout& budgetObligationsLayout(); // NVNSNN

inline constexpr int kTemplateLineNumberWidth = 10;  // stt: "I", "1.1", "a)"
inline constexpr int kTemplateLineCodeWidth = 5;     // maso of LCTT, LCTT_GT and QTTNDN
inline constexpr int kBudgetChapterWidth = 20;       // muc: "chapter, sub-chapter" codes

}  // namespace quvel::data
