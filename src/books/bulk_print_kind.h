// What the bulk print differs in from kind to kind, one row per kind: the number field that
// selects and orders the headers and joins their lines, the progress text, the family (cash and
// bank vouchers print six caption lines beside their account pairs; credit and other vouchers
// print each pair with its description), the reason caption and the counter-account side of the
// cash and bank kinds, the kind code the credit and other kinds write, the report, and the name
// the dialog shows beside the code.
#pragma once

#include <span>
#include <string_view>

#include "data/voucher_kind.h"

namespace quvel::books {

enum class BulkFamily { CashBank, Described };
enum class CounterSide { Credit, Debit };  // which account of a pair is the counter account

struct BulkPrintKind {
    const data::VoucherKindInfo* info;  // code ("PT" ... "PK") and number field
    BulkFamily family;
    std::string_view progressText;  // shown form of the VNI text before the number
    std::string_view reasonLabel;   // shown form of the VNI caption 3 label (CashBank only)
    CounterSide counter;            // CashBank only
    std::string_view loaict;        // written into the rows (Described only): "BT", "MT", "TH"
    std::string_view report;        // "phieuthu_n"
    std::string_view name;          // shown form of the VNI name: "Phieáu thu"
};

// The seven kinds in the dialog's order: PT, PC, BC, BN, BT, MT, PK.
std::span<const BulkPrintKind> bulkPrintKinds();
// By its code exactly ("PK", never the line code "TH"); trailing blanks are ignored. Null for
// any other text.
const BulkPrintKind* findBulkPrintKind(std::string_view code);

}  // namespace quvel::books
