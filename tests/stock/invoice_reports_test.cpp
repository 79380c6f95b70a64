// The invoice module's month reports run headless over tables written in the test: the sales
// invoice lists (DT_SOHD) by date and by customer with their date refusals, the gross profit
// (LAIGOP) and the invoice stock check (KQKT_INHD), each against sums the test works out from its
// own rows, and the reports read back from their PDFs.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "data/invoice_report_tables.h"
#include "data/stock_tables.h"
#include "platform/report/recording_report_service.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/decimal.h"
#include "platform/text/literal.h"
#include "shell/command_registry.h"
#include "shell/shell_context.h"
#include "stock/sales_invoice_list.h"
#include "support/headless_run.h"
#include "support/recording_frame.h"
#include "support/scripted_prompter.h"
#include "support/test_program_host.h"
#include "support/voucher_month.h"

namespace quvel::stock {
namespace {

namespace fs = std::filesystem;
using testing::Fields;
using text::Decimal;

// True for an empty `part` as well, so the expected texts have to be real words or figures.
bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A number as the table stores it, with `decimals` decimals: 12 -> "12.00".
std::string stored(Decimal value, int decimals) { return value.toFixed(decimals); }

// Base of the tests that run a report command over tables they fill themselves. GoogleTest builds
// a new fixture for every test, so the month starts afresh and rows added by one test do not reach
// another. The usual order is to add rows through m_month, call run(), then read the work table
// and the PDF back.
class InvoiceReportRun : public ::testing::Test {
  protected:
    // The folder above the month's data: it is what the headless run is given, and the PDF folder
    // is found in it.
    fs::path root() const { return m_month.dataFolder().parent_path(); }
    // Goes through resolveTableFile, so a test names a table as the program does and leaves
    // finding the actual file to the table layer.
    fs::path work(const char* name) const {
        return table::resolveTableFile(m_month.dataFolder(), name);
    }
    // `name` is the report's name without extension, for example "laigop" for PDF/laigop.pdf.
    fs::path pdf(const char* name) const { return root() / "PDF" / (std::string(name) + ".pdf"); }
    // Expects status 0 every time, so a date the report refuses or a month without data must also
    // end as a normal run. The check does not stop the test; the outcome is returned either way
    // for a look at its messages.
    testing::HeadlessOutcome run(std::vector<std::string> args) const {
        testing::HeadlessOutcome outcome = testing::runHeadless(root(), std::move(args));
        EXPECT_EQ(outcome.status, 0) << outcome.err << outcome.out;
        return outcome;
    }

    testing::VoucherMonth m_month;  // March 2024
};

// ---- The sales invoice lists ----

struct Invoice {
    // Doubles as the sohd of the stored row, so one number identifies the invoice in both fields.
    const char* sophieu;
    const char* ngay;  // YYYYMMDD
    const char* makh;
    const char* tenkh;
    long thanhtien, thuegtgt;
    const char* tensp;
};

// Written out of their sophieu order: the lists follow sophieu, not the rows' order.
const std::vector<Invoice> kInvoices{
    {"00003", "20240310", "KH01", "Cong ty An Phu", 1'000'000, 100'000, "Xi mang"},
    {"00001", "20240301", "KH02", "Cua hang Binh Minh", 2'000'000, 0, "Thep cuon"},
    {"00004", "20240331", "KH01", "Cong ty An Phu", 350'000, 35'000, "Cat vang"},
    {"00002", "20240305", "KH01", "Cong ty An Phu", 500'000, 50'000, "Gach the"},
};

// Stores kInvoices as sales headers before each test and works out from the same array what the
// lists must contain.
class SalesListRun : public InvoiceReportRun {
  protected:
    void SetUp() override {
        // Customer address, tax code, series and rate are the same on every invoice; what varies
        // is what selection, order and sums depend on.
        for (const Invoice& i : kInvoices)
            m_month.add("HHXK", {{{"sophieu", i.sophieu},
                                  {"ngay", i.ngay},
                                  {"sohd", i.sophieu},
                                  {"soseri", "AA/24P"},
                                  {"makh", i.makh},
                                  {"tenkh", i.tenkh},
                                  {"diachi", "Ha Noi"},
                                  {"mst", "0101234567"},
                                  {"ts", "10"},
                                  {"thanhtien", std::to_string(i.thanhtien)},
                                  {"thuegtgt", std::to_string(i.thuegtgt)},
                                  // a stale total: the list works tongcong out again
                                  {"tongcong", "1"},
                                  {"masp", "SP"},
                                  {"tensp", i.tensp}}});
    }
    // The test's own rows of the list: the invoices dated within the range (and of the
    // customer), in sophieu order, numbered from 1, with thanhtien + thuegtgt.
    static std::vector<std::string> expected(const char* from, const char* to,
                                             const char* makh = nullptr) {
        // Collecting by sophieu gives the list's order, since a map iterates in key order. Dates
        // written YYYYMMDD compare as text just as they do as dates, so both ends of the range are
        // tested on the strings. The pointers refer to the constant kInvoices and stay valid.
        std::map<std::string, const Invoice*> bySophieu;
        for (const Invoice& i : kInvoices)
            if (std::string(i.ngay) >= from && std::string(i.ngay) <= to &&
                (!makh || std::string(i.makh) == makh))
                bySophieu[i.sophieu] = &i;
        // Rows are joined with "/" as tableRows joins them. The first of the whole month is
        // "1/00001/20240301/KH02/2000000/0/2000000/Thep cuon"; a customer's list ends in a blank
        // item instead.
        std::vector<std::string> rows;
        for (const auto& [sophieu, i] : bySophieu)
            rows.push_back(
                std::to_string(rows.size() + 1) + "/" + sophieu + "/" + i->ngay + "/" + i->makh +
                "/" + std::to_string(i->thanhtien) + "/" + std::to_string(i->thuegtgt) + "/" +
                std::to_string(i->thanhtien + i->thuegtgt) + "/" + (makh ? "" : i->tensp));
        return rows;
    }
    // The columns stand in the order in which expected() joins its values; change the two
    // together.
    std::vector<std::string> listed() const {
        return testing::tableRows(
            work("DT_SOHD.DBF"),
            {"stt", "sophieu", "ngay", "makh", "thanhtien", "thuegtgt", "tongcong", "tensp"});
    }
    // The range last entered, as the settings table keeps it: one row, start and end joined by
    // "/".
    std::vector<std::string> remembered() const {
        return testing::tableRows(work("BienChung.dbf"), {"tungay", "denngay"});
    }
};

// Runs the list over the whole month, then over a shorter range that has to replace the first
// result.
TEST_F(SalesListRun, TheWholeMonthListsEveryInvoiceInNumberOrder) {
    const testing::HeadlessOutcome all =
        run({"doanhthu_sohd", "ngay1=01/03/2024", "ngay2=31/03/2024"});
    EXPECT_EQ(listed(), expected("20240301", "20240331"));
    // Guards against two empty lists agreeing with each other.
    EXPECT_EQ(listed().size(), kInvoices.size());
    // Typed as day/month/year, stored as YYYYMMDD.
    EXPECT_EQ(remembered(), std::vector<std::string>{"20240301/20240331"});
    // The other fields as the headers hold them.
    EXPECT_EQ(testing::tableRows(work("DT_SOHD.DBF"),
                                 {"sohd", "soseri", "tenkh", "diachi", "mst", "ts", "masp"})
                  .front(),
              "00001/AA/24P/Cua hang Binh Minh/Ha Noi/0101234567/10/SP");

    // Worked out from the test's rows and then pinned to a literal, because the PDF check below
    // needs the same sum in its printed form, "4.035.000".
    long total = 0;
    for (const Invoice& i : kInvoices) total += i.thanhtien + i.thuegtgt;
    ASSERT_EQ(total, 4'035'000);
    const std::string shown = testing::pdfText(pdf("doanhthu_sohd"), true);
    for (const char* part : {"BẢNG KÊ HÓA ĐƠN BÁN RA", "01/03/2024", "31/03/2024",
                             "Cua hang Binh Minh", "Thep cuon", "2.000.000", "4.035.000"})
        EXPECT_TRUE(has(shown, part)) << part << "\n" << shown;

    // A range within the month, both days included.
    run({"doanhthu_sohd", "ngay1=05/03/2024", "ngay2=10/03/2024"});
    // Invoices 00002 and 00003 lie exactly on the two end dates. They are numbered 1 and 2 again,
    // so the number counts listed rows and not invoices of the month.
    EXPECT_EQ(listed(), expected("20240305", "20240310"));
    EXPECT_EQ(listed().size(), 2u);
}

TEST_F(SalesListRun, TheCustomersListTakesOnlyTheirInvoicesWithoutTheItem) {
    run({"doanhthu_01kh", "ngay1=01/03/2024", "ngay2=31/03/2024", "makh1=KH01"});
    EXPECT_EQ(listed(), expected("20240301", "20240331", "KH01"));
    EXPECT_EQ(listed().size(), 3u);
    // Three rows with a blank code: the item is left out even though every stored header has masp
    // "SP".
    EXPECT_EQ(testing::tableRows(work("DT_SOHD.DBF"), {"masp"}), (std::vector<std::string>(3, "")));

    long total = 0;
    for (const Invoice& i : kInvoices)
        if (std::string(i.makh) == "KH01") total += i.thanhtien + i.thuegtgt;
    // 1,100,000 + 385,000 + 550,000, the invoices of KH01 with their VAT.
    ASSERT_EQ(total, 2'035'000);
    const std::string shown = testing::pdfText(pdf("doanhthu_01kh"), true);
    for (const char* part :
         {"BẢNG KÊ HÓA ĐƠN BÁN RA", "Cong ty An Phu", "0101234567", "1.100.000", "2.035.000"})
        EXPECT_TRUE(has(shown, part)) << part << "\n" << shown;
    // Invoice 00001 falls within the dates but belongs to KH02, so its customer must not appear.
    EXPECT_FALSE(has(shown, "Binh Minh")) << shown;
}

TEST_F(SalesListRun, AnInvoiceWithoutVatTotalsItsAmount) {
    // A range of one day picks out invoice 00001, which has no VAT. Its total must be 2000000 + 0
    // and not the stale 1 stored in the header.
    run({"doanhthu_sohd", "ngay1=01/03/2024", "ngay2=01/03/2024"});
    EXPECT_EQ(testing::tableRows(work("DT_SOHD.DBF"), {"thanhtien", "thuegtgt", "tongcong"}),
              std::vector<std::string>{"2000000/0/2000000"});
}

// The two outcomes differ in kind as well as in words: finding nothing is a message, a refused
// date is a note. The cases below refer to these constants by pointer.
const char* const kNoData = "message: Không có số liệu thỏa điều kiện!";
const char* const kDateNote = "note: Ngày không phù hợp với tháng hiện hành";

TEST_F(SalesListRun, DatesTheListsRefuseOrFindNothingFor) {
    // Each case gives the arguments, what the user is told and what becomes of an earlier list. A
    // refusal leaves that list alone, while a search that finds nothing has already emptied it.
    const struct {
        std::vector<std::string> args;
        const char* said;  // nullptr: nothing
        bool emptied;      // DT_SOHD emptied by the run, else left as the first run wrote it
    } cases[] = {
        // The working month's calendar month of another year: the list by date takes it and
        // finds nothing; the customer's list refuses it.
        {{"doanhthu_sohd", "ngay1=01/03/2023", "ngay2=31/03/2023"}, kNoData, true},
        {{"doanhthu_01kh", "ngay1=01/03/2023", "ngay2=31/03/2023", "makh1=KH01"}, kDateNote, false},
        // The start after the end: nothing qualifies.
        {{"doanhthu_sohd", "ngay1=31/03/2024", "ngay2=01/03/2024"}, kNoData, true},
        {{"doanhthu_01kh", "ngay1=31/03/2024", "ngay2=01/03/2024", "makh1=KH01"}, kNoData, true},
        // Another month, a blank date, a blank customer code.
        {{"doanhthu_sohd", "ngay1=01/03/2024", "ngay2=01/04/2024"}, kDateNote, false},
        {{"doanhthu_sohd", "ngay1=", "ngay2=31/03/2024"}, kDateNote, false},
        {{"doanhthu_01kh", "ngay1=01/03/2024", "ngay2=31/03/2024", "makh1="}, nullptr, false},
        // A customer without invoices.
        {{"doanhthu_01kh", "ngay1=01/03/2024", "ngay2=31/03/2024", "makh1=KH09"}, kNoData, true},
    };
    // The cases are independent of each other, because every pass first builds the full list
    // again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2]);
        // A full list of four rows beforehand makes an emptied table distinguishable from an
        // untouched one.
        run({"doanhthu_sohd", "ngay1=01/03/2024", "ngay2=31/03/2024"});
        ASSERT_EQ(listed().size(), kInvoices.size());
        // The run above left a PDF, which would otherwise be taken for the output of the case.
        fs::remove_all(root() / "PDF");

        const testing::HeadlessOutcome outcome = run(c.args);
        EXPECT_EQ(listed().size(), c.emptied ? 0u : kInvoices.size());
        // None of the cases may produce a report, whether refused or merely empty.
        EXPECT_FALSE(fs::exists(pdf(c.args[0].c_str())));
        // Compares pointers, not text: `c.said` has to be one of the two constants itself. With
        // nullptr neither matches, so neither text may appear.
        for (const char* said : {kNoData, kDateNote})
            EXPECT_EQ(has(outcome.out, said), c.said == said) << outcome.out;
        // The dates are remembered before they are tested.
        const std::string from = c.args[1].substr(6), to = c.args[2].substr(6);
        // "ngay1=" and "ngay2=" are six characters long, so substr(6) above leaves the typed date.
        // "31/03/2024" becomes "2024" + "03" + "31"; a blank date stays blank, since substr(6, 4)
        // on an empty string would throw.
        const auto storedDate = [](const std::string& typed) {
            return typed.empty() ? std::string()
                                 : typed.substr(6, 4) + typed.substr(3, 2) + typed.substr(0, 2);
        };
        // Holds for refused dates as well: a blank start with an end of 31 March is remembered as
        // "/20240331".
        EXPECT_EQ(remembered(), std::vector<std::string>{storedDate(from) + "/" + storedDate(to)});
    }
}

// The dialogs open on the day's date at each run, whatever was remembered, and the customer's
// on a blank code; the progress walks the listed invoices.
TEST_F(SalesListRun, TheDialogsStartFromTodayAndTheProgressNamesEachInvoice) {
    run({"doanhthu_sohd", "ngay1=01/03/2024", "ngay2=31/03/2024"});  // remembered dates

    // From here the commands run inside the test process, on the same data folder, so that the
    // dialogs and the progress can be observed.
    shell::Session session;
    session.ddata1 = m_month.dataFolder();
    session.drepo_inhd = root() / "DREPORT_inhd";
    session._th = "03";
    session._nm = "2024";
    testing::ScriptedPrompter prompter;
    testing::RecordingFrame frame;
    shell::CommandRegistry registry;
    // Fixes today at 20 March, a day that is neither remembered by the run above nor typed into a
    // dialog below.
    const FixedClock clock(Date(2024, 3, 20));
    shell::ShellContext context{session, prompter, frame, registry, clock};
    testing::TestProgramHost test(context);
    // The answers are used in the order in which dialogs open: first the list by date, then the
    // customer's.
    test.dialogs.then(testing::accept({{"ngay1", "02/03/2024"}, {"ngay2", "10/03/2024"}}));
    test.dialogs.then(
        testing::accept({{"ngay1", "01/03/2024"}, {"ngay2", "31/03/2024"}, {"makh1", "KH01"}}));
    ASSERT_TRUE(doanhthu_sohd(test.host));
    ASSERT_TRUE(doanhthu_01kh(test.host));

    // Asserted before the indexing below, which needs both dialogs to have been recorded.
    ASSERT_EQ(test.dialogs.opened.size(), 2u);
    EXPECT_EQ(test.dialogs.opened[0].dialog, "khoang_ngay");
    EXPECT_EQ(test.dialogs.opened[1].dialog, "khoang_ngay1_inhd");
    // These are the values shown at opening, before the scripted answer. The second dialog must
    // not offer the dates typed in the first, nor those the headless run remembered.
    for (const auto& opened : test.dialogs.opened) {
        EXPECT_EQ(opened.values.at("ngay1"), "20/03/2024");
        EXPECT_EQ(opened.values.at("ngay2"), "20/03/2024");
    }
    EXPECT_EQ(text::trimmed(test.dialogs.opened[1].values.at("makh1")), "");

    ASSERT_EQ(prompter.progresses().size(), 2u);
    const auto& first = *prompter.progresses()[0];
    // The upper end counts all four stored invoices, while the positions count the listed ones, so
    // here the progress stops at 2 of 4.
    EXPECT_EQ(first.upper, long(kInvoices.size()));
    EXPECT_EQ(first.positions, (std::vector<long>{1, 2}));
    const std::string lead =
        text::vni("Chöông trình ñang laäp baûng keâ xuaát haøng: tôùi hoùa ñôn soá ");
    // One message per listed invoice, in list order, with the date as day/month/year. Invoice
    // 00001 of 1 March lies before the range and is not named.
    EXPECT_EQ(first.messages,
              (std::vector<std::string>{lead + "00002" + text::vni(" ngaøy ") + "05/03/2024",
                                        lead + "00003" + text::vni(" ngaøy ") + "10/03/2024"}));
    // The customer's list covers the whole month and takes the three invoices of KH01.
    EXPECT_EQ(prompter.progresses()[1]->positions, (std::vector<long>{1, 2, 3}));

    ASSERT_EQ(test.reports.shown().size(), 2u);
    EXPECT_EQ(test.reports.shown()[0].name, "doanhthu_sohd");
    EXPECT_EQ(test.reports.shown()[1].name, "doanhthu_01kh");
    EXPECT_EQ(test.reports.shown()[1].mode, report::ShowMode::PreviewThenPrint);
}

// The list's copied fields take their type and width from the invoice header, so no header
// value is refused or cut on its way into DT_SOHD.
TEST(SalesListTable, CopiedFieldsAreTheHeadersOwn) {
    const table::RecordLayout& list = data::salesInvoiceListLayout();
    const table::RecordLayout& headers = data::goodsSalesInvoiceLayout();
    // stt is the list's own running number and has no counterpart in the header, so the loop below
    // starts at the second field.
    ASSERT_EQ(list.fields.front().name, "stt");
    for (size_t i = 1; i < list.fields.size(); ++i) {
        const table::FieldDef& field = list.fields[i];
        SCOPED_TRACE(field.name);
        const table::FieldDef* source = headers.field(field.name);
        // Every other field must exist in the header under the same name. Asserted, because the
        // next lines read through the pointer.
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(field.type, source->type);
        EXPECT_EQ(field.width, source->width);
        EXPECT_EQ(field.decimals, source->decimals);
    }
    // stt and fourteen copied fields. A field added to the list needs this count raised, and has
    // to match a header field of its name.
    EXPECT_EQ(list.fields.size(), 15u);
}

// ---- The gross profit and the invoice stock check ----

struct IssueLine {
    // One stored issue line. thanhtien is the cost and doanhso the sales, so the gross profit of
    // an item is the sum of doanhso less the sum of thanhtien.
    const char* masp;
    const char* ngay;                  // YYYYMMDD or blank
    long soluong, thanhtien, doanhso;  // doanhso 0: a note entered by hand
};

// Rounded half away from zero to two decimals, from the exact ratio: "11.11".
std::string percentOf(long part, long whole) {
    // Without sales there is no ratio, and the report shows 0.00 there; this also keeps the
    // divisions below away from zero.
    if (whole == 0) return "0.00";
    // Works in hundredths of a percent with whole numbers: 50 of 450 gives 500000 / 450 = 1111,
    // rest 50, which reads 11.11. The cast comes before the multiplication because long may have
    // only 32 bits.
    const long long scaled = static_cast<long long>(part) * 10000;
    long long hundredths = scaled / whole;
    const long long rest = scaled % whole;
    // Integer division cuts toward zero, so a rest of half the divisor or more moves the result
    // one step away from it, in the direction of the ratio's sign. For 2 of 3, 20000 / 3 is 6666
    // with rest 2, and 4 >= 3 makes it 6667.
    if (2 * std::llabs(rest) >= std::llabs(static_cast<long long>(whole)))
        hundredths += (scaled < 0) != (whole < 0) ? -1 : 1;
    char buffer[32];
    // The sign is written separately, since a value such as -33 hundredths has a whole part of 0,
    // which would lose the minus.
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", hundredths < 0 ? "-" : "",
                  std::llabs(hundredths) / 100, std::llabs(hundredths) % 100);
    return buffer;
}

// Checks the helper by itself against known figures, as the expected margins of the next test rest
// on it.
TEST(GrossMarginOracle, RoundsHalfAwayFromZero) {
    EXPECT_EQ(percentOf(50, 450), "11.11");
    EXPECT_EQ(percentOf(-100, 300), "-33.33");
    EXPECT_EQ(percentOf(1, 8), "12.50");
    EXPECT_EQ(percentOf(2, 3), "66.67");
    EXPECT_EQ(percentOf(-2, 3), "-66.67");
}

TEST_F(InvoiceReportRun, TheGrossProfitSumsEachItemsIssuesInCodeOrder) {
    // The catalog is stored out of code order, and the name of A has blanks around it that must be
    // gone from the result. D has no issues and so gets no row.
    m_month.add("NLDM", {{{"masp", "D"}, {"tensp", "Hang D"}, {"dvt", "cai"}},
                         {{"masp", "A"}, {"tensp", "  Hang A  "}, {"dvt", "kg"}},
                         {{"masp", "B"}, {"tensp", "Hang B"}, {"dvt", "m"}},
                         {{"masp", "C"}, {"tensp", "Hang C"}, {"dvt", "cai"}},
                         {{"masp", "E"}, {"tensp", "Hang E"}, {"dvt", "hop"}}});
    const std::vector<IssueLine> lines{
        {"A", "20240320", 3, 300, 450},  // from a sales invoice
        {"B", "20240301", 2, 200, 0},    // entered by hand only: no margin to measure
        {"A", "20240302", 1, 100, 0},    // by hand: its cost counts, no sales
        {"C", "20240305", 2, 180, 250}, {"C", "20240306", -2, -180, -250},  // a return: C sums to 0
        {"E", "", 4, 400, 300},          // sold at a loss; no date
        {"Z", "20240310", 9, 900, 999},  // an item the catalog lacks
    };
    for (const IssueLine& l : lines) {
        // Every line has the same sophieu and stt, so neither can serve to tell the issues apart
        // or to order them.
        Fields row{{"sophieu", "0001"},
                   {"stt", "1"},
                   {"masp", l.masp},
                   {"soluong", std::to_string(l.soluong)},
                   {"thanhtien", std::to_string(l.thanhtien)},
                   {"doanhso", std::to_string(l.doanhso)}};
        // A blank date is left out of the row altogether; the issue must be counted all the same.
        if (*l.ngay) row.emplace_back("ngay", l.ngay);
        m_month.add("NLXK", {row});
    }
    // The test's own sums per catalog item, in code order.
    const std::set<std::string> catalog{"A", "B", "C", "D", "E"};
    // Quantity, cost and sales per item, in that order. The map keeps the items in code order, and
    // a new entry starts at zeros.
    std::map<std::string, std::array<long, 3>> sums;
    for (const IssueLine& l : lines)
        if (catalog.contains(l.masp)) {
            auto& s = sums[l.masp];
            s[0] += l.soluong, s[1] += l.thanhtien, s[2] += l.doanhso;
        }
    std::vector<std::string> expected;
    for (const auto& [code, s] : sums) {
        // C comes to 2 - 2 = 0 and gets no row. The number is taken after this test, so E follows
        // B as 3 without a gap.
        if (s[0] <= 0) continue;
        expected.push_back(std::to_string(expected.size() + 1) + "/" + code + "/" +
                           std::to_string(s[0]) + ".00/" + std::to_string(s[1]) + "/" +
                           std::to_string(s[2]) + "/" + std::to_string(s[2] - s[1]) + "/" +
                           percentOf(s[2] - s[1], s[2]));
    }
    // Pins the computed rows to literals. The margin is measured on sales, not on cost: for A it
    // is 50 of 450, 11.11 %. B has no sales and shows 0.00 beside a loss of 200.
    ASSERT_EQ(expected,
              (std::vector<std::string>{"1/A/4.00/400/450/50/11.11", "2/B/2.00/200/0/-200/0.00",
                                        "3/E/4.00/400/300/-100/-33.33"}));

    run({"laigop"});
    EXPECT_EQ(testing::tableRows(work("LAIGOP.DBF"), {"stt", "masp", "soluong", "thanhtien",
                                                      "doanhso", "laigop", "tyle"}),
              expected);
    EXPECT_EQ(testing::tableRows(work("LAIGOP.DBF"), {"tensp", "dvt"}),
              (std::vector<std::string>{"Hang A/kg", "Hang B/m", "Hang E/hop"}));
    const std::string shown = testing::pdfText(pdf("laigop"), true);
    for (const char* part : {"BÁO CÁO LÃI GỘP", "Tháng 03 năm 2024", "Hang E", "-33,33", "11,11",
                             "-200", "1.000", "-250"})  // cost 1,000, sales 750: -250 in all
        EXPECT_TRUE(has(shown, part)) << part << "\n" << shown;
}

TEST_F(InvoiceReportRun, TheGrossProfitOfAMonthWithoutIssuesIsItsNote) {
    m_month.add("NLDM", {{{"masp", "A"}, {"tensp", "Hang A"}}});
    // A first run leaves rows, which the empty month's run clears.
    m_month.add("NLXK",
                {{{"sophieu", "0001"}, {"masp", "A"}, {"soluong", "1"}, {"thanhtien", "10"}}});
    run({"laigop"});
    // Proves that there is a row to clear, or the empty table after the next run would show
    // nothing.
    ASSERT_EQ(testing::tableRows(work("LAIGOP.DBF"), {"masp"}).size(), 1u);
    auto issues = table::Table::open(m_month.file("NLXK"), nullptr, table::OpenMode::ReadWrite);
    ASSERT_TRUE(issues);
    // Deletes every issue line of the month and then closes the table, so that the headless run
    // finds the deletions on disk.
    for ((*issues)->goTop(); !(*issues)->eof(); (*issues)->skip())
        ASSERT_TRUE((*issues)->deleteCurrent());
    ASSERT_TRUE((*issues)->close());
    fs::remove_all(root() / "PDF");

    // A month without issue lines: the user gets a note, the old rows go and no report appears.
    const testing::HeadlessOutcome empty = run({"laigop"});
    EXPECT_TRUE(has(empty.out, "note: Tháng 03/2024 chưa có số liệu xuất")) << empty.out;
    EXPECT_TRUE(testing::tableRows(work("LAIGOP.DBF"), {"masp"}).empty());
    EXPECT_FALSE(fs::exists(pdf("laigop")));

    // Issues that sum to nothing: no row and no report, without the note.
    m_month.add("NLXK",
                {{{"sophieu", "0002"}, {"masp", "A"}, {"soluong", "0"}, {"thanhtien", "0"}}});
    const testing::HeadlessOutcome none = run({"laigop"});
    // The note depends on whether issue lines exist, not on whether any item ends up with a row;
    // here a line exists with quantity 0.
    EXPECT_FALSE(has(none.out, "note:")) << none.out;
    EXPECT_TRUE(testing::tableRows(work("LAIGOP.DBF"), {"masp"}).empty());
    EXPECT_FALSE(fs::exists(pdf("laigop")));
}

// One catalog item with its group and its opening quantity `slt`. Each number in `purchases` and
// `sales` becomes an invoice line of its own, so an empty list means no line at all, unlike {0}.
struct StockCase {
    const char* masp;
    const char* manhom;
    long slt;
    std::vector<long> purchases, sales;
};

TEST_F(InvoiceReportRun, TheInvoiceStockCheckListsShortItemsOfQuantityGroups) {
    {
        // The month may come without the group table, so it is created when absent. The table is
        // opened, filled and closed within this block, before any run reads it.
        const fs::path file = work("NHOMDM_HH.DBF");
        if (!fs::exists(file)) ASSERT_TRUE(table::Table::create(file, data::stockGroupLayout()));
        auto groups =
            table::Table::open(file, &data::stockGroupLayout(), table::OpenMode::ReadWrite);
        ASSERT_TRUE(groups);
        // Two groups that differ in maxl: the check reports items of the "C" group and passes over
        // those of the "K" group.
        for (const auto& [code, maxl] : {std::pair{"C1", "C"}, std::pair{"K1", "K"}}) {
            ASSERT_TRUE((*groups)->append());
            ASSERT_TRUE((*groups)->replace("manhom", code));
            ASSERT_TRUE((*groups)->replace("maxl", maxl));
        }
        ASSERT_TRUE((*groups)->close());
    }
    const std::vector<StockCase> cases{
        {"A", "C1", 5, {0}, {6}},        // 5 + 0 - 6 in a quantity group: reported with -1
        {"B", "K1", 5, {0}, {6}},        // the same in a group without quantities
        {"C", "C1", 5, {1}, {6}},        // a closing of exactly 0
        {"D", "C1", 0, {4}, {4}},        // sold before the purchase that covers it
        {"E", "ZZ", 0, {}, {3}},         // a group the table lacks
        {"F", "C1", 2, {1, 1}, {3, 2}},  // several lines each: 2 + 2 - 5
        {"G", "C1", 0, {}, {}},          // nothing moved
    };
    // All sales lines go on invoice 00001 and all purchase lines on 00002, so the dates of these
    // two headers apply to every item.
    for (const StockCase& c : cases) {
        m_month.add("NLDM", {{{"masp", c.masp},
                              {"tensp", std::string("Hang ") + c.masp},
                              {"dvt", "cai"},
                              {"manhom", c.manhom},
                              {"slt", std::to_string(c.slt)}}});
        for (const long q : c.sales)
            m_month.add("XKCT",
                        {{{"sophieu", "00001"}, {"masp", c.masp}, {"soluong", std::to_string(q)}}});
        for (const long q : c.purchases)
            m_month.add("NKCT",
                        {{{"sophieu", "00002"}, {"masp", c.masp}, {"soluong", std::to_string(q)}}});
    }
    m_month.add("XKCT", {{{"sophieu", "00001"}, {"masp", "Q"}, {"soluong", "7"}}});  // no item
    // The sale is dated 2 March and the purchase 20 March. D therefore goes short in between yet
    // closes at 0, and must not be reported: the check looks at the month's closing quantity.
    m_month.add("HHXK", {{{"sophieu", "00001"}, {"ngay", "20240302"}}});
    m_month.add("HHNK", {{{"sophieu", "00002"}, {"ngay", "20240320"}}});

    std::vector<std::string> expected;
    for (const StockCase& c : cases) {
        // Opening plus purchases less sales, over all lines of the item: F gives 2 + 2 - 5 = -1.
        long closing = c.slt, in = 0, out = 0;
        for (const long q : c.purchases) in += q;
        for (const long q : c.sales) out += q;
        closing += in - out;
        // Both conditions are needed. B closes at -1 too but is in K1, E closes at -3 in a group
        // the table lacks, and C closes at exactly 0, which is enough.
        if (closing >= 0 || std::string(c.manhom) != "C1") continue;
        expected.push_back(std::to_string(expected.size() + 1) + "/" + c.masp + "/" +
                           stored(c.slt, 2) + "/" + stored(in, 2) + "/" + stored(out, 2) + "/" +
                           stored(closing, 2));
    }
    // Of the seven items two remain, numbered without gaps in code order.
    ASSERT_EQ(expected,
              (std::vector<std::string>{"1/A/5.00/0.00/6.00/-1.00", "2/F/2.00/2.00/5.00/-1.00"}));

    const testing::HeadlessOutcome checked = run({"kiemtra_inhd"});
    EXPECT_EQ(
        testing::tableRows(work("KQKT_INHD.DBF"), {"stt", "masp", "sltdk", "sln", "slx", "sltlk"}),
        expected);
    // Both rows carry the same finding, stored as VNI; the PDF check below looks for it in UTF-8.
    EXPECT_EQ(testing::tableRows(work("KQKT_INHD.DBF"), {"kqkt"}),
              std::vector<std::string>(2, text::vni("Soá löôïng toàn khoâng ñuû ñeå xuaát!")));
    EXPECT_TRUE(has(checked.out, "note: Chương trình đã kiểm lại số liệu xong! ")) << checked.out;
    const std::string shown = testing::pdfText(pdf("kqkt_inhd"), true);
    for (const char* part : {"KẾT QUẢ KIỂM TRA SỐ LƯỢNG TỒN THEO HÓA ĐƠN", "Hang F", "-1,00",
                             "Số lượng tồn không đủ để xuất!"})
        EXPECT_TRUE(has(shown, part)) << part << "\n" << shown;
    // B is as short as A, so its absence shows that the group decided.
    EXPECT_FALSE(has(shown, "Hang B")) << shown;

    // Bought enough: no failing item, no report, the closing note all the same.
    m_month.add("NKCT", {{{"sophieu", "00003"}, {"masp", "A"}, {"soluong", "1"}},
                         {{"sophieu", "00003"}, {"masp", "F"}, {"soluong", "1"}}});
    // The first check left a report behind, which would hide that the second one writes none.
    fs::remove_all(root() / "PDF");
    const testing::HeadlessOutcome clean = run({"kiemtra_inhd"});
    // One more of each brings A to 5 + 1 - 6 = 0 and F to 2 + 3 - 5 = 0, so the two earlier rows
    // must be gone.
    EXPECT_TRUE(testing::tableRows(work("KQKT_INHD.DBF"), {"masp"}).empty());
    EXPECT_FALSE(fs::exists(pdf("kqkt_inhd")));
    EXPECT_TRUE(has(clean.out, "note: Chương trình đã kiểm lại số liệu xong! ")) << clean.out;
}

}  // namespace
}  // namespace quvel::stock
