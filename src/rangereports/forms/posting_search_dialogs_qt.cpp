/*
 * Asks for a posting search's parameters in two modal dialogs: a range of amounts, and a debit and
 * a credit account. Each method takes the starting values and returns the values to use, with btv
 * carrying how the dialog ended. khoang_sotien builds its form by hand and checks the amounts
 * itself; khoang_tk_nt1 only describes its two fields and leaves the rest to RangeDialogForm.
 */
#include "rangereports/forms/posting_search_dialogs_qt.h"

#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ledger/consolidation.h"
#include "platform/text/literal.h"
#include "platform/ui/dialog_end.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/screen_text.h"
#include "shell/reports/forms/range_dialog_form.h"

namespace quvel::rangereports::forms {

namespace {

constexpr const char* kAmountPicture = "999,999,999,999";

shell::forms::RangeField accountField(const char* name, const char* label, const char* nameBox,
                                      shell::LookupCatalog catalog, shell::LookupList list) {
    shell::forms::RangeField field;
    field.kind = shell::forms::RangeField::Kind::Code;
    field.name = name;
    field.label = text::vni(label);
    // Must match the encoding of the label above, which is VNI here, while the amount dialog's
    // texts are TCVN3.
    field.labelCode = text::Code::Vni;
    field.nameBox = nameBox;
    field.catalog = std::move(catalog);
    field.list = std::move(list);
    return field;
}

}  // namespace

KhoangSotien QtPostingSearchDialogs::khoang_sotien(KhoangSotien values) {
    // On the stack, so the layouts and boxes it owns go with it on return; their texts are read
    // before that.
    QDialog form(m_parent);
    form.setObjectName(QStringLiteral("khoang_sotien"));
    form.setWindowTitle(ui::screenText(text::Code::Tcvn3, text::tcvn3("Chän th«ng sè")));
    form.setModal(true);
    auto* column = new QVBoxLayout(&form);
    auto* rows = new QFormLayout;
    column->addLayout(rows);
    auto box = [&](const char* name, const char* label, const std::string& typed) {
        auto* edit = new QLineEdit(&form);
        edit->setObjectName(QString::fromLatin1(name));
        ui::fitPictureBox(edit, kAmountPicture);
        auto amount = typedAmount(typed);
        // A starting text that is no amount opens the box empty; an amount is shown without
        // decimals.
        edit->setText(amount ? ui::numberText(*amount, 0) : QString());
        rows->addRow(ui::screenText(text::Code::Tcvn3, text::tcvn3(label)), edit);
        return edit;
    };
    QLineEdit* from = box("sotien1", "Sè tiÒn tõ :", values.sotien1);
    QLineEdit* to = box("sotien2", "§Õn sè tiÒn:", values.sotien2);
    ui::DialogEnd end;
    // Looks at the lower box first, then the upper, and stops at the first that holds no amount,
    // putting the focus there.
    end.addButtons(&form, column, [&] {
        for (QLineEdit* edit : {from, to})
            if (!typedAmount(edit->text().toStdString())) {
                edit->setFocus();
                return false;
            }
        return true;
    });
    form.exec();
    // Closing the form this way hands back the values as they came in, btv included, whatever was
    // typed.
    if (end.outcome() == ui::DialogEnd::Outcome::Closed) return values;
    // The text is kept as it stands in the box, not as a parsed number; typedAmount reads it again
    // on the next opening.
    values.sotien1 = from->text().toStdString();
    values.sotien2 = to->text().toStdString();
    values.btv = end.btv(values.btv);
    return values;
}

KhoangTkNt1 QtPostingSearchDialogs::khoang_tk_nt1(KhoangTkNt1 values) {
    const shell::LookupCatalog catalog = ledger::monthRangeAccounts(m_session.ddata1);
    shell::forms::RangeDialogForm form(
        m_parent,
        {accountField("sotk1", "Taøi khoaûn Nôï:", "txtTen1", catalog, m_lists.accounts),
         accountField("sotk2", "Taøi khoaûn Coù:", "txtTen2", catalog, m_lists.accounts)},
        m_prompter);
    form.setObjectName(QStringLiteral("khoang_tk_nt1"));
    form.setText("sotk1", values.sotk1);
    form.setText("sotk2", values.sotk2);
    form.exec();
    // Filled by position: both account codes, then both names, then btv. The names come from the
    // form, not from the values passed in.
    return {form.text("sotk1"), form.text("sotk2"), form.name("sotk1"), form.name("sotk2"),
            form.btv(values.btv)};
}

}  // namespace quvel::rangereports::forms
