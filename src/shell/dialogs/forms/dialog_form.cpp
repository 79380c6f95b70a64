/*
 * Draws a description as rows of boxes and carries values between the boxes and the bound members.
 * The constructor builds the rows, loads them and decides which ones show. After that, leaving a
 * list stores it and leaving a code queues its lookup, and the conditional rows are decided again
 * from the stored values. OK goes through acceptable(), which stores with messages and then runs
 * the check; closing goes through done(), which stores without messages. Rows are found by field
 * name, so a repeated name would reach only the first of them.
 */
#include "shell/dialogs/forms/dialog_form.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <QPushButton>

#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/picture.h"
#include "platform/ui/choice_box.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/entry_rules.h"
#include "platform/ui/field_row.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/upper_case.h"

namespace quvel::shell::forms {

namespace {

using Kind = DialogField::Kind;

// Codes and typed texts are the data users type (VNI); months and years are digits.
text::Code valueCode(const DialogField& field) {
    return field.kind == Kind::Month || field.kind == Kind::Year ? text::Code::Ascii
                                                                  : text::Code::Vni;
}

// An amount's picture as the numeric field the voucher forms' amount boxes are fitted to: its
// width (the digits, and the point with the decimals) and its decimals.
struct NumberShape {
    int width = 0;
    int decimals = 0;
};

// One place is added for the point when there are decimals: a mask with five digit marks, two of
// them decimals, gives width 6 and decimals 2. A picture that cannot be read gives 0 and 0.
NumberShape numberShape(const std::string& picture) {
    const Result<text::Picture> read = text::readPicture(picture);
    if (!read) return {};
    int digits = 0;
    for (char c : read->mask) digits += c == '9' || c == '#';
    return {digits + (read->decimals > 0 ? 1 : 0), read->decimals};
}

// A code field's own lookup, else its catalog's.
Result<std::optional<LookupChoice>> lookUp(const DialogField& field, const LookupList& list) {
    // Both ways read the bound text, not the box, so the row must be stored first. Only the
    // field's own lookup can answer none; the catalog gives a choice or an error.
    if (field.lookup) return field.lookup(*field.text, list);
    auto found = lookupInCatalog(field.catalog, *field.text, list);
    if (!found) return found.status();
    return std::optional<LookupChoice>(std::move(*found));
}

// The pair becomes the row's line, so hiding it hides both boxes together. The stretch factors
// share spare width 1 to 3 in favour of the side box.
QWidget* pairOf(QWidget* parent, QWidget* entry, QWidget* side) {
    auto* pair = new QWidget(parent);
    auto* line = new QHBoxLayout(pair);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(entry, 1);
    line->addWidget(side, 3);
    return pair;
}

}  // namespace

DialogForm::DialogForm(QWidget* parent, DialogDescription& description, Prompter& prompter,
                       const LookupLists& lists)
    : QDialog(parent), m_description(description), m_prompter(prompter), m_lists(lists) {
    setObjectName(QString::fromStdString(description.name));
    setWindowTitle(ui::screenText(description.captionCode, description.caption));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    column->addLayout(form);
    m_rows.reserve(description.fields.size());
    for (DialogField& field : description.fields) addRow(field);
    // Loading starts only when all rows are in m_rows, because showing a list's value can fire the
    // index signal, whose handler searches m_rows by name.
    for (Row& row : m_rows) {
        row.label = new QLabel(ui::screenText(row.field->labelCode, row.field->label), this);
        form->addRow(row.label, row.line);
        load(row);
    }
    showRows(true);
    m_buttons = m_end.addButtons(this, column, [this] { return acceptable(); });
    ui::EntryRules::install(this);
}

void DialogForm::addRow(DialogField& field) {
    Row row;
    // The row points into description.fields, so that vector must not be resized while the form
    // lives.
    row.field = &field;
    const QString name = QString::fromStdString(field.name);
    if (field.kind == Kind::Choice) {
        QStringList choices;
        for (const std::string& choice : field.choices) choices << QString::fromStdString(choice);
        row.list = new ui::ChoiceBox(this, choices, field.typed, field.padTyped ? field.width : 0);
        row.list->setObjectName(name);
        row.list->installEventFilter(this);
        row.line = row.list;
        if (field.word) {  // a list without words has no word box
            row.side = ui::sideBox(this, QString::fromStdString(field.wordBox));
            // The box is fitted to the words of all the choices, not just the present one, since
            // the word changes with the choice.
            QStringList words;
            for (const std::string& choice : field.choices)
                if (const std::optional<std::string> word = field.word(choice))
                    words << ui::screenText(text::Code::Vni, *word);
            ui::fitBoxToTexts(row.side, words);
            row.line = pairOf(this, row.list, row.side);
        }
        // The handler captures the name and not the row, which is a local copied into m_rows
        // below. With wordWhenLeft there is no connection, and eventFilter() writes the word
        // instead.
        if (!field.wordWhenLeft)
            connect(row.list, &QComboBox::currentIndexChanged, this, [this, name = field.name] {
                if (Row* changed = rowOf(name)) writeWord(*changed);
            });
        m_rows.push_back(row);
        return;
    }
    row.input = new QLineEdit(this);
    row.input->setObjectName(name);
    row.line = row.input;
    switch (field.kind) {
        case Kind::Month:
        case Kind::Year:
            ui::fitTextBox(row.input, field.width, true);
            break;
        case Kind::Date:
            // The slashes belong to the mask, so text() gives "//" and not an empty string when no
            // digit is typed.
            row.input->setInputMask(QStringLiteral("99/99/9999"));
            break;
        case Kind::Code:
            ui::fitTextBox(row.input, field.width, field.digitsOnly);
            ui::upperCaseAsTyped(row.input);
            row.input->installEventFilter(this);
            if (!field.nameBox.empty()) {  // a catalog without names has no name box
                row.side = ui::sideBox(this, QString::fromStdString(field.nameBox));
                row.line = pairOf(this, row.input, row.side);
            }
            break;
        case Kind::Amount: {
            const NumberShape shape = numberShape(field.picture);
            ui::fitNumberBox(row.input, shape.width, shape.decimals);
            break;
        }
        case Kind::Text:
        // Choice rows have returned above; the label is here only so that the switch names every
        // kind.
        case Kind::Choice:
            ui::fitTextBox(row.input, field.width, field.digitsOnly);
            if (field.upperCase) ui::upperCaseAsTyped(row.input);
            // Only a text box with something to do on leaving is watched. The others are stored at
            // OK, on closing, or when another row's warning stores all rows.
            if (field.leftWarning || field.word) row.input->installEventFilter(this);
            if (field.word) {
                row.side = ui::sideBox(this, QString::fromStdString(field.wordBox));
                row.line = pairOf(this, row.input, row.side);
            }
            break;
    }
    m_rows.push_back(row);
}

// The pointer stays good once the constructor is done, as no rows are added later.
DialogForm::Row* DialogForm::rowOf(const std::string& field) {
    for (Row& row : m_rows)
        if (row.field->name == field) return &row;
    return nullptr;
}

const DialogForm::Row* DialogForm::rowOf(const std::string& field) const {
    return const_cast<DialogForm*>(this)->rowOf(field);
}

void DialogForm::load(Row& row) {
    const DialogField& field = *row.field;
    if (field.kind == Kind::Date) {
        row.input->setText(QString::fromStdString(
            field.date->isBlank() ? std::string() : text::formatDate(*field.date)));
        return;
    }
    // Trailing blanks are dropped for the screen and put back by store(): "AB  " in a field of
    // width 4 is shown as "AB" and returned as "AB  ".
    const std::string value = text::trimRight(*field.text);
    if (row.list) {
        // A list that takes typed text shows the caller's value as it stands; one that takes none
        // shows a value outside its choices by adding it to them.
        row.list->showValue(field.typed ? ui::screenText(text::Code::Vni, value)
                                        : QString::fromStdString(text::trimmed(value)));
        // Written directly because showValue() may leave the index where it was, and then no
        // change signal comes.
        if (!field.wordWhenLeft) writeWord(row);
        return;
    }
    if (field.kind == Kind::Amount) {
        // Text that does not parse by the picture opens as an empty box.
        auto amount = text::parsePictured(value, field.picture);
        row.input->setText(amount ? ui::numberText(*amount, numberShape(field.picture).decimals)
                                  : QString());
        return;
    }
    row.input->setText(ui::screenText(valueCode(field), value));
    if (field.word && !field.wordWhenLeft) writeWord(row);
    // No lookup runs on opening, so the name shown is the one the caller passed in.
    if (row.side && field.shownName) row.side->setText(ui::screenText(text::Code::Vni, *field.shownName));
}

// With `tell`, a box that fails its check returns false and leaves its bound member as it was.
// Without it nothing is refused: the box is taken as it stands and the result is true.
bool DialogForm::store(Row& row, bool tell) {
    DialogField& field = *row.field;
    if (field.kind == Kind::Date) {
        if (tell) {
            auto date = ui::takeBoxDate(row.input, m_prompter);
            if (!date) return false;
            *field.date = *date;
        } else {
            // Text that is no date, half typed or empty, replaces the earlier value with a blank
            // date.
            auto date = text::parseDate(row.input->text().toStdString());
            *field.date = date ? *date : Date();
        }
        return true;
    }
    // Lists do not look at `tell`, as they refuse nothing. A plain choice "1" in a field of width
    // 3 is stored with two blanks after it.
    if (row.list) {
        *field.text = field.typed && !field.padTyped ? listValue(row)
                                                     : text::padRight(listValue(row), field.width);
        return true;
    }
    // An amount is checked only with `tell`, and is stored as the box shows it, without padding to
    // the width.
    if (field.kind == Kind::Amount) {
        if (tell) {
            const NumberShape shape = numberShape(field.picture);
            if (!ui::takeBoxNumber(row.input, shape.width, shape.decimals, m_prompter))
                return false;
        }
        *field.text = row.input->text().toStdString();
        return true;
    }
    if (tell) {
        auto bytes = ui::takeBoxBytes(row.input, field.width, m_prompter, valueCode(field));
        if (!bytes) return false;
        *field.text = text::padRight(*bytes, field.width);
    } else {
        *field.text =
            text::padRight(ui::storedText(valueCode(field), row.input->text()), field.width);
    }
    // The name is read from its box, not looked up again, so lookup() must fill that box before it
    // stores the row.
    if (row.side && field.shownName) *field.shownName = ui::storedText(text::Code::Vni, row.side->text());
    return true;
}

std::string DialogForm::listValue(const Row& row) {
    return ui::storedText(text::Code::Vni, row.list->value());
}

void DialogForm::writeWord(Row& row) {
    if (!row.side || !row.field->word) return;
    // The word is chosen from what the box holds now, unpadded, which may not have reached the
    // bound member yet.
    const std::string value = row.list ? listValue(row)
                                       : ui::storedText(valueCode(*row.field), row.input->text());
    if (const std::optional<std::string> word = row.field->word(value))
        row.side->setText(ui::screenText(text::Code::Vni, *word));
}

// The conditions read the bound values, not the boxes, so a changed row must be stored before this
// is called. A hidden row keeps its value and is still stored and checked at OK.
void DialogForm::showRows(bool opening) {
    for (Row& row : m_rows) {
        const bool shown = !(opening && row.field->hiddenOnOpening) &&
                           (!row.field->shown || row.field->shown());
        row.label->setVisible(shown);
        row.line->setVisible(shown);
    }
}

bool DialogForm::isRowShown(const std::string& field) const {
    const Row* row = rowOf(field);
    // isHidden() tells the row's own state; isVisible() would also be false while the dialog
    // itself is not on screen.
    return row && !row->line->isHidden();
}

bool DialogForm::acceptable() {
    // Stops at the first box that fails, so the check below runs only when every row has been
    // stored.
    for (Row& row : m_rows)
        if (!store(row, true)) return false;
    if (!m_description.check) return true;
    const std::optional<DialogRefusal> refused = m_description.check();
    if (!refused) return true;
    if (!refused->note.empty()) m_prompter.ThongBao1(refused->note, ui::kEntryRefusalMode);
    // A refusal naming no known field still keeps the dialog open, but the focus does not move.
    if (Row* row = rowOf(refused->field)) {
        if (row->input) row->input->setFocus();
        if (row->list) row->list->setFocus();
    }
    return false;
}

// Stores without messages, so a bad value cannot stop the dialog from closing, and before the base
// call, so the values are in place when the dialog reports its end. After OK this stores a second
// time: a bound value that the check changed would be overwritten from its box.
void DialogForm::done(int result) {
    for (Row& row : m_rows) store(row, false);
    QDialog::done(result);
}

void DialogForm::lookup(const std::string& name) {
    Row* row = rowOf(name);
    if (!row || row->field->kind != Kind::Code || m_lookingUp) return;
    DialogField& field = *row->field;
    // lookUp() reads the bound text, so the typed code has to be there first.
    store(*row, false);
    // A lookup can open a list and move the focus, which may lead back here; the flag turns such
    // nested calls away until this one has its answer.
    m_lookingUp = true;
    const LookupList list = field.list ? m_lists.*(field.list) : LookupList();
    const Result<std::optional<LookupChoice>> choice = lookUp(field, list);
    m_lookingUp = false;
    if (!choice) {
        m_prompter.ThongBao1(choice.message(), ui::kEntryRefusalMode);
        return;
    }
    // With no choice, as with an error above, the conditional rows are not decided again.
    if (!*choice) return;
    const LookupChoice& chosen = **choice;
    // Code and name go into their boxes first and then through store(), which pads the code and
    // fills shownName; showRows() comes last because its conditions read those stored values.
    row->input->setText(ui::screenText(text::Code::Vni, text::trimRight(chosen.code)));
    if (row->side) row->side->setText(ui::screenText(text::Code::Vni, chosen.name));
    store(*row, false);
    showRows();
}

void DialogForm::warnOnLeaving(const std::string& name) {
    Row* row = rowOf(name);
    if (!row || !row->field->leftWarning) return;
    for (Row& each : m_rows) store(each, false);  // the warning reads the other rows too
    if (const std::optional<std::string> warning = row->field->leftWarning())
        m_prompter.ThongBao(*warning);
}

// A code row's lookup runs, once the focus has moved, when it moves on within the dialog, the
// accept button included (a dialog whose only row is a code has no other row to go to); leaving
// for Cancel, another window or the lookup list runs none. A choice row writes its word and its
// value when it is left, and the rows shown under a condition follow. A row with a warning on
// leaving stores its value and shows the warning, if any, on the same moves as a code's lookup.
bool DialogForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        for (Row& row : m_rows) {
            // A list is handled at once and whatever the reason for leaving, even towards Cancel,
            // since this opens no window. The word is written before the value is stored.
            if (row.list == watched) {
                writeWord(row);
                store(row, false);
                showRows();
            }
            if (row.input == watched && row.field->word) writeWord(row);
            const bool warns = row.field->leftWarning != nullptr;
            if (row.input != watched || (row.field->kind != Kind::Code && !warns)) continue;
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // This counts on Qt already naming the widget that receives the focus; it is null when
            // the focus leaves the application, and then nothing is queued.
            QWidget* next = QApplication::focusWidget();
            const bool toCancel = m_buttons && next == m_buttons->command2();
            const bool inDialog = next && next->window() == this && !toCancel;
            if (!inDialog || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                continue;
            // A row gets either its warning or its lookup, not both. The call is queued so that no
            // message box opens in the middle of the focus change, and it finds the row again by
            // name when it runs.
            if (warns)
                QMetaObject::invokeMethod(
                    this, [this, name = row.field->name] { warnOnLeaving(name); },
                    Qt::QueuedConnection);
            else
                QMetaObject::invokeMethod(
                    this, [this, name = row.field->name] { lookup(name); }, Qt::QueuedConnection);
        }
    }
    // The event is passed on, so the boxes still do their own focus handling.
    return QDialog::eventFilter(watched, event);
}

}  // namespace quvel::shell::forms
