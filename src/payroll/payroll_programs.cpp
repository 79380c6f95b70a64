/*
 * Fills the shell's program registry with the payroll programs. Registration runs none of them:
 * each entry pairs a program name with the field names of the dialog it asks, or an empty list,
 * and a callable that starts the program on the host. The programs over a range of months and the
 * staff lists are added by their own register functions, called from here.
 */
#include "payroll/payroll_programs.h"

#include "payroll/contract_data_program.h"
#include "payroll/minimum_wage.h"
#include "payroll/pay_line_import.h"
#include "payroll/leave_days_program.h"
#include "payroll/pay_range.h"
#include "payroll/pay_range_programs.h"
#include "payroll/pay_recomputation.h"
#include "payroll/pay_sheet_dialogs.h"
#include "payroll/pay_sheet_programs.h"
#include "payroll/pay_slip_labels.h"
#include "payroll/payroll_check_program.h"
#include "payroll/period_deduction.h"
#include "payroll/staff_list_dialogs.h"
#include "payroll/staff_list_programs.h"
#include "payroll/thirteenth_month_program.h"
#include "payroll/thirteenth_month_writers.h"

namespace quvel::payroll {

void registerPayrollPrograms(shell::ProgramHost& host) {
    // The callables copy this pointer, not the host, so a program sees the host as it stands when
    // it is run and not as it was at registration.
    const shell::ProgramHost* h = &host;
    host.context.registry.addProgram("kiemtra_luong", {}, [h] { return kiemtraLuong(*h); });
    host.context.registry.addProgram("conglai", {}, [h] { return conglai(*h); });
    host.context.registry.addProgram("bangluong_bp", shell::dialogFieldNames<KhoangBp>(),
                                     [h] { return bangluong_bp(*h); });
    host.context.registry.addProgram("bangluong_cv", shell::dialogFieldNames<KhoangCv>(),
                                     [h] { return bangluong_cv(*h); });
    host.context.registry.addProgram("so_ngay_nghi", shell::dialogFieldNames<Bc10>(),
                                     [h] { return so_ngay_nghi(*h); });
    registerPayRangePrograms(host);
    host.context.registry.addProgram("tonghop_luong13", payRangeProgramFields(true),
                                     [h] { return tonghopLuong13(*h); });
    // One entry for each writer, all running writeThirteenthMonth. The callable refers to the
    // element itself and not to a copy, so the writers must stay in place for as long as the
    // registry can run them.
    for (const ThirteenthMonthWriter& writer : thirteenthMonthWriters())
        host.context.registry.addProgram(writer.program, {},
                                         [h, &writer] { return writeThirteenthMonth(*h, writer); });
    host.context.registry.addProgram("tao_hdld", shell::dialogFieldNames<KhoangNv4>(),
                                     [h] { return tao_hdld(*h); });
    host.context.registry.addProgram("tru_bhxh_yt1", shell::dialogFieldNames<KhoangNv2>(),
                                     [h] { return tru_bhxh_yt1(*h); });
    host.context.registry.addProgram("tru_bhxh_yt2", shell::dialogFieldNames<KhoangNv3>(),
                                     [h] { return tru_bhxh_yt2(*h); });
    host.context.registry.addProgram("luong_in_nhan", {}, [h] { return luong_in_nhan(*h); });
    registerStaffListPrograms(host);
    host.context.registry.addProgram("capnhat_xls", {}, [h] { return capnhat_xls(*h); });
    host.context.registry.addProgram("sua_luong_tt", shell::dialogFieldNames<KhoangNv1>(),
                                     [h] { return sua_luong_tt(*h); });
}

}  // namespace quvel::payroll
