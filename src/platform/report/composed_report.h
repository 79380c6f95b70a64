// The pages of a report once composed: every text already formatted and placed, every line and
// box placed, in millimetres from the top left corner of the paper. Painting reads only this, and
// tests inspect it instead of pixels.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/layout.h"

class QImage;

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

// A picture drawn into the rectangle it fills: its item's box narrowed to the picture's
// proportions and centred in it. The image is decoded already, at no more pixels than printing
// the rectangle needs; it is shared, so copies of a page cost no pixels.
struct PageImage {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::shared_ptr<const QImage> image;  // never null
    BandKind band = BandKind::Detail;
};

struct Page {
    std::vector<PageText> texts;
    std::vector<PageLine> lines;
    std::vector<PageBox> boxes;
    std::vector<PageImage> images;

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
