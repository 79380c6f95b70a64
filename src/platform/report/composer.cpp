/*
 * Lays out the rows of a source as pages and hands each finished page to a sink, so a long report
 * need not be held in memory as a whole. prepare() first turns the names in the layout into slots;
 * run() then walks the rows once, either as grouped bands or as a grid of labels. Two snapshots
 * carry the walk: the row just read and the row last placed, whose difference shows where groups
 * end. The first failure stays in m_status, after which nothing more is placed or delivered.
 */
#include "platform/report/composer.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/report/layout_file.h"
#include "platform/report/picture_decoder.h"
#include "platform/report/value_format.h"
#include "platform/text/compare.h"
#include "platform/text/decimal.h"

namespace quvel::report {
namespace {

constexpr double kTolerance = 1e-9;  // millimetres; band heights add up in binary fractions
// Pictures are decoded at no more pixels than printing them at this resolution needs.
constexpr double kPictureDotsPerMillimetre = 300 / 25.4;

// The stored bytes of the fields a layout names, for one row, and the row's number from 1 (0
// for the blank row that stands in before the first and in a report without rows).
struct Snapshot {
    // Indexed by slot, not by the source's field index. Both snapshots of a composition have the
    // same size, which lets them be swapped.
    std::vector<std::string> values;
    long number = 0;
};

// A band with the work-table slot (fields) or sum slot (sums) of each of its items, and the
// group level its group counts refer to (0: the whole report, g + 1: group g).
struct PreparedBand {
    const Band* band = nullptr;
    // Runs parallel to the band's items, with -1 for an item that needs no slot. What a slot
    // indexes depends on the item's kind: row values for fields and images, accumulators for sums.
    std::vector<int> itemSlots;
    std::vector<int> blankUnlessSlots;  // of each item's blankUnless field; -1 for none
    int level = 0;
};

class Composition {
  public:
    Composition(const Layout& layout, RowSource& source, const ReportParameters& parameters,
                PageSink& sink)
        : m_layout(layout), m_source(source), m_parameters(parameters), m_sink(sink) {}

    Status run() {
        if (Status prepared = prepare(); !prepared) return prepared;
        // The page footer's strip is kept free on every page: paper of 297 with a margin of 10 and
        // a footer of 7 leaves the body down to 280.
        m_bodyBottom =
            m_layout.page.paperHeight - m_layout.page.marginBottom - m_layout.pageFooter.height;

        m_source.rewind();
        // The first row is read before the first page starts because the title and the page header
        // may show its fields. Without rows they get the blank row instead.
        bool more = readRow();
        if (m_layout.labels.isPresent()) return runLabels(more);
        startPage();
        if (more) openGroups(0);
        while (more && m_status) {
            placeDetail();
            if (!m_status) break;
            more = readRow();
            if (!more) break;
            // placeDetail has swapped the previous row into m_placedRow, so this compares the new
            // row with the one before it. Old groups must close before new ones open, since
            // opening clears the totals their footers print.
            const size_t changed = firstChangedGroup();
            if (changed < m_groups.size()) {
                closeGroups(changed);
                openGroups(changed);
            }
        }
        // No group was opened when there were no rows, so there is none to close; the summary is
        // placed regardless. After a failure these calls place and deliver nothing.
        if (m_rowsRead > 0) closeGroups(0);
        place(m_summary, m_placedRow);
        finishPage();
        return m_status;
    }

  private:
    // One label for each row, across then down; a full page makes way for the next.
    Status runLabels(bool more) {
        const LabelGrid& grid = m_layout.labels;
        const int perPage = grid.across * grid.down;
        startPage();
        // Taken once, so the grid starts at the same height on every page, below the title and
        // page header of the first one.
        const double top = m_y;
        for (int onPage = 0; more && m_status; ++onPage) {
            // Labels do not go through makeRoom; the grid's count alone turns the page. With 3
            // across and 8 down, the 25th row finds onPage at 24 and starts again at 0.
            if (onPage == perPage) {
                finishPage();
                startPage();
                onPage = 0;
            }
            if (!countRow()) break;
            // With 3 across, onPage 7 is column 1 of row 2, both from 0; at a width of 60 and a
            // gap of 5 it starts 65 to the right of the margin.
            const int across = onPage % grid.across;
            const int down = onPage / grid.across;
            putAt(m_label, m_row,
                  m_layout.page.marginLeft + across * (grid.width + grid.gapAcross),
                  top + down * (grid.height + grid.gapDown));
            std::swap(m_placedRow, m_row);
            more = readRow();
        }
        finishPage();
        return m_status;
    }

    struct PreparedGroup {
        int keySlot = 0;
        bool newPage = false;
        PreparedBand header;
        PreparedBand footer;
    };

    Status fail(const std::string& what) const {
        return Status::error("Report layout " + m_layout.fileName + ": " + what);
    }

    // Resolves every field the layout names to a slot of the row snapshot, and every summed
    // field to an accumulator.
    Status prepare() {
        Status status;
        // `what` says where the layout names the field, for the message when it is missing.
        auto fieldSlot = [&](const std::string& name, const std::string& what) {
            const int index = m_source.fieldIndex(name);
            if (index < 0) {
                // Only the first missing name is reported. The 0 returned is a filler that is
                // never used, because run() stops when prepare() fails.
                if (status) status = fail(what + " is not in the work table");
                return 0;
            }
            // A field named several times shares one slot and is copied once for each row: source
            // fields 7, 3, 7 get slots 0, 1, 0.
            for (size_t s = 0; s < m_fieldIndex.size(); ++s)
                if (m_fieldIndex[s] == index) return static_cast<int>(s);
            m_fieldIndex.push_back(index);
            return static_cast<int>(m_fieldIndex.size() - 1);
        };
        auto prepareBand = [&](const Band& band, int level) {
            PreparedBand prepared{&band, {}, {}, level};
            // An absent band is left before its items are looked at, so fields it names need not
            // exist in the work table.
            if (!band.isPresent()) return prepared;
            const std::string inBand = "\" in the " + std::string(bandName(band.kind)) + " band";
            for (const Item& item : band.items) {
                int slot = -1;
                if (item.kind == ItemKind::Field || item.kind == ItemKind::Image)
                    slot = fieldSlot(item.name, "the field \"" + item.name + inBand);
                prepared.blankUnlessSlots.push_back(
                    item.blankUnless.empty()
                        ? -1
                        : fieldSlot(item.blankUnless, "the field \"" + item.blankUnless + inBand));
                // Two steps: the field gets a slot in the row, then that slot gets an accumulator.
                // The item keeps the accumulator's number, which must not be used on row values.
                if (item.kind == ItemKind::Sum)
                    slot =
                        sumSlot(fieldSlot(item.name, "the summed field \"" + item.name + inBand));
                // Checked here so that itemText can dereference the lookup without a test of its
                // own.
                if (item.kind == ItemKind::Parameter && !m_parameters.find(item.name) && status)
                    status = fail("the parameter \"" + item.name + inBand + " is not given");
                prepared.itemSlots.push_back(slot);
            }
            return prepared;
        };

        const int groups = static_cast<int>(m_layout.groups.size());
        m_title = prepareBand(m_layout.title, 0);
        m_pageHeader = prepareBand(m_layout.pageHeader, 0);
        for (int g = 0; g < groups; ++g) {
            const Group& group = m_layout.groups[static_cast<size_t>(g)];
            m_groups.push_back({fieldSlot(group.key, "the group key \"" + group.key + "\""),
                                group.newPage, prepareBand(group.header, g + 1),
                                prepareBand(group.footer, g + 1)});
        }
        // The detail band belongs to the innermost group: with two groups its level is 2, with
        // none it is 0 and group counts cover the whole report.
        m_detail = prepareBand(m_layout.detail, groups);
        m_summary = prepareBand(m_layout.summary, 0);
        m_pageFooter = prepareBand(m_layout.pageFooter, 0);
        m_label = prepareBand(m_layout.labels.label, 0);

        // Must follow the preparation of all bands, since only then is the number of slots and
        // summed fields final. Level 0 is the whole report, level g + 1 is group g.
        m_sums.assign(static_cast<size_t>(groups) + 1,
                      std::vector<text::Decimal>(m_summedSlots.size()));
        m_counts.assign(static_cast<size_t>(groups) + 1, 0);
        m_row.values.assign(m_fieldIndex.size(), std::string());
        m_placedRow = m_row;
        return status;
    }

    int sumSlot(int fieldSlot) {
        for (size_t s = 0; s < m_summedSlots.size(); ++s)
            if (m_summedSlots[s] == fieldSlot) return static_cast<int>(s);
        m_summedSlots.push_back(fieldSlot);
        return static_cast<int>(m_summedSlots.size() - 1);
    }

    bool readRow() {
        if (!m_source.next()) return false;
        m_row.number = ++m_rowsRead;
        // Each slot is overwritten, so what a swap left in m_row does not survive into the new
        // row. At the end of the source m_row is not touched.
        for (size_t s = 0; s < m_fieldIndex.size(); ++s)
            m_row.values[s].assign(m_source.raw(m_fieldIndex[s]));
        return true;
    }

    // Finds the outermost group whose key bytes changed. From keys (A, 1) to (B, 1) it returns 0,
    // and the inner group ends too although its own key is the same. The number of groups means no
    // change.
    size_t firstChangedGroup() const {
        for (size_t g = 0; g < m_groups.size(); ++g) {
            const auto slot = static_cast<size_t>(m_groups[g].keySlot);
            if (m_row.values[slot] != m_placedRow.values[slot]) return g;
        }
        return m_groups.size();
    }

    void openGroups(size_t from) {
        for (size_t g = from; g < m_groups.size(); ++g) {
            // Cleared before the row is counted, so a group's header shows its own group totals as
            // zero. Level 0 is never cleared here.
            for (auto& sum : m_sums[g + 1]) sum = text::Decimal();
            m_counts[g + 1] = 0;
            // A page that holds only its title and page header so far is already fresh.
            if (m_groups[g].newPage && m_bodyPlaced) {
                finishPage();
                startPage();
            }
            place(m_groups[g].header, m_row);
        }
    }

    void closeGroups(size_t downTo) {
        // Goes from the innermost group outwards: with three groups and downTo 1, the footers of 2
        // and 1 are placed. The decrement inside the test keeps the unsigned index from wrapping
        // when downTo is 0.
        for (size_t g = m_groups.size(); g-- > downTo;) place(m_groups[g].footer, m_placedRow);
    }

    void placeDetail() {
        // Room is made before the row counts, so a page footer never includes the row that goes
        // onto the next page.
        if (m_detail.band->isPresent()) makeRoom(m_detail.band->height);
        // Counting before placing makes running sums and record numbers in the detail band include
        // the row itself, so the first row shows 1.
        if (!countRow()) return;
        place(m_detail, m_row);
        // Swapping avoids copying the strings; m_row is refilled by the next readRow.
        std::swap(m_placedRow, m_row);
    }

    // Adds the row just read to the sums and counts; false when a summed field holds no number.
    bool countRow() {
        for (size_t s = 0; s < m_summedSlots.size(); ++s) {
            const auto slot = static_cast<size_t>(m_summedSlots[s]);
            const std::string& bytes = m_row.values[slot];
            const std::optional<text::Decimal> value = text::Decimal::parse(bytes);
            if (!value) {
                // Sums of earlier fields may already hold this row by now, which does not matter
                // because the failure ends the composition.
                m_status = fail("the field \"" + fieldName(slot) + "\" of row " +
                                std::to_string(m_row.number) + " holds \"" + bytes +
                                "\", which is not a number");
                return false;
            }
            // Each level is fed directly from the row: with two groups, a value of 5 is added
            // three times, once to each level.
            for (auto& level : m_sums) level[s] += *value;
        }
        for (long& count : m_counts) ++count;
        return true;
    }

    std::string fieldName(size_t slot) const {
        const std::vector<std::string> names = m_source.fieldNames();
        return names[static_cast<size_t>(m_fieldIndex[slot])];
    }

    void makeRoom(double height) {
        // Breaks at most once, so a band taller than the body is still placed on the page that
        // follows. The tolerance keeps a band that fits exactly from being pushed over by
        // rounding.
        if (m_y + height <= m_bodyBottom + kTolerance) return;
        finishPage();
        startPage();
    }

    void startPage() {
        ++m_pageNumber;
        m_y = m_layout.page.marginTop;
        // put is used here, not place: place may call makeRoom, which would start a page from
        // within this one. It also leaves the new page counted as having no body yet.
        if (m_pageNumber == 1) put(m_title, m_row);
        put(m_pageHeader, m_row);
        m_bodyPlaced = false;
    }

    void finishPage() {
        // Moves the footer to its fixed strip however little the body filled. It goes through put,
        // because place would find no room there and break the page again.
        m_y = m_bodyBottom;
        put(m_pageFooter, m_placedRow);
        // A failure of the sink becomes the composition's own and stops the walk. The page is
        // moved out, so a new empty one is set up below.
        if (m_status) m_status = m_sink.take(std::move(m_page));
        m_page = Page();
    }

    void place(const PreparedBand& band, const Snapshot& row) {
        // An absent band neither turns the page nor marks the body as started, which a group's
        // newPage depends on.
        if (!band.band->isPresent()) return;
        makeRoom(band.band->height);
        put(band, row);
        m_bodyPlaced = true;
    }

    // Places a band at the current height and moves below it.
    void put(const PreparedBand& prepared, const Snapshot& row) {
        if (!prepared.band->isPresent() || !m_status) return;
        putAt(prepared, row, m_layout.page.marginLeft, m_y);
        m_y += prepared.band->height;
    }

    // Places the items of a band whose top left corner is at (left, top) on the paper.
    void putAt(const PreparedBand& prepared, const Snapshot& row, double left, double top) {
        const Band& band = *prepared.band;
        if (!band.isPresent() || !m_status) return;
        Page& page = m_page;
        for (size_t i = 0; i < band.items.size(); ++i) {
            const Item& item = band.items[i];
            if (item.kind == ItemKind::Line) {
                page.lines.push_back(
                    {left + item.x, top + item.y, left + item.x2, top + item.y2, item.lineWidth});
                continue;
            }
            if (item.kind == ItemKind::Box) {
                page.boxes.push_back(
                    {left + item.x, top + item.y, item.width, item.height, item.lineWidth});
                continue;
            }
            if (item.kind == ItemKind::Image) {
                placeImage(item, row.values[static_cast<size_t>(prepared.itemSlots[i])],
                           band.kind, left + item.x, top + item.y);
                continue;
            }
            // Lines, boxes and images have been dealt with above, so this test hides only items
            // that show text.
            if (const int unless = prepared.blankUnlessSlots[i];
                unless >= 0 && text::trimmed(row.values[static_cast<size_t>(unless)]).empty())
                continue;
            Result<std::string> shown = itemText(item, prepared.itemSlots[i], prepared.level, row);
            if (!shown) {
                // Items already placed stay on the unfinished page, but finishPage no longer
                // delivers it once the status has failed.
                m_status = fail(shown.message());
                return;
            }
            if (shown->empty()) continue;
            page.texts.push_back({left + item.x, top + item.y, item.width, item.height,
                                  std::move(*shown), item.font, item.align, band.kind,
                                  item.wrap});
        }
    }

    // The picture fills as much of the item's box as its proportions allow, centred in it;
    // bytes that are no picture place nothing.
    void placeImage(const Item& item, const std::string& bytes, BandKind band, double x,
                    double y) {
        if (item.width <= 0 || item.height <= 0) return;
        // Rounded up to whole pixels: a box of 40 by 30 mm allows 473 by 355.
        const QSize most(static_cast<int>(std::ceil(item.width * kPictureDotsPerMillimetre)),
                         static_cast<int>(std::ceil(item.height * kPictureDotsPerMillimetre)));
        QImage image = decodePicture(bytes, most);
        if (image.isNull()) return;
        // Millimetres for each pixel, the smaller of the two so that neither side overflows. A 400
        // by 400 picture in a 40 by 30 box gets 0.075, fills 30 by 30 and is moved 5 to the right.
        const double scale = std::min(item.width / image.width(), item.height / image.height());
        const double width = image.width() * scale;
        const double height = image.height() * scale;
        m_page.images.push_back({x + (item.width - width) / 2, y + (item.height - height) / 2,
                                 width, height, std::make_shared<const QImage>(std::move(image)),
                                 band});
    }

    Result<std::string> itemText(const Item& item, int slot, int level, const Snapshot& row) const {
        // Outside group scope the totals of level 0 are used; a band of level 0 gets the same
        // totals under either scope.
        const auto counted = static_cast<size_t>(item.scope == Scope::Group ? level : 0);
        switch (item.kind) {
            case ItemKind::Text:
                return item.text;
            case ItemKind::Field:
                return shownValue(item, row.values[static_cast<size_t>(slot)], row.number);
            case ItemKind::Parameter:
                return shownValue(item, *m_parameters.find(item.name), 0);
            case ItemKind::Sum:
                return formatAmount(item, m_sums[counted][static_cast<size_t>(slot)]);
            case ItemKind::PageNumber:
                return item.text + std::to_string(m_pageNumber);
            case ItemKind::RecordNumber:
                return std::to_string(m_counts[counted]);
            case ItemKind::Line:
            case ItemKind::Box:
            case ItemKind::Image:
                break;
        }
        return std::string();
    }

    static Result<std::string> shownValue(const Item& item, const std::string& bytes, long row) {
        Result<std::string> shown = formatStored(item, bytes);
        if (shown) return shown;
        std::string where =
            std::string(item.kind == ItemKind::Field ? "the field \"" : "the parameter \"") +
            item.name + "\"";
        // Parameters pass 0 and the blank row has number 0, so neither is reported with a row
        // number.
        if (row > 0) where += " of row " + std::to_string(row);
        return Status::error(where + ": " + shown.message());
    }

    // Borrowed, like the source, the parameters and the sink: all must outlive the composition.
    // The prepared bands also point into the layout.
    const Layout& m_layout;
    RowSource& m_source;
    const ReportParameters& m_parameters;

    PreparedBand m_title, m_pageHeader, m_detail, m_summary, m_pageFooter, m_label;
    std::vector<PreparedGroup> m_groups;
    std::vector<int> m_fieldIndex;                   // source field of each slot
    std::vector<int> m_summedSlots;                  // slot of each summed field
    std::vector<std::vector<text::Decimal>> m_sums;  // [level][summed field]
    std::vector<long> m_counts;                      // rows so far, by level
    Snapshot m_row;                                  // the row just read
    Snapshot m_placedRow;                            // the last row whose detail band was placed
    long m_rowsRead = 0;

    PageSink& m_sink;
    Page m_page;  // the page being laid out
    long m_pageNumber = 0;
    double m_y = 0;
    double m_bodyBottom = 0;
    bool m_bodyPlaced = false;  // a band below the page header is on the page being laid out
    Status m_status;
};

// Keeps every page.
class PageList : public PageSink {
  public:
    explicit PageList(ComposedReport& report) : m_report(report) {}
    Status take(Page&& page) override {
        m_report.pages.push_back(std::move(page));
        return Status::ok();
    }

  private:
    ComposedReport& m_report;
};

}  // namespace

Status composePages(const Layout& layout, RowSource& source, const ReportParameters& parameters,
                    PageSink& sink) {
    // Each call gets a new Composition, so totals, counts and page numbers start afresh.
    return Composition(layout, source, parameters, sink).run();
}

Result<ComposedReport> compose(const Layout& layout, RowSource& source,
                               const ReportParameters& parameters) {
    ComposedReport report;
    report.name = layout.fileName;
    report.page = layout.page;
    PageList pages(report);
    // On failure the pages collected so far are dropped with the local report. On success there is
    // at least one page, as run() starts and finishes one even without rows.
    if (Status composed = composePages(layout, source, parameters, pages); !composed)
        return composed;
    return report;
}

Result<ComposedReport> composeNamed(const std::filesystem::path& reportFolder,
                                    std::string_view reportName, RowSource& source,
                                    const ReportParameters& parameters) {
    Result<Layout> layout = loadLayout(reportFolder, reportName);
    if (!layout) return layout.status();
    // The layout may end with this call, since the report keeps copies of its name and page setup.
    return compose(*layout, source, parameters);
}

}  // namespace quvel::report
