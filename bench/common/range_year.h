// The year the month-range benchmarks share: twelve months of 2024, each with its own chart of
// some sixty leaf accounts and 10,000 posting lines, four lines a voucher of every class (one or
// several debit and credit accounts), spread over the month's days; optionally gathered once
// into the range tables by one of the consolidation's variants.
#pragma once

#include <string_view>

#include "platform/base/status.h"
#include "shell/session.h"
#include "support/temp_dir.h"

namespace quvel::bench {

inline constexpr int kRangeMonths = 12;
inline constexpr int kRangeMonthLines = 10'000;
inline constexpr int kRangeYear = 2024;

// Stops the benchmark program with the failure's message.
void need(const Status& status);

class RangeYear {
  public:
    // `gathering`: the consolidation variant (a program's name) to gather the year with, or empty.
    explicit RangeYear(std::string_view gathering = {});

    shell::Session session;

  private:
    testing::TempDir m_temp;
};

}  // namespace quvel::bench
