#include "vouchers/invoice_vat.h"

#include <gtest/gtest.h>

namespace quvel::vouchers {
namespace {

using text::Decimal;

TEST(InvoiceVat, TheFormulaRoundsHalvesAwayFromZero) {
    EXPECT_EQ(vatOf(1000000, 10), Decimal(100000));
    EXPECT_EQ(vatOf(15, 10), Decimal(2));
    EXPECT_EQ(vatOf(-15, 10), Decimal(-2));
    EXPECT_EQ(vatOf(14, 10), Decimal(1));
}

TEST(InvoiceVat, ATypedVatStaysUntilTheAmountOrRateChanges) {
    VatProposal proposal(0, 0);
    EXPECT_EQ(proposal.enter(1000000, 10, 0), Decimal(100000));      // an empty box
    EXPECT_EQ(proposal.enter(1000000, 10, 99999), std::nullopt);     // typed by the user
    EXPECT_EQ(proposal.enter(2000000, 10, 99999), Decimal(200000));  // the amount changed
    EXPECT_EQ(proposal.enter(2000000, 5, 200000), Decimal(100000));  // the rate changed
    EXPECT_EQ(proposal.enter(2000000, 5, 7), std::nullopt);
}

TEST(InvoiceVat, AnEditedLineKeepsItsVatUntilSomethingChanges) {
    VatProposal proposal(500, 10);  // the line as it was opened
    EXPECT_EQ(proposal.enter(500, 10, 49), std::nullopt);
    EXPECT_EQ(proposal.enter(600, 10, 49), Decimal(60));
}

}  // namespace
}  // namespace quvel::vouchers
