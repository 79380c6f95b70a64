/*
 * Checks the fixed table of voucher kinds and the lookups built on it. The expected rows in kCases
 * drive the first test, which compares them with voucherKinds() by position, and the two lookup
 * tests, which search by code and by number field. The remaining tests spell out their own values:
 * the order within a day, the fields linking to invoices, the accounts each side takes and the
 * titles as raw bytes.
 */
#include "data/voucher_kind.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace quvel::data {
namespace {

struct KindCase {
    VoucherKind kind;
    std::string code;
    std::string lineCode;
    std::string sortCode;
    std::string numberField;
    InvoiceTable invoices;
};

// Rows stand in the order voucherKinds() returns them, not in sortCode order: PT comes first with
// 03 while BT has 01. The first test pairs the lists by index, so a reordered row fails there.
const std::vector<KindCase> kCases = {
    {VoucherKind::PT, "PT", "PT", "03", "sophieut", InvoiceTable::Sales},
    {VoucherKind::PC, "PC", "PC", "04", "sophieuc", InvoiceTable::Purchase},
    {VoucherKind::BC, "BC", "BC", "05", "sophieubc", InvoiceTable::Sales},
    {VoucherKind::BN, "BN", "BN", "06", "sophieubn", InvoiceTable::Purchase},
    {VoucherKind::BT, "BT", "BT", "01", "sophieubt", InvoiceTable::Sales},
    {VoucherKind::MT, "MT", "MT", "02", "sophieumt", InvoiceTable::Purchase},
    {VoucherKind::PK, "PK", "TH", "07", "sophieuk", InvoiceTable::None},
};

TEST(VoucherKindTest, HoldsTheSevenKinds) {
    ASSERT_EQ(voucherKinds().size(), kCases.size());
    for (size_t i = 0; i < kCases.size(); ++i) {
        const auto& want = kCases[i];
        const auto& got = voucherKinds()[i];
        SCOPED_TRACE(want.code);
        EXPECT_EQ(got.kind, want.kind);
        // Compares addresses: kindInfo must hand back the very element of the table, not an equal
        // copy.
        EXPECT_EQ(&kindInfo(want.kind), &got);
        EXPECT_EQ(got.code, want.code);
        EXPECT_EQ(got.lineCode, want.lineCode);
        EXPECT_EQ(got.sortCode, want.sortCode);
        EXPECT_EQ(got.numberField, want.numberField);
        EXPECT_EQ(got.invoiceTable, want.invoices);
    }
}

TEST(VoucherKindTest, SortCodesOrderTheKindsOfADay) {
    std::vector<const VoucherKindInfo*> kinds;
    for (const auto& k : voucherKinds()) kinds.push_back(&k);
    // The codes compare as text, which gives the numeric order because each has two digits. BT
    // with 01 comes first and PK with 07 last, shown by its lineCode TH.
    std::sort(kinds.begin(), kinds.end(),
              [](auto* a, auto* b) { return a->sortCode < b->sortCode; });
    std::string order;
    for (auto* k : kinds) order += std::string(k->lineCode) + " ";
    EXPECT_EQ(order, "BT MT PT PC BC BN TH ");
}

TEST(VoucherKindTest, FindsAKindByItsCodeOrLineCode) {
    for (const auto& c : kCases) {
        ASSERT_NE(findKindByCode(c.code), nullptr) << c.code;
        EXPECT_EQ(findKindByCode(c.code)->kind, c.kind);
        EXPECT_EQ(findKindByCode(c.lineCode)->kind, c.kind);
    }
    EXPECT_EQ(findKindByCode("TH")->kind, VoucherKind::PK);
    EXPECT_EQ(findKindByCode("PT ")->kind, VoucherKind::PT);  // a stored field's padding
    EXPECT_EQ(findKindByCode("XX"), nullptr);
    EXPECT_EQ(findKindByCode(""), nullptr);
    // Blanks are dropped at the end of a code but not at its start.
    EXPECT_EQ(findKindByCode(" PT"), nullptr);
}

TEST(VoucherKindTest, FindsAKindByItsNumberField) {
    for (const auto& c : kCases) EXPECT_EQ(findKindByNumberField(c.numberField)->kind, c.kind);
    // Letter case is ignored, but the whole name must match: sophieu begins all seven field names
    // and still finds nothing.
    EXPECT_EQ(findKindByNumberField("SOPHIEUBN")->kind, VoucherKind::BN);
    EXPECT_EQ(findKindByNumberField("sophieu"), nullptr);
    EXPECT_EQ(findKindByNumberField("soct"), nullptr);
}

TEST(VoucherKindTest, ListsTheNumberFieldsOfEachTable) {
    EXPECT_EQ(voucherNumberFields(),
              (std::vector<std::string>{"sophieut", "sophieuc", "sophieubc", "sophieubn",
                                        "sophieubt", "sophieumt", "sophieuk"}));
    EXPECT_EQ(invoiceLinkFields(InvoiceTable::Sales),
              (std::vector<std::string>{"sophieut", "sophieubc", "sophieubt"}));
    EXPECT_EQ(invoiceLinkFields(InvoiceTable::Purchase),
              (std::vector<std::string>{"sophieuc", "sophieubn", "sophieumt"}));
    // PK has InvoiceTable::None, yet None gives an empty list and not sophieuk, so a plain filter
    // on invoiceTable would fail here.
    EXPECT_TRUE(invoiceLinkFields(InvoiceTable::None).empty());
    EXPECT_EQ(invoiceTableStem(InvoiceTable::Sales), "HDDR");
    EXPECT_EQ(invoiceTableStem(InvoiceTable::Purchase), "HDDV");
    EXPECT_EQ(invoiceTableStem(InvoiceTable::None), "");
}

TEST(VoucherKindTest, GivesEachKindItsPostingRole) {
    const auto& pt = kindInfo(VoucherKind::PT);
    EXPECT_EQ(pt.debit.required, RoleAccount::Cash);
    EXPECT_EQ(pt.debit.newLine, RoleAccount::Cash);
    EXPECT_EQ(pt.credit.required, RoleAccount::None);

    const auto& pc = kindInfo(VoucherKind::PC);
    EXPECT_EQ(pc.credit.required, RoleAccount::Cash);
    EXPECT_EQ(pc.credit.newLine, RoleAccount::Cash);

    const auto& bc = kindInfo(VoucherKind::BC);
    EXPECT_EQ(bc.debit.required, RoleAccount::Bank);
    EXPECT_TRUE(bc.credit.cashForbidden);
    // The credit side of BC bars cash accounts but not bank ones, so the two flags are
    // independent.
    EXPECT_FALSE(bc.credit.bankForbidden);

    const auto& bn = kindInfo(VoucherKind::BN);
    EXPECT_EQ(bn.credit.required, RoleAccount::Bank);
    EXPECT_TRUE(bn.debit.cashForbidden);

    for (auto kind : {VoucherKind::BT, VoucherKind::MT}) {
        const auto& k = kindInfo(kind);
        for (const auto* side : {&k.debit, &k.credit}) {
            EXPECT_TRUE(side->cashForbidden && side->bankForbidden) << k.code;
            EXPECT_EQ(side->required, RoleAccount::None) << k.code;
        }
    }
    // A side can have an account for new lines without requiring one: the loop above found
    // required to be None on this same side.
    EXPECT_EQ(kindInfo(VoucherKind::BT).debit.newLine, RoleAccount::Receivable);
    EXPECT_EQ(kindInfo(VoucherKind::MT).credit.newLine, RoleAccount::Payable);

    const auto& pk = kindInfo(VoucherKind::PK);
    EXPECT_TRUE(pk.customerOnDebtAccounts);
    EXPECT_EQ(pk.debit.required, RoleAccount::None);
    EXPECT_FALSE(pk.credit.cashForbidden);
    for (const auto& k : voucherKinds())
        EXPECT_EQ(k.customerOnDebtAccounts, k.kind == VoucherKind::PK) << k.code;

    EXPECT_EQ(settingsField(RoleAccount::Cash), "tk_thuchi");
    EXPECT_EQ(settingsField(RoleAccount::Bank), "tk_tiengoi");
    EXPECT_EQ(settingsField(RoleAccount::Receivable), "tk_phaithu");
    EXPECT_EQ(settingsField(RoleAccount::Payable), "tk_phaitra");
    EXPECT_EQ(settingsField(RoleAccount::None), "");
}

// The comparison is by byte, so accented letters typed in place of the escapes could be encoded
// differently and fail. A hex escape takes in any hex digits after it; the letters that follow
// here, such as U and O, are not hex digits and end it.
TEST(VoucherKindTest, KeepsTheHeaderTitlesAsStoredBytes) {
    EXPECT_EQ(headerTitleBytes(kindInfo(VoucherKind::PT)), "PHIE\xC1U THU");
    EXPECT_EQ(headerTitleBytes(kindInfo(VoucherKind::BC)), "BA\xD9O CO\xD9");
    EXPECT_EQ(headerTitleBytes(kindInfo(VoucherKind::PK)), "PHIE\xC1U TO\xC5NG H\xD4\xCFP");
}

}  // namespace
}  // namespace quvel::data
