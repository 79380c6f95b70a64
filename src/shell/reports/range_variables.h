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
#include "shell/reports/range_dialogs.h"

namespace quvel::shell {

// Where the dialogs' code fields look their codes up: the data folder and the working month.
struct RangePlace {
    std::filesystem::path dataFolder;
    data::Period month{1, data::kFirstYear};
};

struct RangeVariable {
    enum class Kind {
        Text,  // month, year: as typed, blank-padded to `width`
        Date,  // dd/mm/yyyy
        Code,  // a catalog code, stored in VNI, blank-padded to the catalog's key width
    };
    std::string name;
    Kind kind = Kind::Text;
    int width = 0;                     // Text
    std::string* text = nullptr;       // Text, Code
    Date* date = nullptr;              // Date
    LookupCatalog catalog;             // Code
    std::string* shownName = nullptr;  // Code: the name box beside it, when it has one
};

// The three kinds of variable, for the rangeVariables overloads of every dialog: a text of
// `width` characters (a month, a year, a "C"/"K" switch), a date, a code looked up in `catalog`
// (with the name box it fills, when it has one).
RangeVariable textVariable(const char* name, std::string& value, int width = 1);
RangeVariable dateVariable(const char* name, Date& value);
RangeVariable codeVariable(const char* name, std::string& value, LookupCatalog catalog,
                           std::string* shownName = nullptr);

std::vector<RangeVariable> rangeVariables(KhoangThang& values, const RangePlace& place);
std::vector<RangeVariable> rangeVariables(KhoangNgay& values, const RangePlace& place);
std::vector<RangeVariable> rangeVariables(KhoangNgay1tk& values, const RangePlace& place);
std::vector<RangeVariable> rangeVariables(KhoangKhNt& values, const RangePlace& place);
std::vector<RangeVariable> rangeVariables(Khoang01KhNt& values, const RangePlace& place);
std::vector<RangeVariable> rangeVariables(KhoangKh1& values, const RangePlace& place);
std::vector<RangeVariable> rangeVariables(KhoangTk1& values, const RangePlace& place);
std::vector<RangeVariable> rangeVariables(KhoangNhom& values, const RangePlace& place);

// The variable names of the dialog whose result struct is `Values`, in the dialog's order.
template <class Values>
std::vector<std::string> rangeVariableNames() {
    Values values;
    std::vector<std::string> names;
    for (const RangeVariable& variable : rangeVariables(values, RangePlace{}))
        names.push_back(variable.name);
    return names;
}

}  // namespace quvel::shell
