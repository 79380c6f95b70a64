#include "ledger/book_dialog_variables.h"

#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::ledger {

shell::RangeVariable textVariable(const char* name, std::string& value, int width) {
    shell::RangeVariable variable;
    variable.name = name;
    variable.kind = shell::RangeVariable::Kind::Text;
    variable.width = width;
    variable.text = &value;
    return variable;
}

shell::RangeVariable codeVariable(const char* name, std::string& value,
                                  const shell::LookupCatalog& catalog) {
    shell::RangeVariable variable;
    variable.name = name;
    variable.kind = shell::RangeVariable::Kind::Code;
    variable.width = catalog.width;
    variable.text = &value;
    variable.catalog = catalog;
    return variable;
}

std::string switchWord(std::string_view flag) {
    return text::trimmed(flag) == "C" ? text::vni("Coù") : text::vni("Khoâng");
}

}  // namespace quvel::ledger
