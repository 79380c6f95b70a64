// The month's voucher tables as the closing run, its undo and the number shift rewrite them:
// staged copies (shell/staged_tables.h) opened for writing, moved over the month's files only
// when every write has succeeded; and the removal of the generated closing vouchers, which the
// run and the undo share.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "closing/closing_rules.h"
#include "data/period.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "shell/staged_tables.h"

namespace quvel::closing {

// The month's tables of the families asked for ("CT", "CTCT", "HDDR", "HDDV"), staged and open.
class StagedMonth {
  public:
    static Result<std::unique_ptr<StagedMonth>> open(const std::filesystem::path& dataFolder,
                                                     data::Period month,
                                                     const std::vector<std::string_view>& families,
                                                     shell::StagingFaults faults);

    // Requires: the family was asked for.
    table::Table& at(std::string_view family);
    shell::StagedTables& staging() { return *m_staged; }
    // A write done: the planted fault, or ok.
    Status checkpoint() { return m_staged->checkpoint(); }

    // Closes every table and moves the copies into place; nothing moves when a close fails.
    Status commit();

  private:
    explicit StagedMonth(std::unique_ptr<shell::StagedTables> staged)
        : m_staged(std::move(staged)) {}

    std::unique_ptr<shell::StagedTables> m_staged;
    std::vector<std::pair<std::string, std::unique_ptr<table::Table>>> m_tables;
};

// Deletes every row whose sophieuk begins with a reserved prefix of one of `families` ("KC",
// "GT"), then packs the table. Requires: `table` is CT or CTCT, open for writing.
Status removeClosingVouchers(table::Table& table, const std::vector<ClosingFamily>& families,
                             StagedMonth& month);

}  // namespace quvel::closing
