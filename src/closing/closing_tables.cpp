/*
 * Keeps staged copies of the month's tables open under their family names and removes generated
 * vouchers from them. A caller opens the month, writes through at, calls checkpoint after each
 * write and ends with one commit. Commit gives up the tables, so at must not be called afterwards.
 */
#include "closing/closing_tables.h"

#include "data/layout_registry.h"
#include "platform/text/compare.h"

namespace quvel::closing {

namespace {

constexpr std::string_view kStagingFolder = ".closing";
constexpr std::string_view kNumberField = "sophieuk";

}  // namespace

Result<std::unique_ptr<StagedMonth>> StagedMonth::open(
    const std::filesystem::path& dataFolder, data::Period month,
    const std::vector<std::string_view>& families, shell::StagingFaults faults) {
    auto staged = shell::StagedTables::begin(dataFolder, kStagingFolder, faults);
    if (!staged) return staged.status();
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<StagedMonth> opened(new StagedMonth(std::move(staged.value())));
    for (std::string_view family : families) {
        const table::RecordLayout* layout = data::findLayout(family);
        if (!layout) return Status::error("no record layout for " + std::string(family));
        auto copy = opened->m_staged->stage(data::periodFile(dataFolder, family, month));
        if (!copy) return copy.status();
        auto table = table::Table::open(*copy, layout, table::OpenMode::ReadWrite);
        if (!table) return table.status();
        opened->m_tables.emplace_back(std::string(family), std::move(table.value()));
    }
    return opened;
}

table::Table& StagedMonth::at(std::string_view family) {
    for (auto& [name, table] : m_tables)
        if (name == family && table) return *table;
    return *m_tables.front().second;  // unreachable under the requirement
}

// Every table is closed before the copies move, so that no open table still holds a file being
// moved. A failed close returns at once, without reaching the staging commit.
Status StagedMonth::commit() {
    for (auto& [name, table] : m_tables) {
        const Status closed = table->close();
        table.reset();
        if (!closed) return closed;
    }
    return m_staged->commit();
}

Status removeClosingVouchers(table::Table& table, const std::vector<ClosingFamily>& families,
                             StagedMonth& month) {
    // Clears any filter, which could hide rows that have to go.
    table.setFilter({});
    if (Status ordered = table.setOrder(kNumberField); !ordered) return ordered;
    // Row numbers are collected first and the rows deleted afterwards, so that the walk through
    // the index is not disturbed by its own deletions.
    std::vector<uint32_t> reserved;
    for (ClosingFamily family : families) {
        const std::string_view prefix = reservedPrefix(family);
        // Seek lands on the first number with the prefix and the index keeps the rest together.
        // For "KC" the walk passes KC01, KC02 and KC03 and stops at the first number that begins
        // otherwise.
        for (bool found = table.seek(prefix, table::SeekMode::Prefix);
             found && !table.eof() && table.getString(kNumberField).starts_with(prefix);
             table.skip(1))
            reserved.push_back(table.recno());
    }
    for (uint32_t recno : reserved) {
        if (!table.go(recno)) continue;
        if (Status deleted = table.deleteCurrent(); !deleted) return deleted;
        if (Status written = month.checkpoint(); !written) return written;
    }
    // Packing closes the gaps and renumbers the rows, so row numbers taken before it are no longer
    // valid.
    if (Status packed = table.pack(); !packed) return packed;
    if (Status written = month.checkpoint(); !written) return written;
    return table.setOrder(kNumberField);
}

}  // namespace quvel::closing
