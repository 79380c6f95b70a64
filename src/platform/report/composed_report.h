// The pages of a report once composed: every text already formatted and placed, every line and
// box placed, in millimetres from the top left corner of the paper. Painting reads only this, and
// tests inspect it instead of pixels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/report/layout.h"

namespace quvel::report {

struct PageText {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::string text;  // UTF-8
    FontSpec font;
    Align align = Align::Left;
    BandKind band = BandKind::Detail;  // the band that placed it
    bool wrap = false;                 // breaks into lines inside its box when it must
};

struct PageLine {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double width = 0.2;
};

struct PageBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double lineWidth = 0.2;
};

struct Page {
    std::vector<PageText> texts;
    std::vector<PageLine> lines;
    std::vector<PageBox> boxes;

    // The texts placed by one kind of band, in the order they were placed.
    std::vector<const PageText*> textsOf(BandKind band) const;
    bool contains(std::string_view text) const;
};

struct ComposedReport {
    std::string name;  // the layout's file name
    PageSetup page;
    std::vector<Page> pages;  // never empty
};

}  // namespace quvel::report
