/*
 * Covers entering a voucher's invoices: the VAT the form works out, its foreign currency boxes,
 * the totals written to the voucher and the width of the invoice list. Some tests open the form
 * directly through openForm and call its enter and leave methods in place of focus changes. The
 * others run runInvoiceLines, which is modal, so what happens inside has to be set up beforehand
 * with whenModalShows and must end by closing the list. Vouchers, customers and invoices go into
 * m_month before openList opens its tables.
 */
#include "vouchers/forms/invoice_form.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/ui_test_util.h"
#include "support/scripted_prompter.h"
#include "vouchers/forms/invoice_list_program.h"
#include "vouchers/header_procedures.h"
#include "vouchers/invoice_procedures.h"
#include "support/voucher_month.h"

namespace quvel::vouchers::forms {
namespace {

using data::VoucherKind;
using testing::ScriptedPrompter;
using testing::VoucherMonth;

class InvoiceFormTest : public ::testing::Test {
  protected:
    // NN is the customer with a foreign currency. It is added field by field because the foreign
    // mark and the currency are needed besides the code and name.
    InvoiceFormTest() {
        m_month.setClosingDay(31);
        m_month.add("KHDM",
                    {{{"makh", "NN"}, {"tenkh", "Foreign"}, {"khnt", "C"}, {"dvnt", "USD"}}});
    }
    VoucherList& openList(VoucherKind kind) {
        // Closes the previous list before its tables are opened again. A form still built on that
        // list must be gone by then.
        m_list.reset();
        auto opened = VoucherList::open(m_month.dataFolder(), m_month.period(), kind);
        EXPECT_TRUE(opened.isOk()) << opened.message();
        m_list = std::move(*opened);
        return *m_list;
    }
    std::unique_ptr<InvoiceForm> openForm(VoucherList& list) {
        auto draft = prepareInvoice(list, EditMode::Add);
        EXPECT_TRUE(draft.has_value());
        // Without a draft the form opens on an empty one: the failure is already recorded, and an
        // empty optional must not be read.
        auto form = std::make_unique<InvoiceForm>(list, draft ? *draft : InvoiceDraft{}, m_prompter,
                                                  InvoiceLookups{}, "Quvel");
        form->show();
        form->activate();
        return form;
    }
    static QLineEdit* edit(QWidget& form, const char* name) {
        auto* found = form.findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    VoucherMonth m_month;
    ScriptedPrompter m_prompter;
    std::unique_ptr<VoucherList> m_list;
};

TEST_F(InvoiceFormTest, F6AddsAnInvoiceAndClosingTheListWritesTheHeaderTotals) {
    m_month.addVoucher(VoucherKind::PT, "0001");
    VoucherList& list = openList(VoucherKind::PT);
    ui::KeyLevels keys;
    const InvoiceListServices services{m_prompter, keys, "Quvel", {}};
    bool formShown = false;
    // The callbacks are nested like the windows: the outer one runs when the invoice list shows,
    // and sets up the inner one before F2 opens the form on top of it. F2 returns only after the
    // form has closed, so Escape then reaches the list.
    ui::testing::whenModalShows([&](QWidget* invoiceList) {
        ui::testing::whenModalShows([&](QWidget* form) {
            formShown = true;
            form->findChild<QLineEdit*>(QStringLiteral("sohd"))->setText("123");
            form->findChild<QLineEdit*>(QStringLiteral("tienhang"))->setText("1.000.000");
            form->findChild<QLineEdit*>(QStringLiteral("ts"))->setText("10");
            // Called by hand, as setText brings no focus into the VAT box. It works out 10 percent
            // of 1.000.000, the 100000 checked below.
            static_cast<InvoiceForm*>(form)->enterVat();
            form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        });
        keys.press(Qt::Key_F2);
        // Without this the list would stay open and runInvoiceLines would not return; the header
        // totals are read after that.
        QTest::keyClick(invoiceList, Qt::Key_Escape);
    });
    runInvoiceLines(list, services);
    EXPECT_TRUE(formShown);
    EXPECT_EQ(list.ct().getNumber("tienhang"), text::Decimal(1000000));
    EXPECT_EQ(list.ct().getNumber("thuevat"), text::Decimal(100000));
    EXPECT_EQ(list.ct().getNumber("ks"), text::Decimal(1));  // no posting lines yet
    // The label takes 10 bytes in VNI and the number 3, so the first 13 bytes are the part to
    // compare.
    EXPECT_EQ(text::trimmed(list.ct().getString("ctkemtheo")).substr(0, 13),
              text::vni("Hoaù ñôn: ") + "123");
}

TEST_F(InvoiceFormTest, ATypedVatIsKeptAndWarnedAbout) {
    m_month.addVoucher(VoucherKind::BT, "0001");
    VoucherList& list = openList(VoucherKind::BT);
    auto form = openForm(list);
    edit(*form, "tienhang")->setText("1.000.000");
    edit(*form, "ts")->setText("10");
    // Fills the box that nobody has typed in yet: 1.000.000 at 10 percent is 100.000.
    form->enterVat();
    EXPECT_EQ(edit(*form, "thuevat")->text(), "100.000");
    // One less than the computed amount, enough for the warning when the box is left.
    edit(*form, "thuevat")->setText("99.999");
    form->leaveVat();
    ASSERT_EQ(m_prompter.boxes().size(), 1u);
    EXPECT_EQ(m_prompter.boxes()[0].text,
              text::vni("Tieàn thueá VAT khoâng ñuùng baèng (tieàn haøng x thueá suaát)"));
    form->enterVat();
    EXPECT_EQ(edit(*form, "thuevat")->text(), "99.999");  // typed by the user: kept
    edit(*form, "sohd")->setText("5");
    // The warning does not stop the save, and the record gets the typed 99999, not the computed
    // 100000.
    EXPECT_EQ(form->save(), EditResult::Saved);
    EXPECT_EQ(list.ctcthd()->getNumber("thuevat"), text::Decimal(99999));
}

TEST_F(InvoiceFormTest, ForeignBoxesFollowTheCustomerExceptOnThePaymentForm) {
    m_month.addVoucher(VoucherKind::BN, "0001", "20240310", {{"makh", "NN"}});
    m_month.addVoucher(VoucherKind::PC, "0001", "20240310", {{"makh", "NN"}});
    {
        // The inner block ends the first form's life before openList below replaces the list it
        // refers to.
        VoucherList& list = openList(VoucherKind::BN);
        auto form = openForm(list);
        EXPECT_TRUE(edit(*form, "tongcongnt")->isVisible());
        EXPECT_EQ(edit(*form, "dvnt")->text(), "USD");
        ASSERT_NE(form->findChild<QComboBox*>(QStringLiteral("phanloai")), nullptr);
        // A foreign total of zero means no foreign amount, so leaving the box clears the currency
        // too.
        edit(*form, "tongcongnt")->setText("0");
        form->leaveForeignTotal();
        EXPECT_EQ(edit(*form, "dvnt")->text(), "");
    }
    VoucherList& list = openList(VoucherKind::PC);
    auto form = openForm(list);
    // The voucher has the same foreign customer, yet on this form the boxes stay hidden until the
    // code is entered in the form itself and its box is left.
    EXPECT_FALSE(edit(*form, "tongcongnt")->isVisible());
    edit(*form, "makh")->setText("NN");
    form->leaveCustomer();
    EXPECT_TRUE(edit(*form, "tongcongnt")->isVisible());
    form->leaveClass();
    EXPECT_EQ(
        edit(*form, "phanloai_text")->text(),
        ui::screenText(text::Code::Vni,
                       text::vni("Haøng hoùa, dòch vuï duøng rieâng cho SXKD chòu thueá GTGT")));
}

// The invoice list opens wide enough for all its columns: none lies past the right edge, the VAT
// column's least of all, and its heading shows whole.
TEST_F(InvoiceFormTest, TheInvoiceListShowsEveryColumnAsItOpens) {
    // Each case is a voucher kind with a customer, chosen so that the set of columns differs from
    // case to case.
    struct Case {
        VoucherKind kind;
        const char* customer;
    } cases[] = {{VoucherKind::PT, "KH01"},  // sales, no foreign total
                 {VoucherKind::PC, "KH01"},  // purchase: the declaration class too
                 {VoucherKind::BN, "NN"},    // purchase in a foreign currency: the most columns
                 {VoucherKind::BT, "NN"}};   // credit sale in a foreign currency
    m_month.addCustomer("KH01", "Cong ty A");
    for (const Case& c : cases) {
        m_month.addVoucher(c.kind, "0001", "20240310", {{"makh", c.customer}});
        // The amounts have 12 and 11 digits, so the columns are tried with long numbers as well as
        // with their headings.
        m_month.addInvoice(c.kind, "0001",
                           {{"loaihd", "01GTKT"}, {"kyhieu", "AA/24P"}, {"sohd", "0001234"},
                            {"makh", c.customer}, {"tienhang", "999999999999"}, {"ts", "10"},
                            {"thuevat", "99999999999"}, {"khaithue", "C"}});
    }
    const QString vatHeading = ui::screenText(text::Code::Vni, text::vni("Thueá VAT"));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        VoucherList& list = openList(c.kind);
        ui::KeyLevels keys;
        const InvoiceListServices services{m_prompter, keys, "Quvel", {}};
        bool measured = false;
        // A lambda of its own because a failed ASSERT returns from the function it stands in. The
        // callback below then still sends Escape; otherwise the modal list would stay open and the
        // test would hang.
        auto measure = [&](QWidget* invoiceList) {
            auto* grid = invoiceList->findChild<ui::BrowseGrid*>();
            ASSERT_NE(grid, nullptr);
            measured = true;
            ASSERT_EQ(grid->model()->rowCount(), 1);
            QHeaderView* header = grid->horizontalHeader();
            const int room = invoiceList->screen()->availableGeometry().width();
            EXPECT_LE(invoiceList->width(), room);
            // A screen too narrow for the list's columns holds the window at its width: then only
            // that bound can hold.
            if (invoiceList->width() == room) return;
            const QRect viewport = grid->viewport()->rect();
            // The length is that of all columns together, so nothing is left to scroll to
            // sideways.
            EXPECT_LE(header->length(), viewport.width());
            int vat = -1;
            // Looked up by its heading, since its position depends on which columns the kind
            // shows. If no heading fits, vat stays -1 and the next check stops the measuring.
            for (int i = 0; i < header->count(); ++i)
                if (grid->model()->headerData(i, Qt::Horizontal).toString() == vatHeading) vat = i;
            ASSERT_GE(vat, 0);
            const QRect vatCell = grid->visualRect(grid->model()->index(0, vat));
            // visualRect is given in the viewport's coordinates, so both rectangles can be
            // compared directly.
            EXPECT_TRUE(viewport.contains(vatCell))
                << vatCell.left() << ".." << vatCell.right() << " in " << viewport.width();
            EXPECT_GE(header->sectionSize(vat),
                      QFontMetrics(header->font()).horizontalAdvance(vatHeading));
        };
        ui::testing::whenModalShows([&](QWidget* invoiceList) {
            measure(invoiceList);
            QTest::keyClick(invoiceList, Qt::Key_Escape);
        });
        runInvoiceLines(list, services);
        // Fails if the list never showed or had no grid, when none of the width checks would have
        // run.
        EXPECT_TRUE(measured);
    }
}

}  // namespace
}  // namespace quvel::vouchers::forms
