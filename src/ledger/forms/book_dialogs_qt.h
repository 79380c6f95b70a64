// The books' dialogs of the program: each builds its BookDialogForm over the main window, fills
// it from the caller's values, waits until it closes and gives the values back with btv.
// khoang_tk looks its accounts up in the working month's chart, chitiet_cn its
// customers in the month's KHDM, through the catalogs' own lookup lists, handed in. The currency
// switches are hidden when a dialog opens and shown after the from-account (the
// from-customer) is left on a foreign-currency one; hidden again, they keep their values.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "ledger/book_dialogs.h"
#include "platform/base/prompter.h"
#include "shell/lookup_lists.h"
#include "shell/session.h"

namespace quvel::ledger::forms {

// Whether a typed code (account or customer) is kept in foreign currency.
using ForeignTest = std::function<bool(const std::string& code)>;

// The account-range form of the ledgers (khoang_tk over the month's chart, khoang_tk_nt over
// TKTH): the accounts looked up in `accounts`, the currency switches shown after the
// from-account is left on one `foreign` holds for. `values` as the dialog opens on them.
KhoangTk askAccountRange(QWidget* parent, Prompter& prompter, const shell::LookupList& list,
                         const shell::LookupCatalog& accounts, const ForeignTest& foreign,
                         const KhoangTk& values);
// The customer-range form of the debt books (chitiet_cn over KHDM, chitiet_cn_nt over KHTH).
ChitietCn askCustomerRange(QWidget* parent, Prompter& prompter, const shell::LookupList& list,
                           const shell::LookupCatalog& customers, const ForeignTest& foreign,
                           const ChitietCn& values);

class QtBookDialogs : public BookDialogs {
  public:
    QtBookDialogs(QWidget* parent, const shell::Session& session, Prompter& prompter,
                  shell::LookupLists lists)
        : m_parent(parent), m_session(session), m_prompter(prompter), m_lists(std::move(lists)) {}

    KhoangTk khoang_tk(KhoangTk values) override;
    ChitietCn chitiet_cn(ChitietCn values) override;

  private:
    data::Period workingMonth() const;

    QPointer<QWidget> m_parent;
    const shell::Session& m_session;
    Prompter& m_prompter;
    shell::LookupLists m_lists;
};

}  // namespace quvel::ledger::forms
