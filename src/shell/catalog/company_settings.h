// The company settings that the settings form edits in place: the fields of the settings row it
// shows, in the form's order, and the rule for storing each one as the user leaves it. Only a
// valid value is stored: a closing day from 0 to 31, an account that is a leaf account of the
// working month's chart, a goods group that is in the catalog; anything else leaves the stored
// value as it was and says why.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/decimal.h"
#include "shell/catalog/catalog_definition.h"
#include "shell/session.h"

namespace quvel::table {
class Table;
}

namespace quvel::shell {

enum class SettingEntry {
    Text,     // `width` characters
    Digits,   // two digits
    Rate,     // picture "99.99"
    Account,  // an account of the chart
    Group,    // a goods group, with the group lookup
    Choice,   // "C" or "K"
};

struct SettingField {
    std::string_view field;
    std::string_view label;  // shown VNI
    SettingEntry entry = SettingEntry::Text;
    int width = 0;           // characters of a text entry
};

// The fields of the form CauHinh, in its order.
const std::vector<SettingField>& cauHinhFields();

// What the checks read: the working month's chart (tag sotk) and the goods groups (tag manhom).
struct SettingCatalogs {
    table::Table* accounts = nullptr;
    table::Table* groups = nullptr;
};

// Writes a typed text (VNI bytes) or number into the settings row; a refusal or a failed write
// comes back as a VNI note and changes nothing.
CatalogNote storeSettingText(table::Table& settings, const SettingField& field,
                             std::string_view bytes, const SettingCatalogs& catalogs);
CatalogNote storeSettingNumber(table::Table& settings, const SettingField& field,
                               text::Decimal value);

// The OK of the form: the four company variables from the stored name, address, tax code and
// telephone, without their blanks at either end.
void takeCompanyParticulars(const table::Table& settings, Session& session);

}  // namespace quvel::shell
