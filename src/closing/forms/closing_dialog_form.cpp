/*
 * Builds a modal dialog out of named rows and hands their contents to the caller by name. The add
 * calls create the widgets and record them in m_rows; finish() closes the column with the buttons,
 * and the setters and getters then find a row through rowOf(). The order is rows, finish(),
 * values, exec(), reading back. Text crosses the boundary as VNI bytes and is converted for the
 * screen on the way in and back on the way out.
 */
#include "closing/forms/closing_dialog_form.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/ui/dialog_end.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/entry_rules.h"
#include "platform/ui/field_row.h"
#include "platform/ui/screen_text.h"

namespace quvel::closing::forms {

namespace {

QString vniShown(std::string_view bytes) { return ui::screenText(text::Code::Vni, bytes); }

}  // namespace

ClosingDialogForm::ClosingDialogForm(QWidget* parent, Prompter& prompter)
    : QDialog(parent), m_prompter(prompter) {
    setObjectName(QStringLiteral("ClosingDialog"));
    setWindowTitle(ui::screenText(text::Code::Tcvn3, text::tcvn3("Chän th«ng sè")));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    m_form = new QFormLayout;
    column->addLayout(m_form);
}

void ClosingDialogForm::addRow(const char* labelVni, QWidget* field) {
    m_form->addRow(new QLabel(vniShown(text::vni(labelVni)), this), field);
}

// Leaves Row::width at 0, which is how readable() tells a date row from a text row.
void ClosingDialogForm::addDate(const std::string& name, const char* labelVni) {
    Row row;
    row.name = name;
    row.input = new QLineEdit(this);
    row.input->setObjectName(QString::fromStdString(name));
    row.input->setInputMask(QStringLiteral("99/99/9999"));
    addRow(labelVni, row.input);
    m_rows.push_back(std::move(row));
}

// `width` counts bytes and must not be 0, or readable() would check the box as a date.
void ClosingDialogForm::addText(const std::string& name, const char* labelVni, int width) {
    Row row;
    row.name = name;
    row.width = width;
    row.input = new QLineEdit(this);
    row.input->setObjectName(QString::fromStdString(name));
    ui::fitTextBox(row.input, width);
    addRow(labelVni, row.input);
    m_rows.push_back(std::move(row));
}

void ClosingDialogForm::addChoice(const std::string& name, const char* labelVni,
                                  std::vector<std::string> choices, Word word,
                                  const std::string& wordBox) {
    Row row;
    row.name = name;
    row.list = new QComboBox(this);
    row.list->setObjectName(QString::fromStdString(name));
    for (const std::string& choice : choices) row.list->addItem(QString::fromStdString(choice));
    // Lets eventFilter() see the list lose focus, so the word is rewritten then even if the choice
    // did not change.
    row.list->installEventFilter(this);
    row.side = ui::sideBox(this, QString::fromStdString(wordBox));
    row.word = std::move(word);
    auto* line = new QWidget(this);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row.list, 1);
    layout->addWidget(row.side, 3);
    addRow(labelVni, line);
    // Captures the name and not the Row's address, because m_rows may move its rows as it grows.
    // Connecting after the items are in also keeps the first addItem(), which selects entry 0,
    // from firing this before the row is stored; the word box stays empty until setChoice(), a
    // change or a focus loss.
    connect(row.list, &QComboBox::currentIndexChanged, this, [this, name] {
        if (Row* changed = rowOf(name)) writeWord(*changed);
    });
    m_rows.push_back(std::move(row));
}

void ClosingDialogForm::finish() {
    // The cast holds because the constructor installed a QVBoxLayout as the dialog's layout.
    m_end.addButtons(this, static_cast<QBoxLayout*>(layout()), [this] { return readable(); });
    ui::EntryRules::install(this);
}

// Stops at the first box that cannot be read, so later rows are not checked in that attempt.
// Choice rows have no input box and are passed over.
bool ClosingDialogForm::readable() {
    for (Row& row : m_rows) {
        if (!row.input) continue;
        const bool read = row.width == 0
                              ? ui::takeBoxDate(row.input, m_prompter).has_value()
                              : ui::takeBoxBytes(row.input, row.width, m_prompter).has_value();
        if (!read) return false;
    }
    return true;
}

// The first row of that name wins, so names must be unique within a dialog. An unknown name gives
// nullptr, which the setters ignore. The pointer holds only until another row is added.
ClosingDialogForm::Row* ClosingDialogForm::rowOf(const std::string& name) {
    for (Row& row : m_rows)
        if (row.name == name) return &row;
    return nullptr;
}

const ClosingDialogForm::Row* ClosingDialogForm::rowOf(const std::string& name) const {
    for (const Row& row : m_rows)
        if (row.name == name) return &row;
    return nullptr;
}

void ClosingDialogForm::writeWord(Row& row) {
    if (row.side && row.word)
        row.side->setText(vniShown(row.word(row.list->currentText().toStdString())));
}

void ClosingDialogForm::setDate(const std::string& name, const Date& date) {
    if (Row* row = rowOf(name); row && row->input)
        row->input->setText(
            QString::fromStdString(date.isBlank() ? std::string() : text::formatDate(date)));
}

// Reads without the prompter, unlike readable(), so it can be called however the dialog was
// closed; an unknown name or an unreadable box gives a blank date.
Date ClosingDialogForm::date(const std::string& name) const {
    const Row* row = rowOf(name);
    if (!row || !row->input) return Date();
    auto read = ui::boxDate(*row->input);
    return read ? *read : Date();
}

void ClosingDialogForm::setChoice(const std::string& name, std::string_view choice) {
    Row* row = rowOf(name);
    if (!row || !row->list) return;
    // Stored values may be blank-padded while the list entries are not: "C " has to find "C".
    const QString shown = QString::fromStdString(text::trimRight(choice));
    int index = row->list->findText(shown);
    if (index < 0) {
        row->list->addItem(shown);
        index = row->list->count() - 1;
    }
    row->list->setCurrentIndex(index);
    // Needed besides the signal, since setCurrentIndex() emits nothing when the index stays the
    // same: a new list already stands on entry 0, so choosing that entry would leave the word box
    // empty.
    writeWord(*row);
}

std::string ClosingDialogForm::choice(const std::string& name) const {
    const Row* row = rowOf(name);
    return row && row->list ? row->list->currentText().toStdString() : std::string();
}

std::string ClosingDialogForm::word(const std::string& name) const {
    const Row* row = rowOf(name);
    if (!row || !row->side) return {};
    return ui::storedText(text::Code::Vni, row->side->text());
}

void ClosingDialogForm::setText(const std::string& name, std::string_view bytes) {
    if (Row* row = rowOf(name); row && row->input)
        row->input->setText(vniShown(text::trimRight(bytes)));
}

// Restores the padding that setText() took off: with width 4, "12" comes back as "12" and two
// blanks. An unreadable box gives all blanks, an unknown name an empty string without padding.
std::string ClosingDialogForm::text(const std::string& name) const {
    const Row* row = rowOf(name);
    if (!row || !row->input) return {};
    auto bytes = ui::boxBytes(*row->input, row->width);
    return text::padRight(bytes ? *bytes : std::string(), row->width);
}

bool ClosingDialogForm::btv(bool before) const { return m_end.btv(before); }

bool ClosingDialogForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut)
        for (Row& row : m_rows)
            if (row.list == watched) writeWord(row);
    // The event is only observed; it still goes on to the list.
    return QDialog::eventFilter(watched, event);
}

}  // namespace quvel::closing::forms
