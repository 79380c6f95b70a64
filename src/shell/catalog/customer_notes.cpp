/*
 * Defines the customer note catalog over its own table and a customer list lent by the caller. The
 * definition finds that list by alias, so openGhichuCatalog lends it under the same alias it
 * passes to ghichuDefinition. showNotesOf narrows the list separately.
 */
#include "shell/catalog/customer_notes.h"

#include "data/customer_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/customer_catalog.h"

namespace quvel::shell {

namespace {

constexpr int kCodeWidth = 15;

}  // namespace

CatalogDefinition ghichuDefinition(std::string_view customersAlias) {
    CatalogDefinition d;
    d.name = "KH_ghichu";
    d.layout = &data::notesLayout();
    d.alias = std::string(kNotesAlias);
    d.keyFields = {"makh"};
    d.keyTag = "Makh";
    // Rows with a blank makh are asset-file notes in the same table, so they must not be purged as
    // empty keys.
    d.purgeBlankKeys = false;
    d.addCaption = text::tcvn3("Thªm ghi chó");
    d.editCaption = text::tcvn3("Söa ghi chó");
    d.columns = {
        {"makh", text::vni("Maõ khaùch haøng"), ""},
        {"ghichu", text::vni("Ghi ghuù"), "", true},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp maõ khaùch haøng");
    d.duplicateNote = text::vni("Khaùch haøng ñaõ coù ghi chuù");
    d.duplicateResult = EditResult::RefusedKey;
    // The alias is copied into a string because the callback runs later, when the text behind the
    // view may be gone.
    d.onAdd = [alias = std::string(customersAlias)](CatalogWorkspace& ws, RecordVariables& m) {
        table::Table& customers = ws.at(alias);
        // A new note starts with the code of the current customer; with no current customer makh
        // is left alone.
        if (!customers.eof()) m.setText("makh", customers.getString("makh"));
    };
    d.deleteQuestion = [](const CatalogKey&) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa ghi chuù naøy khoâng ?");
    };
    return d;
}

Result<std::unique_ptr<CatalogPattern>> openGhichuCatalog(const CatalogPlace& place,
                                                          Prompter& prompter,
                                                          table::Table& customers) {
    auto ws = std::make_unique<CatalogWorkspace>();
    if (Status opened = ws->openCatalog(kNotesAlias, nullptr, place, data::notesLayout(), false);
        !opened)
        return opened;
    // The table still belongs to the caller and has to stay open while the pattern uses it.
    ws->borrow(kCustomerAlias, customers);
    return std::make_unique<CatalogPattern>(ghichuDefinition(kCustomerAlias), std::move(ws),
                                            prompter);
}

void showNotesOf(table::Table& notes, std::string_view code) {
    notes.setFilter(fieldEquals("makh", text::padRight(code, kCodeWidth)));
    // Moves off a row the new filter may exclude, onto the first matching note or to the end if
    // there is none.
    notes.goTop();
}

}  // namespace quvel::shell
