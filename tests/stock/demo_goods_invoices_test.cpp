// The demo month with goods invoices (quvel-dataset demo --goods-invoices), checked from its raw
// rows: every header's net amount, VAT, total and largest line's item as the header totals rule
// works them out from the lines (each line's discount rounded on its own; the largest amount at
// least 1; the first line in group-then-entry order reaching it), recomputed here; every sales
// line's stock figure (the opening, plus the purchases received on or before the invoice's date,
// minus the sales numbered up to the invoice's, the line itself left out when it is edited),
// summed here and asked of the invoices' table side; and what the demo promises of the month.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "platform/text/compare.h"
#include "platform/text/decimal.h"
#include "quvel-dataset/run_tool.h"
#include "stock/goods_invoices.h"
#include "stock/invoice_totals.h"
#include "stock/raw_rows.h"
#include "support/voucher_month.h"

namespace quvel::stock {
namespace {

namespace fs = std::filesystem;
using testing::hundredths;
using testing::roundedQuotient;
using testing::Row;
using testing::rowsOf;
using testing::VoucherMonth;
using testing::whole;

const data::Period kMonth{3, 2024};
constexpr int kInvoices = 30;

struct Totals {
    long long thanhtien = 0, thuegtgt = 0, tongcong = 0;
    std::string masp, tensp;
};

// Rounds n / d half away from zero, for any sign of n and d > 0.
long long rounded(long long n, long long d) {
    return n < 0 ? -roundedQuotient(-n, d) : roundedQuotient(n, d);
}

// The header totals of one invoice's lines (in physical order) at VAT rate `ts`.
Totals totalsOf(std::vector<const Row*> lines, long long ts) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Row* a, const Row* b) { return (*a)["manhom"] < (*b)["manhom"]; });
    long long gross = 0, discount = 0, largest = 1;
    for (const Row* line : lines) {
        const long long amount = whole((*line)["thanhtien"]);
        gross += amount;
        // ck in hundredths of a per cent.
        discount += rounded(amount * hundredths((*line)["ck"]), 10'000);
        largest = std::max(largest, amount);
    }
    Totals totals;
    totals.thanhtien = gross - discount;
    totals.thuegtgt = rounded(totals.thanhtien * ts, 100);
    totals.tongcong = totals.thanhtien + totals.thuegtgt;
    for (const Row* line : lines)
        if (whole((*line)["thanhtien"]) == largest) {
            totals.masp = (*line)["masp"];
            totals.tensp = (*line)["tensp"];
            break;
        }
    return totals;
}

struct SideFamilies {
    InvoiceSide side;
    const char* headers;
    const char* lines;
};
constexpr SideFamilies kSides[] = {{InvoiceSide::Purchase, "HHNK", "NKCT"},
                                   {InvoiceSide::Sales, "HHXK", "XKCT"}};

class DemoGoodsInvoicesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_month = new VoucherMonth(kMonth);
        std::ostringstream out, err;
        const int exit = dataset::runTool(
            {"demo", "--root", s_month->dataFolder().parent_path().string(), "--vouchers", "7",
             "--stock", "40", "--items", "12", "--goods-invoices", std::to_string(kInvoices)},
            out, err, dataset::builtInResources());
        ASSERT_EQ(exit, 0) << err.str();
    }
    static void TearDownTestSuite() {
        delete s_month;
        s_month = nullptr;
    }

    static std::vector<Row> rows(std::string_view family) { return rowsOf(s_month->file(family)); }

    // The lines of each invoice, in physical order.
    static std::map<std::string, std::vector<const Row*>> linesBy(const std::vector<Row>& lines) {
        std::map<std::string, std::vector<const Row*>> by;
        for (const Row& line : lines) by[line["sophieu"]].push_back(&line);
        return by;
    }

    static std::unique_ptr<GoodsInvoices> open(InvoiceSide side) {
        auto settings = readInvoiceSettings(s_month->dataFolder());
        EXPECT_TRUE(settings) << settings.message();
        if (!settings) return nullptr;
        auto opened = GoodsInvoices::open(s_month->dataFolder(), kMonth, side, *settings);
        EXPECT_TRUE(opened) << opened.message();
        return opened ? std::move(*opened) : nullptr;
    }

    static VoucherMonth* s_month;
};

VoucherMonth* DemoGoodsInvoicesTest::s_month = nullptr;

long long hundredthsOf(text::Decimal value) {
    EXPECT_EQ(static_cast<long long>(value.millionths() % 10'000), 0) << value.toFixed(6);
    return static_cast<long long>(value.millionths() / 10'000);
}

// Each stored header holds the totals of its lines, and the pure totals agree on the lines as
// the table side gives them.
TEST_F(DemoGoodsInvoicesTest, EveryHeaderHoldsTheTotalsOfItsLines) {
    for (const SideFamilies& s : kSides) {
        SCOPED_TRACE(s.headers);
        const std::vector<Row> headers = rows(s.headers), lines = rows(s.lines);
        auto by = linesBy(lines);
        std::unique_ptr<GoodsInvoices> invoices = open(s.side);
        ASSERT_TRUE(invoices);
        int discounted = 0, ties = 0;
        for (const Row& header : headers) {
            const std::string& sophieu = header["sophieu"];
            SCOPED_TRACE(sophieu);
            const long long ts = whole(header["ts"]);
            const Totals expected = totalsOf(by[sophieu], ts);
            EXPECT_EQ(whole(header["thanhtien"]), expected.thanhtien);
            EXPECT_EQ(whole(header["thuegtgt"]), expected.thuegtgt);
            EXPECT_EQ(whole(header["tongcong"]), expected.tongcong);
            EXPECT_EQ(header["masp"], expected.masp);
            EXPECT_EQ(header["tensp"], expected.tensp);

            const InvoiceTotals worked = invoiceTotals(invoices->linesOf(sophieu), ts);
            EXPECT_EQ(hundredthsOf(worked.thanhtien), 100 * expected.thanhtien);
            EXPECT_EQ(hundredthsOf(worked.thuegtgt), 100 * expected.thuegtgt);
            EXPECT_EQ(hundredthsOf(worked.tongcong), 100 * expected.tongcong);
            EXPECT_EQ(text::trimmed(worked.masp), expected.masp);

            long long gross = 0, largest = 0;
            std::set<std::string> largestGroups;
            for (const Row* line : by[sophieu]) {
                gross += whole((*line)["thanhtien"]);
                largest = std::max(largest, whole((*line)["thanhtien"]));
            }
            for (const Row* line : by[sophieu])
                if (whole((*line)["thanhtien"]) == largest) largestGroups.insert((*line)["manhom"]);
            discounted += expected.thanhtien < gross;
            // Two groups' lines of the largest amount, the higher group's entered first.
            if (largestGroups.size() > 1) {
                ++ties;
                for (const Row* line : by[sophieu])
                    if (whole((*line)["thanhtien"]) == largest) {
                        EXPECT_EQ((*line)["manhom"], *largestGroups.rbegin()) << "entered first";
                        break;
                    }
            }
        }
        EXPECT_GE(discounted, 3) << "invoices with a discount";
        EXPECT_GE(ties, 1) << "an invoice whose largest lines tie across groups";
        EXPECT_TRUE(invoices->close());
    }
}

// Every sales line's stock figure: as the edit form shows it (the line left out) and as a new
// line of its invoice would see it (every saved line counted).
TEST_F(DemoGoodsInvoicesTest, EverySalesLineHasTheStockFigureOfTheRule) {
    std::map<std::string, long long> opening;
    for (const Row& item : rows("NLDM")) opening[item["masp"]] = hundredths(item["slt"]);
    std::map<std::string, std::string> received, dated;
    for (const Row& header : rows("HHNK")) received[header["sophieu"]] = header["ngay"];
    for (const Row& header : rows("HHXK")) dated[header["sophieu"]] = header["ngay"];
    const std::vector<Row> purchases = rows("NKCT"), sales = rows("XKCT");
    ASSERT_FALSE(sales.empty());

    std::unique_ptr<GoodsInvoices> invoices = open(InvoiceSide::Sales);
    ASSERT_TRUE(invoices);
    ASSERT_EQ(invoices->lines().recordCount(), sales.size()) << "the demo leaves nothing to purge";
    int laterPurchase = 0, laterLowerSale = 0;
    for (const Row& line : sales) {
        const std::string& masp = line["masp"];
        const std::string& sophieu = line["sophieu"];
        const std::string& ngay = dated.at(sophieu);
        SCOPED_TRACE(sophieu + " " + masp);
        long long figure = opening.count(masp) ? opening.at(masp) : 0;
        for (const Row& bought : purchases) {
            if (bought["masp"] != masp) continue;
            if (received.at(bought["sophieu"]) <= ngay) {
                figure += hundredths(bought["soluong"]);
            } else {
                ++laterPurchase;
            }
        }
        for (const Row& sold : sales) {
            if (sold["masp"] != masp || sold.recno == line.recno) continue;
            if (sold["sophieu"] <= sophieu) {
                figure -= hundredths(sold["soluong"]);
                laterLowerSale += dated.at(sold["sophieu"]) > ngay;
            }
        }
        const long long quantity = hundredths(line["soluong"]);
        const std::optional<Date> date = Date::fromStored(ngay);
        ASSERT_TRUE(date);
        EXPECT_EQ(hundredthsOf(invoices->stockFigure(masp, *date, sophieu, line.recno)), figure)
            << "edited";
        EXPECT_EQ(hundredthsOf(invoices->stockFigure(masp, *date, sophieu)), figure - quantity)
            << "new line";
        EXPECT_LE(quantity, figure) << "no sales line takes more than its figure";
    }
    // The rule's two sides count: purchases received after a sale, and sales numbered lower but
    // dated later.
    EXPECT_GE(laterPurchase, 1);
    EXPECT_GE(laterLowerSale, 1);
    EXPECT_TRUE(invoices->close());
}

TEST_F(DemoGoodsInvoicesTest, TheMonthHasTheInvoicesTheDemoPromises) {
    const std::vector<Row> settings =
        rowsOf(table::resolveTableFile(s_month->dataFolder(), "BienChung.dbf"));
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0]["sdmayin_hd"], "C");

    std::map<std::string, std::string> partnerName;
    for (const Row& partner : rows("KHDM")) partnerName[partner["makh"]] = partner["tenkh"];
    std::map<std::string, const Row*> items;
    const std::vector<Row> catalog = rows("NLDM");
    for (const Row& item : catalog) items[item["masp"]] = &item;

    for (const SideFamilies& s : kSides) {
        SCOPED_TRACE(s.headers);
        const std::vector<Row> headers = rows(s.headers), lines = rows(s.lines);
        auto by = linesBy(lines);
        ASSERT_EQ(headers.size(), static_cast<size_t>(kInvoices));
        std::set<long long> rates;
        std::set<std::string> partners, days;
        for (size_t i = 0; i < headers.size(); ++i) {
            const Row& header = headers[i];
            const std::string& sophieu = header["sophieu"];
            char number[6];
            std::snprintf(number, sizeof number, "%05zu", i + 1);
            EXPECT_EQ(sophieu, number);
            rates.insert(whole(header["ts"]));
            partners.insert(header["makh"]);
            ASSERT_TRUE(partnerName.count(header["makh"])) << header["makh"];
            EXPECT_EQ(header["tenkh"], partnerName.at(header["makh"]));
            EXPECT_TRUE(header["ngay"].starts_with("202403")) << header["ngay"];
            days.insert(header["ngay"]);
            const std::vector<const Row*>& its = by[sophieu];
            EXPECT_GE(its.size(), 2u) << sophieu;
            EXPECT_LE(its.size(), 5u) << sophieu;
            std::set<std::string> different;
            for (const Row* line : its) different.insert((*line)["masp"]);
            EXPECT_EQ(different.size(), its.size()) << sophieu;
        }
        EXPECT_EQ(by.size(), headers.size()) << "every line belongs to a header";
        EXPECT_EQ(rates, (std::set<long long>{0, 5, 10}));
        EXPECT_GE(partners.size(), 3u);
        EXPECT_GE(days.size(), 15u) << "dates spread over the month";

        // Each line as its form works it out: the amount from the quantity and the price, the
        // weight from the item's grams per unit; the item's own name, unit and group.
        int weighed = 0;
        for (const Row& line : lines) {
            SCOPED_TRACE(line["sophieu"] + " " + line["masp"]);
            ASSERT_TRUE(items.count(line["masp"]));
            const Row& item = *items.at(line["masp"]);
            EXPECT_EQ(line["tensp"], item["tensp"]);
            EXPECT_EQ(line["dvt"], item["dvt"]);
            EXPECT_EQ(line["manhom"], item["manhom"]);
            const long long q = hundredths(line["soluong"]);
            EXPECT_GT(q, 0);
            EXPECT_EQ(whole(line["thanhtien"]), roundedQuotient(q * hundredths(line["dongia"]), 10'000));
            const long long kg = roundedQuotient(q * hundredths(item["cannang"]), 100'000);
            EXPECT_EQ(hundredths(line["trongluong"]), kg);
            weighed += kg > 0;
        }
        EXPECT_GT(weighed, 0);
    }
}

}  // namespace
}  // namespace quvel::stock
