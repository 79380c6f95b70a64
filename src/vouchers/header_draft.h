// The header of one voucher while its form is open: the record variables the form edits, and
// what the F2/F3 procedure remembered for the save (the mode, the row, its number before the
// edit). Every other field of the row travels with it unchanged.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/date.h"
#include "platform/table/table.h"
#include "shell/edit_result.h"

namespace quvel::vouchers {

using shell::EditMode;
using shell::EditResult;

struct HeaderDraft {
    EditMode mode = EditMode::Add;
    uint32_t recno = 0;     // the row that was current when the form opened (0: none)
    std::string oldNumber;  // its number as stored, for the save's renumber test
    std::string caption;    // the form's caption, TCVN3 bytes

    // Record variables, stored bytes.
    std::string number;
    Date ngay;
    std::string makh;
    std::string lydo;
    std::string ctkemtheo;
    table::RowValues row;  // the copied row (edit); empty when adding
};

}  // namespace quvel::vouchers
