/*
 * Runs the receipt and issue lists over the month's note lines, both through runNoteProgram, and
 * registers them as commands. The NoteLines object opened there is shared by the list and its key
 * handlers until the list has closed, after which it is closed itself. Adding and editing go
 * through editLine, which hands a begun line to a NoteForm and then reads the list again. Deleting
 * and printing are bound by shared helpers that call back into NoteLines and printNote.
 */
#include "stock/forms/note_programs.h"

#include <QKeyCombination>

#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/catalog/forms/field_form.h"
#include "shell/catalog/forms/list_keys.h"
#include "shell/forms/resource_images.h"
#include "shell/program_run.h"
#include "stock/forms/invoice_programs.h"
#include "stock/forms/note_form.h"
#include "stock/forms/stock_catalog_programs.h"
#include "stock/note_print.h"

namespace quvel::stock::forms {

namespace {

using shell::CatalogColumn;
using shell::EditMode;
using shell::forms::CatalogList;

std::vector<CatalogColumn> lineColumns() {
    return {shell::forms::listColumn("sophieu", "Soá ct"),
            shell::forms::listDateColumn("ngay", "Ngaøy"),
            shell::forms::listColumn("stt", "Stt"),
            shell::forms::listColumn("masp", "Maõ haøng"),
            shell::forms::listColumn("tensp", "Teân haøng"),
            shell::forms::listColumn("dvt", "Ñvt"),
            shell::forms::listColumn("soluong", "Soá löôïng", shell::forms::kQuantityPicture),
            shell::forms::listColumn("dongia", "Ñôn giaù", shell::forms::kQuantityPicture),
            shell::forms::listColumn("thanhtien", "Thaønh tieàn", shell::forms::kAmountPicture)};
}

// F2 (and Enter) or F3: the line form over the line begun, then the list read again.
void editLine(const shell::ProgramHost& host, NoteLines& notes, EditMode mode, CatalogList& list) {
    // The line is begun before the keys are suspended; an empty result ends here with the list
    // untouched.
    std::optional<LineEdit> edit = notes.beginEdit(mode);
    if (!edit) return;
    const shell::Session& session = host.context.session;
    {
        auto suspended = host.keys->suspend();
        // The form takes over the edit by move, so it must not be used here again. The item lookup
        // captures host by reference, which holds because the form is gone before this function
        // returns.
        NoteForm form(notes, std::move(*edit),
                      {host.context.prompter, session.m_ngaykhoaso, session._th,
                       [&host](table::Table& items) { NL_DanhMuc_Browse(host, items); },
                       host.lists.customers},
                      &list);
        form.setWindowIcon(shell::forms::programIcon(session));
        form.exec();
    }
    list.refresh();
}

}  // namespace

// A month or table failure is told and ends the program before the list is built. The list has its
// own block because it reads notes.lines(): it must be destroyed before notes.close().
void runNoteProgram(NoteSide side, const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return (void)shell::tellFailure(context.prompter, run.month().status());
    auto opened = NoteLines::open(context.session.ddata1, *run.month(), side);
    if (!opened) return (void)shell::tellFailure(context.prompter, opened.status());
    // Refers to the object held by opened, which must therefore stay in place until the close
    // below.
    NoteLines& notes = **opened;
    {
        const QString title = ui::screenText(
            text::Code::Tcvn3,
            text::tcvn3(
                "Danh môc vËt liÖu, s¶n phÈm, hµng hãa (F2-Thªm | F3-Söa  | F8-Xãa | F12 In)"));
        CatalogList list(notes.lines(), title, lineColumns(), *host.keys, context.prompter,
                         host.mainWindow);
        list.setObjectName(side == NoteSide::Receipt ? QStringLiteral("NL_nhapkho")
                                                     : QStringLiteral("NL_xuatkho"));
        list.setWindowIcon(shell::forms::programIcon(context.session));
        // F2 and Enter share this handler. It and the others capture locals by reference, so they
        // are valid only while this block runs.
        const auto add = [&] { editLine(host, notes, EditMode::Add, list); };
        list.bindKey(QKeyCombination(Qt::Key_F2), add);
        list.bindKey(QKeyCombination(Qt::Key_Return), add);
        list.bindKey(QKeyCombination(Qt::Key_F3),
                     [&] { editLine(host, notes, EditMode::Edit, list); });
        shell::forms::bindRemoveKey(list, *host.keys, [&] {
            return notes.remove(context.prompter, context.session.m_tenct);
        });
        // The handler is given the note number and prints that whole note, not just the current
        // line.
        shell::forms::bindPrintKey(list, *host.keys, [&](const std::string& sophieu) {
            (void)shell::tellFailure(context.prompter,
                                     printNote(side, notes.lines(), sophieu, context.session,
                                               context.prompter, host.reports));
        });
        // This list opens on its first row, unlike the invoice headers list, which opens on its
        // last; the move has to come before wait.
        notes.lines().goTop();
        list.wait();
    }
    (void)shell::tellFailure(context.prompter, notes.close());
}

void NL_nhapkho(const shell::ProgramHost& host) { runNoteProgram(NoteSide::Receipt, host); }
void NL_xuatkho(const shell::ProgramHost& host) { runNoteProgram(NoteSide::Issue, host); }

void registerStockFormPrograms(shell::ProgramHost& host) {
    // The pointer is copied into the handlers and followed each time a command runs, so they see
    // the host as it is then.
    const shell::ProgramHost* h = &host;
    host.context.registry.add(shell::CommandKind::Program, "NL_nhapkho", [h] { NL_nhapkho(*h); });
    host.context.registry.add(shell::CommandKind::Program, "NL_xuatkho", [h] { NL_xuatkho(*h); });
    // One call to this function also registers the invoice programs; a caller that registers those
    // itself as well would add them twice.
    registerInvoicePrograms(host);
}

}  // namespace quvel::stock::forms
