/*
 * Keeps the fixed texts and flags of the seven voucher lists as one constant row per kind, and
 * listKind returns a reference into that array, valid for the whole run. The rows are filled by
 * position: inserting or moving a field in ListKind shifts the values after it, and because many
 * neighbouring fields are texts, a swapped pair still compiles.
 */
#include "vouchers/list_kind.h"

#include <array>

namespace quvel::vouchers {

namespace {

using data::VoucherKind;

// Shared by every kind except MT, whose row has its own message about the invoice number.
constexpr std::string_view kShortNumber = "Soá phieáu ít nhaát goàm 4 chöõ soá";
// PT, PC, BC, BN and PK take this caption; BT and MT take the customer one.
constexpr std::string_view kObjectCode = "Maõ ñoái töôïng:";
// Only PC, BC and PK use this constant. PT and BN spell the caption out in their rows, so a change
// here does not reach them.
constexpr std::string_view kObjectName = "Teân ñoái töôïng:";
constexpr std::string_view kCustomerCode = "Maõ khaùch haøng:";
constexpr std::string_view kCustomerName = "Teân khaùch haøng:";
// For PT and PC only.
constexpr std::string_view kForeign = "Soá tieàn ngoaïi teä";
// For BC, BN, MT and PK; BT has its own spelling with one more blank.
constexpr std::string_view kForeignShort = "Soá tieàn ng.teä";

// Indexed by VoucherKind, as the table of kinds is.
constexpr std::array<ListKind, 7> kListKinds = {{
    {VoucherKind::PT, "cn_phieuthu", "CN_PHIEUTHU",
     "Danh môc sè phiÕu thu (F2-Thªm | F3-Söa  | F8-Xãa | F5 §Þnh kho¶n | F6 Hãa ®¬n | F7 TrÝch "
     "läc | F12 In PT)",
     "Thªm sè phiÕu thu míi", "Söa sè liÖu phiÕu thu", "phieáu thu", kShortNumber, "Soá PT",
     "Lyù do thu", kForeign, true, kObjectCode, "Teân ñoái  töôïng:", "Lyù do thu:", false},
    {VoucherKind::PC, "cn_phieuchi", "CN_PHIEUCHI",
     "Danh môc sè phiÕu chi (F2-Thªm | F3-Söa  | F8-Xãa | F5 §Þnh kho¶n | F6 Hãa ®¬n | F7 TrÝch "
     "läc | F12 In PC)",
     "Thªm sè phiÕu chi míi", "Söa sè liÖu phiÕu chi", "phieáu chi", kShortNumber, "Soá PC",
     "Lyù do chi", kForeign, true, kObjectCode, kObjectName, "Lyù do chi:", false},
    {VoucherKind::BC, "cn_baoco", "CN_BAOCO",
     "Danh môc sè phiÕu BC (F2-Thªm | F3-Söa  | F8-Xãa | F5 §Þnh kho¶n | F6 Hãa ®¬n | F7 TrÝch "
     "läc | F12 In BC)",
     "Thªm sè phiÕu BC míi", "Söa sè liÖu phiÕu BC", "phieáu BC", kShortNumber, "Soá BC",
     "Lyù do thu", kForeignShort, true, kObjectCode, kObjectName, "Lyù do thu:", false},
    {VoucherKind::BN, "cn_baono", "CN_BAONO",
     "Danh môc sè phiÕu b¸o nî (F2-Thªm | F3-Söa  | F8-Xãa | F5 §Þnh kho¶n | F6 Hãa ®¬n | F7 "
     "TrÝch läc | F12 In BN)",
     "Thªm sè phiÕu b¸o nî míi", "Söa sè liÖu phiÕu b¸o nî", "phieáu baùo nôï", kShortNumber,
     "Soá BN", "Lyù do chi", kForeignShort, true, kObjectCode, "Teân ñoái töôïng",
     "Lyù do chi:", false},
    {VoucherKind::BT, "cn_banthieu", "cn_banthieu",
     "Danh môc sè phiÕu BT (F2-Thªm | F3-Söa  | F8-Xãa | F5 §Þnh kho¶n | F6 Hãa ®¬n | F7 TrÝch "
     "läc | F12 In BT)",
     "Thªm sè phiÕu BT míi", "Söa sè liÖu phiÕu BT", "phieáu BT", kShortNumber, "Soá BT",
     "Noäi dung", "Soá tieàn ng. teä", false, kCustomerCode, kCustomerName, "Noäi dung:", false},
    {VoucherKind::MT, "cn_muathieu", "cn_muathieu",
     "Danh môc sè phiÕu MT (F2-Thªm | F3-Söa  | F8-Xãa | F5 §Þnh kho¶n | F6 Hãa ®¬n | F7 TrÝch "
     "läc | F12 In MT)",
     "Thªm sè phiÕu MT míi", "Söa sè liÖu phiÕu MT", "phieáu mua thieáu",
     "Soá hoùa ñôn ít nhaát goàm 4 chöõ soá", "Soá MT", "Noäi dung", kForeignShort, false,
     kCustomerCode, kCustomerName, "Noäi dung:", false},
    {VoucherKind::PK, "cn_phieukhac", "cn_phieukhac",
     "Danh môc sè phiÕu TH (F2-Thªm | F3-Söa  | F8-Xãa | F5 §Þnh kho¶n | F6 Hãa ®¬n | F7 TrÝch "
     "läc | F12 In TH)",
     "Thªm sè phiÕu TH míi", "Söa sè liÖu phiÕu TH", "phieáu TH", kShortNumber, "Soá PK",
     "Noäi dung", kForeignShort, false, kObjectCode, kObjectName, "Noäi dung:", true},
}};

}  // namespace

// Looks up by position without comparing the row's kind, so a new kind needs its row at the place
// of its enum value and a larger array size.
const ListKind& listKind(data::VoucherKind kind) { return kListKinds[static_cast<size_t>(kind)]; }

}  // namespace quvel::vouchers
