// The goods invoices of quvel-dataset demo --goods-invoices: purchase invoices of the bought
// items (materials and packaging, or goods: one stock account an invoice) from the demo's
// suppliers, and VAT sales invoices of the finished goods and goods to its customers, entered
// through the invoice programs' own saves as the forms would: each header proposed and saved,
// its lines added one by one (their amounts, weights and, on sales, prices as the line forms
// work them out), and the header's totals written as leaving the lines writes them. The VAT
// rates go 10, 5, 0 in turn; some lines carry a discount; an invoice has two to five lines of
// different items, as far as the items allow; the receipt and invoice dates are spread over
// the working month, the sales dates a little out of number order. No sales line takes more
// than the stock figure its form would show. The company prints its invoices with the system
// (sdmayin_hd "C"). A fixed seed makes every run the same.
#pragma once

#include <filesystem>
#include <vector>

#include "data/period.h"
#include "platform/base/status.h"
#include "quvel-dataset/demo_stock.h"

namespace quvel::dataset {

inline constexpr int kMaxGoodsInvoices = 99999;  // internal numbers have five digits

// Enters `invoices` purchase invoices and `invoices` sales invoices (1 <= invoices <=
// kMaxGoodsInvoices) of `items`, purchases first. Stops at the first refused save, naming the
// invoice and line.
Status writeDemoGoodsInvoices(const std::filesystem::path& dataFolder, data::Period period,
                              const std::vector<DemoItem>& items, int invoices);

}  // namespace quvel::dataset
