// A stable text form of composed pages, for tests that keep the whole expected text of a page
// beside them: a change of layout or content then shows as a readable diff of lines.
//
//     A4 landscape, 1 page
//     --- page 1 ---
//     14.5: L15 Công ty TNHH Kế toán Sông Hồng
//     44: C21 STT | C42 Mã khách hàng | ...
//     194.5: R287 Trang 1
//
// The first line gives the paper, its orientation and the number of pages; each page starts with
// its "--- page n ---" line. Below it one line per row of text on the page, from the top: the
// height of the row (the middle of the texts' boxes, where they are printed, in millimetres from
// the top of the paper), a colon, and the texts of the row from left to right, separated by
// " | ". Each text is written as its alignment and the point it is aligned on, then a blank and
// the text: L and the left edge of its box, C and the middle, R and the right edge, in
// millimetres from the left of the paper. Positions are rounded to a tenth of a millimetre and
// written without trailing zeros ("44", "14.5"); texts whose middles round to the same height
// make one row. Lines, boxes, images and fonts are not written.
#pragma once

#include <string>

#include "platform/report/composed_report.h"

namespace quvel::report {

std::string dumpPages(const ComposedReport& report);

}  // namespace quvel::report
