/*
 * Finds out whether a code is held by the tables of a CodeUse list, and writes a changed code into
 * them. The test opens the tables where they lie; the carry edits staged copies and commits them
 * at the end. Both resolve a table's file through fileOf and match rows with the same fieldEquals
 * test.
 */
#include "shell/catalog/month_code_use.h"

#include <filesystem>
#include <memory>

#include "data/period.h"
#include "platform/table/table.h"
#include "shell/catalog/catalog_pattern.h"
#include "shell/staged_tables.h"

namespace quvel::shell {

namespace {

constexpr std::string_view kStagingFolder = ".code_change";

std::filesystem::path fileOf(const CatalogPlace& place, const CodeUse& use) {
    return use.plain ? table::resolveTableFile(place.dataFolder, use.layout->stem + ".DBF")
                     : data::periodFile(place.dataFolder, use.layout->stem, place.period);
}

}  // namespace

CatalogNote firstCarrying(const CatalogPlace& place, const std::vector<CodeUse>& uses,
                          const std::string& code) {
    for (const CodeUse& use : uses) {
        // The table is a local of the loop body, so it is released before the next one is opened.
        auto opened = table::Table::open(fileOf(place, use), use.layout);
        if (!opened) return vniNote(opened.message());
        if ((*opened)->locate(fieldEquals(use.field, code))) return use.note;
    }
    return std::nullopt;
}

Status carryCodeChange(const CatalogPlace& place, const std::vector<CodeUse>& uses,
                       const std::string& oldCode, const std::string& newCode) {
    auto staging = StagedTables::begin(place.dataFolder, kStagingFolder);
    if (!staging) return staging.status();
    for (const CodeUse& use : uses) {
        const std::filesystem::path file = fileOf(place, use);
        std::error_code ignored;
        if (!std::filesystem::exists(file, ignored)) continue;
        auto copy = (*staging)->stage(file);
        if (!copy) return copy.status();
        auto opened = table::Table::open(*copy, use.layout, table::OpenMode::ReadWrite);
        if (!opened) return opened.status();
        table::Table& rows = **opened;
        const table::RowPredicate holdsOld = fieldEquals(use.field, oldCode);
        // The predicate keeps looking for the old code, and each search goes on from the row just
        // rewritten.
        for (bool found = rows.locate(holdsOld); found; found = rows.continueLocate(holdsOld)) {
            Status written = rows.replace(use.field, newCode);
            // The checkpoint runs only after a successful replace; either failure returns before
            // the commit, with only staged copies edited.
            if (written) written = (*staging)->checkpoint();
            if (!written) return written;
        }
        // The copy is closed, and the outcome checked, before commit moves it into place.
        if (Status closed = rows.close(); !closed) return closed;
    }
    return (*staging)->commit();
}

}  // namespace quvel::shell
