/*
 * Describes the add/edit forms of three fixed-asset catalogs and puts each to three uses: a
 * catalog program of its own, a lookup list over a table the caller has open, and a field lookup
 * that answers with a code and its name. For each catalog the three uses share one form function
 * and one open function, so a change to either reaches them all. The asset code form itself uses
 * the group lookup, so it needs the host where the other two forms do not.
 */
#include "fixedassets/forms/asset_catalog_programs.h"

#include "data/fixed_asset_tables.h"
#include "fixedassets/asset_catalogs.h"
#include "platform/text/literal.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/code_name.h"
#include "shell/catalog/forms/catalog_programs.h"

namespace quvel::fixedassets::forms {

using shell::CatalogPattern;
using shell::CatalogPlace;
using shell::LookupVariant;
using shell::ProgramHost;
using shell::forms::FormDescription;
using shell::forms::FormField;
using shell::forms::LookupAnswer;

namespace {

FormField textField(std::string variable, std::string label, int width, bool upper = false) {
    FormField f;
    f.variable = std::move(variable);
    f.label = std::move(label);
    f.width = width;
    f.upper = upper;
    return f;
}

// Fixes the width at 2, which suits both codes entered through it, manhom and mappkh.
FormField digitsField(std::string variable, std::string label) {
    FormField f = textField(std::move(variable), std::move(label), 2);
    f.digitsOnly = true;
    return f;
}

// The search of a field lookup over the catalog's key field.
shell::forms::LookupPositioning searchOf(const table::RecordLayout& layout, const char* keyField,
                                         std::string_view typed, LookupVariant variant) {
    // The typed text is copied into the closure because the view's characters may be gone when the
    // search runs. The layout is held by reference and the key field by pointer, so both must
    // outlive the closure.
    return [&layout, keyField, typed = std::string(typed), variant](table::Table& t) {
        // The field definition is dereferenced without a check, so keyField must name a field of
        // this very layout.
        return shell::positionForLookup(t, typed, layout.field(keyField)->width, variant, false,
                                        keyField);
    };
}

}  // namespace

FormDescription assetGroupForm() {
    FormDescription description;
    description.keyVariable = "manhom";
    description.fields = {digitsField("manhom", text::vni("Maõ nhoùm:")),
                          textField("tennhom", text::vni("Teân nhoùm:"), 60)};
    return description;
}

// The labels here are TCVN3 bytes, while those of the other two forms are VNI. Each field
// therefore carries its own label code; a field added here with a TCVN3 label needs the same
// setting.
FormDescription methodForm() {
    FormDescription description;
    description.keyVariable = "mappkh";
    FormField code = digitsField("mappkh", text::tcvn3("M· ph¬ng ph¸p"));
    code.labelCode = text::Code::Tcvn3;
    FormField name = textField("tenppkh", text::tcvn3("Tªn ph¬ng ph¸p"), 40);
    name.labelCode = text::Code::Tcvn3;
    description.fields = {code, name};
    return description;
}

// Both closures of the group field hold the host by reference, so the description must not be used
// after the host is gone.
FormDescription assetCodeForm(const ProgramHost& host) {
    FormDescription description;
    description.keyVariable = "matscd";
    // Two wide, like the manhom key of assetGroupForm; the two widths have to change together.
    FormField group = textField("manhom", text::vni("Nhoùm TSCÑ:"), 2);
    group.kind = FormField::Kind::Lookup;
    // Leaving this field can open the group list, with its own add/edit form, on top of the form
    // being filled in.
    group.lookup = [&host](const std::string& typed) { return lookUpAssetGroup(host, typed); };
    group.echo = [&host](const std::string& code) {
        // The catalog place is worked out afresh on each echo. A place that cannot be had and a
        // code without a name both give an empty echo, with no message.
        auto place = shell::catalogPlace(host.context.session);
        return place ? shell::codeName(*place,
                                       {&data::assetGroupLayout(), "MANHOM", "manhom", "tennhom"},
                                       code)
                           .value_or("")
                     : std::string();
    };
    description.fields = {textField("matscd", text::vni("Maõ TSCÑ:"), 15, true),
                          textField("tentscd", text::vni("Teân TSCÑ:"), 60),
                          textField("dvt", text::vni("Ñvt:"), 9), group};
    return description;
}

void NHOM_DanhMucts_Browse(const ProgramHost& host, table::Table& groups) {
    shell::forms::lookupModeBrowse(host, groups, &openAssetGroupCatalog,
                                   [](CatalogPattern&) { return assetGroupForm(); });
}

void ppkh_DanhMuc_Browse(const ProgramHost& host, table::Table& methods) {
    shell::forms::lookupModeBrowse(host, methods, &openMethodCatalog,
                                   [](CatalogPattern&) { return methodForm(); });
}

// The form callback captures the host, unlike those of the two lists above, because the group
// field of the asset code form looks up through it.
void TSCD_DanhMuc_Browse(const ProgramHost& host, table::Table& codes) {
    shell::forms::lookupModeBrowse(host, codes, &openAssetCodeCatalog,
                                   [&host](CatalogPattern&) { return assetCodeForm(host); });
}

// Neither an open function nor a form is passed, which is what keeps this list from adding or
// editing. The title is converted from TCVN3 here, while the column captions are handed over as
// VNI bytes.
void assetFileLookupList(const ProgramHost& host, table::Table& files) {
    shell::forms::lookupOnlyList(host, files, "MAHOSO",
                                 ui::screenText(text::Code::Tcvn3, text::tcvn3("Danh môc hå s¬ tµi s¶n")),
                                 {{"mahoso", text::vni("Maõ hoà sô"), ""},
                                  {"matscd", text::vni("Maõ TSCÑ"), ""},
                                  {"tentscd", text::vni("Teân TSCÑ"), ""},
                                  {"mabophan", text::vni("Boä phaän"), ""}});
}

// Sets four entries of the lists and leaves the others as they were. The copies are taken during
// this call, so the host must already have its window and keys by then.
void addAssetLookupLists(const ProgramHost& host, shell::LookupLists& lists) {
    // Each list holds a copy of the host: it needs the window and the keys, not the lists.
    lists.assetGroups = [host](table::Table& groups) { NHOM_DanhMucts_Browse(host, groups); };
    lists.methods = [host](table::Table& methods) { ppkh_DanhMuc_Browse(host, methods); };
    lists.assetCodes = [host](table::Table& codes) { TSCD_DanhMuc_Browse(host, codes); };
    lists.assetFiles = [host](table::Table& files) { assetFileLookupList(host, files); };
}

// The typed text reaches the lookup only inside the search closure. The name field passed beside
// the form, tennhom here, is the one whose value comes back as the answer's name.
std::optional<LookupAnswer> lookUpAssetGroup(const ProgramHost& host, std::string_view typed) {
    return shell::forms::lookUpCode(
        host, &openAssetGroupCatalog, assetGroupForm(), "tennhom",
        searchOf(data::assetGroupLayout(), "manhom", typed, LookupVariant::Contains));
}

std::optional<LookupAnswer> lookUpMethod(const ProgramHost& host, std::string_view typed) {
    return shell::forms::lookUpCode(
        host, &openMethodCatalog, methodForm(), "tenppkh",
        searchOf(data::depreciationMethodLayout(), "mappkh", typed, LookupVariant::Contains));
}

// Searches with the Full variant where the group and the method use Contains. The complete form is
// passed along, so a code added from the list gets the group lookup as well.
std::optional<LookupAnswer> lookUpAssetCode(const ProgramHost& host, std::string_view typed) {
    return shell::forms::lookUpCode(
        host, &openAssetCodeCatalog, assetCodeForm(host), "tentscd",
        searchOf(data::assetCodeLayout(), "matscd", typed, LookupVariant::Full));
}

// The catalog is opened by a callback that receives the place, so this function never handles a
// missing place itself.
void nhom_danhmuc_ts(const ProgramHost& host) {
    shell::forms::runCatalogProgram(
        host,
        [&](const CatalogPlace& place) { return openAssetGroupCatalog(place, host.context.prompter); },
        [](CatalogPattern&) { return assetGroupForm(); });
}

void ppkh_danhmuc(const ProgramHost& host) {
    shell::forms::runCatalogProgram(
        host, [&](const CatalogPlace& place) { return openMethodCatalog(place, host.context.prompter); },
        [](CatalogPattern&) { return methodForm(); });
}

void tscd_danhmuc(const ProgramHost& host) {
    shell::forms::runCatalogProgram(
        host,
        [&](const CatalogPlace& place) { return openAssetCodeCatalog(place, host.context.prompter); },
        [&](CatalogPattern&) { return assetCodeForm(host); });
}

void registerAssetCatalogs(ProgramHost& host) {
    shell::forms::registerHostPrograms(host, {
                                                 {"nhom_danhmuc_ts", nhom_danhmuc_ts},
                                                 {"ppkh_danhmuc", ppkh_danhmuc},
                                                 {"tscd_danhmuc", tscd_danhmuc},
                                             });
}

}  // namespace quvel::fixedassets::forms
