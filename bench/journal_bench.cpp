// The general journal and the voucher register over a month of 100,000 posting lines, each run
// as the menu runs it (the dialog answered at once with the whole calendar month, every kind
// switched on, the report left unshown), from reading TK and CTCT to the filled work tables and
// their export copies: the journal to SO_NKC and SO_NKC_XLS (target: under 2 s), the register to
// BANGKE_CT (target: under 1 s). The lines lie on some sixty leaf accounts, eight lines a
// voucher, spread over the month's days.
// Measured (RelWithDebInfo, a shared machine): the journal about 0.7 s, the register about 0.2 s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "books/general_journal.h"
#include "books/voucher_register_book.h"
#include "shell/reports/range_dialogs.h"
#include "data/period.h"
#include "data/voucher_tables.h"
#include "platform/base/clock.h"
#include "platform/table/table.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"
#include "shell/command_registry.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "support/temp_dir.h"

namespace {

using namespace quvel;

constexpr int kLines = 100'000;
constexpr data::Period kMonth{3, 2024};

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

// Shows nothing: the book's time ends with its work table filled.
class UnshownReports : public report::ReportService {
  public:
    Status show(const std::filesystem::path&, std::string_view, report::RowSource&,
                const report::ShowOptions&) override {
        return Status::ok();
    }
};

// The date range is the whole month; the other range dialogs are never opened.
class AcceptingDialogs : public shell::RangeDialogs {
  public:
    shell::KhoangThang khoang_thang(shell::KhoangThang v) override { return v; }
    shell::KhoangNgay khoang_ngay(shell::KhoangNgay v) override {
        v.ngay1 = Date(2024, 3, 1);
        v.ngay2 = Date(2024, 3, 31);
        v.btv = true;
        return v;
    }
    shell::KhoangNgay1tk khoang_ngay_1tk(shell::KhoangNgay1tk v) override { return v; }
    shell::KhoangKhNt khoang_kh_nt(shell::KhoangKhNt v) override { return v; }
    shell::Khoang01KhNt khoang_01kh_nt(shell::Khoang01KhNt v) override { return v; }
    shell::KhoangKh1 khoang_kh1(shell::KhoangKh1 v) override { return v; }
    shell::KhoangTk1 khoang_tk1(shell::KhoangTk1 v) override { return v; }
    shell::KhoangNhom khoang_nhom(shell::KhoangNhom v) override { return v; }
};

// The register of the whole month, every kind switched on.
class AcceptingRegisterDialogs : public books::RegisterDialogs {
  public:
    books::KhoangNgay1 khoang_ngay1(books::KhoangNgay1 v) override {
        v.ngay1 = Date(2024, 3, 1);
        v.ngay2 = Date(2024, 3, 31);
        v.pt1 = v.pc1 = v.bc1 = v.bn1 = v.bt1 = v.mt1 = v.pk1 = "C";
        v.btv = true;
        return v;
    }
};

std::string number4(int value) {
    std::string digits = std::to_string(value % 10000);
    return std::string(4 - digits.size(), '0') + digits;
}

// A data set of one month whose CTCT holds kLines lines.
class LargeMonth {
  public:
    LargeMonth() {
        dataset::CreateOptions options;
        options.root = m_temp / "root";
        options.company = "Benchmark";
        options.month = kMonth;
        options.password = "quvel1";
        options.resources = dataset::builtInResources();
        if (Status made = dataset::createDataSet(options); !made) std::abort();
        shell::setFolders(session, options.root);
        session._th = data::monthText(kMonth);
        session._nm = data::yearText(kMonth);
        session.m_ngaykhoaso = 31;
        writeLines();
    }

    shell::Session session;

  private:
    void writeLines() {
        const auto dataFolder = session.ddata1;
        std::vector<std::string> leaves;
        {
            auto chart = table::Table::open(data::periodFile(dataFolder, "TK", kMonth));
            if (!chart) std::abort();
            for ((*chart)->goTop(); !(*chart)->eof() && leaves.size() < 60; (*chart)->skip()) {
                const std::string maxl = (*chart)->getString("maxl");
                if (maxl.rfind("Con", 0) == 0) leaves.push_back((*chart)->getString("sotk"));
            }
        }
        auto lines = table::Table::open(data::periodFile(dataFolder, "CTCT", kMonth),
                                        &data::postingLineLayout(), table::OpenMode::ReadWrite);
        if (!lines) std::abort();
        static const char* kKinds[][3] = {{"PT", "03", "sophieut"},
                                          {"PC", "04", "sophieuc"},
                                          {"BC", "05", "sophieubc"},
                                          {"TH", "07", "sophieuk"}};
        table::RowValues row;
        row.names = {"loaict", "sapxep", "soct",     "ngayct", "tkno",    "tkco",
                     "stno",   "stco",   "diengiai", "makh",   "sophieut"};
        for (int i = 0; i < kLines; ++i) {
            const auto& kind = kKinds[i % 4];
            const int voucher = i / 8 + 1;
            const std::string debit = i % 5 == 0 ? "1111" : leaves[(i * 7) % leaves.size()];
            const std::string credit = i % 5 == 1 ? "1111" : leaves[(i * 13 + 3) % leaves.size()];
            const std::string amount = std::to_string(1000 + (i % 997) * 1000);
            row.names.back() = kind[2];
            row.values = {kind[0],
                          kind[1],
                          number4(voucher),
                          Date(2024, 3, 1 + (voucher % 28)).toStored(),
                          debit,
                          credit,
                          amount,
                          amount,
                          "Dong dinh khoan",
                          i % 3 ? "" : "KH001",
                          number4(voucher)};
            if (!(*lines)->appendRow(row)) std::abort();
        }
    }

    testing::TempDir m_temp;
};

LargeMonth& largeMonth() {
    static LargeMonth month;
    return month;
}

template <class Dialogs, class Book>
void runBook(benchmark::State& state, Book book) {
    LargeMonth& month = largeMonth();
    SilentPrompter prompter;
    StillFrame frame;
    shell::CommandRegistry registry;
    const SystemClock clock;
    shell::ShellContext context{month.session, prompter, frame, registry, clock};
    UnshownReports reports;
    Dialogs dialogs;
    for (auto _ : state)
        if (Status run = book(context, reports, dialogs); !run)
            state.SkipWithError(run.message().c_str());
}

void BM_GeneralJournalTo_SO_NKC_And_SO_NKC_XLS(benchmark::State& state) {
    runBook<AcceptingDialogs>(state, books::so_nkc);
}
BENCHMARK(BM_GeneralJournalTo_SO_NKC_And_SO_NKC_XLS)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_VoucherRegisterTo_BANGKE_CT(benchmark::State& state) {
    runBook<AcceptingRegisterDialogs>(state, books::bangke_ct);
}
BENCHMARK(BM_VoucherRegisterTo_BANGKE_CT)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
