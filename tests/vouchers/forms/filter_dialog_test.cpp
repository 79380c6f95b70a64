/*
 * Drives the filter dialog through its widgets: typing into boxes, leaving fields, pressing a
 * button and closing the window. The fixture opens a list on a month with two customers and
 * replaces the customer lookup with a counter, so a test can tell whether a lookup list would have
 * been shown. Warnings are read back from the scripted prompter.
 */
#include "vouchers/forms/filter_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/text/literal.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::vouchers::forms {
namespace {

using testing::VoucherMonth;

class FilterDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_month.addCustomer("KH01", "Mai");
        m_month.addCustomer("KH02", "Lan");
        m_month.addVoucher(data::VoucherKind::PT, "0001");
        auto opened = VoucherList::open(m_month.dataFolder(), m_month.period(),
                                        data::VoucherKind::PT);
        ASSERT_TRUE(opened.isOk()) << opened.message();
        m_list = std::move(*opened);
        m_lookups.customers = [this](table::Table&) { ++m_listsShown; };
    }
    QLineEdit* box(FilterDialog& dialog, const char* name) {
        // Looks boxes up by object name and gives null for an unknown one, so a box renamed in the
        // dialog must be renamed here too.
        return dialog.findChild<QLineEdit*>(name);
    }

    // Declared before m_list, so the list is destroyed first, while its month still exists.
    VoucherMonth m_month;
    std::unique_ptr<VoucherList> m_list;
    testing::ScriptedPrompter m_prompter;
    FilterLookups m_lookups;
    int m_listsShown = 0;
};

TEST_F(FilterDialogTest, AcceptGivesTheTypedValuesBack) {
    FilterDialog dialog(*m_list, m_prompter, m_lookups);
    dialog.setValues(FilterValues{});
    box(dialog, "sophieu1")->setText("12");
    box(dialog, "ngay1")->setText("05/03/2024");
    // The dot groups thousands, so this reads as 1500, not 1.5.
    box(dialog, "sotien1")->setText("1.500");
    box(dialog, "mst1")->setText("0101");
    const FilterValues values = dialog.values();
    EXPECT_EQ(values.sophieu1, "12");
    EXPECT_EQ(values.ngay1, Date(2024, 3, 5));
    EXPECT_TRUE(values.ngay2.isBlank());
    EXPECT_EQ(values.sotien1, text::Decimal(1500));
    EXPECT_EQ(values.mst1, "0101");
    dialog.findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(dialog.accepted());
}

TEST_F(FilterDialogTest, TheWindowsCloseBoxIsCancel) {
    // Queued before askFilter blocks: the timer fires inside the dialog's own event loop and
    // closes it. Without it the call would wait for a user forever.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    FilterValues start;
    EXPECT_FALSE(askFilter(*m_list, m_prompter, m_lookups, start, nullptr).has_value());
}

TEST_F(FilterDialogTest, LeavingACodeLooksItUpAndAToFieldBelowItsFromFieldWarns) {
    FilterDialog dialog(*m_list, m_prompter, m_lookups);
    box(dialog, "makh1")->setText("kh01");
    dialog.leaveField("makh1");
    EXPECT_EQ(box(dialog, "makh1")->text(), "KH01");
    EXPECT_EQ(m_listsShown, 0);  // an exact match opens no list
    // kh0 only begins a code, so the list is shown; kh01 above matched regardless of case and was
    // rewritten as KH01.
    box(dialog, "makh2")->setText("kh0");
    dialog.leaveField("makh2");
    EXPECT_EQ(m_listsShown, 1);
    EXPECT_EQ(box(dialog, "makh2")->text(), "KH01");  // the row the list stood on
    box(dialog, "makh2")->setText("");
    dialog.leaveField("makh2");
    EXPECT_EQ(m_listsShown, 1);  // an empty box opens none

    box(dialog, "sotien1")->setText("500");
    // The to field is still empty here, which counts as below 500. After 600 is typed the number
    // of boxes stays at 1, so no second warning came.
    dialog.leaveField("sotien2");
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes()[0].text, text::vni("Soá tieàn khoâng hôïp leä!"));
    box(dialog, "sotien2")->setText("600");
    dialog.leaveField("sotien2");
    EXPECT_EQ(m_prompter.boxes().size(), 1u);
}

}  // namespace
}  // namespace quvel::vouchers::forms
