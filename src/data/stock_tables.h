// Record layouts of the stock and goods-invoice tables: the month's item catalog with its opening
// balances, the stock receipt and issue note lines, the purchase and sales invoices of the goods
// module with their lines, the goods groups and the stock movement journal.
//
// Period tables (stem + MMYYYY, one file per working month): NLDM, NLNK, NLXK, HHNK, NKCT, HHXK,
// XKCT. One file for all months: NHOMDM_HH (goods groups), DLNX (the movement journal, a work
// table rebuilt from the month's notes; it has no tags, its readers make temporary orders) and
// the printed note's work tables ND11_GV (its header row) and ND1_GV (its rows), and the printed
// invoice's ND11_INHD and ND1_INHD.
#pragma once

#include <vector>

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& materialCatalogLayout();       // NLDM, tag MASP
const table::RecordLayout& stockGroupLayout();            // NHOMDM_HH, tag MANHOM
const table::RecordLayout& stockReceiptLineLayout();      // NLNK, tags SOPHIEU, MASP
const table::RecordLayout& stockIssueLineLayout();        // NLXK, tags SOPHIEU, MASP
const table::RecordLayout& goodsPurchaseInvoiceLayout();  // HHNK, tag sophieu
const table::RecordLayout& goodsPurchaseLineLayout();     // NKCT, tag sophieu
const table::RecordLayout& goodsSalesInvoiceLayout();     // HHXK, tag sophieu
const table::RecordLayout& goodsSalesLineLayout();        // XKCT, tag sophieu
const table::RecordLayout& stockMovementLayout();         // DLNX, no tags
const table::RecordLayout& stockNoteHeaderLayout();       // ND11_GV, no tags
const table::RecordLayout& stockNoteLinesLayout();        // ND1_GV, no tags
const table::RecordLayout& invoicePrintHeaderLayout();    // ND11_INHD, no tags
const table::RecordLayout& invoicePrintLinesLayout();     // ND1_INHD, no tags

// The thirteen layouts above, in that order.
const std::vector<const table::RecordLayout*>& stockLayouts();

}  // namespace quvel::data
