// The month's file lists computed as values from the working month's register: the method
// registration list (DANGKY_PPKH: the old files with their method's name, the fully depreciated
// ones only when asked for), the file listing (HOSO_TSCD: every file with its particulars, its
// note and picture, its department's and method's names), the fully depreciated files (the
// month's depreciation rows, KH_HOSO, whose cost the accumulated depreciation with this month's
// amount reaches) and the asset cards (THE_TSCD). Every list covers the files of a file range
// and a group range in file-number order, as the depreciation rows select them
// (depreciation_rows.h): both group bounds blank keep every file.
#pragma once

#include <string>
#include <vector>

#include "data/period.h"
#include "fixedassets/depreciation_rows.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::fixedassets {

// What the file listing and the asset card print of a file besides its figures. Texts as stored.
struct FileParticulars {
    std::string nuocsx, congsuattk, nguonvontt, lydotang;
    text::Decimal sanluongtk;
};

// A file of the register with its particulars.
struct ListedFile {
    RegisterFile file;
    FileParticulars particulars;
};

// A code of a catalog with its name, as stored.
struct CodeName {
    std::string code, name;
};

// A file's note and picture (an asset note of GHICHU: its mahoso is not blank), as stored.
struct FileNote {
    std::string mahoso, ghichu, hinhanh;
};

// What the lists look the files' codes up in (the notes only for the file listing).
struct ListCatalogs {
    RowCatalogs groups;                 // TSCD and NHOMTSDM
    std::vector<CodeName> departments;  // BOPHAN
    std::vector<CodeName> methods;      // PPKH
    std::vector<FileNote> notes;        // GHICHU's asset notes, in stored order
};

// The selection of a run: the file range (byFile) and the group range (byGroup).
using ListSelection = RowFilters;

// A row of DANGKY_PPKH: the file's row of the month's depreciation (stt over the listed rows,
// ghichu "hscu") and its method's name.
struct MethodRegistrationRow {
    DepreciationRow row;
    std::string tenppkh;
};

// A row of HOSO_TSCD: the file's figures as in DANGKY_PPKH (row.ghichu unused), its
// particulars, its note and picture, its department's and method's names.
struct FileListingRow {
    DepreciationRow row;
    FileParticulars particulars;
    std::string ghichu, hinhanh;
    std::string tenbophan, tenppkh;
};

// A row of THE_TSCD: the file's figures (no stt, group, remaining life or kind), its country of
// make and the name of the department using it.
struct AssetCardRow {
    DepreciationRow row;
    std::string nuocsx, bophansd;
};

// The progress texts of the three lists that walk the files themselves (VNI), each followed by
// the file number without surrounding blanks.
const std::string& methodRegistrationProgressText();
const std::string& fileListingProgressText();
const std::string& assetCardProgressText();

// The old files of the selection (booked before `reference` by the closing-day rule, or
// without a booking date). Unless `tatca` takes the fully depreciated files in (an upper-case
// "C"), a file whose cost equals its accumulated depreciation is left out. Numbered from 1.
// Requires: `files` in file-number order.
std::vector<MethodRegistrationRow> methodRegistrationRows(const std::vector<RegisterFile>& files,
                                                          const ListCatalogs& catalogs,
                                                          data::Period reference, int closingDay,
                                                          const ListSelection& selection,
                                                          const std::string& tatca,
                                                          const ProgressStarter& progress = {});

// Every file of the selection, new or old, numbered from 1; a file without a note has a blank
// note and picture.
std::vector<FileListingRow> fileListingRows(const std::vector<ListedFile>& files,
                                            const ListCatalogs& catalogs,
                                            const ListSelection& selection,
                                            const ProgressStarter& progress = {});

// Every file of the selection.
std::vector<AssetCardRow> assetCardRows(const std::vector<ListedFile>& files,
                                        const ListCatalogs& catalogs,
                                        const ListSelection& selection,
                                        const ProgressStarter& progress = {});

// The month's depreciation rows (depreciationRows) that show full depreciation: every row whose
// cost is above its accumulated depreciation plus its depreciation, or is 0, is dropped (a
// negative cost change stays, a positive one goes), and the rest are numbered from 1 in their
// order. A cost-change row keeps only its file number, asset code, name, unit, cost change,
// change of life and kind; its other amounts are 0 and its other fields blank.
std::vector<DepreciationRow> fullyDepreciatedRows(const std::vector<DepreciationRow>& monthRows);

// The rows as the work tables take them (refillWorkTable).
std::vector<table::RowValues> methodRegistrationValues(
    const std::vector<MethodRegistrationRow>& rows);
std::vector<table::RowValues> fileListingValues(const std::vector<FileListingRow>& rows);
std::vector<table::RowValues> assetCardValues(const std::vector<AssetCardRow>& rows);

// The register in the order of its tag MAHOSO with the particulars; a catalog's codes and names
// in stored order; GHICHU's asset notes (customer notes are passed over) in stored order.
Result<std::vector<ListedFile>> readListedFiles(table::Table& files);
Result<std::vector<CodeName>> readCodeNames(table::Table& catalog, const char* codeField,
                                            const char* nameField);
Result<std::vector<FileNote>> readFileNotes(table::Table& notes);

}  // namespace quvel::fixedassets
