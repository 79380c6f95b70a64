/*
 * Opens a statement template's table in the session's data folder and shows it in a catalog list
 * window until the user closes it. The columns come from the template kind, and the kind's record
 * layout decides which of them are formatted as amounts.
 */
#include "statements/forms/template_list_form.h"

#include "platform/table/table.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/program_run.h"

namespace quvel::statements::forms {

namespace {

constexpr const char* kAmountPicture = "999,999,999,999";

std::vector<shell::CatalogColumn> listColumns(const TemplateKind& kind) {
    std::vector<shell::CatalogColumn> columns;
    for (const TemplateListColumn& column : kind.columns) {
        const table::FieldDef* field = kind.layout->field(column.field);
        // A column whose field the layout lacks gives a null pointer and is then shown as plain
        // text, with no amount picture.
        const bool amount = field && field->type == table::FieldType::Numeric;
        columns.push_back({column.field, column.heading, amount ? kAmountPicture : "", false});
    }
    return columns;
}

}  // namespace

void showTemplateListWindow(const shell::ProgramHost& host, const TemplateKind& kind) {
    auto opened = table::Table::open(
        table::resolveTableFile(host.context.session.ddata1, kind.layout->stem + ".DBF"),
        kind.layout);
    if (!opened) {
        (void)shell::tellFailure(host.context.prompter, opened.status(),
                                 host.context.session.m_tenct);
        return;
    }
    table::Table& rows = **opened;
    rows.goTop();
    // The list works directly on `rows`, so the table has to stay open until wait returns; only
    // then is it closed.
    shell::forms::CatalogList list(rows, ui::screenText(text::Code::Tcvn3, kind.listTitle),
                                   listColumns(kind), *host.keys, host.context.prompter,
                                   host.mainWindow);
    list.setObjectName(QString::fromStdString(kind.listName));
    list.wait();
    (void)rows.close();
}

}  // namespace quvel::statements::forms
