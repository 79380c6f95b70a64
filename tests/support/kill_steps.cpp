/*
 * Forks one child per step number and sorts its wait status: exit status 0 ends the loop with the
 * count, SIGKILL leads to the check, and everything else is an error.
 */
#include "support/kill_steps.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace quvel::testing {

Result<int> killAtEveryStep(const KillSteps& steps) {
    int kills = 0;
    for (int step = 1; step <= steps.maxSteps; ++step) {
        if (steps.reset) steps.reset();
        const pid_t child = ::fork();
        if (child == 0) {
            steps.run(step);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status)) {
            if (WEXITSTATUS(status) != 0)
                return Status::error("the change failed when armed at step " +
                                     std::to_string(step));
            // With three steps, children 1 to 3 are killed and child 4 exits with 0, so the result
            // is 3.
            return kills;
        }
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            return Status::error("the child died otherwise than by the kill at step " +
                                 std::to_string(step));
        ++kills;
        steps.check(step);
    }
    return Status::error("the change was still killed at step " + std::to_string(steps.maxSteps));
}

}  // namespace quvel::testing
