/*
 * Describes the edit form for the closing entries' catalog and runs that catalog as a maintenance
 * list under a registered command name. The command opens the account catalog first, because the
 * form's two account fields look numbers up in it, then the entries' own catalog, and hands both
 * to the list through the form.
 */
#include "closing/forms/closing_commands.h"

#include "closing/closing_entry_catalog.h"
#include "platform/text/literal.h"
#include "shell/catalog/account_catalog.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/catalog/forms/catalog_programs.h"
#include "shell/program_run.h"

namespace quvel::closing::forms {

namespace {

using shell::forms::FormDescription;
using shell::forms::FormField;

FormField textField(const char* variable, const char* labelVni, int width, bool upper = false) {
    FormField field;
    field.variable = variable;
    field.label = text::vni(labelVni);
    field.width = width;
    field.upper = upper;
    return field;
}

}  // namespace

// The lookup holds references to host and accounts, so both must outlive the returned description.
// The debit and credit fields are changed through pointers before they are copied into the field
// list; a later change to the locals would not reach the form.
FormDescription buttoankcForm(const shell::ProgramHost& host, shell::CatalogPattern& accounts) {
    FormDescription description;
    description.heading = text::vni("CAÙC BUÙT TOAÙN KEÁT CHUYEÅN TÖÏ ÑOÄNG");
    description.keyVariable = "tkno";
    auto lookup = [&host, &accounts](const std::string& typed) {
        return shell::forms::runFieldLookup(host, accounts, shell::forms::taikhoanForm(), typed,
                                            "tentk", shell::LookupVariant::Full);
    };
    FormField debit = textField("tkno", "Taøi khoaûn nôï:", 8, true);
    FormField credit = textField("tkco", "Taøi khoaûn coù:", 8);
    for (FormField* account : {&debit, &credit}) {
        account->kind = FormField::Kind::Lookup;
        account->lookup = lookup;
    }
    FormField note = textField("loaikc", "Ghi chuù:", 4, true);
    note.kind = FormField::Kind::Choice;
    note.choices = {std::string(kBusinessResult), std::string(kProductionCost)};
    note.echo = [](const std::string& value) { return closingNoteWord(value); };
    description.fields = {debit, credit, textField("diengiai", "Dieãn giaûi:", 60), note};
    return description;
}

void buttoankctd_danhmuc(const shell::ProgramHost& host) {
    const shell::ProgramRun run(host.context);
    if (!run.month()) return (void)shell::tellFailure(host.context, run.month().status());
    const shell::CatalogPlace place{host.context.session.ddata1, *run.month()};
    auto accounts = shell::openTaikhoanCatalog(place, host.context.prompter);
    if (!accounts) return (void)shell::tellFailure(host.context, accounts.status());
    (*accounts)->setProgramTitle(host.context.session.m_tenct);
    auto opened = openButtoankcCatalog(place, host.context.prompter);
    if (!opened) return (void)shell::tellFailure(host.context, opened.status());
    shell::CatalogPattern& catalog = **opened;
    catalog.setProgramTitle(host.context.session.m_tenct);
    // A failed purge is shown but the list still opens, unlike the failures above, which end the
    // command.
    if (Status purged = catalog.purgeBlankKeys(); !purged)
        (void)shell::tellFailure(host.context, purged);
    const FormDescription form = buttoankcForm(host, **accounts);
    // Waiting here keeps the form and both catalogs, locals of this function, alive while the list
    // uses them.
    shell::forms::X_Browse(host, catalog, form, shell::ListMode::Maintenance)->wait();
}

void registerClosingCommands(shell::ProgramHost& host) {
    // The command keeps a pointer to the host, which must therefore live as long as the registry
    // can run it.
    const shell::ProgramHost* h = &host;
    host.context.registry.add(shell::CommandKind::Program, "buttoankctd_danhmuc",
                              [h] { buttoankctd_danhmuc(*h); });
}

}  // namespace quvel::closing::forms
