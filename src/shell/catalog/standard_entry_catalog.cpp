/*
 * Describes the standard entries, keyed by a debit and credit account pair, to the generic catalog
 * code and opens them together with the month's posting lines. The definition's in-use test reads
 * those lines from the workspace under kLinesAlias, so a workspace used with this definition must
 * have them open.
 */
#include "shell/catalog/standard_entry_catalog.h"

#include "data/catalog_tables.h"
#include "data/voucher_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::shell {

CatalogDefinition buttoanDefinition() {
    CatalogDefinition d;
    d.name = "Buttoan_DanhMuc";
    d.layout = &data::standardEntryLayout();
    d.alias = std::string(kStandardEntryAlias);
    d.keyFields = {"tkno", "tkco"};
    d.keyOrder = data::accountPairOrder();
    d.trimLeadingBlanks = false;
    d.title = text::tcvn3("Danh môc bót to¸n (F2-Thªm | F3-Söa  | F8-Xãa  )");
    d.addCaption = text::tcvn3("Thªm bót to¸n míi");
    d.editCaption = text::tcvn3("Söa bót to¸n");
    d.columns = {
        {"tkno", text::vni("TK Nôï"), ""},
        {"tkco", text::vni("TK Coù"), ""},
        {"diengiai", text::vni("Dieãn giaûi"), ""},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp ñoái öùng taøi khoaûn");
    d.duplicateNote = text::vni("Ñoái öùng taøi khoaûn ñaõ coù trong danh muïc");
    d.copiedOnAdd = {"tkno", "tkco", "diengiai"};
    auto used = [](CatalogWorkspace& ws, const CatalogKey& key) -> CatalogNote {
        // Both fields are compared as raw stored bytes, so the key must carry the fields' padding.
        // The sides are not interchangeable: the key 111/131 matches a line with debit 111 and
        // credit 131, but not one with debit 131 and credit 111.
        auto pair = [debit = key[0], credit = key[1]](const table::RecordView& row) {
            return row.raw("tkno") == debit && row.raw("tkco") == credit;
        };
        if (anyRowWhere(ws.at(kLinesAlias), pair))
            return text::vni("Ñoái öùng taøi khoaûn ñaõ coù maët trong chöùng töø");
        return std::nullopt;
    };
    // One test guards both actions, so a rename and a delete are refused for the same lines with
    // the same note.
    d.inUseOnRename = used;
    d.inUseOnDelete = used;
    d.deleteQuestion = [](const CatalogKey& key) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa buùt toaùn taøi khoaûn ") +
               text::trimmed(key[0]) + "/" + text::trimRight(key[1]) + text::vni(" khoâng?");
    };
    return d;
}

Result<std::unique_ptr<CatalogPattern>> openButtoanCatalog(const CatalogPlace& place,
                                                           Prompter& prompter) {
    auto ws = std::make_unique<CatalogWorkspace>();
    if (Status opened = ws->openCatalog(kStandardEntryAlias, nullptr, place,
                                        data::standardEntryLayout(), false);
        !opened)
        return opened;
    // This has to succeed before the pattern exists, because the in-use test looks the lines up by
    // this alias.
    if (Status opened = ws->openVouchers(place, {kLinesAlias}); !opened) return opened;
    // The lines take the same account pair order that the definition gives the catalog as its
    // keyOrder.
    ws->at(kLinesAlias).setTemporaryOrder(data::accountPairOrder());
    return std::make_unique<CatalogPattern>(buttoanDefinition(), std::move(ws), prompter);
}

}  // namespace quvel::shell
