/*
 * Checks the code behind the range dialogs with no window open: ranges read from the settings
 * table and saved back, the order of their bounds, and a typed code resolved against a catalog.
 * The tests that touch files build their own data set and pass its folder to each call, so a saved
 * value reaches the next load only through the file. In the lookup tests a callback stands in for
 * the list on screen: it receives the open catalog table, and the row it leaves current becomes
 * the choice.
 */
#include <gtest/gtest.h>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "shell/reports/khoang_kh.h"
#include "shell/reports/khoang_ngay.h"
#include "shell/reports/khoang_thang.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/list_report_fixture.h"

namespace quvel::shell {
namespace {

TEST(RangeDialogCaller, MonthAndDateRangesStartFromTheSettingsAndAreWrittenBack) {
    testing::ListReportDataSet set;
    // Months are stored as MM/YYYY texts, the day range as real dates, so the two loaders read
    // different kinds of field.
    ASSERT_TRUE(writeSettings(set.dataFolder(), {{"tuthang", std::string("03/2026")},
                                                 {"denthang", std::string("05/2026")},
                                                 {"tungay", Date(2026, 3, 1)},
                                                 {"denngay", Date(2026, 5, 31)}}));
    auto months = khoangThangFromSettings(set.dataFolder());
    ASSERT_TRUE(months) << months.message();
    // "03/2026" is split into "03" and "2026"; the parts stay texts and the leading zero is kept.
    EXPECT_EQ((std::vector<std::string>{months->th1, months->nm1, months->th2, months->nm2}),
              (std::vector<std::string>{"03", "2026", "05", "2026"}));
    EXPECT_FALSE(months->btv);
    // Only the first bound changes, and the save must join it again into the stored form, "12" and
    // "2025" giving "12/2025".
    months->th1 = "12";
    months->nm1 = "2025";
    ASSERT_TRUE(saveKhoangThang(set.dataFolder(), *months));
    EXPECT_EQ(set.settingText("tuthang"), "12/2025");

    auto dates = khoangNgayFromSettings(set.dataFolder());
    ASSERT_TRUE(dates) << dates.message();
    EXPECT_EQ(dates->ngay1, Date(2026, 3, 1));
    EXPECT_EQ(dates->ngay2, Date(2026, 5, 31));
    dates->ngay2 = Date(2026, 4, 30);
    ASSERT_TRUE(saveKhoangNgay(set.dataFolder(), *dates));
    EXPECT_EQ(khoangNgayFromSettings(set.dataFolder())->ngay2, Date(2026, 4, 30));

    // The range is saved with true as its last value, yet btv is false after loading: the flag
    // belongs to one run of the dialog and is not remembered.
    ASSERT_TRUE(saveKhoangKhNt(set.dataFolder(), {"KH001", "NCC01", "", "", true}));
    auto customers = khoangKhNtFromSettings(set.dataFolder());
    ASSERT_TRUE(customers) << customers.message();
    // Loaded codes have the full width of 15, so "KH001" comes back with ten trailing blanks and
    // must be compared padded.
    EXPECT_EQ(customers->makh1, text::padRight("KH001", 15));
    EXPECT_EQ(customers->makh2, text::padRight("NCC01", 15));
    EXPECT_FALSE(customers->btv);
}

TEST(RangeDialogCaller, AMissingSettingsTableIsAnErrorNotADefault) {
    testing::ListReportDataSet set;
    std::filesystem::remove(table::resolveTableFile(set.dataFolder(), "BienChung.dbf"));
    EXPECT_FALSE(khoangThangFromSettings(set.dataFolder()));
    EXPECT_FALSE(khoangNgayFromSettings(set.dataFolder()));
    // Saving does not create the missing table either; it fails just as loading does.
    EXPECT_FALSE(saveKhoangThang(set.dataFolder(), {"01", "2026", "02", "2026"}));
}

TEST(RangeDialogCaller, RangesInTheWrongOrderAreTold) {
    struct Case {
        KhoangThang months;
        bool inOrder;
    };
    // Equal bounds are in order, and the year weighs more than the month: 12/2025 to 01/2026 is in
    // order although 12 is greater than 01.
    for (const Case& c : std::vector<Case>{{{"05", "2026", "05", "2026"}, true},
                                           {{"12", "2025", "01", "2026"}, true},
                                           {{"02", "2026", "01", "2026"}, false},
                                           {{"01", "2026", "12", "2025"}, false}})
        EXPECT_EQ(monthRangeInOrder(c.months), c.inOrder) << c.months.th1 << c.months.nm1;
    EXPECT_TRUE(dateRangeInOrder({Date(2026, 5, 1), Date(2026, 5, 1)}));
    EXPECT_FALSE(dateRangeInOrder({Date(2026, 5, 2), Date(2026, 5, 1)}));
    // A blank first date is refused, not taken as a range open at that end.
    EXPECT_FALSE(dateRangeInOrder({Date(), Date(2026, 5, 1)}));
}

// A lookup list that writes down where it opened and, like Esc, closes on that row.
struct ListSpy {
    std::vector<std::string> openedOn;
    LookupList list() {
        // The callback holds a pointer to this spy, so the spy must outlive the list. It leaves
        // the row alone, so the choice is the row on which the lookup opened the list.
        return [this](table::Table& catalog) {
            openedOn.push_back(catalog.eof() ? "" : text::trimRight(catalog.getString(catalog.fields()[0].name)));
        };
    }
};

TEST(RangeDialogLookup, CodesAreFoundOrChosenInTheCatalog) {
    testing::ListReportDataSet set;
    set.addCustomers(testing::sampleCustomers());
    const LookupCatalog customers = workingMonthCustomers(set.dataFolder(), {5, 2026});
    const LookupCatalog accounts = accountCatalog(set.dataFolder(), {5, 2026});
    struct Case {
        const LookupCatalog* catalog;
        const char* typed;
        const char* listOpensOn;  // null: found, no list
        const char* code;
    };
    // A complete code is taken at once. Otherwise the list opens on the first code that begins
    // with the typed text, so "NC" gives NCC01. When nothing matches, the customer lookup goes
    // straight to its first row, while the account lookup shortens the text first: "119" fails,
    // "11" finds 111.
    const std::vector<Case> cases{
        {&customers, "KH002", nullptr, "KH002"},
        {&customers, "NC", "NCC01", "NCC01"},
        {&customers, "KH00", "KH001", "KH001"},
        {&customers, "ZZ", "KH001", "KH001"},  // short lookup: the first customer
        {&customers, "", "KH001", "KH001"},
        {&accounts, "11", "111", "111"},
        {&accounts, "119", "111", "111"},  // full lookup: 119, then 11
        {&accounts, "0", "111", "111"},  // no account begins with 0
        {&accounts, "1121", nullptr, "1121"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ListSpy spy;
        auto choice = lookupInCatalog(*c.catalog, c.typed, spy.list());
        ASSERT_TRUE(choice) << choice.message();
        EXPECT_EQ(text::trimRight(choice->code), c.code);
        // The chosen code keeps the catalog's full width, which is why the line above trims it
        // before comparing.
        EXPECT_EQ(choice->code.size(), static_cast<size_t>(c.catalog->width));
        EXPECT_EQ(choice->listShown, c.listOpensOn != nullptr);
        // Comparing the whole vector also proves that the list opened once at most.
        EXPECT_EQ(spy.openedOn, c.listOpensOn ? std::vector<std::string>{c.listOpensOn}
                                              : std::vector<std::string>{});
    }
    // No list is needed here, since an exact hit never opens one. The name checked below is the
    // one stored in the catalog's VNI encoding, so the sample's text is converted first.
    auto named = lookupInCatalog(customers, "KH002", {});
    EXPECT_EQ(named->name, testing::vniOf(testing::sampleCustomers()[3].tenkh));
}

TEST(RangeDialogLookup, TheChoiceIsTheRowCurrentWhenTheListCloses) {
    testing::ListReportDataSet set;
    set.addCustomers(testing::sampleCustomers());
    // "K" alone would not lead to NCC01; the callback moves there, and both code and name must
    // follow the move.
    auto choice = lookupInCatalog(workingMonthCustomers(set.dataFolder(), {5, 2026}), "K",
                                  [](table::Table& catalog) { catalog.seek("NCC01"); });
    ASSERT_TRUE(choice);
    EXPECT_EQ(text::trimRight(choice->code), "NCC01");
    EXPECT_EQ(choice->name, testing::vniOf("Xí nghiệp In Đồng Tháp"));
}

TEST(RangeDialogLookup, AnEmptyCatalogGivesAnEmptyCodeAndAMissingOneAnError) {
    testing::ListReportDataSet set;
    // The data set has no customers yet, so the catalog exists but has no rows. The list still
    // counts as shown, though an empty callback was given.
    auto empty = lookupInCatalog(workingMonthCustomers(set.dataFolder(), {5, 2026}), "KH", {});
    ASSERT_TRUE(empty) << empty.message();
    EXPECT_TRUE(empty->code.empty());
    EXPECT_TRUE(empty->listShown);
    const LookupCatalog range = monthRangeCustomers(set.dataFolder());
    EXPECT_TRUE(lookupInCatalog(range, "KH", {})->code.empty());
    // The catalog holds a path and each lookup opens the file anew, so the same object that worked
    // a moment ago now gives an error.
    std::filesystem::remove(range.file);
    EXPECT_FALSE(lookupInCatalog(range, "KH", {}));
}

}  // namespace
}  // namespace quvel::shell
