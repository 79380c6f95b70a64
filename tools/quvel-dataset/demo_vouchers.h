// quvel-dataset demo: makes the working month of a data set look like a real company's. It adds
// the demo customers and suppliers and the month's opening balances (demo_company.h), then
// vouchers of all seven kinds with Vietnamese descriptions, each with posting lines and (for the
// six kinds that carry them) an invoice, some of them for a partner dealing in dollars. The
// lines reach the accounts the month-end closing takes: revenue (5111, 5113), its trade
// discounts (5211), other income (711), the cost of goods sold (632), financial and other
// expenses (635, 811) and the management expenses (642x). The
// vouchers are entered through the same procedures as the voucher forms, so every voucher is one
// the program itself could have made. A fixed seed makes every run the same.
//
// The month is one the data check finds clean: only a voucher that posts its VAT (33311 or 1331)
// carries an invoice, with its form code and goods group; every account pair is in the installed
// standard-entry catalog; no payment takes cash or a bank account to zero or below; dollar
// figures stand only on the lines of a partner dealing in dollars, whose bank vouchers go
// through the dollar bank account 1122.
//
// With the stock side (demo_stock.h) the stock accounts open with their items' values, their
// lines come only from the notes (each note's voucher at its value, after the month's other
// vouchers), and the scenarios that would post to them directly give way to others. The goods
// invoices of those items (demo_goods_invoices.h) come last; nothing of them is posted.
//
// With the asset side (demo_assets.h) the asset accounts 211x and 2141 open with the old files'
// figures, the month's depreciation comes only from the files (the scenario that would post it
// directly gives way to another), and the files' vouchers follow the stock's.
#pragma once

#include <filesystem>

#include "platform/base/status.h"
#include "quvel-dataset/demo_stock.h"

namespace quvel::dataset {

// `root` is the program root holding DDATA1; the working month is the settings'. Holds the data
// folder's lock while it works, as the program does, and refuses, writing nothing, when another
// program holds it. Refuses a count the four-digit numbers cannot hold and stops at the first
// refused save. `stock.lines` 0: no stock side (and no goods invoices); `assets` 0: no asset side;
// `employees` 0: no payroll side (demo_employees.h), which posts nothing.
Status fillDemoMonth(const std::filesystem::path& root, int vouchers, DemoStockSize stock = {},
                     int assets = 0, int employees = 0);

}  // namespace quvel::dataset
