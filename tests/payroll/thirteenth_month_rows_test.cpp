// The 13th-month step over the history rows of a run: the qualifying employee's last row takes
// the amounts (its luong13, the month's paid 13th-month pay, replaced by the computed pay) and
// gives a luong13 row; an employee whose last month with pay is before the range's end, or who
// has no month with pay, keeps the rows as they were and has no luong13 row; the luong13 rows
// are numbered over the qualifying employees only.
#include <gtest/gtest.h>

#include "payroll/thirteenth_month_rows.h"
#include "platform/table/row_value.h"

namespace quvel::payroll {
namespace {

using text::Decimal;

RangePayRow historyRow(const RangeEmployee& employee, const char* thang, long long luongnc,
                       long long luong13, long long sothang_lk) {
    RangePayRow row;
    row.manv = employee.manv;
    row.honv = employee.honv;
    row.tennv = employee.tennv;
    row.machucvu = employee.machucvu;
    row.mabophan = employee.mabophan;
    row.thang = thang;
    row.sothang_lv = 1;
    row.sothang_lk = sothang_lk;
    for (size_t i = 0; i < data::kSummedPayFields.size(); ++i) {
        const std::string_view field = data::kSummedPayFields[i];
        if (field == "luongnc") row.sums[i] = luongnc;
        if (field == "luong13") row.sums[i] = luong13;
        if (field == "tongcong") row.sums[i] = luongnc + luong13;
    }
    return row;
}

RangeEmployee employee(const char* manv, const char* tennv) {
    RangeEmployee e;
    e.manv = manv;
    e.honv = "Nguyen Van";
    e.tennv = tennv;
    e.machucvu = "NV";
    e.mabophan = "01";
    return e;
}

TEST(ThirteenthMonthRows, OnlyTheEmployeesPaidInTheLastMonthGetAmountsOnTheirLastRow) {
    const data::Period end{12, 2024};
    const RangeEmployee left = employee("NV01", "An"), stays = employee("NV02", "Binh"),
                        never = employee("NV03", "Cuong"), joined = employee("NV04", "Dung");
    std::vector<EmployeeHistory> histories{
        {&left, {historyRow(left, "10/2024", 4'000'000, 0, 30), historyRow(left, "11/2024", 4'000'000, 0, 31)}},
        {&stays, {historyRow(stays, "11/2024", 6'000'000, 0, 23),
                  historyRow(stays, "12/2024", 6'000'001, 250'000, 24)}},
        {&never, {}},
        {&joined, {historyRow(joined, "12/2024", 3'000'000, 0, 1)}},
    };
    const std::vector<EmployeeHistory> before = histories;
    std::vector<std::string> told;
    const std::vector<ThirteenthMonthRow> amounts = applyThirteenthMonth(
        histories, end, [&](long position, std::string_view code) {
            told.push_back(std::to_string(position) + std::string(code));
        });
    EXPECT_EQ(told, (std::vector<std::string>{"1NV01", "2NV02", "3NV03", "4NV04"}));

    ASSERT_EQ(amounts.size(), 2u);
    // NV02: 12,000,001 over 2 months is 6,000,000.5, so 6,000,001; 24 months give 1.2 and
    // 200,000; 6,000,001 x 1.2 = 7,200,001.2.
    EXPECT_EQ(amounts[0].stt, 1);
    EXPECT_EQ(amounts[0].manv, "NV02");
    EXPECT_EQ(amounts[0].thang, "12/2024");
    EXPECT_EQ(amounts[0].pay, (ThirteenthMonthPay{6'000'001, *Decimal::parse("1.2"), 7'200'001,
                                                  3'600'001, 3'600'000, 200'000}));
    EXPECT_EQ(amounts[0].sothang_lk, 24);
    EXPECT_EQ(amounts[0].sothang_lv, 1);
    // NV04: one month of service, one paid: 0.08 of 3,000,000 and the first bonus step.
    EXPECT_EQ(amounts[1].stt, 2);
    EXPECT_EQ(amounts[1].manv, "NV04");
    EXPECT_EQ(amounts[1].pay, (ThirteenthMonthPay{3'000'000, *Decimal::parse("0.08"), 240'000,
                                                  120'000, 120'000, 50'000}));

    const RangePayRow& last = histories[1].rows.back();
    EXPECT_TRUE(last.hasThirteenthMonth);
    EXPECT_EQ(last.sum("luong13"), Decimal(7'200'001));  // no longer the 250,000 paid
    EXPECT_EQ(last.sum("tongcong"), Decimal(6'250'001));  // the other sums stay
    EXPECT_EQ(last.dot1, Decimal(3'600'001));
    EXPECT_EQ(last.luong13tb, Decimal(6'000'001));
    // The earlier row of the same employee and the other employees' rows are as they were.
    EXPECT_FALSE(histories[1].rows.front().hasThirteenthMonth);
    for (size_t e : {size_t(0), size_t(2)}) {
        ASSERT_EQ(histories[e].rows.size(), before[e].rows.size());
        for (size_t r = 0; r < histories[e].rows.size(); ++r) {
            EXPECT_FALSE(histories[e].rows[r].hasThirteenthMonth);
            EXPECT_EQ(histories[e].rows[r].sums, before[e].rows[r].sums);
        }
    }
}

TEST(ThirteenthMonthRows, ARowOfLuong13NamesEveryFieldOfTheTable) {
    ThirteenthMonthRow row{3, "12/2024", "NV02", "Tran Thi", "Binh", "NV", "01",
                           {6'000'001, *Decimal::parse("1.2"), 7'200'001, 3'600'001, 3'600'000,
                            200'000},
                           24, 1};
    const table::RowValues values = row.values();
    for (const table::FieldDef& field : data::thirteenthMonthLayout().fields)
        EXPECT_LT(table::fieldPosition(values, field.name), values.names.size()) << field.name;
    EXPECT_EQ(table::numberValue(values, "heso"), *Decimal::parse("1.2"));
    EXPECT_EQ(table::numberValue(values, "dot2"), Decimal(3'600'000));
    EXPECT_EQ(table::storedValue(values, "thang"), "12/2024");
}

}  // namespace
}  // namespace quvel::payroll
