/*
 * Turns composed pages into text that can be compared exactly. dumpPages writes the heading and
 * passes one output string through the pages in order; dumpPage groups a page's texts into rows
 * and appends them. Grouping, ordering and printing share the same rounding to whole tenths, so
 * they cannot disagree about a position.
 */
#include "platform/report/page_dump.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace quvel::report {

namespace {

// Tenths of a millimetre, half away from zero: the grid every position is written on.
long long tenths(double millimetres) { return std::llround(millimetres * 10); }

// The sign is set apart because integer division loses it near zero: -3 gives "-0.3", though -3 /
// 10 is 0.
std::string shown(long long tenth) {
    const long long magnitude = tenth < 0 ? -tenth : tenth;
    std::string text = (tenth < 0 ? "-" : "") + std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) text += "." + std::to_string(magnitude % 10);
    return text;
}

std::string cell(const PageText& text) {
    switch (text.align) {
        case Align::Left:
            return "L" + shown(tenths(text.x)) + " " + text.text;
        case Align::Center:
            // A box at 10 with width 22 is written as C21.
            return "C" + shown(tenths(text.x + text.width / 2)) + " " + text.text;
        case Align::Right:
            return "R" + shown(tenths(text.x + text.width)) + " " + text.text;
    }
    return text.text;
}

void dumpPage(const Page& page, std::string& out) {
    // By row, then from left to right by the box's left edge; equal ones keep their placing.
    std::map<long long, std::vector<const PageText*>> rows;
    // The map's sorted keys give the rows from the top; middles of 43.96 and 44.04 both become 440
    // and share a row.
    for (const PageText& text : page.texts) rows[tenths(text.y + text.height / 2)].push_back(&text);
    for (auto& [height, texts] : rows) {
        std::stable_sort(texts.begin(), texts.end(), [](const PageText* a, const PageText* b) {
            return tenths(a->x) < tenths(b->x);
        });
        out += shown(height) + ":";
        for (size_t i = 0; i < texts.size(); ++i) out += (i == 0 ? " " : " | ") + cell(*texts[i]);
        out += "\n";
    }
}

}  // namespace

std::string dumpPages(const ComposedReport& report) {
    const size_t count = report.pages.size();
    std::string out =
        report.page.paper + " " +
        (report.page.orientation == Orientation::Landscape ? "landscape" : "portrait") + ", " +
        std::to_string(count) + (count == 1 ? " page" : " pages") + "\n";
    for (size_t i = 0; i < count; ++i) {
        out += "--- page " + std::to_string(i + 1) + " ---\n";
        dumpPage(report.pages[i], out);
    }
    return out;
}

}  // namespace quvel::report
