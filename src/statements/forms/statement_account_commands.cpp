/*
 * Sets up and runs the list of accounts used by the statements, where an entry joins an account
 * number and name with a parent or leaf kind and a statement code. Two catalogs work together: the
 * one being maintained, and the chart of accounts that the number field looks into. Choosing an
 * account there also fills the name and kind boxes of the open entry form. The catalogs are owned
 * by the command function, and the form description and key handler refer to them, so they must
 * stay open until the list closes.
 */
#include "statements/forms/statement_account_commands.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "data/account_code.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/account_catalog.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/catalog/forms/catalog_programs.h"
#include "shell/program_run.h"
#include "statements/khoang_thang_bctc.h"
#include "statements/statement_account_catalog.h"

namespace quvel::statements::forms {

namespace {

using shell::forms::CatalogForm;
using shell::forms::FormDescription;
using shell::forms::FormField;

// Gives a plain text field; sotkForm turns some of these into lookup or choice fields by changing
// the returned copy.
FormField textField(const char* variable, const char* labelVni, int width, bool upper = false) {
    FormField field;
    field.variable = variable;
    field.label = text::vni(labelVni);
    field.width = width;
    field.upper = upper;
    return field;
}

// The chart's name and kind of the chosen account into the form's name and kind boxes.
void takeNameAndKind(const std::string& name, const std::string& kind) {
    // The lookup callback has no pointer to the entry form, so the form is found as the active
    // modal window. If another kind of window is active the cast gives null and nothing is filled.
    auto* form = qobject_cast<CatalogForm*>(QApplication::activeModalWidget());
    if (!form) return;
    if (auto* box = qobject_cast<QLineEdit*>(form->field("tentk")))
        box->setText(ui::screenText(text::Code::Vni, text::trimRight(name)));
    if (auto* box = qobject_cast<QComboBox*>(form->field("maxl"))) {
        // Index 0 is the parent kind and 1 the leaf kind, matching the order of the choices in
        // sotkForm; reordering those would select the wrong kind here. A value that is not exactly
        // the parent kind counts as leaf.
        const bool parent = data::isParentKindExactly(kind);
        box->setCurrentIndex(parent ? 0 : 1);
        if (QLineEdit* echo = form->nameBox("maxl"))
            echo->setText(
                ui::screenText(text::Code::Vni, parent ? shell::parentKind() : shell::leafKind()));
    }
}

}  // namespace

// The lookup keeps references to the host and the chart catalog, so both must outlive the
// description and each form built from it.
FormDescription sotkForm(const shell::ProgramHost& host, shell::CatalogPattern& accounts) {
    FormDescription description;
    description.keyVariable = "sotk";
    FormField number = textField("sotk", "Soá taøi khoaûn:", 8, true);
    number.kind = FormField::Kind::Lookup;
    number.lookup = [&host, &accounts](const std::string& typed) {
        auto answer = shell::forms::runFieldLookup(host, accounts, shell::forms::taikhoanForm(),
                                                   typed, "tentk", shell::LookupVariant::Short);
        table::Table& chart = accounts.table();
        // The name and kind are taken only when the lookup gave an answer and the chart stands on
        // a real row. Otherwise the boxes keep what they had, and the answer is returned either
        // way.
        if (answer && !chart.eof() && !chart.bof())
            takeNameAndKind(chart.getString("tentk"), chart.getString("maxl"));
        return answer;
    };
    FormField kind = textField("maxl", "Maõ xöû lyù:", 5);
    kind.kind = FormField::Kind::Choice;
    kind.choices = {shell::parentKind(), shell::leafKind()};
    // Applies the same rule as takeNameAndKind, so a blank or unknown value is echoed as leaf.
    kind.echo = [](const std::string& value) {
        return data::isParentKindExactly(value) ? shell::parentKind() : shell::leafKind();
    };
    FormField code = textField("ghichu", "Ghi chuù:", 10, true);
    code.kind = FormField::Kind::Choice;
    code.choices = statementCodes();
    code.echo = [](const std::string& value) { return statementKindTitle(value); };
    description.fields = {number, textField("tentk", "Teân taøi khoaûn:", 60), kind, code};
    return description;
}

std::unique_ptr<shell::forms::CatalogList> SOTK_DanhMuc_Browse(const shell::ProgramHost& host,
                                                               shell::CatalogPattern& catalog,
                                                               shell::CatalogPattern& accounts) {
    auto list = shell::forms::X_Browse(host, catalog, sotkForm(host, accounts),
                                       shell::ListMode::Maintenance);
    // The handler needs the list after ownership has moved to the caller. A plain pointer serves,
    // since the handler is bound to that same list.
    shell::forms::CatalogList* shown = list.get();
    const shell::ProgramHost* h = &host;
    list->bindKey(QKeyCombination(Qt::Key_F8), [h, &catalog, shown] {
        SOTK_DanhMuc_Xoa(catalog, h->context.session.m_tenct);
        // Refreshed after the catalog call, so the list shows the table as that call left it.
        shown->refresh();
    });
    return list;
}

// Opens both catalogs for the month of the run, chart first, and stops with a message if the month
// or either catalog is unavailable.
void taikhoan_bctc(const shell::ProgramHost& host) {
    const shell::ProgramRun run(host.context);
    if (!run.month()) return (void)shell::tellFailure(host.context, run.month().status());
    const shell::CatalogPlace place{host.context.session.ddata1, *run.month()};
    auto accounts = shell::openTaikhoanCatalog(place, host.context.prompter);
    if (!accounts) return (void)shell::tellFailure(host.context, accounts.status());
    (*accounts)->setProgramTitle(host.context.session.m_tenct);
    auto opened = openSotkCatalog(place, host.context.prompter);
    if (!opened) return (void)shell::tellFailure(host.context, opened.status());
    shell::CatalogPattern& catalog = **opened;
    catalog.setProgramTitle(host.context.session.m_tenct);
    // A failed purge is told but does not stop the command; the list still opens.
    if (Status purged = catalog.purgeBlankKeys(); !purged)
        (void)shell::tellFailure(host.context, purged);
    // Waiting here keeps the two local catalogs alive while the list uses them; returning earlier
    // would leave its references dangling.
    SOTK_DanhMuc_Browse(host, catalog, **accounts)->wait();
}

// Stores only a pointer to the host, which must therefore outlive the registered command. The
// month and catalogs are resolved at each call, not at registration.
void registerStatementAccountCommands(shell::ProgramHost& host) {
    const shell::ProgramHost* h = &host;
    host.context.registry.add(shell::CommandKind::Program, "taikhoan_bctc",
                              [h] { taikhoan_bctc(*h); });
}

}  // namespace quvel::statements::forms
