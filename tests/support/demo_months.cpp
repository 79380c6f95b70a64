#include "support/demo_months.h"

#include <gtest/gtest.h>

#include "platform/base/clock.h"
#include "platform/table/table.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/demo_vouchers.h"
#include "quvel-dataset/run_tool.h"
#include "shell/roll/month_roll.h"
#include "support/scripted_prompter.h"

namespace quvel::testing {

namespace {

namespace fs = std::filesystem;

// The month's chart and customers as they stand, put back by restore().
class CarriedOpenings {
  public:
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
            std::error_code error;
            fs::copy_file(kept, file, fs::copy_options::overwrite_existing, error);
            EXPECT_FALSE(error) << file << ": " << error.message();
        }
    }

  private:
    fs::path m_aside;
    std::vector<std::pair<fs::path, fs::path>> m_files;
};

}  // namespace

DemoMonths::DemoMonths(data::Period first, int count, int vouchers)
    : DemoMonths(first, count, vouchers, MonthStep()) {}

DemoMonths::DemoMonths(data::Period first, int count, int vouchers, const MonthStep& afterFill)
    : m_root(m_temp / "root") {
    dataset::CreateOptions options;
    options.root = m_root;
    options.company = "Công ty TNHH Thương mại Sông Hồng";
    options.month = first;
    options.password = "quvel1";
    options.resources = dataset::builtInResources();
    Status made = dataset::createDataSet(options);
    EXPECT_TRUE(made.isOk()) << made.message();
    Status filled = dataset::fillDemoMonth(m_root, vouchers);
    EXPECT_TRUE(filled.isOk()) << filled.message();
    m_months.push_back(first);
    if (afterFill) afterFill(dataFolder(), first);

    shell::Session roll = session();
    for (int i = 1; i < count; ++i) {
        const data::Period next = data::nextPeriod(m_months.back());
        ScriptedPrompter prompter;
        prompter.queueAnswer(kAnswerYes);  // make the month
        const FixedClock clock(Date(next.year, next.month, 1));
        const auto rolled = shell::rollForward(roll, prompter, clock);
        EXPECT_EQ(rolled.outcome, shell::MonthRollResult::Outcome::Moved)
            << data::monthText(next) << "/" << data::yearText(next);
        const CarriedOpenings carried(dataFolder(), next, m_temp / "carried");
        filled = dataset::fillDemoMonth(m_root, vouchers);
        EXPECT_TRUE(filled.isOk()) << filled.message();
        carried.restore();
        m_months.push_back(next);
        if (afterFill) afterFill(dataFolder(), next);
    }
}

fs::path DemoMonths::dataFolder() const { return m_root / std::string(dataset::kDataFolder); }

shell::Session DemoMonths::session() const {
    shell::Session session;
    shell::setFolders(session, m_root);
    session.drepo = sourceDir() / "resources" / "reports" / "DREPORT";
    const data::Period working = m_months.empty() ? data::Period{1, 2024} : m_months.back();
    session._th = data::monthText(working);
    session._nm = data::yearText(working);
    session.m_ngaykhoaso = 31;
    session.m_tenct = "Quvel";
    return session;
}

}  // namespace quvel::testing
