// The variables of every range dialog by their own names, each bound to its member of the
// dialog's result struct: how the headless runner (quvel-dataset run) answers a dialog from
// FIELD=VALUE, and the field names a program declares when it registers (rangeVariableNames).
// The names are those the dialog's inputs carry (th1, makh1, sotk1, ...); the shown-only name
// boxes (Tensp1) are no variables: they are filled from the catalog, as the form fills them. A
// new range dialog adds its overload here beside its struct.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/period.h"
#include "platform/base/date.h"
#include "shell/catalog/field_lookup.h"
#include "shell/dialogs/dialog_description.h"
#include "shell/reports/khoang_catalog.h"
#include "shell/reports/khoang_kh.h"
#include "shell/reports/khoang_ngay.h"
#include "shell/reports/khoang_thang.h"

namespace quvel::shell {

using RangePlace = DialogPlace;
using RangeVariable = DialogField;

// The three kinds of variable, for the rangeVariables overloads of every dialog: a text of
// `width` characters (a month, a year, a "C"/"K" switch), a date, a code looked up in `catalog`
// (with the name box it fills, when it has one).
inline RangeVariable textVariable(const char* name, std::string& value, int width = 1) {
    return textField(name, value, width);
}
inline RangeVariable dateVariable(const char* name, Date& value) { return dateField(name, value); }
inline RangeVariable codeVariable(const char* name, std::string& value, LookupCatalog catalog,
                                  std::string* shownName = nullptr) {
    return codeField(name, value, std::move(catalog), shownName);
}


// The variable names of the dialog whose result struct is `Values`, in the dialog's order: from
// its description where it has one, else from its rangeVariables overload.
template <class Values>
std::vector<std::string> rangeVariableNames() {
    if constexpr (requires(Values& values, const DialogPlace& place) { describe(values, place); }) {
        return dialogFieldNames<Values>();
    } else {
        Values values;
        std::vector<std::string> names;
        for (const RangeVariable& variable : rangeVariables(values, RangePlace{}))
            names.push_back(variable.name);
        return names;
    }
}

}  // namespace quvel::shell
