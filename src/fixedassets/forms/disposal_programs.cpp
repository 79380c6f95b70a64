/*
 * Lists the working month's disposals and runs the disposal form over them. The register is opened
 * first and the disposals on top of it, because they draw on it for the file's data and for the
 * lookup of a file number. Columns stored in a disposal come from its own row, while those of the
 * file are found through the row's mahoso. F2 and F3 begin an edit, run the form with the host's
 * keys suspended and then refresh the list. The register is closed last, when the list and the
 * disposals are gone.
 */
#include "fixedassets/forms/disposal_programs.h"

#include <QKeyCombination>

#include "fixedassets/disposals.h"
#include "fixedassets/forms/asset_register_programs.h"
#include "fixedassets/forms/disposal_form.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/catalog/forms/field_form.h"
#include "shell/catalog/forms/list_keys.h"
#include "shell/forms/resource_images.h"
#include "shell/program_run.h"

namespace quvel::fixedassets::forms {

namespace {

using shell::CatalogColumn;
using shell::EditMode;
using shell::forms::CatalogList;
using shell::forms::listColumn;

constexpr const char* kQuantity = "99,999";
constexpr const char* kAmount = shell::forms::kAmountPicture;

// A column of the disposal's file: `shown` of the row's mahoso, as wide as `width`.
CatalogColumn fileColumn(const char* field, const char* header, int width,
                         std::function<std::string(const std::string& mahoso)> shown) {
    CatalogColumn column = listColumn(field, header);
    // The field belongs to the file and not to the disposal row, so the width is set here by the
    // caller and the value comes from a function.
    column.width = width;
    // The column owns the moved function, so it stays usable after this call has returned.
    column.value = [shown = std::move(shown)](const table::Table& row) {
        return shown(row.getString("mahoso"));
    };
    return column;
}

// Field names are matched as written or in upper case, so "dvt" finds both "dvt" and "DVT". A
// field that is not there gives width 0.
int widthOf(const table::Table& t, const char* field) {
    for (const table::FieldDef& def : t.fields())
        if (def.name == field || def.name == text::upperAscii(field)) return def.width;
    return 0;
}

// The columns refer to the disposals and to the register's catalogs, so they must not outlive
// either.
std::vector<CatalogColumn> disposalColumns(Disposals& disposals) {
    AssetRegister& assets = disposals.assets();
    const table::Table& files = assets.files();
    const auto field = [&disposals](const char* name) {
        // The name is kept as a bare pointer, which holds because the callers below pass string
        // literals.
        return [&disposals, name](const std::string& mahoso) {
            return disposals.fileField(mahoso, name);
        };
    };
    const auto code = [&disposals](const char* name, table::Table& catalog) {
        // Capturing the reference parameter binds to the catalog table itself, not to the
        // parameter, so it stays valid after the outer function returns.
        return [&disposals, name, &catalog](const std::string& mahoso) {
            return disposals.fileCode(mahoso, name, catalog);
        };
    };
    return {
        listColumn("mahoso", "Maõ hoà sô"),
        shell::forms::listDateColumn("ngaygiam", "Ngaøy giaûm"),
        listColumn("matscd", "Maõ TSCÑ"),
        fileColumn("tentscd", "Teân taøi saûn coá ñònh", widthOf(files, "tentscd"),
                   field("tentscd")),
        fileColumn("dvt", "Ñvt", widthOf(files, "dvt"), field("dvt")),
        listColumn("soluong", "Soá löôïng", kQuantity),
        listColumn("thanhtien", "Nguyeân giaù", kAmount),
        fileColumn("mabophan", "Boä phaän", widthOf(files, "mabophan"),
                   code("mabophan", assets.departments())),
        fileColumn("mappkh", "PPKH", widthOf(files, "mappkh"), code("mappkh", assets.methods())),
        listColumn("hmlkktcq", "Hao moøn LK", kAmount),
        listColumn("gtcl", "Giaù trò CL", kAmount),
        listColumn("hmlk_dn", "HMLK ñaàu naêm", kAmount),
        listColumn("khkn", "Khaáu hao kyø naøy", kAmount),
        listColumn("lydogiam", "Lyù do giaûm")};
}

// F2 or F3: the form over the disposal begun, then the list read again.
void editDisposal(const shell::ProgramHost& host, Disposals& disposals, EditMode mode,
                  CatalogList& list) {
    std::optional<DisposalEdit> edit = disposals.beginEdit(mode);
    // Nothing begun means no form and no refresh.
    if (!edit) return;
    {
        // The keys rest while the form is open and come back at the end of the block, before the
        // refresh.
        auto suspended = host.keys->suspend();
        DisposalForm form(disposals, std::move(*edit),
                          {host.context.prompter,
                           [&host, &disposals](std::string_view typed) {
                               // Looks in the register that the disposals themselves use, so the
                               // row it leaves current is the one the form then takes its values
                               // from.
                               return lookUpAssetFile(host, disposals.assets(), typed);
                           }},
                          &list);
        form.setWindowIcon(shell::forms::programIcon(host.context.session));
        form.exec();
    }
    // Needed after a saved form and harmless after a cancelled one; the form's result is not
    // tested.
    list.refresh();
}

}  // namespace

void giamtscd(const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return (void)shell::tellFailure(context.prompter, run.month().status());
    auto assets =
        AssetRegister::open(context.session.ddata1, *run.month(), context.session.m_ngaykhoaso);
    if (!assets) return (void)shell::tellFailure(context.prompter, assets.status());
    {
        // The inner block makes the list and the disposals end before the register they use is
        // closed. If the disposals cannot be opened, that is told and control still reaches the
        // close.
        auto opened = Disposals::open(**assets);
        if (!opened) {
            (void)shell::tellFailure(context.prompter, opened.status());
        } else {
            Disposals& disposals = **opened;
            // The title is TCVN3 text, while the column headings are VNI, so the two must not be
            // exchanged without converting them.
            const QString title = ui::screenText(
                text::Code::Tcvn3, text::tcvn3("Danh môc tµi s¶n cè ®Þnh gi¶m") + " " +
                                       text::tcvn3("(F2-Thªm | F3-Söa | F8-Xãa)"));
            CatalogList list(disposals.rows(), title, disposalColumns(disposals), *host.keys,
                             context.prompter, host.mainWindow);
            list.setObjectName(QStringLiteral("giamtscd"));
            list.setWindowIcon(shell::forms::programIcon(context.session));
            // The handlers refer to locals of this block, which live until wait has returned.
            list.bindKey(QKeyCombination(Qt::Key_F2),
                         [&] { editDisposal(host, disposals, EditMode::Add, list); });
            list.bindKey(QKeyCombination(Qt::Key_F3),
                         [&] { editDisposal(host, disposals, EditMode::Edit, list); });
            shell::forms::bindRemoveKey(list, *host.keys, [&] {
                return disposals.remove(context.prompter, context.session.m_tenct);
            });
            // The list starts on the first disposal, where the register's maintenance list starts
            // on the last file.
            disposals.rows().goTop();
            list.wait();
        }
    }
    (void)shell::tellFailure(context.prompter, (*assets)->close());
}

void registerDisposals(shell::ProgramHost& host) {
    // The command stores this pointer and reads the host anew at each run.
    const shell::ProgramHost* h = &host;
    host.context.registry.add(shell::CommandKind::Program, "giamtscd", [h] { giamtscd(*h); });
}

}  // namespace quvel::fixedassets::forms
