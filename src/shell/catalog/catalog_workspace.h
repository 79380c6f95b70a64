// The tables a catalog works on, by alias: the catalog itself and the tables its in-use tests
// and follow-ups read (the month's posting lines, the chart of accounts, the settings). A table
// is either opened here, and closed with the workspace, or lent by a caller that already holds it
// open (a form whose lookup list works on its own TK).
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/period.h"
#include "platform/base/status.h"
#include "platform/table/record_layout.h"
#include "platform/table/table.h"

namespace quvel::shell {

// Where the catalogs live: the data folder and the working month.
struct CatalogPlace {
    std::filesystem::path dataFolder;
    data::Period period{1, 2000};
};

struct Session;
// The place of the running program: its data folder and its working month.
Result<CatalogPlace> catalogPlace(const Session& session);

class CatalogWorkspace {
public:
    // The month's table of the layout's family (TK052007.DBF for TK).
    Status openPeriod(std::string_view alias, const CatalogPlace& place,
                      const table::RecordLayout& layout, table::OpenMode mode);
    // A table that serves every month (NHOMDM.DBF).
    Status openPlain(std::string_view alias, const CatalogPlace& place,
                     const table::RecordLayout& layout, table::OpenMode mode);
    // The catalog itself, for writing; the caller's table when it lends one.
    Status openCatalog(std::string_view alias, table::Table* lent, const CatalogPlace& place,
                       const table::RecordLayout& layout, bool perMonth);
    // The working month's voucher tables under the given aliases (kHeadersAlias ...), for
    // reading.
    Status openVouchers(const CatalogPlace& place, std::initializer_list<std::string_view> aliases);
    // Requires: `table` outlives the workspace.
    void borrow(std::string_view alias, table::Table& table);

    table::Table* find(std::string_view alias) const;  // null when no such alias
    // Ok, or the error of the first table opened here that holds a value that is not a number
    // or a date (they open all the same, so that it can be typed again), naming the file, the
    // row and the field.
    Status badValue() const;
    // Requires: the alias is open.
    table::Table& at(std::string_view alias) const { return *find(alias); }

private:
    Status keep(std::string_view alias, const std::filesystem::path& file,
                const table::RecordLayout& layout, table::OpenMode mode);

    std::vector<std::pair<std::string, table::Table*>> m_aliases;
    std::vector<std::unique_ptr<table::Table>> m_owned;
};

// Whether some visible row of `table` satisfies `condition`; the current row stays where it was.
bool anyRowWhere(table::Table& table, const table::RowPredicate& condition);

// A row whose field holds exactly these bytes (compare fields of the same width).
table::RowPredicate fieldEquals(std::string_view field, std::string value);

// The month's voucher tables (CT, CTCT, HDDR, HDDV) that the catalogs' in-use tests read, opened
// for reading under these aliases.
inline constexpr std::string_view kHeadersAlias = "CT";
inline constexpr std::string_view kLinesAlias = "CTCT";
inline constexpr std::string_view kSalesAlias = "DR";
inline constexpr std::string_view kPurchasesAlias = "DV";

}  // namespace quvel::shell
