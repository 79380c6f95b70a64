// The asset-file notes program ghichu_hoso: the month's register in a read-only list by file
// number, Enter opening the file's note list GHICHU_hs, where F2 adds the file's one note row
// through the form hs_ghichu_f3, F3 opens that form on the row, F8 deletes the row after a
// question, and a double-click on the text or the picture opens its editor. Every function here
// requires a host with the main window's key levels (host.keys not null).
#pragma once

#include "shell/catalog/forms/catalog_form.h"
#include "shell/program_host.h"

namespace quvel::table {
class Table;
}

namespace quvel::fixedassets::forms {

void ghichu_hoso(const shell::ProgramHost& host);

// GHICHU_hs: the note list of the file current in `files` until the user closes it; nothing on
// an empty register or past its end. GHICHU is opened for the list and closed after it.
void GHICHU_hs(const shell::ProgramHost& host, table::Table& files);

// hs_ghichu_f3: the file number alone, read-only.
shell::forms::FormDescription hsGhichuForm();

// Registers ghichu_hoso. Requires: `host` and everything it refers to outlive the registry's
// use of it.
void registerAssetNotes(shell::ProgramHost& host);

}  // namespace quvel::fixedassets::forms
