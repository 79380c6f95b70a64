// The text sources of the installed data in resources/data, read and checked as a whole before
// anything is written: the settings defaults, the chart of accounts and the catalogs. The
// settings' accounts in fixed roles must be leaf accounts of the chart, because only leaves take
// postings.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/record_layout.h"
#include "quvel-dataset/chart_of_accounts.h"
#include "quvel-dataset/tsv_source.h"
#include "shell/menu/menu_rows.h"

namespace quvel::dataset {

inline constexpr std::string_view kSettingsSource = "settings.tsv";
inline constexpr std::string_view kChartSource = "chart_of_accounts.tsv";
inline constexpr std::string_view kClosingEntriesSource = "closing_entries.tsv";

// The settings fields that name an account in a fixed role.
const std::vector<std::string_view>& fixedRoleAccountFields();

// The rows of one plain table.
struct CatalogSource {
    const table::RecordLayout* layout = nullptr;
    TsvSource rows;
};

struct DataSources {
    TsvSource settings;  // (field, value) rows
    ChartOfAccounts chart;
    std::vector<CatalogSource> catalogs;
    std::vector<shell::MenuRowSource> menu;  // the Menu table's rows; its prompts are TCVN3
    // The source of the plain table with this layout, or null when its table starts empty.
    const TsvSource* catalogRows(const table::RecordLayout& layout) const;
};

// Reads every source in `folder`. The goods groups, activities, standard entries, closing
// entries, the statement templates' rows (balance sheet, income statements, statement accounts,
// cash flows, tax settlement, budget obligations) and the depreciation methods must be there; the
// help topics (help_topics.tsv) and the menu (menu.tsv) are read when present. Every closing
// entry's accounts must be leaves of the chart: the closing sums compare codes whole, so a parent
// would post nothing.
Result<DataSources> readDataSources(const std::filesystem::path& folder);

}  // namespace quvel::dataset
