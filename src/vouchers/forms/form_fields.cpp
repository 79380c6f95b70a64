#include "vouchers/forms/form_fields.h"

#include <QFocusEvent>
#include <QLineEdit>

#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/ui/screen_text.h"
#include "vouchers/forms/discard_keys.h"

namespace quvel::vouchers::forms {

QString vniText(std::string_view bytes) { return ui::screenText(text::Code::Vni, bytes); }
QString trimmedVni(std::string_view bytes) { return vniText(text::trimRight(bytes)); }

QLineEdit* editBox(QWidget* parent, const char* name, int maxLength, bool shown) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    if (shown) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
    }
    return edit;
}

void upperCase(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& typed) {
        const int cursor = edit->cursorPosition();
        edit->setText(typed.toUpper());
        edit->setCursorPosition(cursor);
    });
}

text::Decimal typedNumber(const QLineEdit* edit) {
    auto value = text::parseNumber(edit->text().toStdString());
    return value ? *value : text::Decimal();
}

QString shownNumber(text::Decimal value, int decimals) {
    return value.isZero() ? QString() : QString::fromStdString(text::formatNumber(value, decimals));
}

bool leftForAnotherField(QEvent* event) {
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::OtherFocusReason;
}

shell::LookupChoice lookupCodeField(table::Table& catalog, const char* keyField,
                                    const char* nameField, int width, shell::LookupVariant kind,
                                    std::string_view typed, const shell::LookupList& list) {
    if (!text::trimmed(typed).empty() &&
        catalog.seek(text::padRight(typed, width), table::SeekMode::Exact))
        return {catalog.getString(keyField), text::trimRight(catalog.getString(nameField)), false};
    shell::LookupCatalog spec;
    spec.keyField = keyField;
    spec.nameField = nameField;
    spec.width = width;
    spec.kind = kind;
    const shell::LookupList shown = list ? list : shell::LookupList([](table::Table&) {});
    shell::LookupChoice choice = shell::lookupCode(catalog, spec, typed, shown);
    discardPendingKeys();
    return choice;
}

std::string lookupCustomer(VoucherList& list, const std::string& code,
                           const shell::LookupList& customers) {
    return lookupCodeField(list.kh(), "makh", "tenkh", 15, shell::LookupVariant::Full, code,
                           customers)
        .code;
}

bool readTypedNumbers(std::initializer_list<std::pair<const QLineEdit*, text::Decimal*>> boxes,
                      Prompter& prompter) {
    for (auto [edit, into] : boxes) {
        auto value = text::parseNumber(edit->text().toStdString());
        if (!value) {
            prompter.ThongBao(value.message());
            return false;
        }
        *into = *value;
    }
    return true;
}

}  // namespace quvel::vouchers::forms
