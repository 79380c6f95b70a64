/*
 * Runs two lists, one inside the other: the outer one shows the month's register, and Enter on a
 * row opens the notes of that file. Both work on the same open files table, whose current row
 * decides which notes are shown. The notes catalog is opened anew for each Enter, while the
 * register stays open until the outer list is closed. A failure to open either is told to the user
 * and ends only the function it occurred in.
 */
#include "fixedassets/forms/asset_note_programs.h"

#include <QKeyCombination>

#include "fixedassets/asset_notes.h"
#include "fixedassets/forms/asset_register_programs.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/catalog/forms/catalog_programs.h"
#include "shell/forms/resource_images.h"
#include "shell/program_run.h"

namespace quvel::fixedassets::forms {

namespace {

using shell::ProgramHost;
using shell::forms::CatalogList;

QString tcvn3Text(std::string_view bytes) { return ui::screenText(text::Code::Tcvn3, bytes); }

}  // namespace

shell::forms::FormDescription hsGhichuForm() {
    shell::forms::FormDescription description;
    description.keyVariable = "mahoso";
    description.keyOnEveryRefusal = true;
    shell::forms::FormField number;
    number.variable = "mahoso";
    number.label = text::vni("Maõ hoà sô:");
    number.width = 4;
    number.digitsOnly = true;
    number.readOnly = true;
    description.fields = {number};
    return description;
}

void GHICHU_hs(const ProgramHost& host, table::Table& files) {
    // Without a current row there is no file number to read, so Enter does nothing and gives no
    // message.
    if (files.eof() || files.bof() || files.count() == 0) return;
    auto place = shell::catalogPlace(host.context.session);
    if (!place) return (void)shell::tellFailure(host.context, place.status());
    auto opened = openAssetNotes(*place, host.context.prompter, files);
    if (!opened) return (void)shell::tellFailure(host.context, opened.status());
    // The reference points into what `opened` holds, so `opened` has to stay in scope until the
    // note list returns.
    shell::CatalogPattern& notes = **opened;
    notes.setProgramTitle(host.context.session.m_tenct);
    // Read once, so that the rows shown and the number in the title belong to the same file.
    const std::string mahoso = files.getString("mahoso");
    showNotesOfFile(notes.table(), mahoso);
    const QString title =
        tcvn3Text(text::tcvn3("CËp nhËt ghi chó hå s¬ ") + mahoso +
                  text::tcvn3("  (F2-Thªm |  F8-Xãa | Double-click chØnh söa"));
    shell::forms::noteListOfRow(host, notes, hsGhichuForm(), title, QStringLiteral("GHICHU_hs"));
}

void ghichu_hoso(const ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return (void)shell::tellFailure(context, run.month().status());
    auto opened = openNotedFiles(context.session.ddata1, *run.month());
    if (!opened) return (void)shell::tellFailure(context, opened.status());
    table::Table& files = **opened;
    CatalogList list(files,
                     tcvn3Text(text::tcvn3("Danh môc tµi s¶n cè ®Þnh") + " " +
                               text::tcvn3("(Enter-Ghi chó hå s¬)")),
                     registerListColumns(), *host.keys, context.prompter, host.mainWindow);
    list.setObjectName(QStringLiteral("ghichu_hoso"));
    list.setWindowIcon(shell::forms::programIcon(context.session));
    // The closure refers to locals of this function, which stay alive because wait() below holds
    // the function until the list is done. The list is refreshed once the notes are closed.
    list.bindKey(QKeyCombination(Qt::Key_Return), [&] {
        GHICHU_hs(host, files);
        list.refresh();
    });
    // The table may be closed only after this returns, since the list reads its rows from it.
    list.wait();
    (void)shell::tellFailure(context, files.close());
}

void registerAssetNotes(ProgramHost& host) {
    const ProgramHost* h = &host;
    host.context.registry.add(shell::CommandKind::Program, "ghichu_hoso",
                              [h] { ghichu_hoso(*h); });
}

}  // namespace quvel::fixedassets::forms
