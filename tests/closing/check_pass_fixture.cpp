/*
 * Builds a March 2024 company under a temporary folder, runs one check pass over it and reads back
 * both sides of the result: the previews kept by the recording report service and the rows left in
 * the tables. The constructor prepares the disk and the session, and a test may then change the
 * accounts, the catalog or the rows before run(). run() opens the month from the session and
 * closes it again. column() and workColumn() read the files themselves, so they see what was
 * written to disk and not what the pass held in memory.
 */
#include "closing/check_pass_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/catalog_tables.h"
#include "data/period.h"
#include "data/settings_table.h"
#include "platform/report/composer.h"
#include "platform/report/memory_row_source.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::testing {

namespace fs = std::filesystem;

// The company's folder must exist before the settings and the catalog are written into it. The
// session's month and year repeat kMonth as text and have to change together with it.
CheckPassMonth::CheckPassMonth() {
    makeCompany(data(), kMonth);
    setRoleAccounts("1111", "131", "331");
    setCatalog({});
    session.droot = m_dir.path();
    session.ddata1 = data();
    session.drepo = sourceDir() / "resources" / "reports" / "DREPORT";
    session._th = "03";
    session._nm = "2024";
    session.m_tencongty = text::vni("Coâng ty Soâng Hoàng");
}

fs::path CheckPassMonth::file(std::string_view family) const {
    return data::periodFile(data(), family, kMonth);
}

// The whole table is made anew with a single row, so a setting written earlier by other means is
// gone after this call.
void CheckPassMonth::setRoleAccounts(std::string cash, std::string receivable,
                                     std::string payable) {
    const fs::path settings = table::resolveTableFile(data(), "BienChung.dbf");
    fs::remove(settings);
    makeTable(settings, data::settingsLayout(),
              {{{"thang", "03"},
                {"nam", "2024"},
                {"ngaykhoaso", "31"},
                {"tk_thuchi", cash},
                {"tk_phaithu", receivable},
                {"tk_phaitra", payable}}});
}

void CheckPassMonth::add(std::string_view family, const std::vector<Fields>& rows) {
    addRows(data(), family, kMonth, rows);
}

// An empty list leaves a table with no rows. The pair 1111 and 131 becomes one row with tkno 1111
// and tkco 131.
void CheckPassMonth::setCatalog(const std::vector<std::pair<std::string, std::string>>& pairs) {
    const fs::path catalog = table::resolveTableFile(data(), "BUTTOAN_DM.DBF");
    fs::remove(catalog);
    std::vector<Fields> rows;
    for (const auto& [tkno, tkco] : pairs) rows.push_back({{"tkno", tkno}, {"tkco", tkco}});
    makeTable(catalog, data::standardEntryLayout(), rows);
}

// A failed pass skips the commit, yet the month is still closed. The first failure wins: the
// close's status is returned only when both the pass and the commit succeeded.
Status CheckPassMonth::run(closing::CheckPass pass) {
    auto month = closing::CheckMonth::open(session, kMonth, reports);
    if (!month) return month.status();
    Status ran = pass(**month, prompter);
    if (ran) ran = (*month)->commitRepairs();
    Status closed = (*month)->close();
    return ran ? closed : ran;
}

std::vector<std::string> CheckPassMonth::shownNames() const {
    std::vector<std::string> names;
    for (const auto& shown : reports.shown()) names.push_back(shown.name);
    return names;
}

// A missing field fails the test without stopping it and reads as empty text, while a row past the
// end throws from at().
std::string CheckPassMonth::field(const report::ShownReport& shown, size_t row,
                                  std::string_view name) {
    for (size_t i = 0; i < shown.fieldNames.size(); ++i)
        if (text::upperAscii(shown.fieldNames[i]) == text::upperAscii(name))
            return text::trimmed(shown.rows.at(row).at(i));
    ADD_FAILURE() << "the shown report has no field " << name;
    return {};
}

// The report is counted from 0 in the order shown. A report without rows gives an empty list
// whatever name is asked, since field() is then not called.
std::vector<std::string> CheckPassMonth::shownColumn(size_t report, std::string_view name) const {
    std::vector<std::string> values;
    const auto& shown = reports.shown().at(report);
    for (size_t row = 0; row < shown.rows.size(); ++row) values.push_back(field(shown, row, name));
    return values;
}

report::ComposedReport CheckPassMonth::composeShown(size_t index) const {
    const report::ShownReport& shown = reports.shown().at(index);
    report::MemoryRowSource source(shown.fieldNames);
    for (const auto& row : shown.rows) source.addRow(row);
    auto composed = report::composeNamed(shown.folder, shown.name, source, shown.parameters);
    EXPECT_TRUE(composed) << composed.message();
    return composed ? std::move(*composed) : report::ComposedReport{};
}

// Unlike field(), a name the table does not have gives an empty list and no test failure.
std::vector<std::string> CheckPassMonth::column(std::string_view family,
                                                std::string_view name) const {
    std::vector<std::string> values;
    for (const table::RowValues& row : allRows(file(family)))
        for (size_t i = 0; i < row.names.size(); ++i)
            if (text::upperAscii(row.names[i]) == text::upperAscii(name))
                values.push_back(text::trimmed(row.values[i]));
    return values;
}

std::vector<std::string> CheckPassMonth::workColumn(std::string_view stem,
                                                    std::string_view name) const {
    std::vector<std::string> values;
    for (const table::RowValues& row :
         allRows(table::resolveTableFile(data(), std::string(stem) + ".DBF")))
        for (size_t i = 0; i < row.names.size(); ++i)
            if (text::upperAscii(row.names[i]) == text::upperAscii(name))
                values.push_back(text::trimmed(row.values[i]));
    return values;
}

// Both sides are compared byte by byte, line ends included, and an expected file that cannot be
// opened counts as a difference. For page.txt the actual text goes to page.txt.got in the system's
// temporary folder, overwriting an earlier one.
void expectKeptText(const fs::path& expected, const std::string& actual) {
    std::ifstream in(expected, std::ios::binary);
    std::ostringstream kept;
    if (in) kept << in.rdbuf();
    if (!in || kept.str() != actual) {
        // The text as it came, beside the build, to read or to keep after a deliberate change.
        const fs::path got = fs::temp_directory_path() / (expected.filename().string() + ".got");
        std::ofstream(got, std::ios::binary) << actual;
        ADD_FAILURE() << "the page differs from " << expected << "; it came out as " << got;
    }
}

std::string vni(std::string_view shown) { return text::vni(shown); }

}  // namespace quvel::testing
