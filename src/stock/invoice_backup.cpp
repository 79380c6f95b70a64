/*
 * Names the table families the invoice programs back up and passes them, with the caller's month,
 * to the shared month backup, whose status goes back to the caller unchanged.
 */
#include "stock/invoice_backup.h"

#include "shell/month_backup.h"

namespace quvel::stock {

const std::vector<std::string_view>& invoiceBackupTables() {
    static const std::vector<std::string_view> families{"NLDM", "KHDM", "HHXK",
                                                        "XKCT", "HHNK", "NKCT"};
    return families;
}

Status backupInvoiceTables(const std::filesystem::path& dataFolder, data::Period period,
                           Prompter& prompter) {
    return shell::backupMonthTablesShown(dataFolder, period, invoiceBackupTables(), prompter);
}

}  // namespace quvel::stock
