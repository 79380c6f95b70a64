// The month's depreciation rows (KH_HOSO) computed as values from the asset register, the
// disposals and the catalogs: one row per asset file with its figures for the month, one per
// cost change and one per disposal with its amounts negated, so that the rows of a file add up to
// the file net of the month's changes. Three passes over the register in file-number order write
// three blocks: the file rows ("hsmoi" for a file booked in the reference month or later, "hscu"
// before it), the cost changes ("dc_ng") and the disposals ("hsgiam"), each block numbered
// from 1. The reference month is the working month for the month's reports and another month for
// the reports over a range of months.
//
// A file's booking month is that of its booking date by the register's closing-day rule (a
// December date stays in December). Every disposal row of a file gives its own row, with the
// depreciation the disposal stored, as the month roll subtracts every row.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/period.h"
#include "platform/base/date.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::fixedassets {

// A register file (a row of KHTS) as the rows read it. Texts as stored.
struct RegisterFile {
    std::string mahoso, matscd, tentscd, dvt, sohd, mabophan, mappkh;
    Date ngayhd, ngaygs, ngaydvsd;
    text::Decimal soluong, thanhtien, sothangkh, tgdakh, dctgkh, dc_ng, hmlkktcq, khkn;
    text::Decimal tgsdtn;  // the months of a range with depreciation (KHTSTH only, else 0)
};

// A disposal (a row of GIAM). Texts as stored.
struct DisposalRow {
    std::string mahoso;
    text::Decimal soluong, thanhtien, hmlkktcq, gtcl, khkn;
};

// An asset code of TSCD with its group, as stored.
struct AssetCodeGroup {
    std::string matscd, manhom;
};

// What the rows look the files' codes up in: TSCD (the group written into the rows) and the
// codes of NHOMTSDM (a TSCD group missing there leaves the file without a group for the filter).
struct RowCatalogs {
    std::vector<AssetCodeGroup> assetCodes;
    std::vector<std::string> groups;
};

// The limits of a run. Codes compare as stored text, blank-padded, in plain character order.
struct RowFilters {
    // The group filter: a file is passed over when its group sorts before manhom1 or after
    // manhom2 (a blank group sorts first). Both ends blank keep every file.
    bool byGroup = false;
    std::string manhom1, manhom2;
    // The file range: the files outside mahoso1..mahoso2 are not visited at all.
    bool byFile = false;
    std::string mahoso1, mahoso2;
};

// The row kinds, as ghichu holds them.
inline constexpr const char* kNewFileRow = "hsmoi";
inline constexpr const char* kOldFileRow = "hscu";
inline constexpr const char* kCostChangeRow = "dc_ng";
inline constexpr const char* kDisposalRow = "hsgiam";

// A row of KH_HOSO (and, with a name, of the by-key tables).
struct DepreciationRow {
    long stt = 0;
    std::string mahoso, matscd, tentscd, manhom, dvt;
    text::Decimal soluong, thanhtien, sothangkh, tgdakh, dctgkh, hmlkktcq, gtcl, khkn, gtclcks;
    Date ngayhd;
    std::string sohd;
    Date ngaydvsd;
    text::Decimal tgsdcl;
    std::string mappkh, mabophan, ghichu;
    text::Decimal tgsdtn;  // over a range of months only
    std::string tieude;    // over a range of months only
};

// How a report's passes differ from the depreciation tables' (the defaults).
struct RowRules {
    // A file is new by the month of its invoice date ngayhd (by the same closing-day rule),
    // not of its booking date ngaygs.
    bool newByInvoiceDate = false;
    // Only new files get a file row; an old file is still counted in the file rows' stt.
    bool newFilesOnly = false;
    // A cost-change row leaves gtcl and gtclcks 0 instead of repeating the change.
    bool bareCostChanges = false;
    // The file rows carry their file's tgsdtn; else 0.
    bool monthsDepreciated = true;
    // The file rows' progress text; empty: fileRowsProgressText().
    std::string fileRowsText;
};

// Opens the progress form of one pass (or of a catalog walk) with its upper bound; the steps go
// to the Progress returned, which closes the form when it is let go. Empty: nothing is shown.
using ProgressStarter = std::function<Progress(long upper)>;

// The three passes' texts (VNI), each followed by the file number without surrounding blanks.
const std::string& fileRowsProgressText();
const std::string& costChangeProgressText();
const std::string& disposalProgressText();

// The month's rows (a file row carries its file's tgsdtn unless `rules` say otherwise). Each
// pass opens its progress with the number of `files` (the filters not counted) and steps once per
// file it visits.
// Requires: `files` in file-number order (the register's tag MAHOSO); `disposals` in stored order.
std::vector<DepreciationRow> depreciationRows(const std::vector<RegisterFile>& files,
                                              const std::vector<DisposalRow>& disposals,
                                              const RowCatalogs& catalogs, data::Period reference,
                                              int closingDay, const RowFilters& filters,
                                              const ProgressStarter& progress = {},
                                              const RowRules& rules = {});

// The start of every depreciation report: the disposal rows, then the register rows, whose file
// number is blank are deleted and each table packed (for good).
Status purgeBlankAssetRows(table::Table& disposals, table::Table& files);

// The current row of a register table (KHTS, KHTSTH or KHTSTH_CU) as the rows read it; tgsdtn
// is read where the table has it.
RegisterFile registerFileOf(const table::Table& files);

// The register in the order of its tag MAHOSO, the disposals in stored order, TSCD's codes and
// NHOMTSDM's codes.
Result<std::vector<RegisterFile>> readRegisterFiles(table::Table& files);
Result<std::vector<DisposalRow>> readDisposalRows(table::Table& disposals);
Result<RowCatalogs> readRowCatalogs(table::Table& assetCodes, table::Table& groups);

// What the passes read: a register (a month's KHTS, or KHTSTH over a range) in file-number order,
// its disposals in stored order and the data folder's TSCD and NHOMTSDM.
struct RowSources {
    std::vector<RegisterFile> files;
    std::vector<DisposalRow> disposals;
    RowCatalogs catalogs;
};
// Opens the two tables over their layouts, purges their rows without a file number
// (purgeBlankAssetRows) and reads them with the catalogs.
Result<RowSources> readRowSources(const std::filesystem::path& dataFolder,
                                  const std::filesystem::path& filesTable,
                                  const table::RecordLayout& filesLayout,
                                  const std::filesystem::path& disposalsTable,
                                  const table::RecordLayout& disposalsLayout);

// The stored values of a row's fields from stt to ghichu, in KH_HOSO's order (the fields the
// by-key tables share), and their names.
const std::vector<std::string>& sharedRowFieldNames();
void sharedRowValues(const DepreciationRow& row, std::vector<std::string>& values);
// Reads those fields of the current row of a table that has them.
DepreciationRow sharedRowOf(const table::Table& table);

// Empties KH_HOSO and writes `rows` into it in their order. A value that does not fit its field
// is refused naming the field.
Status writeDepreciationRows(table::Table& table, const std::vector<DepreciationRow>& rows);
// KH_HOSO's rows in stored order.
Result<std::vector<DepreciationRow>> readDepreciationRows(table::Table& table);

}  // namespace quvel::fixedassets
