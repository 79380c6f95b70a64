/*
 * Describes the catalog of statement accounts to the shared catalog pattern and adds its delete
 * step. sotkDefinition gives the pattern its key, columns and messages; openSotkCatalog makes sure
 * the table is there, opens it in a workspace and hands both to a new pattern. The delete works
 * later on that pattern's open table and takes its order tag and its question from the same
 * definition.
 */
#include "statements/statement_account_catalog.h"

#include "data/statement_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::statements {

shell::CatalogDefinition sotkDefinition() {
    shell::CatalogDefinition d;
    d.name = "SOTK_DanhMuc";
    d.layout = &data::statementAccountLayout();
    d.alias = std::string(kStatementAccountAlias);
    d.keyFields = {"sotk"};
    d.keyTag = "sotk";
    d.title = text::tcvn3("Danh môc tµi kho¶n BCTC(F2-Thªm | F3-Söa  | F8-Xãa  )");
    d.addCaption = text::tcvn3("Thªm tµi kho¶n míi");
    d.editCaption = text::tcvn3("Söa tµi kho¶n");
    d.columns = {
        {"sotk", text::vni("Soá TK"), ""},
        {"maxl", text::vni("Maõ XL"), ""},
        {"tentk", text::vni("Teân taøi khoaûn"), ""},
        {"ghichu", text::vni("Ghi chuù"), ""},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp soá taøi khoaûn");
    d.duplicateNote = text::vni("Soá taøi khoaûn ñaõ coù trong danh muïc");
    d.deleteQuestion = [](const shell::CatalogKey& key) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa taøi khoaûn ") + text::trimmed(key[0]) +
               text::vni(" khoâng?");
    };
    return d;
}

Result<std::unique_ptr<shell::CatalogPattern>> openSotkCatalog(const shell::CatalogPlace& place,
                                                               Prompter& prompter) {
    const table::RecordLayout& layout = data::statementAccountLayout();
    {
        // Opened once only to have the table made when the folder lacks it, then closed again, so
        // that openCatalog below finds a file this function no longer holds open.
        auto made = table::openOrCreate(place.dataFolder, layout, table::OpenMode::ReadOnly);
        if (!made) return made.status();
        if (Status closed = (*made)->close(); !closed) return closed;
    }
    auto ws = std::make_unique<shell::CatalogWorkspace>();
    if (Status opened = ws->openCatalog(kStatementAccountAlias, nullptr, place, layout, false);
        !opened)
        return opened;
    return std::make_unique<shell::CatalogPattern>(sotkDefinition(), std::move(ws), prompter);
}

bool SOTK_DanhMuc_Xoa(shell::CatalogPattern& catalog, std::string_view programTitle) {
    table::Table& t = catalog.table();
    // The step to the next row below follows the active order, so the key's order has to be in
    // force before the row is left.
    if (t.order() != catalog.definition().keyTag && !t.setOrder(catalog.definition().keyTag))
        return false;
    if (t.eof() || t.bof() || t.count() == 0) return false;
    if (!catalog.prompter().confirm(catalog.definition().deleteQuestion(catalog.currentKey()),
                                    programTitle))
        return false;
    // The neighbour is looked up while the row is still there: with records 7, 3 and 9 in account
    // order and the list on 3, next becomes 9, and the table goes back to 3 for the delete.
    const uint32_t deleted = t.recno();
    t.skip(1);
    const uint32_t next = t.eof() ? 0 : t.recno();
    t.go(deleted);
    if (Status removed = t.deleteCurrent(); !removed) {
        catalog.prompter().ThongBao(shell::vniNote(removed.message()), programTitle);
        return false;
    }
    // Past the end after the last row: the list shows no current row and F3 does nothing.
    if (next == 0 || !t.go(next)) {
        // The extra step is taken only when goBottom landed on a row; with none left the table is
        // at its end already.
        t.goBottom();
        if (!t.eof()) t.skip(1);
    }
    return true;
}

const std::vector<std::string>& statementCodes() {
    static const std::vector<std::string> codes = {"CDKT", "KQKD", "LCTT", "TMBC", "TKQT", "NSNN"};
    return codes;
}

}  // namespace quvel::statements
