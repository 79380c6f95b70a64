/*
 * Runs the catalog programs and code lookups by joining a CatalogPattern, a FormDescription and a
 * CatalogList. runCatalogProgram() opens a catalog for the run's month, X_Browse() puts a list
 * with its keys over it, and X_F3() opens the form for one record. A lookup uses the same list in
 * lookup mode, and the row the table stands on afterwards is the answer. Key commands hold
 * references to the host and the catalog, so both must outlive the list. The registration
 * functions at the end make the programs callable by name.
 */
#include "shell/catalog/forms/catalog_programs.h"

#include "data/account_code.h"
#include "data/customer_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/account_catalog.h"
#include "shell/catalog/activity_catalog.h"
#include "shell/catalog/customer_catalog.h"
#include "shell/catalog/customer_notes.h"
#include "shell/catalog/department_catalog.h"
#include "shell/catalog/goods_group_catalog.h"
#include "shell/catalog/help_topic_catalog.h"
#include "shell/catalog/standard_entry_catalog.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/catalog/forms/department_programs.h"
#include "shell/catalog/forms/cau_hinh_form.h"
#include "shell/forms/resource_images.h"
#include "shell/program_run.h"

namespace quvel::shell::forms {

namespace {

using Kind = FormField::Kind;

// Twelve digits without decimals for the first, nine digits and two decimals for the second.
const char* const kMoney = "999,999,999,999";
const char* const kForeign = "999,999,999.99";

// Two encodings are in use side by side: catalog and window titles are TCVN3, labels and data are
// VNI. Decoding with the wrong one gives wrong letters.
QString tcvn3Text(std::string_view bytes) { return ui::screenText(text::Code::Tcvn3, bytes); }
QString vniText(std::string_view bytes) { return ui::screenText(text::Code::Vni, bytes); }

// Shares its name with the namespace text. A name before "::" is looked up only among namespaces,
// types and templates, so text::vni still finds the namespace.
FormField text(std::string variable, const char* label, int width, bool upper = false) {
    FormField f;
    f.variable = std::move(variable);
    f.label = text::vni(label);
    f.width = width;
    f.upper = upper;
    return f;
}

FormField number(std::string variable, const char* label, const char* picture) {
    FormField f;
    f.kind = Kind::Number;
    f.variable = std::move(variable);
    f.label = text::vni(label);
    f.picture = picture;
    return f;
}

// A "C"/"K" flag whose box shows "Coù" for C and "Khoâng" otherwise.
FormField yesNo(std::string variable, const char* label) {
    FormField f;
    f.kind = Kind::Choice;
    f.variable = std::move(variable);
    f.label = text::vni(label);
    f.choices = {"C", "K"};
    f.echo = [](const std::string& value) {
        return text::vni(text::trimRight(value) == "C" ? "Coù" : "Khoâng");
    };
    return f;
}

// The code is kept in the variable dvnt, whose three bytes hold a code such as "USD". The flag
// must name a choice field of the same form that offers "C"; without such a field, leaving the
// currency box sets nothing.
FormField currency(const char* label, std::string flag) {
    FormField f = text("dvnt", label, 3);
    f.kind = Kind::Currency;
    f.flagVariable = std::move(flag);
    return f;
}

// The place of a run: the data folder and the month the frame read.
Result<CatalogPlace> placeOf(const ProgramRun& run) {
    if (!run.month()) return run.month().status();
    return CatalogPlace{run.context().session.ddata1, *run.month()};
}

}  // namespace

// Builds the list without showing it; the caller calls wait(). The form description is copied into
// the key commands, while the host and the catalog are only referred to.
std::unique_ptr<CatalogList> X_Browse(const ProgramHost& host, CatalogPattern& catalog,
                                      const FormDescription& form, ListMode mode, const QString& title,
                                      bool small) {
    if (Status started = catalog.startList(mode); !started)
        (void)tellFailure(host.context, started);
    const CatalogDefinition& d = catalog.definition();
    auto list = std::make_unique<CatalogList>(catalog.table(),
                                              title.isEmpty() ? tcvn3Text(d.title) : title,
                                              d.columns, *host.keys, host.context.prompter,
                                              host.mainWindow, small);
    // A plain pointer for the commands, as the owning one is returned to the caller. The commands
    // are kept inside the list itself, so they do not outlast what they point to.
    CatalogList* shown = list.get();
    list->bindKey(QKeyCombination(Qt::Key_F2), [&host = host, &catalog, form, shown] {
        X_F3(host, catalog, form, EditMode::Add, shown);
    });
    list->bindKey(QKeyCombination(Qt::Key_F3), [&host = host, &catalog, form, shown] {
        X_F3(host, catalog, form, EditMode::Edit, shown);
    });
    // Only maintenance can delete. In lookup mode Enter closes the list instead, and the
    // highlighted row remains the table's current row.
    if (mode == ListMode::Maintenance) {
        list->bindKey(QKeyCombination(Qt::Key_F8), [&catalog, shown] {
            catalog.remove();
            shown->refresh();
        });
    } else {
        list->bindKey(QKeyCombination(Qt::Key_Return), [shown] { shown->accept(); });
    }
    return list;
}

void noteListOfRow(const ProgramHost& host, CatalogPattern& notes, FormDescription form,
                   const QString& title, const QString& objectName) {
    // The callback has to refresh a list that does not exist yet, so it captures this variable by
    // reference and the variable is filled in below. wait() returns before the variable goes out
    // of scope, so the reference holds while the list is open.
    CatalogList* shown = nullptr;
    form.onRefused = [&notes, &shown](EditResult) {
        // After a refusal the notes go back to their first row, and the refresh makes the grid
        // follow.
        notes.table().goTop();
        if (shown) shown->refresh();
    };
    auto list = X_Browse(host, notes, form, ListMode::Maintenance, title, true);
    shown = list.get();
    list->setObjectName(objectName);
    list->setWindowIcon(programIcon(host.context.session));
    list->wait();
}

// Adds or edits one record, over the list when there is one and over the main window otherwise.
// When beginEdit() gives no record, no form opens and the list is left as it is.
void X_F3(const ProgramHost& host, CatalogPattern& catalog, const FormDescription& form, EditMode mode,
          CatalogList* list) {
    auto edit = catalog.beginEdit(mode);
    if (!edit) return;
    {
        // The inner block ends the form first and the key suspension after it, both before the
        // catalog and the list are brought up to date.
        auto suspended = host.keys->suspend();
        CatalogForm dialog(*edit, form, [&catalog](CatalogEdit& e) { return catalog.save(e); },
                           host.context.prompter,
                           list ? static_cast<QWidget*>(list) : host.mainWindow);
        dialog.exec();
    }
    // Runs after a cancelled form as well as after a saved one, since the result of exec() is not
    // looked at.
    catalog.afterForm();
    if (list) list->refresh();
}

FormDescription taikhoanForm() {
    FormDescription description;
    description.keyVariable = "sotk";
    FormField kind;
    kind.kind = Kind::Choice;
    kind.variable = "maxl";
    kind.label = text::vni("Maõ xöû lyù:");
    kind.choices = {parentKind(), leafKind()};
    // A value that is not exactly the parent kind is shown as the leaf kind.
    kind.echo = [](const std::string& value) {
        return data::isParentKindExactly(value) ? parentKind() : leafKind();
    };
    // Some labels occur twice; the variable and the picture tell the amounts apart, as with sdno
    // and sdnont. The currency entry and the tknt choice belong together: leaving dvnt with "USD"
    // sets tknt to "C" and its box to "Coù", and leaving it blank unsets the choice.
    description.fields = {
        text("sotk", "Soá taøi khoaûn:", 8, true),
        text("tentk", "Teân taøi khoaûn:", 60),
        number("sdno", "Soá dö nôï:", kMoney),
        number("sdco", "Soá dö coù:", kMoney),
        kind,
        currency("Soá dö ngoaïi teä:", "tknt"),
        number("sdnont", "Soá dö nôï:", kForeign),
        number("sdcont", "Soá dö coù:", kForeign),
        yesNo("tknt", "Taøi khoaûn ngoaïi teä:"),
    };
    return description;
}

// The eight balances share four labels. The first four use the whole-number picture, the four
// whose variables end in nt the one with decimals. As on the account form, the currency entry
// drives a yes/no field, here khnt, so the two must stay in the same form.
FormDescription khForm() {
    FormDescription description;
    description.keyVariable = "makh";
    description.fields = {
        text("makh", "Maõ khaùch haøng:", 15, true),
        // The entries take no more than the table's fields hold.
        text("tenkh", "Teân khaùch haøng:", 60),
        text("diachi", "Ñòa chæ:", 60),
        text("mst", "Maõ soá thueá:", 16),
        text("dienthoai", "Ñieän thoaïi:", 25),
        number("sdno131", "Soá dö nôï 131:", kMoney),
        number("sdco131", "Soá dö coù 131:", kMoney),
        number("sdno331", "Soá dö nôï 331:", kMoney),
        number("sdco331", "Soá dö coù 331:", kMoney),
        number("sdno131nt", "Soá dö nôï 131:", kForeign),
        number("sdco131nt", "Soá dö coù 131:", kForeign),
        number("sdno331nt", "Soá dö nôï 331:", kForeign),
        number("sdco331nt", "Soá dö coù 331:", kForeign),
        currency("Soá dö ngoaïi teä:", "khnt"),
        yesNo("khnt", "Khaùch haøng ngoaïi teä:"),
    };
    return description;
}

// The rate's picture "99" has room for two digits and no decimals.
FormDescription nhomForm() {
    FormDescription description;
    description.keyVariable = "manhom";
    description.fields = {
        text("manhom", "Maõ nhoùm haøng:", 15, true),
        text("tennhom", "Teân nhoùm haøng:", 25),
        number("ts", "Thueá suaát (%):", "99"),
    };
    return description;
}

FormDescription hoatdongForm() {
    FormDescription description;
    description.keyVariable = "mahd";
    FormField code = text("mahd", "Maõ hoaït ñoäng:", 2);
    // The code stays a text even though only digits are accepted, so "05" is stored as "05" and
    // not as the number 5.
    code.digitsOnly = true;
    description.fields = {code, text("tenhd", "Teân hoaït ñoäng:", 60)};
    return description;
}

// The lookup in the returned description refers to the host and the account catalog, so both must
// live as long as a form made from it. No echo is set, so the name boxes start blank and are
// filled by a lookup. After a refused key the focus goes to diengiai, the last box, not to the
// accounts.
FormDescription buttoanForm(const ProgramHost& host, CatalogPattern& accounts) {
    FormDescription description;
    description.heading = text::vni("DANH MUÏC BUÙT TOAÙN");
    description.keyVariable = "diengiai";
    auto lookup = [&host = host, &accounts](const std::string& typed) {
        return runFieldLookup(host, accounts, taikhoanForm(), typed, "tentk", LookupVariant::Full);
    };
    // Both accounts are upper-cased alike, so a pair cannot be stored twice in two cases.
    for (auto [variable, label] : {std::pair{"tkno", "Taøi khoaûn nôï:"}, std::pair{"tkco", "Taøi khoaûn coù:"}}) {
        FormField account = text(variable, label, 8, true);
        account.kind = Kind::Lookup;
        account.lookup = lookup;
        description.fields.push_back(account);
    }
    description.fields.push_back(text("diengiai", "Dieãn giaûi:", 45));
    return description;
}

FormDescription mucForm() {
    FormDescription description;
    description.keyVariable = "muc";
    description.fields = {text("muc", "Muïc", 10), text("tieude", "Tieâu ñeà", 80)};
    return description;
}

// The only box is read-only, so the form hands back the code it was opened with; the user can
// accept or cancel but not type. Any refusal puts the focus back on that box.
FormDescription ghichuForm() {
    FormDescription description;
    description.keyVariable = "makh";
    description.keyOnEveryRefusal = true;
    FormField code = text("makh", "Maõ khaùch haøng:", 15);
    code.readOnly = true;
    description.fields = {code};
    return description;
}

// Searches by the catalog's first key field, so the definition must have at least one. The field's
// width goes to the positioning, or 0 when the layout does not know the field. The function passed
// on refers to local variables, which is enough because it is called before this one returns.
std::optional<LookupAnswer> runFieldLookup(const ProgramHost& host, CatalogPattern& catalog,
                                           const FormDescription& form, std::string_view typed,
                                           std::string_view nameField, LookupVariant variant,
                                           bool onlyWhenNotEmpty) {
    const std::string& keyField = catalog.definition().keyFields.front();
    const table::FieldDef* def = catalog.definition().layout->field(keyField);
    return runFieldLookup(host, catalog, form, nameField, [&](table::Table& t) {
        return positionForLookup(t, typed, def ? def->width : 0, variant, onlyWhenNotEmpty,
                                 keyField);
    });
}

// Puts the table in lookup mode, lets the given function find a row, opens the list if that
// function asks for it, and reads the answer from the row the table then stands on.
std::optional<LookupAnswer> runFieldLookup(const ProgramHost& host, CatalogPattern& catalog,
                                           const FormDescription& form,
                                           std::string_view nameField,
                                           const LookupPositioning& position) {
    table::Table& t = catalog.table();
    if (Status started = catalog.startList(ListMode::Lookup); !started) {
        (void)tellFailure(host.context, started);
        return std::nullopt;
    }
    const std::string& keyField = catalog.definition().keyFields.front();
    const LookupOutcome outcome = position(t);
    // No answer at all, which makes the form leave its code and name boxes untouched.
    if (outcome == LookupOutcome::StayEmpty) return std::nullopt;
    // Any other outcome skips the list and takes the row that the positioning has found.
    if (outcome == LookupOutcome::OpenList) {
        auto suspended = host.keys->suspend();
        // The temporary list lives until the end of this statement, thus for the whole wait. How
        // it was closed is not asked: the current row counts in each case.
        X_Browse(host, catalog, form, ListMode::Lookup)->wait();
    }
    // Without a current row the answer is empty strings rather than no answer, so a form clears
    // both the code and the name.
    if (t.eof() || t.bof()) return LookupAnswer{};
    return LookupAnswer{t.getString(keyField), text::trimRight(t.getString(nameField))};
}

// Opens the catalog for a single lookup and closes it on return. The answer consists of strings of
// its own, so it stays valid after the catalog is gone.
std::optional<LookupAnswer> lookUpCode(const ProgramHost& host, const LentCatalogOpener& open,
                                       const FormDescription& form, std::string_view nameField,
                                       const LookupPositioning& position) {
    auto place = catalogPlace(host.context.session);
    if (!place) {
        host.context.prompter.ThongBao1(vniNote(place.message()), kRefusalNoteMode);
        return std::nullopt;
    }
    // The null pointer says that no open table is lent, whereas lookupModeBrowse() passes the
    // caller's.
    auto catalog = open(*place, host.context.prompter, nullptr);
    if (!catalog) {
        host.context.prompter.ThongBao1(vniNote(catalog.message()), kRefusalNoteMode);
        return std::nullopt;
    }
    (*catalog)->setProgramTitle(host.context.session.m_tenct);
    return runFieldLookup(host, **catalog, form, nameField, position);
}

// Shows the first four columns of the customer definition, which must therefore have at least that
// many.
void KH_DanhMuc_tracuu(const ProgramHost& host, table::Table& customers) {
    const CatalogDefinition d = khDefinition();
    lookupOnlyList(host, customers, "makh", tcvn3Text(text::tcvn3("Danh môc kh¸ch hµng")),
               {d.columns.begin(), d.columns.begin() + 4});
}

// A list for choosing only: it binds Enter, but no keys to add, edit or delete. The choice is the
// row on which the caller's table is left.
void lookupOnlyList(const ProgramHost& host, table::Table& catalog, std::string_view tag,
                const QString& title, const std::vector<CatalogColumn>& columns) {
    // The order is switched only when another one is active, and it is not switched back
    // afterwards.
    if (catalog.order() != tag)
        if (Status ordered = catalog.setOrder(tag); !ordered)
            return (void)tellFailure(host.context, ordered);
    CatalogList list(catalog, title, columns, *host.keys, host.context.prompter, host.mainWindow);
    list.bindKey(QKeyCombination(Qt::Key_Return), [&list] { list.accept(); });
    list.wait();
}

void NHOM_DanhMuc_tracuu(const ProgramHost& host, table::Table& groups) {
    lookupOnlyList(host, groups, "manhom", tcvn3Text(text::tcvn3("Danh môc nhãm hµng")),
                   nhomDefinition().columns);
}

// The columns are spelled out here, while the customer and goods group lists take theirs from the
// catalog definitions.
void NL_DanhMuc_tracuu(const ProgramHost& host, table::Table& items) {
    lookupOnlyList(host, items, "MASP", tcvn3Text(text::tcvn3("Danh môc hµng ho¸")),
                   {{"masp", text::vni("Maõ haøng"), ""},
                    {"tensp", text::vni("Teân haøng"), ""},
                    {"dvt", text::vni("Ñvt"), ""},
                    {"manhom", text::vni("Nhoùm"), ""}});
}

// The common course of the maintenance programs. Failing to find the place or to open the catalog
// ends the program with a message; a bad value or a failed purge is reported and the list opens
// all the same.
void runCatalogProgram(const ProgramHost& host, const CatalogOpener& open,
                       const std::function<FormDescription(CatalogPattern&)>& form, bool small) {
    // Declared first so that it is destroyed last, after the list and the catalog are closed.
    const ProgramRun run(host.context);
    auto place = placeOf(run);
    // When the place is missing, the opener is not called and the place's status is passed on, so
    // one test below covers both failures.
    auto opened = place ? open(place.value()) : Result<std::unique_ptr<CatalogPattern>>(place.status());
    if (!opened) return (void)tellFailure(host.context, opened.status());
    CatalogPattern& catalog = *opened.value();
    if (Status bad = catalog.workspace().badValue(); !bad) (void)tellFailure(host.context, bad);
    catalog.setProgramTitle(host.context.session.m_tenct);
    // Done before the list is built, so that it does not open on rows about to be removed.
    if (Status purged = catalog.purgeBlankKeys(); !purged) (void)tellFailure(host.context, purged);
    // Called only once the catalog is open; buttoan_danhmuc() depends on this order.
    const FormDescription description = form(catalog);
    X_Browse(host, catalog, description, ListMode::Maintenance, {}, small)->wait();
}

// Lends the caller's open table to the catalog pattern instead of opening another. Nothing is
// returned: the position of the table afterwards is the only result. A title, when given, replaces
// the one from the definition.
void lookupModeBrowse(const ProgramHost& host, table::Table& catalog, const LentCatalogOpener& open,
                      const std::function<FormDescription(CatalogPattern&)>& form,
                      const std::optional<QString>& title) {
    auto place = catalogPlace(host.context.session);
    if (!place) return host.context.prompter.ThongBao1(place.message(), kRefusalNoteMode);
    auto pattern = open(*place, host.context.prompter, &catalog);
    if (!pattern) return host.context.prompter.ThongBao1(pattern.message(), kRefusalNoteMode);
    // Declared after the pattern and before the list, so on return the list goes first, then the
    // keys come back, and the pattern is closed last.
    auto suspended = host.keys->suspend();
    auto list = X_Browse(host, **pattern, form(**pattern), ListMode::Lookup);
    if (title) list->setWindowTitle(*title);
    list->wait();
}

namespace {

// The catalog's own list in lookup mode over the dialog's open table.
template <class MakeForm>
LookupList lookupModeList(const ProgramHost& host, LentCatalogOpener open, MakeForm makeForm) {
    // Captures by value, because the returned function is called after this one has ended.
    return [host, open, makeForm](table::Table& catalog) {
        lookupModeBrowse(host, catalog, open, [makeForm](CatalogPattern&) { return makeForm(); });
    };
}

}  // namespace

// The functions may capture by reference here and in the programs below, since runCatalogProgram()
// returns only after the list has closed.
void taikhoan_danhmuc(const ProgramHost& host) {
    runCatalogProgram(host, [&](const CatalogPlace& place) { return openTaikhoanCatalog(place, host.context.prompter); },
               [](CatalogPattern&) { return taikhoanForm(); });
}

void KH_danhmuc(const ProgramHost& host) {
    runCatalogProgram(host, [&](const CatalogPlace& place) { return openKhCatalog(place, host.context.prompter); },
               [](CatalogPattern&) { return khForm(); });
}

void nhom_danhmuc(const ProgramHost& host) {
    runCatalogProgram(host, [&](const CatalogPlace& place) { return openNhomCatalog(place, host.context.prompter); },
               [](CatalogPattern&) { return nhomForm(); });
}

void hoatdong_danhmuc(const ProgramHost& host) {
    runCatalogProgram(host,
               [&](const CatalogPlace& place) { return openHoatdongCatalog(place, host.context.prompter); },
               [](CatalogPattern&) { return hoatdongForm(); });
}

void giupdo(const ProgramHost& host) {
    // The last argument asks for the smaller list window.
    runCatalogProgram(host, [&](const CatalogPlace& place) { return openMucCatalog(place, host.context.prompter); },
               [](CatalogPattern&) { return mucForm(); }, true);
}

void buttoan_danhmuc(const ProgramHost& host) {
    // Declared outside the call because two functions share it: the opener fills it, and the
    // form's lookups refer to it until the list closes.
    std::unique_ptr<CatalogPattern> accounts;
    runCatalogProgram(
        host,
        [&](const CatalogPlace& place) -> Result<std::unique_ptr<CatalogPattern>> {
            // If the chart of accounts cannot be opened, its status ends the program before the
            // entries are opened.
            auto chart = openTaikhoanCatalog(place, host.context.prompter);
            if (!chart) return chart.status();
            accounts = std::move(chart.value());
            accounts->setProgramTitle(host.context.session.m_tenct);
            return openButtoanCatalog(place, host.context.prompter);
        },
        [&](CatalogPattern&) { return buttoanForm(host, *accounts); });
}

// Shows two lists, one over the other: the customers, and on Enter the notes of the current
// customer. The notes catalog is opened once, before the first list, and serves each Enter in
// turn.
void KH_ghichu(const ProgramHost& host) {
    const ProgramRun run(host.context);
    {
        auto place = placeOf(run);
        auto customers = place ? table::Table::open(data::periodFile(place->dataFolder, "KHDM", place->period),
                                                    &data::customerLayout())
                               : Result<std::unique_ptr<table::Table>>(place.status());
        // Customers opened means that the place was found too, so place.value() below is valid.
        if (customers && (*customers)->setOrder("makh")) {
            table::Table& kh = **customers;
            auto notes = openGhichuCatalog(place.value(), host.context.prompter, kh);
            if (!notes) {
                (void)tellFailure(host.context, notes.status());
            } else {
                CatalogPattern& gc = *notes.value();
                gc.setProgramTitle(host.context.session.m_tenct);
                const CatalogDefinition d = khDefinition();
                CatalogList list(kh, tcvn3Text(text::tcvn3(
                                         "Danh môc kh¸ch hµng (Enter-CËp nhËt ghi chó kh¸ch hµng)")),
                                 {d.columns.begin(), d.columns.begin() + 4}, *host.keys,
                                 host.context.prompter, host.mainWindow);
                list.bindKey(QKeyCombination(Qt::Key_Return), [&] {
                    // With no current customer there is nothing to show notes for, so Enter does
                    // nothing.
                    if (kh.eof() || kh.bof() || kh.count() == 0) return;
                    showNotesOf(gc.table(), kh.getString("makh"));
                    const QString title =
                        tcvn3Text(text::tcvn3("CËp nhËt ghi chó kh¸ch hµng ")) +
                        vniText(text::trimmed(kh.getString("makh"))) + QStringLiteral(": ") +
                        vniText(text::trimmed(kh.getString("tenkh"))) +
                        tcvn3Text(text::tcvn3("  (F2-Thªm |  F8-Xãa | Double-click chØnh söa"));
                    // Filled in after the list is built, as in noteListOfRow(), because the
                    // callback must exist before the list does.
                    CatalogList* shown = nullptr;
                    FormDescription form = ghichuForm();
                    form.onRefused = [&gc, &shown](EditResult) {
                        gc.table().goTop();
                        if (shown) shown->refresh();
                    };
                    auto noteList = X_Browse(host, gc, form, ListMode::Maintenance, title, true);
                    shown = noteList.get();
                    noteList->wait();
                    // The notes table is used again for the next customer, so its filter is lifted
                    // once this list has closed.
                    gc.table().setFilter({});
                });
                kh.goTop();
                list.wait();
            }
        } else {
            (void)tellFailure(host.context, customers ? Status::error("KHDM: no makh order")
                                                      : customers.status());
        }
    }
}

LookupLists catalogLookupLists(const ProgramHost& host) {
    LookupLists lists;
    // Each list holds a copy of the host: it needs the window and the keys, not the lists.
    lists.customers = [host](table::Table& customers) { KH_DanhMuc_tracuu(host, customers); };
    // The lists made by lookupModeList() also let the user add and edit records with F2 and F3;
    // the tracuu ones only choose.
    lists.accounts = lookupModeList(host, &openTaikhoanCatalog, &taikhoanForm);
    lists.goodsGroups = lookupModeList(host, &openNhomCatalog, &nhomForm);
    lists.activities = lookupModeList(host, &openHoatdongCatalog, &hoatdongForm);
    lists.departments = lookupModeList(host, &openBophanCatalog, &bophanForm);
    lists.lookupOnlyGoodsGroups = [host](table::Table& groups) { NHOM_DanhMuc_tracuu(host, groups); };
    lists.lookupOnlyItems = [host](table::Table& items) { NL_DanhMuc_tracuu(host, items); };
    return lists;
}

void registerHostPrograms(ProgramHost& host,
                          std::initializer_list<std::pair<const char*, HostProgram>> programs) {
    // The commands keep a pointer to the host, not a copy, so it must outlive the registry's
    // entries, and later changes to it are seen. The program itself is captured by value, since
    // the list passed in ends with the call.
    const ProgramHost* h = &host;
    for (const auto& [name, program] : programs)
        host.context.registry.add(CommandKind::Program, name, [h, program] { program(*h); });
}

void registerCatalogPrograms(ProgramHost& host) {
    registerHostPrograms(host, {
                                   {"taikhoan_danhmuc", taikhoan_danhmuc},
                                   {"KH_danhmuc", KH_danhmuc},
                                   {"KH_ghichu", KH_ghichu},
                                   {"nhom_danhmuc", nhom_danhmuc},
                                   {"hoatdong_danhmuc", hoatdong_danhmuc},
                                   {"buttoan_danhmuc", buttoan_danhmuc},
                                   {"giupdo", giupdo},
                                   {"bophan_danhmuc", bophan_danhmuc},
                               });
    // CauHinh is added by hand because registerHostPrograms() registers everything as a program,
    // and this one is a form. The same rule about the host's lifetime applies.
    const ProgramHost* h = &host;
    host.context.registry.add(CommandKind::Form, "CauHinh", [h] { CauHinh(*h); });
}

}  // namespace quvel::shell::forms
