// Row writes to several tables of one data folder that land together, without copying the
// tables: an entry screen's edit that changes a voucher header and renumbers its lines writes a
// few rows of tables that can hold 100,000. Before the first write, the record of every row
// write of the edit (the table's file name, the row number, each field with its stored bytes
// before and after) is written and flushed in the data folder; the rows are written; the tables
// are flushed and the record deleted. A failure or a kill between two row writes leaves the
// record, and the next start of a program over the folder writes every row of it again
// (recoverRowWrites): writing a field the same bytes twice changes nothing, so the edit ends
// whole. A row is written again only while each of its fields holds its bytes from before or
// from after the edit, so a row that a pack moved or a later write changed is never written
// over. A record that a kill cut short (no end mark, or the sum does not match) was written
// before any row, and is deleted.
//
// The record, `.row_writes` in the data folder, little-endian:
//
//     "QVRW" 0x01                                magic and version
//     per row:  'R' u16 nameLength name u32 recno u16 fields
//               per field: u16 fieldLength field u32 beforeLength before
//                          u32 afterLength after
//     'E' u32 rows u64 sum                       the end mark; sum: FNV-1a 64 of every byte
//                                                before the 'E'
//
// Memo fields are not for this record: written again, a memo's text would take a new block.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/table.h"

namespace quvel::shell {

// One row's new values in one table of the data folder.
struct RowChange {
    table::Table* table = nullptr;  // open for writing, a file of the data folder
    uint32_t recno = 0;
    table::RowValues values;  // the bytes form of Table::setRow; no memo field
};

// Where a planted fault strikes (for the tests): the n-th row write fails before it is made,
// as a full disk would; 0 plants none.
struct RowWriteFaults {
    int failAtWrite = 0;
};

// The record's path in `dataFolder`.
std::filesystem::path rowWriteRecordFile(const std::filesystem::path& dataFolder);

// Writes `changes` in their order so that they land together, as above. Each value is checked
// against its field first: a refusal (a value that does not fit, a row that is not there)
// writes nothing. A record an earlier failure left is finished first, through these tables when
// it names them. A failure after the record is written leaves it for recoverRowWrites.
Status writeRowsTogether(const std::filesystem::path& dataFolder,
                         const std::vector<RowChange>& changes, RowWriteFaults faults = {});

// At the start of a program over `dataFolder`: a whole record found there is written again, row
// by row, and deleted; a cut one is deleted with nothing written. An error (a table that cannot
// be opened, a row that is no longer there or has changed since) names the table and the row
// and keeps the record.
Status recoverRowWrites(const std::filesystem::path& dataFolder);

}  // namespace quvel::shell
