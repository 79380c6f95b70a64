// The dialogs of the books as their programs call them: each takes the values its caller filled
// (btv false) and gives them back as the user left them, with btv true after OK and false after
// Cancel or Esc; closing the window by its box gives btv back unchanged. The Qt forms implement
// it for the program (ledger/forms), tests answer from a script, the headless runner from its
// FIELD=VALUE answers by the variables' names (rangeVariables beside each values struct).
#pragma once

#include "ledger/chitiet_cn.h"
#include "ledger/khoang_tk.h"

namespace quvel::ledger {

class BookDialogs {
  public:
    virtual ~BookDialogs() = default;

    virtual KhoangTk khoang_tk(KhoangTk values) = 0;
    virtual ChitietCn chitiet_cn(ChitietCn values) = 0;
};

}  // namespace quvel::ledger
