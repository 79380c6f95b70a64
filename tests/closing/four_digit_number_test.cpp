// The header save refuses a new or changed number that is not four digits, so only the closing
// run writes numbers of letters, and its undo, which removes every voucher numbered "KC" or
// "GT", never meets a voucher the user typed.
#include <gtest/gtest.h>

#include "platform/text/literal.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"
#include "vouchers/header_procedures.h"
#include "vouchers/list_kind.h"

namespace quvel::closing {
namespace {

using data::VoucherKind;

TEST(FourDigitNumberTest, ANumberOfLettersIsRefusedOnAddAndOnRenumber) {
    testing::VoucherMonth month;
    month.addVoucher(VoucherKind::PK, "0001");
    testing::ScriptedPrompter prompter;
    auto opened = vouchers::VoucherList::open(month.dataFolder(), month.period(), VoucherKind::PK);
    ASSERT_TRUE(opened) << opened.message();
    vouchers::VoucherList& list = **opened;
    const std::string note = text::vni(vouchers::listKind(VoucherKind::PK).shortNumberNote);
    for (const char* typed : {"KC01", "GT01", "12a", "0x12"}) {
        vouchers::HeaderDraft draft;
        draft.number = typed;
        draft.ngay = Date(2024, 3, 10);
        EXPECT_EQ(vouchers::saveHeader(list, draft, prompter), vouchers::EditResult::Refused)
            << typed;
        EXPECT_EQ(prompter.notes().back().text, note) << typed;
        EXPECT_EQ(prompter.notes().back().mode, 301);

        list.ct().goTop();
        list.followCurrent();
        auto edit = vouchers::prepareHeader(list, vouchers::EditMode::Edit, prompter);
        ASSERT_TRUE(edit.has_value());
        edit->number = typed;
        EXPECT_EQ(vouchers::saveHeader(list, *edit, prompter), vouchers::EditResult::Refused)
            << typed;
    }
    EXPECT_EQ(month.column("CT", "sophieuk"), std::vector<std::string>{"0001"});
    // Digits typed short still take their leading zeros.
    vouchers::HeaderDraft draft;
    draft.number = "7";
    draft.ngay = Date(2024, 3, 10);
    EXPECT_EQ(vouchers::saveHeader(list, draft, prompter), vouchers::EditResult::Saved);
    EXPECT_EQ(list.currentNumber(), "0007");
}

TEST(FourDigitNumberTest, AGeneratedVoucherKeepsItsNumberWhenItsHeaderIsEdited) {
    testing::VoucherMonth month;
    month.addVoucher(VoucherKind::PK, "KC01", "20240331");
    testing::ScriptedPrompter prompter;
    auto opened = vouchers::VoucherList::open(month.dataFolder(), month.period(), VoucherKind::PK);
    ASSERT_TRUE(opened) << opened.message();
    vouchers::VoucherList& list = **opened;
    list.ct().goTop();
    list.followCurrent();
    auto edit = vouchers::prepareHeader(list, vouchers::EditMode::Edit, prompter);
    ASSERT_TRUE(edit.has_value());
    edit->lydo = "Ket chuyen";
    EXPECT_EQ(vouchers::saveHeader(list, *edit, prompter), vouchers::EditResult::Saved);
    EXPECT_EQ(month.column("CT", "sophieuk"), std::vector<std::string>{"KC01"});
}

}  // namespace
}  // namespace quvel::closing
