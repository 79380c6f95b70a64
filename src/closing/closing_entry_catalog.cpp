/*
 * Describes the closing-entry table to the shared catalog pattern and opens it for editing. The
 * definition carries the texts, the columns and the callbacks that refuse a repeated pair or a
 * blank note. Opening the catalog prepares a workspace first, then hands it to the pattern
 * together with that definition.
 */
#include "closing/closing_entry_catalog.h"

#include "closing/closing_entry_table.h"
#include "data/account_code.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::closing {

namespace {

using shell::CatalogKey;
using shell::CatalogNote;

// Same debit account, and an existing credit account that begins with the new one; each code
// without its trailing blanks, the edited row left out.
bool repeatsPair(table::Table& btkc, const CatalogKey& key, uint32_t edited) {
    // The test runs one way only: with 511/9111 stored, a new 511/911 is refused, but with 511/911
    // stored, a new 511/9111 passes. The walk moves the table's cursor and leaves it on the match
    // or at the end.
    for (btkc.goTop(); !btkc.eof(); btkc.skip(1)) {
        if (btkc.recno() == edited) continue;
        if (data::isSameAccount(btkc.getString("tkno"), key[0]) &&
            data::liesUnder(btkc.getString("tkco"), key[1]))
            return true;
    }
    return false;
}

}  // namespace

std::string closingNoteWord(std::string_view loaikc) {
    // Only trailing blanks are dropped, so a note with a leading blank matches neither constant
    // and gives an empty word.
    const std::string note = text::trimRight(loaikc);
    if (note == kBusinessResult) return text::vni("Keát quûa kinh doanh");
    if (note == kProductionCost) return text::vni("Giaù thaønh saûn xuaát");
    return {};
}

shell::CatalogDefinition buttoankcDefinition() {
    shell::CatalogDefinition d;
    d.name = "buttoankc_DanhMuc";
    // The definition keeps a pointer and no copy, so the layout must outlive it.
    d.layout = &closingEntryLayout();
    d.alias = std::string(kClosingEntryAlias);
    d.keyFields = {"tkno", "tkco"};
    d.keyOrder = closingPairOrder();
    d.trimLeadingBlanks = false;
    d.title = text::tcvn3("Danh môc bót to¸n kÕt chuyÓn tù ®éng (F2-Thªm | F3-Söa  | F8-Xãa  )");
    d.addCaption = text::tcvn3("Thªm bót to¸n míi");
    d.editCaption = text::tcvn3("Söa bót to¸n");
    d.columns = {
        {"tkno", text::vni("TK Nôï"), ""},
        {"tkco", text::vni("TK Coù"), ""},
        {"diengiai", text::vni("Dieãn giaûi"), ""},
        {"loaikc", text::vni("Ghi chuù"), ""},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp ñoái öùng taøi khoaûn");
    d.duplicateNote = text::vni("Ñoái öùng taøi khoaûn ñaõ coù trong danh muïc");
    d.isDuplicate = repeatsPair;
    d.copiedOnAdd = {"tkno", "tkco", "diengiai"};
    // Only a blank note is refused; any other text passes, even one closingNoteWord has no word
    // for.
    d.checkFields = [](shell::CatalogWorkspace&, const shell::RecordVariables& v) -> CatalogNote {
        if (text::trimmed(v.text("loaikc")).empty()) return text::vni("Chöa nhaäp ghi chuù! ");
        return std::nullopt;
    };
    d.deleteQuestion = [](const CatalogKey& key) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa buùt toaùn taøi khoaûn ") +
               text::trimmed(key[0]) + "/" + text::trimRight(key[1]) + text::vni(" khoâng?");
    };
    return d;
}

Result<std::unique_ptr<shell::CatalogPattern>> openButtoankcCatalog(
    const shell::CatalogPlace& place, Prompter& prompter) {
    auto ws = std::make_unique<shell::CatalogWorkspace>();
    // A failed open returns its own status before any pattern exists, and the workspace is
    // released on the way out.
    if (Status opened =
            ws->openCatalog(kClosingEntryAlias, nullptr, place, closingEntryLayout(), false);
        !opened)
        return opened;
    return std::make_unique<shell::CatalogPattern>(buttoankcDefinition(), std::move(ws), prompter);
}

}  // namespace quvel::closing
