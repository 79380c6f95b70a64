// The staff lists' rows, worked out as values over the working month's employees NV (and, for
// the month comparisons, the previous month's) before any work table is written:
//   the insured or the uninsured staff, the insured staff whose contract ends before a date,
//   the active staff, the birthdays in a period, the employee files with note and photo, the
//   changes of base salary and the joiners and leavers.
// Every row carries the employee's fields by NV's names, the position and department names
// (tenchucvu, tenbophan: blank for a code without a catalog row) and, where the list numbers
// its rows, stt 1, 2, ...; each work table keeps the fields it has.
//
// Active in a month: no leaving date, or a leaving date whose year and month are not before the
// month's (an employee leaving during the month is still active in it).
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "platform/base/date.h"
#include "platform/base/status.h"
#include "platform/table/table.h"

namespace quvel::payroll {

// "Taêng" and "Giaûm" (VNI), as tang_giam holds them.
const std::string& increaseWord();
const std::string& decreaseWord();

// Names by code, the codes' trailing blanks off, the names as stored.
struct StaffCatalogs {
    std::map<std::string, std::string> positions;    // CHUCVU
    std::map<std::string, std::string> departments;  // BOPHAN
};
// The catalogs of the data folder; a catalog the folder lacks has no rows.
Result<StaffCatalogs> readStaffCatalogs(const std::filesystem::path& dataFolder);

// Every row of an NV file, in code order.
Result<std::vector<table::RowValues>> readStaff(const std::filesystem::path& employeesFile);

// One employee's note and photo (GHICHU_NV's first row of the code), by code, trailing blanks
// off; a folder without the notes table has none.
struct StaffNote {
    std::string ghichu, photo;
};
Result<std::map<std::string, StaffNote>> readStaffNotes(const std::filesystem::path& dataFolder);

bool isActive(const table::RowValues& employee, data::Period month);

// The list rows, in the order of `staff` (code order).
using StaffRows = std::vector<table::RowValues>;

// Active and phainopbh equal to `insured` ("C" or "K").
StaffRows insuredStaffRows(const std::vector<table::RowValues>& staff,
                           const StaffCatalogs& catalogs, data::Period month,
                           std::string_view insured);
// Active, insured, and a contract end (thoihanhd) blank or earlier than `before`.
StaffRows endingContractRows(const std::vector<table::RowValues>& staff,
                             const StaffCatalogs& catalogs, data::Period month, Date before);
StaffRows activeStaffRows(const std::vector<table::RowValues>& staff,
                          const StaffCatalogs& catalogs, data::Period month);
// Active, with a birth month and day from those of `from` to those of `to`, both included, the
// years playing no part; a period whose end lies before its start in the year runs over the
// year end (20/12 to 10/01: from 20/12 to 31/12 and from 01/01 to 10/01). A blank birth date
// never matches.
StaffRows birthdayRows(const std::vector<table::RowValues>& staff, const StaffCatalogs& catalogs,
                       data::Period month, Date from, Date to);
// Every employee, active or not, whose code lies from `manv1` to `manv2` (each blank-padded to
// the code's width, compared as text), with the note and photo of its notes row; `step` is told
// each one from 1 with its code, trailing blanks off.
StaffRows employeeFileRows(const std::vector<table::RowValues>& staff,
                           const StaffCatalogs& catalogs,
                           const std::map<std::string, StaffNote>& notes, std::string_view manv1,
                           std::string_view manv2,
                           const std::function<void(long, std::string_view)>& step = {});
// Every employee of `current` that `previous` holds with a different base salary: lcbcu the
// previous month's, lcbmoi the working month's, "Taêng" when the new one is the larger.
StaffRows salaryChangeRows(const std::vector<table::RowValues>& current,
                           const std::vector<table::RowValues>& previous,
                           const StaffCatalogs& catalogs);
// Walking `current`: a "Taêng" row for an employee `previous` lacks; then a "Giaûm" row for an
// employee whose leaving date is set while the previous month's is blank (blank too for a
// joiner), so a joiner who already has a leaving date has both, "Taêng" first.
StaffRows joinerLeaverRows(const std::vector<table::RowValues>& current,
                           const std::vector<table::RowValues>& previous,
                           const StaffCatalogs& catalogs);

}  // namespace quvel::payroll
