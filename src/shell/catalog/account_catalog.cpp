/*
 * Defines the chart of accounts for the shared catalog pattern and opens the tables it works on.
 * The definition is data plus hooks: the pattern calls the hooks around saves and deletes, and
 * they reach the tables through the workspace by alias. The in-use tests search the month's
 * posting lines on both the debit and the credit side, so the lines must be open in the same
 * workspace as the accounts. After a change the parent accounts are rolled up again.
 */
#include "shell/catalog/account_catalog.h"

#include "data/account_code.h"
#include "data/account_table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/parent_rollup.h"

namespace quvel::shell {

CatalogDefinition taikhoanDefinition() {
    CatalogDefinition d;
    d.name = "taikhoan_DanhMuc";
    d.layout = &data::accountLayout();
    d.alias = std::string(kAccountAlias);
    d.keyFields = {"sotk"};
    d.keyTag = "sotk";
    d.title = text::tcvn3("Danh môc tµi kho¶n (F2-Thªm | F3-Söa  | F8-Xãa  )");
    d.addCaption = text::tcvn3("Thªm tµi kho¶n míi");
    d.editCaption = text::tcvn3("Söa tµi kho¶n");
    d.columns = {
        {"sotk", text::vni("Soá TK"), ""},
        {"maxl", text::vni("Maõ XL"), ""},
        {"tentk", text::vni("Teân taøi khoaûn"), ""},
        {"sdno", text::vni("Soá dö nôï"), "999,999,999,999"},
        {"sdco", text::vni("Soá dö coù"), "999,999,999,999"},
        {"sdnont", text::vni("Soá dö nôï N.teä"), "999,999,999.99"},
        {"sdcont", text::vni("Soá dö coù N.teä"), "999,999,999.99"},
        {"dvnt", text::vni("N.teä"), ""},
        {"tknt", text::vni("TK ngoaïi teä"), ""},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp soá taøi khoaûn");
    d.duplicateNote = text::vni("Soá taøi khoaûn ñaõ coù trong danh muïc");
    // A new account starts from the current row's number, name and currency; the number must then
    // be changed, or the save meets the duplicate test.
    d.copiedOnAdd = {"sotk", "tentk", "dvnt"};
    // The kind is required. An account can be saved as a parent only if no posting line names its
    // number in tkno or tkco; a leaf passes without a search of the lines.
    d.checkFields = [](CatalogWorkspace& ws, const RecordVariables& m) -> CatalogNote {
        const std::string kind = m.text("maxl");
        if (text::trimRight(kind).empty()) return text::vni("Chöa nhaäp maõ xöû lyù!");
        if (data::isParentKindExactly(kind)) {
            const std::string number = m.text("sotk");
            table::Table& lines = ws.at(kLinesAlias);
            if (anyRowWhere(lines, fieldEquals("tkno", number)) ||
                anyRowWhere(lines, fieldEquals("tkco", number)))
                return vniNote("Tài khoản đã có định khoản, không thể là tài khoản mẹ");
        }
        return std::nullopt;
    };
    // The key tested is the old number, the one the lines would still carry after the rename. One
    // match on either side is enough to refuse, with one note for both.
    d.inUseOnRename = [](CatalogWorkspace& ws, const CatalogKey& key) -> CatalogNote {
        // key[0] is the account number, since sotk is the only key field.
        table::Table& lines = ws.at(kLinesAlias);
        if (anyRowWhere(lines, fieldEquals("tkno", key[0])) || anyRowWhere(lines, fieldEquals("tkco", key[0])))
            return text::vni("Taøi khoaûn ñaõ coù maët trong chöùng töø");
        return std::nullopt;
    };
    // Unlike the rename test, this one tells the user which side uses the account. The debit side
    // is searched first, so an account used on both sides gets the debit note.
    d.inUseOnDelete = [](CatalogWorkspace& ws, const CatalogKey& key) -> CatalogNote {
        table::Table& lines = ws.at(kLinesAlias);
        if (anyRowWhere(lines, fieldEquals("tkno", key[0])))
            return text::vni("Taøi khoaûn ñaõ coù maët trong ñònh khoaûn nôï");
        if (anyRowWhere(lines, fieldEquals("tkco", key[0])))
            return text::vni("Taøi khoaûn ñaõ coù maët trong ñònh khoaûn coù");
        return std::nullopt;
    };
    d.deleteQuestion = [](const CatalogKey& key) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa taøi khoaûn ") + keyWithoutBlanks(key) +
               text::vni(" khoâng?");
    };
    // Balances or kinds may have changed with the row, so the roll-up works on the whole account
    // table and its failure is passed back to the pattern.
    d.followUp = [](CatalogWorkspace& ws, Prompter&) { return rollUpParents(ws.at(kAccountAlias)); };
    return d;
}

Result<std::unique_ptr<CatalogPattern>> openTaikhoanCatalog(const CatalogPlace& place,
                                                            Prompter& prompter,
                                                            table::Table* lentAccounts) {
    auto ws = std::make_unique<CatalogWorkspace>();
    if (Status opened = ws->openCatalog(kAccountAlias, lentAccounts, place, data::accountLayout(), true);
        !opened)
        return opened;
    // The posting lines are opened before the pattern is built, because the hooks look them up by
    // alias. The pattern then takes over the workspace.
    if (Status opened = ws->openVouchers(place, {kLinesAlias}); !opened) return opened;
    return std::make_unique<CatalogPattern>(taikhoanDefinition(), std::move(ws), prompter);
}

}  // namespace quvel::shell
