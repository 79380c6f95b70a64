/*
 * Turns stored bytes into the text a report shows, by the item's format. formatStored parses the
 * bytes and passes numbers on to formatAmount, which also takes values that are already decimals.
 */
#include "platform/report/value_format.h"

#include <optional>

#include "platform/base/date.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"

namespace quvel::report {

Result<std::string> formatStored(const Item& item, std::string_view bytes) {
    switch (item.format) {
        case ValueFormat::Text:
            return text::decode(item.code, text::trimRight(bytes));
        case ValueFormat::Number:
        case ValueFormat::Picture: {
            const std::optional<text::Decimal> value = text::Decimal::parse(bytes);
            // Blank bytes get no exception here, unlike a date's: whether they count as a number
            // is left to the parser.
            if (!value) return Status::error("\"" + std::string(bytes) + "\" is not a number");
            return formatAmount(item, *value);
        }
        case ValueFormat::Date: {
            if (text::trimmed(bytes).empty()) return std::string();  // the blank date
            const std::optional<Date> date = Date::fromStored(bytes);
            if (!date) return Status::error("\"" + std::string(bytes) + "\" is not a date");
            return text::formatDate(*date);
        }
    }
    return std::string();
}

std::string formatAmount(const Item& item, text::Decimal value) {
    // Applies to both number formats and tests the value itself, not its formatted text.
    if (item.blankWhenZero && value.isZero()) return std::string();
    // A picture pads to its width; the item's box does the aligning.
    if (item.format == ValueFormat::Picture)
        return text::trimmed(text::formatPicture(value, item.picture));
    return text::formatNumber(value, item.decimals);
}

}  // namespace quvel::report
