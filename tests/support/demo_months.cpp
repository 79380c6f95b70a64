/*
 * Builds a run of consecutive demo months and hands each fixture a data folder holding them. The
 * first month is created and filled; each later one is made by the month roll, filled by the demo,
 * and then given back the openings the roll carried into it. An optional step runs on each month
 * after its fill, so its changes are in place before the next roll. The constructor either builds
 * straight into its own folder or has the result copied from a set made once, which a recipe text
 * identifies.
 */
#include "support/demo_months.h"

#include <gtest/gtest.h>

#include "fixedassets/rolled_depreciation.h"
#include "platform/base/clock.h"
#include "platform/table/table.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/demo_vouchers.h"
#include "quvel-dataset/run_tool.h"
#include "shell/roll/month_roll.h"
#include "support/made_once.h"
#include "support/scripted_prompter.h"

namespace quvel::testing {

namespace {

namespace fs = std::filesystem;

// The month's chart and customers as they stand, put back by restore().
class CarriedOpenings {
  public:
    // Has to be made after the roll has written the month's files and before the demo fills them,
    // or the copies would hold the wrong openings.
    CarriedOpenings(const fs::path& dataFolder, data::Period month, const fs::path& aside)
        : m_aside(aside) {
        for (const char* family : {"TK", "KHDM"}) {
            const fs::path file = data::periodFile(dataFolder, family, month);
            const fs::path kept = aside / file.filename();
            fs::create_directories(aside);
            EXPECT_TRUE(table::copyTableFile(file, kept).isOk()) << file;
            m_files.emplace_back(kept, file);
        }
    }
    void restore() const {
        for (const auto& [kept, file] : m_files) {
            // With the error code a failed copy becomes a test failure instead of an exception,
            // and the other file is still put back.
            std::error_code error;
            fs::copy_file(kept, file, fs::copy_options::overwrite_existing, error);
            EXPECT_FALSE(error) << file << ": " << error.message();
        }
    }

  private:
    fs::path m_aside;
    std::vector<std::pair<fs::path, fs::path>> m_files;
};

// A session over `root` as start-up fills it, its working month `working`.
shell::Session sessionOver(const fs::path& root, data::Period working) {
    // Both the roll and the fixtures' own sessions come from here, so they start from the same
    // settings.
    shell::Session session;
    shell::setFolders(session, root);
    session.drepo = sourceDir() / "resources" / "reports" / "DREPORT";
    session._th = data::monthText(working);
    session._nm = data::yearText(working);
    session.m_ngaykhoaso = 31;
    session.m_tenct = "Quvel";
    return session;
}

// The data set, its first month filled and rolled month by month into `months`, under `root`.
Status makeMonths(const fs::path& root, const std::vector<data::Period>& months, int vouchers,
                  int assets, const DemoMonths::MonthStep& afterFill) {
    const fs::path dataFolder = root / std::string(dataset::kDataFolder);
    dataset::CreateOptions options;
    options.root = root;
    options.company = "Công ty TNHH Thương mại Sông Hồng";
    options.month = months.front();
    options.password = "quvel1";
    options.resources = dataset::builtInResources();
    Status made = dataset::createDataSet(options);
    // The check fails the running test, while the returned status stops the build; the later steps
    // report in the same two ways.
    EXPECT_TRUE(made.isOk()) << made.message();
    if (!made) return made;
    Status filled = dataset::fillDemoMonth(root, vouchers, {}, assets);
    EXPECT_TRUE(filled.isOk()) << filled.message();
    if (!filled) return filled;
    if (afterFill) afterFill(dataFolder, months.front());

    // One session goes through all the rolls, so it is set to the first month only once, before
    // the loop.
    shell::Session roll = sessionOver(root, months.front());
    const TempDir aside;
    // Starts at 1 because the first month is already filled; three months take two rolls.
    for (size_t i = 1; i < months.size(); ++i) {
        const data::Period next = months[i];
        // A new prompter for each roll holds just the one answer, so none is left over from the
        // month before.
        ScriptedPrompter prompter;
        prompter.queueAnswer(kAnswerYes);  // make the month
        const FixedClock clock(Date(next.year, next.month, 1));
        const auto rolled = shell::rollForward(roll, prompter, clock, {},
                                               fixedassets::rolledDepreciation);
        EXPECT_EQ(rolled.outcome, shell::MonthRollResult::Outcome::Moved)
            << data::monthText(next) << "/" << data::yearText(next);
        // The check above does not stop the function, so this return keeps the demo from filling a
        // month that the roll did not reach.
        if (rolled.outcome != shell::MonthRollResult::Outcome::Moved)
            return Status::error("the roll into " + data::monthText(next) + "/" +
                                 data::yearText(next) + " did not move");
        const CarriedOpenings carried(dataFolder, next, aside / "carried");
        filled = dataset::fillDemoMonth(root, vouchers, {}, assets);
        EXPECT_TRUE(filled.isOk()) << filled.message();
        if (!filled) return filled;
        // The openings go back before the step runs, so the step and the next roll both work on
        // the carried figures.
        carried.restore();
        if (afterFill) afterFill(dataFolder, next);
    }
    // A step's failed check keeps the months from being kept for the tests after this one.
    if (::testing::Test::HasFailure()) return Status::error("the demo months failed a check");
    // HasFailure looks at the whole running test, so a failure recorded before the build also
    // keeps this point from being reached.
    return Status::ok();
}

}  // namespace

DemoMonths::DemoMonths(data::Period first, int count, int vouchers)
    : DemoMonths(first, count, vouchers, "no step", MonthStep()) {}

// m_root is built from m_temp, so m_temp has to stay declared before it in the class.
DemoMonths::DemoMonths(data::Period first, int count, int vouchers, std::string stepName,
                       const MonthStep& afterFill, int assets)
    : m_root(m_temp / "root") {
    m_months.push_back(first);
    for (int i = 1; i < count; ++i) m_months.push_back(data::nextPeriod(m_months.back()));
    const auto make = [&](const fs::path& root) {
        return makeMonths(root, m_months, vouchers, assets, afterFill);
    };
    // A function object cannot be written into the recipe, so a step without a name has nothing to
    // tell its months from others.
    if (stepName.empty()) {
        (void)makeMonths(m_root, m_months, vouchers, assets, afterFill);
        return;
    }
    // Whatever shapes the months belongs in this text, the contents of the resources included. Two
    // different steps under one name, with equal arguments, would give the same recipe and share
    // one set of months. The assets line is there only for a count above 0.
    const std::string recipe = "demo months\n" + data::monthText(first) + "/" +
                               data::yearText(first) + "\n" + std::to_string(count) + "\n" +
                               std::to_string(vouchers) + "\n" + stepName + "\n" +
                               (assets > 0 ? "assets " + std::to_string(assets) + "\n" : "") +
                               folderContents(dataset::builtInResources());
    const Status made = copyMadeOnce(recipe, m_root, make);
    EXPECT_TRUE(made.isOk()) << made.message();
}

fs::path DemoMonths::dataFolder() const { return m_root / std::string(dataset::kDataFolder); }

shell::Session DemoMonths::session() const {
    return sessionOver(m_root, m_months.empty() ? data::Period{1, 2024} : m_months.back());
}

}  // namespace quvel::testing
