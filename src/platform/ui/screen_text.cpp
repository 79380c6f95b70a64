/*
 * Converts between stored 8-bit text and QString, passing through UTF-8 in both directions.
 */
#include "platform/ui/screen_text.h"

#include <string>

namespace quvel::ui {

QString screenText(text::Code code, std::string_view bytes) {
    const std::string utf8 = text::decode(code, bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string storedText(text::Code code, const QString& shown) {
    auto bytes = text::encode(code, shown.toStdString());
    return bytes ? *bytes : std::string();
}

QString captionText(text::Code code, std::string_view bytes) {
    QString caption = screenText(code, bytes);
    // Must come before the marker is replaced, or the new access-key "&" would be doubled too: "A
    // & \<B" becomes "A && &B".
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    caption.replace(QLatin1String("\\<"), QLatin1String("&"));
    return caption;
}

}  // namespace quvel::ui
