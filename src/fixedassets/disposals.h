// The table side of the disposals program (giamtscd): the working month's disposals GIAM by file
// number over an open asset register, the add, edit, save and delete procedures of one disposal,
// the copy of the file a disposal names, and the proration of its depreciation by the cost that
// leaves. The register itself is not changed here: the month roll takes every disposal row of a
// file off its next month's row, so a save keeps the month's rows of a file within what it holds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "fixedassets/asset_register.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"
#include "shell/catalog/catalog_record.h"
#include "shell/edit_result.h"

namespace quvel::fixedassets {

// The file's values a disposal is prorated from, as the register held them when the file was
// taken: its cost with the month's change (thanhtien + dc_ng) and its three depreciation amounts.
struct DisposedFile {
    text::Decimal cost, hmlkktcq, hmlk_dn, khkn;
};

// One disposal being added or edited: a variable per GIAM field, the edited row and its file
// number as stored, the form's caption, and the file's values kept aside.
struct DisposalEdit {
    shell::EditMode mode = shell::EditMode::Add;
    shell::RecordVariables disposal;
    uint32_t recno = 0;        // the edited row; 0 when adding
    std::string storedMahoso;  // the edited row's file number as stored
    std::string caption;       // "Giam ho so tscd" or "Sua ho so giam tai san"
    std::optional<DisposedFile> file;
};

// The three amounts of a partial disposal of cost `cost`: each of the file's amounts in the ratio
// of `cost` to the file's cost, rounded half away from zero to a whole unit. None when the cost is
// not below the file's (the amounts then stay as they stand).
struct ProratedAmounts {
    text::Decimal hmlkktcq, hmlk_dn, khkn;
};
std::optional<ProratedAmounts> prorated(const DisposedFile& file, text::Decimal cost);

class Disposals {
  public:
    // Over an open register (which outlives this): the month's disposals with a blank number
    // deleted for good, in file-number order, on the first row.
    static Result<std::unique_ptr<Disposals>> open(AssetRegister& assets);

    AssetRegister& assets() { return m_assets; }
    table::Table& rows() { return m_assets.disposals(); }

    // F2 and F3 up to the form: a new disposal starts blank; editing copies the current row (and
    // keeps aside the values of its file when the register holds it), and on an empty list or
    // past its end there is nothing to edit.
    std::optional<DisposalEdit> beginEdit(shell::EditMode mode);

    // The copy of the file the register stands on (Requires: the register is on a file): its
    // number, asset code, quantity, accumulated depreciation, remaining value, month's
    // depreciation and start-of-year depreciation, and its cost with the month's change; the
    // cost and the three amounts are kept aside.
    void takeFile(DisposalEdit& edit);

    // The save of OK (giamtscd_Edit): the number trimmed and padded to four; a blank number, or
    // one the register lacks, refused. The quantity and the cost may not be negative, the cost
    // not 0; with the file's other rows of the month they stay within the file's quantity and
    // its cost with the month's change, and a row that leaves no units takes the whole cost that
    // remains. A new number (a new disposal, or an edit that changes it) that the month's
    // disposals hold already is warned about and saved. The whole row is written in one call (a
    // value that does not fit refuses it, naming the field). Each refusal is a note (mode 301)
    // naming the field, and nothing is written; Saved leaves the saved row current.
    shell::EditResult save(DisposalEdit& edit, Prompter& prompter);

    // F8: asks, then marks the current row deleted; the list moves to the next row, or to the
    // one before when it was the last. True when the row was deleted.
    bool remove(Prompter& prompter, std::string_view title);

    // The list's columns of a disposal's file: a field of its register row (tentscd, dvt), and a
    // code of that row (mabophan, mappkh) as the catalog keyed by it holds it; blank when there
    // is none. The register and the catalog keep their current rows.
    std::string fileField(std::string_view mahoso, std::string_view field);
    std::string fileCode(std::string_view mahoso, std::string_view field, table::Table& catalog);

  private:
    explicit Disposals(AssetRegister& assets) : m_assets(assets) {}

    AssetRegister& m_assets;
};

// A field of the row that `code` keys in `keyed` (in its key order), read without moving it;
// blank for a blank code or one the table lacks.
std::string keyedField(table::Table& keyed, std::string_view code, std::string_view field);

}  // namespace quvel::fixedassets
