/*
 * Builds a modal dialog from rows added at run time: code rows, whose text box is looked up in a
 * catalog, and choice rows, whose list shows a word beside it. Rows are added first and finish is
 * called after them; values are then set and read by field name, and an unknown name does nothing
 * or reads as empty. Leaving a code box queues a lookup, which writes the code and its name back
 * and then calls the after-lookup hook. Stored bytes are converted to screen text on the way in
 * and back on the way out.
 */
#include "ledger/forms/book_dialog_form.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ledger/book_dialog_variables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/dialog_end.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/entry_rules.h"
#include "platform/ui/field_row.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/upper_case.h"

namespace quvel::ledger::forms {

BookDialogForm::BookDialogForm(QWidget* parent, Prompter& prompter)
    : QDialog(parent), m_prompter(prompter) {
    setObjectName(QStringLiteral("BookDialog"));
    setWindowTitle(ui::screenText(text::Code::Tcvn3, text::tcvn3("Chän th«ng sè")));
    setModal(true);
    // finish casts the dialog's layout to QBoxLayout, so the outermost layout has to remain one.
    auto* column = new QVBoxLayout(this);
    m_form = new QFormLayout;
    column->addLayout(m_form);
}

void BookDialogForm::addCode(BookCodeRow wanted) {
    Row row;
    row.name = wanted.name;
    row.input = new QLineEdit(this);
    row.input->setObjectName(QString::fromStdString(wanted.name));
    ui::fitTextBox(row.input, wanted.catalog.width);
    ui::upperCaseAsTyped(row.input);
    row.input->installEventFilter(this);
    row.side = ui::sideBox(this, QString::fromStdString(wanted.nameBox));
    // The box and its side box share one widget, so that setRowShown can hide them together.
    row.line = new QWidget(this);
    auto* line = new QHBoxLayout(row.line);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(row.input, 1);
    line->addWidget(row.side, 3);
    row.label = new QLabel(ui::screenText(wanted.labelCode, wanted.label), this);
    m_form->addRow(row.label, row.line);
    // wanted is moved from here, so its label, width and box name have to be read before this
    // point.
    row.code = std::move(wanted);
    m_rows.push_back(std::move(row));
}

void BookDialogForm::addChoice(BookChoiceRow wanted) {
    Row row;
    row.name = wanted.name;
    row.list = new QComboBox(this);
    row.list->setObjectName(QString::fromStdString(wanted.name));
    for (const std::string& choice : wanted.choices)
        row.list->addItem(QString::fromStdString(choice));
    row.list->installEventFilter(this);
    row.side = ui::sideBox(this, QString::fromStdString(wanted.wordBox));
    row.word = std::move(wanted.word);
    row.line = new QWidget(this);
    auto* line = new QHBoxLayout(row.line);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(row.list, 1);
    line->addWidget(row.side, 3);
    row.label = new QLabel(ui::screenText(wanted.labelCode, wanted.label), this);
    m_form->addRow(row.label, row.line);
    // The handler keeps the field name and finds the row again on each change; a pointer to the
    // local row would be dead once it is moved into m_rows below.
    const std::string name = row.name;
    connect(row.list, &QComboBox::currentIndexChanged, this, [this, name] {
        if (Row* changed = rowOf(name)) writeWord(*changed);
    });
    m_rows.push_back(std::move(row));
}

// The check given to the buttons stops at the first code box that takeBoxBytes refuses. It goes
// through hidden rows too, since hiding does not take a row out of m_rows.
void BookDialogForm::finish() {
    m_buttons = m_end.addButtons(this, static_cast<QBoxLayout*>(layout()), [this] {
        for (Row& row : m_rows)
            if (row.input && !ui::takeBoxBytes(row.input, row.code.catalog.width, m_prompter))
                return false;
        return true;
    });
    ui::EntryRules::install(this);
}

// The first row with the name wins, so field names must be unique within a dialog. Callers have to
// expect null.
BookDialogForm::Row* BookDialogForm::rowOf(const std::string& field) {
    for (Row& row : m_rows)
        if (row.name == field) return &row;
    return nullptr;
}

// The cast is sound because the other overload changes nothing; it only hands out a pointer that
// is made const again here.
const BookDialogForm::Row* BookDialogForm::rowOf(const std::string& field) const {
    return const_cast<BookDialogForm*>(this)->rowOf(field);
}

// Does nothing for a code row, which has no list, or for a choice row given no word function.
void BookDialogForm::writeWord(Row& row) {
    if (row.list && row.word)
        row.side->setText(
            ui::screenText(text::Code::Vni, row.word(row.list->currentText().toStdString())));
}

// Trailing blanks are dropped for display and text() puts them back: "131" in a field 10 wide is
// shown bare and read as "131" and seven blanks. No lookup runs, so the name box keeps what it
// had.
void BookDialogForm::setText(const std::string& field, std::string_view bytes) {
    if (Row* row = rowOf(field); row && row->input)
        row->input->setText(ui::screenText(text::Code::Vni, text::trimRight(bytes)));
}

std::string BookDialogForm::text(const std::string& field) const {
    const Row* row = rowOf(field);
    if (!row || !row->input) return {};
    return text::padRight(ui::storedText(text::Code::Vni, row->input->text()),
                          row->code.catalog.width);
}

// Gives what the side box shows now, which may belong to an earlier code until the next lookup
// succeeds.
std::string BookDialogForm::name(const std::string& field) const {
    const Row* row = rowOf(field);
    return row && row->input ? ui::storedText(text::Code::Vni, row->side->text()) : std::string();
}

// A value missing from the list is added rather than dropped. The match is exact and minds case:
// with choices "C" and "K", "c " is trimmed to "c", added as index 2 and selected.
void BookDialogForm::setChoice(const std::string& field, std::string_view choice) {
    Row* row = rowOf(field);
    if (!row || !row->list) return;
    const QString shown = QString::fromStdString(text::trimmed(choice));
    int index = row->list->findText(shown);
    if (index < 0) {
        row->list->addItem(shown);
        index = row->list->count() - 1;
    }
    row->list->setCurrentIndex(index);
}

std::string BookDialogForm::choice(const std::string& field) const {
    const Row* row = rowOf(field);
    return row && row->list ? row->list->currentText().toStdString() : std::string();
}

std::string BookDialogForm::word(const std::string& field) const {
    const Row* row = rowOf(field);
    return row && row->list ? ui::storedText(text::Code::Vni, row->side->text()) : std::string();
}

void BookDialogForm::setRowShown(const std::string& field, bool shown) {
    if (Row* row = rowOf(field)) {
        row->label->setVisible(shown);
        row->line->setVisible(shown);
    }
}

// isHidden reports only a row hidden on purpose; isVisible would also be false for every row while
// the dialog itself is not yet on screen.
bool BookDialogForm::isRowShown(const std::string& field) const {
    const Row* row = rowOf(field);
    return row && !row->line->isHidden();
}

bool BookDialogForm::btv(bool before) const { return m_end.btv(before); }

// The flag turns away a second lookup that arrives while the first is still open. On failure the
// message is shown, both boxes stay as they are and the hook is not called.
void BookDialogForm::lookup(const std::string& field) {
    Row* row = rowOf(field);
    if (!row || !row->input || m_lookingUp) return;
    m_lookingUp = true;
    auto choice = shell::lookupInCatalog(row->code.catalog, text(field), row->code.list);
    m_lookingUp = false;
    if (!choice) {
        m_prompter.ThongBao1(choice.message(), ui::kEntryRefusalMode);
        return;
    }
    row->input->setText(ui::screenText(text::Code::Vni, text::trimRight(choice->code)));
    row->side->setText(ui::screenText(text::Code::Vni, choice->name));
    // Called last, so that the hook can already read the new code and name through text() and
    // name().
    if (m_afterLookup) m_afterLookup(field);
}

// A code row's lookup runs, once the focus has moved, when it moves on within the dialog, the
// accept button included (with the switches hidden, the book's account has no other field to
// go to); leaving for Cancel, another window or the lookup list runs none. A choice row writes
// its word when it is left.
bool BookDialogForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        for (Row& row : m_rows) {
            if (row.list == watched) writeWord(row);
            if (row.input != watched) continue;
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Qt has already set the new focus widget when it sends FocusOut, so this is where the
            // focus goes; it is null when the focus leaves the application.
            QWidget* next = QApplication::focusWidget();
            const bool toCancel = m_buttons && next == m_buttons->command2();
            const bool inDialog = next && next->window() == this && !toCancel;
            // Queued, so the lookup, which may show a list or a message, starts only after Qt has
            // finished this focus change.
            if (inDialog && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QMetaObject::invokeMethod(
                    this, [this, field = row.name] { lookup(field); }, Qt::QueuedConnection);
        }
    }
    // The event is always passed on, since the box must still handle its own loss of focus.
    return QDialog::eventFilter(watched, event);
}

// The values are given by position and so depend on the order of BookChoiceRow's members.
BookChoiceRow yesNoChoice(const char* name, const char* labelVni, const char* wordBox) {
    static const std::vector<std::string> yesNo = {"C", "K"};
    return {name, text::vni(labelVni), text::Code::Vni, yesNo, switchWord, wordBox};
}

// The choices are set after the rows exist, because setChoice ignores an unknown field. The hidden
// rows keep their values, so choice() returns them even if they are never shown.
void addCurrencySwitches(BookDialogForm& form, const std::string& bcnt1, const std::string& bcnt2) {
    form.addChoice(yesNoChoice("bcnt1", "Baùo caùo ngoaïi teä:", "txtNT1"));
    form.addChoice(yesNoChoice("bcnt2", "Baùo caùo noäi teä:", "txtNT2"));
    form.setChoice("bcnt1", bcnt1);
    form.setChoice("bcnt2", bcnt2);
    form.setRowShown("bcnt1", false);
    form.setRowShown("bcnt2", false);
}

void showCurrencySwitches(BookDialogForm& form, bool shown) {
    form.setRowShown("bcnt1", shown);
    form.setRowShown("bcnt2", shown);
}

}  // namespace quvel::ledger::forms
