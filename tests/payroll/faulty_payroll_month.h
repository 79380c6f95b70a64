// A payroll month seeded with one fault per pass of the payroll check, for the check's and the
// recomputation's tests (March 2024, the installed rates 8, 1.5 and 1 per cent). Every amount
// below was worked out by hand from the pay rules; each line is otherwise consistent with its
// own stored values, so a fault shows only in its own pass.
//
// Employees (code order) and their pay lines, in the order the lines were entered (L1 to L8):
//   NV01 insured, lcb 5,000,000, pcnl 500,000, 1 dependant; two lines:
//     L1 26 days, 24 worked: the day pay should be 5,076,923 but 5,000,000 is stored (pass 5),
//        the rest follows the stored 5,000,000 ("A-" -250,000, gross 5,750,000); trubhxh 0
//        where 400,000 is due (pass 8); tax of 3,625,000 taxable 181,250; net 5,443,750.
//     L6 the same days, day pay 5,076,923, grade "B" with 0 stored where -507,692 is due
//        (pass 6), gross 5,076,923; trubhxh 0 again (pass 8); deductions 11,000,000 and
//        4,400,000 leave nothing taxable; net 4,951,923.
//   NV02 not insured, lcb 4,200,000, 3 dependants:
//     L2 lcb 4,000,000 (pass 2) and 2 dependants (pass 4); insurance 1, 2 and 3 unquestioned;
//        taxable 3,999,994, tax 200,000, net 3,799,994.
//   NV03 insured, lcb 6,000,000, pcnl 300,000, position XX and department 99 unknown, paid by
//   transfer without an account, no identity number:
//     L3 pcnl 200,000 (pass 3), day pay 6,200,000, "A+" 620,000, gross 6,820,000; trubhyt
//        9,000 where 90,000 is due (pass 9); taxable 6,271,000, tax 377,100, net 5,893,900.
//   NV04 insured, lcb 20,000,000, no payment method, no tax code:
//     L4 day pay 20,000,000, "C" -4,000,000, holiday bonus 1,000,000, 13th month 20,000,000:
//        gross 37,000,000 but 36,000,000 stored (pass 7); insurance 1,600,000, 300,000,
//        200,000; taxable 33,900,000, tax 5,225,000, net 28,675,000.
//   NV05 insured, lcb 60,000,000:
//     L5 day pay 60,000,000, "C" with 0 stored where -12,000,000 is due (pass 6), 13th month
//        100,000,000, gross 160,000,000; bhtn 0 where 600,000 is due (pass 10); taxable
//        154,300,000: tax 54,005,000 - 9,850,000 = 44,155,000 but 40,000,000 stored (pass 11);
//        net 114,300,000 with the stored tax, 110,145,000 with the right one.
//   NV06 insured, lcb 1,000,000:
//     L7 standard days 0 with a day pay of 1,000,000 stored (pass 5 expects 0); gross
//        1,000,000; insurance 80,000, 15,000, 10,000; tax of 895,000 44,750; net 850,250.
//   NV99 has no employee row (pass 1):
//     L8 lcb 3,000,000 (pass 2, nothing expected), day pay 3,000,000, sales 147,000,000, gross
//        150,000,000, a deduction of 150,000,000 leaves no tax; net 149,000,000 where
//        150,000,000 is due (pass 12).
#pragma once

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "platform/table/table.h"
#include "support/voucher_month.h"

namespace quvel::testing {

inline Fields employee(const char* manv, const char* honv, const char* tennv, const char* lcb,
                       const char* phainopbh, Fields more = {}) {
    Fields row{{"manv", manv},         {"honv", honv},       {"tennv", tennv},
               {"lcb", lcb},           {"phainopbh", phainopbh}, {"machucvu", "GD"},
               {"mabophan", "01"},     {"httt", "TM"},       {"cmnd", "0123456789"},
               {"mst", "8000000001"}};
    for (auto& [name, value] : more) {
        bool replaced = false;
        for (auto& field : row)
            if (field.first == name) field.second = value, replaced = true;
        if (!replaced) row.emplace_back(name, value);
    }
    return row;
}

inline void seedFaultyPayrollMonth(VoucherMonth& month) {
    const auto& data = month.dataFolder();
    appendRows(table::resolveTableFile(data, "chucvu.DBF"), data::positionLayout(),
               {{{"machucvu", "GD"}}, {{"machucvu", "NV"}}});
    appendRows(table::resolveTableFile(data, "BOPHAN.DBF"), data::departmentLayout(),
               {{{"mabophan", "01"}}, {{"mabophan", "02"}}});
    month.add("NV",
              {employee("NV04", "Pham Thi", "Dung", "20000000", "C",
                        {{"httt", ""}, {"mst", ""}, {"cmnd", "0444444444"}, {"mabophan", "02"}}),
               employee("NV01", "Nguyen Van", "An", "5000000", "C",
                        {{"pcnl", "500000"}, {"songuoipt", "1"}, {"httt", "CK"},
                         {"sotaikhoan", "0071000123"}}),
               employee("NV02", "Tran Thi", "Binh", "4200000", "K", {{"songuoipt", "3"}}),
               employee("NV03", "Le Van", "Cuong", "6000000", "C",
                        {{"pcnl", "300000"}, {"machucvu", "XX"}, {"mabophan", "99"},
                         {"httt", "CK"}, {"cmnd", ""}, {"mst", "8000000003"}}),
               employee("NV05", "Hoang Van", "Em", "60000000", "C", {{"machucvu", "NV"}}),
               employee("NV06", "Vo Thi", "Giang", "1000000", "C")});
    month.add(
        "LG",
        {
            // L1
            {{"manv", "NV01"}, {"lcb", "5000000"}, {"pcnl", "500000"}, {"ngaychuan", "26"},
             {"ngaycong", "24"}, {"luongnc", "5000000"}, {"pcdoanhso", "1000000"},
             {"xeploai", "A-"}, {"pchqabc", "-250000"}, {"tongcong", "5750000"},
             {"trubhxh", "0"}, {"trubhyt", "75000"}, {"bhtn", "50000"}, {"gtgcbt", "1000000"},
             {"songuoipt", "1"}, {"gtgcpt", "1000000"}, {"thuetncn", "181250"},
             {"conlanh", "5443750"}},
            // L2
            {{"manv", "NV02"}, {"lcb", "4000000"}, {"ngaychuan", "26"}, {"ngaycong", "26"},
             {"luongnc", "4000000"}, {"xeploai", "A"}, {"tongcong", "4000000"},
             {"trubhxh", "1"}, {"trubhyt", "2"}, {"bhtn", "3"}, {"songuoipt", "2"},
             {"thuetncn", "200000"}, {"conlanh", "3799994"}},
            // L3
            {{"manv", "NV03"}, {"lcb", "6000000"}, {"pcnl", "200000"}, {"ngaychuan", "26"},
             {"ngaycong", "26"}, {"luongnc", "6200000"}, {"xeploai", "A+"},
             {"pchqabc", "620000"}, {"tongcong", "6820000"}, {"trubhxh", "480000"},
             {"trubhyt", "9000"}, {"bhtn", "60000"}, {"thuetncn", "377100"},
             {"conlanh", "5893900"}},
            // L4
            {{"manv", "NV04"}, {"lcb", "20000000"}, {"ngaychuan", "26"}, {"ngaycong", "26"},
             {"luongnc", "20000000"}, {"pcdatdo", "1000000"}, {"xeploai", "C"},
             {"pchqabc", "-4000000"}, {"luong13", "20000000"}, {"tongcong", "36000000"},
             {"trubhxh", "1600000"}, {"trubhyt", "300000"}, {"bhtn", "200000"},
             {"thuetncn", "5225000"}, {"conlanh", "28675000"}},
            // L5
            {{"manv", "NV05"}, {"lcb", "60000000"}, {"ngaychuan", "26"}, {"ngaycong", "26"},
             {"luongnc", "60000000"}, {"xeploai", "C"}, {"pchqabc", "0"},
             {"luong13", "100000000"}, {"tongcong", "160000000"}, {"trubhxh", "4800000"},
             {"trubhyt", "900000"}, {"bhtn", "0"}, {"thuetncn", "40000000"},
             {"conlanh", "114300000"}},
            // L6
            {{"manv", "NV01"}, {"lcb", "5000000"}, {"pcnl", "500000"}, {"ngaychuan", "26"},
             {"ngaycong", "24"}, {"luongnc", "5076923"}, {"xeploai", "B"}, {"pchqabc", "0"},
             {"tongcong", "5076923"}, {"trubhxh", "0"}, {"trubhyt", "75000"},
             {"bhtn", "50000"}, {"gtgcbt", "11000000"}, {"songuoipt", "1"},
             {"gtgcpt", "4400000"}, {"thuetncn", "0"}, {"conlanh", "4951923"}},
            // L7
            {{"manv", "NV06"}, {"lcb", "1000000"}, {"ngaychuan", "0"}, {"ngaycong", "20"},
             {"luongnc", "1000000"}, {"tongcong", "1000000"}, {"trubhxh", "80000"},
             {"trubhyt", "15000"}, {"bhtn", "10000"}, {"thuetncn", "44750"},
             {"conlanh", "850250"}},
            // L8
            {{"manv", "NV99"}, {"lcb", "3000000"}, {"ngaychuan", "26"}, {"ngaycong", "26"},
             {"luongnc", "3000000"}, {"pcdoanhso", "147000000"}, {"xeploai", "A"},
             {"tongcong", "150000000"}, {"gtgcbt", "150000000"}, {"conlanh", "149000000"}},
        });
}

}  // namespace quvel::testing
