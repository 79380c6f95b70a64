/*
 * Takes the staging fields straight from the pay-line layout, so the two cannot drift apart.
 */
#include "data/import_tables.h"

#include "data/payroll_tables.h"

namespace quvel::data {

const table::RecordLayout& payImportLayout() {
    static const table::RecordLayout layout{"BANGLUONG", payLineLayout().fields, {}};
    return layout;
}

}  // namespace quvel::data
