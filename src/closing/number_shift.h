// The voucher number shift chinh_sophieu: one kind's vouchers whose four-digit numbers lie in a
// range move up or down by a fixed amount, headers in CT, their posting lines in CTCT and their
// invoices in the kind's invoice table, each line and invoice taking the new number in its
// number field and its stamp soct. A shift up renumbers from the highest number down, a shift
// down from the lowest up, so a new number never meets one still to be moved. It is refused
// when the nearest voucher beyond the typed bound in the shift's direction would be reached,
// and when a number of the range would leave 0000 to 9999. Bounds of fewer than four digits
// take their leading zeros, as the voucher filter pads them; a number that is not four digits
// (the generated closing vouchers', a number typed with letters) is never renumbered. The
// month's tables are written all or nothing (closing_tables.h); the clean-up of rows that
// belong to no voucher, done first, stays even when the shift is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "data/voucher_kind.h"
#include "platform/base/status.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/number_shift.h"
#include "shell/shell_context.h"
#include "shell/staged_tables.h"

namespace quvel::closing {

// A kind as the shift's dialog names it, with the words of its messages (VNI).
struct ShiftKind {
    std::string_view code;  // loaict1: "PT" ... "PK"
    data::VoucherKind kind;
    std::string word;       // in the messages: "thu", "chi", "BC", "BN", "BT", "MT", "TH"
    std::string rangeWord;  // in the empty-range message: "thu", ..., "baùo coù" for BC
    std::string name;       // the dialog's box beside the kind: "Phieáu thu" ...
};

std::span<const ShiftKind> shiftKinds();
// By loaict1, trailing blanks ignored; null for any other code.
const ShiftKind* findShiftKind(std::string_view code);

using shell::decideShift;
using shell::isFourDigits;
using shell::NumberedHeader;
using shell::shiftAmount;
using shell::ShiftDecision;
using shell::shiftedNumber;

// The lowest number a shift may give: 0000.
inline constexpr int kLowestNumber = 0;

// The program.
Status chinh_sophieu(shell::ShellContext& context, shell::DialogService& dialogs,
                     shell::StagingFaults faults = {});

}  // namespace quvel::closing
