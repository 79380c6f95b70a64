/*
 * Builds a modal entry dialog from a list of field descriptions and carries values between its
 * widgets and the record variables of a CatalogEdit. build() reads the variables once into the
 * widgets; from then on the widgets hold the working values, and collect() writes them back when
 * OK is pressed. accept() runs collect(), then the save function, and closes the form only on
 * Saved. Focus changes reach eventFilter(), which keeps flags and echo boxes in step at once, but
 * queues lookups and onLeave rules until the focus move is over.
 */
#include "shell/catalog/forms/catalog_form.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/entry_rules.h"
#include "platform/ui/field_row.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/text_label.h"

namespace quvel::shell::forms {

namespace {

// Stored text may be padded to its field width; the trailing blanks are cut before decoding so
// that they do not fill the box.
QString shown(std::string_view bytes) {
    return ui::screenText(text::Code::Vni, text::trimRight(bytes));
}

// Listens to textEdited, which Qt sends for the user's typing but not for setText(), so the
// setText() below does not call it again. Texts set by the program are not changed here; collect()
// upper-cases those.
void forceUpper(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& typed) {
        QString upper = typed;
        for (QChar& c : upper)
            if (c >= u'a' && c <= u'z') c = c.toUpper();
        if (upper == typed) return;
        // setText() moves the cursor to the end, so the position is kept and put back.
        // Upper-casing a to z does not change the length: with "AbC" and the cursor at 2, the box
        // becomes "ABC" with the cursor still at 2.
        const int cursor = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(cursor);
    });
}

QString numberText(text::Decimal value, const std::string& picture) {
    return QString::fromStdString(text::trimmed(text::formatPicture(value, picture)));
}

// The result points into the description's own vector and is null when no field has that name.
const FormField* fieldNamed(const FormDescription& description, const std::string& variable) {
    for (const FormField& f : description.fields)
        if (f.variable == variable) return &f;
    return nullptr;
}

}  // namespace

// The record and the prompter are kept by reference and must outlive the form; the description and
// the save function are moved in. The caption is decoded as TCVN3, unlike the VNI heading.
CatalogForm::CatalogForm(CatalogEdit& edit, FormDescription description, Save save, Prompter& prompter,
                         QWidget* parent)
    : QDialog(parent), m_edit(edit), m_description(std::move(description)), m_save(std::move(save)),
      m_prompter(prompter) {
    setObjectName(QStringLiteral("CatalogForm"));
    setWindowTitle(ui::captionText(text::Code::Tcvn3, m_edit.caption));
    setModal(true);
    build();
}

void CatalogForm::build() {
    auto* outer = new QVBoxLayout(this);
    if (!m_description.heading.empty()) {
        auto* heading =
            new ui::TextLabel(ui::screenText(text::Code::Vni, m_description.heading), this);
        heading->setAlignment(Qt::AlignCenter);
        outer->addWidget(heading);
    }
    auto* form = new QFormLayout;
    outer->addLayout(form);
    for (const FormField& f : m_description.fields) {
        QWidget* widget = nullptr;
        bool withNameBox = false;
        const std::string value = m_edit.variables.text(f.variable);
        switch (f.kind) {
            case FormField::Kind::Text:
            case FormField::Kind::Currency:
            case FormField::Kind::Lookup: {
                auto* edit = new QLineEdit(shown(value), this);
                ui::fitTextBox(edit, textWidth(f), f.digitsOnly);
                edit->setReadOnly(f.readOnly);
                if (f.upper) forceUpper(edit);
                widget = edit;
                withNameBox = f.kind == FormField::Kind::Lookup;
                break;
            }
            case FormField::Kind::Number: {
                auto* edit = new QLineEdit(numberText(m_edit.variables.number(f.variable), f.picture),
                                           this);
                edit->setAlignment(Qt::AlignRight);
                ui::fitPictureBox(edit, f.picture);
                widget = edit;
                break;
            }
            case FormField::Kind::Date: {
                auto* edit = new QLineEdit(this);
                // A 9 in the mask permits a digit without requiring one, so a date can be left
                // blank. The mask is set before the text, so that the text is laid into it.
                edit->setInputMask(QStringLiteral("99/99/9999"));
                edit->setText(QString::fromStdString(text::formatDate(m_edit.variables.date(f.variable))));
                widget = edit;
                break;
            }
            case FormField::Kind::Choice: {
                auto* combo = new QComboBox(this);
                for (const auto& choice : f.choices) combo->addItem(shown(choice));
                // Qt selects the first item added to an empty combo box. This undoes that, so a
                // blank or unknown stored value shows as no choice instead of as the first one.
                combo->setCurrentIndex(-1);
                for (size_t i = 0; i < f.choices.size(); ++i)
                    if (text::trimRight(value) == text::trimRight(f.choices[i]))
                        combo->setCurrentIndex(static_cast<int>(i));
                widget = combo;
                withNameBox = static_cast<bool>(f.echo);
                break;
            }
        }
        widget->setObjectName(QString::fromStdString(f.variable));
        widget->installEventFilter(this);
        // Variable names must be unique within a form: a second field of the same name would
        // replace the first widget here, and collect() would read the later one for both.
        m_widgets[f.variable] = widget;
        if (QLineEdit* nameBox = ui::addFieldRow(form, ui::screenText(f.labelCode, f.label), widget,
                                             withNameBox)) {
            m_nameBoxes[f.variable] = nameBox;
            // Only a lookup's box is filled at opening. The box beside a choice is filled by
            // leaveField().
            if (f.kind == FormField::Kind::Lookup && f.echo) nameBox->setText(shown(f.echo(value)));
        }
    }
    m_buttons = new ui::CmgNhanHuy(this);
    outer->addWidget(m_buttons);
    connect(m_buttons, &ui::CmgNhanHuy::accepted, this, &CatalogForm::accept);
    connect(m_buttons, &ui::CmgNhanHuy::cancelled, this, &QDialog::reject);
    ui::EntryRules::install(this);
}

// The field's own width wins, so a description with 15 gives 15 without asking the table layout.
// The result is 0 when neither source knows a width.
int CatalogForm::textWidth(const FormField& f) const {
    if (f.width > 0) return f.width;
    const table::FieldDef* def = m_edit.variables.fieldDef(f.variable);
    return def ? def->width : 0;
}

// Null for an unknown name. Callers that take a name from the description, such as the currency
// flag or the key field, test for it.
QWidget* CatalogForm::field(const std::string& variable) const {
    auto it = m_widgets.find(variable);
    return it == m_widgets.end() ? nullptr : it->second;
}

QLineEdit* CatalogForm::nameBox(const std::string& variable) const {
    auto it = m_nameBoxes.find(variable);
    return it == m_nameBoxes.end() ? nullptr : it->second;
}

// Returns false in each case, so the widget still handles its own focus event.
bool CatalogForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    for (const FormField& f : m_description.fields) {
        if (field(f.variable) != watched) continue;
        if (event->type() == QEvent::FocusIn) {
            // Entering a blank currency box proposes a code. Unless the user clears it, leaving
            // the box then counts as a currency given and sets the flag.
            if (f.kind == FormField::Kind::Currency) {
                auto* edit = static_cast<QLineEdit*>(watched);
                if (edit->text().trimmed().isEmpty()) edit->setText(QStringLiteral("USD"));
            }
            if (f.onEnter) f.onEnter(*this);
        } else {
            // Runs before the queued rule, so the rule finds the flag and the echo boxes already
            // brought up to date.
            leaveField(f);
            // After the focus has moved on, so that a message the rule shows does not come
            // in the middle of the move.
            if (f.onLeave)
                QTimer::singleShot(0, this, [this, rule = f.onLeave] { rule(*this); });
        }
        break;
    }
    return false;
}

// Shows no note for a bad number, unlike collect(), so a field rule can read a box that is only
// half filled. A name without a line edit gives 0 too.
text::Decimal CatalogForm::numberIn(const std::string& variable) const {
    const FormField* f = fieldNamed(m_description, variable);
    auto* edit = qobject_cast<QLineEdit*>(field(variable));
    if (!f || !edit) return {};
    auto value = text::parsePictured(edit->text().toStdString(), f->picture);
    return value ? value.value() : text::Decimal();
}

void CatalogForm::showNumber(const std::string& variable, text::Decimal value) {
    const FormField* f = fieldNamed(m_description, variable);
    if (auto* edit = qobject_cast<QLineEdit*>(field(variable)); f && edit)
        edit->setText(numberText(value, f->picture));
}

std::optional<Date> CatalogForm::dateIn(const std::string& variable) const {
    auto* edit = qobject_cast<QLineEdit*>(field(variable));
    if (!edit) return std::nullopt;
    auto date = ui::boxDate(*edit);
    if (!date) return std::nullopt;
    return date.value();
}

void CatalogForm::showDate(const std::string& variable, Date value) {
    if (auto* edit = qobject_cast<QLineEdit*>(field(variable)))
        edit->setText(QString::fromStdString(text::formatDate(value)));
}

// Changes only widgets, not the record variables.
void CatalogForm::leaveField(const FormField& f) {
    switch (f.kind) {
        case FormField::Kind::Choice:
            if (f.echo) {
                auto* combo = static_cast<QComboBox*>(field(f.variable));
                const int index = combo->currentIndex();
                // No choice is passed to the echo as a blank value, so the echo must have an
                // answer for that too.
                const std::string value = index < 0 ? "" : f.choices[static_cast<size_t>(index)];
                nameBox(f.variable)->setText(ui::screenText(text::Code::Vni, f.echo(value)));
            }
            break;
        case FormField::Kind::Currency: {
            auto* combo = qobject_cast<QComboBox*>(field(f.flagVariable));
            if (!combo) break;
            const bool given = !static_cast<QLineEdit*>(field(f.variable))->text().trimmed().isEmpty();
            // With "USD" in the box the item "C" is chosen; with a blank box the index is -1,
            // which collect() stores as a blank flag.
            combo->setCurrentIndex(given ? combo->findText(QStringLiteral("C")) : -1);
            // Setting the index from code moves no focus, so the flag's own echo box would keep
            // its old text. The recursion ends there, because the flag is a combo box and thus a
            // Choice.
            for (const FormField& flag : m_description.fields)
                if (flag.variable == f.flagVariable) leaveField(flag);
            break;
        }
        case FormField::Kind::Lookup:
            // The lookup may open a window, and focus events during it must not queue another one.
            // The field is captured by copy because the call comes later.
            if (f.lookup && !m_inLookup)
                QTimer::singleShot(0, this, [this, f] { runLookup(f); });
            break;
        default: break;
    }
}

void CatalogForm::runLookup(const FormField& f) {
    auto* edit = static_cast<QLineEdit*>(field(f.variable));
    auto typed = text::encode(text::Code::Vni, edit->text().toStdString());
    if (!typed) return;
    m_inLookup = true;
    // Upper-cased in the same way as in collect(), so the lookup searches for the code that would
    // be saved.
    std::optional<LookupAnswer> answer = f.lookup(f.upper ? text::upperAscii(typed.value()) : typed.value());
    m_inLookup = false;
    // No answer leaves both boxes alone, whereas an answer with empty strings clears them.
    if (!answer) return;
    edit->setText(shown(answer->code));
    nameBox(f.variable)->setText(shown(answer->name));
}

// Stops at the first field that is refused. The fields before it are already in the record
// variables by then; the next OK writes them again from the widgets. The casts rely on build()
// having made the matching widget for each kind.
bool CatalogForm::collect() {
    for (const FormField& f : m_description.fields) {
        QWidget* widget = field(f.variable);
        if (f.kind == FormField::Kind::Number) {
            auto value = text::parsePictured(static_cast<QLineEdit*>(widget)->text().toStdString(),
                                             f.picture);
            if (!value) {
                m_prompter.ThongBao1(vniNote(value.message()), kRefusalNoteMode);
                widget->setFocus();
                return false;
            }
            m_edit.variables.setNumber(f.variable, value.value());
        } else if (f.kind == FormField::Kind::Date) {
            auto date = ui::takeBoxDate(static_cast<QLineEdit*>(widget), m_prompter);
            if (!date) return false;
            m_edit.variables.setDate(f.variable, *date);
        } else if (f.kind == FormField::Kind::Choice) {
            const int index = static_cast<QComboBox*>(widget)->currentIndex();
            // Stores the bytes from the description, not the decoded text that the list shows.
            m_edit.variables.setText(f.variable, index < 0 ? "" : f.choices[static_cast<size_t>(index)]);
        } else {
            auto* box = static_cast<QLineEdit*>(widget);
            // The limit counts VNI bytes, not letters: an accented letter can take two bytes, as
            // in "Maõ", three bytes for a word of two letters.
            auto bytes = ui::takeBoxBytes(box, textWidth(f), m_prompter);
            if (!bytes) return false;
            m_edit.variables.setText(f.variable, f.upper ? text::upperAscii(*bytes) : *bytes);
        }
    }
    return true;
}

void CatalogForm::accept() {
    if (!collect()) return;
    m_lastResult = m_save(m_edit);
    if (m_lastResult == EditResult::Saved) {
        QDialog::accept();
        return;
    }
    // The form stays open with its entries. The callback runs before the focus is set, and
    // lastResult() already gives the new result to it.
    if (m_description.onRefused) m_description.onRefused(m_lastResult);
    if (m_lastResult == EditResult::RefusedKey || m_description.keyOnEveryRefusal)
        if (QWidget* key = field(m_description.keyVariable)) key->setFocus();
}

}  // namespace quvel::shell::forms
