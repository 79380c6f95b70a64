#include "ledger/chitiet_cn.h"

#include "data/customer_tables.h"
#include "ledger/book_dialog_variables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/range_settings.h"

namespace quvel::ledger {

namespace {

constexpr int kDebtKindWidth = 7;

}  // namespace

Result<ChitietCn> chitietCnStart(const std::filesystem::path& dataFolder, data::Period month) {
    ChitietCn values;
    values.makh1 = values.makh2 = std::string(kCustomerCodeWidth, ' ');
    auto catalog = table::Table::open(data::periodFile(dataFolder, "KHDM", month),
                                      &data::customerLayout(), table::OpenMode::ReadOnly);
    if (!catalog) return catalog.status();
    if (Status ordered = (*catalog)->setOrder("makh"); !ordered) return ordered;
    (*catalog)->goTop();
    if (!(*catalog)->eof()) values.makh1 = (*catalog)->getString("makh");
    (*catalog)->goBottom();
    if (!(*catalog)->eof()) values.makh2 = (*catalog)->getString("makh");
    return values;
}

Status saveChitietCn(const std::filesystem::path& dataFolder, const ChitietCn& values) {
    return shell::writeSettings(dataFolder, {{"tumakh", values.makh1}, {"denmakh", values.makh2}});
}

shell::LookupCatalog bookCustomerCatalog(const std::filesystem::path& dataFolder,
                                         data::Period month) {
    return {data::periodFile(dataFolder, "KHDM", month),
            &data::customerLayout(),
            "makh",
            "makh",
            "tenkh",
            kCustomerCodeWidth,
            shell::LookupVariant::Full};
}

bool isForeignCustomer(const std::filesystem::path& dataFolder, data::Period month,
                       std::string_view makh) {
    if (text::trimmed(makh).empty()) return false;
    auto catalog = table::Table::open(data::periodFile(dataFolder, "KHDM", month),
                                      &data::customerLayout(), table::OpenMode::ReadOnly);
    if (!catalog || !(*catalog)->setOrder("makh")) return false;
    if (!(*catalog)->seek(text::padRight(makh, kCustomerCodeWidth), table::SeekMode::Exact))
        return false;
    return text::trimmed((*catalog)->getString("khnt")) == "C";
}

std::string debtKindWord(std::string_view loaicn1) {
    const std::string kind = text::trimmed(loaicn1);
    if (kind == kReceivables) return text::vni("Phaûi thu khaùch haøng");
    if (kind == kPayables) return text::vni("Phaûi traû nhaø cung caáp");
    return {};
}

std::vector<shell::RangeVariable> rangeVariables(ChitietCn& values,
                                                 const shell::RangePlace& place) {
    const shell::LookupCatalog customers = bookCustomerCatalog(place.dataFolder, place.month);
    return {textVariable("loaicn1", values.loaicn1, kDebtKindWidth),
            codeVariable("makh1", values.makh1, customers),
            codeVariable("makh2", values.makh2, customers), textVariable("bcnt1", values.bcnt1),
            textVariable("bcnt2", values.bcnt2)};
}

}  // namespace quvel::ledger
