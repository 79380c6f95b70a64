// The VAT invoice lists over a range of months (bk_02gtgt_nt, bk_03gtgt_nt) and by goods group
// (bk_02gtgt_nhom, bk_03gtgt_nhom) over two small months made in code: a one-month range against
// the month's own plain list, lines of two months interleaved by date, the layout switch ignored,
// the switches, the customer only a later month knows, the group list numbered through its groups,
// an inverted group range, blank and unknown groups, Cancel and blank answers, the registration,
// and the page of bk_02gtgt_nt kept beside this test and read back from its PDF.
#include "rangereports/range_vat_list.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "data/catalog_tables.h"
#include "ledger/book_output.h"
#include "ledger/vat_list_report.h"
#include "platform/report/page_dump.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "rangereports/range_search_programs.h"
#include "shell/reports/khoang_catalog.h"
#include "shell/roll/roll_fixture.h"
#include "statements/bk_02gtgt.h"
#include "statements/trial_balance_fixture.h"
#include "statements/vat_list_fixture.h"
#include "support/temp_dir.h"

namespace quvel::rangereports {
namespace {

namespace fs = std::filesystem;
using data::Period;
using testing::addRows;
using testing::monthRange;
using testing::vniBytes;

// February is the session's current month; January is added beside it so that a range has two
// months to gather.
constexpr Period kJan{1, 2024}, kFeb{2, 2024};

// The lambda copies the pointers, not the texts, so the codes passed in must outlive the dialog
// call; the tests pass string literals. Setting btv to true stands for OK, and Cancel is written
// out where it is needed.
testing::DialogAnswer<shell::KhoangNhom> groups(const char* from, const char* to) {
    return [=](shell::KhoangNhom& values) {
        values.manhom1 = from;
        values.manhom2 = to;
        values.btv = true;
    };
}

// Tests fill this by position, so the order of the fields matters. The first five are given for
// each invoice, and the rest fall back to a declarable line of 1000000 without a note.
struct Invoice {
    const char* sohd;
    const char* ngayhd;
    const char* makh;
    const char* ts;
    const char* manhom;
    const char* khaithue = "C";
    const char* loaihd = "GTKT3/001";
    const char* amount = "1000000";
    const char* note = "";
};

// Sales and purchase tables differ in one column here: a sales row gets a note and a purchase row
// gets a phanloai of 01. The series is the same on every row, so invoices can share both series
// and number, as two sales do.
testing::Fields invoiceFields(const Invoice& line, bool sales) {
    testing::Fields row = {{"loaihd", line.loaihd}, {"kyhieu", "AA/24P"},
                           {"sohd", line.sohd},     {"ngayhd", line.ngayhd},
                           {"makh", line.makh},     {"manhom", line.manhom},
                           {"ts", line.ts},         {"tienhang", line.amount},
                           {"thuevat", "0"},        {"khaithue", line.khaithue}};
    if (sales)
        row.push_back({"ghichu", text::vni(line.note)});
    else
        row.push_back({"phanloai", "01"});
    return row;
}

// Names are written in readable Vietnamese and stored as VNI bytes, so the tests compare against
// vniBytes as well. Address and tax code are the same for each customer, which leaves the name to
// tell them apart.
testing::Fields customer(const char* makh, const char* name) {
    return {
        {"makh", makh}, {"tenkh", vniBytes(name)}, {"diachi", vniBytes("Hà Nội")}, {"mst", "0100"}};
}

// The session points at the temporary folder for data and at the source tree for report layouts.
// Its month is 02/2024, while the range programs take their months from the dialog.
shell::Session rangeSession(const testing::TempDir& dir) {
    shell::Session session;
    shell::setFolders(session, dir.path());
    session.drepo = testing::sourceDir() / "resources" / "reports" / "DREPORT";
    session._th = "02";
    session._nm = "2024";
    session.m_tencongty = vniBytes("Công ty TNHH Kế toán Sông Hồng");
    session.m_diachi = vniBytes("25 Phố Huế, Hai Bà Trưng, Hà Nội");
    session.m_masothue = "0101234567";
    session.m_tenct = "Quvel";
    return session;
}

// The company starts with both months, the goods groups and the customers, but without invoices. A
// test calls addSales or addPurchases first, queues its dialog answers, and then runs a list.
class RangeVatListTest : public ::testing::Test {
  protected:
    RangeVatListTest() : set(rangeSession(dir)) {
        testing::makeCompany(data(), kFeb);
        testing::makeEmptyMonth(data(), kJan);
        // The groups are stored out of code order, so a list in code order shows that the program
        // sorts them. DV10 and ZZ have no invoices.
        testing::makeTable(table::resolveTableFile(data(), "NHOMDM.DBF"), data::goodsGroupLayout(),
                           {{{"manhom", "HH10"}, {"tennhom", vniBytes("Hàng hóa thuế 10%")}},
                            {{"manhom", "DV10"}, {"tennhom", vniBytes("Dịch vụ")}},
                            {{"manhom", "HH00"}, {"tennhom", vniBytes("Hàng hóa thuế 0%")}},
                            {{"manhom", "HH05"}, {"tennhom", vniBytes("Hàng hóa thuế 5%")}},
                            {{"manhom", "ZZ"}, {"tennhom", vniBytes("Nhóm không dùng")}}});
        addRows(data(), "KHDM", kJan,
                {customer("KH01", "Công ty TNHH Thương mại Hà Nội"),
                 customer("KH02", "Cửa hàng Bảo Ngọc")});
        // KH03 comes with February only.
        addRows(data(), "KHDM", kFeb,
                {customer("KH01", "Công ty TNHH Thương mại Hà Nội"),
                 customer("KH02", "Cửa hàng Bảo Ngọc"), customer("KH03", "Nhà sách Tiến Thọ")});
    }
    fs::path data() const { return dir / "DDATA1"; }
    // The monthly list and the range lists write this same table, so a test that compares two runs
    // must read the first result before it starts the second.
    fs::path work() const { return ledger::vatListFile(data()); }

    // The seven sales cover the rates 10, 5, 0 and -1, one line with khaithue K, one of amount 0
    // with a note, one with a blank group and one with a group the catalog lacks. Many expected
    // lists below are worked out from these rows.
    void addSales() {
        addRows(data(), "HDDR", kJan,
                {invoiceFields({"0000001", "20240110", "KH01", "10", "HH10"}, true),
                 invoiceFields({"0000002", "20240125", "KH02", "5", "HH05", "K"}, true)});
        // February's table holds a line dated in January (before the closing day) and the same
        // series and number as a January invoice.
        addRows(data(), "HDDR", kFeb,
                {invoiceFields({"0000001", "20240201", "KH03", "10", "HH10"}, true),
                 invoiceFields({"0000003", "20240120", "KH02", "0", "HH00"}, true),
                 invoiceFields(
                     {"0000004", "20240205", "KH01", "10", "HH10", "C", "GTKT3/001", "0", "Huûy"},
                     true),
                 invoiceFields({"0000005", "20240210", "KH01", "-1", ""}, true),
                 invoiceFields({"0000006", "20240211", "KH01", "10", "NOGROUP"}, true)});
    }
    void addPurchases() {
        addRows(data(), "HDDV", kJan,
                {invoiceFields({"0000011", "20240105", "KH01", "10", "HH10"}, false)});
        // Invoice 0000012 is in February's table but dated 3 January, ahead of January's own
        // 0000011 of 5 January. A list that only put one month after the other would show them the
        // wrong way round.
        addRows(data(), "HDDV", kFeb,
                {invoiceFields({"0000012", "20240103", "KH02", "10", "HH10", "K"}, false),
                 invoiceFields({"0000013", "20240207", "KH03", "5", "HH05", "C", "TKHQ"}, false)});
    }

    Status sales() { return bk_02gtgt_nt(set.context, set.reports, set.dialogs); }
    Status purchases() { return bk_03gtgt_nt(set.context, set.reports, set.dialogs); }
    Status salesByGroup() { return bk_02gtgt_nhom(set.context, set.reports, set.dialogs); }
    Status purchasesByGroup() { return bk_03gtgt_nhom(set.context, set.reports, set.dialogs); }

    std::vector<std::string> lines() const { return testing::vatListLines(work()); }
    // "sohd field" per row of the work table.
    std::vector<std::string> column(const char* field) const {
        std::vector<std::string> values;
        // Rows come back in table order, so an index into the result is a position in the printed
        // list: index 3 is the row numbered 4.
        for (const auto& row : testing::openTableRows(work(), {field})) values.push_back(row[0]);
        return values;
    }
    // The boxes add up over all runs of one test, so a comparison with a single message also
    // proves that the other runs showed none.
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : set.prompter.boxes()) texts.push_back(box.text);
        return texts;
    }

    // The folder must be declared before the program set: members are built in this order, and the
    // set's session is made from the folder's path.
    testing::TempDir dir;
    testing::ProgramSet set;
};

// A one-month range lists what the month's own plain list does, field by field, but the title.
TEST_F(RangeVatListTest, AOneMonthRangeIsTheMonthsPlainListWithTheRangeTitleAndTheNotes) {
    addSales();
    // The plain list of February is made first and serves as the measure for the range list.
    set.dialogs.then<ledger::KhoangDaura>(
        testing::salesSwitches([](ledger::KhoangDaura& s) { s.ts5 = "BINHTHUONG"; }));
    ASSERT_TRUE(statements::bk_02gtgt(set.context, set.reports, set.dialogs));
    // The title column tieude is left out because it is the one that should differ; it is checked
    // by itself further down.
    const std::vector<std::string> fields = {"stt",   "loaihd",   "kyhieu", "sohd",    "ngayhd",
                                             "tenkh", "diachi",   "mst",    "tennhom", "tienhang",
                                             "ts",    "thuevat",  "makh",   "manhom",  "tongcongnt",
                                             "dvnt",  "khaithue", "ghichu", "phanloai"};
    // These rows are held in memory because the range run below writes over the work table.
    const auto month = testing::openTableRows(work(), fields);
    // All five lines of February's table count, including the one dated 20 January: a line belongs
    // to the month whose table holds it, not to the month of its date.
    ASSERT_EQ(month.size(), 5u);

    set.dialogs.then(monthRange("02", "2024", "02", "2024"));
    set.dialogs.then<ledger::KhoangDaura>(testing::acceptAsIs<ledger::KhoangDaura>);
    ASSERT_TRUE(sales());
    EXPECT_EQ(testing::openTableRows(work(), fields), month);
    for (const std::string& title : column("tieude"))
        EXPECT_EQ(text::trimRight(title), text::vni("Töø thaùng 02/2024 -> 02/2024"));
    // By date the rows run 0000003, 0000001, 0000004, 0000005, 0000006, so the note of 0000004
    // stands third.
    EXPECT_EQ(column("ghichu"), (std::vector<std::string>{"", "", text::vni("Huûy"), "", ""}));
    EXPECT_EQ(set.reports.shown().back().name, "bk_02gtgt_nt");
    EXPECT_EQ(set.reports.shown().back().mode, report::ShowMode::PreviewThenPrint);
}

// THONGTU60 is chosen on purpose, yet the range list keeps its own layout bk_02gtgt_nt.
TEST_F(RangeVatListTest, LinesOfTwoMonthsInterleaveByDateWhateverTheLayoutSwitch) {
    addSales();
    set.dialogs.then(monthRange("01", "2024", "02", "2024"));
    set.dialogs.then<ledger::KhoangDaura>(
        testing::salesSwitches([](ledger::KhoangDaura& s) { s.ts5 = "THONGTU60"; }));
    ASSERT_TRUE(sales());
    // The switch dialog opened on the presets, the layout on the plain list.
    ASSERT_EQ(set.dialogs.openedAs<ledger::KhoangDaura>().size(), 1u);
    EXPECT_EQ(set.dialogs.openedAs<ledger::KhoangDaura>()[0].ts1, "C");
    EXPECT_EQ(set.dialogs.openedAs<ledger::KhoangDaura>()[0].ts5, "BINHTHUONG");
    // The date decides, not the month's table: 0000003 comes from February's table but is dated 20
    // January, so it falls between the January invoices of the 10th and the 25th. Number 0000001
    // appears twice because each month has its own invoice with that number, and neither replaces
    // the other.
    EXPECT_EQ(lines(), (std::vector<std::string>{"1 0000001 10", "2 0000003 0", "3 0000002 5",
                                                 "4 0000001 10", "5 0000004 10", "6 0000005 -1",
                                                 "7 0000006 10"}));
    // The customer that only February knows is named from the gathered customers.
    EXPECT_EQ(text::trimRight(column("tenkh")[3]), vniBytes("Nhà sách Tiến Thọ"));
    EXPECT_EQ(text::trimRight(column("tennhom")[1]), vniBytes("Hàng hóa thuế 0%"));
    EXPECT_EQ(text::trimRight(column("tieude")[0]), text::vni("Töø thaùng 01/2024 -> 02/2024"));
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "bk_02gtgt_nt");
    // The export copy goes under the plain list's name bk_02gtgt, without the range suffix of the
    // layout.
    EXPECT_TRUE(fs::exists(ledger::vatListExportFile(set.session, "bk_02gtgt")));
    // One progress step per line, each naming its invoice.
    const auto& progress = set.prompter.progresses().back();
    ASSERT_EQ(progress->messages.size(), 7u);
    // The message turns the stored date 20240110 into 10/01/2024.
    EXPECT_EQ(progress->messages[0],
              text::vni("Chöông trình ñang laäp baûng keâ haøng hoùa, dv baùn ra tôùi hoùa ñôn "
                        "soá: 0000001 ngaøy: 10/01/2024"));
}

// The two switches set to K drop the four lines at rate 10 and the one at rate 5. The lines at 0
// and -1 remain and are numbered 1 and 2, so numbering happens after the filtering.
TEST_F(RangeVatListTest, TheSwitchesThinTheRangeListAndTheRowsAreRenumbered) {
    addSales();
    set.dialogs.then(monthRange("01", "2024", "02", "2024"));
    set.dialogs.then<ledger::KhoangDaura>(testing::salesSwitches([](ledger::KhoangDaura& s) {
        s.ts2 = "K";
        s.ts3 = "K";
    }));
    ASSERT_TRUE(sales());
    EXPECT_EQ(lines(), (std::vector<std::string>{"1 0000003 0", "2 0000005 -1"}));
}

// Invoice 0000012 is the one with khaithue K. With bc7 at K it is left out, with bc7 at C it joins
// the others, and with both switches at C it stands alone. With bc7 at K and bc8 at C no line can
// pass.
TEST_F(RangeVatListTest, ThePurchaseListOverTwoMonthsFollowsItsSwitchesAndCarriesNoNote) {
    addPurchases();
    struct Case {
        const char* name;
        const char* bc7;
        const char* bc8;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"presets", "K", "K", {"1 0000011 10", "2 0000013 5"}},
        {"unqualified too", "C", "K", {"1 0000012 10", "2 0000011 10", "3 0000013 5"}},
        {"only unqualified", "C", "C", {"1 0000012 10"}},
        {"none", "K", "C", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set.dialogs.then(monthRange("01", "2024", "02", "2024"));
        set.dialogs.then<ledger::KhoangDauvao>(
            testing::purchaseSwitches([&c](ledger::KhoangDauvao& s) {
                s.bc7 = c.bc7;
                s.bc8 = c.bc8;
            }));
        ASSERT_TRUE(purchases());
        EXPECT_EQ(lines(), c.expected);
        // The stored rows have a phanloai of 01, but the range list leaves that column blank, as
        // it does the note.
        for (const std::string& note : column("ghichu")) EXPECT_EQ(note, "");
        for (const std::string& phanloai : column("phanloai")) EXPECT_EQ(phanloai, "");
    }
    // The first opening shows the presets, before an answer has changed them.
    EXPECT_EQ(set.dialogs.openedAs<ledger::KhoangDauvao>()[0].bc7, "K");
    EXPECT_EQ(set.dialogs.openedAs<ledger::KhoangDauvao>()[0].ts5, "BINHTHUONG");
    EXPECT_EQ(set.reports.shown().back().name, "bk_03gtgt_nt");
    // Four runs leave one message, that of the case with an empty list.
    EXPECT_EQ(boxes(), (std::vector<std::string>{ledger::noDataMessage()}));
    // The empty list is still copied.
    EXPECT_TRUE(fs::exists(ledger::vatListExportFile(set.session, "bk_03gtgt")));
}

// The months are gathered before the switches are asked. Both ways of stopping therefore show no
// report, message or export copy, but leave the gathered table behind with its 2 + 5 = 7 lines.
TEST_F(RangeVatListTest, CancelOrABlankSwitchListsNothingButKeepsTheGatheredRange) {
    addSales();
    set.dialogs.then(monthRange("01", "2024", "02", "2024"));
    set.dialogs.then<ledger::KhoangDaura>([](ledger::KhoangDaura& s) { s.btv = false; });
    ASSERT_TRUE(sales());
    set.dialogs.then(monthRange("01", "2024", "02", "2024"));
    // The dialog is accepted here with ts4 blank, which ends the run as quietly as Cancel does.
    set.dialogs.then<ledger::KhoangDaura>(
        testing::salesSwitches([](ledger::KhoangDaura& s) { s.ts4 = ""; }));
    ASSERT_TRUE(sales());
    EXPECT_TRUE(set.reports.shown().empty());
    EXPECT_TRUE(set.prompter.boxes().empty());
    EXPECT_FALSE(fs::exists(ledger::vatListExportFile(set.session, "bk_02gtgt")));
    EXPECT_EQ(testing::openTableRows(data() / "HDDRTH.DBF", {"sohd"}).size(), 7u);

    // A month without its tables ends the run before the switches are asked.
    set.dialogs.then(monthRange("01", "2024", "03", "2024"));
    ASSERT_TRUE(sales());
    // The count stays at the two openings of the runs above, and the one message belongs to this
    // third run, since there was none before it.
    EXPECT_EQ(set.dialogs.openedAs<ledger::KhoangDaura>().size(), 2u);
    EXPECT_EQ(set.prompter.boxes().size(), 1u);
}

TEST_F(RangeVatListTest, TheGroupListIsNumberedThroughItsGroupsInCodeOrder) {
    addSales();
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        std::vector<std::string> expected;
    };
    // HH00: 0000003; HH05: 0000002; HH10: 0000001 of January, then of February, then 0000004.
    // The blank group and NOGROUP are in no list; DV10 and ZZ have no lines.
    const std::vector<std::string> all = {"1 0000003 0", "2 0000002 5", "3 0000001 10",
                                          "4 0000001 10", "5 0000004 10"};
    // The bounds include their own codes and need not exist in the catalog: HH01 to HH09 takes in
    // HH05 alone. An inverted range is not turned round or refused; it simply finds no lines.
    const std::vector<Case> cases = {
        {"three groups", "HH00", "HH10", all},
        {"every group", "A", "ZZZ", all},
        {"one group", "HH05", "HH05", {"1 0000002 5"}},
        {"bounds between codes", "HH01", "HH09", {"1 0000002 5"}},
        {"inverted", "HH10", "HH00", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set.dialogs.then(monthRange("01", "2024", "02", "2024"));
        // The group list asks for no declaration switches, so 0000002 with its khaithue K is
        // listed like the rest.
        set.dialogs.then(groups(c.from, c.to));
        ASSERT_TRUE(salesByGroup());
        EXPECT_EQ(lines(), c.expected);
    }
    // Of the five runs, the inverted range is the one that reports no data.
    EXPECT_EQ(boxes(), (std::vector<std::string>{ledger::noDataMessage()}));
    EXPECT_TRUE(fs::exists(ledger::vatListExportFile(set.session, "bk_02gtgt")));
    // On its first opening the dialog offers no group code.
    EXPECT_EQ(set.dialogs.openedAs<shell::KhoangNhom>()[0].manhom1, "");

    // The rows carry their group's name, the note and the range title; the layout is the range's.
    set.dialogs.then(monthRange("01", "2024", "02", "2024"));
    set.dialogs.then(groups("HH00", "HH10"));
    ASSERT_TRUE(salesByGroup());
    const auto rows = testing::openTableRows(work(), {"tennhom", "ghichu", "tieude"});
    // Row index 1 is 0000002 of group HH05, and index 4 is 0000004, the line with the note.
    EXPECT_EQ(rows[1][0], vniBytes("Hàng hóa thuế 5%"));
    EXPECT_EQ(rows[4][1], text::vni("Huûy"));
    EXPECT_EQ(rows[0][2], text::vni("Töø thaùng 01/2024 -> 02/2024"));
    EXPECT_EQ(set.reports.shown().back().name, "bk_02gtgt_nt");
    // One progress step per group in the range.
    const auto& progress = set.prompter.progresses().back();
    // The steps follow the sorted codes, not the catalog's stored order, which begins with HH10.
    // DV10 and ZZ lie outside the range and get no step.
    EXPECT_EQ(
        progress->messages,
        (std::vector<std::string>{
            text::vni("Chöông trình ñang laäp baûng keâ haøng hoùa, dv baùn ra nhoùm: HH00"),
            text::vni("Chöông trình ñang laäp baûng keâ haøng hoùa, dv baùn ra nhoùm: HH05"),
            text::vni("Chöông trình ñang laäp baûng keâ haøng hoùa, dv baùn ra nhoùm: HH10")}));
}

TEST_F(RangeVatListTest, ThePurchaseGroupListTakesEveryLineWhateverItsDeclarability) {
    addPurchases();
    set.dialogs.then(monthRange("01", "2024", "02", "2024"));
    set.dialogs.then(groups("HH00", "HH10"));
    ASSERT_TRUE(purchasesByGroup());
    // Groups come first and dates second: 0000013 of HH05 leads although it has the latest date.
    // Within HH10, 0000012 of 3 January stands before 0000011 of 5 January, and its khaithue K
    // does not keep it out.
    EXPECT_EQ(lines(), (std::vector<std::string>{"1 0000013 5", "2 0000012 10", "3 0000011 10"}));
    EXPECT_EQ(set.reports.shown().back().name, "bk_03gtgt_nt");
    EXPECT_TRUE(fs::exists(ledger::vatListExportFile(set.session, "bk_03gtgt")));
}

// Cancel ends the run quietly; OK with a group code left blank lists nothing either but says
// which box was left blank.
TEST_F(RangeVatListTest, CancelOrABlankGroupCodeListsNothingAndABlankCodeSaysSo) {
    addSales();
    struct Case {
        testing::DialogAnswer<shell::KhoangNhom> answer;
        const char* note;  // the message shown, none for Cancel
    };
    // A code of spaces counts as blank, just like an empty one. When both are blank, a single
    // message names both boxes.
    const Case cases[] = {
        {[](shell::KhoangNhom& v) { v.btv = false; }, nullptr},
        {groups("HH00", ""), "Chưa nhập \"Đến nhóm\": bảng kê theo nhóm hàng không được lập."},
        {groups("", "HH10"), "Chưa nhập \"Từ nhóm\": bảng kê theo nhóm hàng không được lập."},
        {groups("  ", "HH10"), "Chưa nhập \"Từ nhóm\": bảng kê theo nhóm hàng không được lập."},
        {groups("", " "),
         "Chưa nhập \"Từ nhóm\" và \"Đến nhóm\": bảng kê theo nhóm hàng không được lập."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note ? c.note : "Cancel");
        // The boxes pile up over the cases, so each case compares with the count taken before its
        // own run.
        const size_t before = set.prompter.boxes().size();
        set.dialogs.then(monthRange("01", "2024", "02", "2024"));
        set.dialogs.then(c.answer);
        ASSERT_TRUE(salesByGroup());
        const auto& boxes = set.prompter.boxes();
        if (!c.note) {
            EXPECT_EQ(boxes.size(), before);
            continue;
        }
        ASSERT_EQ(boxes.size(), before + 1);
        EXPECT_EQ(boxes.back().text, text::vniMessage(c.note));
    }
    // None of the six runs may show a report or leave an export copy, whichever way it was
    // stopped.
    EXPECT_TRUE(set.reports.shown().empty());
    EXPECT_FALSE(fs::exists(ledger::vatListExportFile(set.session, "bk_02gtgt")));
}

// This test calls groupVatList directly on values in memory, without dialogs or tables. The codes
// are chosen so that one is the beginning of the other: padded with spaces, "A" and "A B" first
// differ at the third character, where a space sorts before B.
TEST(GroupVatList, ComparesCodesAsFifteenCharacterTexts) {
    ledger::VatInvoiceLine a, b;
    a.sohd = "1";
    a.manhom = "A";
    a.ngayhd = "20240101";
    b.sohd = "2";
    b.manhom = "A B";
    b.ngayhd = "20240101";
    // Both the catalog and the lines are given with "A B" first, so the expected order cannot come
    // from the input.
    const std::vector<VatGoodsGroup> catalog = {{"A B", "ab"}, {"A", "a"}};
    // "A" padded sorts before "A B"; a to-code of "A" takes in "A" only.
    auto rows = groupVatList({b, a}, {}, catalog, "A", "A", "t");
    // A test for a shared beginning would let "A B" in under the to-code "A" and give two rows.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].line.sohd, "1");
    rows = groupVatList({b, a}, {}, catalog, "A", "A C", "t");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].tennhom, "a");
    EXPECT_EQ(rows[1].tennhom, "ab");
    // The number runs on from the first group into the second instead of starting again at 1.
    EXPECT_EQ(rows[1].stt, 2);
}

TEST_F(RangeVatListTest, AreRegisteredWithTheirDialogsVariables) {
    addSales();
    shell::ProgramHost host(set.context, set.reports, set.dialogs);
    // Registration needs a view for the posting searches. This one ignores what it is given,
    // because no search is run here.
    struct NoList : PostingListView {
        void showPostingList(const std::vector<PostingLine>&, const std::string&) override {}
    } list;
    registerRangeSearchPrograms(host, list);
    // One name is in capitals to show that the lookup ignores case. The fields are compared in the
    // order in which the dialogs come, the range before the switches or the group codes.
    const std::vector<std::pair<const char*, std::vector<std::string>>> expected = {
        {"bk_02gtgt_nt", {"th1", "nm1", "th2", "nm2", "ts1", "ts2", "ts3", "ts4", "ts5"}},
        {"BK_03GTGT_NT",
         {"th1", "nm1", "th2", "nm2", "bc1", "bc2", "bc3", "bc4", "bc5", "bc6", "bc7", "bc8",
          "ts5"}},
        {"bk_02gtgt_nhom", {"th1", "nm1", "th2", "nm2", "manhom1", "manhom2"}},
        {"bk_03gtgt_nhom", {"th1", "nm1", "th2", "nm2", "manhom1", "manhom2"}},
        {"tim_sotien", {"ngay1", "ngay2", "sotien1", "sotien2"}},
        {"tim_doiung", {"ngay1", "ngay2", "sotk1", "sotk2"}},
    };
    for (const auto& [name, fields] : expected) {
        const auto* runnable = set.registry.runnable(name);
        ASSERT_NE(runnable, nullptr) << name;
        EXPECT_EQ(runnable->fields, fields) << name;
    }
    set.dialogs.then(monthRange("01", "2024", "02", "2024"));
    set.dialogs.then(groups("HH00", "HH10"));
    ASSERT_TRUE(set.registry.runnable("bk_02gtgt_nhom")->run());
    // The run through the registry gives the same five lines as the direct call for HH00 to HH10.
    EXPECT_EQ(lines().size(), 5u);
}

TEST_F(RangeVatListTest, ThePageOfTheRangeSalesListReadsAsKeptAndItsPdfInVietnamese) {
    addSales();
    set.dialogs.then(monthRange("01", "2024", "02", "2024"));
    set.dialogs.then<ledger::KhoangDaura>(testing::acceptAsIs<ledger::KhoangDaura>);
    ASSERT_TRUE(sales());
    const report::ComposedReport pages = testing::composeShown(set, work());
    // The whole page dump is compared with the kept file, so a change to the layout or to the
    // sales rows above means renewing that file as well.
    testing::expectText(
        testing::sourceDir() / "tests" / "rangereports" / "expected" / "bk_02gtgt_nt_page1.txt",
        report::dumpPages(pages));
    // A nonzero result means the shell did not find the tool; the PDF part is then skipped, after
    // the page itself has been checked.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string text = testing::pdfText(pages, data());
    // The total 6.000.000 comes from six lines of 1000000 and the one of 0. The other words come
    // from stored VNI texts and must read back from the PDF as proper Vietnamese.
    for (const char* word :
         {"BẢNG KÊ HÓA ĐƠN, CHỨNG TỪ HÀNG HÓA, DỊCH VỤ BÁN RA", "Từ tháng 01/2024 -> 02/2024",
          "Công ty TNHH Thương mại Hà Nội", "Nhà sách Tiến Thọ", "Hủy", "Hàng hóa thuế 5%",
          "6.000.000", "Trang 1"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace quvel::rangereports
