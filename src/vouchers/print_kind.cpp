/*
 * Holds one constant record per voucher kind and looks it up by kind. print_voucher.cpp takes the
 * note, body shape, contra side and layout from the record, and both prints take their loaict code
 * from it. The records live for the whole run, so the returned reference stays valid.
 */
#include "vouchers/print_kind.h"

namespace quvel::vouchers {

namespace {

using data::VoucherKind;

constexpr std::string_view kReceiptReason = "Lyù do thu: ";
constexpr std::string_view kPaymentReason = "Lyù do chi: ";
constexpr std::string_view kEntryNote = "Chöông trình ñang taïo soá lieäu in phieáu haïch toaùn: ";

constexpr PrintKind kPT{"phieuthu", "Chöông trình ñang taïo soá lieäu in phieáu thu: ",
                        PrintBody::FixedTexts, kReceiptReason, ContraSide::Credit, "", "PT"};
constexpr PrintKind kPC{"phieuchi", "Chöông trình ñang taïo soá lieäu in phieáu chi: ",
                        PrintBody::FixedTexts, kPaymentReason, ContraSide::Debit, "", "PC"};
constexpr PrintKind kBC{"baoco", "Chöông trình ñang taïo soá lieäu in phieáu BC: ",
                        PrintBody::FixedTexts, kReceiptReason, ContraSide::Credit, "", "BC"};
constexpr PrintKind kBN{"baono", "Chöông trình ñang taïo soá lieäu in phieáu baùo nôï: ",
                        PrintBody::FixedTexts, kPaymentReason, ContraSide::Debit, "", "BN"};
// This record and the next two share layout and note and differ only in their loaict codes. Their
// Credit has no effect, because intonghop reads contra only for FixedTexts bodies.
constexpr PrintKind kBT{"phieu_ht", kEntryNote, PrintBody::Described, "", ContraSide::Credit,
                        "BT", "BT"};
constexpr PrintKind kMT{"phieu_ht", kEntryNote, PrintBody::Described, "", ContraSide::Credit,
                        "MT", "MT"};
constexpr PrintKind kPK{"phieu_ht", kEntryNote, PrintBody::Described, "", ContraSide::Credit,
                        "TH", "TH"};

}  // namespace

const PrintKind& printKind(VoucherKind kind) {
    switch (kind) {
        case VoucherKind::PT: return kPT;
        case VoucherKind::PC: return kPC;
        case VoucherKind::BC: return kBC;
        case VoucherKind::BN: return kBN;
        case VoucherKind::BT: return kBT;
        case VoucherKind::MT: return kMT;
        // PK leaves the switch, so the return below serves it and closes every path.
        case VoucherKind::PK: break;
    }
    return kPK;
}

}  // namespace quvel::vouchers
