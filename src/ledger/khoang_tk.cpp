/*
 * Carries the account range from the settings into a dialog and back. Four kept texts are read
 * into a KhoangTk, the two level switches are reset for opening, the dialog fields are bound to
 * the members of that same object, and the four texts are written back under the same keys. The
 * dialog is built over a chart and a foreign-currency test that the caller supplies; describe()
 * supplies both from the working month's chart.
 */
#include "ledger/khoang_tk.h"

#include "data/account_table.h"
#include "ledger/book_dialog_variables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/range_settings.h"

namespace quvel::ledger {

Result<KhoangTk> khoangTkFromSettings(const std::filesystem::path& dataFolder) {
    KhoangTk values;
    // Pairs each settings key with the address of the member it fills, so the loop writes straight
    // into `values`. bcnt1, bcnt2 and btv are not in the list and keep their defaults. The first
    // key that cannot be read ends the call with its status, and the partly filled object is
    // dropped.
    for (auto [field, value] : {std::pair{"tutk", &values.sotk1},
                                {"dentk", &values.sotk2},
                                {"tkcap1", &values.cap1},
                                {"tkcap2", &values.cap2}}) {
        auto kept = shell::readSettingText(dataFolder, field);
        if (!kept) return kept.status();
        *value = *kept;
    }
    return values;
}

KhoangTk khoangTkOnOpening(KhoangTk values) {
    // `values` is a copy, so the caller's own switches keep what they held.
    values.cap1 = "K";
    values.cap2 = "C";
    return values;
}

Status saveKhoangTk(const std::filesystem::path& dataFolder, const KhoangTk& values) {
    return shell::writeSettings(dataFolder, {{"tutk", values.sotk1},
                                             {"dentk", values.sotk2},
                                             {"tkcap1", values.cap1},
                                             {"tkcap2", values.cap2}});
}

shell::LookupCatalog bookAccountCatalog(const std::filesystem::path& dataFolder,
                                        data::Period month) {
    // Names the same month file that isForeignAccount opens, so the lookup and the currency test
    // answer from one chart.
    return {data::periodFile(dataFolder, "TK", month),
            &data::accountLayout(),
            "sotk",
            "sotk",
            "tentk",
            kAccountWidth,
            shell::LookupVariant::Full};
}

bool isForeignAccount(const std::filesystem::path& dataFolder, data::Period month,
                      std::string_view sotk) {
    // A blank code is answered before the chart is opened.
    if (text::trimmed(sotk).empty()) return false;
    // The answer has no room for an error: a chart that cannot be opened or ordered gives false,
    // just as an account that is not found does.
    auto chart = table::Table::open(data::periodFile(dataFolder, "TK", month),
                                    &data::accountLayout(), table::OpenMode::ReadOnly);
    if (!chart || !(*chart)->setOrder("sotk")) return false;
    // The code is padded to the width of 8 before the exact seek: "111" is sought as "111" and
    // five blanks, so it does not stop at 1111.
    if (!(*chart)->seek(text::padRight(sotk, kAccountWidth), table::SeekMode::Exact)) return false;
    return text::trimmed((*chart)->getString("tknt")) == "C";
}

shell::DialogDescription accountRangeDialog(const char* name, KhoangTk& values,
                                            const shell::LookupCatalog& accounts,
                                            ForeignCode foreign) {
    // Builds one account field. The value goes in by reference, so the field is made over the
    // member of `values` and not over a copy.
    const auto account = [&accounts](const char* field, std::string& value, const char* label,
                                     const char* nameBox) {
        return shell::shownAs(shell::codeField(field, value, accounts), text::vni(label),
                              text::Code::Vni, &shell::LookupLists::accounts, nameBox);
    };
    shell::DialogDescription description = shell::dialog(
        name, {account("sotk1", values.sotk1, "Töø taøi khoaûn:", "txtTen1"),
               account("sotk2", values.sotk2, "Ñeán taøi khoaûn:", "txtTen2"),
               switchField("cap1", values.cap1, "Taát caû taøi khoaûn meï:", "txtCap1"),
               switchField("cap2", values.cap2, "Taát caû taøi khoaûn con:", "txtCap2")});
    // Added last, so the currency switches follow the four fields above. Only the from-account is
    // passed along with the test; the to-account has no say in it.
    addCurrencySwitches(description.fields, values.bcnt1, values.bcnt2, values.sotk1,
                        std::move(foreign));
    return description;
}

shell::DialogDescription describe(KhoangTk& values, const shell::DialogPlace& place) {
    // The lambda holds `place` by value because it is called after describe() has returned, when
    // the caller's reference may be gone.
    return accountRangeDialog("khoang_tk", values,
                              bookAccountCatalog(place.dataFolder, place.month),
                              [place](std::string_view code) {
                                  return isForeignAccount(place.dataFolder, place.month, code);
                              });
}

}  // namespace quvel::ledger
