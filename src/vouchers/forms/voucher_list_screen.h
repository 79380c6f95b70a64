// The list screen of one voucher kind (CN_PHIEUTHU, CN_PHIEUCHI ... cn_phieukhac): the kind's
// vouchers of the month, the current voucher's posting lines and, for the kinds with invoices,
// its invoices with the four header totals, and the button bar. The screen binds the list's
// keys on a level of its own for as long as it is open; F2, F3 and F8 run the header
// procedures, and the other keys run the actions handed in.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/clock.h"
#include "platform/base/prompter.h"
#include "platform/ui/key_levels.h"
#include "shell/catalog/field_lookup.h"
#include "vouchers/header_draft.h"
#include "vouchers/voucher_list.h"

class QLineEdit;

namespace quvel::ui {
class BrowseGrid;
class BrowseModel;
class CacNut;
}  // namespace quvel::ui

namespace quvel::vouchers::forms {

// The keys whose procedures belong to the posting lines, the invoices, the filter and the
// prints; a key without one does nothing.
struct ListKeyActions {
    std::function<void()> postingLines;  // F5
    std::function<void()> invoices;      // F6
    std::function<void()> filter;        // F7
    std::function<void()> print;         // F12
    std::function<void()> invoiceList;   // F11
};

struct ListScreenServices {
    Prompter& prompter;
    const Clock& clock;
    ui::KeyLevels& keys;
    std::string programTitle;     // m_tenct, TCVN3: the title of the questions
    shell::LookupList customers;  // the customer catalog's lookup list
    ListKeyActions actions;
};

class VoucherListScreen : public QDialog {
    Q_OBJECT

  public:
    // Requires: `list` outlives the screen.
    VoucherListScreen(VoucherList& list, ListScreenServices services, QWidget* parent = nullptr);
    ~VoucherListScreen() override;

    // The key procedures, as F2, F3 and F8 run them.
    void addVoucher();
    void editVoucher();
    void deleteVoucher();

    // After a procedure changed the tables: every grid is read again.
    void refreshAll();

  protected:
    bool event(QEvent* event) override;

  private:
    void openHeader(const HeaderDraft& draft);
    void onActivated();
    void onCurrentChanged();
    void showInvoiceArea();
    void showTotals();
    void bindKeys();
    void runKey(const std::function<void()>& action);

    VoucherList& m_list;
    ListScreenServices m_services;
    ui::KeyLevel m_level;

    std::unique_ptr<ui::BrowseModel> m_voucherModel, m_lineModel, m_invoiceModel;
    ui::BrowseGrid* m_vouchers;
    ui::BrowseGrid* m_lines;
    ui::BrowseGrid* m_invoices = nullptr;
    QLineEdit* m_totals[4] = {};
    ui::CacNut* m_bar;
};

}  // namespace quvel::vouchers::forms
