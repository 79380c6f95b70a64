#include "platform/sheet/number_formats.h"

namespace quvel::sheet {

DateFormat builtInDateFormat(uint16_t index) {
    if (index >= 14 && index <= 17) return DateFormat::Date;
    if ((index >= 18 && index <= 21) || (index >= 45 && index <= 47)) return DateFormat::Time;
    if (index == 22) return DateFormat::DateTime;
    return DateFormat::None;
}

DateFormat dateFormatOf(std::string_view format) {
    bool date = false, time = false, month = false;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        auto lower = [](char x) { return x >= 'A' && x <= 'Z' ? char(x + 32) : x; };
        if (c == '"') {
            const size_t end = format.find('"', i + 1);
            if (end == std::string_view::npos) break;
            i = end;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;  // the next character is shown as it is (or fills, or pads)
        } else if (c == '[') {
            const size_t end = format.find(']', i + 1);
            if (end == std::string_view::npos) break;
            const std::string_view inside = format.substr(i + 1, end - i - 1);
            // [h], [mm], [ss]: elapsed time; anything else is a colour, a locale or a condition.
            if (!inside.empty() && inside.find_first_not_of("hHmMsS") == std::string_view::npos)
                time = true;
            i = end;
        } else if (c == '#' || c == '?') {
            return DateFormat::None;
        } else if (format.substr(i).size() >= 7 && [&] {
                       for (size_t k = 0; k < 7; ++k)
                           if (lower(format[i + k]) != "general"[k]) return false;
                       return true;
                   }()) {
            i += 6;
        } else {
            switch (lower(c)) {
                case 'y':
                case 'd': date = true; break;
                case 'm': month = true; break;
                case 'h':
                case 's': time = true; break;
                default: break;
            }
        }
    }
    // An m with h or s is minutes; alone it is a month.
    if (month && !time) date = true;
    if (date && time) return DateFormat::DateTime;
    if (date) return DateFormat::Date;
    if (time) return DateFormat::Time;
    return DateFormat::None;
}

}  // namespace quvel::sheet
