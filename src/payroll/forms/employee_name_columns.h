// The position catalog and the department catalog read beside a list of employees, for the
// columns that show the names of each employee's position and department in place of the codes.
#pragma once

#include <memory>
#include <string>

#include "shell/catalog/catalog_definition.h"
#include "shell/catalog/catalog_workspace.h"

namespace quvel::table {
class Table;
}

namespace quvel::payroll::forms {

class EmployeeNameColumns {
  public:
    // Opens chucvu (by MACHUCVU) and BOPHAN (by MABOPHAN) of the data folder read-only; a
    // catalog that cannot be read leaves its names blank.
    explicit EmployeeNameColumns(const shell::CatalogPlace& place);
    ~EmployeeNameColumns();

    // The name of the row's position (`tenchucvu` of its `machucvu`) and of its department
    // (`tenbophan` of its `mabophan`), 30 characters, under the VNI `header`. Requires: this
    // outlives the columns.
    shell::CatalogColumn position(std::string header) const;
    shell::CatalogColumn department(std::string header) const;

  private:
    std::unique_ptr<table::Table> m_positions, m_departments;
};

}  // namespace quvel::payroll::forms
