/*
 * Checks the steps that take a list report from rows to output: refilling the work table, showing
 * it, copying it to an export folder, building the report parameters and telling the user of a
 * failure. The later tests run outputReport, which joins refill, show and copy in that order and
 * stops at the first failure. The fixture gives each test a fresh WORK.DBF in a temporary folder,
 * with a recording report service and a scripted prompter in place of the real ones. A test that
 * opens WORK.DBF again first closes or releases the fixture's own table.
 */
#include "shell/reports/report_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "data/settings_table.h"
#include "platform/report/recording_report_service.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::shell {
namespace {

namespace fs = std::filesystem;

// A work table of the shape the list reports fill: a running number, a code, a name, a rate.
const table::RecordLayout& workLayout() {
    // The widths matter to the failure cases below: stt holds five digits and ma eight characters.
    // The layout is static because tables are opened with its address, which must stay valid.
    static const table::RecordLayout layout{"WORK",
                                            {{"stt", table::FieldType::Numeric, 5, 0},
                                             {"ma", table::FieldType::Character, 8, 0},
                                             {"ten", table::FieldType::Character, 20, 0},
                                             {"ts", table::FieldType::Numeric, 6, 2}},
                                            {}};
    return layout;
}

// Numbers are passed as text too and are only checked when the row is written, so a test can hand
// over a value that is no number.
table::RowValues row(std::string stt, std::string ma, std::string ten, std::string ts) {
    return {{"stt", "ma", "ten", "ts"},
            {std::move(stt), std::move(ma), std::move(ten), std::move(ts)}};
}

// Every visible row read back as "stt|ma|ten|ts", texts without trailing blanks.
std::vector<std::string> rowsOf(table::Table& table) {
    std::vector<std::string> rows;
    // The walk ends past the last row, so a caller that needs a current row must position the
    // table again. Rates are printed with two decimals: 10.5 reads back as "10.50".
    for (table.goTop(); !table.eof(); table.skip())
        rows.push_back(
            table.getNumber("stt").toFixed(0) + "|" + text::trimRight(table.getString("ma")) + "|" +
            text::trimRight(table.getString("ten")) + "|" + table.getNumber("ts").toFixed(2));
    return rows;
}

class ReportRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is only named here, not created; the export tests depend on finding nothing
        // under it.
        m_session.droot = m_temp / "root";
        m_session.m_tenct = "QUVEL";
        auto created = table::Table::create(m_temp / "WORK.DBF", workLayout());
        ASSERT_TRUE(created) << created.message();
        m_work = std::move(*created);
    }

    // Declared before m_work and therefore destroyed after it, so the table is released before its
    // folder goes.
    testing::TempDir m_temp;
    Session m_session;
    testing::ScriptedPrompter m_prompter;
    std::unique_ptr<table::Table> m_work;
};

TEST_F(ReportRunTest, RefillDropsEveryOldRowDeletedOrFilteredAndWritesTheNewOnesInOrder) {
    for (const auto& old :
         {row("1", "OLD1", "a", "1"), row("2", "OLD2", "b", "2"), row("3", "OLD3", "c", "3")})
        ASSERT_TRUE(m_work->appendRow(old));
    // Row 2 is only marked as deleted and still takes up a record, so the refill must remove
    // marked records as well as live ones.
    ASSERT_TRUE(m_work->go(2));
    ASSERT_TRUE(m_work->deleteCurrent());
    // The filter lets only codes beginning with OLD through. Had it survived the refill, KH002 and
    // KH010 would be in the file but not in the count.
    m_work->setFilter([](const table::RecordView& r) { return r.raw("ma").substr(0, 3) == "OLD"; });

    ASSERT_TRUE(refillWorkTable(*m_work,
                                {row("1", "KH002", "Mai", "5"), row("2", "KH010", "Lan", "10.5")}));
    EXPECT_EQ(m_work->recordCount(), 2u);  // the deleted row is gone from the file too
    EXPECT_EQ(m_work->count(), 2u);        // and the filter no longer hides the new rows
    EXPECT_EQ(rowsOf(*m_work), (std::vector<std::string>{"1|KH002|Mai|5.00", "2|KH010|Lan|10.50"}));

    // Reopening reads the file itself, so this shows that the rows reached the disk and not just
    // the open table.
    ASSERT_TRUE(m_work->close());
    auto reopened = table::Table::open(m_temp / "WORK.DBF");
    ASSERT_TRUE(reopened) << reopened.message();
    EXPECT_EQ((*reopened)->recordCount(), 2u);
    EXPECT_EQ(rowsOf(**reopened),
              (std::vector<std::string>{"1|KH002|Mai|5.00", "2|KH010|Lan|10.50"}));
}

TEST_F(ReportRunTest, RefillWithNoRowsLeavesAnEmptyTable) {
    ASSERT_TRUE(m_work->appendRow(row("1", "OLD1", "a", "1")));
    ASSERT_TRUE(refillWorkTable(*m_work, {}));
    EXPECT_EQ(m_work->recordCount(), 0u);
    // With no rows, going to the top already lands past the end.
    m_work->goTop();
    EXPECT_TRUE(m_work->eof());
}

TEST_F(ReportRunTest, ARowThatCannotBeWrittenStopsTheRefillNamingTheTableRowAndField) {
    struct Case {
        const char* what;
        table::RowValues bad;
        std::string field;  // as the message names it
    };
    // Each case breaks one rule of the layout: nine characters for the eight of ma, six digits for
    // the five of stt, and "5%" which does not parse. The first is built by hand because row()
    // always names the four real fields. A field that is missing is reported as the caller spelled
    // it, an existing one in capitals.
    const std::vector<Case> cases{
        {"a field the table lacks", {{"stt", "mota"}, {"2", "x"}}, "no field mota"},
        {"a text longer than its field", row("2", "KH0000001", "Mai", "1"), "field MA"},
        {"a number too wide", row("123456", "KH002", "Mai", "1"), "field STT"},
        {"no number at all", row("2", "KH002", "Mai", "5%"), "field TS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bad row sits between two good ones, so the result shows both that earlier rows are
        // kept and that later ones are not tried. Each refill starts by emptying the table, so the
        // row left by one case does not pile up in the next.
        const Status refilled = refillWorkTable(
            *m_work, {row("1", "KH001", "Lan", "1"), c.bad, row("3", "KH003", "Hoa", "1")});
        ASSERT_FALSE(refilled);
        EXPECT_NE(refilled.message().find("WORK.DBF"), std::string::npos) << refilled.message();
        EXPECT_NE(refilled.message().find("row 2"), std::string::npos) << refilled.message();
        EXPECT_NE(refilled.message().find(c.field), std::string::npos) << refilled.message();
        // The refill stopped there: the row before stays, nothing after it was written.
        EXPECT_EQ(rowsOf(*m_work), (std::vector<std::string>{"1|KH001|Lan|1.00"}));
    }
}

TEST_F(ReportRunTest, ATableOpenForReadingCannotBeRefilledAndTheMessageNamesIt) {
    ASSERT_TRUE(m_work->close());
    auto readOnly =
        table::Table::open(m_temp / "WORK.DBF", &workLayout(), table::OpenMode::ReadOnly);
    ASSERT_TRUE(readOnly) << readOnly.message();
    const Status refilled = refillWorkTable(**readOnly, {row("1", "KH001", "Lan", "1")});
    ASSERT_FALSE(refilled);
    EXPECT_NE(refilled.message().find("WORK.DBF"), std::string::npos) << refilled.message();
}

TEST_F(ReportRunTest, TheWorkTableIsShownFromItsFirstRowWithTheGivenOptions) {
    ASSERT_TRUE(refillWorkTable(*m_work, {row("1", "A", "x", "0"), row("2", "B", "y", "0")}));
    // Going to the bottom and one further leaves the table past its last row. Showing must rewind
    // by itself, or the report would get no rows.
    m_work->goBottom();
    m_work->skip();
    report::RecordingReportService reports;
    report::ShowOptions options;
    options.mode = report::ShowMode::PreviewOnly;
    options.parameters.set("kybc", "05/2026");
    ASSERT_TRUE(showWorkTable(reports, m_temp / "DREPORT", "DMKH", *m_work, options));
    ASSERT_EQ(reports.shown().size(), 1u);
    const auto& shown = reports.shown()[0];
    EXPECT_EQ(shown.folder, m_temp / "DREPORT");
    EXPECT_EQ(shown.name, "DMKH");
    EXPECT_EQ(shown.mode, report::ShowMode::PreviewOnly);
    ASSERT_EQ(shown.rows.size(), 2u);
    // Column 1 is ma, the second field of the layout; its value arrives padded to the field's
    // width.
    EXPECT_EQ(text::trimRight(shown.rows[0][1]), "A");
    ASSERT_NE(shown.parameters.find("kybc"), nullptr);

    // From here the service answers with an error, and showWorkTable hands the message on
    // unchanged. It has no prompter, so adding a lead and telling the user is left to its caller.
    reports.setResult(Status::error("DREPORT/DMKH.json: not found"));
    EXPECT_EQ(showWorkTable(reports, m_temp / "DREPORT", "DMKH", *m_work, options).message(),
              "DREPORT/DMKH.json: not found");
}

TEST_F(ReportRunTest, TheCompanyAndMonthParametersCarryTheSessionsParticulars) {
    m_session.m_tencongty = text::vni("Coâng ty Mai");
    m_session.m_diachi = "12 Pho Hue";
    m_session.m_masothue = "0101112223";
    m_session.m_dienthoai = "024 3933 5566";
    m_session._th = "05";
    m_session._nm = "2026";

    const report::ReportParameters company = companyParameters(m_session);
    for (const auto& [name, value] :
         std::vector<std::pair<const char*, std::string>>{{"tencongty", text::vni("Coâng ty Mai")},
                                                          {"diachi", "12 Pho Hue"},
                                                          {"masothue", "0101112223"}}) {
        // find gives a null pointer for an absent name, so each one is asserted before it is read.
        ASSERT_NE(company.find(name), nullptr) << name;
        EXPECT_EQ(*company.find(name), value) << name;
    }
    // The company set has no month, so a report that prints the period needs the month set.
    EXPECT_EQ(company.find("thang"), nullptr);

    // The month set contains the company's particulars as well, so a caller needs only one of the
    // two.
    const report::ReportParameters month = monthParameters(m_session);
    ASSERT_NE(month.find("tencongty"), nullptr);
    EXPECT_EQ(*month.find("tencongty"), text::vni("Coâng ty Mai"));
    ASSERT_NE(month.find("masothue"), nullptr);
    ASSERT_NE(month.find("thang"), nullptr);
    EXPECT_EQ(*month.find("thang"), "05");
    EXPECT_EQ(*month.find("nam"), "2026");
    ASSERT_NE(month.find("kybc"), nullptr);
    // The period line is put together from _th and _nm as they stand, so the zero in "05" is
    // printed.
    EXPECT_EQ(*month.find("kybc"), text::vni("Thaùng 05 naêm 2026"));
}

TEST_F(ReportRunTest, TheSettingsRowBecomesParametersUnderItsFieldNames) {
    auto created = table::Table::create(m_temp / "BienChung.DBF", data::settingsLayout());
    ASSERT_TRUE(created) << created.message();
    table::Table& settings = **created;
    ASSERT_TRUE(settings.append());
    ASSERT_TRUE(settings.replace("tencongty", text::vni("Coâng ty Mai")));
    ASSERT_TRUE(settings.replace("diachi", "12 Pho Hue"));
    ASSERT_TRUE(settings.replace("masothue", "0101112223"));
    ASSERT_TRUE(settings.replace("ngaykhoaso", text::Decimal(25)));
    ASSERT_TRUE(settings.replace("trubhxh", text::Decimal(8)));
    ASSERT_TRUE(settings.replace("tungay", Date(2026, 5, 1)));
    // The row that is current supplies the values, so the table must be positioned before the
    // call.
    settings.goTop();

    report::ReportParameters base;
    base.set("kybc", "05/2026");
    // The settings table has a diachi field too, and the row wins over the base. kybc is no field
    // of the row, so its base value passes through.
    base.set("diachi", "replaced by the row");
    struct Expected {
        const char* name;
        std::string value;
    };
    const report::ReportParameters plain = rowParameters(settings, base);
    // Numbers are written with the decimals of their field, so 25 gives "25" but 8 gives "8.00".
    // Dates become year, month and day without separators, and giamdoc, never filled in, is
    // present as an empty text.
    for (const Expected& e : std::vector<Expected>{{"tencongty", text::vni("Coâng ty Mai")},
                                                   {"diachi", "12 Pho Hue"},
                                                   {"masothue", "0101112223"},
                                                   {"ngaykhoaso", "25"},
                                                   {"trubhxh", "8.00"},
                                                   {"tungay", "20260501"},
                                                   {"giamdoc", ""},
                                                   {"kybc", "05/2026"}}) {
        ASSERT_NE(plain.find(e.name), nullptr) << e.name;
        EXPECT_EQ(*plain.find(e.name), e.value) << e.name;
    }

    // With a prefix the fields appear under the longer name only, so they cannot overwrite
    // parameters of the plain name.
    const report::ReportParameters prefixed = rowParameters(settings, {}, "nd11_");
    ASSERT_NE(prefixed.find("nd11_tencongty"), nullptr);
    EXPECT_EQ(*prefixed.find("nd11_tencongty"), text::vni("Coâng ty Mai"));
    EXPECT_EQ(prefixed.find("tencongty"), nullptr);

    // Past the last row every field is still given, blank.
    settings.skip();
    ASSERT_TRUE(settings.eof());
    const report::ReportParameters none = rowParameters(settings, {});
    ASSERT_NE(none.find("tencongty"), nullptr);
    EXPECT_EQ(*none.find("tencongty"), "");
    // A number past the end is blank and not "0", so a report can tell a missing row from a zero.
    EXPECT_EQ(*none.find("ngaykhoaso"), "");
}

TEST_F(ReportRunTest, TheExportCopyMakesTheFolderWithItsParentsAndReplacesAnEarlierCopy) {
    ASSERT_TRUE(refillWorkTable(*m_work, {row("1", "KH001", "Lan", "1")}));
    // A Windows folder is mapped below droot, its drive letter becoming a folder: d:\qv2007\bc_xls
    // is found at drive_d/qv2007/bc_xls.
    const fs::path bcXls = m_session.droot / "drive_d" / "qv2007" / "bc_xls";
    const fs::path ddata1 = m_session.droot / "drive_d" / "qv2007" / "vs_quvel" / "ddata1";
    for (const auto& [windowsFolder, folder] : std::vector<std::pair<std::string_view, fs::path>>{
             {kListExportFolder, bcXls}, {kReportExportFolder, ddata1}}) {
        SCOPED_TRACE(folder.string());
        // Not even the drive folder exists, so the export has to create every level of the path.
        ASSERT_FALSE(fs::exists(m_session.droot / "drive_d"));
        // WORK.DBF is still open in m_work, so the copy can hold the new row only if the refill
        // has already written it to the file.
        ASSERT_TRUE(exportWorkTable(m_prompter, m_session, m_temp / "WORK.DBF", windowsFolder));
        auto copy = table::Table::open(folder / "WORK.DBF");
        ASSERT_TRUE(copy) << copy.message();
        EXPECT_EQ(rowsOf(**copy), (std::vector<std::string>{"1|KH001|Lan|1.00"}));
        // Closed before the folder is removed, because Windows does not delete a file that is
        // open.
        ASSERT_TRUE((*copy)->close());
        // Clears the tree so that the second folder also starts from nothing.
        fs::remove_all(m_session.droot);
    }

    // A later run's copy replaces the earlier one, whose name may differ in case.
    fs::create_directories(bcXls);
    // The unnamed stream closes at the end of this statement, so the old copy is complete before
    // the export runs.
    std::ofstream(bcXls / "work.dbf") << "an old copy";
    ASSERT_TRUE(
        refillWorkTable(*m_work, {row("1", "KH002", "Mai", "2"), row("2", "KH003", "Hoa", "3")}));
    ASSERT_TRUE(exportWorkTable(m_prompter, m_session, m_temp / "WORK.DBF", kListExportFolder));
    auto copy = table::Table::open(bcXls / "work.dbf");
    ASSERT_TRUE(copy) << copy.message();
    EXPECT_EQ(rowsOf(**copy), (std::vector<std::string>{"1|KH002|Mai|2.00", "2|KH003|Hoa|3.00"}));
    // Exactly one file may remain. Where names are case sensitive, writing WORK.DBF without
    // removing work.dbf would leave two.
    EXPECT_EQ(std::distance(fs::directory_iterator(bcXls), fs::directory_iterator()), 1);
    // A successful export is silent; only failures open a box.
    EXPECT_TRUE(m_prompter.boxes().empty());
}

TEST_F(ReportRunTest, AFailedExportCopyIsShownWithItsReasonAndReturned) {
    ASSERT_TRUE(m_work->close());
    struct Case {
        const char* what;
        // Run after the export root has been removed, so each case prepares its obstacle in an
        // empty tree.
        std::function<void()> arrange;
        fs::path workFile;
        std::string named;  // a part of the reason
    };
    const fs::path bcXls = m_session.droot / "drive_d" / "qv2007" / "bc_xls";
    // One case fails at the target and one at the source, and the reason must name the side at
    // fault: the folder bc_xls or the missing table.
    const std::vector<Case> cases{
        {"a file where the folder belongs",
         [&] {
             fs::create_directories(bcXls.parent_path());
             std::ofstream(bcXls) << "not a folder";
         },
         m_temp / "WORK.DBF", "bc_xls"},
        {"no work table to copy", [] {}, m_temp / "MISSING.DBF", "MISSING.DBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_session.droot);
        // A new prompter for each case keeps the count of boxes at one.
        testing::ScriptedPrompter prompter;
        c.arrange();
        const Status copied = exportWorkTable(prompter, m_session, c.workFile, kListExportFolder);
        ASSERT_FALSE(copied);
        EXPECT_NE(copied.message().find(c.named), std::string::npos) << copied.message();
        ASSERT_EQ(prompter.boxes().size(), 1u);
        const auto& box = prompter.boxes()[0];
        // The box shows the lead followed by the reason, while the returned status carries the
        // reason alone. A caller that showed the status again would therefore repeat the message
        // without its lead.
        EXPECT_EQ(box.text, text::vni("Khoâng cheùp ñöôïc baûng in vaøo thö muïc xuaát: ") +
                                copied.message());
        EXPECT_EQ(box.title, "QUVEL");
        EXPECT_EQ(box.mode, 1);
    }
}

TEST_F(ReportRunTest, AFailureIsShownWithItsLeadAndAnOkStatusShowsNothing) {
    // An OK status passes straight through, so a caller can wrap each step in tellFailure without
    // testing it first.
    EXPECT_TRUE(
        tellFailure(m_prompter, "Không in được báo cáo: ", Status::ok(), m_session.m_tenct));
    EXPECT_TRUE(m_prompter.boxes().empty());
    const Status failed =
        tellFailure(m_prompter, "Không in được báo cáo: ", Status::error("DMKH.json: not found"),
                    m_session.m_tenct);
    EXPECT_EQ(failed.message(), "DMKH.json: not found");
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    // The lead is given in UTF-8 and shown in VNI; the reason is appended as it came.
    EXPECT_EQ(m_prompter.boxes()[0].text,
              text::vni("Khoâng in ñöôïc baùo caùo: ") + "DMKH.json: not found");
    EXPECT_EQ(m_prompter.boxes()[0].title, "QUVEL");
}

// The one output step over a list of rows: the export copy in d:\qv2007\bc_xls read back.
class ReportOutputTest : public ReportRunTest {
  protected:
    fs::path copyFile() const {
        return m_session.droot / "drive_d" / "qv2007" / "bc_xls" / "WORK.DBF";
    }
    std::vector<std::string> copiedRows() const {
        auto copy = table::Table::open(copyFile());
        // A copy that cannot be opened yields its error as the only row, so the comparison fails
        // and prints the cause.
        if (!copy) return {copy.message()};
        return rowsOf(**copy);
    }
    ReportOutput listOutput() const {
        // The other settings keep their defaults, among them the mode, which a test below expects
        // to be preview and then print.
        ReportOutput output;
        output.reportName = "DMKH";
        output.parameters.set("kybc", "05/2026");
        output.exportFolder = kListExportFolder;
        return output;
    }
    report::RecordingReportService m_reports;
};

TEST_F(ReportOutputTest, NoRowsEitherSaysThereIsNoDataOrShowsTheEmptyLayoutAndTheCopyIsMadeBoth) {
    const std::string note = text::vni("Khoâng coù soá lieäu!");
    struct Case {
        const char* what;
        // The rows and the two flags after them are the input; said and shown are what must be
        // seen.
        std::vector<table::RowValues> rows;
        bool saysNoData, showsAfterNote;
        bool said, shown;
        bool notShown = false;  // output.show false: nothing shown, nothing said
    };
    // With no rows, the note replaces the report unless showAfterNoData asks for both, and without
    // a note the empty layout is shown. With rows the note is not said even when one is set. With
    // show off neither happens, whether there are rows or not.
    const std::vector<Case> cases{
        {"an empty layout shown", {}, false, false, false, true},
        {"no data said instead", {}, true, false, true, false},
        {"no data said, then the empty layout", {}, true, true, true, true},
        {"rows shown, the note not said",
         {row("1", "KH001", "Lan", "1")},
         true,
         false,
         false,
         true},
        {"nothing shown nor said", {}, false, false, false, false, true},
        {"rows kept from the preview", {row("1", "KH001", "Lan", "1")}, false, false, false, false,
         true},
    };
    m_work.reset();  // each case opens the work table itself
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_session.droot);
        auto work =
            table::Table::open(m_temp / "WORK.DBF", &workLayout(), table::OpenMode::ReadWrite);
        ASSERT_TRUE(work) << work.message();
        // An old row is put in first, so a run that skipped the refill would be caught by the rows
        // of the copy.
        ASSERT_TRUE((*work)->appendRow(row("9", "OLD", "old", "9")));
        testing::ScriptedPrompter prompter;
        report::RecordingReportService reports;
        ReportOutput output = listOutput();
        if (c.saysNoData) output.noData = note;
        output.showAfterNoData = c.showsAfterNote;
        output.show = !c.notShown;

        // valueRows of an empty list still means a refill and empties the table. That differs from
        // passing {} for the rows, which leaves the table as it is.
        ASSERT_TRUE(outputReport(prompter, m_session, reports, **work, valueRows(c.rows), output));

        ASSERT_EQ(prompter.boxes().size(), c.said ? 1u : 0u);
        if (c.said) EXPECT_EQ(prompter.boxes()[0].text, note);
        ASSERT_EQ(reports.shown().size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(reports.shown()[0].name, "DMKH");
            EXPECT_EQ(reports.shown()[0].mode, report::ShowMode::PreviewThenPrint);
            // The count comes from the rows handed in, so the old row must not reach the report
            // either.
            EXPECT_EQ(reports.shown()[0].rows.size(), c.rows.size());
            ASSERT_NE(reports.shown()[0].parameters.find("kybc"), nullptr);
        }
        // The old row is gone from the copy too: the table was refilled and closed first.
        EXPECT_EQ(copiedRows(), c.rows.empty() ? std::vector<std::string>{}
                                               : std::vector<std::string>{"1|KH001|Lan|1.00"});
    }
}

TEST_F(ReportOutputTest, ATableShownAsItStandsIsNotRefilledAndIsCopiedUnderTheGivenName) {
    ASSERT_TRUE(m_work->appendRow(row("1", "KH001", "Lan", "1")));
    ReportOutput output = listOutput();
    output.noData = "never said";
    output.mode = report::ShowMode::PreviewOnly;
    output.exportFolder = kReportExportFolder;
    output.exportName = "CTKT.dbf";
    // With {} for the rows there is no refill, so the row appended above is what gets shown and
    // copied. The note stays unsaid although it is set.
    ASSERT_TRUE(outputReport(m_prompter, m_session, m_reports, *m_work, {}, output));
    ASSERT_EQ(m_reports.shown().size(), 1u);
    EXPECT_EQ(m_reports.shown()[0].mode, report::ShowMode::PreviewOnly);
    EXPECT_TRUE(m_prompter.boxes().empty());
    const fs::path ddata1 = m_session.droot / "drive_d" / "qv2007" / "vs_quvel" / "ddata1";
    auto copy = table::Table::open(ddata1 / "CTKT.DBF");
    ASSERT_TRUE(copy) << copy.message();
    EXPECT_EQ(rowsOf(**copy), (std::vector<std::string>{"1|KH001|Lan|1.00"}));
    // exportName replaces the work table's own name; it does not add a second copy beside it.
    EXPECT_FALSE(fs::exists(ddata1 / "WORK.DBF"));
}

TEST_F(ReportOutputTest, AFailureIsShownWithItsLeadAndReturnedAndNothingAfterItIsDone) {
    const fs::path bcXls = m_session.droot / "drive_d" / "qv2007" / "bc_xls";
    struct Case {
        const char* what;
        std::vector<table::RowValues> rows;
        const char* refillLead;  // null: the default
        Status showResult;
        bool blockCopy;
        std::string lead;  // UTF-8, as the box begins
        // These two tell how far the run got, since refill, show and copy follow one another.
        bool shown, copied;
    };
    // Six digits in stt stop the refill, so nothing is shown or copied. A failed show still counts
    // as shown, because the service records the request before its result matters, but the copy is
    // not made. A blocked folder fails last, when the report has already been shown.
    const std::vector<Case> cases{
        {"a row that cannot be written",
         {row("123456", "KH1", "a", "1")},
         nullptr,
         Status::ok(),
         false,
         "Không ghi được bảng in: ",
         false,
         false},
        {"the family's own refill lead",
         {row("123456", "KH1", "a", "1")},
         "Không lập được danh mục: ",
         Status::ok(),
         false,
         "Không lập được danh mục: ",
         false,
         false},
        {"a layout that cannot be shown",
         {row("1", "KH1", "a", "1")},
         nullptr,
         Status::error("DMKH.json: not found"),
         false,
         "Không in được báo cáo: ",
         true,
         false},
        {"an export folder that cannot be made",
         {row("1", "KH1", "a", "1")},
         nullptr,
         Status::ok(),
         true,
         "Không chép được bảng in vào thư mục xuất: ",
         true,
         false},
    };
    m_work.reset();  // each case opens the work table itself
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_session.droot);
        // Done after the clearing above, which would otherwise remove the obstacle. A plain file
        // named bc_xls keeps the folder of that name from being made.
        if (c.blockCopy) {
            fs::create_directories(bcXls.parent_path());
            std::ofstream(bcXls) << "not a folder";
        }
        auto work =
            table::Table::open(m_temp / "WORK.DBF", &workLayout(), table::OpenMode::ReadWrite);
        ASSERT_TRUE(work) << work.message();
        testing::ScriptedPrompter prompter;
        report::RecordingReportService reports;
        reports.setResult(c.showResult);
        ReportOutput output = listOutput();
        // Only the refill lead is replaced; the leads for showing and copying keep their defaults.
        if (c.refillLead) output.leads.refill = c.refillLead;

        const Status outcome =
            outputReport(prompter, m_session, reports, **work, valueRows(c.rows), output);

        ASSERT_FALSE(outcome);
        // One box, not one per level: the failing step tells the user and outputReport just
        // returns the status.
        ASSERT_EQ(prompter.boxes().size(), 1u);
        EXPECT_EQ(prompter.boxes()[0].text, text::vniMessage(c.lead) + outcome.message());
        EXPECT_EQ(prompter.boxes()[0].title, "QUVEL");
        EXPECT_EQ(reports.shown().size(), c.shown ? 1u : 0u);
        // In the blocked case bc_xls is itself a file. A path below a file counts as not found, so
        // this gives false and does not throw.
        EXPECT_EQ(fs::is_regular_file(copyFile()), c.copied);
    }
}

}  // namespace
}  // namespace quvel::shell
