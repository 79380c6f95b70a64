/*
 * Reads the JSON text of a layout into a Layout and refuses one that could not be composed. A
 * Reader walks the tree from the root down, each helper checking one value and giving back a
 * usable default when it is absent or wrong. Faults go to one shared slot that keeps the first,
 * and the read ends in either that message or the whole layout. The order of reading matters,
 * because items take defaults from the page, the font and their band, and scopes depend on the
 * groups. Whether bands and labels fit is checked last, once all sizes are known.
 */
#include "platform/report/layout_reader.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/text/decimal.h"
#include "platform/text/picture.h"

namespace quvel::report {
namespace {

// Pairs a word of the file with the value it stands for; choice() searches a list of these.
template <class E>
struct Choice {
    const char* name;
    E value;
};

struct PaperSize {
    const char* name;
    double width;  // portrait, mm
    double height;
};
// Kept in portrait; readPage swaps the sides for landscape and falls back on the first entry when
// the name is unknown.
constexpr PaperSize kPapers[] = {{"A4", 210, 297}, {"A5", 148, 210}};

// Reads the JSON tree into a Layout. The first fault found is kept with the place it was found;
// reading goes on with defaults so that the code stays free of early returns.
class Reader {
  public:
    // The name goes in before anything is read, since fail() puts it in front of each message.
    explicit Reader(std::string fileName) { m_layout.fileName = std::move(fileName); }

    // To be called once for each Reader, as the layout is moved out at the end.
    Result<Layout> read(std::string_view json) {
        QJsonParseError parseError;
        const QByteArray bytes(json.data(), static_cast<qsizetype>(json.size()));
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            const auto upTo = bytes.left(parseError.offset);
            const auto line = upTo.count('\n') + 1;
            return Status::error("Report layout " + m_layout.fileName +
                                 ": not valid JSON at line " + std::to_string(line) + ": " +
                                 parseError.errorString().toStdString());
        }
        if (!document.isObject())
            return Status::error("Report layout " + m_layout.fileName +
                                 ": the file must hold one JSON object");
        readRoot(document.object());
        // The fit is checked only on a layout without faults. After a fault the label sizes may be
        // 0, and checkLabels divides by them.
        if (m_error) return Status::error(*m_error);
        checkFit();
        if (m_error) return Status::error(*m_error);
        return std::move(m_layout);
    }

  private:
    // Only the first fault is kept, since later ones may merely follow from the default that
    // replaced the first wrong value. It does not stop the reading, so callers must go on with a
    // value they can use.
    void fail(const std::string& where, const std::string& what) {
        if (m_error) return;
        m_error = "Report layout " + m_layout.fileName + ": " +
                  (where.empty() ? "" : where + ": ") + what;
    }

    // Builds the place named in a message, such as "page.margins.left"; the root has an empty
    // place and adds no dot.
    static std::string join(const std::string& where, const std::string& key) {
        return where.empty() ? key : where + "." + key;
    }

    // An unknown key is a fault, because a misspelt one would otherwise be passed over and its
    // default used without a word. A key added to the format must also be added to the list at the
    // matching call.
    void checkKeys(const QJsonObject& object, const std::string& where,
                   std::initializer_list<const char*> allowed) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString key = it.key();
            const bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* name) {
                return key == QLatin1String(name);
            });
            if (!known) fail(where, "unknown key \"" + key.toStdString() + "\"");
        }
    }

    // An absent object and one of the wrong type both come back empty, so the caller reads on and
    // gets the default of each optional key. Only the wrong type is a fault.
    QJsonObject object(const QJsonObject& parent, const char* key, const std::string& where) {
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) return {};
        if (!value.isObject()) fail(join(where, key), "must be an object");
        return value.toObject();
    }

    // Passing no fallback makes the key required. Zero is let through, so callers that need more
    // than 0, such as the font size and the label sizes, test for it themselves.
    double number(const QJsonObject& parent, const char* key, const std::string& where,
                  std::optional<double> fallback) {
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) {
            if (!fallback) fail(where, std::string("\"") + key + "\" is missing");
            return fallback.value_or(0);
        }
        // A number in quotes, a null or a negative value is refused alike; null counts as given,
        // not as absent.
        if (!value.isDouble() || value.toDouble() < 0) {
            fail(join(where, key), "must be a number not below 0");
            return 0;
        }
        return value.toDouble();
    }

    // The fallback is not held to the range, which lets a caller pass a value outside it to mean
    // "not given", as readLabels does with 0.
    int wholeNumber(const QJsonObject& parent, const char* key, const std::string& where, int low,
                    int high, int fallback) {
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) return fallback;
        const double n = value.toDouble(-1);
        // With a range of 1 to 100, 3.0 passes while 2.5 and 101 are refused. The range is tested
        // before the cast below, so the value fits an int by then.
        if (!value.isDouble() || n != std::floor(n) || n < low || n > high) {
            fail(join(where, key), "must be a whole number from " + std::to_string(low) + " to " +
                                       std::to_string(high));
            return fallback;
        }
        return static_cast<int>(n);
    }

    bool boolean(const QJsonObject& parent, const char* key, const std::string& where,
                 bool fallback) {
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) return fallback;
        if (!value.isBool()) fail(join(where, key), "must be true or false");
        return value.toBool(fallback);
    }

    // As with number(), no fallback means the key is required. An empty text that is given passes
    // as present, so a caller that needs content has to test for it.
    std::string text(const QJsonObject& parent, const char* key, const std::string& where,
                     std::optional<std::string> fallback) {
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) {
            if (!fallback) fail(where, std::string("\"") + key + "\" is missing");
            return fallback.value_or("");
        }
        if (!value.isString()) {
            fail(join(where, key), "must be a text");
            return "";
        }
        return value.toString().toStdString();
    }

    // Matches the word exactly, case included: "Left" is not "left". The message lists the words
    // of the same list that is searched, so the two cannot drift apart.
    template <class E>
    E choice(const QJsonObject& parent, const char* key, const std::string& where,
             std::initializer_list<Choice<E>> choices, E fallback) {
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) return fallback;
        const std::string given = value.toString().toStdString();
        for (const Choice<E>& c : choices)
            if (value.isString() && given == c.name) return c.value;
        std::string names;
        for (const Choice<E>& c : choices) names += std::string(names.empty() ? "" : ", ") + c.name;
        fail(join(where, key), "must be one of " + names);
        return fallback;
    }

    // Whatever the spec leaves out comes from the base: an item giving only "bold" keeps the
    // family and size of the layout's font, and the layout's own font starts from the FontSpec
    // defaults.
    FontSpec font(const QJsonObject& parent, const std::string& where, const FontSpec& base) {
        const QJsonObject spec = object(parent, "font", where);
        const std::string at = join(where, "font");
        checkKeys(spec, at, {"family", "size", "bold", "italic"});
        FontSpec font = base;
        font.family = choice<FontFamily>(spec, "family", at,
                                         {{"sans", FontFamily::Sans}, {"serif", FontFamily::Serif}},
                                         base.family);
        font.size = number(spec, "size", at, base.size);
        if (font.size <= 0) fail(join(at, "size"), "must be above 0");
        font.bold = boolean(spec, "bold", at, base.bold);
        font.italic = boolean(spec, "italic", at, base.italic);
        return font;
    }

    // The steps depend on each other. The page comes first because items without a width reach the
    // right edge of its body; the font precedes the bands because items build on it; the groups
    // precede the detail band because a group scope there is allowed only when groups exist; the
    // labels come last because they must find the other bands already read.
    void readRoot(const QJsonObject& root) {
        checkKeys(
            root, "",
            {"page", "font", "title", "pageHeader", "groups", "detail", "summary", "pageFooter",
             "labels"});
        readPage(object(root, "page", ""));
        m_font = font(root, "", FontSpec{});
        m_layout.title = band(root, "title", "title", BandKind::Title);
        m_layout.pageHeader = band(root, "pageHeader", "pageHeader", BandKind::PageHeader);
        readGroups(root);
        m_layout.detail = band(root, "detail", "detail", BandKind::Detail);
        m_layout.summary = band(root, "summary", "summary", BandKind::Summary);
        m_layout.pageFooter = band(root, "pageFooter", "pageFooter", BandKind::PageFooter);
        readLabels(root);
    }

    void readLabels(const QJsonObject& root) {
        // Without the key the grid's label keeps its height of 0 and so counts as not present.
        if (!root.contains(QLatin1String("labels"))) return;
        const QJsonObject spec = object(root, "labels", "");
        checkKeys(spec, "labels",
                  {"width", "height", "across", "down", "gapAcross", "gapDown", "items"});
        LabelGrid& grid = m_layout.labels;
        grid.width = number(spec, "width", "labels", std::nullopt);
        grid.height = number(spec, "height", "labels", std::nullopt);
        if (grid.width <= 0 || grid.height <= 0)
            fail("labels", "a label's width and height must be above 0");
        grid.gapAcross = number(spec, "gapAcross", "labels", 0.0);
        grid.gapDown = number(spec, "gapDown", "labels", 0.0);
        // The 0 for a count that is not given lies outside the allowed 1 to 100, so checkLabels
        // can tell it apart and fill in what the page holds.
        grid.across = wholeNumber(spec, "across", "labels", 1, 100, 0);
        grid.down = wholeNumber(spec, "down", "labels", 1, 100, 0);
        // Set before the items are read, because an item without a height reaches down to the foot
        // of its band. It also makes the grid count as present.
        grid.label.height = grid.height;
        items(spec, "labels", grid.label);
        const Layout& l = m_layout;
        // The page header and page footer are not in the list, so a label layout may have both. A
        // band counts by its height, so one given with height 0 is let through.
        if (l.title.isPresent() || !l.groups.empty() || l.detail.isPresent() ||
            l.summary.isPresent())
            fail("labels", "a label layout has no title, groups, detail or summary");
    }

    void readPage(const QJsonObject& page) {
        checkKeys(page, "page", {"paper", "orientation", "margins"});
        PageSetup& setup = m_layout.page;
        setup.paper = text(page, "paper", "page", std::string("A4"));
        const PaperSize* paper = nullptr;
        for (const PaperSize& known : kPapers)
            if (setup.paper == known.name) paper = &known;
        if (!paper) {
            fail("page.paper", "\"" + setup.paper + "\" is not a known paper (A4, A5)");
            // The fault is already recorded; A4 only keeps the pointer valid for the lines below.
            paper = &kPapers[0];
        }
        setup.orientation = choice<Orientation>(
            page, "orientation", "page",
            {{"portrait", Orientation::Portrait}, {"landscape", Orientation::Landscape}},
            Orientation::Portrait);
        const bool landscape = setup.orientation == Orientation::Landscape;
        // Landscape swaps the sides, so A5 becomes 210 wide and 148 high, and body sizes need no
        // further look at the orientation.
        setup.paperWidth = landscape ? paper->height : paper->width;
        setup.paperHeight = landscape ? paper->width : paper->height;

        const QJsonObject margins = object(page, "margins", "page");
        checkKeys(margins, "page.margins", {"left", "top", "right", "bottom"});
        // The fallbacks are the margins PageSetup starts with, so a file may give just one side
        // and keep 15 mm on the others.
        setup.marginLeft = number(margins, "left", "page.margins", setup.marginLeft);
        setup.marginTop = number(margins, "top", "page.margins", setup.marginTop);
        setup.marginRight = number(margins, "right", "page.margins", setup.marginRight);
        setup.marginBottom = number(margins, "bottom", "page.margins", setup.marginBottom);
        // A5 in portrait with side margins of 80 and 70 leaves 148 - 150 = -2 mm and is refused.
        // Bands and default item widths rely on a body with some room.
        if (setup.bodyWidth() <= 0 || setup.bodyHeight() <= 0)
            fail("page.margins", "leave no room on the paper");
    }

    // The list order is kept, and Layout takes it as outermost group first.
    void readGroups(const QJsonObject& root) {
        const QJsonValue value = root.value(QLatin1String("groups"));
        if (value.isUndefined()) return;
        if (!value.isArray()) {
            fail("groups", "must be a list");
            return;
        }
        const QJsonArray list = value.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            const std::string at = "groups[" + std::to_string(i) + "]";
            if (!list[i].isObject()) {
                fail(at, "must be an object");
                continue;
            }
            const QJsonObject spec = list[i].toObject();
            checkKeys(spec, at, {"key", "newPage", "header", "footer"});
            Group group;
            group.key = text(spec, "key", at, std::nullopt);
            // Catches a key given as an empty text. For a missing key text() has already recorded
            // its fault, and this one is dropped.
            if (group.key.empty()) fail(join(at, "key"), "must name a field");
            group.newPage = boolean(spec, "newPage", at, false);
            m_layout.groups.push_back(std::move(group));
            // The bands are read after the group is listed: their sums look up the groups.
            m_layout.groups.back().header =
                band(spec, "header", join(at, "header"), BandKind::GroupHeader);
            m_layout.groups.back().footer =
                band(spec, "footer", join(at, "footer"), BandKind::GroupFooter);
        }
    }

    // A band the file leaves out comes back with height 0, which is how the layout marks it as
    // absent. A band that is given must state its height.
    Band band(const QJsonObject& parent, const char* key, const std::string& where, BandKind kind) {
        Band band{kind};
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) return band;
        if (!value.isObject()) {
            fail(where, "must be an object");
            return band;
        }
        const QJsonObject spec = value.toObject();
        checkKeys(spec, where, {"height", "items"});
        band.height = number(spec, "height", where, std::nullopt);
        // The height must be in the band by now, as items without their own height are measured
        // against it.
        items(spec, where, band);
        return band;
    }

    // Works on the object that holds "items", so that bands and the label grid, which keep their
    // other keys differently, share it. The list order is kept in the band.
    void items(const QJsonObject& spec, const std::string& where, Band& band) {
        const QJsonValue items = spec.value(QLatin1String("items"));
        if (items.isUndefined()) return;
        if (!items.isArray()) {
            fail(join(where, "items"), "must be a list");
            return;
        }
        const QJsonArray list = items.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            const std::string at = where + ".items[" + std::to_string(i) + "]";
            if (!list[i].isObject()) {
                fail(at, "must be an object");
                continue;
            }
            band.items.push_back(item(list[i].toObject(), at, band));
        }
    }

    // Reads the type and position common to all kinds, then lets the kind decide which other keys
    // are allowed. Lines, boxes and images return from the switch; the kinds that show text go on
    // to alignment, font and box.
    Item item(const QJsonObject& spec, const std::string& at, const Band& band) {
        Item item;
        item.kind = choice<ItemKind>(spec, "type", at,
                                     {{"text", ItemKind::Text},
                                      {"field", ItemKind::Field},
                                      {"parameter", ItemKind::Parameter},
                                      {"sum", ItemKind::Sum},
                                      {"pageNumber", ItemKind::PageNumber},
                                      {"recordNumber", ItemKind::RecordNumber},
                                      {"line", ItemKind::Line},
                                      {"box", ItemKind::Box},
                                      {"image", ItemKind::Image}},
                                     ItemKind::Text);
        // choice() gives Text for an absent type without recording a fault, so the absence has to
        // be caught here.
        if (!spec.contains(QLatin1String("type"))) fail(at, "\"type\" is missing");
        item.x = number(spec, "x", at, 0.0);
        item.y = number(spec, "y", at, 0.0);
        // Texts and pictures without a size reach the right edge and the foot of their band.
        const double bandWidth =
            band.kind == BandKind::Label ? m_layout.labels.width : m_layout.page.bodyWidth();
        // On a body 180 mm wide an item at x 30 gets a width of 150. One that starts beyond the
        // edge gets 0, not a negative width. A width or height in the file replaces the default
        // and is not held to the band.
        const auto readBox = [&] {
            item.width = number(spec, "width", at, std::max(0.0, bandWidth - item.x));
            item.height = number(spec, "height", at, std::max(0.0, band.height - item.y));
        };

        switch (item.kind) {
            case ItemKind::Line:
                checkKeys(spec, at, {"type", "x", "y", "x2", "y2", "lineWidth"});
                // The end point has no sensible default, so both ends are required, whereas the
                // start falls back on the band's corner.
                item.x2 = number(spec, "x2", at, std::nullopt);
                item.y2 = number(spec, "y2", at, std::nullopt);
                item.lineWidth = number(spec, "lineWidth", at, item.lineWidth);
                return item;
            case ItemKind::Box:
                checkKeys(spec, at, {"type", "x", "y", "width", "height", "lineWidth"});
                // Unlike texts and images, a box must state its size and does not stretch to the
                // edge of its band.
                item.width = number(spec, "width", at, std::nullopt);
                item.height = number(spec, "height", at, std::nullopt);
                item.lineWidth = number(spec, "lineWidth", at, item.lineWidth);
                return item;
            case ItemKind::Image:
                checkKeys(spec, at, {"type", "x", "y", "width", "height", "field"});
                item.name = text(spec, "field", at, std::nullopt);
                readBox();
                return item;
            case ItemKind::Text:
                checkKeys(spec, at, {"type", "x", "y", "width", "height", "align", "font", "text"});
                item.text = text(spec, "text", at, std::nullopt);
                break;
            case ItemKind::Field:
            case ItemKind::Parameter:
                // Fields and parameters share this path, but a parameter is named under "name" and
                // may not have "blankUnless" or "wrap", which depend on a row or are offered for
                // fields alone.
                checkKeys(spec, at,
                          {"type", "x", "y", "width", "height", "align", "font",
                           item.kind == ItemKind::Field ? "field" : "name", "code", "format",
                           "decimals", "picture", "blankWhenZero",
                           item.kind == ItemKind::Field ? "blankUnless" : "",
                           item.kind == ItemKind::Field ? "wrap" : ""});
                item.name =
                    text(spec, item.kind == ItemKind::Field ? "field" : "name", at, std::nullopt);
                if (item.kind == ItemKind::Field) {
                    item.blankUnless = text(spec, "blankUnless", at, std::string());
                    item.wrap = boolean(spec, "wrap", at, false);
                }
                item.code = choice<text::Code>(spec, "code", at,
                                               {{"VNI", text::Code::Vni},
                                                {"TCVN3", text::Code::Tcvn3},
                                                {"ASCII", text::Code::Ascii}},
                                               text::Code::Vni);
                readFormat(spec, at, item,
                           {{"text", ValueFormat::Text},
                            {"number", ValueFormat::Number},
                            {"picture", ValueFormat::Picture},
                            {"date", ValueFormat::Date}},
                           ValueFormat::Text);
                break;
            case ItemKind::Sum:
                checkKeys(spec, at,
                          {"type", "x", "y", "width", "height", "align", "font", "field", "scope",
                           "format", "decimals", "picture", "blankWhenZero"});
                item.name = text(spec, "field", at, std::nullopt);
                item.scope = scope(spec, at, band);
                // Only the numeric formats are offered, so a sum asking for "text" or "date" is
                // refused with the two allowed words listed.
                readFormat(spec, at, item,
                           {{"number", ValueFormat::Number}, {"picture", ValueFormat::Picture}},
                           ValueFormat::Number);
                break;
            case ItemKind::PageNumber:
                checkKeys(spec, at,
                          {"type", "x", "y", "width", "height", "align", "font", "prefix"});
                item.text = text(spec, "prefix", at, std::string());
                break;
            case ItemKind::RecordNumber:
                checkKeys(spec, at,
                          {"type", "x", "y", "width", "height", "align", "font", "scope"});
                item.scope = scope(spec, at, band);
                break;
        }
        // A record number keeps the default Text format, so its kind has to be tested as well.
        // Numeric items default to the right so that their digits line up in a column; dates count
        // as text here and stand left.
        const bool numeric = item.kind == ItemKind::Sum || item.kind == ItemKind::RecordNumber ||
                             item.format == ValueFormat::Number ||
                             item.format == ValueFormat::Picture;
        item.align = choice<Align>(
            spec, "align", at,
            {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}},
            numeric ? Align::Right : Align::Left);
        item.font = font(spec, at, m_font);
        readBox();
        return item;
    }

    // Shared by fields, parameters and sums, each passing the formats it allows and the one it
    // starts from. A picture and the picture format must come together: either without the other
    // is a fault.
    void readFormat(const QJsonObject& spec, const std::string& at, Item& item,
                    std::initializer_list<Choice<ValueFormat>> formats, ValueFormat fallback) {
        item.format = choice<ValueFormat>(spec, "format", at, formats, fallback);
        // The upper limit is the number of decimals the decimal type works with, so a layout
        // cannot ask for more.
        item.decimals = wholeNumber(spec, "decimals", at, 0, text::Decimal::kScale, 0);
        item.picture = text(spec, "picture", at, std::string());
        item.blankWhenZero = boolean(spec, "blankWhenZero", at, false);
        if (item.format == ValueFormat::Picture && item.picture.empty())
            fail(at, "a picture format needs \"picture\"");
        if (item.format != ValueFormat::Picture && !item.picture.empty())
            fail(at, "\"picture\" is only for the picture format");
        if (!item.picture.empty()) {
            // Parsed only to find a faulty picture while the layout is read, with its place in the
            // file; the item keeps the text and the parsed form is dropped.
            if (Result<text::Picture> picture = text::readPicture(item.picture); !picture)
                fail(join(at, "picture"), picture.message());
        }
    }

    // Group counts stand where a group is open all through the band: its footer or, when the
    // layout groups at all, the detail band.
    Scope scope(const QJsonObject& spec, const std::string& at, const Band& band) {
        const Scope scope = choice<Scope>(
            spec, "scope", at, {{"group", Scope::Group}, {"report", Scope::Report}}, Scope::Report);
        // Looks at the groups read so far, which is why readRoot reads them before the detail
        // band. A group header is refused too, as are the title, the summary, the page bands and
        // labels.
        const bool inGroup = band.kind == BandKind::GroupFooter ||
                             (band.kind == BandKind::Detail && !m_layout.groups.empty());
        if (scope == Scope::Group && !inGroup)
            fail(at,
                 std::string("a group count cannot stand in the ") + bandName(band.kind) +
                     " band; it belongs in a group footer or the detail band of a grouped layout");
        return scope;
    }

    // Every band must fit on a page together with the page header and the page footer, or the
    // composition could never place it.
    void checkFit() {
        // On A4 portrait with 15 mm margins the body is 267 mm high; a 20 mm header and a 10 mm
        // footer leave 237. When the two overfill the body the room is negative, and then even an
        // absent title of height 0 fails the check, so such a page is refused as well.
        const double room =
            m_layout.page.bodyHeight() - m_layout.pageHeader.height - m_layout.pageFooter.height;
        auto check = [&](const Band& band, const std::string& where) {
            // The small allowance keeps a band that fills the room exactly from being refused over
            // rounding in the subtraction.
            if (band.height > room + 1e-9)
                fail(where, "the band (" + QString::number(band.height).toStdString() +
                                " mm) does not fit on the page between the page header and the "
                                "page footer");
        };
        checkLabels(room);
        check(m_layout.title, "title");
        check(m_layout.detail, "detail");
        check(m_layout.summary, "summary");
        for (size_t g = 0; g < m_layout.groups.size(); ++g) {
            const std::string at = "groups[" + std::to_string(g) + "]";
            check(m_layout.groups[g].header, at + ".header");
            check(m_layout.groups[g].footer, at + ".footer");
        }
    }

    // The labels across and down a page: as many as the room holds unless the file says, and
    // never more than it holds.
    void checkLabels(double room) {
        LabelGrid& grid = m_layout.labels;
        if (!grid.isPresent()) return;
        // A row of n labels has n - 1 gaps, so adding one gap to the length lets each label count
        // with its own: 58 mm labels with 3 mm gaps on 180 mm give 183 / 61 = 3. The tiny addition
        // keeps an exact fit from rounding down to one less.
        const auto fitting = [](double length, double size, double gap) {
            return static_cast<int>(std::floor((length + gap + 1e-9) / (size + gap)));
        };
        const int across = fitting(m_layout.page.bodyWidth(), grid.width, grid.gapAcross);
        const int down = fitting(room, grid.height, grid.gapDown);
        if (across < 1 || down < 1) {
            fail("labels", "a label does not fit on the page");
            return;
        }
        // A count that was not given is still 0 and passes; a smaller count than fits is also
        // accepted and kept.
        if (grid.across > across)
            fail("labels.across", std::to_string(grid.across) +
                                      " labels do not fit across the page (" +
                                      std::to_string(across) + " do)");
        if (grid.down > down)
            fail("labels.down", std::to_string(grid.down) + " labels do not fit down the page (" +
                                    std::to_string(down) + " do)");
        // Filled in here and not while reading, because the room down the page depends on the
        // heights of the page header and page footer. After a read without faults both counts are
        // at least 1.
        if (grid.across == 0) grid.across = across;
        if (grid.down == 0) grid.down = down;
    }

    Layout m_layout;
    // The layout's own font, the base for each item's font; set in readRoot before the first band
    // is read.
    FontSpec m_font;
    // The first fault found, with file name and place; empty as long as there is none.
    std::optional<std::string> m_error;
};

}  // namespace

// Each call gets a fresh Reader, so no fault or half-read layout carries over. The name is used
// for messages and kept in the layout; no file is opened, so the text may come from anywhere.
Result<Layout> parseLayout(std::string_view json, const std::string& fileName) {
    return Reader(fileName).read(json);
}

Result<Layout> readLayoutFile(const std::filesystem::path& file) {
    QFile in(QString::fromStdString(file.string()));
    if (!in.open(QIODevice::ReadOnly))
        return Status::error("Report layout " + file.string() +
                             " cannot be read: " + in.errorString().toStdString());
    const QByteArray bytes = in.readAll();
    // The view points into the bytes, which stay alive until the parse has returned. The length is
    // passed along, so the text is not cut at a zero byte.
    return parseLayout(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                       file.string());
}

}  // namespace quvel::report
