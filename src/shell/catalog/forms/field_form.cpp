/*
 * Builds an entry dialog from field descriptions and moves values between its boxes and a set of
 * record variables. build() creates the widgets and files them by name in m_boxes or m_lists,
 * where the other methods look them up, so it must run before values are read or shown. Focus
 * changes reach eventFilter, which asks the derived form for a rule and hands it to runRule to be
 * run on its own. readAll stores the boxes and stops at the first that does not read, while
 * readReadable passes over such a box.
 */
#include "shell/catalog/forms/field_form.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/text/picture.h"
#include "platform/ui/choice_box.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/entry_rules.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/text_label.h"
#include "platform/ui/upper_case.h"

namespace quvel::shell::forms {

namespace {

using text::Decimal;

QString pictured(Decimal value, const char* picture) {
    return QString::fromStdString(text::trimmed(text::formatPicture(value, picture)));
}

// The focus came or went for another field of the form, not for a message or another window.
bool movedBetweenFields(QEvent* event) {
    // The type is tested first because the cast to QFocusEvent below is valid only for focus
    // events.
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // A plain setFocus() call carries Qt::OtherFocusReason, so focus moved by code, as readAll
    // does after a refusal, starts no rule.
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
}

// The width given in the description wins; otherwise the width of the table field behind the
// variable is taken. With f.width 0 and a table field of 60 the result is 60; with no such field
// it is 0.
int widthOf(const FieldBox& f, const RecordVariables& values) {
    if (f.width > 0) return f.width;
    const table::FieldDef* def = values.fieldDef(f.variable);
    return def ? def->width : 0;
}

}  // namespace

QString shownVni(std::string_view bytes) {
    return ui::screenText(text::Code::Vni, text::trimRight(bytes));
}

FieldForm::FieldForm(QWidget* parent, Prompter& prompter) : QDialog(parent), m_prompter(prompter) {
    setModal(true);
}

void FieldForm::build(const std::string& heading, std::vector<FieldBox> fields,
                      const RecordVariables& values) {
    // The fields are moved in before the loop, which works on the stored copies. fieldOf returns
    // pointers into this vector, so it must not change while one is in use.
    m_fields = std::move(fields);
    auto* outer = new QVBoxLayout(this);
    auto* title = new ui::TextLabel(shownVni(heading), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setAlignment(Qt::AlignCenter);
    outer->addWidget(title);
    auto* form = new QFormLayout;
    outer->addLayout(form);
    for (const FieldBox& f : m_fields) {
        const int width = widthOf(f, values);
        QWidget* entry = nullptr;
        if (f.entry == Entry::Choice) {
            QStringList choices;
            for (const std::string& choice : f.choices) choices << shownVni(choice);
            // The width is passed on only when text outside the choices may be typed; a pick-only
            // list gets 0.
            auto* list = new ui::ChoiceBox(this, choices, f.typed, f.typed ? width : 0);
            list->setObjectName(QString::fromLatin1(f.variable));
            list->showValue(shownVni(values.text(f.variable)));
            list->setEnabled(!f.readOnly);
            // Without the filter the focus changes of this list would not reach eventFilter, which
            // knows the field by the object name set above.
            list->installEventFilter(this);
            m_lists[f.variable] = list;
            entry = list;
        } else {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(f.variable));
        switch (f.entry) {
            case Entry::Text:
            case Entry::Digits:
                ui::fitTextBox(edit, width, f.entry == Entry::Digits);
                edit->setText(shownVni(values.text(f.variable)));
                break;
            case Entry::Number:
                ui::fitTextBox(edit, width, true);
                edit->setAlignment(Qt::AlignRight);
                // A Number field works in whole numbers: only the whole part is shown, and reading
                // it back asks for 0 decimals.
                edit->setText(QString::number(values.number(f.variable).wholePart()));
                break;
            case Entry::Date:
                // The mask is set before the text, so the date is laid into its digit positions
                // and the slashes stay fixed.
                edit->setInputMask(QStringLiteral("99/99/9999"));
                edit->setText(QString::fromStdString(text::formatDate(values.date(f.variable))));
                break;
            // A Picture field must come with a picture: it is used here, and again when the box is
            // read, without a null test.
            case Entry::Picture:
                edit->setAlignment(Qt::AlignRight);
                ui::fitPictureBox(edit, f.picture);
                edit->setText(pictured(values.number(f.variable), f.picture));
                break;
            // Choice fields took the branch above; the case only completes the switch.
            case Entry::Choice:
                break;
        }
        if (f.upper) ui::upperCaseAsTyped(edit);
        edit->setReadOnly(f.readOnly);
        edit->installEventFilter(this);
        m_boxes[f.variable] = edit;
        entry = edit;
        }
        const QString label =
            ui::screenText(f.tcvn3 ? text::Code::Tcvn3 : text::Code::Vni, f.label);
        if (!f.beside) {
            form->addRow(label, entry);
            continue;
        }
        auto* row = new QHBoxLayout;
        row->addWidget(entry);
        if (!f.besideLabel.empty())
            row->addWidget(new QLabel(ui::screenText(text::Code::Vni, f.besideLabel), this));
        auto* echo = new QLineEdit(this);
        echo->setObjectName(QString::fromLatin1(f.beside));
        echo->setReadOnly(true);
        // Neither Tab nor a click puts the focus here, so this box gets no event filter. It is
        // still filed in m_boxes, which lets showText fill it by name.
        echo->setFocusPolicy(Qt::NoFocus);
        ui::fitBoxWidth(echo, std::min(width, 40));
        m_boxes[f.beside] = echo;
        row->addWidget(echo);
        form->addRow(label, row);
    }
    auto* buttons = new ui::CmgNhanHuy(this);
    outer->addWidget(buttons, 0, Qt::AlignHCenter);
    // OK only calls the derived form's accepted(), so closing the dialog is up to that override,
    // whereas Cancel goes straight to reject.
    connect(buttons, &ui::CmgNhanHuy::accepted, this, [this] { accepted(); });
    connect(buttons, &ui::CmgNhanHuy::cancelled, this, &QDialog::reject);
    ui::EntryRules::install(this);
}

QLineEdit* FieldForm::box(const std::string& name) const {
    auto it = m_boxes.find(name);
    return it == m_boxes.end() ? nullptr : it->second;
}

ui::ChoiceBox* FieldForm::list(const std::string& variable) const {
    auto it = m_lists.find(variable);
    return it == m_lists.end() ? nullptr : it->second;
}

// An unknown variable and text that VNI cannot encode both give an empty string, so an empty
// result does not prove that the list shows nothing.
std::string FieldForm::shownChoice(const std::string& variable) const {
    const ui::ChoiceBox* choice = list(variable);
    if (!choice) return {};
    auto bytes = text::encode(text::Code::Vni, choice->value().toStdString());
    return bytes ? text::trimRight(*bytes) : std::string();
}

void FieldForm::showChoice(const std::string& variable, std::string_view bytes) {
    if (ui::ChoiceBox* choice = list(variable)) choice->showValue(shownVni(bytes));
}

// The comparison is by content, since a std::string stands on one side, so the caller's name need
// not be the same pointer as the description's.
const FieldBox* FieldForm::fieldOf(const std::string& variable) const {
    for (const FieldBox& f : m_fields)
        if (variable == f.variable) return &f;
    return nullptr;
}

// Rules are found by the watched widget's object name, which build() sets to the field's variable.
// The rule is only queued here and the event still goes to the base class, so the focus change
// itself is not held up.
bool FieldForm::eventFilter(QObject* watched, QEvent* event) {
    if (movedBetweenFields(event))
        if (auto rule =
                ruleFor(watched->objectName().toStdString(), event->type() == QEvent::FocusIn))
            runRule(std::move(rule));
    return QDialog::eventFilter(watched, event);
}

// The timer lets the current focus event finish before the rule runs. A message or list opened by
// a rule keeps an event loop going, so another rule's timer can fire meanwhile; it finds m_inRule
// set and queues itself again every 10 ms until the flag clears. Passing `this` as the timer's
// context drops waiting rules when the form is destroyed.
void FieldForm::runRule(std::function<void()> rule) {
    // A rule whose turn comes while another's message or list is open waits for it (leaving the
    // item, then entering the name, sees the item chosen).
    QTimer::singleShot(m_inRule ? 10 : 0, this, [this, rule = std::move(rule)] {
        if (m_inRule) return runRule(rule);
        m_inRule = true;
        rule();
        m_inRule = false;
    });
}

// An unknown field or one without a picture gives 0 too, so a caller that must tell a real zero
// from unreadable text cannot do it here.
Decimal FieldForm::shownNumber(const std::string& field) const {
    const FieldBox* f = fieldOf(field);
    if (!f || !f->picture) return Decimal();
    auto value = text::parsePictured(box(field)->text().toStdString(), f->picture);
    return value ? *value : Decimal();
}

void FieldForm::showNumber(const std::string& field, Decimal value) {
    if (const FieldBox* f = fieldOf(field); f && f->picture)
        box(field)->setText(pictured(value, f->picture));
}

void FieldForm::showText(const std::string& name, std::string_view bytes) {
    if (QLineEdit* edit = box(name)) edit->setText(shownVni(bytes));
}

// Fields are taken in the order of the descriptions. On false, the ones before the failing box are
// already written to `values`, so the caller must not treat it as unchanged.
bool FieldForm::readAll(RecordVariables& values) {
    for (const FieldBox& f : m_fields) {
        QLineEdit* edit = box(f.variable);
        const int width = widthOf(f, values);
        switch (f.entry) {
            case Entry::Text:
            case Entry::Digits: {
                auto bytes = ui::takeBoxBytes(edit, width, m_prompter);
                if (!bytes) return false;
                // Upper-casing again here makes the stored ASCII letters capitals however the text
                // came into the box.
                values.setText(f.variable, f.upper ? text::upperAscii(*bytes) : *bytes);
                break;
            }
            case Entry::Number: {
                auto value = ui::takeBoxNumber(edit, width, 0, m_prompter);
                if (!value) return false;
                values.setNumber(f.variable, *value);
                break;
            }
            case Entry::Date: {
                auto date = ui::takeBoxDate(edit, m_prompter);
                if (!date) return false;
                values.setDate(f.variable, *date);
                break;
            }
            case Entry::Picture: {
                auto value = text::parsePictured(edit->text().toStdString(), f.picture);
                // parsePictured sees only the text, not the box, so the note and the focus that
                // the takeBox helpers handle in the cases above are given here.
                if (!value) {
                    m_prompter.ThongBao1(text::vniMessage(value.message()), ui::kEntryRefusalMode);
                    edit->setFocus();
                    return false;
                }
                values.setNumber(f.variable, *value);
                break;
            }
            case Entry::Choice: {
                auto bytes =
                    text::encodeForField(text::Code::Vni, list(f.variable)->value().toStdString(),
                                         width);
                if (!bytes) {
                    m_prompter.ThongBao1(text::vniMessage(bytes.message()), ui::kEntryRefusalMode);
                    list(f.variable)->setFocus();
                    return false;
                }
                values.setText(f.variable, text::trimRight(*bytes));
                break;
            }
        }
    }
    return true;
}

// Uses the box helpers that take no prompter, so a failure stays silent. A box that does not read
// leaves the variable at its earlier value, which is why `values` should be filled before the
// call.
void FieldForm::readReadable(RecordVariables& values) const {
    for (const FieldBox& f : m_fields) {
        const int width = widthOf(f, values);
        if (f.entry == Entry::Choice) {
            // The width is checked against encoded bytes, not letters: in VNI an accented vowel
            // can take two bytes, so ten letters may not fit a width of 10. A longer value is left
            // out rather than cut.
            if (const std::string bytes = shownChoice(f.variable);
                static_cast<int>(bytes.size()) <= width)
                values.setText(f.variable, bytes);
            continue;
        }
        // build() made a box for each field that is not a Choice, so the pointer is not null once
        // it has run.
        const QLineEdit& edit = *box(f.variable);
        switch (f.entry) {
            case Entry::Text:
            case Entry::Digits:
                if (auto bytes = ui::boxBytes(edit, width))
                    values.setText(f.variable, f.upper ? text::upperAscii(*bytes) : *bytes);
                break;
            case Entry::Number:
                if (auto value = ui::boxNumber(edit, width, 0))
                    values.setNumber(f.variable, *value);
                break;
            case Entry::Date:
                if (auto date = ui::boxDate(edit)) values.setDate(f.variable, *date);
                break;
            case Entry::Picture:
                if (auto value = text::parsePictured(edit.text().toStdString(), f.picture))
                    values.setNumber(f.variable, *value);
                break;
            case Entry::Choice:
                break;
        }
    }
}

}  // namespace quvel::shell::forms
