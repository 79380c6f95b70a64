/*
 * Checks the work tables that a voucher or invoice-list print fills: nd1 with the body rows, nd111
 * with a second set of pairs, and nd11 with the header. The tests store vouchers and lines in a
 * month, open a VoucherList on one kind, move to a voucher where it matters, run the fill and read
 * the tables back. The BC51 calls go one step further and hand the result to a recording report
 * service, whose captured name, mode and parameters are compared.
 */
#include "vouchers/print_voucher.h"

#include <gtest/gtest.h>

#include "data/catalog_tables.h"
#include "data/settings_table.h"
#include "platform/report/recording_report_service.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/print_words.h"
#include "support/scripted_prompter.h"
#include "vouchers/print_invoice_list.h"
#include "vouchers/print_kind.h"
#include "support/voucher_month.h"

namespace quvel::vouchers {
namespace {

using data::VoucherKind;
using testing::Fields;
using testing::VoucherMonth;
using text::padRight;
using text::trimmed;
using text::vni;

// The part of a body record that the tests compare. Amounts are cut to whole numbers, so a
// difference in decimals would not show here.
struct Row {
    long stt;
    std::string tkno, tkco;
    long stno, stco;
};

// Reads from the top in the table's current order, so comparing the result also checks the
// sorting. The cursor is left at the end; go back to the top before reading a single record.
std::vector<Row> pairs(table::Table& table) {
    std::vector<Row> rows;
    for (table.goTop(); !table.eof(); table.skip(1))
        rows.push_back({static_cast<long>(table.getNumber("stt").wholePart()),
                        trimmed(table.getString("tkno")), trimmed(table.getString("tkco")),
                        static_cast<long>(table.getNumber("stno").wholePart()),
                        static_cast<long>(table.getNumber("stco").wholePart())});
    return rows;
}

// Texts come back untrimmed, so each caller decides which padding counts. The cursor ends past the
// last row, as in pairs.
std::vector<std::string> texts(table::Table& table) {
    std::vector<std::string> rows;
    for (table.goTop(); !table.eof(); table.skip(1)) rows.push_back(table.getString("diengiai"));
    return rows;
}

bool operator==(const Row& a, const Row& b) {
    return a.stt == b.stt && a.tkno == b.tkno && a.tkco == b.tkco && a.stno == b.stno &&
           a.stco == b.stco;
}
// GoogleTest finds this through argument-dependent lookup and uses it in failure messages, where a
// row reads like "1 1111/3331 10/10".
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.stt << " " << row.tkno << "/" << row.tkco << " " << row.stno << "/" << row.stco;
}

// As both sides get the same amount, a test that needs unequal debit and credit can't use this
// helper.
Fields line(std::string debit, std::string credit, std::string amount, std::string text = "") {
    return {{"tkno", debit}, {"tkco", credit}, {"stno", amount}, {"stco", amount},
            {"diengiai", text}};
}

// GoogleTest builds a new fixture for each test, so the month and the recorded notes start afresh.
// A list opened inside a test is destroyed before the month it reads from.
class PrintVoucherTest : public ::testing::Test {
  protected:
    // Vouchers made by addReceipt refer to KH01; the name and address in the printed texts come
    // from this catalog row.
    void SetUp() override {
        m_month.add("KHDM", {{{"makh", "KH01"}, {"tenkh", "Cong ty Mai"},
                              {"diachi", "12 Pho Hue"}}});
    }
    // Serves any kind, not just receipts. The total is stored as given and not summed from the
    // lines, so the caller has to keep the two in step.
    void addReceipt(VoucherKind kind, const std::string& number,
                    const std::vector<Fields>& lines, std::string total) {
        m_month.addVoucher(kind, number, "20240305",
                           {{"makh", "KH01"}, {"lydo", "Thu tien hang"}, {"sotien", total},
                            {"ctkemtheo", "02"}});
        for (const Fields& fields : lines) m_month.addLine(kind, number, fields);
    }
    // ASSERT macros need a function returning void, so a failure is recorded with EXPECT and a
    // null pointer goes back to the caller.
    std::unique_ptr<VoucherList> open(VoucherKind kind) {
        auto opened = VoucherList::open(m_month.dataFolder(), m_month.period(), kind);
        EXPECT_TRUE(opened.isOk()) << opened.message();
        return opened ? std::move(*opened) : nullptr;
    }
    // Moves the ct cursor directly, so followCurrent has to run before the list is used for the
    // new voucher. When the number isn't found the cursor stays at the end and followCurrent is
    // not called. The comparison is untrimmed, so the number must be given as stored.
    bool goTo(VoucherList& list, const std::string& number) {
        table::Table& ct = list.ct();
        for (ct.goTop(); !ct.eof(); ct.skip(1))
            if (ct.getString(list.numberField()) == number) {
                list.followCurrent();
                return true;
            }
        return false;
    }

    VoucherMonth m_month;
    testing::ScriptedPrompter m_prompter;
};

TEST_F(PrintVoucherTest, ReceiptOfThreeLinesGroupsTwoPairsWithTheFixedTextsAndContraList) {
    addReceipt(VoucherKind::PT, "0001",
               {line("1111", "511", "100"), line("1111", "3331", "10"), line("1111", "511", "50")},
               "160");
    auto list = open(VoucherKind::PT);
    ASSERT_TRUE(list);
    ASSERT_TRUE(fillVoucherPrint(*list, m_prompter).isOk());

    // Three lines become two pairs: 1111/3331 with 10 and 1111/511 with 100 + 50 = 150. Accounts
    // sort as text, which puts 3331 before 511. Four rows with number 0 fill the body up to six,
    // one for each fixed text.
    const std::vector<Row> expected{{1, "1111", "3331", 10, 10}, {2, "1111", "511", 150, 150},
                                    {0, "", "", 0, 0},           {0, "", "", 0, 0},
                                    {0, "", "", 0, 0},           {0, "", "", 0, 0}};
    EXPECT_EQ(pairs(list->nd1()), expected);
    EXPECT_EQ(pairs(list->nd111()), expected);

    // The expected words come from the same routine for 160, so this test pins where they are
    // placed and not how they are spelled.
    const shell::AmountWords words = shell::amountWords(160);
    const std::vector<std::string> fixed{
        vni("Hoï vaø teân: ") + padRight("Cong ty Mai", 60),
        vni("Ñòa chæ    : ") + padRight("12 Pho Hue", 60),
        vni("Lyù do thu: ") + padRight("Thu tien hang", 105),
        vni("Soá tieàn    : ") + "            160" + vni(" (Vieát baèng chöõ): ") +
            padRight(words.first, 50),
        "",
        vni("Keøm theo: ") + padRight("02", 60) + vni(" Chöùng töø goác."),
    };
    const std::vector<std::string> stored = texts(list->nd1());
    ASSERT_EQ(stored.size(), fixed.size());
    // Only trailing blanks are ignored, since the stored field may be padded; spaces inside the
    // labels and before the amount still have to match.
    for (size_t i = 0; i < fixed.size(); ++i)
        EXPECT_EQ(text::trimRight(stored[i]), text::trimRight(fixed[i])) << "row " << i + 1;

    table::Table& nd11 = list->nd11();
    nd11.goTop();
    ASSERT_FALSE(nd11.eof());
    // The list follows the grouped pairs, so 511 appears once although two lines use it. The debit
    // list stays empty because 1111 is the receipt's own cash side.
    EXPECT_EQ(trimmed(nd11.getString("tkco")), "3331, 511");
    EXPECT_EQ(trimmed(nd11.getString("tkno")), "");
    // Counts the grouped pairs, not the three entry lines.
    EXPECT_EQ(nd11.getNumber("sodongdk"), text::Decimal(2));
    // The voucher date 20240305 is split into day 05, month 03 and year 2024.
    EXPECT_EQ(nd11.getString("ngay") + nd11.getString("thang") + nd11.getString("nam"),
              "05032024");
    EXPECT_EQ(trimmed(nd11.getString("sophieu")), "0001");
    EXPECT_EQ(trimmed(nd11.getString("tenkh")), "Cong ty Mai");
    EXPECT_EQ(trimmed(nd11.getString("loaict")), "");
    EXPECT_EQ(text::trimRight(nd11.getString("tienchu1")), text::trimRight(words.first));
    EXPECT_EQ(nd11.getNumber("tongcong"), text::Decimal(160));
    ASSERT_FALSE(m_prompter.notes().empty());
    EXPECT_EQ(m_prompter.notes()[0].text,
              vni("Chöông trình ñang taïo soá lieäu in phieáu thu: ") + "0001");
    EXPECT_EQ(m_prompter.notes()[0].mode, 400);
}

// The contra list takes the side the kind's cash or bank account is not on.
TEST_F(PrintVoucherTest, PaymentListsTheDebitAccountsAndACreditPairedTwiceStandsTwice) {
    struct Case {
        VoucherKind kind;
        std::vector<Fields> lines;
        std::string tkco, tkno;
    };
    // Payments sort their debit accounts, so 642 and 331 come out as "331, 642". In the BC case
    // 1121/711 and 1122/711 are different pairs, so 711 stands twice: duplicates are removed by
    // pair and not by account. A voucher without lines gives empty lists and a count of 0.
    const std::vector<Case> cases{
        {VoucherKind::PC, {line("642", "1111", "5"), line("331", "1111", "7")}, "", "331, 642"},
        {VoucherKind::BN, {line("642", "1121", "5")}, "", "642"},
        {VoucherKind::BC, {line("1121", "711", "5"), line("1122", "711", "6")}, "711, 711", ""},
        {VoucherKind::PT, {}, "", ""},
    };
    for (const Case& c : cases) {
        // A month for each case keeps voucher 0001 unique; only the prompter is shared with the
        // fixture.
        VoucherMonth month;
        month.addVoucher(c.kind, "0001", "20240305", {{"sotien", "11"}});
        for (const Fields& fields : c.lines) month.addLine(c.kind, "0001", fields);
        auto opened = VoucherList::open(month.dataFolder(), month.period(), c.kind);
        ASSERT_TRUE(opened.isOk()) << opened.message();
        VoucherList& list = **opened;
        ASSERT_TRUE(fillVoucherPrint(list, m_prompter).isOk());
        list.nd11().goTop();
        EXPECT_EQ(trimmed(list.nd11().getString("tkco")), c.tkco) << printKind(c.kind).layout;
        EXPECT_EQ(trimmed(list.nd11().getString("tkno")), c.tkno) << printKind(c.kind).layout;
        // No case repeats a pair, so the number of lines equals the number of pairs here.
        EXPECT_EQ(list.nd11().getNumber("sodongdk"),
                  text::Decimal(static_cast<long long>(c.lines.size())));
        EXPECT_EQ(list.nd1().recordCount(), 6u);  // packed: only the rows of this print
    }
}

TEST_F(PrintVoucherTest, SevenPairsPrintSevenRowsTheSeventhWithoutText) {
    std::vector<Fields> lines;
    // Accounts 511 to 517 make seven different pairs; repeated ones would merge and the body would
    // not grow past six rows.
    for (int i = 1; i <= 7; ++i) lines.push_back(line("1111", "51" + std::to_string(i), "1"));
    addReceipt(VoucherKind::PT, "0001", lines, "7");
    auto list = open(VoucherKind::PT);
    ASSERT_TRUE(fillVoucherPrint(*list, m_prompter).isOk());
    const std::vector<Row> rows = pairs(list->nd1());
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[6].stt, 7);
    const std::vector<std::string> stored = texts(list->nd1());
    // The sixth row still carries the last fixed text, and the seventh has none left to take. Six
    // is therefore the least number of rows, not a limit.
    EXPECT_NE(trimmed(stored[5]), "");
    EXPECT_EQ(trimmed(stored[6]), "");
}

TEST_F(PrintVoucherTest, SecondPrintLeavesNothingOfTheFirstAndOfAnInvoiceList) {
    addReceipt(VoucherKind::PT, "0001",
               {line("1111", "511", "1"), line("1111", "512", "1"), line("1111", "513", "1"),
                line("1111", "514", "1"), line("1111", "515", "1"), line("1111", "516", "1"),
                line("1111", "517", "1")},
               "7");
    addReceipt(VoucherKind::PT, "0002", {line("1111", "711", "9")}, "9");
    m_month.addInvoice(VoucherKind::PT, "0002", {{"sohd", "0000001"}});
    auto list = open(VoucherKind::PT);
    ASSERT_TRUE(goTo(*list, "0001"));
    // This first print leaves seven rows, more than the six of the last one, so a row left behind
    // would change the count checked below.
    ASSERT_TRUE(fillVoucherPrint(*list, m_prompter).isOk());
    ASSERT_TRUE(goTo(*list, "0002"));
    // Filling the invoice list in between sets the header's loaict to the kind; the voucher print
    // that follows has to bring it back to blank.
    ASSERT_TRUE(fillInvoiceList(*list, m_prompter).isOk());
    ASSERT_TRUE(fillVoucherPrint(*list, m_prompter).isOk());

    const std::vector<Row> rows = pairs(list->nd1());
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (Row{1, "1111", "711", 9, 9}));
    // The header is replaced on each fill. A second record would mean that one of the earlier
    // prints was still there.
    EXPECT_EQ(list->nd11().recordCount(), 1u);
    list->nd11().goTop();
    EXPECT_EQ(trimmed(list->nd11().getString("loaict")), "");
    EXPECT_EQ(trimmed(list->nd11().getString("tkco")), "711");
    EXPECT_EQ(trimmed(list->nd1().getString("sohd")), "");
}

TEST_F(PrintVoucherTest, CreditSaleGroupsWithTheFirstDescriptionAndPadsToTheSettingsRows) {
    struct Case {
        int bodyRows;
        std::vector<Fields> lines;
        std::vector<Row> expected;
        std::string firstText;
    };
    // In the first case both 131/5111 lines merge to 150 and keep "Ban hang", the text of the
    // earlier line, while "Thue" comes first because 33311 sorts before 5111. In the second, five
    // pairs meet a setting of 3 and all five are kept, so the setting only pads and never cuts.
    const std::vector<Case> cases{
        {10,
         {line("131", "5111", "100", "Ban hang"), line("131", "33311", "10", "Thue"),
          line("131", "5111", "50", "Ban them")},
         {{1, "131", "33311", 10, 10}, {2, "131", "5111", 150, 150}},
         "Thue"},
        {3,
         {line("131", "5", "1"), line("131", "4", "1"), line("131", "3", "1"),
          line("131", "2", "1"), line("131", "1", "1")},
         {{1, "131", "1", 1, 1}, {2, "131", "2", 1, 1}, {3, "131", "3", 1, 1},
          {4, "131", "4", 1, 1}, {5, "131", "5", 1, 1}},
         ""},
    };
    for (const Case& c : cases) {
        VoucherMonth month;
        auto settings = table::Table::open(
            table::resolveTableFile(month.dataFolder(), "BienChung.dbf"), &data::settingsLayout(),
            table::OpenMode::ReadWrite);
        ASSERT_TRUE(settings.isOk());
        (*settings)->goTop();
        ASSERT_TRUE((*settings)->replace("sdmax", text::Decimal(c.bodyRows)).isOk());
        // The setting is written and the table closed before the list is opened, so the fill finds
        // the new row count on disk.
        ASSERT_TRUE((*settings)->close().isOk());
        month.addVoucher(VoucherKind::BT, "0001", "20240305",
                         {{"sotien", "160"}, {"ctkemtheo", "HD 12"}});
        for (const Fields& fields : c.lines) month.addLine(VoucherKind::BT, "0001", fields);
        auto opened = VoucherList::open(month.dataFolder(), month.period(), VoucherKind::BT);
        ASSERT_TRUE(opened.isOk()) << opened.message();
        VoucherList& list = **opened;
        ASSERT_TRUE(fillVoucherPrint(list, m_prompter).isOk());

        // Two pairs with a setting of 10 need eight blank rows; five pairs with a setting of 3
        // need none.
        std::vector<Row> expected = c.expected;
        while (static_cast<int>(expected.size()) < c.bodyRows) expected.push_back({0, "", "", 0, 0});
        EXPECT_EQ(pairs(list.nd1()), expected);
        EXPECT_EQ(trimmed(texts(list.nd1())[0]), c.firstText);
        if (c.bodyRows == 10) {
            EXPECT_EQ(trimmed(texts(list.nd1())[1]), "Ban hang");
        }
        list.nd11().goTop();
        // This kind marks its header with BT, whereas a receipt leaves loaict blank. It also has
        // no contra list, as the blank tkco below shows.
        EXPECT_EQ(trimmed(list.nd11().getString("loaict")), "BT");
        EXPECT_EQ(list.nd11().getNumber("sodongdk"),
                  text::Decimal(static_cast<long long>(c.lines.size())));
        EXPECT_EQ(trimmed(list.nd11().getString("ctkemtheo")), "HD 12");
        EXPECT_EQ(trimmed(list.nd11().getString("tkco")), "");
    }
}

// The rate is the total divided by the foreign total: 1000 / 3 gives 333.33. A voucher without a
// foreign total gets a rate of zero instead of a division by zero.
TEST_F(PrintVoucherTest, ForeignTotalGivesTheRateRoundedToTwoDecimals) {
    m_month.addVoucher(VoucherKind::PT, "0001", "20240305",
                       {{"sotien", "1000"}, {"sotiennt", "3"}, {"dvnt", "USD"}});
    m_month.addVoucher(VoucherKind::PT, "0002", "20240305", {{"sotien", "1000"}});
    auto list = open(VoucherKind::PT);
    ASSERT_TRUE(goTo(*list, "0001"));
    ASSERT_TRUE(fillVoucherPrint(*list, m_prompter).isOk());
    list->nd11().goTop();
    EXPECT_EQ(list->nd11().getNumber("tygia"), *text::Decimal::parse("333.33"));
    EXPECT_EQ(trimmed(list->nd11().getString("tenkh")), "");  // no customer on the voucher
    // Printing the second voucher from the same list also shows that the rate of the first isn't
    // carried over.
    ASSERT_TRUE(goTo(*list, "0002"));
    ASSERT_TRUE(fillVoucherPrint(*list, m_prompter).isOk());
    list->nd11().goTop();
    EXPECT_EQ(list->nd11().getNumber("tygia"), text::Decimal());
}

TEST_F(PrintVoucherTest, PrintShowsTheKindsLayoutTwiceWithTheSecondCopyNoteBetween) {
    addReceipt(VoucherKind::PT, "0001", {line("1111", "511", "100")}, "100");
    auto list = open(VoucherKind::PT);
    report::RecordingReportService reports;
    report::ReportParameters company;
    company.set("tencongty", "Cong ty Mai");
    ASSERT_TRUE(BC51_khac(*list, m_prompter, {reports, "/reports", company}).isOk());
    // Both copies come from a single show request in PreviewTwice mode, so one recorded report is
    // expected and not two.
    ASSERT_EQ(reports.shown().size(), 1u);
    const report::ShownReport& shown = reports.shown()[0];
    EXPECT_EQ(shown.name, "phieuthu");
    EXPECT_EQ(shown.mode, report::ShowMode::PreviewTwice);
    EXPECT_EQ(shown.title, report::kPreviewTitle);
    EXPECT_EQ(shown.rows.size(), 6u);
    // Header fields reach the layout as parameters prefixed with nd11_, next to the company's own.
    // find gives a null pointer for an unknown name, so the first lookup is asserted before it is
    // dereferenced.
    ASSERT_NE(shown.parameters.find("nd11_tkco"), nullptr);
    EXPECT_EQ(*shown.parameters.find("nd11_tkco"), "511");
    EXPECT_EQ(*shown.parameters.find("nd11_tongcong"), "100");
    EXPECT_EQ(*shown.parameters.find("tencongty"), "Cong ty Mai");
    // The first note is the progress message of the fill, the second the one for the second copy.
    ASSERT_EQ(m_prompter.notes().size(), 2u);
    EXPECT_EQ(m_prompter.notes()[1].text, vni(kSecondCopyNote));
    EXPECT_EQ(m_prompter.notes()[1].mode, 500);
    EXPECT_EQ(m_prompter.notes()[1].timeoutMs, 1000);
    // Printing must leave the list on the voucher it started from.
    EXPECT_EQ(list->currentNumber(), "0001");
}

TEST_F(PrintVoucherTest, InvoiceListHasOneRowPerInvoiceLineInStoredOrder) {
    {
        // The enclosing block ends the use of the group table before the list is opened on the
        // same folder.
        auto groups = table::Table::open(
            table::resolveTableFile(m_month.dataFolder(), "NHOMDM.DBF"),
            &data::goodsGroupLayout(), table::OpenMode::ReadWrite);
        ASSERT_TRUE(groups.isOk()) << groups.message();
        ASSERT_TRUE((*groups)->appendRow({{"manhom", "tennhom"},
                                          {padRight("G1", 15), "Hang mot"}}).isOk());
    }
    addReceipt(VoucherKind::PT, "0001", {line("1111", "511", "160")}, "160");
    // Invoice 0000009 is stored twice around 0000002, so merging or sorting by number would change
    // the result. Group NONE is not in the catalog: its row stays, with a blank goods name.
    m_month.addInvoice(VoucherKind::PT, "0001",
                       {{"sohd", "0000009"}, {"manhom", "G1"}, {"tienhang", "100"},
                        {"thuevat", "10"}, {"ts", "10"}, {"ngayhd", "20240301"}});
    m_month.addInvoice(VoucherKind::PT, "0001", {{"sohd", "0000002"}, {"manhom", "NONE"}});
    m_month.addInvoice(VoucherKind::PT, "0001", {{"sohd", "0000009"}, {"manhom", "G1"}});
    auto list = open(VoucherKind::PT);
    report::RecordingReportService reports;
    ASSERT_TRUE(BC51_bangke(*list, m_prompter, {reports, "/reports", {}}).isOk());

    table::Table& nd1 = list->nd1();
    std::vector<std::string> rows;
    for (nd1.goTop(); !nd1.eof(); nd1.skip(1))
        rows.push_back(trimmed(nd1.getString("stt")) + " " + trimmed(nd1.getString("sohd")) +
                       " " + trimmed(nd1.getString("tenhang")));
    EXPECT_EQ(rows, (std::vector<std::string>{"1 0000009 Hang mot", "2 0000002 ",
                                              "3 0000009 Hang mot"}));
    nd1.goTop();
    EXPECT_EQ(nd1.getNumber("tienhang"), text::Decimal(100));
    EXPECT_EQ(nd1.getDate("ngayhd"), Date(2024, 3, 1));
    // An invoice list has no account pairs, so nd111 is empty and the pair count in nd11 is zero
    // even with three body rows.
    EXPECT_EQ(list->nd111().recordCount(), 0u);
    list->nd11().goTop();
    EXPECT_EQ(trimmed(list->nd11().getString("loaict")), "PT");
    EXPECT_EQ(list->nd11().getNumber("sodongdk"), text::Decimal());
    ASSERT_EQ(reports.shown().size(), 1u);
    EXPECT_EQ(reports.shown()[0].name, "bangke_hd");
    // The invoice list is shown once, unlike a voucher with its second copy.
    EXPECT_EQ(reports.shown()[0].mode, report::ShowMode::PreviewOnly);
    EXPECT_EQ(m_prompter.notes()[0].text,
              vni("Chöông trình ñang taïo soá lieäu in baûng keâ: ") + "0001");
}

// Having no voucher to print counts as success: both calls return ok before any note is given or
// any report is shown.
TEST_F(PrintVoucherTest, AListWithoutVouchersShowsNoReport) {
    auto list = open(VoucherKind::PT);
    report::RecordingReportService reports;
    EXPECT_TRUE(BC51_khac(*list, m_prompter, {reports, "/reports", {}}).isOk());
    EXPECT_TRUE(BC51_bangke(*list, m_prompter, {reports, "/reports", {}}).isOk());
    EXPECT_TRUE(reports.shown().empty());
    EXPECT_TRUE(m_prompter.notes().empty());
}

}  // namespace
}  // namespace quvel::vouchers
