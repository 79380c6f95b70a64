/*
 * Checks the voucher list of one kind against the table files of a test month: which rows it
 * shows, what opening removes, and how the related tables follow the current voucher. Each test
 * first writes rows into the month and then opens the list, because opening is what cleans and
 * filters them. Most behaviour is run once for each voucher kind through a parameterized fixture;
 * the plain tests below it cover opening, user filters and damaged values with one fixed kind.
 * Results are read back partly through the list and partly through the month's own record counts,
 * which see the files and not the filtered view.
 */
#include "vouchers/voucher_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/voucher_kind.h"
#include "platform/table/table.h"
#include "support/voucher_month.h"

namespace quvel::vouchers {
namespace {

using data::VoucherKind;
using testing::number4;
using testing::VoucherMonth;

// Walks the table under the list's own order and filter, so the result is what a user would see.
// It leaves the table past its last row; a caller that needs a current voucher must move to one
// again.
std::vector<std::string> listedNumbers(VoucherList& list) {
    std::vector<std::string> numbers;
    table::Table& ct = list.ct();
    for (ct.goTop(); !ct.eof(); ct.skip(1)) numbers.push_back(ct.getString(list.numberField()));
    return numbers;
}

// Ends each test's name with the kind's code, so a failure shows which kind broke.
std::string kindName(const ::testing::TestParamInfo<VoucherKind>& info) {
    return std::string(data::kindInfo(info.param).code);
}

class VoucherListTest : public ::testing::TestWithParam<VoucherKind> {
  protected:
    // Call it after the month's rows are written. A failed open is reported here and gives null,
    // which is why the tests assert on the list before using it.
    std::unique_ptr<VoucherList> openList() {
        auto opened = VoucherList::open(m_month.dataFolder(), m_month.period(), GetParam());
        EXPECT_TRUE(opened.isOk()) << opened.message();
        return opened ? std::move(*opened) : nullptr;
    }
    const data::VoucherKindInfo& info() const { return data::kindInfo(GetParam()); }

    VoucherMonth m_month;
};

TEST_P(VoucherListTest, ShowsOnlyItsKindsVouchersInNumberOrderFromTheLast) {
    // The numbers go in as 3, 1, 2 and every kind gets each of them, so file order and a missing
    // kind filter would both show. The text joins code and number to tell equal numbers of
    // different kinds apart.
    for (const char* number : {"0003", "0001", "0002"})
        for (const auto& kind : data::voucherKinds())
            m_month.addVoucher(kind.kind, number, "20240310",
                               {{"lydo", std::string(kind.code) + number}});
    // PK also lists numbers that begin with letters; "KC01" sorts after the digits and so becomes
    // the last one.
    if (GetParam() == VoucherKind::PK) m_month.addVoucher(VoucherKind::PK, "KC01");

    auto list = openList();
    ASSERT_TRUE(list);
    const std::string last = GetParam() == VoucherKind::PK ? "KC01" : "0003";
    // A newly opened list stands on its last voucher, not its first.
    EXPECT_EQ(list->currentNumber(), last);
    std::vector<std::string> expected{"0001", "0002", "0003"};
    if (GetParam() == VoucherKind::PK) expected.push_back("KC01");
    EXPECT_EQ(listedNumbers(*list), expected);
    list->ct().goTop();
    // Only the first six characters are compared, the code and its four-digit number, because the
    // stored field is longer.
    EXPECT_EQ(list->ct().getString("lydo").substr(0, 6), std::string(info().code) + "0001");
}

TEST_P(VoucherListTest, OpeningDropsRowsWithoutANumberAndRowsDeletedBefore) {
    // The one voucher that must survive; the row after it has no number and must go.
    m_month.addVoucher(GetParam(), "0001");
    m_month.add("CT", {{{"lydo", "no number"}}});
    m_month.addLine(GetParam(), "0001");
    // One line belongs to no voucher at all, the other carries its number in `sophieuk` and has to
    // be kept whatever kind is opened.
    m_month.add("CTCT", {{{"diengiai", "no number"}}, {{"sophieuk", "KC01"}}});
    {
        // A line of a voucher deleted earlier: marked, still in the file.
        m_month.addLine(VoucherKind::PT, "0009");
        // Opened for writing inside its own block, so the handle is released before the list opens
        // the same file.
        auto lines = table::Table::open(m_month.file("CTCT"), nullptr, table::OpenMode::ReadWrite);
        ASSERT_TRUE(lines.isOk());
        (*lines)->goBottom();
        ASSERT_TRUE((*lines)->deleteCurrent().isOk());
    }
    m_month.add("HDDR", {{{"sohd", "1"}}, {{"sophieubt", "0001"}}});
    m_month.add("HDDV", {{{"sohd", "2"}}, {{"sophieumt", "0001"}}});
    // The line of "0001", the two added together and the deleted one: a row marked as deleted
    // still counts until the file is packed.
    ASSERT_EQ(m_month.recordCount("CTCT"), 4u);

    auto list = openList();
    ASSERT_TRUE(list);
    // These are physical counts, so the dropped rows have left the file and are not merely hidden.
    EXPECT_EQ(m_month.recordCount("CT"), 1u);
    EXPECT_EQ(m_month.recordCount("CTCT"), 2u);  // the kind's line and the closing line
    // Both invoice tables start with one row without a number and one with it. The table on the
    // kind's side goes from 2 to 1, the other stays at 2, and a kind without invoices leaves both
    // at 2.
    const auto side = info().invoiceTable;
    // Only the invoice table the list opens is cleaned.
    EXPECT_EQ(m_month.recordCount("HDDR"), side == data::InvoiceTable::Sales ? 1u : 2u);
    EXPECT_EQ(m_month.recordCount("HDDV"), side == data::InvoiceTable::Purchase ? 1u : 2u);
}

// Voucher "0001" has a customer, two lines and perhaps an invoice, "0002" has a single line. The
// different counts show which voucher the related tables are following.
TEST_P(VoucherListTest, LinesAndInvoicesFollowTheCurrentVoucher) {
    m_month.addCustomer("KH01", "Khach mot");
    m_month.addVoucher(GetParam(), "0001", "20240301", {{"makh", "KH01"}});
    m_month.addVoucher(GetParam(), "0002");
    m_month.addLine(GetParam(), "0001", {{"diengiai", "a"}});
    m_month.addLine(GetParam(), "0001", {{"diengiai", "b"}});
    m_month.addLine(GetParam(), "0002", {{"diengiai", "c"}});
    // Kinds without an invoice table cannot be given one, and the expectations below allow for
    // that.
    if (info().invoiceTable != data::InvoiceTable::None) m_month.addInvoice(GetParam(), "0001");

    auto list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ctct().count(), 1u);  // on 0002
    EXPECT_FALSE(list->currentHasInvoices());
    list->ct().goTop();
    // Called after each move of the voucher table, to bring the lines, invoices and customer to
    // the new current row.
    list->followCurrent();
    EXPECT_EQ(list->ctct().count(), 2u);
    EXPECT_TRUE(list->currentHasLines());
    EXPECT_EQ(list->currentHasInvoices(), info().invoiceTable != data::InvoiceTable::None);
    // The customer table must stand on the voucher's own customer, not past its end.
    ASSERT_FALSE(list->kh().eof());
    EXPECT_EQ(list->kh().getString("tenkh").substr(0, 9), "Khach mot");
}

TEST_P(VoucherListTest, AnEmptyListHasNoCurrentVoucherAndNoLines) {
    // The voucher belongs to another kind, PC when PT is tested and PT otherwise. The files are
    // therefore not empty; it is the filter that leaves nothing to show.
    m_month.addVoucher(GetParam() == VoucherKind::PT ? VoucherKind::PC : VoucherKind::PT, "0001");
    m_month.addLine(GetParam() == VoucherKind::PT ? VoucherKind::PC : VoucherKind::PT, "0001");
    auto list = openList();
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->hasCurrent());
    EXPECT_EQ(list->currentNumber(), "");
    EXPECT_FALSE(list->currentHasLines());
    // With no current voucher the lines must show none, rather than the other kind's.
    EXPECT_EQ(list->ctct().count(), 0u);
}

// The kinds are written out by hand, so a new one has to be added here to be tested.
INSTANTIATE_TEST_SUITE_P(EveryKind, VoucherListTest,
                         ::testing::Values(VoucherKind::PT, VoucherKind::PC, VoucherKind::BC,
                                           VoucherKind::BN, VoucherKind::BT, VoucherKind::MT,
                                           VoucherKind::PK),
                         kindName);

TEST(VoucherListOpenTest, OpeningEmptiesThePrintTablesByMarkingTheirRows) {
    VoucherMonth month;
    for (const char* stem : {"ND1", "ND11", "ND111"}) {
        // Each handle lasts for one turn of the loop, so the tables are released before the list
        // opens them.
        auto table = table::Table::open(
            table::resolveTableFile(month.dataFolder(), std::string(stem) + ".DBF"), nullptr,
            table::OpenMode::ReadWrite);
        ASSERT_TRUE(table.isOk()) << table.message();
        ASSERT_TRUE((*table)->append().isOk());
        ASSERT_TRUE((*table)->append().isOk());
    }
    auto list = VoucherList::open(month.dataFolder(), month.period(), VoucherKind::PT);
    ASSERT_TRUE(list.isOk()) << list.message();
    for (table::Table* print : {&(*list)->nd1(), &(*list)->nd11(), &(*list)->nd111()}) {
        // recordCount() counts the rows in the file and count() those still visible: two and none
        // mean that the rows were marked and not removed.
        EXPECT_EQ(print->recordCount(), 2u);
        EXPECT_EQ(print->count(), 0u);
    }
}

// The voucher row without a number is what a cleaning would remove. It is still there after the
// failed open, so every table has to be opened before the first one is cleaned.
TEST(VoucherListOpenTest, AMissingTableIsNamedAndNothingIsCleaned) {
    VoucherMonth month;
    month.add("CT", {{{"lydo", "no number"}}});
    std::filesystem::remove(table::resolveTableFile(month.dataFolder(), "HOATDONG.DBF"));
    auto list = VoucherList::open(month.dataFolder(), month.period(), VoucherKind::PT);
    ASSERT_FALSE(list.isOk());
    // The message has to tell the user which table is absent.
    EXPECT_NE(list.message().find("HOATDONG"), std::string::npos) << list.message();
    EXPECT_EQ(month.recordCount("CT"), 1u);
}

TEST(VoucherListOpenTest, AUserFilterNarrowsTheListAndClearsThem) {
    VoucherMonth month;
    for (const char* number : {"0001", "0002", "0003"}) month.addVoucher(VoucherKind::BT, number);
    auto opened = VoucherList::open(month.dataFolder(), month.period(), VoucherKind::BT);
    ASSERT_TRUE(opened.isOk());
    VoucherList& list = **opened;
    // True while no user filter is set; it turns false with one and true again when the filter is
    // cleared.
    EXPECT_TRUE(list.them());
    // Works on top of the kind's own filter. raw() gives the stored bytes, so the comparison is
    // with the full four-character number.
    list.setUserFilter([](const table::RecordView& row) { return row.raw("sophieubt") != "0002"; });
    EXPECT_FALSE(list.them());
    EXPECT_EQ(listedNumbers(list), (std::vector<std::string>{"0001", "0003"}));
    EXPECT_TRUE(list.numberTaken("0002"));  // seen past the filter
    // An empty function removes the filter, and all three vouchers are back.
    list.setUserFilter({});
    EXPECT_TRUE(list.them());
    EXPECT_EQ(listedNumbers(list).size(), 3u);
}

// A line whose amount is not a number: the list opens only for the entry screen, which names
// the row and the field; once the amount is typed again the month is good.
TEST(VoucherListBadValueTest, OpensForRetypingAndIsGoodOnceTheValueIsTypedAgain) {
    VoucherMonth month;
    month.addVoucher(VoucherKind::PT, "0001");
    month.addLine(VoucherKind::PT, "0001", {{"tkno", "1111"}, {"tkco", "5111"}, {"stno", "100"}});
    month.addLine(VoucherKind::PT, "0001", {{"tkno", "1111"}, {"tkco", "711"}, {"stno", "200"}});
    // Written straight into the second line's field, since an amount with a letter in it is not
    // something a normal save would store.
    month.plant("CTCT", 2, "stno", "15a50000");
    const std::string file = month.file("CTCT").filename().string();

    // Without the last argument a damaged value stops the open, and the message gives file, row,
    // field and the value itself.
    auto refused = VoucherList::open(month.dataFolder(), month.period(), VoucherKind::PT);
    ASSERT_FALSE(refused.isOk());
    for (const std::string named : {file, std::string("row 2, field STNO"), std::string("15a50000")})
        EXPECT_NE(refused.message().find(named), std::string::npos) << refused.message();

    // This mode opens the list in spite of the damage and leaves the fault to be asked for with
    // badValue().
    auto opened = VoucherList::open(month.dataFolder(), month.period(), VoucherKind::PT,
                                    table::BadValues::Open);
    ASSERT_TRUE(opened.isOk()) << opened.message();
    VoucherList& list = **opened;
    const Status bad = list.badValue();
    ASSERT_FALSE(bad.isOk());
    EXPECT_NE(bad.message().find(file + ", row 2, field STNO"), std::string::npos) << bad.message();
    // The table also gives the fault as a record number, which lets a screen go straight to the
    // row.
    ASSERT_EQ(list.ctct().valueFault().recno, 2u);

    // The lines are limited to the current voucher's, so the filter is lifted before going to a
    // row by its number.
    list.ctct().setFilter({});
    ASSERT_TRUE(list.ctct().go(2));
    ASSERT_TRUE(list.ctct().replace("stno", text::Decimal(1550)).isOk());
    // Asked again after the replacement, the check must see the new value and not an earlier
    // result.
    EXPECT_TRUE(list.badValue().isOk()) << list.badValue().message();
    // Closed before the file is read through a new handle, so the check below sees what was really
    // stored.
    EXPECT_TRUE(list.close().isOk());
    auto lines = table::Table::open(month.file("CTCT"));
    ASSERT_TRUE(lines.isOk()) << lines.message();
    ASSERT_TRUE((*lines)->go(2));
    EXPECT_EQ((*lines)->getNumber("stno"), text::Decimal(1550));
    // The final proof: the strict open that was refused at the start now succeeds.
    EXPECT_TRUE(VoucherList::open(month.dataFolder(), month.period(), VoucherKind::PT).isOk());
}

}  // namespace
}  // namespace quvel::vouchers
