// One posting line while its form is open: the record variables the line form edits, with the
// mode and the row the add/edit procedure remembered for the save.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text/decimal.h"
#include "shell/edit_result.h"

namespace quvel::vouchers {

using shell::EditMode;
using shell::EditResult;

struct LineDraft {
    EditMode mode = EditMode::Add;
    uint32_t recno = 0;   // the line being edited
    std::string caption;  // TCVN3 bytes

    // Record variables (text as stored, trailing blanks optional).
    std::string number;  // the kind's number field
    std::string tkno;
    std::string tkco;
    text::Decimal stno;
    text::Decimal stco;
    text::Decimal stnont;
    text::Decimal stcont;
    text::Decimal tygia;
    std::string dvnt;
    std::string makh;
    std::string diengiai;
    std::string mahd;
};

}  // namespace quvel::vouchers
