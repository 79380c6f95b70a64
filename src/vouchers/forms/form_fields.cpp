/*
 * Makes the boxes of the voucher forms, reads them back and looks codes up. A box made by
 * fieldBox() bears its table field's name as object name, and the reading functions use that name
 * to find the field's width and decimals again. Functions that read with a prompter can refuse an
 * entry; those without one fall back to an empty text or zero.
 */
#include "vouchers/forms/form_fields.h"

#include <QFocusEvent>
#include <QLineEdit>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/ui/discard_keys.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/upper_case.h"

namespace quvel::vouchers::forms {

QString vniText(std::string_view bytes) { return ui::screenText(text::Code::Vni, bytes); }
QString trimmedVni(std::string_view bytes) { return vniText(text::trimRight(bytes)); }

QLineEdit* editBox(QWidget* parent, const char* name, int maxLength, bool shown) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    ui::fitBoxWidth(edit, maxLength);
    // A shown box takes no focus, so Tab passes over it.
    if (shown) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
    }
    return edit;
}

const table::FieldDef& fieldOf(const table::Table& table, std::string_view name) {
    const std::string wanted = text::upperAscii(name);
    for (const table::FieldDef& field : table.fields())
        if (text::upperAscii(field.name) == wanted) return field;
    // Static, because a reference is returned; for an unknown name the caller gets a field of
    // width 0.
    static const table::FieldDef kNone{"", table::FieldType::Character, 0, 0};
    return kNone;
}

QLineEdit* fieldBox(QWidget* parent, const table::Table& table, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    const table::FieldDef& field = fieldOf(table, name);
    if (field.type == table::FieldType::Numeric)
        ui::fitNumberBox(edit, field.width, field.decimals);
    else
        ui::fitTextBox(edit, field.width);
    return edit;
}

void upperCase(QLineEdit* edit) { ui::upperCaseAsTyped(edit); }

text::Decimal typedNumber(const QLineEdit* edit) {
    auto value = text::parseNumber(edit->text().toStdString());
    return value ? *value : text::Decimal();
}

QString shownNumber(text::Decimal value, int decimals) { return ui::numberText(value, decimals); }

std::optional<std::string> takeText(QLineEdit* box, const table::Table& table, Prompter& prompter) {
    return ui::takeBoxBytes(box, fieldOf(table, box->objectName().toStdString()).width, prompter);
}

bool readTexts(const table::Table& table,
               std::initializer_list<std::pair<QLineEdit*, std::string*>> boxes,
               Prompter& prompter) {
    // The boxes are taken in the order given. On a refusal the targets before it are already
    // overwritten, so a caller has to drop the whole set when this returns false.
    for (auto [edit, into] : boxes) {
        auto bytes = takeText(edit, table, prompter);
        if (!bytes) return false;
        *into = std::move(*bytes);
    }
    return true;
}

std::string lookupText(const QLineEdit* box, const table::Table& table) {
    auto bytes = ui::boxBytes(*box, fieldOf(table, box->objectName().toStdString()).width);
    return bytes ? *bytes : std::string();
}

bool leftForAnotherField(QEvent* event) {
    // The cast below is valid only for a focus event.
    if (event->type() != QEvent::FocusOut) return false;
    // Losing focus to a popup or to another window gives a different reason and does not count.
    // OtherFocusReason is what setFocus() passes when no reason is named.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::OtherFocusReason;
}

shell::LookupChoice lookupCodeField(table::Table& catalog, const char* keyField,
                                    const char* nameField, int width, shell::LookupVariant kind,
                                    std::string_view typed, const shell::LookupList& list) {
    // A code found exactly is answered at once, without the list; the key is padded because a
    // typed code may be shorter than the field. The catalog is left on the found row.
    if (!text::trimmed(typed).empty() &&
        catalog.seek(text::padRight(typed, width), table::SeekMode::Exact))
        return {catalog.getString(keyField), text::trimRight(catalog.getString(nameField)), false};
    shell::LookupCatalog spec;
    spec.keyField = keyField;
    spec.nameField = nameField;
    spec.width = width;
    spec.kind = kind;
    // An empty list is replaced by one that does nothing, so lookupCode() has something callable.
    const shell::LookupList shown = list ? list : shell::LookupList([](table::Table&) {});
    shell::LookupChoice choice = shell::lookupCode(catalog, spec, typed, shown);
    // Drops keys still waiting after the lookup, which would otherwise go to the form.
    ui::discardPendingKeys();
    return choice;
}

std::string lookupCustomer(VoucherList& list, const std::string& code,
                           const shell::LookupList& customers) {
    // The search moves the list's kh and nothing here moves it back; that is left to the caller.
    return lookupCodeField(list.kh(), "makh", "tenkh", 15, shell::LookupVariant::Full, code,
                           customers)
        .code;
}

bool readTypedNumbers(const table::Table& table,
                      std::initializer_list<std::pair<QLineEdit*, text::Decimal*>> boxes,
                      Prompter& prompter) {
    // As in readTexts(), targets before the refused box keep their new numbers.
    for (auto [edit, into] : boxes) {
        const table::FieldDef& field = fieldOf(table, edit->objectName().toStdString());
        auto value = ui::takeBoxNumber(edit, field.width, field.decimals, prompter);
        if (!value) return false;
        *into = *value;
    }
    return true;
}

}  // namespace quvel::vouchers::forms
