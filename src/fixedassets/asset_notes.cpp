/*
 * Prepares the note list of the asset files. The caller opens the month's register with
 * openNotedFiles and lends it to openAssetNotes, which puts it beside the notes table in one
 * workspace. From there the definition's add step takes the number of the register's current row,
 * so that position is shared state and the register must stay open as long as the pattern is used.
 * showNotesOfFile narrows the notes to one file and has to be called again when another file
 * becomes current.
 */
#include "fixedassets/asset_notes.h"

#include "data/customer_tables.h"
#include "data/fixed_asset_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/blank_rows.h"

namespace quvel::fixedassets {

namespace {

// Width to which a file number is padded before it is compared with the stored field.
constexpr int kNumberWidth = 4;

}  // namespace

Result<std::unique_ptr<table::Table>> openNotedFiles(const std::filesystem::path& dataFolder,
                                                     data::Period month) {
    auto files = table::Table::open(data::periodFile(dataFolder, "KHTS", month),
                                    &data::assetRegisterLayout(), table::OpenMode::ReadWrite);
    if (!files) return files.status();
    table::Table& t = **files;
    // A file with a blank number would match the customers' notes, whose mahoso is blank as well.
    if (Status s = shell::purgeBlankRows(t, "mahoso"); !s) return s;
    if (Status s = t.setOrder("MAHOSO"); !s) return s;
    t.goTop();
    return files;
}

shell::CatalogDefinition assetNotesDefinition(std::string_view filesAlias) {
    shell::CatalogDefinition d;
    d.name = "HS_ghichu";
    d.layout = &data::notesLayout();
    d.alias = std::string(kAssetNotesAlias);
    d.keyFields = {"mahoso"};
    d.keyTag = "Mahoso";
    // The rows with a blank number are the customers' notes: they stay.
    d.purgeBlankKeys = false;
    d.addCaption = text::tcvn3("Thªm ghi chó");
    d.editCaption = text::tcvn3("Söa ghi chó");
    shell::CatalogColumn number{"mahoso", text::vni("Maõ hoà sô"), ""};
    shell::CatalogColumn note{"ghichu", text::vni("Ghi ghuù"), "", true};
    shell::CatalogColumn picture{"hinhanh", text::vni("Hình aûnh"), ""};
    picture.editablePicture = true;
    d.columns = {number, note, picture};
    d.emptyKeyNote = text::vni("Chöa nhaäp maõ hoà sô");
    d.duplicateNote = text::vni("Hoà sô ñaõ coù ghi chuù");
    d.duplicateResult = shell::EditResult::RefusedKey;
    // The alias is copied into the lambda because a string_view could dangle by the time a note is
    // added.
    d.onAdd = [alias = std::string(filesAlias)](shell::CatalogWorkspace& ws,
                                                 shell::RecordVariables& m) {
        table::Table& files = ws.at(alias);
        // With no current file the number is left as it was, and emptyKeyNote is there for a
        // missing one.
        if (!files.eof() && !files.bof()) m.setText("mahoso", files.getString("mahoso"));
    };
    d.deleteQuestion = [](const shell::CatalogKey&) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa ghi chuù naøy khoâng ?");
    };
    return d;
}

Result<std::unique_ptr<shell::CatalogPattern>> openAssetNotes(const shell::CatalogPlace& place,
                                                              Prompter& prompter,
                                                              table::Table& files) {
    auto ws = std::make_unique<shell::CatalogWorkspace>();
    if (Status opened =
            ws->openCatalog(kAssetNotesAlias, nullptr, place, data::notesLayout(), false);
        !opened)
        return opened;
    // The alias must be the one given to the definition below, since its add step looks the
    // register up by it.
    ws->borrow(kAssetFilesAlias, files);
    return std::make_unique<shell::CatalogPattern>(assetNotesDefinition(kAssetFilesAlias),
                                                   std::move(ws), prompter);
}

void showNotesOfFile(table::Table& notes, std::string_view mahoso) {
    // "12" becomes "12  ", as the field stores it. The number must not be blank: four blanks would
    // select the customers' rows.
    notes.setFilter(shell::fieldEquals("mahoso", text::padRight(mahoso, kNumberWidth)));
    notes.goTop();
}

}  // namespace quvel::fixedassets
