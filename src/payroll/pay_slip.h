// The pay slip of the employee screen (F12, BC51_khac): the print table nd1_luong emptied and
// filled with one row from the current employee's NV row and first pay line, and the layout
// phieuluong of the payroll report folder shown over it, in preview only, with the net pay in
// words as the parameter tienchu. The same print runs headless by the employee's code:
//
//     quvel-dataset run --root DIR phieuluong_nv manv=NV01
//
// writes phieuluong.pdf for employee NV01 of the working month.
#pragma once

#include <optional>

#include "payroll/employees.h"
#include "platform/base/status.h"
#include "platform/report/report_parameters.h"
#include "platform/table/table.h"
#include "shell/program_host.h"

namespace quvel::payroll {

// The slip's row of nd1_luong: manv, honv and tennv (blanks off both ends), mabophan and
// machucvu of the current row of `employees`, and the pay figures of `firstLine`; every other
// field is left out, so it stays blank. No current employee gives a row of no field at all;
// no line gives the codes and names alone.
table::RowValues paySlipRow(const table::Table& employees,
                            const std::optional<table::RowValues>& firstLine);

// The employee's first pay line in `payLines` (the one entered first, as the tag MANV finds
// it; `manv` with or without its trailing blanks), or none. `payLines` keeps its order, its
// filter and its current row.
std::optional<table::RowValues> firstPayLine(table::Table& payLines, std::string_view manv);

// The layout's parameters: the company's particulars and the working month (monthParameters)
// and tienchu, the net pay in words followed by the currency word (VNI), blank for 0.
report::ReportParameters paySlipParameters(const shell::Session& session,
                                           const table::RowValues& slip);

// The slip of the current employee of `employees` over its first line in `payLines`: the note
// naming the employee, nd1_luong refilled, the preview. Every failure is shown and returned.
// Neither table moves.
Status printPaySlip(const shell::ProgramHost& host, const table::Table& employees,
                    table::Table& payLines);

// F12 of the employee screen, for the employee current in `employees.employees()` (a blank row
// when it stands on none). Runs inside the screen's program run: it rebuilds no menu itself.
Status BC51_khac(const shell::ProgramHost& host, Employees& employees);

// The slip of the working month's employee host.answers names (manv=), headless; a code the
// month lacks is refused, naming it. Every failure is shown and returned.
Status phieuluongNv(const shell::ProgramHost& host);

// Registers phieuluong_nv with the field manv, for the headless runner: in the program the slip
// is F12 of the employee screen, no command of the menus.
// Requires: `host` and everything it refers to outlive the registry's use of it.
void registerPaySlipPrograms(shell::ProgramHost& host);

}  // namespace quvel::payroll
