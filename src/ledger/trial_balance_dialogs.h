// The dialog of the trial balances as their programs call it: it takes the values its caller
// filled (btv false) and gives them back as the user left them, with btv true after OK and false
// after Cancel or Esc; closing the window by its box gives btv back unchanged. The Qt form
// implements it for the program (ledger/forms), tests answer from a script, the headless runner
// from its FIELD=VALUE answers (cap1=C cap2=K).
#pragma once

#include "ledger/khoang_cap.h"

namespace quvel::ledger {

class TrialBalanceDialogs {
  public:
    virtual ~TrialBalanceDialogs() = default;

    virtual KhoangCap khoang_cap(KhoangCap values) = 0;
};

}  // namespace quvel::ledger
