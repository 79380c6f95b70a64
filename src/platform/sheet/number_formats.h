// Which number formats show a date: a cell keeps a date as a number (days since the epoch of
// the workbook's date system) and only its format, through the cell's XF record, says that it
// is one. The built-in formats 14-17 are dates, 18-21 and 45-47 times of day, 22 a date and
// time; a format the workbook spells out (its FORMAT record) is a date when, outside quoted
// text, escapes and [..] colour or condition brackets, it has the letters y, m or d, and a time
// with h or s (an m next to them is minutes); a format with # or ? is a number's.
#pragma once

#include <cstdint>
#include <string_view>

namespace quvel::sheet {

enum class DateFormat { None, Date, DateTime, Time };

DateFormat builtInDateFormat(uint16_t index);
DateFormat dateFormatOf(std::string_view format);

}  // namespace quvel::sheet
