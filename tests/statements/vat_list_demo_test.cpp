// The month's VAT invoice lists over a demo month (the data-set tool's demo) whose invoice lines
// are spread over every rate, declarability, document type and class, checked against the
// python oracle (vat_list_oracle.py), which reads the same invoice table with the python dbf
// package: for each set of switches, the list holds exactly the rows the oracle gives, in its
// order and numbering, and each group's line count and totals as stored in BK_02GTGT equal the
// oracle's sums over the raw invoice lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include "data/period.h"
#include "ledger/vat_list_report.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "statements/bk_02gtgt.h"
#include "statements/bk_03gtgt.h"
#include "statements/vat_list_fixture.h"
#include "support/command_output.h"
#include "support/demo_months.h"

namespace quvel::statements {
namespace {

namespace fs = std::filesystem;
using text::Decimal;

constexpr data::Period kMonth{3, 2024};

// Spreads the demo's lines: row i takes the i-th of each cycle below (prime lengths, so that the
// combinations vary), and every seventh line shares the date and series of the line before it.
void spreadLines(const fs::path& file, bool purchases) {
    static const int kRates[] = {10, -1, 0, 5, 10, 8, 0};
    static const char* kDeclared[] = {"C", "C", "K", " ", "C"};
    static const char* kTypes[] = {"GTKT3/001", "  GTTT01", "TKHQ", "BLNT",
                                   "GNT",       "CT_KHAC",  "HD",   "GTKT"};
    static const char* kClasses[] = {"01", "02", "03", "01", "05", "  ",
                                     "02", "03", "01", "03", "01"};
    auto opened = table::Table::open(file, nullptr, table::OpenMode::ReadWrite);
    ASSERT_TRUE(opened) << opened.message();
    table::Table& lines = **opened;
    std::string lastDate, lastSeries;
    int i = 0;
    for (lines.goTop(); !lines.eof(); lines.skip(), ++i) {
        const int rate = kRates[i % 7];
        const Decimal goods = lines.getNumber("tienhang");
        ASSERT_TRUE(lines.replace("ts", Decimal(rate)));
        ASSERT_TRUE(
            lines.replace("thuevat", rate > 0 ? goods * Decimal(rate) / Decimal(100) : Decimal(0)));
        ASSERT_TRUE(lines.replace("khaithue", kDeclared[i % 5]));
        if (i % 7 == 6 && !lastDate.empty()) {
            ASSERT_TRUE(lines.replace("ngayhd", lastDate));
            ASSERT_TRUE(lines.replace("kyhieu", lastSeries));
        }
        if (purchases) {
            ASSERT_TRUE(lines.replace("loaihd", kTypes[i % 8]));
            // Class 04 never occurs (its placeholder stands), class 03 only on undeclared lines.
            const std::string cls = kClasses[i % 11];
            ASSERT_TRUE(lines.replace("phanloai", cls));
            if (cls == "03") ASSERT_TRUE(lines.replace("khaithue", "K"));
        }
        lastDate = lines.getDate("ngayhd").toStored();
        lastSeries = lines.getString("kyhieu");
    }
    ASSERT_GE(i, 20) << "the demo wrote too few invoice lines";
    ASSERT_TRUE(lines.close());
}

struct ListCase {
    bool sales;
    bool grouped;
    std::vector<std::pair<std::string, std::string>> switches;  // changed from the presets
};

std::string describe(const ListCase& c) {
    std::string text =
        std::string(c.sales ? "sales " : "purchases ") + (c.grouped ? "grouped" : "plain");
    for (const auto& [name, value] : c.switches) text += " " + name + "=" + value;
    return text;
}

// The rows and group totals of BK_02GTGT in the oracle's form.
std::vector<std::string> listedAsOracle(const fs::path& work, bool groupedByClass) {
    std::vector<std::string> out, order;
    std::map<std::string, std::tuple<int, Decimal, Decimal>> totals;
    auto opened = table::Table::open(work);
    EXPECT_TRUE(opened) << opened.message();
    if (!opened) return out;
    table::Table& rows = **opened;
    for (rows.goTop(); !rows.eof(); rows.skip()) {
        const std::string key = groupedByClass ? text::trimmed(rows.getString("phanloai"))
                                               : rows.getNumber("ts").toFixed(0);
        const std::string stt = rows.getNumber("stt").toFixed(0);
        if (stt == "0") {
            out.push_back("ROW|0||||" + key);
            continue;
        }
        out.push_back("ROW|" + stt + "|" + text::trimmed(rows.getString("sohd")) + "|" +
                      text::trimmed(rows.getString("kyhieu")) + "|" +
                      rows.getDate("ngayhd").toStored() + "|" + key);
        auto [at, fresh] = totals.try_emplace(key, 0, Decimal(0), Decimal(0));
        if (fresh) order.push_back(key);
        auto& [count, goods, tax] = at->second;
        ++count;
        goods += rows.getNumber("tienhang");
        tax += rows.getNumber("thuevat");
    }
    for (const std::string& key : order) {
        const auto& [count, goods, tax] = totals[key];
        out.push_back("GROUP|" + key + "|" + std::to_string(count) + "|" + goods.toFixed(0) + "|" +
                      tax.toFixed(0));
    }
    return out;
}

class VatListDemoMonth : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_month = std::make_unique<testing::DemoMonths>(kMonth, 1, 120);
        spreadLines(data::periodFile(s_month->dataFolder(), "HDDR", kMonth), false);
        spreadLines(data::periodFile(s_month->dataFolder(), "HDDV", kMonth), true);
    }
    static void TearDownTestSuite() { s_month.reset(); }
    static std::unique_ptr<testing::DemoMonths> s_month;
};

std::unique_ptr<testing::DemoMonths> VatListDemoMonth::s_month;

TEST_F(VatListDemoMonth, EveryListHoldsTheOraclesRowsAndGroupTotals) {
    const std::vector<ListCase> cases = {
        {true, false, {}},
        {true, false, {{"ts2", "K"}, {"ts4", "K"}}},
        {true, false, {{"ts1", "K"}, {"ts3", "K"}}},
        {true, true, {}},
        {true, true, {{"ts1", "K"}, {"ts4", "K"}}},  // no effect on the grouped list
        {false, false, {}},
        {false, false, {{"bc1", "K"}, {"bc3", "K"}, {"bc7", "C"}}},
        {false, false, {{"bc2", "K"}, {"bc4", "K"}, {"bc5", "K"}, {"bc6", "K"}, {"bc7", "C"}}},
        {false, false, {{"bc7", "C"}, {"bc8", "C"}}},
        {false, true, {}},
        {false, true, {{"bc7", "C"}}},
    };
    testing::ProgramSet set(s_month->session());
    const fs::path work = ledger::vatListFile(s_month->dataFolder());
    for (const ListCase& c : cases) {
        SCOPED_TRACE(describe(c));
        std::vector<std::string> arguments = {
            VAT_LIST_ORACLE_SCRIPT, c.sales ? "sales" : "purchases",
            c.grouped ? "grouped" : "plain",
            data::periodFile(s_month->dataFolder(), c.sales ? "HDDR" : "HDDV", kMonth).string()};
        for (const auto& [name, value] : c.switches) arguments.push_back(name + "=" + value);
        const testing::CommandOutcome oracle = testing::runCommand("/usr/bin/python3", arguments);
        if (oracle.exitStatus == testing::kPythonPackageMissing)
            GTEST_SKIP() << "python3-dbf is not installed";
        ASSERT_EQ(oracle.exitStatus, 0) << oracle.output;
        std::vector<std::string> expected;
        std::istringstream lines(oracle.output);
        for (std::string line; std::getline(lines, line);) expected.push_back(line);

        const std::string layout = c.grouped ? "THONGTU60" : "BINHTHUONG";
        if (c.sales) {
            set.dialogs.then<ledger::KhoangDaura>([&c, layout](ledger::KhoangDaura& s) {
                s.ts5 = layout;
                for (const auto& [name, value] : c.switches)
                    (name == "ts1"   ? s.ts1
                     : name == "ts2" ? s.ts2
                     : name == "ts3" ? s.ts3
                                     : s.ts4) = value;
                s.btv = true;
            });
            ASSERT_TRUE(bk_02gtgt(set.context, set.reports, set.dialogs));
        } else {
            set.dialogs.then<ledger::KhoangDauvao>([&c, layout](ledger::KhoangDauvao& s) {
                s.ts5 = layout;
                std::map<std::string, std::string*> fields = {
                    {"bc1", &s.bc1}, {"bc2", &s.bc2}, {"bc3", &s.bc3}, {"bc4", &s.bc4},
                    {"bc5", &s.bc5}, {"bc6", &s.bc6}, {"bc7", &s.bc7}, {"bc8", &s.bc8}};
                for (const auto& [name, value] : c.switches) *fields.at(name) = value;
                s.btv = true;
            });
            ASSERT_TRUE(bk_03gtgt(set.context, set.reports, set.dialogs));
        }
        const auto listed = listedAsOracle(work, !c.sales && c.grouped);
        EXPECT_EQ(listed, expected);
        // Not a list of placeholders only: every case lists a good many lines.
        EXPECT_GT(std::count_if(expected.begin(), expected.end(),
                                [](const std::string& line) {
                                    return line.starts_with("ROW|") && !line.starts_with("ROW|0|");
                                }),
                  5);
    }
}

}  // namespace
}  // namespace quvel::statements
