// The dialogs of the ledgers and debt books over a range of months as the program shows them:
// khoang_tk_nt and chitiet_cn_nt on the books' form (BookDialogForm) over the main window, their
// codes looked up in the gathered TKTH and KHTH through the catalogs' own lookup lists. The
// currency switches are hidden when a dialog opens and shown after the from-account (the
// from-customer) is left on a foreign-currency one; hidden again, they keep their values.
#pragma once

#include <QPointer>
#include <QWidget>

#include "ledger/range_book_dialogs.h"
#include "platform/base/prompter.h"
#include "shell/lookup_lists.h"
#include "shell/session.h"

namespace quvel::ledger::forms {

class QtRangeBookDialogs : public RangeBookDialogs {
  public:
    QtRangeBookDialogs(QWidget* parent, const shell::Session& session, Prompter& prompter,
                       shell::LookupLists lists)
        : m_parent(parent), m_session(session), m_prompter(prompter), m_lists(std::move(lists)) {}

    KhoangTkNt khoang_tk_nt(KhoangTkNt values) override;
    ChitietCnNt chitiet_cn_nt(ChitietCnNt values) override;

  private:
    QPointer<QWidget> m_parent;
    const shell::Session& m_session;
    Prompter& m_prompter;
    shell::LookupLists m_lists;
};

}  // namespace quvel::ledger::forms
