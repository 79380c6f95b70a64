#include "ledger/chitiet_soquy.h"

#include "ledger/book_dialog_variables.h"
#include "ledger/khoang_tk.h"
#include "platform/text/compare.h"
#include "shell/reports/range_settings.h"

namespace quvel::ledger {

Result<ChitietSoquy> chitietSoquyFromSettings(const std::filesystem::path& dataFolder,
                                              CashBookKind kind) {
    auto account =
        shell::readSettingText(dataFolder, kind == CashBookKind::Cash ? "tk_thuchi" : "tk_tiengoi");
    if (!account) return account.status();
    ChitietSoquy values;
    values.sotk1 = text::trimmed(*account);
    return values;
}

Status saveChitietSoquy(const std::filesystem::path& dataFolder, const ChitietSoquy& values) {
    return shell::writeSettings(dataFolder, {{"tutk", text::trimmed(values.sotk1)}});
}

std::vector<shell::RangeVariable> rangeVariables(ChitietSoquy& values,
                                                 const shell::RangePlace& place) {
    return {codeVariable("sotk1", values.sotk1, bookAccountCatalog(place.dataFolder, place.month)),
            textVariable("bcnt1", values.bcnt1), textVariable("bcnt2", values.bcnt2)};
}

}  // namespace quvel::ledger
