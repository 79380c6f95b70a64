// The month roll at the size of a busy company: a working month of 100,000 posting lines over
// 300 accounts and 5,000 customers, 1,000 asset files with disposals, 200 employees and 500
// stock items with their notes, rolled into a new next month (made, emptied, carried and moved).
// Target: under 5 s for the whole roll. Measured on a busy machine: about 360 ms before the
// commit was recorded and flushed, and as much without the flushes after (flushes:0).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "shell/roll/month_roll.h"
#include "shell/staged_tables.h"
#include "shell/roll/roll_fixture.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace {

using namespace quvel;
using testing::Fields;

// With December as the working month, the roll has to cross into January of the next year, and the
// fixed clock in the benchmark stands in that new month.
constexpr data::Period kWorking{12, 2026};
constexpr int kAccounts = 300;
constexpr int kCustomers = 5'000;
constexpr int kLines = 100'000;
constexpr int kAssets = 1'000;
constexpr int kEmployees = 200;
constexpr int kItems = 500;

// Pads n with leading zeros up to the wanted digits and puts the prefix in front, so code("KH",
// 42, 5) gives KH00042. The min keeps the unsigned subtraction from wrapping: a number longer than
// digits comes out whole, with no padding.
std::string code(const char* prefix, int n, int digits) {
    std::string number = std::to_string(n);
    return prefix + std::string(size_t(digits) - std::min<size_t>(number.size(), digits), '0') +
           number;
}

void table(const std::filesystem::path& folder, const char* family, std::vector<Fields> rows) {
    testing::addRows(folder, family, kWorking, rows);
}

// The working month, written once and copied for every run.
void makeMonth(const std::filesystem::path& folder) {
    // The day 25 is also what each run's session gets as m_ngaykhoaso, so the two values have to
    // change together.
    testing::makeCompany(folder, kWorking, 25);
    const std::string leaf = text::vni("Con");
    const std::string parent = text::vni("Meï");

    std::vector<Fields> accounts;
    // Every tenth step first adds a three-digit parent, then each step adds a leaf of that
    // parent's code plus one digit. Step 0 gives parent 100 and leaf 1000, step 299 gives leaf
    // 1299 under parent 129, so 30 parents stand over the 300 leaves.
    for (int a = 0; a < kAccounts; ++a) {
        if (a % 10 == 0) accounts.push_back({{"sotk", code("", a / 10 + 100, 3)}, {"maxl", parent}});
        accounts.push_back({{"sotk", code("", a / 10 + 100, 3) + std::to_string(a % 10)},
                            {"maxl", leaf},
                            {"tentk", "Account " + std::to_string(a)},
                            {"sdno", std::to_string(a * 1000)}});
    }
    // The posting lines below use 131 and 331, so both must exist as leaves. They lie outside the
    // parents 100 to 129 and cannot repeat a code made above.
    accounts.push_back({{"sotk", "131"}, {"maxl", leaf}});
    accounts.push_back({{"sotk", "331"}, {"maxl", leaf}});
    table(folder, "TK", accounts);

    std::vector<Fields> customers;
    for (int k = 0; k < kCustomers; ++k)
        customers.push_back({{"makh", code("KH", k, 5)},
                             {"tenkh", "Customer " + std::to_string(k)},
                             {"sdno131", std::to_string(k * 10)},
                             {"sdco331", std::to_string(k * 5)}});
    table(folder, "KHDM", customers);

    std::vector<Fields> lines;
    for (int n = 0; n < kLines; ++n) {
        const int a = n % kAccounts;
        const bool customerLine = n % 3 == 0;
        // The remainder by 9999 keeps the number within four digits, 0000 to 9998, so numbers
        // repeat after 9,999 lines.
        lines.push_back({{"soct", code("", n % 9999, 4)},
                         {"tkno", customerLine ? "131" : code("", a / 10 + 100, 3) + std::to_string(a % 10)},
                         {"tkco", n % 5 == 0 ? "331" : code("", (a * 7) % 30 + 100, 3) + "0"},
                         {"makh", customerLine || n % 5 == 0 ? code("KH", n % kCustomers, 5) : ""},
                         {"stno", std::to_string(1000 + n % 977)},
                         {"stco", std::to_string(1000 + n % 977)}});
    }
    table(folder, "CTCT", lines);

    std::vector<Fields> assets, disposals;
    // The figures agree with each other: 36,000,000 over 36 months is 1,000,000 a month, and
    // hmlkktcq is that amount times the months in tgdakh. File 0038 (f = 37) has 1 month and
    // 1,000,000. The months stop at 35, so no file starts with its whole term used up.
    for (int f = 0; f < kAssets; ++f) {
        assets.push_back({{"mahoso", code("", f + 1, 4)},    {"tentscd", "Asset"},
                          {"soluong", "3"},                  {"thanhtien", "36000000"},
                          {"sothangkh", "36"},               {"tgdakh", std::to_string(f % 36)},
                          {"hmlkktcq", std::to_string((f % 36) * 1000000)},
                          {"khkn", "1000000"},               {"dc_ng", f % 7 == 0 ? "500000" : "0"}});
        // A disposal takes one of the three units at a third of the value, 12,000,000 of
        // 36,000,000, and names a file that exists in KHTS.
        if (f % 10 == 0)
            disposals.push_back({{"mahoso", code("", f + 1, 4)}, {"soluong", "1"},
                                 {"thanhtien", "12000000"}, {"hmlkktcq", "1000000"}});
    }
    table(folder, "KHTS", assets);
    table(folder, "GIAM", disposals);

    std::vector<Fields> employees, pay;
    for (int e = 0; e < kEmployees; ++e) {
        employees.push_back({{"manv", code("NV", e, 4)}, {"honv", "Staff"}, {"sothanglv", "5"}});
        if (e % 2 == 0) pay.push_back({{"manv", code("NV", e, 4)}, {"lcb", "5000000"}});
    }
    table(folder, "NV", employees);
    table(folder, "LG", pay);

    std::vector<Fields> items, receipts, issues;
    // Each item has one receipt and one issue at the opening unit price of 100,000: 10 for
    // 1,000,000, then 5 for 500,000 in and 3 for 300,000 out.
    for (int i = 0; i < kItems; ++i) {
        items.push_back({{"masp", code("SP", i, 4)}, {"tensp", "Item"}, {"slt", "10"},
                         {"thanhtien", "1000000"}});
        receipts.push_back({{"masp", code("SP", i, 4)}, {"soluong", "5"}, {"thanhtien", "500000"}});
        issues.push_back({{"masp", code("SP", i, 4)}, {"soluong", "3"}, {"thanhtien", "300000"}});
    }
    table(folder, "NLDM", items);
    table(folder, "NLNK", receipts);
    table(folder, "NLXK", issues);
}

void BM_RollIntoANewMonth(benchmark::State& state) {
    testing::TempDir root;
    const std::filesystem::path model = root / "model";
    makeMonth(model);
    const FixedClock clock(Date(2027, 1, 20));
    // The switch is set on the class and not on this run's session, so it outlasts the benchmark
    // and has to be put back at the end.
    shell::StagedTables::setFlushes(state.range(0) != 0);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each run works on its own numbered copy, because a roll leaves the next month behind and
        // a second roll over the same folder would not start from the same state. Copying and
        // setting up the session stay outside the timing.
        const std::filesystem::path data = root / ("run" + std::to_string(run++));
        std::filesystem::copy(model, data, std::filesystem::copy_options::recursive);
        shell::Session session;
        session.ddata1 = data;
        session._th = data::monthText(kWorking);
        session._nm = data::yearText(kWorking);
        session.m_ngaykhoaso = 25;
        testing::ScriptedPrompter prompter;
        prompter.queueAnswer(kAnswerYes);
        state.ResumeTiming();

        const shell::MonthRollResult result = shell::rollForward(session, prompter, clock);
        // A roll that stops early would show up as a very fast one, so any outcome but Moved marks
        // the benchmark as failed. The break leaves only the loop, and the switch below is still
        // reset.
        if (result.outcome != shell::MonthRollResult::Outcome::Moved) {
            state.SkipWithError("the roll did not move the working month");
            break;
        }
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
    }
    shell::StagedTables::setFlushes(true);
}
// flushes:0 leaves out the commit's flushes (the roll as before the commit was recorded);
// flushes:1 is the roll as the program does it, so the flushes' cost is the difference.
BENCHMARK(BM_RollIntoANewMonth)
    ->ArgName("flushes")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
