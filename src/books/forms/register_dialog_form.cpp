/*
 * Builds the date and switch boxes, writes each switch's word when its list is left, and reads the
 * boxes back into a KhoangNgay1. The constructor makes the rows through addDate and addSwitch.
 * addSwitch records each row in m_switches, which eventFilter and values walk later, so a switch
 * added there is watched and read back without further code. Both take the list's text through
 * choice, so the word shown and the value returned rest on the same text.
 */
#include "books/forms/register_dialog_form.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ledger/book_dialog_variables.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/ui/dialog_end.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/entry_rules.h"
#include "platform/ui/field_row.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/upper_case.h"

namespace quvel::books::forms {

RegisterDialogForm::RegisterDialogForm(QWidget* parent, Prompter& prompter,
                                       const KhoangNgay1& values)
    : QDialog(parent), m_prompter(prompter) {
    setObjectName(QStringLiteral("RegisterDialog"));
    setWindowTitle(ui::screenText(text::Code::Tcvn3, text::tcvn3("Chän th«ng sè")));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    m_form = new QFormLayout;
    column->addLayout(m_form);

    m_ngay1 = addDate("ngay1", "Tõ ngµy:", values.ngay1);
    m_ngay2 = addDate("ngay2", "§Õn ngµy:", values.ngay2);
    addSwitch(&KhoangNgay1::pt1, "pt1", "Phieáu thu:", "txtPt", values.pt1);
    addSwitch(&KhoangNgay1::pc1, "pc1", "Phieáu chi:", "txtPc", values.pc1);
    addSwitch(&KhoangNgay1::bc1, "bc1", "Baùo coù:", "txtBc", values.bc1);
    addSwitch(&KhoangNgay1::bn1, "bn1", "Baùo nôï:", "txtBn", values.bn1);
    addSwitch(&KhoangNgay1::bt1, "bt1", "Baùn thieáu:", "txtBt", values.bt1);
    addSwitch(&KhoangNgay1::mt1, "mt1", "Mua thieáu:", "txtMt", values.mt1);
    addSwitch(&KhoangNgay1::pk1, "pk1", "Phieáu khaùc:", "txtPk", values.pk1);

    // The check runs when the form is accepted, and && stops at the first date that fails, so the
    // second box is not tried until the first one reads.
    m_end.addButtons(this, column, [this] {
        return ui::takeBoxDate(m_ngay1, m_prompter) && ui::takeBoxDate(m_ngay2, m_prompter);
    });
    ui::EntryRules::install(this);
}

QLineEdit* RegisterDialogForm::addDate(const char* name, const char* labelTcvn3, const Date& date) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    // With a mask set, text() of an empty box still holds the slashes, so isEmpty() cannot tell
    // whether a date was entered; the reading goes through boxDate and takeBoxDate instead.
    box->setInputMask(QStringLiteral("99/99/9999"));
    box->setText(QString::fromStdString(date.isBlank() ? std::string() : text::formatDate(date)));
    m_form->addRow(new QLabel(ui::screenText(text::Code::Tcvn3, text::tcvn3(labelTcvn3)), this),
                   box);
    return box;
}

void RegisterDialogForm::addSwitch(std::string KhoangNgay1::*member, const char* name,
                                   const char* labelVni, const char* wordBox,
                                   std::string_view value) {
    Switch row;
    row.member = member;
    row.list = new QComboBox(this);
    row.list->setObjectName(QString::fromLatin1(name));
    row.list->setEditable(true);
    // Without NoInsert, Enter on typed text would add it to the list beside C and K.
    row.list->setInsertPolicy(QComboBox::NoInsert);
    row.list->addItem(QStringLiteral("C"));
    row.list->addItem(QStringLiteral("K"));
    // This must follow the addItem calls, because the first item added to an empty list becomes
    // its current text: a blank stored value would otherwise show as "C". Padding is dropped, so
    // "K " shows as "K".
    row.list->setEditText(QString::fromStdString(text::trimRight(value)));
    row.list->installEventFilter(this);
    ui::upperCaseAsTyped(row.list);
    row.word = ui::sideBox(this, QString::fromLatin1(wordBox));
    auto* line = new QWidget(this);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row.list, 1);
    layout->addWidget(row.word, 3);
    m_form->addRow(new QLabel(ui::screenText(text::Code::Vni, text::vni(labelVni)), this), line);
    m_switches.push_back(row);
}

// The text is neither trimmed nor checked against the list, so anything typed comes back,
// upper-cased.
std::string RegisterDialogForm::choice(const QComboBox& list) {
    return ui::storedText(text::Code::Vni, list.currentText().toUpper());
}

// Only btv is taken from before. The dates may be unreadable here, since closing by the window box
// skips the accept check.
KhoangNgay1 RegisterDialogForm::values(const KhoangNgay1& before) const {
    KhoangNgay1 values;
    auto first = ui::boxDate(*m_ngay1);
    auto last = ui::boxDate(*m_ngay2);
    values.ngay1 = first ? *first : Date();
    values.ngay2 = last ? *last : Date();
    for (const Switch& row : m_switches) values.*row.member = choice(*row.list);
    values.btv = m_end.btv(before.btv);
    return values;
}

bool RegisterDialogForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut)
        for (Switch& row : m_switches)
            if (row.list == watched)
                row.word->setText(
                    ui::screenText(text::Code::Vni, ledger::switchWord(choice(*row.list))));
    // The event is passed on, so the list still does its own focus handling.
    return QDialog::eventFilter(watched, event);
}

}  // namespace quvel::books::forms
