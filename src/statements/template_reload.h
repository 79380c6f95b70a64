// The reload of a statement template from its workbook in the data folder, and the program
// cn_mau_bctc that asks for the kind (HOIBAN, the dialog mau_bctc), confirms, reloads and lists.
//
// The reload reads the whole workbook first (its first worksheet: every row one record, its
// columns filling the template's fields in field order, cells taken as platform/sheet/cell_fields.h
// says), leaving out unread the first row (and for CDKT and KQKD the last three), writes the rows into a
// staged copy of the template and moves it over the template only then (staged_tables.h). A
// missing or unreadable workbook, or a cell that does not fit its field, leaves the template as
// it was; the message names the file by its name (a missing or unreadable one in Vietnamese),
// and for a cell the row and the column.
#pragma once

#include <filesystem>

#include "platform/base/status.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"
#include "statements/template_reload_dialogs.h"
#include "statements/template_reload_kind.h"

namespace quvel::statements {

// Replaces the rows of `kind`'s template in `dataFolder` by those of its workbook there.
Status reloadTemplate(const std::filesystem::path& dataFolder, const TemplateKind& kind);

// The kind remembered in the settings (loaibc), the dialog, and on OK with a non-blank choice
// the choice written back (Cancel and a blank choice end quietly).
Result<MauBctc> HOIBAN(const std::filesystem::path& dataFolder, shell::DialogService& dialogs);

// The program: the choice is kept even when the confirmation is declined; a choice that names
// no kind reloads nothing and lists nothing; after a reload the kind's list is shown. A failure
// (the settings, the workbook, a cell, the write) is shown and returned; the template stays.
Status cn_mau_bctc(shell::ShellContext& context, shell::DialogService& dialogs,
                   TemplateListView& list);

}  // namespace quvel::statements
