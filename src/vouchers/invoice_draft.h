// One invoice line while its form is open: the record variables the invoice form edits, with
// the mode and the row the add/edit procedure remembered for the save.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/date.h"
#include "platform/text/decimal.h"
#include "shell/edit_result.h"

namespace quvel::vouchers {

using shell::EditMode;
using shell::EditResult;

struct InvoiceDraft {
    EditMode mode = EditMode::Add;
    uint32_t recno = 0;
    std::string caption;  // TCVN3 bytes

    // Record variables (text as stored, trailing blanks optional).
    std::string number;  // the kind's link field
    std::string loaihd;
    std::string kyhieu;
    std::string sohd;
    Date ngayhd;
    std::string makh;
    std::string manhom;
    std::string tennhom;  // set by the payment form's group lookup; HDDR only stores it
    text::Decimal tienhang;
    text::Decimal ts;
    text::Decimal thuevat;
    text::Decimal tongcongnt;
    std::string dvnt;
    std::string khaithue;
    std::string phanloai;  // purchase side
    std::string ghichu;    // sales side: the cancelled mark
};

}  // namespace quvel::vouchers
