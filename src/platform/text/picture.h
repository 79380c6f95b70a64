// Entry pictures of number boxes, grid columns and report fields: "999,999,999,999" (digits in
// groups of three), "999,999,999.99" and "99.99" (two decimals), "99", and "@Z" in front
// (blank when zero, as in "@z 999,999,999,999"). A picture is written with the "," group mark
// and the "." point and shown with the program's separators: 1234567.5 in
// "999,999,999.99" shows as "  1.234.567,50".
#pragma once

#include <string>
#include <string_view>

#include "platform/base/status.h"
#include "platform/text/decimal.h"

namespace quvel::text {

struct Picture {
    std::string mask;  // "999,999.99": '9' or '#' a digit, ',' a group mark, '.' the point
    int decimals = 0;
    bool blankWhenZero = false;  // the "@Z" function
    int width() const { return static_cast<int>(mask.size()); }
};

// Refuses a picture with anything but the marks above.
Result<Picture> readPicture(std::string_view picture);

// Exactly the mask's width: the value rounded half away from zero to the mask's decimals,
// right-aligned, group marks only between digits, a minus just before the first digit and one
// digit before the point ("99.99": " 0,50"). Blanks for a zero under "@Z"; asterisks when the
// value does not fit. A picture without a mask ("@Z") shows as formatNumber(value) does.
// Requires: readPicture(picture) is ok; a bad picture shows as asterisks.
std::string formatPicture(Decimal value, std::string_view picture);

// A number typed into a box with this picture: parseNumber's rules, refusing more decimals
// than the picture has or a value that does not fit it.
Result<Decimal> parsePictured(std::string_view typed, std::string_view picture);

}  // namespace quvel::text
