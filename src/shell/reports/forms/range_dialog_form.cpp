/*
 * Builds a dialog from a list of RangeField specs and moves values between stored bytes and the
 * input boxes. Each spec becomes a Row in m_rows, which later calls find by field name. Accepting
 * goes through readable(), while leaving a code box for another field queues lookup(), which
 * writes the chosen code and name back into the boxes. m_rows is filled only in the constructor,
 * so the Row pointers used by the other methods stay valid.
 */
#include "shell/reports/forms/range_dialog_form.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/dialog_end.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/entry_rules.h"
#include "platform/ui/field_row.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/upper_case.h"

namespace quvel::shell::forms {

RangeDialogForm::RangeDialogForm(QWidget* parent, std::vector<RangeField> fields,
                                 Prompter& prompter)
    : QDialog(parent), m_prompter(prompter) {
    setObjectName(QStringLiteral("RangeDialog"));
    setWindowTitle(ui::screenText(text::Code::Tcvn3, text::tcvn3("Chän th«ng sè")));
    setModal(true);
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    column->addLayout(form);
    for (auto& spec : fields) {
        Row row;
        row.spec = std::move(spec);
        row.input = new QLineEdit(this);
        row.input->setObjectName(QString::fromStdString(row.spec.name));
        // This is the widget placed in the form row: the input itself, or for a code field the
        // container that also holds its name box.
        QWidget* field = row.input;
        switch (row.spec.kind) {
            case RangeField::Kind::Month:
            case RangeField::Kind::Year: {
                const int width = row.spec.kind == RangeField::Kind::Month ? 2 : 4;
                ui::fitTextBox(row.input, width, true);
                break;
            }
            case RangeField::Kind::Date:
                // The mask takes ten characters, such as 31/12/2024, which is the width widthOf
                // gives for dates.
                row.input->setInputMask(QStringLiteral("99/99/9999"));
                break;
            case RangeField::Kind::Code: {
                ui::fitTextBox(row.input, row.spec.catalog.width);
                QLineEdit* edit = row.input;
                ui::upperCaseAsTyped(edit);
                // Only code inputs get the filter, so leaving a month, year or date box starts no
                // lookup.
                row.input->installEventFilter(this);
                row.nameBox = ui::sideBox(this, QString::fromStdString(row.spec.nameBox));
                auto* pair = new QWidget(this);
                auto* line = new QHBoxLayout(pair);
                // Without margins the pair lines up with the single boxes of the other rows. The
                // stretch factors below share its width 1 to 3 between code and name.
                line->setContentsMargins(0, 0, 0, 0);
                line->addWidget(row.input, 1);
                line->addWidget(row.nameBox, 3);
                field = pair;
                break;
            }
        }
        form->addRow(ui::screenText(row.spec.labelCode, row.spec.label), field);
        m_rows.push_back(std::move(row));
    }
    // The button widget is kept so that eventFilter can tell a move to the buttons from a move to
    // another field.
    m_buttons = m_end.addButtons(this, column, [this] { return readable(); });
    ui::EntryRules::install(this);
}

// Stops at the first box that fails, so the user gets a message about one box at a time. Text
// boxes are checked against widthOf, the same width text() pads to.
bool RangeDialogForm::readable() {
    for (Row& row : m_rows) {
        const bool read = row.spec.kind == RangeField::Kind::Date
                              ? ui::takeBoxDate(row.input, m_prompter).has_value()
                              : ui::takeBoxBytes(row.input, widthOf(row), m_prompter).has_value();
        if (!read) return false;
    }
    return true;
}

// Returns null for an unknown name, which the callers turn into no action or an empty result. If
// two fields shared a name, only the first would be reached.
RangeDialogForm::Row* RangeDialogForm::rowOf(const std::string& field) {
    for (auto& row : m_rows)
        if (row.spec.name == field) return &row;
    return nullptr;
}

const RangeDialogForm::Row* RangeDialogForm::rowOf(const std::string& field) const {
    return const_cast<RangeDialogForm*>(this)->rowOf(field);
}

int RangeDialogForm::widthOf(const Row& row) const {
    switch (row.spec.kind) {
        case RangeField::Kind::Month:
            return 2;
        case RangeField::Kind::Year:
            return 4;
        case RangeField::Kind::Date:
            return 10;
        case RangeField::Kind::Code:
            return row.spec.catalog.width;
    }
    return 0;
}

// Trailing blanks are removed because stored values are padded: a 15-character code "KH01" with 11
// blanks would otherwise fill the box and leave no room for typing.
void RangeDialogForm::setText(const std::string& field, std::string_view bytes) {
    Row* row = rowOf(field);
    if (!row) return;
    const text::Code code =
        row->spec.kind == RangeField::Kind::Code ? text::Code::Vni : text::Code::Ascii;
    row->input->setText(ui::screenText(code, text::trimRight(bytes)));
}

// Reverses setText: with a catalog width of 15, "KH01" comes back with 11 blanks after it. An
// empty box gives all blanks, not an empty string.
std::string RangeDialogForm::text(const std::string& field) const {
    const Row* row = rowOf(field);
    if (!row) return {};
    const std::string bytes = row->spec.kind == RangeField::Kind::Code
                                  ? ui::storedText(text::Code::Vni, row->input->text())
                                  : row->input->text().toStdString();
    return text::padRight(bytes, widthOf(*row));
}

void RangeDialogForm::setDate(const std::string& field, const Date& date) {
    if (Row* row = rowOf(field))
        row->input->setText(
            QString::fromStdString(date.isBlank() ? std::string() : text::formatDate(date)));
}

Date RangeDialogForm::date(const std::string& field) const {
    const Row* row = rowOf(field);
    if (!row) return {};
    auto parsed = text::parseDate(row->input->text().toStdString());
    return parsed ? *parsed : Date();
}

// Only code rows have a name box, so other fields give an empty string. Unlike text(), the name is
// not padded.
std::string RangeDialogForm::name(const std::string& field) const {
    const Row* row = rowOf(field);
    if (!row || !row->nameBox) return {};
    return ui::storedText(text::Code::Vni, row->nameBox->text());
}

bool RangeDialogForm::btv(bool before) const { return m_end.btv(before); }

void RangeDialogForm::lookup(const std::string& field) {
    Row* row = rowOf(field);
    if (!row || row->spec.kind != RangeField::Kind::Code || m_lookingUp) return;
    // The lookup may open a list and process events meanwhile. The flag makes a lookup that
    // arrives during that time return at once instead of opening a second one.
    m_lookingUp = true;
    auto choice = lookupInCatalog(row->spec.catalog, text(field), row->spec.list);
    m_lookingUp = false;
    // On failure both boxes keep their contents, so a name from an earlier lookup can remain
    // beside the new code.
    if (!choice) {
        m_prompter.ThongBao1(choice.message(), 301);
        return;
    }
    row->input->setText(ui::screenText(text::Code::Vni, text::trimRight(choice->code)));
    row->nameBox->setText(ui::screenText(text::Code::Vni, choice->name));
}

// The lookup runs, once the focus has moved, when it moves on to another field of the dialog;
// leaving for the accept/cancel pair, another window or the lookup list itself runs none.
bool RangeDialogForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Qt has already recorded the new focus widget when FocusOut is delivered, so this is
        // where the focus is going. It is null when no widget of the application takes it.
        QWidget* next = QApplication::focusWidget();
        const bool toField =
            next && next->window() == this && !(m_buttons && m_buttons->isAncestorOf(next));
        if (toField && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // The queued call carries its own copy of the field name, and Qt drops it if the form
            // is destroyed first.
            for (const auto& row : m_rows)
                if (row.input == watched) {
                    // After the focus has settled on the next field.
                    QMetaObject::invokeMethod(
                        this, [this, field = row.spec.name] { lookup(field); },
                        Qt::QueuedConnection);
                    break;
                }
        }
    }
    // The event is passed on in every case, so a lookup never holds the focus back in the code
    // box.
    return QDialog::eventFilter(watched, event);
}

}  // namespace quvel::shell::forms
