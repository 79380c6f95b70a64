// How the values of numeric, logical and memo-pointer fields are spelled in a record's bytes:
// numbers as right-aligned decimal text, logicals as one letter, memo block numbers as digits.
// Pure functions over bytes; the table applies them to its rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/date.h"
#include "platform/text/decimal.h"

namespace quvel::table::codec {

// The millionths a numeric field's text holds: blanks, an optional sign, digits, an optional
// point and decimals, blanks. Blank text is zero; a decimal beyond the sixth rounds half away
// from zero. Nothing for any other text (an overflow mark "***", letters, a number too large).
std::optional<__int128> parseMillionths(std::string_view stored);
// The field's value; text that is not a number reads as zero.
text::Decimal parseNumber(std::string_view stored);
// Whether a numeric field's bytes are a number: exactly the text parseMillionths reads (for the
// widths a numeric field may have), checked without computing the value, as opening a table
// checks every row.
bool isNumberText(std::string_view stored);
// The same for the `width` bytes (at most 32) that end at `end`, read in place: the 32 bytes
// before `end` must be readable (a field of a record of a table, which at least a header
// precedes), so that they can be read in two loads of 16.
bool isNumberTextBefore(const char* end, size_t width);
// Whether a date field's bytes are a date: all blanks (the empty date), or YYYYMMDD of a real
// date, as Date::fromStored reads them.
bool isDateText(std::string_view stored);
// `value` rounded half away from zero to `decimals` and right-aligned in `width` bytes, or
// nothing when its digits do not fit.
std::optional<std::string> formatNumber(text::Decimal value, int width, int decimals);
// Into `out` (its room reused), what value.toFixed(decimals) gives, `decimals` 0 to 6: the
// bytes form of a numeric field, made without allocating for a refill's many numbers.
void numberText(text::Decimal value, int decimals, std::string& out);
// Into `out`, what date.toStored() gives: YYYYMMDD, eight blanks for a blank date.
void dateText(Date date, std::string& out);
// The fast way for a number given as text (the bytes form of a numeric field): when `text` is a
// plain number, an optional sign, digits, then optionally a point and at most `decimals`
// decimals (`decimals` at most 6), with no blank, and it fits, writes into `out` (`width`
// bytes) what formatNumber(parseNumber(text), width, decimals) gives and returns true. False,
// with `out` untouched, for any other text, which the caller takes the general way.
bool formatPlainNumber(std::string_view text, int width, int decimals, char* out);

bool parseLogical(std::string_view stored);  // T, t, Y, y are true; anything else false
char logicalByte(bool value);                // 'T' or 'F'

// The block number of a memo pointer: 0 for a blank one, nothing when it is not a number.
// Ten bytes hold right-aligned digits; four hold a little-endian number.
std::optional<uint32_t> parseMemoPointer(std::string_view stored);
std::string formatMemoPointer(uint32_t block);  // blanks for 0

}  // namespace quvel::table::codec
