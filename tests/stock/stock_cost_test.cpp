/*
 * Checks the two cost calculations of the stock side against tables of worked figures: what goods
 * cost when they leave the stock, and what unit cost a receipt's quantity and value give. Amounts
 * are written as text and parsed to Decimal, so they are compared as decimals and not as binary
 * floating point. The message checks compare whole strings, so padding and separators count as
 * much as the numbers.
 */
#include "stock/issue_cost.h"
#include "stock/receipt_cost.h"

#include <gtest/gtest.h>

#include "platform/text/literal.h"

namespace quvel::stock {
namespace {

using text::Decimal;

// The text must parse, because the result is dereferenced at once.
Decimal d(const char* text) { return *Decimal::parse(text); }

TEST(IssueCost, MovingAverageOfTheStockHeld) {
    struct Case {
        const char* heldQuantity;
        const char* heldValue;
        const char* issued;
        const char* dongia;
        const char* thanhtien;
        bool shortage;
    };
    // The unit cost is value over quantity to two decimals, and the issue value is rounded to
    // whole units: 1000 / 3 gives 333.33, and 5 of those make 1666.65, expected as 1667. A
    // shortage does not stop the costing.
    const Case cases[] = {
        {"20", "2200", "15", "110", "1650", false},  // opening 10/1,000 and a receipt 10/1,200
        {"5", "550", "5", "110", "550", false},      // the last five
        {"300", "1000", "100", "3.33", "333", false},
        {"300", "1000", "300", "3.33", "1000", false},  // the whole value, not 999
        {"3", "1000", "5", "333.33", "1667", true},
        {"0", "0", "5", "0", "0", true},
        {"0", "700", "0", "0", "700", false},  // nothing left to count but a value: it goes out
    };
    for (const Case& c : cases) {
        const IssueCost cost = issueCostOf({d(c.heldQuantity), d(c.heldValue)}, d(c.issued), "kg     ");
        EXPECT_EQ(cost.dongia, d(c.dongia)) << c.heldQuantity << "/" << c.heldValue << " - " << c.issued;
        EXPECT_EQ(cost.thanhtien, d(c.thanhtien)) << c.heldQuantity << "/" << c.heldValue;
        EXPECT_EQ(!cost.shortage.empty(), c.shortage) << c.heldQuantity << " - " << c.issued;
    }
}

TEST(IssueCost, ShortageMessagesShowWhatIsHeldAndWhatIsMissing) {
    const IssueCost cost = issueCostOf({d("3"), d("1000")}, d("5"), "kg     ");
    ASSERT_EQ(cost.shortage.size(), 2u);
    EXPECT_EQ(cost.shortage[0], text::vni("Soá löôïng coøn toàn tröôùc khi xuaát: ") +
                                    "          3,00 kg      " + text::vni("Trò gía: ") +
                                    "          1.000" + text::vni(" ñ"));
    // The missing quantity is held less issued, 3 - 5 = -2, so it prints as a negative number.
    EXPECT_EQ(cost.shortage[1],
              text::vni("Soá löôïng toàn khoâng ñuû ñeå xuaát!, soá bò thieáu: ") + "         -2,00");
}

TEST(ReceiptCost, UnitCostFollowsQuantityAndValue) {
    struct Case {
        const char* soluong;
        const char* thanhtien;
        const char* dongia;
        const char* warnedProduct;  // null: no warning
    };
    // The value is compared with quantity times the rounded unit cost, itself rounded to whole
    // units: 300 * 3.33 = 999 differs from 1000 and warns.
    const Case cases[] = {
        {"4", "1000", "250", nullptr},
        {"4", "1001", "250.25", nullptr},
        {"3", "1000", "333.33", nullptr},  // 999.99 rounds to 1,000
        {"300", "1000", "3.33", "            999"},
        {"0", "500", "0", "               "},  // nothing received: no cost, and 0 is blank under @z
    };
    for (const Case& c : cases) {
        const ReceiptCost cost = receiptCostOf(d(c.soluong), d(c.thanhtien));
        EXPECT_EQ(cost.dongia, d(c.dongia)) << c.soluong << " / " << c.thanhtien;
        if (!c.warnedProduct) {
            EXPECT_FALSE(cost.valueWarning) << c.soluong << " / " << c.thanhtien;
            continue;
        }
        // This check is fatal because the next one dereferences the warning.
        ASSERT_TRUE(cost.valueWarning) << c.soluong << " / " << c.thanhtien;
        EXPECT_EQ(*cost.valueWarning,
                  text::vni("Thaønh tieàn # (soáng löôïng*ñôn giaù =") + c.warnedProduct + ")");
    }
}

}  // namespace
}  // namespace quvel::stock
