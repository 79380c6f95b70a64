#include "ledger/forms/range_book_dialogs_qt.h"

#include "ledger/book_dialog_variables.h"
#include "ledger/forms/book_dialog_form.h"
#include "platform/text/literal.h"

namespace quvel::ledger::forms {

KhoangTkNt QtRangeBookDialogs::khoang_tk_nt(KhoangTkNt values) {
    values.cap1 = "K";
    values.cap2 = "C";
    const shell::LookupCatalog accounts = rangeBookAccounts(m_session.ddata1);
    BookDialogForm form(m_parent, m_prompter);
    form.addCode({"sotk1", text::vni("Töø taøi khoaûn:"), text::Code::Vni, "txtTen1", accounts,
                  m_lists.accounts});
    form.addCode({"sotk2", text::vni("Ñeán taøi khoaûn:"), text::Code::Vni, "txtTen2", accounts,
                  m_lists.accounts});
    form.addChoice(yesNoChoice("cap1", "Taát caû taøi khoaûn meï:", "txtCap1"));
    form.addChoice(yesNoChoice("cap2", "Taát caû taøi khoaûn con:", "txtCap2"));
    addCurrencySwitches(form, values.bcnt1, values.bcnt2);
    form.finish();
    form.setText("sotk1", values.sotk1);
    form.setText("sotk2", values.sotk2);
    form.setChoice("cap1", values.cap1);
    form.setChoice("cap2", values.cap2);
    form.setAfterLookup([&](const std::string& field) {
        if (field == "sotk1")
            showCurrencySwitches(form, isForeignRangeAccount(m_session.ddata1, form.text("sotk1")));
    });
    form.exec();
    KhoangTkNt chosen;
    chosen.sotk1 = form.text("sotk1");
    chosen.sotk2 = form.text("sotk2");
    chosen.cap1 = form.choice("cap1");
    chosen.cap2 = form.choice("cap2");
    chosen.bcnt1 = form.choice("bcnt1");
    chosen.bcnt2 = form.choice("bcnt2");
    chosen.btv = form.btv(values.btv);
    return chosen;
}

ChitietCnNt QtRangeBookDialogs::chitiet_cn_nt(ChitietCnNt values) {
    const shell::LookupCatalog customers = rangeBookCustomers(m_session.ddata1);
    BookDialogForm form(m_parent, m_prompter);
    form.addChoice({"loaicn1",
                    text::vni("Coâng nôï:"),
                    text::Code::Vni,
                    {std::string(kReceivables), std::string(kPayables)},
                    debtKindWord,
                    "txtLoai"});
    form.addCode({"makh1", text::tcvn3("Tõ m· kh¸ch hµng:"), text::Code::Tcvn3, "Tensp1", customers,
                  m_lists.customers});
    form.addCode({"makh2", text::tcvn3("§Õn m· kh¸ch hµng:"), text::Code::Tcvn3, "Tensp2",
                  customers, m_lists.customers});
    addCurrencySwitches(form, values.bcnt1, values.bcnt2);
    form.finish();
    form.setChoice("loaicn1", values.loaicn1);
    form.setText("makh1", values.makh1);
    form.setText("makh2", values.makh2);
    form.setAfterLookup([&](const std::string& field) {
        if (field == "makh1")
            showCurrencySwitches(form,
                                 isForeignRangeCustomer(m_session.ddata1, form.text("makh1")));
    });
    form.exec();
    ChitietCnNt chosen;
    chosen.loaicn1 = form.choice("loaicn1");
    chosen.makh1 = form.text("makh1");
    chosen.makh2 = form.text("makh2");
    chosen.bcnt1 = form.choice("bcnt1");
    chosen.bcnt2 = form.choice("bcnt2");
    chosen.btv = form.btv(values.btv);
    return chosen;
}

}  // namespace quvel::ledger::forms
