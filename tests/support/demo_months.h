// Three (or more) demo months in a row for the tests of the trial balances and the reports over
// a range of months: the data set made by the data-set tool for the first month, that month
// filled by quvel-dataset demo (its customers, balanced openings and vouchers of the seven
// kinds), then month after month the month roll (ThangTiep's work, today at the first of the
// next month) makes and carries the next month, which the demo fills with its vouchers too. The
// roll works out the carried asset files' depreciation, as the program's does.
//
// The demo writes its own openings into every month it fills; the builder keeps the carried
// ones instead (the month's TK and KHDM as the roll left them are put back after the fill), so
// each month opens on the closing of the month before, as in the program.
//
// The months are made once per build of the test program for each set of arguments and copied
// into each fixture's folder (support/made_once.h).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/period.h"
#include "shell/session.h"
#include "support/temp_dir.h"

namespace quvel::testing {

class DemoMonths {
  public:
    // Requires: count >= 1; the months lie in 1900..9999. Fails the running test when the tool,
    // the demo or the roll refuses.
    explicit DemoMonths(data::Period first = {1, 2024}, int count = 3, int vouchers = 35);

    // What a test does to each month once the demo has filled it and before the roll carries
    // it into the next (the month's closing entries, say): the data folder and the month.
    // `stepName` tells the step from the program's other steps; months with an unnamed step are
    // made afresh for each fixture.
    // `assets`: the demo's asset side too (quvel-dataset demo --assets), the first month's
    // register of that many files, each later month adding to the carried one.
    using MonthStep = std::function<void(const std::filesystem::path&, data::Period)>;
    DemoMonths(data::Period first, int count, int vouchers, std::string stepName,
               const MonthStep& afterFill, int assets = 0);

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path dataFolder() const;
    const std::vector<data::Period>& months() const { return m_months; }

    // A session over the root as start-up fills it (folders, the company, the working month
    // the last one; the report folder the source tree's DREPORT).
    shell::Session session() const;

  private:
    TempDir m_temp;
    std::filesystem::path m_root;
    std::vector<data::Period> m_months;
};

}  // namespace quvel::testing
