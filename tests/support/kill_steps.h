// Kills a change at every step of its commit: for n = 1, 2, ... a child process arms the kill
// at step n and runs the change; the child dies there (SIGKILL, as a power cut or kill -9 would
// end it) and the parent checks what the kill left. The loop ends with the first child that
// finishes without being killed: the change has fewer than n steps.
#pragma once

#include <functional>

#include "platform/base/status.h"

namespace quvel::testing {

struct KillSteps {
    std::function<void()> reset;          // the folder as before the change (in this process)
    std::function<void(int step)> run;    // in the child: arm the kill at `step`, run the change
    std::function<void(int step)> check;  // in this process, after the child was killed
    int maxSteps = 400;
};

// The number of steps at which a child was killed; an error when a child exits otherwise than by
// the kill or with a non-zero status, or is still killed at maxSteps.
Result<int> killAtEveryStep(const KillSteps& steps);

}  // namespace quvel::testing
