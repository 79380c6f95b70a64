// The general journal over a range of months (so_nkc_nt as the menu runs it, the month range
// answered at once, the report left unshown) over 12 months of 10,000 posting lines each, from
// reading every month's TK and CTCT to the filled SO_NKC and SO_NKC_XLS and their export copies
// (target: under 2 s). The lines lie on some sixty leaf accounts, four lines a voucher of every
// class (one or several debit and credit accounts), spread over the month's days.
// Measured (RelWithDebInfo, a shared machine): about 0.9 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/account_table.h"
#include "data/voucher_tables.h"
#include "platform/base/clock.h"
#include "platform/table/row_appender.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "rangereports/range_journal.h"
#include "shell/command_registry.h"
#include "shell/reports/range_dialogs.h"
#include "shell/roll/roll_fixture.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "support/temp_dir.h"

namespace {

using namespace quvel;
namespace fs = std::filesystem;

constexpr int kMonths = 12;
constexpr int kMonthLines = 10'000;
constexpr int kLeaves = 60;
constexpr int kYear = 2024;

class SilentPrompter : public Prompter {
  protected:
    int showMessageBox(std::string_view, std::string_view, int) override { return kAnswerYes; }
    void showNote(std::string_view, int, int, int, int) override {}
    std::unique_ptr<ProgressView> openProgress() override { return nullptr; }
};

class StillFrame : public shell::MainFrame {
  public:
    void RefreshMenu(bool) override {}
    void refreshCaption() override {}
    std::unique_ptr<shell::KeySuspension> suspendKeys() override { return nullptr; }
};

class UnshownReports : public report::ReportService {
  public:
    Status show(const fs::path&, std::string_view, report::RowSource&,
                const report::ShowOptions&) override {
        return Status::ok();
    }
};

// The month range is the whole year; the other range dialogs are never opened.
class WholeYear : public shell::RangeDialogs {
  public:
    shell::KhoangThang khoang_thang(shell::KhoangThang v) override {
        v.th1 = "01";
        v.nm1 = std::to_string(kYear);
        v.th2 = "12";
        v.nm2 = std::to_string(kYear);
        v.btv = true;
        return v;
    }
    shell::KhoangNgay khoang_ngay(shell::KhoangNgay v) override { return v; }
    shell::KhoangNgay1tk khoang_ngay_1tk(shell::KhoangNgay1tk v) override { return v; }
    shell::KhoangKhNt khoang_kh_nt(shell::KhoangKhNt v) override { return v; }
    shell::Khoang01KhNt khoang_01kh_nt(shell::Khoang01KhNt v) override { return v; }
    shell::KhoangKh1 khoang_kh1(shell::KhoangKh1 v) override { return v; }
    shell::KhoangTk1 khoang_tk1(shell::KhoangTk1 v) override { return v; }
    shell::KhoangNhom khoang_nhom(shell::KhoangNhom v) override { return v; }
};

void need(const Status& status) {
    if (!status) {
        std::fprintf(stderr, "range_journal_bench: %s\n", status.message().c_str());
        std::abort();
    }
}

std::string leaf(int i) { return std::to_string(1000 + i * 13); }

void writeMonth(const fs::path& dataFolder, data::Period month) {
    {
        auto chart = table::Table::open(data::periodFile(dataFolder, "TK", month),
                                        &data::accountLayout(), table::OpenMode::ReadWrite);
        if (!chart) need(chart.status());
        table::RowAppender rows(**chart, {"sotk", "tentk", "maxl"});
        for (int i = 0; i < kLeaves; ++i)
            need(rows.add({leaf(i), "Tai khoan " + leaf(i), text::vni("Con")}));
        need(rows.finish());
        need((*chart)->close());
    }
    auto ctct = table::Table::open(data::periodFile(dataFolder, "CTCT", month),
                                   &data::postingLineLayout(), table::OpenMode::ReadWrite);
    if (!ctct) need(ctct.status());
    table::RowAppender rows(**ctct, {"loaict", "sapxep", "soct", "ngayct", "tkno", "tkco", "stno",
                                     "stco", "makh", "diengiai"});
    rows.reserve(kMonthLines);
    static const char* kKinds[][2] = {{"PT", "03"}, {"PC", "04"}, {"BC", "05"}, {"TH", "07"}};
    for (int i = 0; i < kMonthLines; ++i) {
        const int voucher = i / 4;
        const auto& kind = kKinds[voucher % 4];
        // The voucher's class: one debit and one credit account, or several on one side or both.
        const int shape = voucher % 4;
        const int a = (voucher * 7) % kLeaves, b = (voucher * 11 + 5) % kLeaves;
        const std::string tkno = leaf(shape & 1 ? (a + i % 4) % kLeaves : a);
        const std::string tkco = leaf(shape & 2 ? (b + i % 4) % kLeaves : b);
        const std::string amount = std::to_string(1000 + (i % 997) * 1000);
        char date[9], soct[5];
        std::snprintf(date, sizeof date, "%04d%02d%02d", month.year, month.month, 1 + voucher % 28);
        std::snprintf(soct, sizeof soct, "%04d", voucher % 10000);
        need(rows.add({kind[0], kind[1], soct, date, tkno, tkco, amount, amount,
                       i % 3 ? "" : "KH001", "Dong dinh khoan"}));
    }
    need(rows.finish());
    need((*ctct)->close());
}

class RangeYear {
  public:
    RangeYear() {
        const fs::path dataFolder = m_temp / "DDATA1";
        quvel::testing::makeCompany(dataFolder, {kMonths, kYear});
        for (int m = 1; m < kMonths; ++m) quvel::testing::makeEmptyMonth(dataFolder, {m, kYear});
        for (int m = 1; m <= kMonths; ++m) writeMonth(dataFolder, {m, kYear});
        shell::setFolders(session, m_temp.path());
        session._th = "12";
        session._nm = std::to_string(kYear);
    }

    shell::Session session;

  private:
    quvel::testing::TempDir m_temp;
};

RangeYear& rangeYear() {
    static RangeYear year;
    return year;
}

void BM_RangeJournal(benchmark::State& state) {
    RangeYear& year = rangeYear();
    SilentPrompter prompter;
    StillFrame frame;
    shell::CommandRegistry registry;
    const SystemClock clock;
    shell::ShellContext context{year.session, prompter, frame, registry, clock};
    UnshownReports reports;
    WholeYear dialogs;
    for (auto _ : state) need(rangereports::so_nkc_nt(context, reports, dialogs));
    state.counters["lines"] = kMonths * kMonthLines;
}
BENCHMARK(BM_RangeJournal)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
