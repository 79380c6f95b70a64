// The consolidation that the payroll reports over a range of months share (the pay history, the
// summary pay sheet, the 13th-month pay), as steps a program takes in this order:
//
//     auto range = askPayRange(context, host.dialogs, *run.month());   // khoang_nv5, checked
//     auto pay = consolidatePay(context, **range);                      // NVTH and LUONG_TH
//     auto codes = askEmployeeRange(context, host.dialogs, *pay);       // khoang_nv6 over NVTH
//     std::vector<EmployeeHistory> history = payHistory(*pay, codes->manv1, codes->manv2, step);
//     ... then LUONG_TH1 refilled with the rows and the report shown.
//
// Each month of the range has its employees NV and its pay lines LG; the runs only read them.
// NVTH holds every employee of the range once (the first month's row, or the earliest row of a
// code the first month lacks); LUONG_TH one row per month and employee whose pay sums to more
// than nothing. Every step computes its rows as values first and writes a work table only once
// the whole range has been read, so a refusal or a failure leaves the tables as they were.
//
// Our rule: both ends must name a month (01 to 12, four digits for the year) before any month
// names a file, and a range that ends before it starts is refused with a note; nothing is built
// from a month that may not exist.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/payroll_tables.h"
#include "data/period.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"
#include "shell/catalog/field_lookup.h"
#include "shell/dialogs/dialog_description.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::payroll {

inline constexpr int kEmployeeCodeWidth = 12;

// khoang_nv5: the month range, as typed (the dialog checks nothing); btv true after OK only.
struct KhoangNv5 {
    std::string th1, nm1;  // two and four digits
    std::string th2, nm2;
    bool btv = false;
};
shell::DialogDescription describe(KhoangNv5& values, const shell::DialogPlace& place);

// khoang_nv6: the employee codes of the range (upper case, up to 12), looked up over NVTH, with
// the names of the employee found shown beside each (family names and given name; the dialog
// shows them, tennv1 and tennv2 stay as the caller gave them).
struct KhoangNv6 {
    std::string manv1, manv2;
    std::string tennv1, tennv2;
    bool btv = false;
    // NVTH as the caller holds it open in code order, which the code boxes look up (the
    // employee code box of payroll/code_box_fields.h over it).
    table::Table* employees = nullptr;
};
shell::DialogDescription describe(KhoangNv6& values, const shell::DialogPlace& place);

// NVTH as a catalog: by MANV, the names honv and tennv.
shell::LookupCatalog rangeEmployeeCatalog(const std::filesystem::path& dataFolder);

// The checked range, both ends included.
struct PayRange {
    data::Period first{1, data::kFirstYear};
    data::Period last{1, data::kFirstYear};
    std::vector<data::Period> months() const;
};

// "MM/YYYY", as LUONG_TH and the settings write a month.
std::string monthSlashYear(data::Period month);

// The notes of the month test and of the order check (VNI): "Thaùng MM/YYYY khoâng coù soá
// lieäu!" with the month as typed, and "Thaùng khoâng hôïp leä! ".
std::string monthWithoutPayDataMessage(std::string_view monthSlashYear);
const std::string& reversedPayRangeMessage();

// The month test over the typed range: an end that names no month, a range that ends before it
// starts, or the first month whose NV or LG the folder lacks, is told in a note (mode 301); none
// then. Requires: no field is blank.
std::optional<PayRange> checkPayRange(const std::filesystem::path& dataFolder, Prompter& prompter,
                                      const KhoangNv5& typed);

// khoang_nv5 opened with both months blank and both years the working year; after OK the range
// is kept in tuthang and denthang (blank fields too), then a blank field ends the run quietly and
// the range is checked (checkPayRange). None when the run ends there; a failure when the
// settings cannot be written (nothing is shown for it).
Result<std::optional<PayRange>> askPayRange(shell::ShellContext& context,
                                            shell::DialogService& dialogs,
                                            data::Period workingMonth);

// One employee of NVTH: the row as its month stored it, and the fields the reports copy.
struct RangeEmployee {
    table::RowValues row;
    std::string manv;                                        // stored bytes, blank-padded to 12
    std::string honv, tennv, machucvu, mabophan, cmnd, mst;  // stored bytes, trailing blanks off
    long long sothanglv = 0;
};

// The sums that LUONG_TH and LUONG_TH1 carry, in data::kSummedPayFields order.
using PaySums = std::array<text::Decimal, data::kSummedPayFields.size()>;

// A row of LUONG_TH (a month's sums of one employee) or of LUONG_TH1 (a history row, or a
// summary row over the range); a field a row does not fill stays blank or zero.
struct RangePayRow {
    long stt = 0;
    std::string manv, honv, tennv, machucvu, mabophan;  // stored bytes, trailing blanks off
    PaySums sums;
    std::string thang;  // MM/YYYY; blank on a summary row
    long sothang_lv = 0;
    long long sothang_lk = 0;  // history rows only
    // The 13th-month figures of an employee's last history row, written only where
    // hasThirteenthMonth (blank elsewhere).
    bool hasThirteenthMonth = false;
    text::Decimal luong13tb, heso, thuongle, dot1, dot2;
    std::string tieude, cmnd, mst;  // summary rows only

    const text::Decimal& sum(std::string_view field) const;  // one of kSummedPayFields
    // By the fields' names, as LUONG_TH1 takes them (writeRangePayRows keeps those its table has);
    // thang and sothang_lk only on a row with a month, tieude, cmnd and mst only when given.
    table::RowValues values() const;
};

// Where a walk over employees is told: the position from 1 and the code, trailing blanks off.
using EmployeeStep = std::function<void(long position, std::string_view manv)>;

// NVTH of the months, in code order: every employee of the first month, then, for each code the
// first month lacks, its row of the earliest month that holds it. `monthRead` is told each month
// once its employees are read. Requires: `months` is not empty and each has its NV.
Result<std::vector<RangeEmployee>> rangeEmployees(
    const std::filesystem::path& dataFolder, const std::vector<data::Period>& months,
    const std::function<void(data::Period)>& monthRead = {});

// LUONG_TH of the months, month by month, each month's employees in code order: the sums of the
// employee's pay lines of the month, skipped when the employee has no line or all 21 sums are
// zero; a line whose code the month's NV lacks is in no sum. `stt` counts each month's rows.
// `startMonth` is told each month before its walk (with its count of employees), `step` each
// employee, `monthDone` each month after it. Requires: each month has its NV and LG.
struct MonthWalk {
    std::function<void(data::Period month, long employees)> startMonth;
    EmployeeStep step;
    std::function<void(data::Period month)> monthDone;
};
Result<std::vector<RangePayRow>> monthPaySums(const std::filesystem::path& dataFolder,
                                              const std::vector<data::Period>& months,
                                              const MonthWalk& walk = {});

// The range as consolidated: NVTH's employees and LUONG_TH's rows, as written.
struct ConsolidatedPay {
    std::filesystem::path dataFolder;
    PayRange range;
    std::vector<RangeEmployee> employees;
    std::vector<RangePayRow> sums;
};

// NVTH and LUONG_TH built for the range and written, the months told as they are read and the
// walks under the progress form; a failure is shown (titled with the program) and returned.
Result<ConsolidatedPay> consolidatePay(shell::ShellContext& context, const PayRange& range);

// NVTH and LUONG_TH refilled with the rows. A failure names the table file.
Status writeRangeEmployees(const std::filesystem::path& dataFolder,
                           const std::vector<RangeEmployee>& employees);
Status writeMonthPaySums(const std::filesystem::path& dataFolder,
                         const std::vector<RangePayRow>& rows);
// LUONG_TH1 or LUONG_TH (`work`, open for writing) refilled with the rows, each with the fields
// the table has.
Status writeRangePayRows(table::Table& work, const std::vector<RangePayRow>& rows);

// khoang_nv6 opened on the first and the last code of NVTH (both blank when it is empty), its
// code boxes over NVTH opened for the dialog. None after Cancel or when either code is blank.
std::optional<KhoangNv6> askEmployeeRange(shell::DialogService& dialogs,
                                          const ConsolidatedPay& pay);

// One employee of the code range with its history rows, in month order: stt 1, 2, ... within
// the employee, the codes and names from NVTH, the sums, thang and sothang_lv from LUONG_TH, and
// sothang_lk = NVTH's sothanglv + stt - 1. An employee without LUONG_TH rows has none.
struct EmployeeHistory {
    const RangeEmployee* employee = nullptr;
    std::vector<RangePayRow> rows;
};
// The employees of NVTH whose codes lie from `manv1` to `manv2` (both included, each code and
// bound blank-padded to 12 and compared as text), in code order.
std::vector<const RangeEmployee*> employeesInRange(const ConsolidatedPay& pay,
                                                   std::string_view manv1, std::string_view manv2);
// The employees of NVTH whose codes lie from `manv1` to `manv2` (both included, compared as
// stored text), in code order, each with its history rows; `step` is told each of them.
std::vector<EmployeeHistory> payHistory(const ConsolidatedPay& pay, std::string_view manv1,
                                        std::string_view manv2, const EmployeeStep& step = {});
// Every employee's rows, in the order of the histories.
std::vector<RangePayRow> historyRows(const std::vector<EmployeeHistory>& histories);

// The summary pay sheet's rows: one per employee of NVTH with LUONG_TH rows, in code order,
// stt running over them, the 21 sums over the employee's months, sothang_lv the count of those
// months, `title` as tieude, cmnd and mst from NVTH.
std::vector<RangePayRow> paySummary(const ConsolidatedPay& pay, const std::string& title,
                                    const EmployeeStep& step = {});

// The variables of a program over the range: khoang_nv5's, then khoang_nv6's when it asks it.
std::vector<std::string> payRangeProgramFields(bool employeeRange);

// "Töø thaùng " + `from` trimmed + "->" + `to` trimmed (VNI), as the summary's title reads.
std::string summaryTitle(std::string_view from, std::string_view to);

}  // namespace quvel::payroll
