/*
 * Holds what differs between the kinds' posting lines in one constant array, which lineKind hands
 * out by reference. lineListTitle, prepareLine and saveLine read it for texts and exceptions,
 * while the account rules themselves come from data::VoucherKindInfo. An empty note here is only a
 * text and switches no rule off.
 */
#include "vouchers/line_kind.h"

#include <array>

namespace quvel::vouchers {

namespace {

using data::RoleAccount;
using data::VoucherKind;

// The characters stand for TCVN3 bytes that lineListTitle converts for display, so retyping them
// as readable Vietnamese would change what the conversion receives.
constexpr std::string_view kLegend = " (F2 hoÆc Enter-Thªm | F3-Söa | F8-Xãa)";
// BN and MT use this spelling, with a blank in place of the hyphen after Enter.
constexpr std::string_view kLegendNoHyphen = " (F2 hoÆc Enter Thªm | F3-Söa | F8-Xãa)";

// Indexed by VoucherKind.
constexpr std::array<LineKind, 7> kLineKinds = {{
    {VoucherKind::PT, "CËp nhËt ®Þnh kho¶n phiÕu thu: ", kLegend, "Thªm ®Þnh kho¶n phiÕu thu",
     "Söa ®Þnh kho¶n phiÕu thu", "Taøi khoaûn nôï khoâng phuø hôïp vôùi taøi khoaûn thu chi!", "",
     "", "", false, false, RoleAccount::None, RoleAccount::None, true},
    {VoucherKind::PC, "CËp nhËt ®Þnh kho¶n phiÕu chi: ", kLegend, "Thªm ®Þnh kho¶n phiÕu chi",
     "Söa ®Þnh kho¶n phiÕu chi", "", "Taøi khoaûn coù khoâng phuø hôïp vôùi taøi khoaûn thu chi",
     "", "", false, false, RoleAccount::None, RoleAccount::None, true},
    {VoucherKind::BC, "CËp nhËt ®Þnh kho¶n phiÕu BC: ", kLegend, "Thªm ®Þnh kho¶n phiÕu BC",
     "Söa ®Þnh kho¶n phiÕu BC", "Taøi khoaûn nôï khoâng phuø hôïp vôùi taøi khoaûn tieàn gôûi!", "",
     "", "Taøi khoaûn coù khoâng phuø hôïp, haõy laäp phieáu chi!", false, false, RoleAccount::None,
     RoleAccount::None, true},
    {VoucherKind::BN, "CËp nhËt ®Þnh kho¶n phiÕu baùo nôï: ", kLegendNoHyphen,
     "Thªm ®Þnh kho¶n phiÕu b¸o nî", "Söa ®Þnh kho¶n phiÕu b¸o nî", "",
     "Taøi khoaûn coù khoâng phuø hôïp vôùi taøi khoaûn tieàn gôûi",
     "Taøi khoaûn nôï khoâng phuø hôïp, haõy laäp phieáu thu!", "", true, false, RoleAccount::None,
     RoleAccount::None, true},
    {VoucherKind::BT, "CËp nhËt ®Þnh kho¶n phiÕu BT: ", kLegend, "Thªm ®Þnh kho¶n phiÕu BT",
     "Söa ®Þnh kho¶n phiÕu BT", "", "", "Taøi khoaûn nôï khoâng phuø hôïp! ",
     "Taøi khoaûn coù khoâng phuø hôïp! ", false, true, RoleAccount::Receivable, RoleAccount::None,
     true},
    {VoucherKind::MT, "CËp nhËt ®Þnh kho¶n phiÕu mua thieáu: ", kLegendNoHyphen,
     "Thªm ®Þnh kho¶n phiÕu MT", "Söa ®Þnh kho¶n phiÕu MT", "", "",
     "Taøi khoaûn nôï khoâng phuø hôïp! ", "Taøi khoaûn coù khoâng phuø hôïp! ", false, true,
     RoleAccount::None, RoleAccount::Payable, true},
    {VoucherKind::PK, "CËp nhËt ®Þnh kho¶n phiÕu TH: ", kLegend, "Thªm ®Þnh kho¶n phiÕu TH",
     "Söa ®Þnh kho¶n phiÕu TH", "", "", "", "", false, true, RoleAccount::None, RoleAccount::None,
     false},
}};

}  // namespace

// The enum's value is the index and the row's own kind field is not compared, so the rows must
// keep the enum's order and the argument must be one of the seven kinds.
const LineKind& lineKind(VoucherKind kind) { return kLineKinds[static_cast<size_t>(kind)]; }

}  // namespace quvel::vouchers
