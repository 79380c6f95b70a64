// The table side of the asset register program (khts_danhmuc) and of the pickers of an asset
// file: the working month's register KHTS by file number, with the month's disposals GIAM and the
// catalogs the form looks codes up in (TSCD, NHOMTSDM, BOPHAN, PPKH); the add, edit, save and
// delete procedures of one file; and the rules the form runs as its fields are entered and left.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "fixedassets/monthly_depreciation.h"
#include "platform/base/date.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"
#include "shell/catalog/catalog_record.h"
#include "shell/edit_result.h"
#include "shell/staged_tables.h"

namespace quvel::fixedassets {

// One asset file being added or edited: a variable per KHTS field, the edited row and its file
// number as stored, the form's caption.
struct AssetFileEdit {
    shell::EditMode mode = shell::EditMode::Add;
    shell::RecordVariables file;
    uint32_t recno = 0;        // the edited row; 0 when adding
    std::string storedMahoso;  // the edited file's number as stored
    std::string caption;       // "Them ho so moi" or "Sua ho so tai san"
};

class AssetRegister {
  public:
    // Opens the month's register (by MAHOSO), its disposals and the catalogs, each by its key.
    // `closingDay` is the settings' ngaykhoaso, for the month test of the form's dates. The
    // register and the disposals are held for writing; the catalogs only for reading, as they
    // stood when opened, since the form's field lookups open them for writing themselves. The
    // register stands on its last file.
    static Result<std::unique_ptr<AssetRegister>> open(const std::filesystem::path& dataFolder,
                                                       data::Period month, int closingDay);

    table::Table& files() { return *m_files; }              // KHTS
    table::Table& disposals() { return *m_disposals; }      // GIAM
    table::Table& assetCodes() { return *m_codes; }         // TSCD
    table::Table& groups() { return *m_groups; }            // NHOMTSDM
    table::Table& departments() { return *m_departments; }  // BOPHAN
    table::Table& methods() { return *m_methods; }          // PPKH
    data::Period month() const { return m_month; }
    int closingDay() const { return m_closingDay; }

    // The register program's start: the files with a blank number deleted and the table packed.
    Status purgeBlankFiles();

    // F2 and F3 up to the form. A new file proposes the current row's number plus one, four
    // digits ("0001" on an empty register or past its end), every other field blank; editing
    // copies the current row, and on an empty register or past its end there is nothing to edit.
    std::optional<AssetFileEdit> beginEdit(shell::EditMode mode);

    // The save of OK (KHTS_DanhMuc_Edit): the number trimmed and padded to four; a blank number
    // refused; a new number (a new file, or an edit that changes it) that the register holds
    // refused. The whole row is written in one call (a value that does not fit its field refuses
    // it, naming the field). An edit that changes the number carries it into the month's
    // disposal rows of the file, register and disposals all or nothing. Each refusal is a note
    // (mode 301) and nothing is written; Saved leaves the saved row current.
    shell::EditResult save(AssetFileEdit& edit, Prompter& prompter,
                           shell::StagingFaults faults = {});

    // F8: a file with disposal rows in the month is refused with a note; otherwise asks, then
    // marks the current row deleted; the register moves to the next row, or to the one before
    // when it was the last. True when the file was deleted.
    bool remove(Prompter& prompter, std::string_view title);

    // Closes every table; the first failure is returned.
    Status close();

  private:
    AssetRegister() = default;
    // The month's disposal rows of the file numbered `mahoso` (as stored), by row number.
    std::vector<uint32_t> disposalRows(const std::string& mahoso);
    // The edited file written with its new number and its disposal rows carried to it, in a
    // staged commit; the open tables are then opened again on the new files.
    Status renumber(const AssetFileEdit& edit, const std::vector<uint32_t>& disposals,
                    shell::StagingFaults faults);

    data::Period m_month{};
    int m_closingDay = 0;
    std::filesystem::path m_dataFolder;
    std::unique_ptr<table::Table> m_files, m_disposals, m_codes, m_groups, m_departments, m_methods;
};

// The rules of the form's fields, on the values the form holds when the rule runs. Each note is
// VNI, shown with mode 301 (the output notes as messages); none stops the entry.
// The fields the depreciation rules read, from a file's variables.
DepreciationInputs depreciationInputsOf(const shell::RecordVariables& file);

namespace register_rules {

// Leaving the file number: fewer than four characters.
std::optional<std::string> fileNumberNote(std::string_view mahoso);
// Leaving the invoice or booking date: a date (not blank) outside the working month by the
// closing-day rule.
std::optional<std::string> workingMonthNote(Date date, data::Period working, int closingDay);
// Leaving the put-into-use date: a date before the invoice date.
std::optional<std::string> useDateNote(Date ngaydvsd, Date ngayhd);
// Leaving the life: 0, or not a multiple of 12.
std::optional<std::string> lifeNote(const text::Decimal& sothangkh);
// Leaving the design output or the achieved output, method "03" only: 0.
std::optional<std::string> designOutputNote(const shell::RecordVariables& file);
std::optional<std::string> achievedOutputNote(const shell::RecordVariables& file);

// Entering the rate, the coefficient, the month's depreciation and the value carried: the
// default worked out from the other fields (none where the field keeps its value), with the
// messages to show first.
struct Default {
    std::optional<text::Decimal> value;
    std::vector<std::string> messages;
};
Default rateDefault(const shell::RecordVariables& file);
Default coefficientDefault(const shell::RecordVariables& file);  // method "02" only
Default depreciationDefault(const shell::RecordVariables& file);
text::Decimal carriedValue(
    const shell::RecordVariables& file);  // thanhtien + dc_ng - hmlkktcq - khkn

}  // namespace register_rules

}  // namespace quvel::fixedassets
