/*
 * Runs the two range dialogs of the books, one over accounts and one over customers. The member
 * functions supply a catalog, a lookup list and a foreign-currency test bound to the working
 * month; the free functions do the dialog work and can be called with other catalogs. There the
 * order is fixed: rows are added, finish closes them off, values are filled in, the lookup hook is
 * set, and exec blocks until the user is done. What the boxes then hold is returned however the
 * dialog closed, so btv is what tells acceptance.
 */
#include "ledger/forms/book_dialogs_qt.h"

#include "ledger/book_dialog_variables.h"
#include "ledger/forms/book_dialog_form.h"
#include "platform/text/literal.h"

namespace quvel::ledger::forms {

// When the session's month and year do not parse, the first month of kFirstYear stands in, so the
// catalogs and foreign tests still get a period.
data::Period QtBookDialogs::workingMonth() const {
    auto month = data::parsePeriod(m_session._th, m_session._nm);
    return month ? *month : data::Period{1, data::kFirstYear};
}

KhoangTk askAccountRange(QWidget* parent, Prompter& prompter, const shell::LookupList& list,
                         const shell::LookupCatalog& accounts, const ForeignTest& foreign,
                         const KhoangTk& values) {
    BookDialogForm form(parent, prompter);
    form.addCode(
        {"sotk1", text::vni("Töø taøi khoaûn:"), text::Code::Vni, "txtTen1", accounts, list});
    form.addCode(
        {"sotk2", text::vni("Ñeán taøi khoaûn:"), text::Code::Vni, "txtTen2", accounts, list});
    form.addChoice(yesNoChoice("cap1", "Taát caû taøi khoaûn meï:", "txtCap1"));
    form.addChoice(yesNoChoice("cap2", "Taát caû taøi khoaûn con:", "txtCap2"));
    // The switches take their starting values here, which is why no setChoice for bcnt1 and bcnt2
    // follows below.
    addCurrencySwitches(form, values.bcnt1, values.bcnt2);
    form.finish();
    form.setText("sotk1", values.sotk1);
    form.setText("sotk2", values.sotk2);
    form.setChoice("cap1", values.cap1);
    form.setChoice("cap2", values.cap2);
    // The hook holds `form` and `foreign` by reference, which works because exec returns before
    // either goes out of scope. Leaving sotk2 changes nothing: the from-account alone decides
    // whether the switches show.
    form.setAfterLookup([&](const std::string& field) {
        if (field == "sotk1") showCurrencySwitches(form, foreign(form.text("sotk1")));
    });
    form.exec();
    // Filled by position, so the order here must follow the fields of KhoangTk.
    return {form.text("sotk1"),   form.text("sotk2"),   form.choice("cap1"), form.choice("cap2"),
            form.choice("bcnt1"), form.choice("bcnt2"), form.btv(values.btv)};
}

ChitietCn askCustomerRange(QWidget* parent, Prompter& prompter, const shell::LookupList& list,
                           const shell::LookupCatalog& customers, const ForeignTest& foreign,
                           const ChitietCn& values) {
    BookDialogForm form(parent, prompter);
    form.addChoice({"loaicn1",
                    text::vni("Coâng nôï:"),
                    text::Code::Vni,
                    {std::string(kReceivables), std::string(kPayables)},
                    debtKindWord,
                    "txtLoai"});
    // The customer labels are TCVN3 bytes while the debt kind's is VNI; each row therefore carries
    // its own code, which must match its literal.
    form.addCode(
        {"makh1", text::tcvn3("Tõ m· kh¸ch hµng:"), text::Code::Tcvn3, "Tensp1", customers, list});
    form.addCode(
        {"makh2", text::tcvn3("§Õn m· kh¸ch hµng:"), text::Code::Tcvn3, "Tensp2", customers, list});
    addCurrencySwitches(form, values.bcnt1, values.bcnt2);
    form.finish();
    form.setChoice("loaicn1", values.loaicn1);
    form.setText("makh1", values.makh1);
    form.setText("makh2", values.makh2);
    form.setAfterLookup([&](const std::string& field) {
        if (field == "makh1") showCurrencySwitches(form, foreign(form.text("makh1")));
    });
    form.exec();
    return {form.choice("loaicn1"), form.text("makh1"),   form.text("makh2"),
            form.choice("bcnt1"),   form.choice("bcnt2"), form.btv(values.btv)};
}

KhoangTk QtBookDialogs::khoang_tk(KhoangTk values) {
    const data::Period month = workingMonth();
    // The catalog and the foreign test share one `month`, so a code is tested in the period it was
    // looked up in. Unlike chitiet_cn, the values first pass through khoangTkOnOpening.
    return askAccountRange(
        m_parent, m_prompter, m_lists.accounts, bookAccountCatalog(m_session.ddata1, month),
        [&](const std::string& code) { return isForeignAccount(m_session.ddata1, month, code); },
        khoangTkOnOpening(std::move(values)));
}

ChitietCn QtBookDialogs::chitiet_cn(ChitietCn values) {
    const data::Period month = workingMonth();
    return askCustomerRange(
        m_parent, m_prompter, m_lists.customers, bookCustomerCatalog(m_session.ddata1, month),
        [&](const std::string& code) { return isForeignCustomer(m_session.ddata1, month, code); },
        values);
}

}  // namespace quvel::ledger::forms
