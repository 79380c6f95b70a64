// A report layout as the engine holds it once its file is read: the page, the bands in the order
// they print and the positioned items of each band. Sizes and positions are millimetres, font
// sizes points; an item's position is relative to the top left corner of its band, which starts
// at the left margin. LAYOUT.md describes the file these come from.
#pragma once

#include <string>
#include <vector>

#include "platform/text/codec.h"

namespace quvel::report {

enum class BandKind {
    Title,
    PageHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    Summary,
    PageFooter,
    Label,  // one label of a label layout
};

// "title", "page header", "group header", "detail", ... for messages.
const char* bandName(BandKind kind);

enum class ItemKind { Text, Field, Parameter, Sum, PageNumber, RecordNumber, Line, Box, Image };

enum class Align { Left, Center, Right };

enum class FontFamily { Sans, Serif };

struct FontSpec {
    FontFamily family = FontFamily::Sans;
    double size = 10;  // points
    bool bold = false;
    bool italic = false;

    bool operator==(const FontSpec&) const = default;
};

// How a value from the work table or the parameters is shown.
enum class ValueFormat {
    Text,     // the bytes decoded with the item's code, trailing blanks dropped
    Number,   // 1.234.567,89 with `decimals` decimals
    Picture,  // an entry picture such as "999,999,999,999"
    Date,     // dd/mm/yyyy
};

// Which rows a sum or a record number counts: those of the innermost group around the band, or
// all rows of the report so far.
enum class Scope { Group, Report };

struct Item {
    ItemKind kind = ItemKind::Text;
    double x = 0;
    double y = 0;
    double width = 0;  // texts: the box the text is aligned in; boxes: the box; images: the box
    double height = 0;
    double x2 = 0;  // lines: the end point
    double y2 = 0;
    double lineWidth = 0.2;  // lines and boxes

    std::string text;  // Text: the Unicode text; PageNumber: the text before the number
    std::string name;  // Field, Sum and Image: the work-table field; Parameter: the parameter
    text::Code code = text::Code::Vni;  // Field and Parameter: the code of the stored bytes
    ValueFormat format = ValueFormat::Text;
    int decimals = 0;     // Number
    std::string picture;  // Picture
    bool blankWhenZero = false;
    std::string blankUnless;      // Field: shown blank on a row where this field is blank
    // Field: a text too long for its box's one line breaks into lines inside the box, in a
    // smaller font as far as the box's height needs (a ledger's description in a narrow column).
    bool wrap = false;
    Scope scope = Scope::Report;  // Sum and RecordNumber
    Align align = Align::Left;
    FontSpec font;
};

struct Band {
    explicit Band(BandKind bandKind = BandKind::Detail) : kind(bandKind) {}

    BandKind kind;
    double height = 0;  // 0: the layout has no such band
    std::vector<Item> items;

    bool isPresent() const { return height > 0; }
};

// One level of grouping: a new group starts where the key field's stored bytes change.
struct Group {
    std::string key;
    bool newPage = false;  // each group but one opening a fresh page starts on a new page
    Band header{BandKind::GroupHeader};
    Band footer{BandKind::GroupFooter};
};

// Equal labels in a grid, one for each row, placed across then down and onto as many pages as
// the rows need. `across` and `down` are what stands on a page (the reader works them out from
// the room when the file does not give them); `label` holds the items of one label, placed from
// the label's top left corner.
struct LabelGrid {
    double width = 0;
    double height = 0;
    double gapAcross = 0;  // between two labels side by side
    double gapDown = 0;    // between a label and the one below it
    int across = 0;
    int down = 0;
    Band label{BandKind::Label};

    bool isPresent() const { return label.isPresent(); }
};

enum class Orientation { Portrait, Landscape };

struct PageSetup {
    std::string paper = "A4";
    Orientation orientation = Orientation::Portrait;
    double paperWidth = 210;  // of the paper as it stands, after the orientation
    double paperHeight = 297;
    double marginLeft = 15;
    double marginTop = 15;
    double marginRight = 15;
    double marginBottom = 15;

    double bodyWidth() const { return paperWidth - marginLeft - marginRight; }
    double bodyHeight() const { return paperHeight - marginTop - marginBottom; }
};

struct Layout {
    std::string fileName;  // the file it was read from, for messages
    PageSetup page;
    Band title{BandKind::Title};  // once, at the top of the first page
    Band pageHeader{BandKind::PageHeader};
    std::vector<Group> groups;  // outermost first
    Band detail{BandKind::Detail};
    Band summary{BandKind::Summary};        // once, after the last row
    Band pageFooter{BandKind::PageFooter};  // at the foot of every page
    LabelGrid labels;  // a label layout: no title, groups, detail or summary
};

}  // namespace quvel::report
