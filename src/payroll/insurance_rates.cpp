/*
 * Reads the three insurance rates from the first row of the settings table, opened read-only.
 */
#include "payroll/insurance_rates.h"

#include "data/settings_table.h"
#include "platform/table/table.h"

namespace quvel::payroll {

Result<InsuranceRates> readInsuranceRates(const std::filesystem::path& dataFolder) {
    auto settings = table::Table::open(table::resolveTableFile(dataFolder, "BienChung.dbf"),
                                       &data::settingsLayout(), table::OpenMode::ReadOnly);
    if (!settings) return settings.status();
    table::Table& row = **settings;
    row.goTop();
    // An empty table is an error, so it cannot pass for a set of zero rates.
    if (row.eof()) return Status::error(row.path().string() + ": the settings row is missing");
    // Copied out before the table closes; if closing fails, the caller gets that failure and not
    // the rates.
    const InsuranceRates rates{row.getNumber("trubhxh"), row.getNumber("trubhyt"),
                               row.getNumber("trubhtn")};
    if (Status closed = row.close(); !closed) return closed;
    return rates;
}

}  // namespace quvel::payroll
