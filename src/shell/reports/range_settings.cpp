/*
 * Reads and writes fields of the settings row through openSettings, which hands out the table
 * already standing on that row. A table lives only for one call: reading both ends of a range
 * opens it twice, while writeSettings takes a list and stores them in one opening.
 */
#include "shell/reports/range_settings.h"

#include <memory>

#include "data/settings_table.h"
#include "platform/table/table.h"

namespace quvel::shell {

namespace {

constexpr std::string_view kSettingsFile = "BienChung.dbf";

Result<std::unique_ptr<table::Table>> openSettings(const std::filesystem::path& dataFolder,
                                                   table::OpenMode mode) {
    const auto file = table::resolveTableFile(dataFolder, kSettingsFile);
    auto opened = table::Table::open(file, &data::settingsLayout(), mode);
    if (!opened) return opened.status();
    auto settings = std::move(opened).value();
    settings->goTop();
    // An empty table is an error here, so the callers can read or replace without testing for eof
    // themselves.
    if (settings->eof()) return Status::error(file.string() + ": the settings table has no row");
    return settings;
}

}  // namespace

Result<std::string> readSettingText(const std::filesystem::path& dataFolder, std::string_view field) {
    auto settings = openSettings(dataFolder, table::OpenMode::ReadOnly);
    if (!settings) return settings.status();
    return (*settings)->getString(field);
}

Result<Date> readSettingDate(const std::filesystem::path& dataFolder, std::string_view field) {
    auto settings = openSettings(dataFolder, table::OpenMode::ReadOnly);
    if (!settings) return settings.status();
    return (*settings)->getDate(field);
}

Status writeSettings(const std::filesystem::path& dataFolder, const std::vector<SettingValue>& values) {
    auto settings = openSettings(dataFolder, table::OpenMode::ReadWrite);
    if (!settings) return settings.status();
    for (const auto& setting : values) {
        Status written = std::visit(
            [&](const auto& value) { return (*settings)->replace(setting.field, value); },
            setting.value);
        // The first field that fails ends the loop, and the values after it are not tried.
        if (!written) return written;
    }
    // Closed explicitly so that a failure on closing reaches the caller as a status.
    return (*settings)->close();
}

}  // namespace quvel::shell
