/*
 * Shows a voucher list as up to three grids, with the totals of the current voucher's invoices and
 * a button bar below. The top grid leads: when its current row changes, the detail tables are
 * moved to that voucher, and then the lower grids, totals and buttons are redrawn from them.
 * Function keys are bound as one level and run either the header procedures or actions supplied by
 * the caller. After each such action the grids are read again, because the tables may have changed
 * underneath them.
 */
#include "vouchers/forms/voucher_list_screen.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/cac_nut.h"
#include "platform/ui/discard_keys.h"
#include "platform/ui/screen_text.h"
#include "vouchers/forms/header_form.h"
#include "vouchers/forms/list_columns.h"
#include "vouchers/header_procedures.h"

namespace quvel::vouchers::forms {

namespace {

// The rows the detail grids show whole: a voucher's lines, fewer beside its invoices (a credit
// sale's sale, its VAT and its cost), and one invoice.
constexpr int kLinesAlone = 4;
constexpr int kLinesBesideInvoices = 3;
constexpr int kInvoicesShown = 1;
// The 15 are 12 digits and 3 commas; @Z is an instruction and takes no room. The length limit of
// the first three total boxes relies on it.
constexpr const char* kTotal = "@Z 999,999,999,999";  // 15 characters
constexpr int kInvoiceCountWidth = 21;                // the whole of tong_sohd

}  // namespace

VoucherListScreen::VoucherListScreen(VoucherList& list, ListScreenServices services,
                                     QWidget* parent)
    : QDialog(parent), m_list(list), m_services(std::move(services)) {
    // The length is passed explicitly because the form name is a view, which need not end in a
    // null character.
    setObjectName(QString::fromLatin1(list.texts().listForm.data(),
                                      static_cast<int>(list.texts().listForm.size())));
    setModal(true);
    setWindowTitle(ui::screenText(text::Code::Tcvn3, text::tcvn3(list.texts().listTitle)));

    // The models are members held by unique_ptr, as the grids receive just a plain pointer to
    // them.
    m_voucherModel = std::make_unique<ui::BrowseModel>(list.ct(), voucherColumns(list));
    m_lineModel = std::make_unique<ui::BrowseModel>(list.ctct(), lineColumns(list));
    m_vouchers = ui::styledGrid(this, "Grid1", m_voucherModel.get());
    m_lines = ui::styledGrid(this, "Grid2", m_lineModel.get());
    m_lines->setFixedHeight(m_lines->heightForRows(kLinesAlone));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_vouchers, 1);
    layout->addWidget(m_lines);
    // Without an invoice table there is no third grid, model or totals row, and later code tests
    // for that before touching them.
    if (list.ctcthd()) {
        m_invoiceModel = std::make_unique<ui::BrowseModel>(*list.ctcthd(), invoiceColumns(list));
        m_invoices = ui::styledGrid(this, "Grid3", m_invoiceModel.get());
        m_invoices->setFixedHeight(m_invoices->heightForRows(kInvoicesShown));
        layout->addWidget(m_invoices);
        auto* totals = new QGridLayout;
        for (int i = 0; i < 4; ++i) {
            auto* box = new QLineEdit(this);
            // The boxes are named from 1: index 0 is Text1 and index 3 is Text4, the invoice
            // count.
            box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
            // Derived from the invoices when their list closes: shown, never typed into.
            box->setReadOnly(true);
            box->setMaxLength(i < 3 ? 15 : kInvoiceCountWidth);
            box->setAlignment(i < 3 ? Qt::AlignRight : Qt::AlignLeft);
            totals->addWidget(box, 0, i);
            m_totals[i] = box;
        }
        layout->addLayout(totals);
    }
    m_bar = new ui::CacNut(m_services.keys, this);
    layout->addWidget(m_bar);
    resize(900, 600);

    // onCurrentChanged uses the bar as well as the grids, so the connection waits until all of
    // them exist. The direct call further down gives the screen its first state.
    connect(m_vouchers->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { onCurrentChanged(); });
    bindKeys();

    // The form's start: an empty list shows no posting grid until a voucher is current.
    onCurrentChanged();
    if (!m_list.hasCurrent()) m_lines->hide();
}

// The bound actions hold this screen's address, so the level is released before the members they
// use are destroyed.
VoucherListScreen::~VoucherListScreen() { m_level.release(); }

// The caller's actions are copied into the bindings; changing m_services.actions afterwards has no
// effect on the keys.
void VoucherListScreen::bindKeys() {
    const ListKeyActions& actions = m_services.actions;
    m_level =
        m_services.keys.push(this, {{Qt::Key_F2, [this] { addVoucher(); }},
                                    {Qt::Key_F3, [this] { editVoucher(); }},
                                    {Qt::Key_F8, [this] { deleteVoucher(); }},
                                    {Qt::Key_F5, [this, a = actions.postingLines] { runKey(a); }},
                                    {Qt::Key_F7, [this, a = actions.filter] { runKey(a); }},
                                    {Qt::Key_F12, [this, a = actions.print] { runKey(a); }}});
    // The other voucher has no invoices: its F6 and F11 are not bound.
    if (m_list.ctcthd()) {
        m_level.bind(Qt::Key_F6, [this, a = actions.invoices] { runKey(a); });
        m_level.bind(Qt::Key_F11, [this, a = actions.invoiceList] { runKey(a); });
    }
}

// An action the caller left empty makes its key do nothing beyond dropping the keys typed ahead.
void VoucherListScreen::runKey(const std::function<void()>& action) {
    ui::discardPendingKeys();
    if (!action) return;
    action();
    refreshAll();
}

// The window is activated again when a dialog above it closes, so the buttons are brought up to
// date at that point too.
bool VoucherListScreen::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) onActivated();
    return QDialog::event(event);
}

void VoucherListScreen::addVoucher() {
    ui::discardPendingKeys();
    // An empty result means the preparation declined, and then neither a form nor a refresh
    // follows.
    if (auto draft = prepareHeader(m_list, EditMode::Add, m_services.prompter)) openHeader(*draft);
}

void VoucherListScreen::editVoucher() {
    ui::discardPendingKeys();
    if (auto draft = prepareHeader(m_list, EditMode::Edit, m_services.prompter)) openHeader(*draft);
}

void VoucherListScreen::openHeader(const HeaderDraft& draft) {
    {
        // The block ends before the refresh, so the form is destroyed and the list's keys are
        // active again by then.
        ui::KeyLevel suspended = m_services.keys.suspend();  // the list's keys rest meanwhile
        HeaderForm form(m_list, draft, m_services.prompter, m_services.clock, m_services.customers,
                        this);
        form.exec();
    }
    ui::discardPendingKeys();
    refreshAll();
}

void VoucherListScreen::deleteVoucher() {
    ui::discardPendingKeys();
    deleteHeader(m_list, m_services.prompter, m_services.programTitle);
    refreshAll();
}

// The order matters: the model rereads the table, the grid moves to the table's row, and only then
// are the details taken from that row.
void VoucherListScreen::refreshAll() {
    m_voucherModel->refresh();
    m_vouchers->followTable();
    onCurrentChanged();
}

void VoucherListScreen::onActivated() {
    if (QPushButton* add = m_bar->button(QStringLiteral("Command1")))
        add->setEnabled(m_list.them());
    // The test for a current voucher comes first, so sotien isn't read without one. The button
    // stays off for a voucher whose amount is zero.
    if (QPushButton* view = m_bar->button(QStringLiteral("Command4")))
        view->setEnabled(m_list.hasCurrent() && !m_list.ct().getNumber("sotien").isZero());
    // Without an invoice table the two buttons are turned off for good; onCurrentChanged sets
    // Command5 only when there is such a table.
    if (!m_list.ctcthd()) {
        for (const char* name : {"Command5", "Command9"})
            if (QPushButton* button = m_bar->button(QString::fromLatin1(name)))
                button->setEnabled(false);
    }
    showInvoiceArea();
    update();
}

void VoucherListScreen::onCurrentChanged() {
    // The detail tables must be on the new voucher before the models reread them, or the grids
    // would show the previous one's rows.
    m_list.followCurrent();
    m_lineModel->refresh();
    m_lines->followTable();
    if (m_invoiceModel) {
        m_invoiceModel->refresh();
        m_invoices->followTable();
    }
    showInvoiceArea();
    // This only shows the grid; the constructor is what hides it, for a list that starts empty.
    if (m_list.currentHasLines()) m_lines->show();
    if (m_list.ctcthd())
        if (QPushButton* invoiceList = m_bar->button(QStringLiteral("Command5")))
            invoiceList->setEnabled(m_list.currentHasInvoices());
    update();
}

// Grid and totals appear together, and only for a voucher with invoices. The line grid gives up a
// row for them: 3 rows beside invoices, 4 without.
void VoucherListScreen::showInvoiceArea() {
    const bool shown = m_invoices && m_list.currentHasInvoices();
    if (m_invoices) m_invoices->setVisible(shown);
    for (QLineEdit* box : m_totals)
        if (box) box->setVisible(shown);
    m_lines->setFixedHeight(m_lines->heightForRows(shown ? kLinesBesideInvoices : kLinesAlone));
    if (shown) showTotals();
}

// Called only when the invoice area is shown, which guarantees that the four boxes exist.
void VoucherListScreen::showTotals() {
    table::Table& ct = m_list.ct();
    int i = 0;
    // The fields fill boxes 0, 1 and 2 in this order, so reordering them would put amounts in the
    // wrong boxes. The fourth is text and takes no picture.
    for (const char* field : {"tienhang", "thuevat", "tongcong"})
        m_totals[i++]->setText(
            ui::screenText(text::Code::Vni, text::formatPicture(ct.getNumber(field), kTotal)));
    m_totals[3]->setText(ui::screenText(text::Code::Vni, ct.getString("tong_sohd")));
}

}  // namespace quvel::vouchers::forms
