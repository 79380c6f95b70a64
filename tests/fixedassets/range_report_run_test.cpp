// The opening steps of the reports over a range of months, run in process on a data folder of
// three months: the month range opened on the working month and refused as the month reports
// refuse it (each month also needing its register and disposals), the selection primed from its
// catalog and kept, and the consolidated range read back without its blank rows.
#include "fixedassets/range_report_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "data/period.h"
#include "platform/base/clock.h"
#include "platform/text/codec.h"
#include "shell/command_registry.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "support/recording_frame.h"
#include "support/scripted_dialog_service.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::fixedassets {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

std::string vni(std::string_view utf8) { return *text::encode(text::Code::Vni, utf8); }

// Gives each test three months of tables and direct access to the steps the range reports share,
// without starting a whole program. Answers are scripted in m_dialogs, messages are read from
// m_prompter, and what a step stores is read back through kept().
class RangeReportRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // January and February as copies of March's tables.
        for (const data::Period month : {data::Period{1, 2024}, data::Period{2, 2024}})
            testing::copyMonthTables(folder(), {3, 2024}, month);
        // The session takes the parent folder, because the month tables live in a data folder
        // below it.
        shell::setFolders(m_session, folder().parent_path());
        m_session._th = "03";
        m_session._nm = "2024";
        m_session.m_tenct = "Quvel";
        // The stored range lies in another year than the working month. A dialog opened on it, or
        // a run that overwrites it, is therefore told apart at once.
        ASSERT_TRUE(shell::writeSettings(folder(), {{"tuthang", "01/2023"}, {"denthang", "06/2023"}}));
    }
    const fs::path& folder() const { return m_month.dataFolder(); }
    // Reads settings back from BienChung.DBF as one string per row, with the fields joined by
    // slashes. Two months give 01/2023/06/2023, and two blank fields give a lone slash.
    Strings kept(std::vector<const char*> fields) const {
        return testing::tableRows(table::resolveTableFile(folder(), "BienChung.DBF"), fields);
    }
    // The answer has two levels: a failed Result is an error, while a good Result holding an empty
    // optional means the user cancelled or the range was refused.
    Result<std::optional<ledger::RangePeriod>> askRange() {
        return askAssetMonthRange(m_context, m_dialogs, {3, 2024});
    }

    testing::VoucherMonth m_month;  // March 2024
    shell::Session m_session;
    testing::ScriptedPrompter m_prompter;
    testing::RecordingFrame m_frame;
    shell::CommandRegistry m_registry;
    FixedClock m_clock{Date(2024, 3, 31)};
    // Built from the members above, so it has to be declared after them.
    shell::ShellContext m_context{m_session, m_prompter, m_frame, m_registry, m_clock};
    testing::ScriptedDialogService m_dialogs{m_session};
};

TEST_F(RangeReportRun, TheMonthDialogOpensOnTheWorkingMonthNotOnTheKeptRange) {
    m_dialogs.then(testing::cancel());
    auto range = askRange();
    ASSERT_TRUE(range) << range.status().message();
    // The range is tested through the second level: asking succeeded, but there is no period.
    EXPECT_FALSE(*range);
    const auto opened = m_dialogs.openedAs<shell::KhoangThang>();
    ASSERT_EQ(opened.size(), 1u);
    // The four fields run together: 03, 2024, 03, 2024.
    EXPECT_EQ(opened[0].th1 + opened[0].nm1 + opened[0].th2 + opened[0].nm2, "032024032024");
    // Cancel keeps the range stored before.
    EXPECT_EQ(kept({"tuthang", "denthang"}), (Strings{"01/2023/06/2023"}));
}

TEST_F(RangeReportRun, TheRangeIsKeptThenCheckedMonthByMonth) {
    struct Case {
        const char* name;
        const char* th1;
        const char* nm1;
        const char* th2;
        const char* nm2;
        const char* removed;  // a table of the data folder taken away first
        bool accepted;
        std::string message;  // UTF-8; empty: none
        const char* stored;   // tuthang/denthang after the run
    };
    // The stored column shows the order of the steps. A range refused for a missing table or for
    // month 13 has already replaced the stored one, while an end before the start leaves 01/2023
    // to 06/2023 untouched. A blank year is stored as 01/ and refused without a message, so
    // joining it with 03/2024 gives 01//03/2024.
    const Case cases[] = {
        {"three months", "01", "2024", "03", "2024", nullptr, true, "", "01/2024/03/2024"},
        {"a month without its register", "01", "2024", "03", "2024", "KHTS022024.DBF", false,
         "Tháng 02 năm 2024 không có số liệu (thiếu bảng KHTS022024.DBF)", "01/2024/03/2024"},
        {"a month without its disposals", "01", "2024", "03", "2024", "GIAM012024.DBF", false,
         "Tháng 01 năm 2024 không có số liệu (thiếu bảng GIAM012024.DBF)", "01/2024/03/2024"},
        {"a month without its ledger", "02", "2024", "03", "2024", "CT022024.DBF", false,
         "Tháng 02 năm 2024 không có số liệu (thiếu bảng CT022024.DBF)", "02/2024/03/2024"},
        {"an end before the start", "03", "2024", "01", "2024", nullptr, false,
         "Tháng không hợp lệ! ", "01/2023/06/2023"},
        {"a blank year", "01", "    ", "03", "2024", nullptr, false, "", "01//03/2024"},
        {"a month 13", "01", "2024", "13", "2024", nullptr, false,
         "Tháng 13 năm 2024 không có số liệu", "01/2024/13/2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is renamed, not deleted, so that it can be put back at the end of the case and
        // the next one finds all months complete.
        if (c.removed) {
            const fs::path file = table::resolveTableFile(folder(), c.removed);
            ASSERT_TRUE(fs::exists(file)) << file;
            fs::rename(file, file.string() + ".away");
        }
        // Boxes pile up over the cases, so each case counts only those added since this point.
        const size_t boxes = m_prompter.boxes().size();
        m_dialogs.then(testing::accept({{"th1", c.th1}, {"nm1", c.nm1}, {"th2", c.th2}, {"nm2", c.nm2}}));
        auto range = askRange();
        ASSERT_TRUE(range) << range.status().message();
        EXPECT_EQ(range->has_value(), c.accepted);
        // Only the first case is accepted, which is why its months can be written out here.
        if (c.accepted) {
            EXPECT_EQ((*range)->first, (data::Period{1, 2024}));
            EXPECT_EQ((*range)->last, (data::Period{3, 2024}));
        }
        if (c.message.empty()) {
            EXPECT_EQ(m_prompter.boxes().size(), boxes);
        } else {
            ASSERT_EQ(m_prompter.boxes().size(), boxes + 1);
            EXPECT_EQ(m_prompter.boxes().back().text, vni(c.message));
        }
        EXPECT_EQ(kept({"tuthang", "denthang"}), (Strings{c.stored}));
        if (c.removed) {
            const fs::path file = table::resolveTableFile(folder(), c.removed);
            fs::rename(file.string() + ".away", file);
        }
        // Restores the starting range. Without it, the case that must leave the range alone would
        // find the one stored by the case before.
        ASSERT_TRUE(shell::writeSettings(folder(), {{"tuthang", "01/2023"}, {"denthang", "06/2023"}}));
    }
}

TEST_F(RangeReportRun, TheSelectionStartsFromTheCatalogAndIsKeptBeforeItsBlankTest) {
    // The departments are added out of order, so the expected bounds 01 and 03 can only come from
    // the order of the codes and not from the first and last rows.
    testing::appendRows(table::resolveTableFile(folder(), "BOPHAN.DBF"), data::departmentLayout(),
                        {{{"mabophan", "03"}}, {{"mabophan", "01"}}, {{"mabophan", "02"}}});
    // The member pointers tell askSelection which two fields of the form are the bounds to fill
    // in, read back and keep.
    const KeyBounds<KhoangBophan> bounds{&KhoangBophan::mabophan1, &KhoangBophan::mabophan2};
    const auto ask = [&] {
        return askSelection(m_context, m_dialogs, departmentCatalog(folder()), bounds, "tubophan",
                            "denbophan");
    };

    m_dialogs.then(testing::cancel());
    auto cancelled = ask();
    ASSERT_TRUE(cancelled) << cancelled.status().message();
    EXPECT_FALSE(*cancelled);
    const auto opened = m_dialogs.openedAs<KhoangBophan>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].mabophan1 + "-" + opened[0].mabophan2, "01-03");
    // Only the department bounds are filled in; the group bounds open empty.
    EXPECT_EQ(opened[0].manhom1 + opened[0].manhom2, "");
    EXPECT_EQ(kept({"tubophan", "denbophan"}), (Strings{"/"}));

    // The lower bound is blanked and the upper one left at 03. The settings then read /03 although
    // no selection comes back, so the bounds are stored before the blank test refuses them.
    m_dialogs.then<KhoangBophan>([](KhoangBophan& values) {
        values.mabophan1 = "  ";
        values.btv = true;
    });
    auto blank = ask();
    ASSERT_TRUE(blank);
    EXPECT_FALSE(*blank);
    EXPECT_EQ(kept({"tubophan", "denbophan"}), (Strings{"/03"}));

    // mabophan2 is not answered and stays at the 03 it opened with, which gives 02, 03, 01 and 09
    // run together below. Only the department bounds are checked in the settings.
    m_dialogs.then(testing::accept({{"mabophan1", "02"}, {"manhom1", "01"}, {"manhom2", "09"}}));
    auto chosen = ask();
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(*chosen);
    EXPECT_EQ((*chosen)->mabophan1 + (*chosen)->mabophan2 + (*chosen)->manhom1 + (*chosen)->manhom2,
              "02030109");
    EXPECT_EQ(kept({"tubophan", "denbophan"}), (Strings{"02/03"}));
}

TEST_F(RangeReportRun, TheConsolidatedRangeIsReadWithoutItsBlankRows) {
    // Adds register and disposal rows to one month. The month is written as in the table names, so
    // 022024 goes to KHTS022024.DBF and GIAM022024.DBF.
    const auto add = [&](const char* month, std::vector<testing::Fields> files,
                         std::vector<testing::Fields> disposals) {
        testing::appendRows(table::resolveTableFile(folder(), std::string("KHTS") + month + ".DBF"),
                            data::assetRegisterLayout(), files);
        testing::appendRows(table::resolveTableFile(folder(), std::string("GIAM") + month + ".DBF"),
                            data::assetDisposalLayout(), disposals);
    };
    // The rows marked half typed have no mahoso, and these are the blank rows the reading must
    // drop. 0002 is put before 0001 to show that the files come back in code order.
    add("022024", {{{"mahoso", "0002"}, {"khkn", "100"}}, {{"mahoso", "0001"}, {"khkn", "50"}},
                   {{"tentscd", "half typed"}}},
        {{{"mahoso", "0002"}, {"thanhtien", "10"}}, {{"lydogiam", "half typed"}}});
    add("032024", {{{"mahoso", "0001"}, {"khkn", "50"}}, {{"mahoso", "0003"}, {"khkn", "7"}}},
        {{{"mahoso", "0001"}, {"thanhtien", "20"}}});
    ASSERT_TRUE(consolidateAssetRange(m_context, {{2, 2024}, {3, 2024}}));
    // The months told, and both walks under the progress form.
    ASSERT_EQ(m_prompter.notes().size(), 2u);
    EXPECT_EQ(m_prompter.notes()[1].text,
              vni("Chương trình đang tổng hợp số liệu đến tháng: 03/2024"));
    ASSERT_FALSE(m_prompter.progresses().empty());
    // The last message names 0003, the highest code, so the walk went through to the end of the
    // files.
    EXPECT_EQ(m_prompter.progresses().back()->messages.back(), vni("Chương trình đang xử lý: 0003"));

    auto range = readConsolidatedRange(folder());
    ASSERT_TRUE(range) << range.status().message();
    Strings files;
    // Each string is the code, the summed khkn and tgsdtn. 0001 has 50 in both months, giving 100
    // and 2; 0002 has 100 in February alone, giving 100 and 1; 0003 gives 7 and 1.
    for (const RegisterFile& f : range->files)
        files.push_back(f.mahoso + "/" + std::to_string(f.khkn.wholePart()) + "/" +
                        std::to_string(f.tgsdtn.wholePart()));
    EXPECT_EQ(files, (Strings{"0001/100/2", "0002/100/1", "0003/7/1"}));
    Strings disposals;
    for (const DisposalRow& d : range->disposals) disposals.push_back(d.mahoso);
    // Disposals are neither merged nor sorted by code: February's 0002 stays ahead of March's
    // 0001.
    EXPECT_EQ(disposals, (Strings{"0002", "0001"}));
    // The blank rows are gone from the work tables for good.
    EXPECT_EQ(testing::tableRows(table::resolveTableFile(folder(), "GIAMTH.DBF"), {"mahoso"}),
              (Strings{"0002", "0001"}));
}

TEST_F(RangeReportRun, TheTotalsOnlyWalkAndTheRangeTitleUseTheirOwnTexts) {
    // The stored range differs on purpose from the single month consolidated below, so the title
    // can only match if it is read from the settings.
    ASSERT_TRUE(shell::writeSettings(folder(), {{"tuthang", "02/2024"}, {"denthang", "03/2024"}}));
    testing::appendRows(table::resolveTableFile(folder(), "KHTS032024.DBF"),
                        data::assetRegisterLayout(), {{{"mahoso", "0009"}}});
    ASSERT_TRUE(consolidateAssetRange(m_context, {{3, 2024}, {3, 2024}}, RangeSums::TotalsOnly));
    ASSERT_FALSE(m_prompter.progresses().empty());
    // With TotalsOnly the progress text speaks of adding up the depreciation, not of processing
    // the files as in the full walk.
    EXPECT_EQ(m_prompter.progresses().back()->messages.back(),
              vni("Chương trình đang tính tổng khấu hao: 0009"));
    auto title = rangeTitle(folder());
    ASSERT_TRUE(title);
    EXPECT_EQ(*title, vni("Từ tháng 02/2024->03/2024"));
}

}  // namespace
}  // namespace quvel::fixedassets
