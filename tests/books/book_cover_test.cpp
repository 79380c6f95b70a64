// The cover print inbia over a working month made in code: the ledger cover keeps its month
// range and accounts in the settings and previews its two layouts in turn; the other types
// preview the one cover with their title and keep nothing; Cancel, an empty type or year, and a
// month that names no month keep and show nothing.
#include "books/book_cover.h"

#include <gtest/gtest.h>

#include "books/book_fixture.h"
#include "ledger/range_period.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/khoang_thang.h"

namespace quvel::books {
namespace {

// OK with the type, month, year and accounts typed into the boxes.
testing::DialogAnswer<BiaSosach> typed(std::string loaibc1, std::string th1, std::string nm1,
                                       std::string sotk1 = "111     ",
                                       std::string sotk2 = "911     ") {
    // Overwrites all the fields the dialog opened with, so nothing of the opening values is left,
    // and sets btv as OK does.
    return [=](BiaSosach& v) {
        v.loaibc1 = loaibc1;
        v.th1 = th1;
        v.nm1 = nm1;
        v.sotk1 = sotk1;
        v.sotk2 = sotk2;
        v.btv = true;
    };
}

// The order here is the order of the values kept() returns, and the expected lists in the tests
// follow it.
const char* const kKept[] = {"tuthang", "denthang", "tutk", "dentk", "loaibc"};

// Each test starts from settings unlike those a March cover writes: January to February and
// accounts 131 to 331. A write that should not happen then shows as a change in kept().
class BookCover : public ::testing::Test {
  protected:
    void SetUp() override {
        set.setSetting("tuthang", "01/2024");
        set.setSetting("denthang", "02/2024");
        set.setSetting("tutk", "131");
        set.setSetting("dentk", "331");
        set.setSetting("loaibc", "B01");  // a statement type the financial statements left
    }

    std::vector<std::string> kept() const {
        std::vector<std::string> values;
        for (const char* field : kKept) values.push_back(set.setting(field));
        return values;
    }
    // Gives null when the report was shown without that parameter. An index past the shown reports
    // fails the test through at() rather than reading beyond them.
    const std::string* parameter(size_t shown, std::string_view name) const {
        return set.reports.shown().at(shown).parameters.find(name);
    }

    // Has to stand before dialogs, which is built over its session: members are initialised in the
    // order they are declared.
    testing::BookDataSet set;
    testing::ScriptedDialogService dialogs{set.session};
};

TEST_F(BookCover, OpensOnTheWorkingMonthAndTheKeptTypeWithBlankAccounts) {
    // No answer is scripted, so the dialog hands its values back with btv unset. inbia takes that
    // as Cancel and still returns success.
    ASSERT_TRUE(inbia(set.context, set.reports, dialogs));
    const std::vector<BiaSosach> asked = dialogs.openedAs<BiaSosach>();
    ASSERT_EQ(asked.size(), 1u);
    const BiaSosach& opened = asked[0];
    // The month and year come from the session, which the fixture sets to 03 and 2024.
    EXPECT_EQ(opened.th1, "03");
    EXPECT_EQ(opened.nm1, "2024");
    // The type comes from the loaibc setting, even though B01 is not one of the nine cover types.
    // Padding is taken off before comparing.
    EXPECT_EQ(text::trimRight(opened.loaibc1), "B01");
    EXPECT_EQ(opened.sotk1, "        ");
    EXPECT_EQ(opened.sotk2, "        ");
    EXPECT_FALSE(opened.btv);
}

TEST_F(BookCover, TheLedgerCoverKeepsItsMonthAndAccountsThenPreviewsBothLayoutsInTurn) {
    dialogs.then<BiaSosach>(typed("SOCAI", "03", "2024"));
    ASSERT_TRUE(inbia(set.context, set.reports, dialogs));

    // Kept as the month-range dialogs keep their range, so they open on the cover's month.
    EXPECT_EQ(kept(), (std::vector<std::string>{"03/2024", "03/2024", "111", "911", "B01"}));
    // Read back through the range dialogs' own reader, so the stored form is checked as well as
    // the text.
    auto range = shell::khoangThangFromSettings(set.dataFolder());
    ASSERT_TRUE(range) << range.message();
    // The parts are joined as month, year, month, year: 03, 2024, 03, 2024, a range that starts
    // and ends in March.
    EXPECT_EQ(range->th1 + range->nm1 + range->th2 + range->nm2,
              "03202403"
              "2024");

    ASSERT_EQ(set.reports.shown().size(), 2u);
    EXPECT_EQ(set.reports.shown()[0].name, "BIA_SOCAI");
    EXPECT_EQ(set.reports.shown()[1].name, "BIA_SOCAI1");
    // Both layouts are given the same parameters, so one loop checks the two.
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& shown = set.reports.shown()[i];
        EXPECT_EQ(shown.mode, report::ShowMode::PreviewOnly);
        EXPECT_EQ(shown.folder, set.session.drepo);
        EXPECT_TRUE(shown.rows.empty());
        // The accounts were typed padded to eight characters and reach the report trimmed: 111
        // with five blanks becomes 111.
        for (auto [name, value] : {std::pair{"thang", std::string("03")},
                                   {"nam", "2024"},
                                   {"tutk", "111"},
                                   {"dentk", "911"},
                                   {"kybc", testing::vni("Tháng 03 năm 2024")},
                                   {"tencongty", set.session.m_tencongty}}) {
            const std::string* given = parameter(i, name);
            ASSERT_NE(given, nullptr) << name;
            EXPECT_EQ(*given, value) << name;
        }
    }
    EXPECT_TRUE(set.prompter.boxes().empty());
}

TEST_F(BookCover, AnEmptyMonthIsACoverOfTheWholeYear) {
    dialogs.then<BiaSosach>(typed("SOCAI", "  ", "2024", "        ", "        "));
    ASSERT_TRUE(inbia(set.context, set.reports, dialogs));
    // A blank month widens the range to 01/2024 through 12/2024. Blank accounts are written as
    // empty and replace 131 and 331, while loaibc stays as it was.
    EXPECT_EQ(kept(), (std::vector<std::string>{"01/2024", "12/2024", "", "", "B01"}));
    ASSERT_EQ(set.reports.shown().size(), 2u);
    EXPECT_EQ(*parameter(0, "thang"), "");
    EXPECT_EQ(*parameter(0, "kybc"), testing::vni("Năm 2024"));
    EXPECT_EQ(*parameter(1, "tutk"), "");
}

TEST_F(BookCover, EndingAtTheDialogKeepsAndShowsNothing) {
    struct Case {
        const char* what;
        testing::DialogAnswer<BiaSosach> answer;
    };
    // All of these end with a success status and no message box: leaving the dialog without a
    // usable choice is not an error.
    const std::vector<Case> cases = {
        {"Cancel after typing",
         [](BiaSosach& v) {
             // Applies the full OK answer and then takes btv back, so the typed values are all
             // there and only the flag tells inbia to stop.
             typed("SOCAI", "03", "2024")(v);
             v.btv = false;
         }},
        {"an empty type", typed("        ", "03", "2024")},
        {"an empty year", typed("SOCAI", "03", "    ")},
        {"a code outside the nine", typed("B01", "03", "2024")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.then<BiaSosach>(c.answer);
        ASSERT_TRUE(inbia(set.context, set.reports, dialogs));
        EXPECT_EQ(kept(), (std::vector<std::string>{"01/2024", "02/2024", "131", "331", "B01"}));
        EXPECT_TRUE(set.reports.shown().empty());
        EXPECT_TRUE(set.prompter.boxes().empty());
    }
}

TEST_F(BookCover, AMonthOrYearThatNamesNoMonthIsRefusedBeforeAnythingIsKept) {
    struct Case {
        const char* loaibc1;
        const char* th1;
        const char* nm1;
    };
    // Months 13 and 00 are out of range and "3 " is one digit and a blank. The years are too
    // short, below 1000 or not all digits, and the year is checked even when the month is blank.
    // SOQUY shows that the check also covers the types that keep nothing.
    const std::vector<Case> cases = {
        {"SOCAI", "13", "2024"}, {"SOCAI", "00", "2024"}, {"SOCAI", "3 ", "2024"},
        {"SOCAI", "03", "24  "}, {"SOCAI", "03", "0999"}, {"SOCAI", "  ", "20a4"},
        {"SOQUY", "13", "2024"},
    };
    size_t boxes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.loaibc1) + " " + c.th1 + "/" + c.nm1);
        dialogs.then<BiaSosach>(typed(c.loaibc1, c.th1, c.nm1));
        ASSERT_TRUE(inbia(set.context, set.reports, dialogs));
        EXPECT_EQ(kept(), (std::vector<std::string>{"01/2024", "02/2024", "131", "331", "B01"}));
        EXPECT_TRUE(set.reports.shown().empty());
        // The boxes pile up over the loop, so the counter goes up by one per case: exactly one new
        // message each time, found at the back.
        ASSERT_EQ(set.prompter.boxes().size(), ++boxes);
        EXPECT_EQ(set.prompter.boxes().back().text, text::vni("Thaùng khoâng hôïp leä! "));
    }
}

TEST_F(BookCover, TheOtherTypesPreviewTheOneCoverWithTheirTitleAndKeepNothing) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"SOQUY", "SỔ QUỸ TIỀN MẶT"},
        {"SOTIENGOI", "SỔ TIỀN GỞI NGÂN HÀNG"},
        {"SOCONGNO131", "SỔ CÔNG NỢ PHẢI THU 131"},
        {"SOCONGNO331", "SỔ CÔNG NỢ PHẢI TRẢ 331"},
        {"BANGTONGHOPCN", "BẢNG TỔNG HỢP CÔNG NỢ"},
        {"SOVLSPHH", "SỔ CHI TIẾT VẬT LIỆU SẢN PHẨM HÀNG HÓA"},
        {"SO_NKC", "SỔ NHẬT KÝ CHUNG"},
        {"BCTC", "BÌA BÁO CÁO TÀI CHÍNH"},
    };
    for (const auto& [code, title] : cases) {
        SCOPED_TRACE(code);
        // The shown reports pile up over the loop; the count before the call lets the test require
        // exactly one more.
        const size_t before = set.reports.shown().size();
        dialogs.then<BiaSosach>(typed(code, "03", "2024"));
        ASSERT_TRUE(inbia(set.context, set.reports, dialogs));
        ASSERT_EQ(set.reports.shown().size(), before + 1);
        const auto& shown = set.reports.shown().back();
        EXPECT_EQ(shown.name, "BIA_SOSACH");
        EXPECT_EQ(shown.mode, report::ShowMode::PreviewOnly);
        // Parameters carry VNI bytes, so the UTF-8 title is converted before comparing.
        EXPECT_EQ(*shown.parameters.find("tieude"), testing::vni(title));
        EXPECT_EQ(*shown.parameters.find("kybc"), testing::vni("Tháng 03 năm 2024"));
        // A month and accounts were typed here too, yet the range from SetUp stands: only the
        // ledger cover writes it.
        EXPECT_EQ(kept(), (std::vector<std::string>{"01/2024", "02/2024", "131", "331", "B01"}));
    }
    EXPECT_TRUE(set.prompter.boxes().empty());
}

TEST_F(BookCover, TheTypesAreTheListsNineWithTheirTitles) {
    std::vector<std::string> codes;
    for (const CoverType& type : coverTypes()) codes.push_back(type.code);
    // Compared position by position, so the order counts. The dialog's list shows the codes in
    // this same order.
    EXPECT_EQ(codes,
              (std::vector<std::string>{"SOCAI", "SOQUY", "SOTIENGOI", "SOCONGNO131", "SOCONGNO331",
                                        "BANGTONGHOPCN", "SOVLSPHH", "SO_NKC", "BCTC"}));
    // Trailing blanks do not matter to the search, so a padded dialog value finds its type without
    // trimming.
    ASSERT_NE(findCoverType("SOCAI          "), nullptr);
    EXPECT_EQ(findCoverType("SOCAI          ")->title, testing::vni("BÌA SỔ CÁI CHI TIẾT"));
    // Case and length do matter: lower case is not found, and SOCAI1 is not taken for SOCAI. The
    // dialog upper-cases what is typed before it gives it back.
    EXPECT_EQ(findCoverType("socai"), nullptr);
    EXPECT_EQ(findCoverType("SOCAI1"), nullptr);
}

TEST_F(BookCover, AFirstLayoutThatCannotBeShownIsToldAndTheSecondIsNotShown) {
    // The recording service still records a report it answers with this error. One entry therefore
    // means inbia stopped after BIA_SOCAI and did not go on to BIA_SOCAI1.
    set.reports.setResult(Status::error("BIA_SOCAI.json: not valid JSON"));
    dialogs.then<BiaSosach>(typed("SOCAI", "03", "2024"));
    const Status shown = inbia(set.context, set.reports, dialogs);
    EXPECT_FALSE(shown);
    ASSERT_EQ(set.reports.shown().size(), 1u);
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_NE(set.prompter.boxes()[0].text.find("BIA_SOCAI.json"), std::string::npos);
}

TEST_F(BookCover, IsRegisteredWithItsDialogsVariablesAndRunsFromTheRegistry) {
    // Built over the same context, reports and dialogs as the direct calls, so a run through the
    // registry can be checked in the same places.
    shell::ProgramHost host(set.context, set.reports, dialogs);
    registerCoverPrograms(host);
    const auto* runnable = set.registry.runnable("INBIA");
    ASSERT_NE(runnable, nullptr);
    // These are the names a headless run accepts as field=value.
    EXPECT_EQ(runnable->fields,
              (std::vector<std::string>{"th1", "nm1", "loaibc1", "sotk1", "sotk2"}));
    dialogs.then<BiaSosach>(typed("SOQUY", "03", "2024"));
    ASSERT_TRUE(runnable->run());
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "BIA_SOSACH");
}

}  // namespace
}  // namespace quvel::books
