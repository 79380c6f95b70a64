/*
 * Builds a company's data folder out of sight and then puts it in place. createDataSet refuses a
 * target that is already in use, reads the text sources before it writes to disk, and makes a
 * staging folder beside the target. writeDataFolder fills that folder table by table through
 * makeTable, and install renames it into place or merges it into a folder that exists. Errors
 * travel as Status values: the first failure stops the work, and the staging folder is cleared
 * away on success and failure alike.
 */
#include "quvel-dataset/dataset_builder.h"

#include <strings.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/account_table.h"
#include "data/layout_registry.h"
#include "data/menu_table.h"
#include "data/period.h"
#include "data/settings_table.h"
#include "platform/base/date.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "quvel-dataset/field_writer.h"
#include "quvel-dataset/template_workbooks.h"
#include "shell/start/password.h"

namespace quvel::dataset {

namespace fs = std::filesystem;

namespace {

// The lengths are compared first because strncasecmp looks at no more than a.size() characters:
// without that, "TK" would match "TKX".
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool isMonthFamily(std::string_view stem) {
    for (const auto& family : data::monthFamilies())
        if (sameName(family, stem)) return true;
    return false;
}

// The entry of `folder` named `name` without regard to case.
std::optional<fs::path> findEntry(const fs::path& folder, std::string_view name) {
    // A scan of the folder is needed since a name may differ in case on disk: "BienChung.dbf" also
    // finds "BIENCHUNG.DBF". The path returned has the spelling on disk.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (sameName(entry.path().filename().string(), name)) return entry.path();
    return std::nullopt;
}

// Creates the table, lets `fill` write its rows and closes it.
template <class Fill>
Status makeTable(const fs::path& file, const table::RecordLayout& layout, Fill fill) {
    auto created = table::Table::create(file, layout);
    if (!created) return created.status();
    table::Table& table = **created;
    // The file's path is put in front here, so a fill function only has to name the row or field
    // that failed.
    if (auto status = fill(table); !status)
        return Status::error(file.string() + ": " + status.message());
    return table.close();
}

Status noRows(table::Table&) { return Status::ok(); }

Status writeChart(table::Table& table, const table::RecordLayout& layout,
                  const ChartOfAccounts& chart) {
    // Already in the VNI code, ready for replace(); the other texts go through writeValue as UTF-8
    // together with the code to store them in.
    const std::string parentKind = text::vni("Meï");
    const std::string leafKind = text::vni("Con");
    for (const auto& account : chart.accounts()) {
        const std::string where = "account " + account.number + ": ";
        auto write = [&](std::string_view field, std::string_view utf8, text::Code code) {
            return writeValue(table, layout, field, utf8, code);
        };
        // Each step runs only while status is good, so the first failure skips the rest of the row
        // and is reported with the account's number.
        Status status = appendZeroedRow(table, layout);
        if (status) status = write("sotk", account.number, text::Code::Ascii);
        if (status) status = write("tentk", account.name, text::Code::Vni);
        if (status) status = table.replace("maxl", account.parent ? parentKind : leafKind);
        if (status) status = write("dvnt", account.currency, text::Code::Ascii);
        // An account without a currency gets "K"; one with a currency, say USD, gets "C".
        if (status) status = write("tknt", account.currency.empty() ? "K" : "C", text::Code::Ascii);
        if (!status) return Status::error(where + status.message());
    }
    return Status::ok();
}

Status writeSettings(table::Table& table, const table::RecordLayout& layout,
                     const CreateOptions& options, const DataSources& sources) {
    // The order matters: the zeroed row first, then the values from the sources, then those of the
    // options, which replace whatever the sources gave for the same fields.
    if (auto status = appendZeroedRow(table, layout); !status) return status;
    if (auto status = writeFieldValues(table, layout, sources.settings); !status) return status;

    const std::string password = shell::MAHOA(options.password);
    const std::string secondPassword = shell::MAHOA(options.secondPassword);
    // MAHOA answers with an empty string when it fails, so this check has to come before matkhau
    // and matkhau2 are stored.
    if (password.empty() || secondPassword.empty())
        return Status::error("the password cannot be scrambled: the system's random source failed");
    const data::Period month = options.month;
    const std::string shownMonth = data::monthText(month) + "/" + data::yearText(month);
    const Date firstDay(month.year, month.month, 1);
    // Asking for the month's length covers leap years: February 2024 ends on the 29th, February
    // 2023 on the 28th.
    const Date lastDay(month.year, month.month, Date::daysInMonth(month.year, month.month));

    struct Value {
        std::string_view field;
        std::string utf8;
        text::Code code;
    };
    const Value values[] = {
        {"tencongty", options.company, text::Code::Vni},
        {"matkhau", password, text::Code::Ascii},
        {"matkhau2", secondPassword, text::Code::Ascii},
        {"thang", data::monthText(month), text::Code::Ascii},
        {"nam", data::yearText(month), text::Code::Ascii},
        {"tuthang", shownMonth, text::Code::Ascii},
        {"denthang", shownMonth, text::Code::Ascii},
    };
    for (const auto& value : values)
        if (auto status = writeValue(table, layout, value.field, value.utf8, value.code); !status)
            return status;
    if (auto status = table.replace("tungay", firstDay); !status) return status;
    return table.replace("denngay", lastDay);
}

// Moves every entry of `staging` into the existing folder `target`, the settings table last.
// Folders that `target` has already are kept as they are. Nothing is moved when a file would be
// replaced, and what was moved goes back when a move fails.
Status mergeInto(const fs::path& staging, const fs::path& target) {
    // The first loop only looks and collects, so a clash is found before a single entry has moved.
    // Keep it apart from the moving loop: on POSIX a rename silently replaces an existing file.
    std::vector<fs::path> files;
    std::optional<fs::path> settings;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(staging, error)) {
        const std::string name = entry.path().filename().string();
        const auto existing = findEntry(target, name);
        if (existing) {
            // The staged folder stays behind, and createDataSet removes it together with the
            // staging folder.
            if (entry.is_directory() && fs::is_directory(*existing)) continue;
            return Status::error(existing->string() +
                                 " is in the way of the new data set; "
                                 "nothing was changed");
        }
        // Directory order is unspecified, so the settings table is held back and appended after
        // the loop.
        if (sameName(name, kSettingsFile))
            settings = entry.path();
        else
            files.push_back(entry.path());
    }
    // A staging folder that cannot be opened gives an empty loop; without this check the merge
    // would report success with nothing moved.
    if (error) return Status::error("cannot list " + staging.string() + ": " + error.message());
    if (settings) files.push_back(*settings);

    std::vector<fs::path> moved;
    for (const auto& file : files) {
        const fs::path destination = target / file.filename();
        fs::rename(file, destination, error);
        if (error) {
            const std::string message = "cannot move " + file.string() + " to " +
                                        destination.string() + ": " + error.message();
            // `moved` holds staging paths, so each entry goes from the target back to its old name
            // there. Errors are ignored here so that the report names the move that failed first.
            for (const auto& back : moved) {
                std::error_code ignored;
                fs::rename(target / back.filename(), back, ignored);
            }
            return Status::error(message);
        }
        moved.push_back(file);
    }
    return Status::ok();
}

Status install(const fs::path& staging, const fs::path& target) {
    // With no target yet, one rename brings in the whole folder at once, and nothing is left under
    // the staging name.
    if (!fs::exists(target)) {
        std::error_code error;
        fs::rename(staging, target, error);
        if (error)
            return Status::error("cannot rename " + staging.string() + " to " + target.string() +
                                 ": " + error.message());
        return Status::ok();
    }
    return mergeInto(staging, target);
}

}  // namespace

Status writeDataFolder(const fs::path& folder, const CreateOptions& options,
                       const DataSources& sources) {
    for (auto name : {kBackupFolder, kMovedOutFolder}) {
        std::error_code error;
        fs::create_directory(folder / name, error);
        if (error)
            return Status::error("cannot create " + (folder / name).string() + ": " +
                                 error.message());
    }
    const table::RecordLayout& settings = data::settingsLayout();
    for (const auto* layout : data::allLayouts()) {
        // Both kinds are made further down, under names of their own. The settings layout is
        // recognised by its address, so settingsLayout() and allLayouts() have to hand out the
        // same object.
        if (layout == &settings || isMonthFamily(layout->stem)) continue;
        const TsvSource* rows = sources.catalogRows(*layout);
        const auto file = table::resolveTableFile(folder, layout->stem + ".DBF");
        Status status = makeTable(file, *layout, [&](table::Table& table) {
            // The menu's rows come from a source of their own. A catalog for which the sources
            // hold no rows is still created, empty.
            if (layout == &data::menuLayout()) return shell::appendMenuRows(table, sources.menu);
            return rows ? appendRows(table, *layout, *rows) : Status::ok();
        });
        if (!status) return status;
    }
    for (const auto& family : data::monthFamilies()) {
        const auto* layout = data::findLayout(family);
        if (!layout) return Status::error("no record layout for the month's table " + family);
        const auto file = data::periodFile(folder, family, options.month);
        Status status = layout == &data::accountLayout()
                            ? makeTable(file, *layout,
                                        [&](table::Table& table) {
                                            return writeChart(table, *layout, sources.chart);
                                        })
                            : makeTable(file, *layout, noRows);
        if (!status) return status;
    }
    if (Status status = writeTemplateWorkbooks(folder); !status) return status;
    // Reached only when all the steps above have succeeded, so even the staging folder holds a
    // settings table only once the rest is complete.
    return makeTable(
        table::resolveTableFile(folder, std::string(kSettingsFile)), settings,
        [&](table::Table& table) { return writeSettings(table, settings, options, sources); });
}

Status createDataSet(const CreateOptions& options) {
    const fs::path target = options.root / kDataFolder;
    if (fs::exists(target) && !fs::is_directory(target))
        return Status::error(target.string() + " is not a folder; nothing was changed");
    if (fs::is_directory(target) && table::tableExists(target, kSettingsFile))
        return Status::error(target.string() + " already holds a settings table (" +
                             table::resolveTableFile(target, kSettingsFile).filename().string() +
                             "); nothing was changed");
    auto sources = readDataSources(options.resources);
    if (!sources) return sources.status();

    std::error_code error;
    fs::create_directories(options.root, error);
    if (error)
        return Status::error("cannot create " + options.root.string() + ": " + error.message());

    // mkdtemp overwrites the six X's in place, so `pattern` holds the folder's real name
    // afterwards. The folder lies in options.root like the target, which lets install() rename
    // instead of copy.
    std::string pattern =
        (options.root / ("." + std::string(kDataFolder) + "-new-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        return Status::error("cannot create a folder in " + options.root.string() + ": " +
                             std::error_code(errno, std::generic_category()).message());
    const fs::path staging = pattern;
    Status status = writeDataFolder(staging, options, *sources);
    if (status) status = install(staging, target);
    // After a whole-folder rename there is nothing at this path, which remove_all does not treat
    // as an error. After a merge it clears the folders left behind, after a failure the unfinished
    // tables. `error` is not looked at, so the caller gets the status of the real work.
    fs::remove_all(staging, error);
    return status;
}

}  // namespace quvel::dataset
