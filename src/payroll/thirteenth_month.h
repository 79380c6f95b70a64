// The 13th-month pay and the holiday bonus of one employee, graded by the months of service: the
// bonus and the coefficient by the months of service at the last month with pay, the average
// day-rate pay over the months with pay of the range, the 13th-month pay and its two
// instalments. Only an employee paid in the range's last month gets them. Plain arithmetic,
// rounded half away from zero: money to whole units, the coefficient to two decimals.
#pragma once

#include <optional>

#include "platform/text/decimal.h"

namespace quvel::payroll {

// What the employee's history rows of the range give the step.
struct ServiceHistory {
    text::Decimal dayPaySum;     // luongnc summed over the rows
    text::Decimal paidMonths;    // sothang_lv summed over the rows (one a month with pay)
    text::Decimal service;       // sothang_lk of the last row
    bool paidInLastMonth = false;  // the last row is the range's end month
};

struct ThirteenthMonthPay {
    text::Decimal luong13tb;  // average monthly day-rate pay
    text::Decimal heso;       // coefficient
    text::Decimal luong13;    // luong13tb x heso
    text::Decimal dot1;       // half of it, the odd unit in the first instalment
    text::Decimal dot2;       // the rest
    text::Decimal thuongle;   // holiday bonus

    friend bool operator==(const ThirteenthMonthPay&, const ThirteenthMonthPay&) = default;
};

// The holiday bonus of `service` months: 50,000 up to 2, then 100,000 to 12, 200,000 to 24,
// 300,000 to 36, 400,000 to 48 and 500,000 beyond.
text::Decimal holidayBonus(text::Decimal service);

// The coefficient of `service` months: under 12 months the share of the year paid
// (paidMonths / 12, two decimals); from 12 months 1.0, and 0.1 more for every six months
// after, up to 2.0 from 72 months.
text::Decimal thirteenthMonthCoefficient(text::Decimal service, text::Decimal paidMonths);

// The amounts of an employee; none when the employee had no pay in the range's last month, or
// no month with pay at all.
std::optional<ThirteenthMonthPay> thirteenthMonthPay(const ServiceHistory& history);

}  // namespace quvel::payroll
