/*
 * Supplies list columns that show a name where the employee row holds a code. The constructor
 * opens the two catalogs, and each column seeks the row's code in its catalog whenever its text is
 * asked for. The columns keep plain pointers to tables owned by the object.
 */
#include "payroll/forms/employee_name_columns.h"

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"

namespace quvel::payroll::forms {

namespace {

constexpr int kNameWidth = 30;

// Gives null when the file cannot be opened or the order cannot be set, since the later seek by
// code relies on that order.
std::unique_ptr<table::Table> openNames(const shell::CatalogPlace& place,
                                        const table::RecordLayout& layout, const char* tag) {
    auto opened =
        table::Table::open(table::resolveTableFile(place.dataFolder, layout.stem + ".DBF"), &layout,
                           table::OpenMode::ReadOnly);
    if (!opened || !(*opened)->setOrder(tag)) return nullptr;
    return std::move(opened.value());
}

shell::CatalogColumn nameColumn(std::string header, table::Table* names, const char* codeField,
                                const char* nameField) {
    shell::CatalogColumn column{codeField, std::move(header), ""};
    column.width = kNameWidth;
    // The null test precedes the seek, so an unopened catalog gives blanks. The seek moves the
    // catalog's current row, never the employee's. The field names are kept as pointers, so pass
    // string literals.
    column.value = [names, codeField, nameField](const table::Table& employees) -> std::string {
        const std::string code = employees.getString(codeField);
        if (!names || text::trimmed(code).empty() || !names->seek(code, table::SeekMode::Exact))
            return {};
        return names->getString(nameField);
    };
    return column;
}

}  // namespace

EmployeeNameColumns::EmployeeNameColumns(const shell::CatalogPlace& place)
    : m_positions(openNames(place, data::positionLayout(), "MACHUCVU")),
      m_departments(openNames(place, data::departmentLayout(), "MABOPHAN")) {}

// Defined here because the header only declares table::Table, and deleting the owned tables needs
// the full type.
EmployeeNameColumns::~EmployeeNameColumns() = default;

shell::CatalogColumn EmployeeNameColumns::position(std::string header) const {
    return nameColumn(std::move(header), m_positions.get(), "machucvu", "tenchucvu");
}

shell::CatalogColumn EmployeeNameColumns::department(std::string header) const {
    return nameColumn(std::move(header), m_departments.get(), "mabophan", "tenbophan");
}

}  // namespace quvel::payroll::forms
