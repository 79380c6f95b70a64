// kiemtra_inhd, the invoice side's stock check of the working month: for each item of the
// month's catalog NLDM (in code order) whose group in NHOMDM_HH carries quantities (maxl "C"),
// the opening quantity plus the quantities of its purchase invoice lines (NKCT) minus those of
// its sales invoice lines (XKCT), whatever their dates; each item left below 0 goes into
// KQKT_INHD with the shortage text, and the layout kqkt_inhd of DREPORT_inhd shows them in
// preview only. The run ends with its closing note.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"
#include "shell/program_host.h"
#include "stock/stock_balance.h"

namespace quvel::stock {

// The summed soluong of invoice lines (NKCT or XKCT) per item code without trailing blanks.
std::map<std::string, text::Decimal> lineQuantities(table::Table& lines);

// The codes, without trailing blanks, of the groups (NHOMDM_HH) whose maxl is "C".
std::set<std::string> quantityGroups(table::Table& groups);

// The invoices' quantities of the month.
struct InvoiceQuantities {
    std::map<std::string, text::Decimal> purchased, sold;
};

// KQKT_INHD's rows in `items`' order: one per item of a group in `groups` whose closing
// quantity is below 0, stt 1, 2, 3 ...
std::vector<table::RowValues> invoiceStockRows(const std::vector<BalanceItem>& items,
                                               const InvoiceQuantities& quantities,
                                               const std::set<std::string>& groups,
                                               const BalanceStep& step = {});

// The program. Every failure is shown and returned.
Status kiemtra_inhd(const shell::ProgramHost& host);

// Registers kiemtra_inhd, without dialog fields.
// Requires: `host` and everything it refers to outlive the registry's use of it.
void registerInvoiceStockCheckProgram(shell::ProgramHost& host);

}  // namespace quvel::stock
