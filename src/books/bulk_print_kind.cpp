/*
 * Holds the constant table that makes one print routine serve all voucher kinds. The table is
 * built on first use; the dialog walks it for its codes, and the print looks up one row and
 * follows it for field names, captions and report.
 */
#include "books/bulk_print_kind.h"

#include <array>

#include "platform/text/compare.h"

namespace quvel::books {

namespace {

using data::VoucherKind;

// Kept in the shown form and converted with text::vni where the caption is composed.
constexpr std::string_view kReceiptReason = "Lyù do thu: ";
constexpr std::string_view kPaymentReason = "Lyù do chi: ";

std::array<BulkPrintKind, 7> makeKinds() {
    // Stores the address of the shared voucher data, which must therefore live as long as this
    // table.
    auto info = [](VoucherKind kind) { return &data::kindInfo(kind); };
    // A receipt debits cash or bank, so its counter accounts are on the credit side; a payment is
    // the reverse. The three Described kinds share one layout and are told apart by the code
    // written into their rows.
    return {{
        {info(VoucherKind::PT), BulkFamily::CashBank,
         "Chöông trình ñang taïo soá lieäu in phieáu thu: ", kReceiptReason, CounterSide::Credit,
         "", "phieuthu_n", "Phieáu thu"},
        {info(VoucherKind::PC), BulkFamily::CashBank,
         "Chöông trình ñang taïo soá lieäu in phieáu chi: ", kPaymentReason, CounterSide::Debit, "",
         "phieuchi_n", "Phieáu chi"},
        {info(VoucherKind::BC), BulkFamily::CashBank,
         "Chöông trình ñang taïo soá lieäu in baùo coù: ", kReceiptReason, CounterSide::Credit, "",
         "phieubc_n", "Baùo coù"},
        {info(VoucherKind::BN), BulkFamily::CashBank,
         "Chöông trình ñang taïo soá lieäu in phieáu baùo nôï: ", kPaymentReason,
         CounterSide::Debit, "", "phieubn_n", "Baùo nôï"},
        {info(VoucherKind::BT), BulkFamily::Described,
         "Chöông trình ñang taïo soá lieäu in chöùng töø baùn thieáu: ", "", CounterSide::Credit,
         "BT", "phieu_ht_n", "Baùn thieáu"},
        {info(VoucherKind::MT), BulkFamily::Described,
         "Chöông trình ñang taïo soá lieäu in chöùng töø mua thieáu: ", "", CounterSide::Credit,
         "MT", "phieu_ht_n", "Mua thieáu"},
        {info(VoucherKind::PK), BulkFamily::Described,
         "Chöông trình ñang taïo soá lieäu in phieáu haïch toaùn: ", "", CounterSide::Credit, "TH",
         "phieu_ht_n", "Phieáu khaùc"},
    }};
}

}  // namespace

std::span<const BulkPrintKind> bulkPrintKinds() {
    // A static array keeps the span and the pointers from findBulkPrintKind valid after the call.
    static const std::array<BulkPrintKind, 7> kinds = makeKinds();
    return kinds;
}

const BulkPrintKind* findBulkPrintKind(std::string_view code) {
    const std::string trimmed = text::trimRight(code);
    // The comparison is exact in case and leading blanks: "PT " finds the receipt, "pt" finds
    // nothing.
    for (const BulkPrintKind& kind : bulkPrintKinds())
        if (kind.info->code == trimmed) return &kind;
    return nullptr;
}

}  // namespace quvel::books
