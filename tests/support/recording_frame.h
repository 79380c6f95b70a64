// The main frame of the tests that run programs: it writes down the menu's RefreshMenu calls and
// counts the caption refreshes; there are no keys to suspend.
#pragma once

#include <memory>
#include <vector>

#include "shell/shell_context.h"

namespace quvel::testing {

class RecordingFrame : public shell::MainFrame {
  public:
    void RefreshMenu(bool disable) override { calls.push_back(disable); }
    void refreshCaption() override { ++captions; }
    std::unique_ptr<shell::KeySuspension> suspendKeys() override { return nullptr; }

    std::vector<bool> calls;  // the RefreshMenu arguments, in order
    int captions = 0;
};

}  // namespace quvel::testing
