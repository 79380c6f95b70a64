// The voucher register's rows: its date rule for the working month, the kind switches, the date
// then sort-code order with stored order within ties, and the customer code after the
// description.
#include "ledger/voucher_register.h"

#include <gtest/gtest.h>

namespace quvel::ledger {
namespace {

// A day up to the closing day belongs to its own month and a later one to the next. With closing
// day 25, 26 February fits March, 25 February does not, and 26 March no longer does. 28 December
// still fits month 12, as it has no later month to move to within the year.
TEST(VoucherRegister, TheDateRuleMovesDaysAfterTheClosingDayButNeverDecember) {
    struct Case {
        Date date;
        int thang, closingDay;
        bool fits;
    };
    // Closing day 31 turns the rule into plain calendar months, since no day comes after it: 29
    // February then stays out of March. An empty date fits no month.
    const Case cases[] = {
        {{2024, 2, 26}, 3, 25, true},   {{2024, 3, 25}, 3, 25, true},
        {{2024, 2, 28}, 3, 25, true},   {{2024, 3, 26}, 3, 25, false},
        {{2024, 2, 25}, 3, 25, false},  {{2024, 3, 31}, 3, 31, true},
        {{2024, 2, 29}, 3, 31, false},  {{2024, 12, 28}, 12, 25, true},
        {{2024, 11, 26}, 12, 25, true}, {{2023, 3, 10}, 3, 31, true},  // years are not compared
        {{}, 3, 31, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(registerDateFits(c.date, c.thang, c.closingDay), c.fits)
            << c.date.toStored() << " month " << c.thang << " closing " << c.closingDay;
}

// The description has blanks on both sides so that the trimming shows. The sort code is passed
// apart from the kind, because the register orders by the code and not by the kind's letters.
JournalLine line(std::string loaict, std::string sapxep, Date date, std::string soct,
                 std::string makh = {}) {
    JournalLine l;
    l.loaict = std::move(loaict);
    l.sapxep = std::move(sapxep);
    l.ngayct = date;
    l.soct = std::move(soct);
    l.tkno = "642";
    l.tkco = "1111";
    l.stno = 10;
    l.stco = 10;
    l.diengiai = "  Chi  ";
    l.makh = std::move(makh);
    return l;
}

std::vector<std::string> keys(const std::vector<RegisterRow>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.loaict + row.soct);
    return out;
}

TEST(VoucherRegister, ListsTheSwitchedKindsInDateThenSortCodeOrder) {
    const Date d1{2024, 3, 1}, d2{2024, 3, 2};
    // Stored out of order on purpose. "XX" has the lowest sort code and is stored before "BT", so
    // it would head the list if an unknown kind got through.
    const std::vector<JournalLine> lines = {
        line("PC", "04", d2, "0009"), line("TH", "07", d1, "0001"), line("PC", "04", d1, "0002"),
        line("PT", "03", d1, "0005"), line("PC", "04", d1, "0001"), line("XX", "01", d1, "0001"),
        line("BT", "01", d1, "0003"), line("PT", "03", d2, "0006"),
    };
    RegisterKinds all{true, true, true, true, true, true, true};
    // Two vouchers of one kind and day stay in stored order, not by number; "XX" never listed.
    EXPECT_EQ(keys(registerRows(lines, d1, d2, all)),
              (std::vector<std::string>{"BT0003", "PT0005", "PC0002", "PC0001", "TH0001",
                                        "PT0006", "PC0009"}));
    // The pk switch lists the vouchers whose kind is "TH"; the two names differ, so a switch
    // cannot be matched to its kind by spelling.
    RegisterKinds pkOnly;
    pkOnly.pk = true;
    EXPECT_EQ(keys(registerRows(lines, d1, d2, pkOnly)), (std::vector<std::string>{"TH0001"}));
    RegisterKinds cash;
    cash.pt = cash.pc = true;
    // Both ends of the range count: d2 to d2 still lists the vouchers of d2.
    EXPECT_EQ(keys(registerRows(lines, d2, d2, cash)),
              (std::vector<std::string>{"PT0006", "PC0009"}));
    EXPECT_TRUE(registerRows(lines, d1, d2, RegisterKinds{}).empty());
    // A range whose start lies after its end gives no rows, even with all kinds on.
    EXPECT_TRUE(registerRows(lines, d2, d1, all).empty());
}

TEST(VoucherRegister, TheCustomerCodeFollowsTheTrimmedDescription) {
    const Date d{2024, 3, 1};
    RegisterKinds all{true, true, true, true, true, true, true};
    // The code is trimmed as well, so " KH01 " is written without inner blanks, and an empty code
    // adds no parentheses.
    const auto rows = registerRows({line("PT", "03", d, "0001", " KH01 "),
                                    line("PT", "03", d, "0002", "A"), line("PT", "03", d, "0003")},
                                   d, d, all);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].diengiai, "Chi (KH01)");
    EXPECT_EQ(rows[1].diengiai, "Chi (A)");  // unlike the journal's mark, one character counts
    EXPECT_EQ(rows[2].diengiai, "Chi");
    EXPECT_EQ(rows[0].tkno, "642");
    EXPECT_EQ(rows[0].stco, Decimal(10));
}

}  // namespace
}  // namespace quvel::ledger
