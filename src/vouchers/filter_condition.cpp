/*
 * Turns the dialog's values into one predicate over voucher header rows. Header criteria compare
 * the row's raw field bytes or its parsed amount when the predicate runs. Criteria on posting
 * lines, invoice lines and tax codes are answered while building: a walk collects the passing
 * voucher numbers or customer codes in a set, and the predicate only looks the row up there, so
 * later changes to those tables are not seen until the next build. The walks move the list's
 * tables, which followCurrent() puts back at the end.
 */
#include "vouchers/filter_condition.h"

#include <cstdio>
#include <memory>
#include <set>

#include "platform/text/compare.h"
#include "shell/voucher_number_bound.h"

namespace quvel::vouchers {

namespace {

using table::RecordView;
using NumberSet = std::set<std::string>;

constexpr int kCustomerWidth = 15;
constexpr int kAccountWidth = 8;
constexpr int kInvoiceWidth = 7;
constexpr int kTaxCodeWidth = 16;

bool given(const std::string& value) { return !text::trimmed(value).empty(); }

// Both ends are included, and the padded texts compare character by character. With width 8,
// "1111" lies between "111" and "112", but "1121" does not: after "112" the bound has a blank,
// which sorts before "1".
bool between(const std::string& value, const std::string& low, const std::string& high, int width) {
    const std::string padded = text::padRight(value, width);
    return text::padRight(low, width) <= padded && padded <= text::padRight(high, width);
}

// A date as a date field stores it, YYYYMMDD, which orders as the dates do.
std::string storedDate(const Date& date) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", date.year(), date.month(), date.day());
    return buffer;
}

// The numbers of the kind's vouchers that have a row in `table` passing `test`; the table's
// own filter is lifted for the walk and the list shows its current voucher again after it.
template <typename Test>
NumberSet numbersWithRow(table::Table& rows, std::string_view numberField, Test test) {
    NumberSet numbers;
    const std::string blank(4, ' ');
    rows.setFilter({});
    for (rows.goTop(); !rows.eof(); rows.skip(1)) {
        const std::string number = rows.getString(numberField);
        // One passing row is enough for a voucher, so its further rows skip the test; rows with a
        // blank number are left out.
        if (number != blank && !numbers.contains(number) && test(rows)) numbers.insert(number);
    }
    return numbers;
}

}  // namespace

FilterKind filterKind(data::VoucherKind kind) {
    using data::VoucherKind;
    switch (kind) {
        case VoucherKind::PT:
        case VoucherKind::BC: return {false, true};
        case VoucherKind::PC: return {true, true};
        case VoucherKind::BN: return {true, false};
        case VoucherKind::BT: return {false, false};
        case VoucherKind::MT: return {true, false};
        // PK leaves the switch and shares the answer below, which also covers a value outside the
        // enumeration.
        case VoucherKind::PK: break;
    }
    return {true, true};
}

Result<FilterCondition> buildFilter(VoucherList& list, const FilterValues& v) {
    const std::string numberField(list.numberField());
    const FilterKind kind = filterKind(list.kind().kind);
    std::vector<table::RowPredicate> tests;

    // The header tests first, so the line tests read only what they must.
    if (given(v.sophieu1) && given(v.sophieu2)) {
        // A range counts when both ends are filled; with one end alone no test is added.
        // rangeWarning() passes the numbers through the same bound function.
        const std::string low = shell::voucherNumberBound(v.sophieu1), high = shell::voucherNumberBound(v.sophieu2);
        tests.push_back([numberField, low, high](const RecordView& row) {
            return between(std::string(row.raw(numberField)), low, high, 4);
        });
    }
    if (!v.ngay1.isBlank() && !v.ngay2.isBlank())
        tests.push_back([low = storedDate(v.ngay1), high = storedDate(v.ngay2)](
                            const RecordView& row) {
            const std::string_view date = row.raw("ngay");
            return text::trimmed(date) != "" && low <= date && date <= high;
        });
    if (given(v.makh1) && given(v.makh2))
        tests.push_back([low = v.makh1, high = v.makh2](const RecordView& row) {
            return between(std::string(row.raw("makh")), low, high, kCustomerWidth);
        });
    // Zero means not given, so a range that starts or ends at 0 adds no test.
    if (!v.sotien1.isZero() && !v.sotien2.isZero())
        tests.push_back([low = v.sotien1, high = v.sotien2](const RecordView& row) {
            // An amount that does not parse fails the test instead of counting as zero.
            const auto total = text::Decimal::parse(text::trimmed(row.raw("sotien")));
            return total && low <= *total && *total <= high;
        });

    // The set sits behind a shared pointer, so copying the predicate copies a pointer and not the
    // numbers.
    auto byNumber = [numberField](NumberSet numbers) {
        auto shared = std::make_shared<const NumberSet>(std::move(numbers));
        return [numberField, shared](const RecordView& row) {
            return shared->contains(std::string(row.raw(numberField)));
        };
    };
    table::Table& lines = list.ctct();
    table::Table* invoices = list.ctcthd();
    if (given(v.sotk1) && given(v.sotk2)) {  // CMTK
        const char* side = kind.debitAccount ? "tkno" : "tkco";
        tests.push_back(byNumber(numbersWithRow(lines, numberField, [&](table::Table& row) {
            return between(row.getString(side), v.sotk1, v.sotk2, kAccountWidth);
        })));
    }
    // The account, invoice, goods-group and line-customer criteria each build their own set, so
    // different rows of one voucher may satisfy them.
    if (invoices && given(v.sohd1) && given(v.sohd2))  // CMHD
        tests.push_back(byNumber(numbersWithRow(*invoices, numberField, [&](table::Table& row) {
            return between(row.getString("sohd"), v.sohd1, v.sohd2, kInvoiceWidth);
        })));
    if (invoices && given(v.manhom1)) {  // CMNHOM
        const std::string group = text::padRight(v.manhom1, kCustomerWidth);
        tests.push_back(byNumber(numbersWithRow(*invoices, numberField, [&](table::Table& row) {
            return text::padRight(row.getString("manhom"), kCustomerWidth) == group;
        })));
    }
    if (given(v.mst1)) {
        // The customers whose tax code is the typed one in all sixteen characters.
        NumberSet customers;
        const std::string code = text::padRight(v.mst1, kTaxCodeWidth);
        table::Table& kh = list.kh();
        for (kh.goTop(); !kh.eof(); kh.skip(1))
            if (text::padRight(kh.getString("mst"), kTaxCodeWidth) == code)
                customers.insert(text::padRight(kh.getString("makh"), kCustomerWidth));
        // If no customer has the code the set stays empty: the criterion still counts and then no
        // row passes.
        auto shared = std::make_shared<const NumberSet>(std::move(customers));
        tests.push_back([shared](const RecordView& row) {
            return shared->contains(text::padRight(row.raw("makh"), kCustomerWidth));
        });
    }
    if (kind.customerOnLines && given(v.makh3)) {  // CMKH
        const std::string customer = text::padRight(v.makh3, kCustomerWidth);
        tests.push_back(byNumber(numbersWithRow(lines, numberField, [&](table::Table& row) {
            return text::padRight(row.getString("makh"), kCustomerWidth) == customer;
        })));
    }
    list.followCurrent();

    FilterCondition condition;
    // Counted before the next statement moves the vector away.
    condition.criteria = static_cast<int>(tests.size());
    condition.test = [tests = std::move(tests)](const RecordView& row) {
        // With no tests the loop falls through and every row passes; otherwise the first failing
        // test ends it.
        for (const auto& test : tests)
            if (!test(row)) return false;
        return true;
    };
    return condition;
}

}  // namespace quvel::vouchers
