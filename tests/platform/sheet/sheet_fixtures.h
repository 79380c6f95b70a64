// Workbooks the reader's tests make, and what they compare: the first worksheet printed one row
// a line as xls_cells.py prints what python3-xlrd reads, so that our reader and a reader written
// apart from it are held to the same cells.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sheet/sheet_cell.h"
#include "platform/sheet/biff_writer.h"

namespace quvel::sheet::testing {

// "sheet NAME", then each row's cells joined by " | " (E, T:text, N:number, B:1/B:0,
// D:YYYY-MM-DD).
std::string dumpSheet(const Worksheet& sheet);

struct OracleRead {
    int status = -1;  // 0 read; 3 xlrd missing
    std::string text;
};
OracleRead readWithXlrd(const std::filesystem::path& file);

// Writes a BIFF8 workbook with python3-xlwt; rows of cells in xlwt_write.py's spelling. Gives
// the script's exit status (3: xlwt missing).
int writeWithXlwt(const std::filesystem::path& file, const std::vector<std::string>& rows);

void writeFile(const std::filesystem::path& file, const std::string& bytes);
std::string readFile(const std::filesystem::path& file);

// The cells of the BIFF5 fixture: text in Windows-1252 with its accents, numbers, yes/no,
// dates and gaps.
sheet::BiffRows smallBiffRows();

}  // namespace quvel::sheet::testing
