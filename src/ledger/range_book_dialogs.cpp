/*
 * Opens the range dialogs on kept values and ties their code fields to TKTH and KHTH. The account
 * dialog is run here from start to answer, through start values, question, save and blank test,
 * while the customer dialog gets only its start values and its description. The foreign-currency
 * tests reopen the table at each call, so no cursor or state is shared between them.
 */
#include "ledger/range_book_dialogs.h"

#include "data/customer_tables.h"
#include "data/range_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "shell/reports/range_settings.h"

namespace quvel::ledger {

namespace {

namespace fs = std::filesystem;

// Whether the catalog holds `code` exactly with its flag field at "C".
bool flagged(const shell::LookupCatalog& catalog, std::string_view code, const char* flag) {
    // A blank code is turned away before any table is opened.
    if (text::trimmed(code).empty()) return false;
    auto opened = table::Table::open(catalog.file, catalog.layout, table::OpenMode::ReadOnly);
    // A table that will not open, or that lacks the tag, counts as not flagged, because the bool
    // result has no room for an error.
    if (!opened || !(*opened)->setOrder(catalog.tag)) return false;
    // The code is padded to the key's width, so 111 is sought as 111 followed by blanks and does
    // not match a longer number such as 1111.
    if (!(*opened)->seek(text::padRight(code, catalog.width), table::SeekMode::Exact)) return false;
    return text::trimmed((*opened)->getString(flag)) == "C";
}

}  // namespace

Result<KhoangTkNt> khoangTkNtStart(const fs::path& dataFolder) {
    auto kept = khoangTkFromSettings(dataFolder);
    if (!kept) return kept.status();
    return KhoangTkNt{khoangTkOnOpening(*kept)};
}

Result<std::optional<KhoangTkNt>> askKhoangTkNt(const fs::path& dataFolder,
                                                shell::DialogService& dialogs) {
    auto start = khoangTkNtStart(dataFolder);
    if (!start) return start.status();
    const KhoangTkNt chosen = dialogs.ask(*start);
    // Cancel returns before the save, so the kept range stays as it was.
    if (!chosen.btv) return std::optional<KhoangTkNt>();
    if (Status saved = saveKhoangTk(dataFolder, chosen); !saved) return saved;
    // One blank bound is enough to end the run, and the empty optional tells the caller this is no
    // error.
    if (text::trimmed(chosen.sotk1).empty() || text::trimmed(chosen.sotk2).empty())
        return std::optional<KhoangTkNt>();
    return std::optional<KhoangTkNt>(chosen);
}

Result<ChitietCnNt> chitietCnNtStart(const fs::path& dataFolder) {
    ChitietCnNt values;
    auto from = shell::readSettingText(dataFolder, "tumakh");
    // Only the two bounds come from the settings; the other values keep the defaults of ChitietCn.
    if (!from) return from.status();
    auto to = shell::readSettingText(dataFolder, "denmakh");
    if (!to) return to.status();
    values.makh1 = *from;
    values.makh2 = *to;
    return values;
}

shell::LookupCatalog rangeBookAccounts(const fs::path& dataFolder) {
    return {table::resolveTableFile(dataFolder, "TKTH.DBF"),
            &data::rangeAccountLayout(),
            "sotk",
            "sotk",
            "tentk",
            kAccountWidth,
            shell::LookupVariant::Full};
}

shell::LookupCatalog rangeBookCustomers(const fs::path& dataFolder) {
    return {table::resolveTableFile(dataFolder, "KHTH.DBF"),
            &data::customerRangeLayout(),
            "makh",
            "makh",
            "tenkh",
            kCustomerCodeWidth,
            shell::LookupVariant::Full};
}

bool isForeignRangeAccount(const fs::path& dataFolder, std::string_view sotk) {
    return flagged(rangeBookAccounts(dataFolder), sotk, "tknt");
}

bool isForeignRangeCustomer(const fs::path& dataFolder, std::string_view makh) {
    return flagged(rangeBookCustomers(dataFolder), makh, "khnt");
}

shell::DialogDescription describe(KhoangTkNt& values, const shell::DialogPlace& place) {
    // The callback captures its own copy of place, so it does not depend on the caller's object
    // living as long as the dialog.
    return accountRangeDialog(
        "khoang_tk_nt", values, rangeBookAccounts(place.dataFolder),
        [place](std::string_view code) { return isForeignRangeAccount(place.dataFolder, code); });
}

shell::DialogDescription describe(ChitietCnNt& values, const shell::DialogPlace& place) {
    return customerRangeDialog(
        "chitiet_cn_nt", values, rangeBookCustomers(place.dataFolder),
        [place](std::string_view code) { return isForeignRangeCustomer(place.dataFolder, code); });
}

}  // namespace quvel::ledger
