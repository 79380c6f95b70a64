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
    if (text::trimmed(sotk).empty()) return false;
    auto chart = table::Table::open(data::periodFile(dataFolder, "TK", month),
                                    &data::accountLayout(), table::OpenMode::ReadOnly);
    if (!chart || !(*chart)->setOrder("sotk")) return false;
    if (!(*chart)->seek(text::padRight(sotk, kAccountWidth), table::SeekMode::Exact)) return false;
    return text::trimmed((*chart)->getString("tknt")) == "C";
}

std::vector<shell::RangeVariable> rangeVariables(KhoangTk& values, const shell::RangePlace& place) {
    const shell::LookupCatalog accounts = bookAccountCatalog(place.dataFolder, place.month);
    return {codeVariable("sotk1", values.sotk1, accounts),
            codeVariable("sotk2", values.sotk2, accounts),
            textVariable("cap1", values.cap1),
            textVariable("cap2", values.cap2),
            textVariable("bcnt1", values.bcnt1),
            textVariable("bcnt2", values.bcnt2)};
}

}  // namespace quvel::ledger
