// F5 of a voucher list (PT_CHITIET ... PK_CHITIET): the current voucher's posting lines in their
// list, each key through the line procedures and the line form, and the header's totals
// written when the list closes.
#pragma once

#include <QWidget>
#include <string>

#include "platform/base/prompter.h"
#include "platform/ui/key_levels.h"
#include "vouchers/forms/line_form.h"
#include "vouchers/voucher_list.h"

namespace quvel::vouchers::forms {

struct LineListServices {
    Prompter& prompter;
    ui::KeyLevels& keys;
    std::string programTitle;  // m_tenct, TCVN3
    LineLookups lookups;
};

// Does nothing without a current voucher. A failure of the tables on closing is shown.
void runPostingLines(VoucherList& list, const LineListServices& services,
                     QWidget* parent = nullptr);

}  // namespace quvel::vouchers::forms
