// The stock side of quvel-dataset demo --stock: four goods groups (materials, finished goods and
// goods, whose items carry their quantity into the next month, and packaging, which carries its
// value only), an item catalog with the items' openings, sale prices and weights, and the month's
// receipt and issue notes.
// The notes are entered day by day in the month's stock order (a day's receipts, then its issues
// by number and line) through the note programs' own save, so that each issue line is costed as
// the issue program costs it. A note has one to five lines, all of items on one stock account;
// there are several notes a day, no issue takes more than is held, and one issue takes all that
// is held of its item. A fixed seed makes every run the same.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/period.h"
#include "platform/base/date.h"
#include "platform/base/status.h"
#include "quvel-dataset/demo_company.h"

namespace quvel::dataset {

inline constexpr int kDefaultStockItems = 12;
inline constexpr int kMinStockItems = 4;  // one item of each group at least
inline constexpr int kMaxStockItems = 9999;
inline constexpr int kMaxStockLines = 99999;

// How much stock the demo month gets; no lines: none.
struct DemoStockSize {
    int lines = 0;
    int items = kDefaultStockItems;
    int goodsInvoices = 0;  // purchase invoices, and as many sales invoices, of the items
};

// One item of the catalog. The groups and their accounts: "01" materials (152), "02" finished
// goods (1551), "03" goods (1561), "04" packaging (152, carrying its value only).
struct DemoItem {
    std::string code;     // ASCII: VL0001, TP0002, HH0003, BB0004 ...
    std::string name;     // VNI
    std::string unit;     // VNI
    std::string group;    // "01" .. "04"
    std::string account;  // the stock account holding the item
    long long quantity;   // the opening, whole units
    long long unitCost;   // the opening unit cost, whole dong
    long long value;      // quantity x unit cost
    long long salePrice;  // whole thousands of dong, above the unit cost
    long long grams;      // weight per unit
    long long vatRate;    // the goods view's VAT rate: 10, packaging 5
};

// Adds the groups that NHOMDM_HH lacks (a group already there keeps its row) and `count` items
// to the month's catalog NLDM, every text checked to fit its field before the first row is
// written. Requires: kMinStockItems <= count <= kMaxStockItems.
Result<std::vector<DemoItem>> writeDemoItems(const std::filesystem::path& dataFolder,
                                             data::Period period, int count);

// Each stock account's opening value over `items`: 152, 1551 and 1561, each present.
std::map<std::string, long long> stockOpenings(const std::vector<DemoItem>& items);

// One saved note and what its voucher posts: a receipt debits its stock account, an issue
// credits it, by the sum of the note's line values.
struct DemoStockNote {
    bool receipt = false;
    std::string number;  // four digits
    Date date;
    std::string stockAccount;
    std::string contraAccount;          // receipts: 331 (bought) or 154 (made); issues: 621 or 632
    const DemoPartner* partner = nullptr;  // the supplier of a bought receipt, else none
    long long value = 0;
};

// Enters `lines` note lines (1 <= lines <= kMaxStockLines) over the items, in the month's order
// through the save procedures, and gives the notes in the order entered. Stops at the first
// refused save, naming the note and line.
Result<std::vector<DemoStockNote>> writeDemoNotes(const std::filesystem::path& dataFolder,
                                                  data::Period period,
                                                  const std::vector<DemoItem>& items, int lines);

}  // namespace quvel::dataset
