/*
 * Reuses the account and customer dialogs for books over a range of months, changing just the
 * catalogs and the foreign tests, which here take no month. The values go in as their single-month
 * types and are wrapped again on return.
 */
#include "ledger/forms/range_book_dialogs_qt.h"

#include "ledger/book_dialog_variables.h"
#include "ledger/forms/book_dialogs_qt.h"

namespace quvel::ledger::forms {

KhoangTkNt QtRangeBookDialogs::khoang_tk_nt(KhoangTkNt values) {
    // Overwrites what the caller passed, so each opening starts from K and C, not from the last
    // choice.
    values.cap1 = "K";
    values.cap2 = "C";
    const KhoangTk chosen = askAccountRange(
        m_parent, m_prompter, m_lists.accounts, rangeBookAccounts(m_session.ddata1),
        [&](const std::string& code) { return isForeignRangeAccount(m_session.ddata1, code); },
        values);
    return KhoangTkNt{chosen};
}

ChitietCnNt QtRangeBookDialogs::chitiet_cn_nt(ChitietCnNt values) {
    const ChitietCn chosen = askCustomerRange(
        m_parent, m_prompter, m_lists.customers, rangeBookCustomers(m_session.ddata1),
        [&](const std::string& code) { return isForeignRangeCustomer(m_session.ddata1, code); },
        values);
    return ChitietCnNt{chosen};
}

}  // namespace quvel::ledger::forms
