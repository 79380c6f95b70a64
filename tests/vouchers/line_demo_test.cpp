// The demo month of quvel-dataset, walked voucher by voucher against the invariants of the
// voucher tables.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "data/voucher_kind.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "quvel-dataset/run_tool.h"
#include "support/voucher_month.h"

namespace quvel::vouchers {
namespace {

using testing::VoucherMonth;
using text::Decimal;

// One voucher's header as stored, together with totals built up from its lines and invoices. The
// two halves are gathered in separate passes and compared at the end.
struct Header {
    const data::VoucherKindInfo* kind = nullptr;
    std::string number;
    std::string date;
    Decimal sotien, sotiennt, tienhang, thuevat, tongcong, ks;
    std::string dvnt;
    // Running sums from the line and invoice tables, to be matched with the stored amounts above.
    Decimal lines, foreignLines, goods, vat;
    // Three blanks are what the header's dvnt must hold when no line has a foreign amount. The
    // field is compared untrimmed, so the width matters.
    std::string lastCurrency = "   ";
    // Number of invoices whose goods and VAT do not add up to zero.
    int counted = 0;
    Decimal postedVat;  // the lines on 33311 (credit) and 133 (debit)
};

// The kind whose number field is the only filled one of `fields`; null when not exactly one.
const data::VoucherKindInfo* onlyKind(table::Table& rows, const std::vector<std::string>& fields) {
    const data::VoucherKindInfo* found = nullptr;
    int filled = 0;
    for (const auto& field : fields)
        if (!text::trimmed(rows.getString(field)).empty()) {
            // A second filled field overwrites found, which does no harm because the result is
            // used only when filled is 1.
            ++filled;
            found = data::findKindByNumberField(field);
        }
    return filled == 1 ? found : nullptr;
}

// Records a failure and returns null when the table does not open, so callers assert on the
// pointer before using it.
std::unique_ptr<table::Table> open(const VoucherMonth& month, std::string_view family) {
    auto opened = table::Table::open(month.file(family));
    EXPECT_TRUE(opened.isOk()) << opened.message();
    return opened ? std::move(*opened) : nullptr;
}

TEST(DemoMonth, EveryVoucherKeepsTheInvariantsOfTheVoucherTables) {
    VoucherMonth month;  // working month 03/2024, closing day 31
    std::ostringstream out, err;
    const auto root = month.dataFolder().parent_path();
    // The tool is given the folder above the month's data folder as its root, and the voucher
    // count that the header pass checks later.
    ASSERT_EQ(dataset::runTool({"demo", "--root", root.string(), "--vouchers", "2000"}, out, err,
                               dataset::builtInResources()),
              dataset::kExitOk)
        << err.str();

    // Numbers have to be unique only within a kind, hence the pair as key.
    std::map<std::pair<std::string, std::string>, Header> headers;  // (kind, number)
    auto ct = open(month, "CT");
    ASSERT_TRUE(ct);
    const auto numberFields = data::voucherNumberFields();
    for (ct->goTop(); !ct->eof(); ct->skip(1)) {
        const auto* kind = onlyKind(*ct, numberFields);
        ASSERT_NE(kind, nullptr) << "row " << ct->recno();
        Header h;
        h.kind = kind;
        h.number = ct->getString(kind->numberField);
        ASSERT_EQ(h.number.size(), 4u);
        ASSERT_EQ(h.number.find_first_not_of("0123456789"), std::string::npos) << h.number;
        h.date = ct->getString("ngay");
        // Dates read as year, month and day without separators, so the first six characters give
        // March 2024.
        ASSERT_EQ(h.date.substr(0, 6), "202403");
        h.sotien = ct->getNumber("sotien");
        h.sotiennt = ct->getNumber("sotiennt");
        h.tienhang = ct->getNumber("tienhang");
        h.thuevat = ct->getNumber("thuevat");
        h.tongcong = ct->getNumber("tongcong");
        h.ks = ct->getNumber("ks");
        h.dvnt = ct->getString("dvnt");
        // emplace reports false when the key is already present, which exposes a repeated number.
        ASSERT_TRUE(headers.emplace(std::pair{std::string(kind->code), h.number}, h).second)
            << "number given twice: " << kind->code << " " << h.number;
    }
    EXPECT_EQ(headers.size(), 2000u);

    std::set<std::string> kindsWithForeignLines;
    auto ctct = open(month, "CTCT");
    ASSERT_TRUE(ctct);
    for (ctct->goTop(); !ctct->eof(); ctct->skip(1)) {
        const auto* kind = onlyKind(*ctct, numberFields);
        ASSERT_NE(kind, nullptr);
        // The number is looked up untrimmed, which works because header numbers were checked to be
        // exactly four digits. A line without a header fails here.
        auto found = headers.find({std::string(kind->code), ctct->getString(kind->numberField)});
        ASSERT_NE(found, headers.end());
        Header& h = found->second;
        EXPECT_EQ(ctct->getNumber("stno"), ctct->getNumber("stco"));
        EXPECT_EQ(ctct->getNumber("stnont"), ctct->getNumber("stcont"));
        EXPECT_EQ(ctct->getString("loaict"), kind->lineCode);
        EXPECT_EQ(ctct->getString("soct"), h.number);
        EXPECT_EQ(ctct->getString("ngayct"), h.date);
        EXPECT_EQ(ctct->getString("sapxep"), kind->sortCode);
        h.lines += ctct->getNumber("stco");
        // Prefixes are matched so that sub-accounts count too. A line that meets both conditions
        // is added once, and the debit amount serves for either side because it was checked to
        // equal the credit.
        if (text::trimmed(ctct->getString("tkco")).starts_with("33311") ||
            text::trimmed(ctct->getString("tkno")).starts_with("133"))
            h.postedVat += ctct->getNumber("stno");
        h.foreignLines += ctct->getNumber("stcont");
        // Rows are visited in table order, so the last line with a foreign amount decides the
        // currency. A currency on a line without such an amount is ignored.
        if (!ctct->getNumber("stnont").isZero()) {
            h.lastCurrency = ctct->getString("dvnt");
            kindsWithForeignLines.insert(std::string(kind->code));
        }
    }
    // Each of the seven kinds must have at least one line with a foreign amount.
    EXPECT_EQ(kindsWithForeignLines.size(), 7u);

    for (auto table : {data::InvoiceTable::Sales, data::InvoiceTable::Purchase}) {
        auto invoices = open(month, data::invoiceTableStem(table));
        ASSERT_TRUE(invoices);
        const auto links = data::invoiceLinkFields(table);
        for (invoices->goTop(); !invoices->eof(); invoices->skip(1)) {
            const auto* kind = onlyKind(*invoices, links);
            ASSERT_NE(kind, nullptr);
            // Also proves that the invoice sits in the table meant for its kind.
            EXPECT_EQ(kind->invoiceTable, table);
            auto found =
                headers.find({std::string(kind->code), invoices->getString(kind->numberField)});
            ASSERT_NE(found, headers.end());
            Header& h = found->second;
            EXPECT_EQ(invoices->getString("loaict"), kind->lineCode);
            EXPECT_EQ(invoices->getString("soct"), h.number);
            EXPECT_EQ(invoices->getString("ngayct"), h.date);
            const Decimal total = invoices->getNumber("tienhang") + invoices->getNumber("thuevat");
            EXPECT_EQ(invoices->getNumber("tongcong"), total);
            h.goods += invoices->getNumber("tienhang");
            h.vat += invoices->getNumber("thuevat");
            // Adds 1 or 0; goods of 100 with VAT of -100 would add nothing.
            h.counted += !total.isZero();
        }
    }

    for (const auto& [key, h] : headers) {
        SCOPED_TRACE(key.first + " " + key.second);
        EXPECT_FALSE(h.lines.isZero());
        EXPECT_EQ(h.sotien, h.lines);
        EXPECT_EQ(h.sotiennt, h.foreignLines);
        EXPECT_EQ(h.dvnt, h.lastCurrency);
        EXPECT_EQ(h.tienhang, h.goods);
        EXPECT_EQ(h.thuevat, h.vat);
        EXPECT_EQ(h.tongcong, h.goods + h.vat);
        const Decimal invoices = h.goods + h.vat;
        // Signs are ignored, so lines of -500 agree with invoices of 500. A voucher whose invoices
        // total zero is never a mismatch, whatever its lines come to.
        const bool mismatch = !invoices.isZero() && invoices.abs() != h.lines.abs();
        EXPECT_EQ(h.ks, Decimal(mismatch ? 1 : 0));
        // A voucher has invoices when it posts VAT, and their VAT is what it posts.
        EXPECT_EQ(h.counted > 0, !h.postedVat.isZero());
        // Only kinds that have an invoice table may carry counted invoices.
        if (h.counted > 0) EXPECT_NE(h.kind->invoiceTable, data::InvoiceTable::None);
        EXPECT_EQ(h.vat, h.postedVat);
    }
}

}  // namespace
}  // namespace quvel::vouchers
