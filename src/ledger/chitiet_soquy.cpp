/*
 * Prepares and describes the account dialog of the cash and bank books. The start value is read
 * from a setting that depends on the book kind, while the confirmed account is saved under a
 * different one, tutk, so a choice made here doesn't change what the dialog proposes next time.
 */
#include "ledger/chitiet_soquy.h"

#include "ledger/book_dialog_variables.h"
#include "ledger/khoang_tk.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/range_settings.h"

namespace quvel::ledger {

Result<ChitietSoquy> chitietSoquyFromSettings(const std::filesystem::path& dataFolder,
                                              CashBookKind kind) {
    auto account =
        shell::readSettingText(dataFolder, kind == CashBookKind::Cash ? "tk_thuchi" : "tk_tiengoi");
    if (!account) return account.status();
    // Only the account comes from the settings; the currency switches keep the defaults of the
    // struct.
    ChitietSoquy values;
    values.sotk1 = text::trimmed(*account);
    return values;
}

Status saveChitietSoquy(const std::filesystem::path& dataFolder, const ChitietSoquy& values) {
    return shell::writeSettings(dataFolder, {{"tutk", text::trimmed(values.sotk1)}});
}

shell::DialogDescription describe(ChitietSoquy& values, const shell::DialogPlace& place) {
    shell::DialogDescription description = shell::dialog(
        "chitiet_soquy",
        {shell::shownAs(shell::codeField("sotk1", values.sotk1,
                                         bookAccountCatalog(place.dataFolder, place.month)),
                        text::vni("Taøi khoaûn soå quõy:"), text::Code::Vni,
                        &shell::LookupLists::accounts, "txtTen1")});
    addCurrencySwitches(description.fields, values.bcnt1, values.bcnt2, values.sotk1,
                        [place](std::string_view code) {
                            // The chart of the working month decides whether the account is a
                            // foreign-currency one, through a copy of `place` that outlives this
                            // call.
                            return isForeignAccount(place.dataFolder, place.month, code);
                        });
    return description;
}

}  // namespace quvel::ledger
