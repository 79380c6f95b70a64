/*
 * Measures the whole text after each edit and answers Acceptable or Invalid, never Intermediate,
 * so a line edit refuses an edit that breaks the rule and keeps the text it had.
 */
#include "platform/ui/field_width_validator.h"

#include "platform/text/codec.h"

namespace quvel::ui {

FieldWidthValidator::FieldWidthValidator(int width, bool digitsOnly, QObject* parent)
    : QValidator(parent), m_width(width), m_digitsOnly(digitsOnly) {}

QValidator::State FieldWidthValidator::validate(QString& input, int&) const {
    if (m_digitsOnly)
        for (QChar c : input)
            if (!c.isDigit()) return Invalid;
    auto length = text::encodedLength(text::Code::Vni, input.toStdString());
    if (!length) return Invalid;
    return static_cast<int>(length.value()) <= m_width ? Acceptable : Invalid;
}

}  // namespace quvel::ui
