// A program host for the tests of registered programs and forms: a recording report service and
// range dialogs that give every dialog back as it was opened (as closing it by its window box
// does), over the test's context and, for forms, its key levels.
#pragma once

#include "platform/report/recording_report_service.h"
#include "shell/program_host.h"
#include "shell/reports/range_dialogs.h"

namespace quvel::testing {

class UntouchedRangeDialogs : public shell::RangeDialogs {
  public:
    shell::KhoangThang khoang_thang(shell::KhoangThang values) override { return values; }
    shell::KhoangNgay khoang_ngay(shell::KhoangNgay values) override { return values; }
    shell::KhoangNgay1tk khoang_ngay_1tk(shell::KhoangNgay1tk values) override { return values; }
    shell::KhoangKhNt khoang_kh_nt(shell::KhoangKhNt values) override { return values; }
    shell::Khoang01KhNt khoang_01kh_nt(shell::Khoang01KhNt values) override { return values; }
    shell::KhoangKh1 khoang_kh1(shell::KhoangKh1 values) override { return values; }
    shell::KhoangTk1 khoang_tk1(shell::KhoangTk1 values) override { return values; }
    shell::KhoangNhom khoang_nhom(shell::KhoangNhom values) override { return values; }
};

struct TestProgramHost {
    explicit TestProgramHost(shell::ShellContext& context, ui::KeyLevels* keys = nullptr)
        : host(context, reports, dialogs) {
        host.keys = keys;
    }

    report::RecordingReportService reports;
    UntouchedRangeDialogs dialogs;
    shell::ProgramHost host;
};

}  // namespace quvel::testing
