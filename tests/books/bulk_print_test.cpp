// The bulk print in_chungtu over a working month made in code: the dialog's choice saved with
// its bounds padded to four digits, the purge of the rows without a number, the vouchers of the
// range in number order with their rows in DL_IN_CT (and the last voucher's in DL_IN_CT1 and
// DL_IN_CT2), the kind's report shown once, and the ways out without a print.
#include "books/bulk_print.h"

#include <gtest/gtest.h>

#include "books/book_fixture.h"
#include "data/settings_table.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/print_words.h"
#include "support/scripted_dialog.h"

namespace quvel::books {
namespace {

using data::VoucherKind;
using testing::DialogAnswer;
using Rows = std::vector<std::vector<std::string>>;

// Builds the answer that the scripted dialog plays later, when the print opens it. The lambda
// copies its strings because the arguments are gone by then. btv set to true accepts the choice;
// false cancels it.
DialogAnswer<InChungtu> choose(std::string kind, std::string from, std::string to) {
    return [=](InChungtu& v) {
        v.loaict1 = kind;
        v.tuso1 = from;
        v.denso1 = to;
        v.btv = true;
    };
}

// Each test stores vouchers in the data set, queues a dialog answer, calls run, and then reads the
// work tables, the settings, the shown reports and the message boxes. The answer has to be queued
// before run, which opens the dialog.
class BulkPrintTest : public ::testing::Test {
  protected:
    void SetUp() override { set.session.m_ngaykhoaso = 31; }

    // A header of `kind` numbered `number` on the 7th of March, with its lines in order.
    void voucher(VoucherKind kind, const std::string& number, long total,
                 const std::vector<std::pair<std::string, std::string>>& pairs,
                 testing::Fields more = {}) {
        testing::Fields header{{"sotien", std::to_string(total)}};
        header.insert(header.end(), more.begin(), more.end());
        set.month.addVoucher(kind, number, "20240307", header);
        // The total is shared out by whole division, so a remainder is dropped: 5102043 over two
        // pairs gives 2551021 on each line, one less in sum than the header. With no pairs the
        // loop body, and so the division, is not reached.
        for (const auto& [tkno, tkco] : pairs)
            set.line(kind, number, 7, tkno, tkco,
                     std::to_string(total / static_cast<long>(pairs.size())),
                     {{"diengiai", "Dong " + tkno + "/" + tkco}});
    }

    // The status tells only whether the run failed; a cancelled dialog and an empty range also
    // come back as success, so tests must look at the tables, reports and boxes as well.
    Status run() { return in_chungtu(set.context, set.reports, dialogs); }

    // Reads the named fields of a work table as text, one inner vector per record in table order.
    // Trailing blanks do not come back, so expected texts are given without them.
    Rows rows(std::string_view stem, const std::vector<std::string>& fields) const {
        return set.rows(set.workFile(stem), fields);
    }

    // Writes sdmax straight into the first record of the settings table. The table is closed
    // before returning so that the run opens it with the new value.
    void setRowsPerVoucher(long rows) {
        auto settings =
            table::Table::open(table::resolveTableFile(set.dataFolder(), "BienChung.dbf"),
                               &data::settingsLayout(), table::OpenMode::ReadWrite);
        ASSERT_TRUE(settings) << settings.message();
        (*settings)->goTop();
        ASSERT_TRUE((*settings)->replace("sdmax", text::Decimal(rows)));
        ASSERT_TRUE((*settings)->close());
    }

    // Must stay declared before dialogs, whose constructor takes the session of this object;
    // members are built in the order of their declaration.
    testing::BookDataSet set;
    testing::ScriptedDialogService dialogs{set.session};
};

// The numbers 0001 to 0003 are stored out of order beside a fourth receipt and a payment that must
// both stay out. Each total is a multiple of its pair count, so every line has an amount of 100.
TEST_F(BulkPrintTest, ReceiptsOfOneTwoAndSevenLinesGiveSixSixAndSevenRowsInNumberOrder) {
    std::vector<std::pair<std::string, std::string>> seven;
    for (const char* credit : {"131", "3331", "3387", "5111", "5113", "515", "7111"})
        seven.emplace_back("1111", credit);
    // Stored out of number order.
    voucher(VoucherKind::PT, "0003", 700, seven);
    voucher(VoucherKind::PT, "0001", 100, {{"1111", "131"}});
    voucher(VoucherKind::PT, "0002", 200, {{"1111", "131"}, {"1111", "511"}});
    voucher(VoucherKind::PT, "0004", 50, {{"1111", "131"}});  // past the range
    voucher(VoucherKind::PC, "0002", 80, {{"642", "1111"}});  // another kind
    dialogs.then<InChungtu>(choose("PT", "0001", "0003"));
    ASSERT_TRUE(run());

    const Rows all = rows("DL_IN_CT", {"sttct", "sophieu", "tkno", "tkco", "stno", "sodongdk"});
    ASSERT_EQ(all.size(), 6u + 6u + 7u);
    EXPECT_EQ(all[0], (std::vector<std::string>{"1", "0001", "1111", "131", "100", "1"}));
    EXPECT_EQ(all[6], (std::vector<std::string>{"2", "0002", "1111", "131", "100", "2"}));
    EXPECT_EQ(all[7], (std::vector<std::string>{"2", "0002", "1111", "511", "100", "2"}));
    EXPECT_EQ(all[12], (std::vector<std::string>{"3", "0003", "1111", "131", "100", "7"}));
    // The seventh pair carries no number: sttct keeps it with its voucher.
    EXPECT_EQ(all[18], (std::vector<std::string>{"3", "", "1111", "7111", "100", "7"}));
    // Row 0 is the single pair of the first voucher and rows 1 to 5 are its fillers, which still
    // carry the number.
    for (size_t n : {1u, 2u, 3u, 4u, 5u}) EXPECT_EQ(all[n][1], "0001") << n;

    // DL_IN_CT1 and DL_IN_CT2 end with the last voucher's rows.
    EXPECT_EQ(rows("DL_IN_CT1", {"sophieu"}).size(), 7u);
    const Rows last = rows("DL_IN_CT2", {"sophieu", "tkco"});
    ASSERT_EQ(last.size(), 7u);
    EXPECT_EQ(last[6], (std::vector<std::string>{"", "7111"}));

    // One report covers the whole range, not one for each voucher.
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "phieuthu_n");
    EXPECT_EQ(set.reports.shown()[0].mode, report::ShowMode::PreviewThenPrint);
    EXPECT_TRUE(set.prompter.boxes().empty());

    ASSERT_EQ(set.prompter.progresses().size(), 1u);
    const auto& progress = *set.prompter.progresses()[0];
    // The bar counts the vouchers that match both kind and range, so 0004 and the payment are not
    // in it.
    EXPECT_EQ(progress.upper, 3);
    EXPECT_EQ(progress.positions, (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(progress.messages.back(),
              text::vni("Chöông trình ñang taïo soá lieäu in phieáu thu: ") + "0003");
    EXPECT_FALSE(progress.open);
}

TEST_F(BulkPrintTest, BoundsTypedWithoutLeadingZerosArePaddedToFourDigits) {
    voucher(VoucherKind::PT, "0001", 100, {{"1111", "131"}});
    voucher(VoucherKind::PT, "0002", 100, {{"1111", "131"}});
    voucher(VoucherKind::PT, "0010", 100, {{"1111", "131"}});
    // Compared as typed, "1" to "2" would hold 0010 and 0002 would lie past it; padded, the
    // range is 0001 to 0002.
    dialogs.then<InChungtu>(choose("PT", "1   ", "2   "));
    ASSERT_TRUE(run());
    // Two receipts at six rows each give 12 rows, so the second voucher begins at index 6.
    const Rows numbers = rows("DL_IN_CT", {"sttct", "sophieu"});
    ASSERT_EQ(numbers.size(), 12u);
    EXPECT_EQ(numbers[0][1], "0001");
    EXPECT_EQ(numbers[6][1], "0002");
    // The padded bounds are what gets saved, so the next dialog opens with 0001 and 0002 rather
    // than with what was typed.
    EXPECT_EQ(set.setting("tuso"), "0001");
    EXPECT_EQ(set.setting("denso"), "0002");
    EXPECT_EQ(set.setting("loaict"), "PT");
}

TEST_F(BulkPrintTest, TheDialogOpensOnTheLastChoiceAndCancelChangesNothing) {
    set.setSetting("loaict", "BC");
    set.setSetting("tuso", "0004");
    set.setSetting("denso", "0009");
    set.month.addLine(VoucherKind::PT, "    ", {{"tkno", "1111"}});  // a line without a number
    // The answer changes the kind as well as refusing, to show that an edited value is dropped
    // when btv is false.
    dialogs.then<InChungtu>([](InChungtu& v) {
        v.loaict1 = "PT";
        v.btv = false;
    });
    ASSERT_TRUE(run());
    const std::vector<InChungtu> opened = dialogs.openedAs<InChungtu>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].loaict1, "BC");
    EXPECT_EQ(opened[0].tuso1, "0004");
    EXPECT_EQ(opened[0].denso1, "0009");
    // btv starts as false, so a dialog that leaves it alone counts as cancelled.
    EXPECT_FALSE(opened[0].btv);
    EXPECT_EQ(set.setting("loaict"), "BC");
    EXPECT_EQ(set.month.column("CTCT", "tkno").size(), 1u);  // no purge
    EXPECT_TRUE(set.reports.shown().empty());
    EXPECT_TRUE(set.prompter.boxes().empty());
}

// The choice is saved before it is checked, and the check comes before the purge. So each case
// changes the settings but leaves the month's tables as they were.
TEST_F(BulkPrintTest, AnEmptyParameterOrAnUnknownKindIsSavedAndPrintsNothing) {
    struct Case {
        const char* kind;
        const char* from;
        const char* to;
    };
    voucher(VoucherKind::PT, "0001", 100, {{"1111", "131"}});
    set.month.addLine(VoucherKind::PT, "    ", {{"tkno", "1111"}});
    // TH fails although the rows of PK carry it, because it is not a code that can be chosen. The
    // last two cases leave one bound empty, which stops the run just as an empty kind does.
    for (const Case& c :
         {Case{"TH", "0001", "0001"}, Case{"XX", "0001", "0001"}, Case{"  ", "0001", "0001"},
          Case{"PT", "    ", "0001"}, Case{"PT", "0001", ""}}) {
        SCOPED_TRACE(std::string(c.kind) + "|" + c.from + "|" + c.to);
        // One answer serves one run, so each case queues its own.
        dialogs.then<InChungtu>(choose(c.kind, c.from, c.to));
        ASSERT_TRUE(run());
        EXPECT_EQ(set.setting("loaict"), text::trimRight(c.kind));
        // An empty lower bound is saved empty; it is not padded to four zeros.
        EXPECT_EQ(set.setting("tuso"), text::trimRight(c.from));
        EXPECT_TRUE(set.reports.shown().empty());
        EXPECT_TRUE(set.prompter.boxes().empty());
        // One line belongs to receipt 0001 and one has no number; both are still there.
        EXPECT_EQ(set.month.column("CTCT", "tkno").size(), 2u);  // no purge
    }
}

TEST_F(BulkPrintTest, AnEmptyRangeSaysSoAfterThePurge) {
    voucher(VoucherKind::PT, "0001", 100, {{"1111", "131"}});
    set.month.addLine(VoucherKind::PT, "    ", {{"tkno", "1111"}});
    set.month.add("CT", {{{"lydo", "Khong so"}}});
    // A lower bound above the upper one is not swapped, so 0001 does not match and the range is
    // empty.
    dialogs.then<InChungtu>(choose("PT", "0003", "0001"));
    ASSERT_TRUE(run());
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_EQ(set.prompter.boxes()[0].text, text::vni("Khoâng coù soá lieäu thoûa ñieàu kieän!"));
    EXPECT_TRUE(set.reports.shown().empty());
    // The purge has already removed the line without a number when the message appears, and the
    // line of 0001 remains.
    EXPECT_EQ(set.month.column("CTCT", "tkno").size(), 1u);
    EXPECT_EQ(set.month.column("CT", "sophieut"), (std::vector<std::string>{"0001"}));
    EXPECT_EQ(set.month.recordCount("CT"), 1u);  // packed
    EXPECT_TRUE(rows("DL_IN_CT", {"sophieu"}).empty());
}

TEST_F(BulkPrintTest, TheWorkTablesAreEmptiedBeforeEachRun) {
    voucher(VoucherKind::PT, "0001", 100, {{"1111", "131"}});
    voucher(VoucherKind::PT, "0002", 100, {{"1111", "131"}});
    dialogs.then<InChungtu>(choose("PT", "0001", "0002"));
    ASSERT_TRUE(run());
    ASSERT_EQ(rows("DL_IN_CT", {"sophieu"}).size(), 12u);
    // No voucher lies in this range, so rows found afterwards could only be left over from the
    // first run. It shows that the tables are emptied even when nothing is printed.
    dialogs.then<InChungtu>(choose("PT", "0005", "0009"));
    ASSERT_TRUE(run());
    EXPECT_TRUE(rows("DL_IN_CT", {"sophieu"}).empty());
    EXPECT_TRUE(rows("DL_IN_CT1", {"sophieu"}).empty());
    EXPECT_TRUE(rows("DL_IN_CT2", {"sophieu"}).empty());
}

TEST_F(BulkPrintTest, CashRowsCarryTheCustomerTheCaptionsAndTheCounterAccounts) {
    set.customer("KH01", "Công ty Hoa Sen", {{"diachi", testing::vni("12 Lý Thường Kiệt")}});
    voucher(VoucherKind::PT, "0001", 5102043, {{"1111", "131"}, {"1111", "511"}},
            {{"makh", "KH01"}, {"lydo", testing::vni("Thu tiền hàng")}, {"ctkemtheo", "3"}});
    // KH99 is not entered as a customer, so the lookup for the second voucher finds no name or
    // address.
    voucher(VoucherKind::PT, "0002", 100, {{"1111", "131"}}, {{"makh", "KH99"}});
    dialogs.then<InChungtu>(choose("PT", "0001", "0002"));
    ASSERT_TRUE(run());
    const Rows all = rows("DL_IN_CT", {"diengiai", "tenkh", "diachi", "tkdu", "ngay", "thang",
                                       "nam", "makh", "tongcong", "tienchu1"});
    ASSERT_EQ(all.size(), 12u);
    // The name was given to the fixture in plain Unicode but is read back in VNI letters, so the
    // expected value has to be converted.
    const std::string name = testing::vni("Công ty Hoa Sen");
    const shell::AmountWords words = shell::amountWords(5102043);
    EXPECT_EQ(all[0][0], text::vni("Hoï teân     : ") + name);
    EXPECT_EQ(all[1][0], text::vni("Ñòa chæ    : ") + testing::vni("12 Lý Thường Kiệt"));
    EXPECT_EQ(all[2][0], text::vni("Lyù do thu: ") + testing::vni("Thu tiền hàng"));
    // Caption 4 at its longest stands uncut: 95 characters.
    EXPECT_EQ(all[3][0], text::vni("Soá tieàn    : ") + "      5.102.043" +
                             text::vni(" (Vieát baèng chöõ): ") + text::trimRight(words.first));
    EXPECT_EQ(all[3][0].size(), 94u);  // the last of the 95 is the blank the words end with
    EXPECT_EQ(all[4][0], words.second);
    // The padding of ctkemtheo survives here because more text follows it in the caption; only
    // blanks at the very end are lost on reading.
    EXPECT_EQ(all[5][0],
              text::vni("Keøm theo: ") + text::padRight("3", 60) + text::vni(" Chöùng töø goác."));
    EXPECT_EQ(all[0][1], name);
    EXPECT_EQ(all[0][3], "131, 511");
    EXPECT_EQ((std::vector<std::string>{all[0][4], all[0][5], all[0][6], all[0][7]}),
              (std::vector<std::string>{"07", "03", "2024", "KH01"}));
    // The total comes from the header. The two lines add up to 5102042 only.
    EXPECT_EQ(all[0][8], "5102043");
    EXPECT_EQ(all[0][9], text::trimRight(words.first));
    // An unknown customer leaves the name and address empty.
    EXPECT_EQ(all[6][0], text::vni("Hoï teân     :"));
    EXPECT_EQ(all[6][1], "");
    EXPECT_EQ(all[7][0], text::vni("Ñòa chæ    :"));
}

TEST_F(BulkPrintTest, CreditSalesFillUpToTheSettingsRowsAndOtherVouchersCarryTH) {
    setRowsPerVoucher(10);
    std::vector<std::pair<std::string, std::string>> three, twelve;
    // Three pairs fall short of the ten rows and are filled up by seven; the twelve pairs of the
    // next voucher exceed ten and are all printed.
    for (int i = 0; i < 3; ++i) three.emplace_back("131", std::to_string(5111 + i));
    for (int i = 0; i < 12; ++i) twelve.emplace_back("131", std::to_string(7000 + i));
    voucher(VoucherKind::BT, "0001", 300, three, {{"makh", "KH01"}, {"ctkemtheo", "1"}});
    voucher(VoucherKind::BT, "0002", 1200, twelve);
    dialogs.then<InChungtu>(choose("BT", "0001", "0002"));
    ASSERT_TRUE(run());
    const Rows sales =
        rows("DL_IN_CT", {"sophieu", "loaict", "sodongdk", "makh", "ctkemtheo", "diengiai"});
    ASSERT_EQ(sales.size(), 10u + 12u);
    EXPECT_EQ(sales[0],
              (std::vector<std::string>{"0001", "BT", "3", "KH01", "1", "Dong 131/5111"}));
    // Index 3 is the first filler of voucher 0001: number, customer code and ctkemtheo stay, while
    // the kind code, count and text are empty.
    EXPECT_EQ(sales[3], (std::vector<std::string>{"0001", "", "0", "KH01", "1", ""}));
    // Index 21 is the last row of the run and still a pair row, so no filler follows the twelve
    // pairs.
    EXPECT_EQ(sales[21][2], "12");
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "phieu_ht_n");

    voucher(VoucherKind::PK, "0001", 100, {{"642", "331"}});
    dialogs.then<InChungtu>(choose("PK", "0001", "0001"));
    ASSERT_TRUE(run());
    const Rows other = rows("DL_IN_CT", {"loaict"});
    // One pair and nine fillers, since sdmax is still 10 from the start of the test.
    ASSERT_EQ(other.size(), 10u);
    EXPECT_EQ(other[0][0], "TH");
    // Reports and progress bars add up over the runs of one test, so the second run is found at
    // index 1.
    ASSERT_EQ(set.reports.shown().size(), 2u);
    EXPECT_EQ(set.reports.shown()[1].name, "phieu_ht_n");
    EXPECT_EQ(set.prompter.progresses()[1]->messages.back(),
              text::vni("Chöông trình ñang taïo soá lieäu in phieáu haïch toaùn: ") + "0001");
}

TEST_F(BulkPrintTest, EachKindPrintsWithItsOwnReport) {
    struct Case {
        VoucherKind kind;
        const char* code;
        const char* report;
    };
    for (const Case& c :
         {Case{VoucherKind::PC, "PC", "phieuchi_n"}, Case{VoucherKind::BC, "BC", "phieubc_n"},
          Case{VoucherKind::BN, "BN", "phieubn_n"}, Case{VoucherKind::MT, "MT", "phieu_ht_n"}}) {
        SCOPED_TRACE(c.code);
        // All four vouchers are numbered 0001 in the same month, so each run must also select by
        // kind to print its own.
        voucher(c.kind, "0001", 100, {{"642", "1121"}});
        dialogs.then<InChungtu>(choose(c.code, "0001", "0001"));
        // The count is taken before each run because the list of shown reports keeps growing
        // through the loop.
        const size_t before = set.reports.shown().size();
        ASSERT_TRUE(run());
        ASSERT_EQ(set.reports.shown().size(), before + 1);
        EXPECT_EQ(set.reports.shown().back().name, c.report);
    }
}

}  // namespace
}  // namespace quvel::books
