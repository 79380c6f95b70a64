/*
 * Runs a change of working month from start to finish: read the month from the session, let the
 * decision functions judge it, then act and tell the user. Going forward also checks the needed
 * tables, asks before creating a month and has the four carries fill a staging folder that is
 * committed at the end. Both directions finish in moveTo, the one place where settings, session
 * and caption change. Inner steps hand back a Status, which the two roll functions turn into a
 * message and an outcome.
 */
#include "shell/roll/month_roll.h"

#include "shell/period_files.h"
#include "shell/program_run.h"
#include "shell/roll/carry_fixed_assets.h"
#include "shell/roll/carry_ledger.h"
#include "shell/roll/carry_staff.h"
#include "shell/roll/carry_stock.h"
#include "shell/roll/month_roll_checks.h"
#include "shell/roll/month_roll_decision.h"
#include "shell/roll/month_roll_messages.h"
#include "shell/roll/month_roll_settings.h"
#include "shell/roll/month_roll_staging.h"
#include "shell/session.h"
#include "shell/working_month.h"

namespace quvel::shell {

namespace {

using Outcome = MonthRollResult::Outcome;

constexpr int kQuestionMode = 202;  // question, the first button ("Dong y") focused
constexpr int kCurrentMonthNoteMode = 400;
constexpr int kNoPreviousMonthMode = 100;
constexpr int kNoteMs = 1000;

// The validity test comes first, so a month outside the valid range, such as the one after the
// last valid year, counts as absent without a look at the folder.
bool monthExists(const Session& session, data::Period month) {
    return data::isValidPeriod(month) &&
           FTT(session.ddata1, data::monthText(month), data::yearText(month));
}

// Shows the text and gives a Failed result with an empty caption, so a caller can report and leave
// in one statement.
MonthRollResult fail(Prompter& prompter, const std::string& vniText) {
    prompter.ThongBao(vniText);
    return {Outcome::Failed, {}};
}

// Builds the target month in the staging folder, runs the four carries into it, and moves it
// into the data folder.
Status buildNextMonth(const Session& session, data::Period working, data::Period target,
                      bool creating, const LedgerAccounts& accounts, Prompter& prompter,
                      const CarriedDepreciation& depreciation) {
    // Held until the function returns, since the carries below write into its folder. Each early
    // return leaves before commit.
    auto staging = MonthStaging::begin(session.ddata1, target);
    if (!staging) return staging.status();
    // A new month starts from copies of the working month's tables; an existing one only needs its
    // carried tables copied from the target month itself, so that the carries update what is
    // already there.
    if (Status s = creating ? (*staging)->createFrom(working) : (*staging)->copyCarriedTables(); !s)
        return s;
    // The carries read from the data folder and write to the staging folder. This pair of folders
    // is what keeps their target tables apart from the live ones until the commit.
    const CarryMonths months{session.ddata1, (*staging)->folder(), working, target};
    if (Status s = ChuyenSoLieu(months, accounts, prompter); !s) return s;
    if (Status s = chuyensolieu_tscd(months, prompter, depreciation); !s) return s;
    if (Status s = chuyensolieu_luong(months, prompter); !s) return s;
    if (Status s = chuyensolieu_giavon(months, prompter); !s) return s;
    // Reached only when all four carries succeeded, so a half-carried set of tables is not moved
    // into place.
    return (*staging)->commit();
}

// The settings and the session take the new working month together; the caption follows.
Result<MonthRollResult> moveTo(Session& session, data::Period month, Prompter& prompter,
                               const CaptionSink& setCaption) {
    // The settings are written before the session changes: if the write fails, _th and _nm still
    // hold the old month and agree with the settings the next start reads.
    if (Status s = writeWorkingMonth(session.ddata1, month); !s) return s;
    session._th = data::monthText(month);
    session._nm = data::yearText(month);
    // Built after _th and _nm are set, because the caption is made from the session and would
    // otherwise be that of the old month.
    MonthRollResult moved{Outcome::Moved, mainCaption(session)};
    if (setCaption) setCaption(moved.caption);
    prompter.ThongBao1(currentMonthNoteText(month), kCurrentMonthNoteMode, kNoteMs);
    return moved;
}

}  // namespace

MonthRollResult rollForward(Session& session, Prompter& prompter, const Clock& clock,
                            const CaptionSink& setCaption,
                            const CarriedDepreciation& depreciation) {
    const Result<data::Period> working = periodFromTexts(session._th, session._nm);
    if (!working) return fail(prompter, badWorkingMonthText(working.message()));
    const Date today = clock.today();
    const data::Period next = data::nextPeriod(*working);
    // Existence of the next month decides between creating and carrying again, so it is looked up
    // before anything is staged.
    const ForwardDecision decision =
        decideForward(*working, today, session.m_ngaykhoaso, monthExists(session, next));
    if (decision.action == RollAction::Refuse) {
        prompter.ThongBao(notOverYetText(today));
        return {Outcome::Refused, {}};
    }
    const bool creating = decision.action == RollAction::CreateAndCarry;
    const data::Period target = decision.target;

    // Every check comes before the first question and the first write.
    const Result<LedgerAccounts> accounts = readLedgerAccounts(session.ddata1);
    if (!accounts) return fail(prompter, rollFailedText(accounts.message()));
    const std::vector<std::string> missing =
        missingRollTables(session.ddata1, *working, target, creating);
    if (!missing.empty()) return fail(prompter, missingTablesText(missing));

    // Only creation asks; carrying into an existing month goes ahead without a question. The
    // second question appears only when files would be replaced, and an answer other than
    // kAnswerYes to either one ends the roll before staging begins.
    if (creating) {
        if (prompter.ThongBao(createMonthQuestionText(target), session.m_tenct, kQuestionMode) !=
            kAnswerYes)
            return {Outcome::Declined, {}};
        const std::vector<std::string> replaced = filesCreationReplaces(session.ddata1, target);
        if (!replaced.empty() &&
            prompter.ThongBao(replaceFilesQuestionText(target, replaced), session.m_tenct,
                              kQuestionMode) != kAnswerYes)
            return {Outcome::Declined, {}};
    }

    if (Status s = buildNextMonth(session, *working, target, creating, *accounts, prompter,
                                  depreciation);
        !s)
        return fail(prompter, rollFailedText(s.message()));

    // The tables are in place but the calendar lags behind the booking month. With working month
    // 05/2007, booking month 06/2007 and today still in May, 06/2007 is carried and the session
    // stays on 05/2007.
    if (!decision.moves) {
        prompter.ThongBao(monthPreparedText(target, *working));
        return {Outcome::Prepared, {}};
    }
    Result<MonthRollResult> moved = moveTo(session, target, prompter, setCaption);
    if (!moved) return fail(prompter, rollFailedText(moved.message()));
    return *moved;
}

MonthRollResult rollBack(Session& session, Prompter& prompter, const CaptionSink& setCaption) {
    const Result<data::Period> working = periodFromTexts(session._th, session._nm);
    if (!working) return fail(prompter, badWorkingMonthText(working.message()));
    // Going back needs only the tables of the month before; neither today's date nor the closing
    // day plays a part, and no carry runs.
    const BackDecision decision =
        decideBack(*working, monthExists(session, data::previousPeriod(*working)));
    if (!decision.moves) {
        prompter.ThongBao1(noPreviousMonthText(), kNoPreviousMonthMode, kNoteMs);
        return {Outcome::Refused, {}};
    }
    Result<MonthRollResult> moved = moveTo(session, decision.target, prompter, setCaption);
    if (!moved) return fail(prompter, rollFailedText(moved.message()));
    return *moved;
}

MonthRollResult ThangTiep(ShellContext& context, const CaptionSink& setCaption,
                          const CarriedDepreciation& depreciation) {
    // A named local, so the program frame lasts until rollForward has returned; an unnamed
    // temporary would end at once.
    ProgramRun run(context);
    return rollForward(context.session, context.prompter, context.clock, setCaption, depreciation);
}

MonthRollResult ThangTruoc(ShellContext& context, const CaptionSink& setCaption) {
    ProgramRun run(context, ProgramRun::Menu::Left);
    return rollBack(context.session, context.prompter, setCaption);
}

}  // namespace quvel::shell
