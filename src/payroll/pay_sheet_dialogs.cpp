#include "payroll/pay_sheet_dialogs.h"

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "payroll/employee_code_box.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"

namespace quvel::payroll {

namespace {

using shell::DialogField;
using shell::LookupCatalog;
using shell::LookupList;
using shell::LookupLists;

// The code box of the pay sheets' dialogs, on leaving it: a code that begins with the typed text
// keeps the text as typed and shows its name; otherwise the catalog's list opens on the first
// code holding the typed text in capitals (a blank box on the first code) and the code chosen
// there is taken. The catalog is opened for the lookup (for writing: the list adds and edits
// rows) and closed again.
Result<std::optional<shell::LookupChoice>> lookUpSheetCode(const LookupCatalog& catalog,
                                                           std::string_view typed,
                                                           const LookupList& list) {
    auto opened = table::Table::open(catalog.file, catalog.layout, table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    CodeBoxTable box;
    box.tag = catalog.tag;
    box.rule = {catalog.keyField, BlankBox::OpensOnFirst, LetterCase::Capitals};
    box.nameFields = {catalog.nameField};
    box.list = list;
    auto answer = lookUpInCodeBox(**opened, typed, box);
    if (Status closed = (*opened)->close(); !closed && answer) return closed;
    return answer;
}

// One code box of a pay sheet's range: its label, its catalog and lookup list, the name box
// `nameBox` and the member it fills.
DialogField sheetCodeField(const char* name, std::string& code, const LookupCatalog& catalog,
                           LookupList LookupLists::*list, const char* label, std::string& shown,
                           const char* nameBox) {
    DialogField field = shell::shownAs(shell::codeField(name, code, catalog, &shown),
                                       text::vni(label), text::Code::Vni, list, nameBox);
    field.width = kSheetCodeWidth;
    field.upperCase = true;
    field.lookup = [catalog](std::string_view typed, const LookupList& shownList) {
        return lookUpSheetCode(catalog, typed, shownList);
    };
    return field;
}

}  // namespace

LookupCatalog departmentCodes(const std::filesystem::path& dataFolder) {
    return {table::resolveTableFile(dataFolder, "BOPHAN.DBF"), &data::departmentLayout(),
            "MABOPHAN", "mabophan", "tenbophan", 2, shell::LookupVariant::Contains};
}

LookupCatalog positionCodes(const std::filesystem::path& dataFolder) {
    return {table::resolveTableFile(dataFolder, "CHUCVU.DBF"), &data::positionLayout(),
            "MACHUCVU", "machucvu", "tenchucvu", 4, shell::LookupVariant::Contains};
}

shell::DialogDescription describe(KhoangBp& values, const shell::DialogPlace& place) {
    const LookupCatalog departments = departmentCodes(place.dataFolder);
    return shell::dialog(
        "khoang_bp",
        {sheetCodeField("mabophan1", values.mabophan1, departments, &LookupLists::departments,
                        "Töø maõ boä phaän", values.tenbophan1, "txtTennv1"),
         sheetCodeField("mabophan2", values.mabophan2, departments, &LookupLists::departments,
                        "Ñeán maõ boä phaän", values.tenbophan2, "txtTennv2")});
}

shell::DialogDescription describe(KhoangCv& values, const shell::DialogPlace& place) {
    const LookupCatalog positions = positionCodes(place.dataFolder);
    return shell::dialog(
        "khoang_cv",
        {sheetCodeField("machucvu1", values.machucvu1, positions, &LookupLists::positions,
                        "Töø maõ chöùc vuï",
                        values.tenchucvu1, "txtTennv1"),
         sheetCodeField("machucvu2", values.machucvu2, positions, &LookupLists::positions,
                        "Ñeán maõ chöùc vuï",
                        values.tenchucvu2, "txtTennv2")});
}

}  // namespace quvel::payroll
