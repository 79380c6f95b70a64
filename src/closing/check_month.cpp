#include "closing/check_month.h"

#include <filesystem>

#include "data/book_tables.h"
#include "data/catalog_tables.h"
#include "data/check_tables.h"
#include "data/layout_registry.h"
#include "data/trial_balance_tables.h"
#include "data/voucher_maintenance.h"
#include "shell/period_files.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"

namespace quvel::closing {

namespace {

namespace fs = std::filesystem;

// In the order of the slots CT .. KHDM. Each is opened for writing, so that a month table another
// program holds for writing stops the check before it starts; the check changes CTCT (merge
// tags, stamps, lines without a header), HDDR and HDDV (merge tags) and TK (rows without a
// number), and only reads the others.
constexpr std::string_view kMonthTables[] = {"CT", "CTCT", "HDDR", "HDDV", "TK", "KHDM"};

// The staging folder of the repairs, inside the data folder.
constexpr std::string_view kStagingFolder = ".data_check";

std::string monthLabel(data::Period month) {
    return data::monthText(month) + "/" + data::yearText(month);
}

Result<std::unique_ptr<table::Table>> openMonthTable(const fs::path& dataFolder, data::Period month,
                                                     std::string_view family) {
    const fs::path file = data::periodFile(dataFolder, family, month);
    if (!fs::exists(file))
        return Status::error("Tháng " + monthLabel(month) + " thiếu bảng " +
                             file.filename().string());
    return table::Table::open(file, data::findLayout(family), table::OpenMode::ReadWrite);
}

// A work table of the data folder, made empty when it is missing.
Result<std::unique_ptr<table::Table>> openWork(const fs::path& dataFolder,
                                               const table::RecordLayout& layout) {
    return table::openOrCreate(dataFolder, layout, table::OpenMode::ReadWrite);
}

}  // namespace

Result<std::unique_ptr<CheckMonth>> CheckMonth::open(const shell::Session& session,
                                                     data::Period month,
                                                     report::ReportService& reports,
                                                     shell::StagingFaults faults) {
    const fs::path& folder = session.ddata1;
    std::unique_ptr<CheckMonth> opened(new CheckMonth(session, month, reports, faults));
    if (!shell::FTT(folder, data::monthText(month), data::yearText(month))) {
        // FTT says only that one is missing; the first missing one is named.
        for (std::string_view family : shell::kCoreFamilies) {
            const fs::path file = data::periodFile(folder, family, month);
            if (!fs::exists(file))
                return Status::error("Tháng " + monthLabel(month) + " thiếu bảng " +
                                     file.filename().string());
        }
    }
    // Begun before any table opens, so that a commit of an earlier check that a kill cut short
    // is settled first; it holds nothing until a repair.
    auto staging = shell::StagedTables::begin(folder, kStagingFolder, faults);
    if (!staging) return staging.status();
    opened->m_staging = std::move(*staging);
    for (size_t slot = 0; slot < std::size(kMonthTables); ++slot) {
        auto table = openMonthTable(folder, month, kMonthTables[slot]);
        if (!table) return table.status();
        opened->m_tables[slot] = std::move(*table);
    }
    {
        const fs::path file = table::resolveTableFile(folder, "BUTTOAN_DM.DBF");
        if (!fs::exists(file)) return Status::error("Thiếu bảng " + file.filename().string());
        auto table =
            table::Table::open(file, &data::standardEntryLayout(), table::OpenMode::ReadWrite);
        if (!table) return table.status();
        opened->m_tables[kStandardEntries] = std::move(*table);
    }
    const table::RecordLayout* work[] = {
        &data::ledgerRowsLayout(),         &data::cashBookLayout(),
        &data::checkResultLayout(),        &data::invoiceCheckResultLayout(),
        &data::voucherCheckResultLayout(),
    };
    for (size_t i = 0; i < std::size(work); ++i) {
        auto table = openWork(folder, *work[i]);
        if (!table) return table.status();
        opened->m_tables[kLedgerWork + i] = std::move(*table);
    }

    struct SettingField {
        std::string_view name;
        std::string* into;
    };
    const SettingField settings[] = {
        {"tk_thuchi", &opened->m_settings.tk_thuchi},
        {"tk_phaithu", &opened->m_settings.tk_phaithu},
        {"tk_phaitra", &opened->m_settings.tk_phaitra},
    };
    for (const SettingField& field : settings) {
        auto value = shell::readSettingText(folder, field.name);
        if (!value) return value.status();
        *field.into = std::move(*value);
    }
    opened->m_standalone = !data::hasWorkstationCatalog(folder);
    return opened;
}

CheckMonth::~CheckMonth() { (void)close(); }

Result<table::Table*> CheckMonth::forRepair(table::Table& table) {
    size_t slot = 0;
    while (slot < kMonthSlotCount && m_tables[slot].get() != &table) ++slot;
    if (slot == kMonthSlotCount)
        return Status::error(table.path().string() + ": not a month table the check repairs");
    if (m_held[slot]) return &table;  // the copy already
    if (!m_staging) return Status::error(table.path().string() + ": the month is closed");
    // The check holds the month's table open for writing: the commit replaces it under that
    // lock.
    m_staging->heldByCaller(table.path());
    auto copy = m_staging->stage(table.path());
    if (!copy) return copy.status();
    auto opened =
        table::Table::open(*copy, data::findLayout(kMonthTables[slot]), table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    m_held[slot] = std::move(m_tables[slot]);
    m_tables[slot] = std::move(*opened);
    return m_tables[slot].get();
}

Status CheckMonth::checkpoint() {
    return m_staging ? m_staging->checkpoint() : Status::error("the month is closed");
}

Status CheckMonth::blankMergeTags(table::Table& table) {
    if (!m_standalone) return Status::ok();
    auto marked = data::hasOriginMarks(table);
    if (!marked) return marked.status();
    if (!*marked) return Status::ok();
    auto copy = forRepair(table);
    if (!copy) return copy.status();
    if (Status cleared = data::clearOriginMarks(**copy); !cleared) return cleared;
    return checkpoint();
}

Status CheckMonth::commitRepairs() {
    bool repaired = false;
    for (size_t slot = 0; slot < kMonthSlotCount; ++slot) {
        if (!m_held[slot]) continue;
        repaired = true;
        Status closed = m_tables[slot]->close();
        m_tables[slot] = std::move(m_held[slot]);
        if (!closed) return closed;
    }
    Status committed = repaired ? m_staging->commit() : Status::ok();
    m_staging.reset();
    return committed;
}

Status CheckMonth::showFindings(ResultTable which, std::string_view layout, AfterShow after) {
    Findings& found = findings(which);
    table::Table& work = resultTable(which);
    Status status = shell::refillWorkTable(work, found.rows());
    if (status && !found.empty()) status = showTable(work, layout);
    found.clear();
    if (status && after == AfterShow::Empty) status = shell::emptyWorkTable(work);
    return status;
}

Status CheckMonth::showTable(table::Table& work, std::string_view layout) {
    work.setFilter({});
    if (work.count() == 0) return Status::ok();
    report::ShowOptions options;
    options.mode = report::ShowMode::PreviewOnly;
    options.parameters = shell::monthParameters(m_session);
    return shell::showWorkTable(m_reports, m_session.drepo, layout, work, options);
}

Status CheckMonth::resetCursors() {
    for (auto& table : m_tables) {
        if (!table) continue;
        table->setFilter({});
        if (Status ordered = table->setOrder(""); !ordered) return ordered;
        if (!table->fieldStatus()) return table->fieldStatus();
        table->goTop();
    }
    return Status::ok();
}

Status CheckMonth::close() {
    Status first;
    auto closeEach = [&](auto& tables) {
        for (auto& table : tables) {
            if (!table) continue;
            Status closed = table->close();
            table.reset();
            if (first && !closed) first = closed;
        }
    };
    closeEach(m_tables);  // the staged copies among them, before their folder goes
    closeEach(m_held);
    m_staging.reset();
    return first;
}

}  // namespace quvel::closing
