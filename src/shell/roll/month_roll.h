// Moving the working month: ThangTiep one month forward, making the next month's tables when
// they are missing and carrying every component's openings into them; ThangTruoc one month
// back, changing no table but the settings. "Today" comes from the clock.
//
// The next month is built in a staging folder and moved into place whole, after every check has
// passed and every carry has succeeded; a refusal, a "no" or a failure leaves the data folder as
// it was.
#pragma once

#include <functional>
#include <string>

#include "data/period.h"
#include "platform/base/clock.h"
#include "platform/base/prompter.h"
#include "shell/carried_depreciation.h"
#include "shell/session.h"
#include "shell/shell_context.h"

namespace quvel::shell {

struct MonthRollResult {
    enum class Outcome {
        Refused,   // not yet allowed (the month is not over, or there is no month before)
        Declined,  // the user did not agree to make the month
        Failed,    // a table was missing or could not be read or written; nothing changed
        Prepared,  // the next month was made or carried, the working month stayed
        Moved,     // the working month changed
    };
    Outcome outcome = Outcome::Refused;
    std::string caption;  // TCVN3; when Moved, the main window's new caption, as at start-up
};

// The work of ThangTiep without the menu: reads the working month and closing day from the
// session, asks and tells through the prompter; when it moves, the session's _th and _nm and
// the settings change together, then the caption goes to `setCaption` (when given) before the
// one-second note of the new month. `depreciation`, when given, works out the month's
// depreciation of each asset file carried into the next month (shell/roll/carry_fixed_assets.h).
MonthRollResult rollForward(Session& session, Prompter& prompter, const Clock& clock,
                            const CaptionSink& setCaption = {},
                            const CarriedDepreciation& depreciation = {});
// The work of ThangTruoc.
MonthRollResult rollBack(Session& session, Prompter& prompter, const CaptionSink& setCaption = {});

// The programs started from the month buttons of the launch screens, each in the program frame
// (program_run.h): ThangTiep with the menu disabled while it runs and rebuilt at the end,
// ThangTruoc leaving the menu alone.
MonthRollResult ThangTiep(ShellContext& context, const CaptionSink& setCaption,
                          const CarriedDepreciation& depreciation = {});
MonthRollResult ThangTruoc(ShellContext& context, const CaptionSink& setCaption);

}  // namespace quvel::shell
