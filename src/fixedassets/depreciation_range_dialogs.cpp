/*
 * Describes the range dialogs of the depreciation reports and finds the bounds they start from. A
 * describe overload ties the members of a values struct to dialog fields, built from a few shared
 * helpers: one for a single code field, others for the pairs that recur. The catalogs decide which
 * table a field looks its codes up in, and primeBounds reads the same catalogs, so the starting
 * bounds and the lookup lists agree. A caller primes the bounds first and then has the dialog
 * asked.
 */
#include "fixedassets/depreciation_range_dialogs.h"

#include "data/catalog_tables.h"
#include "data/fixed_asset_tables.h"
#include "data/stock_book_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::fixedassets {

namespace {

using shell::DialogField;
using shell::LookupCatalog;
using shell::LookupList;
using shell::LookupLists;

constexpr int kGoodsGroupWidth = 15;  // manhom of NHOMDM
constexpr int kItemWidth = 15;        // masp of NLTH

// The layout is kept by address, so it must outlive the catalog; pass one that lives as long as
// the program, never a local. An empty `name` means the catalog has no names to show.
LookupCatalog catalogOf(const std::filesystem::path& file, const table::RecordLayout& layout,
                        const char* tag, const char* key, const char* name, int width) {
    return {file, &layout, tag, key, name, width, shell::LookupVariant::Short};
}

// A code field over `catalog` with its label (VNI unless told) and lookup list; the name box
// `nameBox` and the member `shown` it fills when the catalog has names.
DialogField codeRow(const char* name, std::string& code, const LookupCatalog& catalog,
                    LookupList LookupLists::*list, const char* label, std::string* shown,
                    const char* nameBox, bool digits, text::Code labelCode = text::Code::Vni) {
    DialogField field =
        shell::shownAs(shell::codeField(name, code, catalog, shown),
                       labelCode == text::Code::Vni ? text::vni(label) : text::tcvn3(label),
                       labelCode, list, nameBox ? nameBox : "");
    // `digits` suits codes made of digits alone, such as groups and file numbers. Asset and item
    // codes pass false, and for them the upper-case setting matters.
    field.digitsOnly = digits;
    field.upperCase = true;
    return field;
}

// The asset-group pair over NHOMTSDM, names in txtNhom1 and txtNhom2.
void addGroupPair(std::vector<DialogField>& fields, const std::filesystem::path& folder,
                  std::string& manhom1, std::string& manhom2, std::string& tennhom1,
                  std::string& tennhom2) {
    // Both fields share one catalog and differ in the member, label and name box they use. The
    // name boxes are fixed, so a dialog can hold this pair once.
    const LookupCatalog groups = assetGroupCatalog(folder);
    fields.push_back(codeRow("manhom1", manhom1, groups, &LookupLists::assetGroups,
                             "Töø maõ nhoùm taøi saûn:", &tennhom1, "txtNhom1", true));
    fields.push_back(codeRow("manhom2", manhom2, groups, &LookupLists::assetGroups,
                             "Ñeán maõ nhoùm taøi saûn:", &tennhom2, "txtNhom2", true));
}

// The asset-file pair over `files` (no names).
void addFilePair(std::vector<DialogField>& fields, const LookupCatalog& files, std::string& mahoso1,
                 std::string& mahoso2) {
    fields.push_back(codeRow("mahoso1", mahoso1, files, &LookupLists::assetFiles,
                             "Töø maõ hoà sô:", nullptr, nullptr, true));
    fields.push_back(codeRow("mahoso2", mahoso2, files, &LookupLists::assetFiles,
                             "Ñeán maõ hoà sô:", nullptr, nullptr, true));
}

// Uses the same field name as the first of a file pair, with a label that speaks of one file
// instead of a lower bound.
DialogField singleFile(std::string& mahoso1, const LookupCatalog& files) {
    return codeRow("mahoso1", mahoso1, files, &LookupLists::assetFiles, "Maõ hoà sô:", nullptr,
                   nullptr, true);
}

// A report's key pair (its two fields, labels and lookup list over `catalog`, the names in
// txtTen1 and txtTen2) followed by the asset-group pair.
struct KeyPair {
    const char* name1;
    const char* name2;
    const char* label1;
    const char* label2;
    // Member pointer that picks the lookup list out of LookupLists, so one helper can serve
    // departments, asset codes and methods.
    LookupList LookupLists::*list;
    bool digits;
};

// Fields are added in the order they appear in the description: the key pair first, then the
// groups. The many string references are alike in type, so swapping two arguments still compiles
// and ties a field to the wrong member.
shell::DialogDescription keyAndGroups(const char* dialog, const KeyPair& key,
                                      const LookupCatalog& catalog, std::string& code1,
                                      std::string& code2, std::string& name1, std::string& name2,
                                      const std::filesystem::path& folder, std::string& manhom1,
                                      std::string& manhom2, std::string& tennhom1,
                                      std::string& tennhom2) {
    std::vector<DialogField> fields = {
        codeRow(key.name1, code1, catalog, key.list, key.label1, &name1, "txtTen1", key.digits),
        codeRow(key.name2, code2, catalog, key.list, key.label2, &name2, "txtTen2", key.digits)};
    addGroupPair(fields, folder, manhom1, manhom2, tennhom1, tennhom2);
    return shell::dialog(dialog, std::move(fields));
}

}  // namespace

// Blanks are trimmed before the comparison, the case is not folded: "C" takes the files in, while
// "c", "K" and a blank leave them out.
bool takesFullyDepreciated(std::string_view tatca) { return text::trimmed(tatca) == "C"; }

// Goes through the same test as the selection, so the word beside the box cannot contradict what
// the report will take.
std::string fullyDepreciatedWord(std::string_view tatca) {
    return takesFullyDepreciated(tatca) ? text::vni("Coù") : text::vni("Khoâng");
}

LookupCatalog departmentCatalog(const std::filesystem::path& dataFolder) {
    return catalogOf(table::resolveTableFile(dataFolder, "BOPHAN.DBF"), data::departmentLayout(),
                     "MABOPHAN", "mabophan", "tenbophan", kDepartmentWidth);
}

LookupCatalog assetGroupCatalog(const std::filesystem::path& dataFolder) {
    return catalogOf(table::resolveTableFile(dataFolder, "NHOMTSDM.DBF"), data::assetGroupLayout(),
                     "MANHOM", "manhom", "tennhom", kAssetGroupWidth);
}

LookupCatalog assetCodeCatalog(const std::filesystem::path& dataFolder) {
    return catalogOf(table::resolveTableFile(dataFolder, "TSCD.DBF"), data::assetCodeLayout(),
                     "MATSCD", "matscd", "tentscd", kAssetCodeWidth);
}

LookupCatalog methodCatalog(const std::filesystem::path& dataFolder) {
    return catalogOf(table::resolveTableFile(dataFolder, "PPKH.DBF"),
                     data::depreciationMethodLayout(), "MAPPKH", "mappkh", "tenppkh", kMethodWidth);
}

// The month is part of the file name, so each month has its own catalog. The gathered register
// below has one fixed file whatever the month.
LookupCatalog monthAssetFileCatalog(const std::filesystem::path& dataFolder, data::Period month) {
    return catalogOf(data::periodFile(dataFolder, "KHTS", month), data::assetRegisterLayout(),
                     "MAHOSO", "mahoso", "", kAssetFileWidth);
}

LookupCatalog rangeAssetFileCatalog(const std::filesystem::path& dataFolder) {
    return catalogOf(table::resolveTableFile(dataFolder, "KHTSTH.DBF"),
                     data::consolidatedRegisterLayout(), "MAHOSO", "mahoso", "", kAssetFileWidth);
}

LookupCatalog goodsGroupLookupCatalog(const std::filesystem::path& dataFolder) {
    return catalogOf(table::resolveTableFile(dataFolder, "NHOMDM.DBF"), data::goodsGroupLayout(),
                     "manhom", "manhom", "tennhom", kGoodsGroupWidth);
}

LookupCatalog rangeItemLookupCatalog(const std::filesystem::path& dataFolder) {
    return catalogOf(table::resolveTableFile(dataFolder, "NLTH.DBF"), data::stockRangeItemsLayout(),
                     "MASP", "masp", "tensp", kItemWidth);
}

// Takes the catalog's outer codes and, where the first is blank, looks for the first real one.
// With the codes blank, "01" and "05" the bounds come back as "01" and "05".
Status primeBounds(const LookupCatalog& catalog, std::string& first, std::string& last) {
    auto bounds = shell::catalogBounds(catalog);
    if (!bounds) return bounds.status();
    first = bounds->first;
    last = bounds->last;
    // Two cases need no search: a first code that is filled, and a blank last one. Blank codes
    // sort first, so a blank last code means that there is no real code to find and both bounds
    // stay blank.
    if (!text::trimmed(first).empty() || text::trimmed(last).empty()) return Status::ok();
    // A row without a code sorts first; it is no code (the reports delete such rows once the
    // dialog is accepted), and a blank first bound would select nothing.
    auto opened = table::Table::open(catalog.file, catalog.layout);
    if (!opened) return opened.status();
    table::Table& t = **opened;
    // The order must be set before going to the top. In plain record order the first filled code
    // met need not be the lowest.
    if (Status ordered = t.setOrder(catalog.tag); !ordered) return ordered;
    // Trimming serves the test alone; the bound takes the code as the table gives it, so its
    // padding is kept. The search stops at the first hit, which is the lowest code in this order.
    for (t.goTop(); !t.eof(); t.skip())
        if (std::string code = t.getString(catalog.keyField); !text::trimmed(code).empty()) {
            first = std::move(code);
            break;
        }
    return t.close();
}

// The braces fill KeyPair by position: field names, labels, lookup list, digits. The two names and
// the two labels are plain strings, so a change of member order in KeyPair would go unnoticed by
// the compiler.
shell::DialogDescription describe(KhoangBophan& values, const shell::DialogPlace& place) {
    return keyAndGroups("khoang_bophan",
                        {"mabophan1", "mabophan2", "Töø maõ boä phaän:", "Ñeán maõ boä phaän:",
                         &LookupLists::departments, true},
                        departmentCatalog(place.dataFolder), values.mabophan1, values.mabophan2,
                        values.tenbophan1, values.tenbophan2, place.dataFolder, values.manhom1,
                        values.manhom2, values.tennhom1, values.tennhom2);
}

shell::DialogDescription describe(KhoangHoso1& values, const shell::DialogPlace& place) {
    std::vector<DialogField> fields;
    // The file list comes from the register of the month the dialog is opened in, so `place.month`
    // must be the working month.
    addFilePair(fields, monthAssetFileCatalog(place.dataFolder, place.month), values.mahoso1,
                values.mahoso2);
    DialogField tatca = shell::textField(
        "tatca", values.tatca, 1, text::vni("Bao goàm caû hoà sô ñaõ khaáu hao heát (C/K):"));
    // The word is worked out from the typed text without any catalog. It always has a value, so a
    // blank or unknown entry shows the word for no and does not leave the box without one.
    tatca.word = [](std::string_view typed) {
        return std::optional<std::string>(fullyDepreciatedWord(typed));
    };
    tatca.wordBox = "txtTatca";
    tatca.wordWhenLeft = true;
    fields.push_back(std::move(tatca));
    addGroupPair(fields, place.dataFolder, values.manhom1, values.manhom2, values.tennhom1,
                 values.tennhom2);
    return shell::dialog("khoang_hoso1", std::move(fields));
}

// The same fields as khoang_hoso1 without the choice about fully depreciated files; a report using
// this dialog gets no answer on that point.
shell::DialogDescription describe(KhoangHoso& values, const shell::DialogPlace& place) {
    std::vector<DialogField> fields;
    addFilePair(fields, monthAssetFileCatalog(place.dataFolder, place.month), values.mahoso1,
                values.mahoso2);
    addGroupPair(fields, place.dataFolder, values.manhom1, values.manhom2, values.tennhom1,
                 values.tennhom2);
    return shell::dialog("khoang_hoso", std::move(fields));
}

shell::DialogDescription describe(KhoangHosoNt1& values, const shell::DialogPlace& place) {
    return shell::dialog("khoang_hoso_nt1",
                         {singleFile(values.mahoso1, rangeAssetFileCatalog(place.dataFolder))});
}

shell::DialogDescription describe(KhoangHosoNt& values, const shell::DialogPlace& place) {
    // Codes are looked up in the gathered register, so `place.month` plays no part and files from
    // different months of the range can be chosen. That register must have been built before the
    // dialog opens for its list to match the range.
    std::vector<DialogField> fields;
    addFilePair(fields, rangeAssetFileCatalog(place.dataFolder), values.mahoso1, values.mahoso2);
    addGroupPair(fields, place.dataFolder, values.manhom1, values.manhom2, values.tennhom1,
                 values.tennhom2);
    fields.push_back(shell::choiceField(
        "loaibc1", values.loaibc1, {kDepreciationTableKind, kAllocation142Kind, kAllocation242Kind},
        {}, {}, text::vni("Loaïi baùo caùo")));
    return shell::dialog("khoang_hoso_nt", std::move(fields));
}

// Digits is false here, unlike for departments and methods, because asset codes may hold letters.
shell::DialogDescription describe(KhoangMatscd& values, const shell::DialogPlace& place) {
    return keyAndGroups(
        "khoang_matscd",
        {"matscd1", "matscd2", "Töø maõ TSCÑ:", "Ñeán maõ TSCÑ:", &LookupLists::assetCodes, false},
        assetCodeCatalog(place.dataFolder), values.matscd1, values.matscd2, values.tentscd1,
        values.tentscd2, place.dataFolder, values.manhom1, values.manhom2, values.tennhom1,
        values.tennhom2);
}

shell::DialogDescription describe(KhoangNhomts& values, const shell::DialogPlace& place) {
    std::vector<DialogField> fields;
    addGroupPair(fields, place.dataFolder, values.manhom1, values.manhom2, values.tennhom1,
                 values.tennhom2);
    return shell::dialog("khoang_nhomts", std::move(fields));
}

shell::DialogDescription describe(KhoangPpkh& values, const shell::DialogPlace& place) {
    return keyAndGroups(
        "khoang_ppkh",
        {"mappkh1", "mappkh2", "Töø maõ PPKH:", "Ñeán maõ PPKH:", &LookupLists::methods, true},
        methodCatalog(place.dataFolder), values.mappkh1, values.mappkh2, values.tenppkh1,
        values.tenppkh2, place.dataFolder, values.manhom1, values.manhom2, values.tennhom1,
        values.tennhom2);
}

// The groups here are goods groups from their own table, so addGroupPair, which is bound to asset
// groups, cannot be used although the field and box names are the same. The item labels are typed
// in TCVN3 and the group labels in VNI, hence the extra argument on the item rows.
shell::DialogDescription describe(KhoangNhom1Nt& values, const shell::DialogPlace& place) {
    const LookupCatalog groups = goodsGroupLookupCatalog(place.dataFolder);
    const LookupCatalog items = rangeItemLookupCatalog(place.dataFolder);
    return shell::dialog(
        "khoang_nhom1_nt",
        {codeRow("manhom1", values.manhom1, groups, &LookupLists::lookupOnlyGoodsGroups,
                 "Töø maõ nhoùm:", &values.tennhom1, "txtNhom1", true),
         codeRow("manhom2", values.manhom2, groups, &LookupLists::lookupOnlyGoodsGroups,
                 "Ñeán maõ nhoùm:", &values.tennhom2, "txtNhom2", true),
         codeRow("masp1", values.masp1, items, &LookupLists::lookupOnlyItems,
                 "Tõ m· hµng:", &values.tensp1, "txtTen1", false, text::Code::Tcvn3),
         codeRow("masp2", values.masp2, items, &LookupLists::lookupOnlyItems,
                 "§Õn m· hµng:", &values.tensp2, "txtTen2", false, text::Code::Tcvn3)});
}

// The file list follows the working month in `place`, not the months typed above it: with 01 to 06
// entered while working in month 03, the list still shows the files of month 03.
shell::DialogDescription describe(KhoangThangHoso& values, const shell::DialogPlace& place) {
    return shell::dialog(
        "khoang_thang_hoso",
        {shell::monthField("th1", values.th1, text::tcvn3("Tõ th¸ng:")),
         shell::yearField("nm1", values.nm1, text::tcvn3("N¨m:")),
         shell::monthField("th2", values.th2, text::tcvn3("§Õn th¸ng:")),
         shell::yearField("nm2", values.nm2, text::tcvn3("N¨m:")),
         singleFile(values.mahoso1, monthAssetFileCatalog(place.dataFolder, place.month))});
}

}  // namespace quvel::fixedassets
