// One row of the print table nd1_luong, made from an employee's NV row and the employee's first
// pay line in LG: the pay slip prints one such row, the month pay sheets one per employee. The
// fields each fills are drawn here once:
//
//   field                                   slip   department sheet   position sheet
//   stt (running number)                     -           yes               yes
//   manv, honv, tennv (names trimmed),
//   mabophan, machucvu                      yes          yes               yes
//   the 21 pay fields lcb ... conlanh       yes          yes               yes
//   bhtn, gtgcbt, songuoipt, gtgcpt          -           yes               yes
//   httt, sotaikhoan                         -           yes               yes
//   tieude ("Thaùng 03/2024")                -           yes               yes
//   cmnd, mst                                -           yes                -
//
// Every field a kind does not fill is left out of the row, so it stays blank or zero.
#pragma once

#include <string>
#include <string_view>

#include "platform/table/table.h"

namespace quvel::payroll {

enum class PrintRowKind { Slip, DepartmentSheet, PositionSheet };

// What a row is made from: the employee's NV row (stored bytes) and the employee's first pay
// line, none for an employee without a line (the pay fields then stay zero and blank).
struct PrintRowSource {
    const table::RowValues& employee;
    const table::RowValues* firstLine = nullptr;
};

// The row of `kind`; `stt` and `tieude` are taken by the pay sheets only.
table::RowValues payrollPrintRow(PrintRowKind kind, const PrintRowSource& source, long stt = 0,
                                 std::string_view tieude = {});

// The pay sheets' month title: "Thaùng " + month + "/" + year (VNI), the texts as given without
// their blanks.
std::string paySheetTitle(std::string_view thang, std::string_view nam);

}  // namespace quvel::payroll
