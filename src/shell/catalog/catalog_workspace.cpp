/*
 * Gathers the tables a catalog needs and hands them out by alias. The opening methods work out a
 * file from the data folder, the layout and, for monthly tables, the period, then pass it to keep,
 * which stores the open table and registers its alias. A lent table is registered only, so its
 * lender goes on owning it. The functions at the end test and search rows for callers that must
 * not lose their place.
 */
#include "shell/catalog/catalog_workspace.h"

#include "data/voucher_tables.h"
#include "platform/text/compare.h"
#include "shell/session.h"
#include "shell/working_month.h"

namespace quvel::shell {

// Month and year are kept as texts in the session; if they give no period, that error is returned
// and no place is made.
Result<CatalogPlace> catalogPlace(const Session& session) {
    auto period = periodFromTexts(session._th, session._nm);
    if (!period) return period.status();
    return CatalogPlace{session.ddata1, period.value()};
}

Status CatalogWorkspace::openPeriod(std::string_view alias, const CatalogPlace& place,
                                    const table::RecordLayout& layout, table::OpenMode mode) {
    if (!data::isValidPeriod(place.period))
        return Status::error("the working month is not valid");
    return keep(alias, data::periodFile(place.dataFolder, layout.stem, place.period), layout, mode);
}

Status CatalogWorkspace::openPlain(std::string_view alias, const CatalogPlace& place,
                                   const table::RecordLayout& layout, table::OpenMode mode) {
    return keep(alias, table::resolveTableFile(place.dataFolder, layout.stem + ".DBF"), layout,
                mode);
}

Status CatalogWorkspace::keep(std::string_view alias, const std::filesystem::path& file,
                              const table::RecordLayout& layout, table::OpenMode mode) {
    // A catalog is where a bad value can be typed again: its tables open all the same.
    auto opened = table::Table::open(file, &layout, mode, table::BadValues::Open);
    if (!opened) return opened.status();
    // The table is held by unique_ptr, so the plain pointer registered next stays good when the
    // vector grows and moves its elements.
    m_owned.push_back(std::move(opened.value()));
    m_aliases.emplace_back(std::string(alias), m_owned.back().get());
    return Status::ok();
}

// A lent table wins: the place, the layout and perMonth are then not used, and the table keeps the
// mode its owner opened it in.
Status CatalogWorkspace::openCatalog(std::string_view alias, table::Table* lent,
                                     const CatalogPlace& place, const table::RecordLayout& layout,
                                     bool perMonth) {
    if (lent) {
        borrow(alias, *lent);
        return Status::ok();
    }
    const auto mode = table::OpenMode::ReadWrite;
    return perMonth ? openPeriod(alias, place, layout, mode) : openPlain(alias, place, layout, mode);
}

// An alias outside the list below is passed over and the result is still ok, so a later find for
// it gives null. When an open fails, the tables opened before it stay registered.
Status CatalogWorkspace::openVouchers(const CatalogPlace& place,
                                      std::initializer_list<std::string_view> aliases) {
    const std::pair<std::string_view, const table::RecordLayout*> known[] = {
        {kHeadersAlias, &data::voucherHeaderLayout()},
        {kLinesAlias, &data::postingLineLayout()},
        {kSalesAlias, &data::salesInvoiceLayout()},
        {kPurchasesAlias, &data::purchaseInvoiceLayout()},
    };
    for (std::string_view alias : aliases)
        for (const auto& [name, layout] : known)
            if (name == alias)
                if (Status opened = openPeriod(alias, place, *layout, table::OpenMode::ReadOnly);
                    !opened)
                    return opened;
    return Status::ok();
}

void CatalogWorkspace::borrow(std::string_view alias, table::Table& table) {
    m_aliases.emplace_back(std::string(alias), &table);
}

// Checks only tables opened here; lent ones are not looked at. A fault's row number of 0 means
// none was found.
Status CatalogWorkspace::badValue() const {
    for (const auto& table : m_owned)
        if (table->valueFault().recno != 0) return table->fieldStatus();
    return Status::ok();
}

// Letter case is ignored, and if an alias was registered twice the first entry is the one
// returned.
table::Table* CatalogWorkspace::find(std::string_view alias) const {
    const std::string wanted = text::upperAscii(alias);
    for (const auto& [name, table] : m_aliases)
        if (text::upperAscii(name) == wanted) return table;
    return nullptr;
}

// The predicate keeps its own copies of the name and value, so it can outlive the caller's
// strings. The comparison is by exact bytes: "11" does not equal "11" followed by two blanks.
table::RowPredicate fieldEquals(std::string_view field, std::string value) {
    return [name = std::string(field), value = std::move(value)](const table::RecordView& row) {
        return row.raw(name) == value;
    };
}

// The search moves the current row, so its number is noted first and restored whether or not a
// match is found.
bool anyRowWhere(table::Table& table, const table::RowPredicate& condition) {
    const bool atEnd = table.eof();
    const uint32_t recno = atEnd ? 0 : table.recno();
    const bool found = table.locate(condition);
    // A table that stood past its end has no row number to return to, so it is sent to the bottom
    // and one step further.
    if (atEnd) {
        table.goBottom();
        if (!table.eof()) table.skip(1);
    } else {
        table.go(recno);
    }
    return found;
}

}  // namespace quvel::shell
