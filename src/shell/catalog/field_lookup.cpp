/*
 * Looks up a typed code in a catalog and returns the code and name of the row where the search, or
 * the list shown after it, ends. lookupInCatalog wraps lookupCode with opening, ordering and
 * closing the table, while catalogBounds reads the two ends of the same order. The result is
 * copied out as strings before the close, so it does not depend on the table.
 */
#include "shell/catalog/field_lookup.h"

#include <system_error>

#include "platform/text/compare.h"

namespace quvel::shell {

namespace {

LookupChoice choiceOf(const table::Table& catalog, const LookupCatalog& spec, bool listShown) {
    LookupChoice choice;
    choice.listShown = listShown;
    // An empty catalog gives a blank choice, yet listShown still tells whether the list was run.
    if (catalog.eof()) return choice;
    choice.code = catalog.getString(spec.keyField);
    if (!spec.nameField.empty()) choice.name = text::trimRight(catalog.getString(spec.nameField));
    return choice;
}

}  // namespace

LookupChoice lookupCode(table::Table& catalog, const LookupCatalog& spec, std::string_view typed,
                        const LookupList& list) {
    switch (positionForLookup(catalog, typed, spec.width, spec.kind, spec.blankOpensNothing,
                              spec.keyField)) {
        case LookupOutcome::StayEmpty:
            return LookupChoice{};
        case LookupOutcome::Found:
            return choiceOf(catalog, spec, false);
        case LookupOutcome::OpenList:
            break;
    }
    // The list reports its choice by moving the table's current row, which is read afterwards.
    // Without a list function the row set by the lookup is the result.
    if (list) list(catalog);
    return choiceOf(catalog, spec, true);
}

Result<LookupChoice> lookupInCatalog(const LookupCatalog& spec, std::string_view typed,
                                     const LookupList& list) {
    const auto mode = spec.kind == LookupVariant::Short ? table::OpenMode::ReadOnly
                                                     : table::OpenMode::ReadWrite;
    auto opened = table::Table::open(spec.file, spec.layout, mode);
    if (!opened) return opened.status();
    table::Table& catalog = **opened;
    if (Status ordered = catalog.setOrder(spec.tag); !ordered) return ordered;
    LookupChoice choice = lookupCode(catalog, spec, typed, list);
    // Closed explicitly so that a failing close is returned as an error in place of the choice.
    if (Status closed = catalog.close(); !closed) return closed;
    return choice;
}

Result<CodeBounds> catalogBounds(const LookupCatalog& spec) {
    CodeBounds bounds;
    std::error_code missing;
    // The error code overload does not throw; a file that cannot be checked is treated like a
    // missing one and gives empty bounds.
    if (!std::filesystem::exists(spec.file, missing)) return bounds;
    auto opened = table::Table::open(spec.file, spec.layout, table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& catalog = **opened;
    if (Status ordered = catalog.setOrder(spec.tag); !ordered) return ordered;
    catalog.goTop();
    if (!catalog.eof()) bounds.first = catalog.getString(spec.keyField);
    // With a single row both ends are that row, so first and last are equal.
    catalog.goBottom();
    if (!catalog.eof()) bounds.last = catalog.getString(spec.keyField);
    if (Status closed = catalog.close(); !closed) return closed;
    return bounds;
}

}  // namespace quvel::shell
