// The payroll folder's copy of the payment invoice form: the type drop-down of six kinds, no
// declaration class, and saving through the payment's invoice save.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "support/scripted_prompter.h"
#include "vouchers/forms/invoice_form.h"
#include "vouchers/header_procedures.h"
#include "vouchers/invoice_procedures.h"
#include "support/voucher_month.h"

namespace quvel::vouchers::forms {
namespace {

using data::VoucherKind;
using testing::ScriptedPrompter;
using testing::VoucherMonth;

// Each test starts with one payment voucher and its list already open. No invoice is added here,
// so the row counts below include just what a test saves.
class PayrollInvoiceFormTest : public ::testing::Test {
  protected:
    PayrollInvoiceFormTest() {
        m_month.setClosingDay(31);
        m_month.addVoucher(VoucherKind::PC, "0001");
        auto opened = VoucherList::open(m_month.dataFolder(), m_month.period(), VoucherKind::PC);
        EXPECT_TRUE(opened.isOk()) << opened.message();
        m_list = std::move(*opened);
    }
    // Builds the form as its opener would, with the type and class put into the draft beforehand.
    // The PayrollCopy variant is passed here, so all the tests see that form.
    std::unique_ptr<InvoiceForm> openForm(const std::string& type, const std::string& phanloai) {
        auto draft = prepareInvoice(*m_list, EditMode::Add);
        EXPECT_TRUE(draft.has_value());
        InvoiceDraft opened = draft ? *draft : InvoiceDraft{};
        opened.loaihd = type;
        opened.phanloai = phanloai;
        auto form =
            std::make_unique<InvoiceForm>(*m_list, opened, m_prompter, InvoiceLookups{}, "Quvel",
                                          nullptr, InvoiceFormVariant::PayrollCopy);
        form->show();
        form->activate();
        return form;
    }
    static QComboBox* typeBox(QWidget& form) {
        return form.findChild<QComboBox*>(QStringLiteral("loaihd"));
    }
    static QLineEdit* edit(QWidget& form, const char* name) {
        auto* found = form.findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Counts by walking the table, which leaves it past the last row. A caller that wants to read
    // fields afterwards has to call goTop() first.
    int invoiceRows() {
        int rows = 0;
        table::Table& hd = *m_list->ctcthd();
        for (hd.goTop(); !hd.eof(); hd.skip()) ++rows;
        return rows;
    }

    VoucherMonth m_month;
    ScriptedPrompter m_prompter;
    std::unique_ptr<VoucherList> m_list;
};

TEST_F(PayrollInvoiceFormTest, TheTypeIsOneOfSixKindsAndThereIsNoDeclarationClass) {
    auto form = openForm("GNT", "02");
    EXPECT_EQ(form->objectName(), "NV_HD_F3");
    QComboBox* type = typeBox(*form);
    ASSERT_NE(type, nullptr);
    // findChild matches the widget's class as well as its name, so this shows that the type is not
    // also offered as a text box.
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("loaihd")), nullptr);
    QStringList items;
    // The items are gathered in index order, so the comparison fixes their order as well as their
    // texts.
    for (int i = 0; i < type->count(); ++i) items << type->itemText(i);
    EXPECT_EQ(items, QStringList({"GTKT", "GTTT", "TKHQ", "BLNT", "GNT", "CT_KHAC"}));
    EXPECT_EQ(type->currentText(), "GNT");  // the opener's type is shown
    EXPECT_EQ(form->findChild<QComboBox*>(QStringLiteral("phanloai")), nullptr);
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("phanloai_text")), nullptr);
    form->leaveClass();  // harmless without the class
}

TEST_F(PayrollInvoiceFormTest, SavingWritesTheChosenTypeAndKeepsTheOpenersClass) {
    auto form = openForm("GTKT", "03");
    // The choice differs from the opener's GTKT, so the CT_KHAC read back can only have come from
    // the box. Class 03 has no box on this form and reaches the row through the draft.
    typeBox(*form)->setCurrentText("CT_KHAC");
    edit(*form, "sohd")->setText("77");
    edit(*form, "tienhang")->setText("500.000");
    edit(*form, "thuevat")->setText("50.000");
    EXPECT_EQ(form->save(), EditResult::Saved);
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(invoiceRows(), 1);
    table::Table& hd = *m_list->ctcthd();
    hd.goTop();
    EXPECT_EQ(text::trimmed(hd.getString("loaihd")), "CT_KHAC");
    EXPECT_EQ(text::trimmed(hd.getString("phanloai")), "03");
    EXPECT_EQ(text::trimmed(hd.getString("sohd")), "77");
    EXPECT_EQ(hd.getNumber("tienhang"), text::Decimal(500000));
}

TEST_F(PayrollInvoiceFormTest, ATypeOutsideTheSixIsKeptUnlessOneIsChosen) {
    auto form = openForm("HDBH", "01");
    // HDBH is not among the six items, so nothing is selected. The save then keeps the draft's
    // type instead of writing a blank one.
    EXPECT_EQ(typeBox(*form)->currentIndex(), -1);
    edit(*form, "sohd")->setText("8");
    // An amount other than 0 is needed here, as a purchase invoice without one is refused.
    edit(*form, "tienhang")->setText("1.000");
    EXPECT_EQ(form->save(), EditResult::Saved);
    table::Table& hd = *m_list->ctcthd();
    hd.goTop();
    EXPECT_EQ(text::trimmed(hd.getString("loaihd")), "HDBH");
}

TEST_F(PayrollInvoiceFormTest, ARefusedSaveKeepsTheFormOpenWithItsValues) {
    auto form = openForm("GTKT", "01");
    typeBox(*form)->setCurrentText("TKHQ");
    edit(*form, "tienhang")->setText("1.000");
    EXPECT_EQ(form->save(), EditResult::Refused);  // no invoice number
    // An assertion that stops the test, because the lines below index the first note.
    ASSERT_EQ(m_prompter.notes().size(), 1u);
    EXPECT_EQ(m_prompter.notes()[0].text, text::vni("Chöa nhaäp soá hoùa ñôn"));
    EXPECT_EQ(m_prompter.notes()[0].mode, 301);
    EXPECT_TRUE(form->isVisible());
    // The refusal leaves the chosen type in the box; it does not fall back to the opener's GTKT.
    EXPECT_EQ(typeBox(*form)->currentText(), "TKHQ");
    EXPECT_EQ(invoiceRows(), 0);

    // The number is now filled in, so the zero amount is the one thing changed for the worse, and
    // the second refusal is due to it. Neither attempt adds a row.
    edit(*form, "sohd")->setText("9");
    edit(*form, "tienhang")->setText("0");
    EXPECT_EQ(form->save(), EditResult::Refused);  // no amount: the purchase side refuses it
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(invoiceRows(), 0);
}

}  // namespace
}  // namespace quvel::vouchers::forms
