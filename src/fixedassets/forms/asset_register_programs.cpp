/*
 * Shows the month's asset files in a list, either as a program of its own or as a picker opened
 * over another form. The program opens the register for the working month, purges its blank files,
 * runs the list and closes the register once the list has ended. Program and picker share one
 * browse function that differs by mode in title, starting row and keys. A choice is not returned
 * by the list: it is the register's current row, so the list, the lookup and the calling form all
 * depend on that one cursor.
 */
#include "fixedassets/forms/asset_register_programs.h"

#include <QKeyCombination>

#include "fixedassets/forms/asset_catalog_programs.h"
#include "fixedassets/forms/asset_register_form.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/field_lookup.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/catalog/forms/department_programs.h"
#include "shell/catalog/forms/list_keys.h"
#include "shell/forms/resource_images.h"
#include "shell/program_run.h"

namespace quvel::fixedassets::forms {

namespace {

using shell::CatalogColumn;
using shell::EditMode;
using shell::ProgramHost;
using shell::forms::CatalogList;
using shell::forms::listColumn;

constexpr const char* kAmount = "999,999,999,999";

}  // namespace

// The headings are VNI text, while the list's title further down is TCVN3; a heading edited in the
// wrong encoding shows wrong letters.
std::vector<CatalogColumn> registerListColumns() {
    return {listColumn("mahoso", "Maõ hoà sô"), listColumn("matscd", "Maõ TSCÑ"),
            listColumn("tentscd", "Teân taøi saûn coá ñònh"), listColumn("dvt", "Ñvt"),
            listColumn("soluong", "Soá löôïng", "99,999"),
            listColumn("thanhtien", "Nguyeân giaù", kAmount), listColumn("sothangkh", "TG KH"),
            listColumn("tgdakh", "TG ñaõ KH"), listColumn("mabophan", "Boä phaän"),
            listColumn("mappkh", "PPKH"), listColumn("hmlkktcq", "Hao moøn LK", kAmount),
            listColumn("gtcl", "Giaù trò CL", kAmount),
            // A one-year life's rate is 100.0000: a digit more than "99.9999" shows.
            listColumn("tylekh", "Tyû leä KH(%)", "999.9999"),
            listColumn("hesodc", "Heä soá ÑC", "99.99"),
            listColumn("khkn", "Khaáu hao KN", kAmount),
            listColumn("gtclcks", "Giaù trò CL CKS", kAmount)};
}

namespace {

// F2 or F3: the form over the file begun, then the list read again.
void editFile(const ProgramHost& host, AssetRegister& assets, EditMode mode, CatalogList& list) {
    // Asked for before the edit begins, so that a failure here leaves no edit started.
    auto place = shell::catalogPlace(host.context.session);
    if (!place) return (void)shell::tellFailure(host.context, place.status());
    std::optional<AssetFileEdit> edit = assets.beginEdit(mode);
    if (!edit) return;
    {
        // The block ends the form first and the key suspension after it, so the list has its keys
        // back before it is refreshed.
        auto suspended = host.keys->suspend();
        // The lookups keep host by reference, which holds because the form does not outlive this
        // block.
        AssetRegisterForm form(
            assets, std::move(*edit),
            {host.context.prompter, *place,
             [&host](std::string_view typed) { return lookUpAssetCode(host, typed); },
             [&host](std::string_view typed) {
                 return shell::forms::lookUpDepartment(host, typed);
             },
             [&host](std::string_view typed) { return lookUpMethod(host, typed); }},
            &list);
        form.setWindowIcon(shell::forms::programIcon(host.context.session));
        form.exec();
    }
    // Runs after a cancelled form too, as the result of exec is not looked at.
    list.refresh();
}

// A title passed in must be TCVN3 bytes like the built-in one, since both go through the same
// conversion.
QString listTitle(RegisterListMode mode, std::string_view title) {
    if (!title.empty() || mode == RegisterListMode::Lookup)
        return ui::screenText(text::Code::Tcvn3, title);
    return ui::screenText(text::Code::Tcvn3, text::tcvn3("Danh môc tµi s¶n cè ®Þnh") + " " +
                                                 text::tcvn3("(F2-Thªm | F3-Söa | F8-Xãa)"));
}

}  // namespace

void KHTS_DanhMuc_Browse(const ProgramHost& host, AssetRegister& assets, RegisterListMode mode,
                         std::string_view title) {
    const bool lookup = mode == RegisterListMode::Lookup;
    // The caller's keys rest while the lookup is open over its form.
    ui::KeyLevel suspended;
    // Assigned to a variable of the whole function so that the suspension lasts until the list has
    // closed; a variable inside the if would end it at once.
    if (lookup) suspended = host.keys->suspend();
    table::Table& files = assets.files();
    if (!lookup) files.goBottom();
    CatalogList list(files, listTitle(mode, title), registerListColumns(), *host.keys,
                     host.context.prompter, host.mainWindow);
    list.setObjectName(QStringLiteral("khts_danhmuc"));
    list.setWindowIcon(shell::forms::programIcon(host.context.session));
    // The key handlers refer to locals of this function; that holds because wait below returns
    // before those locals go.
    list.bindKey(QKeyCombination(Qt::Key_F2), [&] { editFile(host, assets, EditMode::Add, list); });
    list.bindKey(QKeyCombination(Qt::Key_F3),
                 [&] { editFile(host, assets, EditMode::Edit, list); });
    if (lookup) {
        // Enter just closes the list; the caller reads the choice from the current row.
        list.bindKey(QKeyCombination(Qt::Key_Return), [&list] { list.accept(); });
    } else {
        // Bound in maintenance mode alone, so a file cannot be deleted with F8 while another form
        // is picking one.
        shell::forms::bindRemoveKey(list, *host.keys, [&] {
            return assets.remove(host.context.prompter, host.context.session.m_tenct);
        });
    }
    list.wait();
}

std::optional<std::string> lookUpAssetFile(const ProgramHost& host, AssetRegister& assets,
                                           std::string_view typed) {
    if (assets.files().count() == 0) return std::nullopt;
    shell::LookupCatalog spec;
    spec.keyField = "mahoso";
    spec.nameField = "tentscd";
    spec.width = 4;
    spec.kind = shell::LookupVariant::Full;
    // The callback ignores the table it is handed, because assets.files() is that same table and
    // the browse function needs the whole register.
    const shell::LookupChoice choice = shell::lookupCode(
        assets.files(), spec, text::trimmed(typed),
        [&](table::Table&) { KHTS_DanhMuc_Browse(host, assets, RegisterListMode::Lookup); });
    // No code becomes no value, which lets the calling form stop without changing its fields.
    if (choice.code.empty()) return std::nullopt;
    return choice.code;
}

void khts_danhmuc(const ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return (void)shell::tellFailure(context, run.month().status());
    auto opened =
        AssetRegister::open(context.session.ddata1, *run.month(), context.session.m_ngaykhoaso);
    if (!opened) return (void)shell::tellFailure(context, opened.status());
    AssetRegister& assets = **opened;
    // Blank files go before the list opens, so that they are not listed. A failed purge is told
    // but does not stop the program, unlike a failure to open the register.
    if (Status purged = assets.purgeBlankFiles(); !purged)
        (void)shell::tellFailure(context, purged);
    // Returns once the list is closed, so the register is closed after its last use.
    KHTS_DanhMuc_Browse(host, assets, RegisterListMode::Maintenance);
    (void)shell::tellFailure(context, assets.close());
}

void registerAssetRegister(ProgramHost& host) {
    // The stored command keeps this pointer, not a copy, and so sees the host as it is when the
    // command runs.
    const ProgramHost* h = &host;
    host.context.registry.add(shell::CommandKind::Program, "khts_danhmuc",
                              [h] { khts_danhmuc(*h); });
}

}  // namespace quvel::fixedassets::forms
