/*
 * Reads the text sources of one folder into a single DataSources, or returns the first error.
 * Settings and chart come first, because the accounts named in the settings are checked against
 * the chart. The catalogs follow, each paired with its record layout, then the closing entries are
 * checked and the menu is read. Nothing partial is handed out: a caller gets the full set or an
 * error.
 */
#include "quvel-dataset/data_sources.h"

#include "data/account_table.h"
#include "data/catalog_tables.h"
#include "data/layout_registry.h"

namespace quvel::dataset {

namespace {

// Ties a table's stem, used to look up its record layout, to the text file holding its rows. When
// `required` is false, an absent file is passed over.
struct CatalogFile {
    std::string_view stem;
    std::string_view file;
    bool required;
};

// The catalogs are read in this order, so it also decides which of several bad files is reported
// first.
constexpr CatalogFile kCatalogFiles[] = {
    {"NHOMDM", "goods_groups.tsv", true},
    {"HOATDONG", "activities.tsv", true},
    {"BUTTOAN_DM", "standard_entries.tsv", true},
    {"GIUPDO", "help_topics.tsv", false},
    {"BUTTOANKC", "closing_entries.tsv", true},
    {"CDKT", "balance_sheet.tsv", true},
    {"KQKD", "income_statement.tsv", true},
    {"KQKD_MAU2", "income_statement_old.tsv", true},
    {"SOTK", "statement_accounts.tsv", true},
    {"LCTT", "cash_flow_direct.tsv", true},
    {"LCTT_GT", "cash_flow_indirect.tsv", true},
    {"QTTNDN", "tax_settlement.tsv", true},
    {"NVNSNN", "budget_obligations.tsv", true},
    {"PPKH", "depreciation_methods.tsv", true},
    {"KYLUONG", "pay_periods.tsv", true},
};

// Looks up the account of each settings row that names a fixed role and ignores the other rows. An
// empty value is refused as well, since the chart holds no account without a number.
Status checkFixedRoleAccounts(const TsvSource& settings, const ChartOfAccounts& chart) {
    const int fieldColumn = settings.column("field");
    const int valueColumn = settings.column("value");
    if (fieldColumn < 0 || valueColumn < 0)
        return Status::error(std::string(kSettingsSource) +
                             ": the header must name the columns field and value");
    for (const auto& row : settings.rows()) {
        bool fixedRole = false;
        for (auto name : fixedRoleAccountFields())
            fixedRole = fixedRole || row.cells[fieldColumn] == name;
        if (!fixedRole) continue;
        const std::string& number = row.cells[valueColumn];
        const Account* account = chart.find(number);
        if (!account)
            return Status::error(settings.where(row) + row.cells[fieldColumn] + ": account " +
                                 number + " is not in the chart of accounts");
        // With both 111 and 1111 in the chart, 111 is a parent and is refused here, while 1111
        // passes.
        if (account->parent)
            return Status::error(settings.where(row) + row.cells[fieldColumn] + ": account " +
                                 number + " has sub-accounts; a fixed role needs a leaf account");
    }
    return Status::ok();
}

Status checkClosingEntries(const TsvSource& entries, const ChartOfAccounts& chart) {
    // Goes column by column, so every tkno is checked before the first tkco. An empty cell fails
    // like an unknown account.
    for (const char* column : {"tkno", "tkco"}) {
        const int index = entries.column(column);
        if (index < 0)
            return Status::error(std::string(kClosingEntriesSource) + ": no column " + column);
        for (const auto& row : entries.rows()) {
            const std::string& number = row.cells[index];
            const Account* account = chart.find(number);
            if (!account)
                return Status::error(entries.where(row) + column + ": account " + number +
                                     " is not in the chart of accounts");
            if (account->parent)
                return Status::error(entries.where(row) + column + ": account " + number +
                                     " has sub-accounts; a closing entry needs a leaf account");
        }
    }
    return Status::ok();
}

}  // namespace

const std::vector<std::string_view>& fixedRoleAccountFields() {
    static const std::vector<std::string_view> fields = {
        "tk_thuchi", "tk_tiengoi", "tk_phaithu", "tk_phaitra", "tk_cltg", "tk_cltg_lo", "tk_dt"};
    return fields;
}

// Compares layouts by address, not by content, so the caller must pass the very object the
// registry handed out. The result points into `catalogs` and does not outlive it or a change to
// that vector.
const TsvSource* DataSources::catalogRows(const table::RecordLayout& layout) const {
    for (const auto& catalog : catalogs)
        if (catalog.layout == &layout) return &catalog.rows;
    return nullptr;
}

// The order of the steps matters: each check needs sources read before it, and the settings and
// chart are moved away once their check has passed.
Result<DataSources> readDataSources(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder))
        return Status::error("the folder of the text sources " + folder.string() + " is missing");
    auto settings = TsvSource::read(folder / kSettingsSource);
    if (!settings) return settings.status();
    auto chartRows = TsvSource::read(folder / kChartSource);
    if (!chartRows) return chartRows.status();
    // The chart's numbers may be as wide as the account table's sotk field; 8 stands in when the
    // layout has no such field.
    const auto* numberField = data::accountLayout().field("sotk");
    auto chart = ChartOfAccounts::fromSource(*chartRows, numberField ? numberField->width : 8);
    if (!chart) return chart.status();
    if (auto status = checkFixedRoleAccounts(*settings, *chart); !status) return status;

    // From here on the local settings and chart are moved from, so later steps must use `sources`.
    DataSources sources{std::move(*settings), std::move(*chart), {}, {}};
    for (const auto& catalog : kCatalogFiles) {
        const auto* layout = data::findLayout(catalog.stem);
        if (!layout)
            return Status::error("no record layout for the table " + std::string(catalog.stem));
        const auto file = folder / catalog.file;
        // A skipped catalog gets no entry, so catalogRows returns null for it. A required file is
        // not tested here; its absence is left to the read below.
        if (!catalog.required && !std::filesystem::exists(file)) continue;
        auto rows = TsvSource::read(file);
        if (!rows) return rows.status();
        sources.catalogs.push_back({layout, std::move(*rows)});
    }
    // Possible only after the loop, when the closing entries are among the catalogs. They are
    // checked against the chart now held in `sources`.
    if (const TsvSource* closing = sources.catalogRows(data::closingEntryLayout()))
        if (Status leaves = checkClosingEntries(*closing, sources.chart); !leaves) return leaves;
    // Without a menu file the list stays empty and reading still succeeds; a menu file that exists
    // but cannot be read is an error.
    if (const auto file = folder / shell::kMenuSource; std::filesystem::exists(file)) {
        auto menu = shell::readMenuRows(file);
        if (!menu) return menu.status();
        sources.menu = std::move(*menu);
    }
    return sources;
}

}  // namespace quvel::dataset
