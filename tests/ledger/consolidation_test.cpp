// The gathering of a range of months into the month-range work tables: the variants table, the
// lines of every month in order with their month, the accounts and customers of the range with
// the first month's openings, the later-only ones opened at 0 and the duplicate and blank codes
// of the first month left out, each named in the findings.
#include "ledger/consolidation.h"

#include <gtest/gtest.h>

#include "data/range_tables.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/roll/roll_fixture.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::ledger {
namespace {

namespace fs = std::filesystem;
using data::Period;
using quvel::testing::addRows;
using quvel::testing::rowsByKey;
using Kind = ConsolidationFinding::Kind;

// The fixture makes the tables of these three months, so a test can gather any range from January
// to March 2024 without making a month first.
constexpr Period kJan{1, 2024}, kFeb{2, 2024}, kMar{3, 2024};

// The VNI bytes of a Unicode text.
std::string vni(std::string_view utf8) {
    // A text that cannot be encoded is recorded as a failure with its message, and an empty string
    // is returned. The failed result is never dereferenced, so the test goes on to its other
    // checks.
    auto bytes = text::encode(text::Code::Vni, utf8);
    EXPECT_TRUE(bytes) << bytes.message();
    return bytes ? *bytes : std::string();
}

// The name is given in Unicode and stored as VNI bytes, so checks on TENTK compare with vni(name).
// The openings are texts, as the rows take them: sdno comes back as a finding's debit and sdco as
// its credit.
quvel::testing::Fields account(const char* sotk, const char* name, const char* sdno = "0",
                               const char* sdco = "0") {
    return {{"sotk", sotk},
            {"tentk", vni(name)},
            {"maxl", text::vni("Con")},
            {"sdno", sdno},
            {"sdco", sdco}};
}

// Takes one debit opening, on 131, and one credit opening, on 331, so a test can tell which of the
// two reached the work table or a finding.
quvel::testing::Fields customer(const char* makh, const char* name, const char* sdno131 = "0",
                                const char* sdco331 = "0") {
    return {{"makh", makh}, {"tenkh", vni(name)}, {"sdno131", sdno131}, {"sdco331", sdco331}};
}

// The same amount goes into stno and stco, so either column identifies the line. The tests give
// small distinct amounts and read them back as labels of the lines in their order.
quvel::testing::Fields line(const char* soct, const char* tkno, const char* tkco,
                            const char* amount) {
    return {{"loaict", "PT"}, {"soct", soct},   {"tkno", tkno},
            {"tkco", tkco},   {"stno", amount}, {"stco", amount}};
}

// A new fixture object is built for each test, so the work tables one test fills are not carried
// into the next. Two gatherings inside one test do share the folder, and several tests use this to
// see what the second one clears or leaves.
class ConsolidationTest : public ::testing::Test {
  protected:
    // The members are ready before the constructor body runs, so data() can already read m_dir
    // here.
    ConsolidationTest() {
        quvel::testing::makeCompany(data(), kJan);
        quvel::testing::makeEmptyMonth(data(), kFeb);
        quvel::testing::makeEmptyMonth(data(), kMar);
    }
    fs::path data() const { return m_dir / "DDATA1"; }
    // The path is resolved again on each call and not stored, so a test that removes a work table
    // and has it made anew reads the file that is there afterwards.
    fs::path work(const char* stem) const {
        return table::resolveTableFile(data(), std::string(stem) + ".DBF");
    }

    // The program must be one that consolidationVariant knows, because the variant is dereferenced
    // after a check that does not stop the test. A failed gathering is recorded with its message
    // and returns no findings. A test that expects failure calls consolidate itself.
    std::vector<ConsolidationFinding> gather(Period first, Period last, const char* program) {
        auto variant = consolidationVariant(program);
        EXPECT_TRUE(variant) << program;
        auto found = consolidate(data(), {first, last}, *variant, prompter);
        EXPECT_TRUE(found) << found.message();
        return found ? *found : std::vector<ConsolidationFinding>{};
    }
    // The field's values over the work table's rows in physical order, blanks around them off.
    std::vector<std::string> column(const char* stem, const char* field) const {
        // Field names are compared without regard to case, so "stno" finds a column named STNO.
        // Each row adds one value even when it is blank, which makes the size of the result the
        // row count. A field the table lacks gives an empty vector and no error.
        std::vector<std::string> values;
        for (const auto& row : quvel::testing::allRows(work(stem)))
            for (size_t i = 0; i < row.names.size(); ++i)
                if (text::upperAscii(row.names[i]) == text::upperAscii(field))
                    values.push_back(text::trimmed(row.values[i]));
        return values;
    }

    quvel::testing::TempDir m_dir;
    // Keeps the notes shown while gathering, which EachMonthShowsItsPassingNote reads back.
    quvel::testing::ScriptedPrompter prompter;
};

// Some programs are spelt in capitals here and in small letters in the gather calls below, such as
// SOCAI_TONGHOP_NT, so the lookup has to disregard case.
TEST(ConsolidationVariants, NameTheTablesEachProgramBuilds) {
    struct Expect {
        const char* program;
        ConsolidationVariant variant;
    };
    // {TKTH, KHTH, CTCTTH, HDDRTH, HDDVTH, stamp}
    const Expect expects[] = {
        {"socai_chitiet_nt", {true, true, true, false, false, true}},
        {"SOCAI_TONGHOP_NT", {true, false, true, false, false, true}},
        {"socai_ct_ngay", {true, true, true, false, false, false}},
        {"bang_cdps_nt", {true, false, true, false, false, true}},
        {"chitiet_cn_nt", {true, true, true, false, false, true}},
        {"tonghop_cn_nt", {true, true, true, false, false, true}},
        {"tim_sotien", {false, false, true, false, false, false}},
        {"tim_doiung", {true, false, true, false, false, false}},  // its lookup offers TKTH
        {"bk_02gtgt_nt", {false, true, false, true, false, true}},
        {"bk_03gtgt_nt", {false, true, false, false, true, true}},
        {"bk_02gtgt_nhom", {false, true, false, true, false, true}},
        {"bk_03gtgt_nhom", {false, true, false, false, true, true}},
    };
    // The assertion stops the test at an unknown program, since the variant is read right after
    // it. The six flags are compared as one vector, so a failure prints them all beside the
    // expected ones.
    for (const Expect& e : expects) {
        auto variant = consolidationVariant(e.program);
        ASSERT_TRUE(variant) << e.program;
        EXPECT_EQ(std::vector<bool>({variant->accounts, variant->customers, variant->lines,
                                     variant->sales, variant->purchases, variant->stamp}),
                  std::vector<bool>({e.variant.accounts, e.variant.customers, e.variant.lines,
                                     e.variant.sales, e.variant.purchases, e.variant.stamp}))
            << e.program;
    }
    // The general journal, the cash book and the statement run gather in their own ways.
    for (const char* other : {"so_nkc_nt", "so_quy_nt", "BCTC", ""})
        EXPECT_FALSE(consolidationVariant(other)) << other;
}

TEST_F(ConsolidationTest, AOneMonthRangeGivesTheMonthsTablesWithTheMonthStamped) {
    // One debit and one credit opening, so that a mix-up of the two columns would show.
    addRows(data(), "TK", kJan,
            {account("1111", "Tiền mặt", "500"), account("331", "Phải trả", "0", "500")});
    addRows(data(), "CTCT", kJan,
            {line("0001", "1111", "331", "70"), line("0002", "331", "1111", "20")});
    // No finding is due: the range has no later month to bring in new accounts, and the codes are
    // neither repeated nor blank.
    EXPECT_TRUE(gather(kJan, kJan, "bang_cdps_nt").empty());

    auto accounts = rowsByKey(work("TKTH"));
    // The count is asserted before the rows are looked up by code, so a missing row stops the test
    // here and not as a puzzling empty value below.
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts["1111"]["SDNO"], "500");
    EXPECT_EQ(accounts["331"]["SDCO"], "500");
    EXPECT_EQ(accounts["1111"]["TENTK"], vni("Tiền mặt"));
    EXPECT_EQ(column("CTCTTH", "soct"), (std::vector<std::string>{"0001", "0002"}));
    EXPECT_EQ(column("CTCTTH", "stno"), (std::vector<std::string>{"70", "20"}));
    // The stamp is read as the last field of the row and without trimming, unlike in column(): the
    // seven characters of 01/2024 are followed by three blanks.
    for (const auto& row : quvel::testing::allRows(work("CTCTTH")))
        EXPECT_EQ(row.values.back(), "01/2024   ");
    // Not in the variant: KHTH is left as it was.
    EXPECT_FALSE(fs::exists(work("KHTH")) && !quvel::testing::allRows(work("KHTH")).empty());
}

TEST_F(ConsolidationTest, LinesComeMonthAfterMonthInStoredOrderStampedOrNot) {
    // Voucher 0002 is stored before 0001. Sorting by number would put amount 2 ahead of 1, so the
    // expected 1, 2, 3, 4 holds only if the stored order is kept. February's 0001 repeats a
    // January number and must still come in as its own line.
    addRows(data(), "CTCT", kJan,
            {line("0002", "1111", "331", "1"), line("0001", "1111", "331", "2")});
    addRows(data(), "CTCT", kFeb, {line("0001", "1111", "331", "3")});
    addRows(data(), "CTCT", kMar, {line("0009", "1111", "331", "4")});
    gather(kJan, kMar, "socai_tonghop_nt");
    EXPECT_EQ(column("CTCTTH", "stno"), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(column("CTCTTH", "thang"),
              (std::vector<std::string>{"01/2024", "01/2024", "02/2024", "03/2024"}));

    gather(kFeb, kMar, "tim_sotien");  // a dates variant: no stamp, and the table emptied first
    EXPECT_EQ(column("CTCTTH", "stno"), (std::vector<std::string>{"3", "4"}));
    // The column is still in the table without a stamp, so two blank values come back, one for
    // each line, and not an empty vector.
    EXPECT_EQ(column("CTCTTH", "thang"), (std::vector<std::string>{"", ""}));
}

TEST_F(ConsolidationTest, InvoiceLinesAreGatheredLikeThePostingLines) {
    addRows(data(), "HDDR", kJan, {{{"sohd", "0000101"}, {"tienhang", "100"}}});
    addRows(data(), "HDDR", kFeb, {{{"sohd", "0000102"}, {"tienhang", "200"}}});
    // January gets no purchase invoice, so the purchases gathered over both months come to this
    // single row.
    addRows(data(), "HDDV", kFeb, {{{"sohd", "0000900"}, {"tienhang", "50"}}});
    gather(kJan, kFeb, "bk_02gtgt_nt");
    EXPECT_EQ(column("HDDRTH", "sohd"), (std::vector<std::string>{"0000101", "0000102"}));
    EXPECT_EQ(column("HDDRTH", "thang"), (std::vector<std::string>{"01/2024", "02/2024"}));
    // The second program takes the purchases and not the sales. The two sales rows below are those
    // of the first gathering, which shows that a table outside the variant is neither emptied nor
    // refilled.
    gather(kJan, kFeb, "bk_03gtgt_nhom");
    EXPECT_EQ(column("HDDVTH", "sohd"), (std::vector<std::string>{"0000900"}));
    EXPECT_EQ(column("HDDRTH", "sohd").size(), 2u);  // not in this variant: left as it was
}

TEST_F(ConsolidationTest, EachMonthShowsItsPassingNote) {
    gather(kJan, kMar, "bang_cdps_nt");
    // No rows are added by this test, yet three notes are due, because they count months and not
    // lines.
    ASSERT_EQ(prompter.notes().size(), 3u);
    // The middle note is taken, so its month is neither the first nor the last of the range.
    const auto& note = prompter.notes()[1];
    EXPECT_EQ(note.text,
              text::vni("Chöông trình ñang toång hôïp soá lieäu ñeán thaùng: ") + "02/2024");
    EXPECT_EQ(note.mode, 0);
    EXPECT_EQ(note.timeoutMs, 1000);
    EXPECT_EQ(note.x, 205);
    EXPECT_EQ(note.y, 160);
}

// The range opens on the first month's state: the first month's rows and openings stand, a row
// only a later month has comes in once, from the earliest month that has it, opened at 0.
TEST_F(ConsolidationTest, AccountsOfTheRangeOpenOnTheFirstMonth) {
    // The opening of 1111 is 500, 650 and 800 in the three months, so the figure in the work table
    // tells which month it was taken from. 1388 is in January alone.
    addRows(data(), "TK", kJan,
            {account("1111", "Tiền mặt", "500"), account("1388", "Phải thu khác", "40")});
    addRows(data(), "TK", kFeb,
            {account("1111", "Tiền mặt VND", "650"), account("2411", "XDCB", "0")});
    // 2411 is in February and March, and would come in twice if each later month were compared
    // with January only. 3388 is stored before 2412, which fixes the order of the findings below.
    addRows(data(), "TK", kMar,
            {account("1111", "Tiền mặt", "800"), account("2411", "XDCB", "0"),
             account("3388", "Phải trả khác", "0", "75"), account("2412", "Mua sắm", "9")});
    const auto findings = gather(kJan, kMar, "socai_chitiet_nt");

    auto accounts = rowsByKey(work("TKTH"));
    EXPECT_EQ(accounts.size(), 5u);
    EXPECT_EQ(accounts["1111"]["SDNO"], "500");             // the first month's opening
    EXPECT_EQ(accounts["1111"]["TENTK"], vni("Tiền mặt"));  // and name
    EXPECT_EQ(accounts["1388"]["SDNO"], "40");              // removed later, still there
    // 3388 opens with a credit of 75 and 2412 with a debit of 9 in March, and both must still
    // stand at 0 here, or their figures would be added to the range's opening.
    for (const char* later : {"2411", "3388", "2412"}) {
        EXPECT_EQ(accounts[later]["SDNO"], "0") << later;
        EXPECT_EQ(accounts[later]["SDCO"], "0") << later;
    }
    // Counts the stored rows, since rows keyed by code would hide a second row with the same code.
    EXPECT_EQ(column("TKTH", "sotk").size(), 5u);  // each once

    // Named: the later accounts whose own month opens them with a figure.
    ASSERT_EQ(findings.size(), 2u);
    // 2411 is a later account too, but its own month opens it at 0, so nothing was dropped and it
    // is not named. The other two follow March's stored order, not the order of their codes.
    EXPECT_EQ(findings[0].kind, Kind::LaterAccount);
    EXPECT_EQ(findings[0].code, "3388");
    EXPECT_EQ(findings[0].month, kMar);
    EXPECT_EQ(findings[0].credit, text::Decimal(75));
    EXPECT_EQ(findings[0].name, vni("Phải trả khác"));
    EXPECT_EQ(findings[1].code, "2412");
    EXPECT_EQ(findings[1].debit, text::Decimal(9));
}

TEST_F(ConsolidationTest, CustomersOfTheRangeOpenOnTheFirstMonth) {
    // KH01 opens at 300 in January and 900 in February. The 300 must stand, and the changed
    // opening is no finding, since the customer is already there in the first month.
    addRows(data(), "KHDM", kJan, {customer("KH01", "Cửa hàng Ánh Dương", "300")});
    addRows(data(), "KHDM", kFeb,
            {customer("KH01", "Cửa hàng Ánh Dương", "900"),
             customer("KH02", "Nhà sách Hồng Hà", "120", "30")});
    const auto findings = gather(kJan, kFeb, "chitiet_cn_nt");
    auto customers = rowsByKey(work("KHTH"));
    ASSERT_EQ(customers.size(), 2u);
    EXPECT_EQ(customers["KH01"]["SDNO131"], "300");
    EXPECT_EQ(customers["KH02"]["SDNO131"], "0");
    EXPECT_EQ(customers["KH02"]["SDCO331"], "0");
    EXPECT_EQ(customers["KH02"]["TENKH"], vni("Nhà sách Hồng Hà"));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, Kind::LaterCustomer);
    EXPECT_EQ(findings[0].code, "KH02");
    EXPECT_EQ(findings[0].month, kFeb);
    // The figures set to 0 in the work table are kept in the finding: 120 from sdno131 and 30 from
    // sdco331.
    EXPECT_EQ(findings[0].debit, text::Decimal(120));
    EXPECT_EQ(findings[0].credit, text::Decimal(30));
}

// Our rule: no opening counts twice and no row without a code comes in; each is named.
TEST_F(ConsolidationTest, DuplicateAndBlankCodesOfTheFirstMonthAreLeftOutAndNamed) {
    // Four rows of which two may come in. The second 1111 has the same opening as the first, so
    // taking both would turn 500 into 1000 in any sum over the table.
    addRows(data(), "TK", kJan,
            {account("1111", "Tiền mặt", "500"), account("1111", "Tiền mặt (2)", "500"),
             account("", "Không số", "70"), account("331", "Phải trả", "0", "500")});
    addRows(data(), "KHDM", kJan,
            {customer("KH01", "Ánh Dương", "10"), customer("KH01", "Ánh Dương 2", "10"),
             customer("", "Không mã", "5")});
    addRows(data(), "TK", kFeb,
            {account("", "Không số", "70")});  // a later blank: left out quietly
    const auto findings = gather(kJan, kFeb, "socai_chitiet_nt");

    auto accounts = rowsByKey(work("TKTH"));
    // Read from the stored rows, so a repeated 1111 or a row with a blank code would be seen here.
    EXPECT_EQ(column("TKTH", "sotk"), (std::vector<std::string>{"1111", "331"}));
    EXPECT_EQ(accounts["1111"]["TENTK"], vni("Tiền mặt"));  // the first row kept
    EXPECT_EQ(column("KHTH", "makh"), (std::vector<std::string>{"KH01"}));

    // Joins code and name with a bar, so the findings on blank codes begin with the bar and are
    // told apart by the name. The expected order is by kind first: the duplicates of accounts and
    // customers, then the blanks of both.
    std::vector<std::pair<Kind, std::string>> named;
    for (const auto& f : findings) named.emplace_back(f.kind, f.code + "|" + f.name);
    EXPECT_EQ(named, (std::vector<std::pair<Kind, std::string>>{
                         {Kind::DuplicateAccount, "1111|" + vni("Tiền mặt (2)")},
                         {Kind::DuplicateCustomer, "KH01|" + vni("Ánh Dương 2")},
                         {Kind::BlankAccount, "|" + vni("Không số")},
                         {Kind::BlankCustomer, "|" + vni("Không mã")},
                     }));
    EXPECT_EQ(findings[0].debit, text::Decimal(500));
    // February has a blank row of the same name, so the month shows that the finding belongs to
    // January's.
    EXPECT_EQ(findings[2].month, kJan);
}

TEST_F(ConsolidationTest, AWorkTableTheDataFolderLacksIsMade) {
    addRows(data(), "CTCT", kJan, {line("0001", "1111", "331", "5")});
    // Removing a file that is not there is no error, so the table is missing after this line in
    // either case, and the gathering has to make it before it can store the line.
    fs::remove(work("CTCTTH"));
    gather(kJan, kJan, "tim_doiung");
    EXPECT_EQ(column("CTCTTH", "stno"), (std::vector<std::string>{"5"}));
}

TEST_F(ConsolidationTest, AMissingMonthTableStopsTheGatheringWithItsName) {
    // January stays whole, so the gathering meets the missing table at its second month.
    fs::remove(data::periodFile(data(), "CTCT", kFeb));
    // Calls consolidate directly, because gather would record the expected failure as one of the
    // test's own.
    auto found = consolidate(data(), {kJan, kFeb}, *consolidationVariant("bang_cdps_nt"), prompter);
    ASSERT_FALSE(found);
    // The message has to hold the month's own table name, the stem followed by month and year, so
    // the user can tell which month is at fault.
    EXPECT_NE(found.message().find("CTCT022024"), std::string::npos) << found.message();
}

TEST_F(ConsolidationTest, TheRangeChartServesTheRangeDialogsLookups) {
    addRows(data(), "TK", kJan, {account("1111", "Tiền mặt"), account("1121", "Tiền gửi")});
    // The lookup reads the chart of the range, so the gathering has to fill it first.
    gather(kJan, kJan, "socai_tonghop_nt");
    // No account is named 112. The lookup must pass over 1111 and settle on 1121, the one that
    // begins with what was typed.
    auto found = shell::lookupInCatalog(monthRangeAccounts(data()), "112", {});
    ASSERT_TRUE(found) << found.message();
    EXPECT_EQ(text::trimRight(found->code), "1121");
    EXPECT_EQ(found->name, vni("Tiền gửi"));
}

TEST(RangeMonthStamp, IsTheMonthAndYearPaddedToTheField) {
    EXPECT_EQ(rangeMonthStamp({3, 2024}), "03/2024   ");
    // The width is tied to the constant of the table's definition, so the stamp and the field
    // cannot drift apart unnoticed.
    EXPECT_EQ(rangeMonthStamp({12, 1999}).size(), static_cast<size_t>(data::kRangeMonthWidth));
}

}  // namespace
}  // namespace quvel::ledger
