/*
 * Prepares a month of data files for the closing check, runs the check or a single pass over them
 * and reads values out of the reports shown. The setters open their table, change it and close it
 * again before returning, so they belong before a run. Reports gather in the fixture's `reports`,
 * and the free functions at the end turn their rows into plain strings for comparison. Problems
 * with the set-up are recorded as test failures where they occur.
 */
#include "closing/check_fixture.h"

#include <gtest/gtest.h>

#include "closing/data_check.h"
#include "data/account_table.h"
#include "data/catalog_tables.h"
#include "data/settings_table.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::testing {

namespace {

// A failed open is recorded as a test failure and gives null, so callers assert the pointer before
// using it.
std::unique_ptr<table::Table> openWritable(const std::filesystem::path& file,
                                           const table::RecordLayout& layout) {
    auto opened = table::Table::open(file, &layout, table::OpenMode::ReadWrite);
    EXPECT_TRUE(opened.isOk()) << opened.message();
    return opened ? std::move(*opened) : nullptr;
}

// Compares names without regard to case or padding. An unknown field records a failure and gives
// -1, which callers must test before indexing a row.
int fieldOf(const report::ShownReport& report, std::string_view field) {
    for (size_t i = 0; i < report.fieldNames.size(); ++i)
        if (text::upperAscii(text::trimmed(report.fieldNames[i])) == text::upperAscii(field))
            return static_cast<int>(i);
    ADD_FAILURE() << report.name << " has no field " << field;
    return -1;
}

}  // namespace

CheckFixture::CheckFixture() {
    // The session is given the folder above the data folder as its root, so the program finds the
    // month's files in their usual place.
    shell::setFolders(session, month.dataFolder().parent_path());
    session._th = "03";
    session._nm = "2024";
    session.m_tenct = "Quvel";
    month.setClosingDay(31);
}

// Replaces the whole chart: zap removes the existing accounts before the given rows are added. A
// failed ASSERT_ leaves only this function, and the calling test goes on.
void CheckFixture::setChart(const std::vector<ChartRow>& rows) {
    auto chart = openWritable(month.file("TK"), data::accountLayout());
    ASSERT_TRUE(chart);
    ASSERT_TRUE(chart->zap());
    for (const ChartRow& row : rows) {
        // Tests may write plain "Me"; it is stored as the VNI word "Meï". Other maxl values are
        // stored as given.
        const std::string maxl = row.maxl == "Me" ? text::vni("Meï") : row.maxl;
        ASSERT_TRUE(chart->append());
        ASSERT_TRUE(chart->replace("sotk", row.sotk));
        ASSERT_TRUE(chart->replace("maxl", maxl));
        ASSERT_TRUE(chart->replace("tentk", row.tentk));
        // sdno and sdco must be texts that Decimal::parse accepts, since its result is
        // dereferenced at once.
        ASSERT_TRUE(chart->replace("sdno", *text::Decimal::parse(row.sdno)));
        ASSERT_TRUE(chart->replace("sdco", *text::Decimal::parse(row.sdco)));
    }
    ASSERT_TRUE(chart->close());
}

void CheckFixture::setStandardEntries(
    const std::vector<std::pair<std::string, std::string>>& pairs) {
    auto catalog = openWritable(table::resolveTableFile(dataFolder(), "BUTTOAN_DM.DBF"),
                                data::standardEntryLayout());
    ASSERT_TRUE(catalog);
    ASSERT_TRUE(catalog->zap());
    for (const auto& [tkno, tkco] : pairs)
        ASSERT_TRUE(catalog->appendRow({{"tkno", "tkco"}, {tkno, tkco}}));
    ASSERT_TRUE(catalog->close());
}

void CheckFixture::setSetting(std::string_view field, std::string_view value) {
    auto settings = openWritable(table::resolveTableFile(dataFolder(), "BienChung.dbf"),
                                 data::settingsLayout());
    ASSERT_TRUE(settings);
    // replace writes to the current record, so the cursor is put on the first one beforehand.
    settings->goTop();
    ASSERT_TRUE(settings->replace(field, value));
    ASSERT_TRUE(settings->close());
}

void CheckFixture::line(data::VoucherKind kind, std::string number, std::string tkno,
                        std::string tkco, std::string amount, Fields more) {
    // The amount goes into both stno and stco, so the line balances unless `more` says otherwise.
    Fields row{{"tkno", tkno}, {"tkco", tkco}, {"stno", amount}, {"stco", amount}};
    row.insert(row.end(), more.begin(), more.end());
    month.addLine(kind, number, row);
}

std::unique_ptr<closing::CheckMonth> CheckFixture::open() {
    auto opened = closing::CheckMonth::open(session, month.period(), reports);
    EXPECT_TRUE(opened.isOk()) << opened.message();
    return opened ? std::move(*opened) : nullptr;
}

// Runs one pass between the same steps each time: open, reset the cursors, pass, commit the
// repairs, close. A failed step skips those after it, so repairs are committed only when the pass
// succeeded, but an opened month is closed in either case. The first failure is returned; an error
// from closing shows only if all before it went well.
Status CheckFixture::runPass(closing::CheckPass pass) {
    auto opened = closing::CheckMonth::open(session, month.period(), reports);
    if (!opened) return opened.status();
    Status status = (*opened)->resetCursors();
    if (status) status = pass(**opened, prompter);
    if (status) status = (*opened)->commitRepairs();
    Status closed = (*opened)->close();
    return status ? closed : status;
}

Status CheckFixture::runCheck() { return closing::kiemtra(context, reports); }

// The pointers lead into the list held by `reports`, so use them before another run adds to it.
std::vector<const report::ShownReport*> CheckFixture::shown(std::string_view name) const {
    std::vector<const report::ShownReport*> found;
    for (const report::ShownReport& report : reports.shown())
        if (report.name == name) found.push_back(&report);
    return found;
}

std::vector<std::string> CheckFixture::shownNames() const {
    std::vector<std::string> names;
    for (const report::ShownReport& report : reports.shown()) names.push_back(report.name);
    return names;
}

// Gives one trimmed value per row, or an empty list and a recorded failure when the field is
// unknown.
std::vector<std::string> shownColumn(const report::ShownReport& report, std::string_view field) {
    std::vector<std::string> values;
    const int at = fieldOf(report, field);
    if (at < 0) return values;
    for (const auto& row : report.rows) values.push_back(text::trimmed(row[at]));
    return values;
}

// Returns the value untrimmed, unlike the other two readers. A row past the end gives an empty
// string without recording a failure.
std::string shownValue(const report::ShownReport& report, size_t row, std::string_view field) {
    const int at = fieldOf(report, field);
    if (at < 0 || row >= report.rows.size()) return {};
    return report.rows[row][at];
}

std::string shownRow(const report::ShownReport& report, size_t row,
                     const std::vector<std::string>& fields) {
    std::string out;
    for (const std::string& field : fields) {
        const int at = fieldOf(report, field);
        // The bar is added only once there is text before it, so leading empty values leave no
        // mark: "", "331", "" reads "331|", while "5", "", "7" reads "5||7".
        if (!out.empty()) out += "|";
        if (at >= 0 && row < report.rows.size()) out += text::trimmed(report.rows[row][at]);
    }
    return out;
}

}  // namespace quvel::testing
