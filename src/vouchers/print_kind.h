// What the voucher print differs in from kind to kind: the note shown while the work tables fill,
// the report layout, and the shape of the body. Cash and bank vouchers print the six fixed texts
// (name, address, reason, amount, words, attachments) beside their account pairs and list the
// contra accounts in the header; the other three kinds print each pair with its description on at
// least the settings' number of body rows.
#pragma once

#include <string>
#include <string_view>

#include "data/voucher_kind.h"

namespace quvel::vouchers {

enum class PrintBody { FixedTexts, Described };
enum class ContraSide { Credit, Debit };  // which accounts make the header's contra list

struct PrintKind {
    std::string_view layout;      // "phieuthu"
    std::string_view note;        // shown form of the VNI note before the number
    PrintBody body;
    std::string_view reasonLabel;  // shown form of fixed text 3 (FixedTexts only)
    ContraSide contra;             // FixedTexts only
    std::string_view voucherLoaict;  // ND11.loaict of the voucher print ("" for cash and bank)
    std::string_view listLoaict;     // ND11.loaict of the invoice list
};

const PrintKind& printKind(data::VoucherKind kind);

// The note of the invoice list print, the same for every kind, as shown.
inline constexpr std::string_view kInvoiceListNote =
    "Chöông trình ñang taïo soá lieäu in baûng keâ: ";
// The note between the two copies of a voucher, as shown.
inline constexpr std::string_view kSecondCopyNote =
    "Nhaán bieåu töôïng maùy in laàn nöõa ñeå in lieân 2";

}  // namespace quvel::vouchers
