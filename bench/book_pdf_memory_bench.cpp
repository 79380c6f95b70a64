// The peak memory of the detailed ledger of every account (parents and leaves) over the large
// month of 100,000 posting lines: once to the filled SOCAI_CT only, once with the book written as
// a PDF as the headless runner writes it. Each case runs in a fresh child process (this program
// started again with --child), which reads its own peak resident size (VmHWM) at the end, so one
// case's heap never counts in the other's. The ratio pdf/work-only is the figure judged (target:
// at most 1.5). Measured (RelWithDebInfo, a shared machine; 8,976 pages): the work table alone
// peaks at 442 MiB; the PDF run at 892 MiB (2.02) when every page was composed before any was
// painted, and at 445 MiB (1.01) with each page painted as it is composed.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "books/ledger_books.h"
#include "common/large_month.h"
#include "ledger/khoang_tk.h"
#include "platform/base/clock.h"
#include "quvel-dataset/pdf_report_service.h"
#include "quvel-dataset/run_program.h"
#include "shell/command_registry.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "support/scripted_dialog_service.h"
#include "support/temp_dir.h"

extern char** environ;

namespace {

using namespace quvel;
using namespace quvel::bench;

constexpr const char* kChild = "--child";

// The peak resident size of this process so far, in KiB.
long peakKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// One case in this process: the book over the month made under `root`, its PDF (if any) into
// `pdfFolder`. Prints the peak in KiB.
int runChild(const std::string& root, const std::string& pdfFolder) {
    std::unique_ptr<QGuiApplication> application;
    static int argc = 1;
    static char name[] = "book_pdf_memory_bench";
    static char* argv[] = {name, nullptr};
    if (!pdfFolder.empty()) {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    shell::Session session;
    openLargeMonth(session, root);
    SilentPrompter prompter;
    StillFrame frame;
    shell::CommandRegistry registry;
    const SystemClock clock;
    shell::ShellContext context{session, prompter, frame, registry, clock};
    UnshownReports unshown;
    dataset::PdfReportService written(pdfFolder, dataset::builtInReports());
    report::ReportService& reports =
        pdfFolder.empty() ? static_cast<report::ReportService&>(unshown) : written;
    // The ledger's dialog says OK to the whole chart, parents and leaves, local currency.
    quvel::testing::ScriptedDialogService dialogs(session);
    dialogs.always<ledger::KhoangTk>([](ledger::KhoangTk& values) {
        values.sotk1 = "1";
        values.sotk2 = "9";
        values.cap1 = "C";
        values.cap2 = "C";
        values.btv = true;
    });
    if (Status run = books::socai_chitiet(context, reports, dialogs); !run) {
        std::cerr << run.message() << "\n";
        return 1;
    }
    std::cout << peakKib() << "\n";
    return 0;
}

// Runs this program as a child on one case; the child's peak in KiB, or -1.
long childPeakKib(const std::string& root, const std::string& pdfFolder) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> words = {self, kChild, root, pdfFolder};
    std::vector<char*> args;
    for (std::string& word : words) args.push_back(word.data());
    args.push_back(nullptr);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, self.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::atol(text.c_str());
}

// The pages of a PDF written by Qt: one "/Type /Page" object each (the tree is "/Type /Pages").
long pdfPages(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    long pages = 0;
    const std::string mark = "/Type /Page";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
        if (at + mark.size() >= text.size() || text[at + mark.size()] != 's') ++pages;
    return pages;
}

void BM_DetailedLedgerOfEveryAccountPeakMemory_PdfOverWorkOnly(benchmark::State& state) {
    const std::string root = largeMonth().session.droot.string();
    testing::TempDir pdfs;
    long work = -1;
    long pdf = -1;
    for (auto _ : state) {
        work = childPeakKib(root, "");
        pdf = childPeakKib(root, pdfs.path().string());
        if (work <= 0 || pdf <= 0) state.SkipWithError("a child run failed");
    }
    long pages = 0;
    for (const auto& file : std::filesystem::directory_iterator(pdfs.path()))
        pages += pdfPages(file.path());
    state.counters["work_only_MiB"] = static_cast<double>(work) / 1024;
    state.counters["pdf_MiB"] = static_cast<double>(pdf) / 1024;
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["pdf_over_work_only"] = work > 0 ? static_cast<double>(pdf) / work : 0;
}
BENCHMARK(BM_DetailedLedgerOfEveryAccountPeakMemory_PdfOverWorkOnly)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], kChild) == 0) return runChild(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
