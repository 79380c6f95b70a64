// The month's file lists: dangky_ppkh (the old files with their depreciation method, for
// registering the methods), hoso_tscd (every file with its particulars, note and picture),
// khauhao_het (the month's depreciation rows of the fully depreciated files) and the_tscd (one
// asset card per file). Each asks its file range over the working month's register (from its
// first to its last file, the group range blank; dangky_ppkh also whether fully depreciated
// files are taken in, "C" at first); after Cancel it ends with nothing written. Otherwise it
// stores the file range in the settings, purges the register's rows without a file number
// (and the disposals' where it reads them), fills its work table (asset_lists.h) and shows its
// layout in preview only when there is a row to show; the asset cards are shown, empty if need
// be, while the register has a file.
#pragma once

#include "shell/program_host.h"

namespace quvel::fixedassets {

// Registers the four programs with their dialogs' variables.
// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerAssetListPrograms(shell::ProgramHost& host);

}  // namespace quvel::fixedassets
