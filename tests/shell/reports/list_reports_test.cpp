/*
 * Runs the three list reports from dialog to export over a freshly made company and checks what
 * they leave behind: the work table, the shown report, the remembered range, the progress, the
 * exported copy and the closed tables. A scripted answer is queued first and takes the place of
 * the user's dialog, then the list is run with a recording report service, and the results are
 * read back from disk and from the recorders. Two tests call catalogListRows directly, to pin down
 * the range, order and numbering of the rows apart from the rest of the run.
 */
#include "shell/reports/list_reports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "data/account_table.h"
#include "data/catalog_tables.h"
#include "data/customer_tables.h"
#include "data/period.h"
#include "platform/report/recording_report_service.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/list_report_fixture.h"

namespace quvel::shell {
namespace {

namespace fs = std::filesystem;
using testing::acceptAsIs;
using testing::tableRows;

fs::path workTable(const testing::ListReportDataSet& set, std::string_view name) {
    return table::resolveTableFile(set.dataFolder(), std::string(name) + ".DBF");
}

// Every table the run touched is closed again: each opens for writing.
void expectClosed(const testing::ListReportDataSet& set) {
    // The work tables of all three lists are tried whichever list ran, along with the catalogs and
    // BienChung, so a handle left on another list's table is noticed too.
    for (const auto& [file, layout] :
         std::vector<std::pair<fs::path, const table::RecordLayout*>>{
             {data::periodFile(set.dataFolder(), "KHDM", {5, 2026}), &data::customerLayout()},
             {data::periodFile(set.dataFolder(), "TK", {5, 2026}), &data::accountLayout()},
             {table::resolveTableFile(set.dataFolder(), "NHOMDM.DBF"), &data::goodsGroupLayout()},
             {table::resolveTableFile(set.dataFolder(), "BienChung.dbf"), nullptr},
             {workTable(set, "DMKH"), nullptr},
             {workTable(set, "DMTK"), nullptr},
             {workTable(set, "DMNHOM"), nullptr}}) {
        auto opened = table::Table::open(file, layout, table::OpenMode::ReadWrite);
        EXPECT_TRUE(opened) << opened.message();
    }
}

// Reads the stored chart directly and sorts it as text, so 111 comes before 1111 and that before
// 112. This gives the tests an order that does not come from the list under test.
std::vector<std::string> chartNumbers(const testing::ListReportDataSet& set) {
    std::vector<std::string> numbers;
    for (const auto& row : tableRows(data::periodFile(set.dataFolder(), "TK", {5, 2026}), {"sotk"}))
        numbers.push_back(row[0]);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The values of a computed row, texts without their trailing blanks.
std::vector<std::string> trimmedValues(const table::RowValues& row) {
    std::vector<std::string> values;
    for (const auto& value : row.values) values.push_back(text::trimRight(value));
    return values;
}

TEST(ListReport, TheRowsOfAListAreTheCatalogsRowsInTheRangeInCodeOrderWithTheirRunningNumber) {
    testing::ListReportDataSet set;
    set.addCustomers(testing::sampleCustomers());  // stored KH003, KH001, NCC01, KH002
    struct Case {
        CodeRange range;
        std::vector<std::string> codes;
    };
    // Both ends belong to the range, and neither has to exist: "KH" to "KH999" compares as text
    // and takes the three KH codes but not NCC01. A range the wrong way round gives no rows and no
    // error.
    const std::vector<Case> cases{
        {{"KH001", "NCC01"}, {"KH001", "KH002", "KH003", "NCC01"}},
        {{"KH002", "KH003"}, {"KH002", "KH003"}},
        {{"KH001", "KH001"}, {"KH001"}},
        {{"KH", "KH999"}, {"KH001", "KH002", "KH003"}},
        {{"NCC01", "KH001"}, {}},
    };
    const auto khdm = data::periodFile(set.dataFolder(), "KHDM", {5, 2026});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range.from + ".." + c.range.to);
        auto rows = catalogListRows(khdm, CatalogList::Customers, c.range, set.prompter);
        ASSERT_TRUE(rows) << rows.message();
        ASSERT_EQ(rows->size(), c.codes.size());
        for (size_t i = 0; i < rows->size(); ++i) {
            const table::RowValues& row = (*rows)[i];
            EXPECT_EQ(row.names, (std::vector<std::string>{"stt", "makh", "tenkh", "diachi", "mst", "dienthoai"}));
            ASSERT_EQ(row.values.size(), 6u);
            // The number counts the rows within the range, not their places in the catalog: for
            // KH002 to KH003 the rows are 1 and 2.
            EXPECT_EQ(row.values[0], std::to_string(i + 1));
            EXPECT_EQ(text::trimRight(row.values[1]), c.codes[i]);
        }
    }
    // A range of one code, used to check the values of a whole row; the texts stay in VNI.
    auto rows = catalogListRows(khdm, CatalogList::Customers, {"KH002", "KH002"}, set.prompter);
    ASSERT_TRUE(rows) << rows.message();
    ASSERT_EQ(rows->size(), 1u);
    const auto& kh002 = testing::sampleCustomers()[3];
    EXPECT_EQ(trimmedValues((*rows)[0]),
              (std::vector<std::string>{"1", "KH002", testing::vniOf(kh002.tenkh),
                                        testing::vniOf(kh002.diachi), kh002.mst, kh002.dienthoai}));
}

TEST(ListReport, TheGroupListsRowsCarryTheRateAsDigitsAndAMissingCatalogIsAnError) {
    testing::ListReportDataSet set;
    const auto nhomdm = table::resolveTableFile(set.dataFolder(), "NHOMDM.DBF");
    const auto groups = tableRows(nhomdm, {"manhom", "tennhom", "ts"});
    // An empty catalog would make the comparison below hold without showing anything.
    ASSERT_FALSE(groups.empty());
    // An empty first code lies before all the groups and "ZZZ" after them, so the whole catalog is
    // in the range.
    auto rows = catalogListRows(nhomdm, CatalogList::GoodsGroups, {"", "ZZZ"}, set.prompter);
    ASSERT_TRUE(rows) << rows.message();
    std::vector<std::vector<std::string>> read;
    for (const auto& row : *rows) {
        EXPECT_EQ(row.names, (std::vector<std::string>{"stt", "manhom", "tennhom", "ts"}));
        const auto values = trimmedValues(row);
        // Drops the running number, which the catalog itself does not hold, so that the rows can
        // be compared field by field.
        read.push_back({values.begin() + 1, values.end()});
    }
    auto sorted = groups;  // the catalog's rows in code order
    // The code is the first field of each row, so sorting whole rows sorts by code.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(read, sorted);

    // The error must name the file, as that is what tells the user which catalog is absent.
    const auto missing = set.dataFolder() / "NOTHERE.DBF";
    auto failed = catalogListRows(missing, CatalogList::Accounts, {"111", "911"}, set.prompter);
    ASSERT_FALSE(failed);
    EXPECT_NE(failed.message().find("NOTHERE.DBF"), std::string::npos) << failed.message();
}

TEST(ListReport, AccountListAtItsStartValuesListsTheWholeChartAndExportsIt) {
    testing::ListReportDataSet set;
    set.dialogs.then(acceptAsIs<KhoangTk1>);
    report::RecordingReportService reports;
    ASSERT_TRUE(dmtk(set.context, reports, set.dialogs));

    const auto numbers = chartNumbers(set);
    // Makes sure there is a real chart to list, so that the equal counts below mean something.
    ASSERT_GT(numbers.size(), 100u);
    ASSERT_EQ(set.dialogs.openedAs<KhoangTk1>().size(), 1u);
    // openedAs keeps the range as the dialog received it: the first and last account, padded to 8
    // characters, and the flag still false although the scripted answer then accepts.
    EXPECT_EQ(set.dialogs.openedAs<KhoangTk1>()[0].sotk1, text::padRight(numbers.front(), 8));
    EXPECT_EQ(set.dialogs.openedAs<KhoangTk1>()[0].sotk2, text::padRight(numbers.back(), 8));
    EXPECT_FALSE(set.dialogs.openedAs<KhoangTk1>()[0].btv);

    const auto rows = tableRows(workTable(set, "DMTK"), {"stt", "sotk", "maxl"});
    ASSERT_EQ(rows.size(), numbers.size());
    // The work table has to hold the accounts in code order with running numbers from 1, checked
    // against the chart sorted on its own.
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0], std::to_string(i + 1));
        EXPECT_EQ(rows[i][1], numbers[i]);
    }
    EXPECT_EQ(rows[0][2], text::vni("Meï"));  // account 111 heads 1111 and 1112

    ASSERT_EQ(reports.shown().size(), 1u);
    const auto& shown = reports.shown()[0];
    EXPECT_EQ(shown.name, "DMTK");
    EXPECT_EQ(shown.folder, set.session.drepo);
    EXPECT_EQ(shown.mode, report::ShowMode::PreviewThenPrint);
    EXPECT_EQ(shown.rows.size(), numbers.size());
    ASSERT_NE(shown.parameters.find("tencongty"), nullptr);
    // The company name reaches the report as a parameter in the same VNI bytes that the session
    // holds.
    EXPECT_EQ(*shown.parameters.find("tencongty"), set.session.m_tencongty);

    // After an accepted run the range is stored in the settings, read back here without the
    // padding.
    EXPECT_EQ(set.settingText("tutk"), numbers.front());
    EXPECT_EQ(set.settingText("dentk"), numbers.back());
    // One call with true and then one with false; a cancelled run and one whose export fails leave
    // the same pair.
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));

    const fs::path exported = table::resolveTableFile(set.exportFolder(), "DMTK.DBF");
    // The export path is a drive path, mapped to a folder below the session's root: drive D
    // becomes drive_d.
    EXPECT_EQ(exported.parent_path(), set.session.droot / "drive_d" / "qv2007" / "bc_xls");
    // The exported copy must hold the same rows as the work table.
    EXPECT_EQ(tableRows(exported, {"stt", "sotk", "maxl"}), rows);
    expectClosed(set);
}

TEST(ListReport, CustomerListCopiesTheChosenRangeInCodeOrderWithTheProgressOverTheWholeTable) {
    testing::ListReportDataSet set;
    set.addCustomers(testing::sampleCustomers());
    // Runs in place of the dialog: it sees the range filled in with the first and last customer,
    // then narrows it. The new codes are given without padding, which the list has to accept as
    // well as padded ones.
    set.dialogs.then<KhoangKh1>([](KhoangKh1& range) {
        EXPECT_EQ(range.makh1, text::padRight("KH001", 15));
        EXPECT_EQ(range.makh2, text::padRight("NCC01", 15));
        range.makh1 = "KH002";
        range.makh2 = "KH003";
        range.btv = true;
    });
    report::RecordingReportService reports;
    ASSERT_TRUE(dmkh(set.context, reports, set.dialogs));

    const auto rows = tableRows(workTable(set, "DMKH"), {"stt", "makh", "tenkh", "diachi", "mst", "dienthoai"});
    ASSERT_EQ(rows.size(), 2u);
    const auto& kh002 = testing::sampleCustomers()[3];
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "KH002", testing::vniOf(kh002.tenkh),
                                                 testing::vniOf(kh002.diachi), kh002.mst, kh002.dienthoai}));
    EXPECT_EQ(rows[1][1], "KH003");
    EXPECT_EQ(rows[1][0], "2");

    ASSERT_EQ(set.prompter.progresses().size(), 1u);
    const auto& progress = *set.prompter.progresses()[0];
    // The upper end is the size of the whole table, 4, while the position moves on once for each
    // copied row. With two of four customers in the range the progress therefore stops at 2.
    EXPECT_EQ(progress.upper, 4);
    EXPECT_EQ(progress.positions, (std::vector<long>{1, 2}));
    EXPECT_EQ(progress.messages.back(),
              text::vni("Chöông trình ñang laäp danh muïc khaùch haøng: ") + "KH003");
    // The progress window is closed by the end of the run.
    EXPECT_FALSE(progress.open);

    // The settings keep the range chosen in the dialog, not the one with which it was opened.
    EXPECT_EQ(set.settingText("tumakh"), "KH002");
    EXPECT_EQ(set.settingText("denmakh"), "KH003");
    EXPECT_TRUE(fs::exists(table::resolveTableFile(set.exportFolder(), "DMKH.DBF")));
    EXPECT_TRUE(set.prompter.boxes().empty());
}

TEST(ListReport, ARangeWhoseFirstCodeIsAfterItsSecondGivesAnEmptyReportThatIsStillShownAndExported) {
    testing::ListReportDataSet set;
    set.addCustomers(testing::sampleCustomers());
    // A previous run leaves rows behind; the next one starts from an emptied table.
    set.dialogs.then(acceptAsIs<KhoangKh1>);
    // The second answer turns the range round: NCC01 lies after KH001, so no customer fits.
    set.dialogs.then<KhoangKh1>([](KhoangKh1& range) {
        range.makh1 = "NCC01";
        range.makh2 = "KH001";
        range.btv = true;
    });
    report::RecordingReportService reports;
    // The order matters: the first run fills the work table and the export with four rows, which
    // the second must replace and not add to.
    ASSERT_TRUE(dmkh(set.context, reports, set.dialogs));
    ASSERT_TRUE(dmkh(set.context, reports, set.dialogs));

    EXPECT_TRUE(tableRows(workTable(set, "DMKH"), {"makh"}).empty());
    ASSERT_EQ(reports.shown().size(), 2u);
    EXPECT_EQ(reports.shown()[0].rows.size(), 4u);
    EXPECT_TRUE(reports.shown()[1].rows.empty());
    // The empty result is copied too, so the four rows of the earlier export are gone.
    EXPECT_TRUE(tableRows(table::resolveTableFile(set.exportFolder(), "DMKH.DBF"), {"makh"}).empty());
}

TEST(ListReport, CancelOrAnEmptyEndEndsQuietlyWithTheMenuRebuiltAndEveryTableClosed) {
    struct Case {
        const char* what;
        std::function<void(KhoangNhom&)> answer;
    };
    // Blanks alone count as an empty code, just like a string of no length. Both end the run even
    // though the dialog was accepted.
    const std::vector<Case> cases{
        {"cancel", [](KhoangNhom& range) { range.btv = false; }},
        {"empty first code", [](KhoangNhom& range) { range.manhom1 = "   "; range.btv = true; }},
        {"empty second code", [](KhoangNhom& range) { range.manhom2 = ""; range.btv = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new company for each case, so that recorded calls and settings do not carry over.
        testing::ListReportDataSet set;
        const std::string before = set.settingText("tunhom");
        set.dialogs.then(c.answer);
        report::RecordingReportService reports;
        // Giving up is no error: the status is good, and neither a report nor a message box
        // appears.
        EXPECT_TRUE(dmnhom(set.context, reports, set.dialogs));
        EXPECT_TRUE(reports.shown().empty());
        EXPECT_TRUE(set.prompter.progresses().empty());
        EXPECT_TRUE(set.prompter.boxes().empty());
        // The range is stored only when the list goes ahead, so the earlier setting must still be
        // there.
        EXPECT_EQ(set.settingText("tunhom"), before);
        EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
        expectClosed(set);
    }
}

TEST(ListReport, AnEmptyCatalogLeavesTheRangeBlankAndEndsAfterTheDialog) {
    testing::ListReportDataSet set;  // the new month's KHDM has no customers
    set.dialogs.then(acceptAsIs<KhoangKh1>);
    report::RecordingReportService reports;
    EXPECT_TRUE(dmkh(set.context, reports, set.dialogs));
    ASSERT_EQ(set.dialogs.openedAs<KhoangKh1>().size(), 1u);
    // With no first customer to offer, the code is 15 blanks. Accepting it is the same as
    // accepting an empty end, so the run stops there.
    EXPECT_EQ(set.dialogs.openedAs<KhoangKh1>()[0].makh1, std::string(15, ' '));
    EXPECT_TRUE(reports.shown().empty());
    EXPECT_FALSE(fs::exists(set.exportFolder()));
}

TEST(ListReport, GroupListStartsFromTheFirstAndLastGroupAndIsNotExported) {
    testing::ListReportDataSet set;
    set.dialogs.then(acceptAsIs<KhoangNhom>);
    report::RecordingReportService reports;
    ASSERT_TRUE(dmnhom(set.context, reports, set.dialogs));
    const auto groups = tableRows(table::resolveTableFile(set.dataFolder(), "NHOMDM.DBF"), {"manhom"});
    const auto rows = tableRows(workTable(set, "DMNHOM"), {"stt", "manhom", "ts"});
    ASSERT_EQ(rows.size(), groups.size());
    ASSERT_EQ(set.dialogs.openedAs<KhoangNhom>().size(), 1u);
    // The rows were read with their blanks off, so the padded code from the dialog is trimmed
    // before the two are compared.
    EXPECT_EQ(text::trimRight(set.dialogs.openedAs<KhoangNhom>()[0].manhom1), rows.front()[1]);
    EXPECT_EQ(text::trimRight(set.dialogs.openedAs<KhoangNhom>()[0].manhom2), rows.back()[1]);
    // The name is compared exactly, and its mix of cases differs from that of the work table,
    // DMNHOM.
    EXPECT_EQ(reports.shown().at(0).name, "DMnhom");
    EXPECT_EQ(set.settingText("dennhom"), rows.back()[1]);
    // Unlike the account and customer lists, a finished group list leaves no export folder.
    EXPECT_FALSE(fs::exists(set.exportFolder()));
}

TEST(ListReport, TheExportFolderIsCreatedAndAnEarlierCopyReplaced) {
    testing::ListReportDataSet set;
    set.addCustomers(testing::sampleCustomers());
    fs::create_directories(set.exportFolder());
    // The old file has a lower-case name and is no table. The export has to find it whatever the
    // case and overwrite it, not put a DMKH.DBF beside it.
    std::ofstream(set.exportFolder() / "dmkh.dbf") << "an old copy";
    set.dialogs.then(acceptAsIs<KhoangKh1>);
    report::RecordingReportService reports;
    ASSERT_TRUE(dmkh(set.context, reports, set.dialogs));
    EXPECT_EQ(tableRows(set.exportFolder() / "dmkh.dbf", {"makh"}).size(), 4u);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(set.exportFolder())) ++files;
    // On a file system that tells cases apart, a second file with the upper-case name would make
    // this 2.
    EXPECT_EQ(files, 1u);
}

TEST(ListReport, AFailedExportCopyIsReportedNotPassedOver) {
    testing::ListReportDataSet set;
    set.addCustomers(testing::sampleCustomers());
    fs::create_directories(set.exportFolder().parent_path());
    // Only the parent folder is made; a plain file then takes the export folder's name, so the
    // folder cannot be created and the copy must fail.
    std::ofstream(set.exportFolder()) << "a file where the folder belongs";
    set.dialogs.then(acceptAsIs<KhoangKh1>);
    report::RecordingReportService reports;
    const Status result = dmkh(set.context, reports, set.dialogs);
    EXPECT_FALSE(result);
    // The report is shown before the export, so the failure comes too late to stop it.
    EXPECT_EQ(reports.shown().size(), 1u);
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    // The user gets one message, which names the folder, and the caller gets the failed status as
    // well.
    EXPECT_NE(set.prompter.boxes()[0].text.find("bc_xls"), std::string::npos);
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
    // The tables have to be closed on the failing path too, or the next run could not open them
    // for writing.
    expectClosed(set);
}

TEST(ListReport, AReportThatCannotBeShownIsReported) {
    testing::ListReportDataSet set;
    set.dialogs.then(acceptAsIs<KhoangTk1>);
    report::RecordingReportService reports;
    // Makes the service answer with an error, as it would for a layout that is not there; its text
    // must reach the message box.
    reports.setResult(Status::error("DREPORT/DMTK.json: not found"));
    EXPECT_FALSE(dmtk(set.context, reports, set.dialogs));
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_NE(set.prompter.boxes()[0].text.find("DMTK.json"), std::string::npos);
    // A report that could not be shown ends the run before the export, so not even the folder is
    // made.
    EXPECT_FALSE(fs::exists(set.exportFolder()));
    expectClosed(set);
}

}  // namespace
}  // namespace quvel::shell
