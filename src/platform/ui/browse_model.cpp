/*
 * Presents a table as rows and columns by keeping a list of its record numbers, taken in one walk
 * from top to end. The cells of a row are read only when first asked for: the table moves to that
 * record, texts and colours go into a cache, and the table returns to where it stood. The list
 * does not follow later changes to the table until refresh() walks it again. Colours stay plain
 * white, apart from the highlighted row, until rememberColours() has run.
 */
#include "platform/ui/browse_model.h"

#include "platform/table/table.h"
#include "platform/ui/screen_text.h"

namespace quvel::ui {

namespace {

// Reading other rows for the screen must leave the procedures' current row where it was.
class KeepPosition {
  public:
    // The record number is read only when the table stands on a record; past either end, the flags
    // alone say where to return.
    explicit KeepPosition(table::Table& table)
        : m_table(table),
          m_eof(table.eof()),
          m_bof(table.bof()),
          m_recno(m_eof || m_bof ? 0 : table.recno()) {}
    // Past the end is reached again by stepping one beyond the last record, and before the start
    // by stepping back from the first. On an empty table goBottom() already leaves eof set, so no
    // step is made. When both flags were set, eof decides.
    ~KeepPosition() {
        if (m_eof) {
            m_table.goBottom();
            if (!m_table.eof()) m_table.skip(1);
        } else if (m_bof) {
            m_table.goTop();
            if (!m_table.eof()) m_table.skip(-1);
        } else {
            m_table.go(m_recno);
        }
    }
    KeepPosition(const KeepPosition&) = delete;
    KeepPosition& operator=(const KeepPosition&) = delete;

  private:
    table::Table& m_table;
    bool m_eof;
    bool m_bof;
    uint32_t m_recno;
};

}  // namespace

// The table is held by reference and must outlive the model.
BrowseModel::BrowseModel(table::Table& table, std::vector<BrowseColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_table(table), m_columns(std::move(columns)) {
    refresh();
}

int BrowseModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_recnos.size());
}

int BrowseModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

void BrowseModel::refresh() {
    beginResetModel();
    m_recnos.clear();
    {
        // The inner block puts the table back before endResetModel(), whose listeners ask for the
        // table's current row; outside the block they would find it at the end.
        KeepPosition keep(m_table);
        for (m_table.goTop(); !m_table.eof(); m_table.skip(1)) m_recnos.push_back(m_table.recno());
    }
    // One empty slot per listed record: cached() indexes this by row without a check, so the two
    // lengths must stay equal.
    m_cache.assign(m_recnos.size(), std::nullopt);
    endResetModel();
}

uint32_t BrowseModel::recnoAt(int row) const {
    if (row < 0 || row >= rowCount()) return 0;
    return m_recnos[static_cast<size_t>(row)];
}

// The list keeps the order of the walk and is not assumed to be sorted, hence the linear search;
// -1 means the record is not listed.
int BrowseModel::rowOf(uint32_t recno) const {
    for (size_t i = 0; i < m_recnos.size(); ++i)
        if (m_recnos[i] == recno) return static_cast<int>(i);
    return -1;
}

int BrowseModel::tableRow() const {
    if (m_table.eof() || m_table.bof()) return -1;
    return rowOf(m_table.recno());
}

bool BrowseModel::moveTo(int row) {
    const uint32_t recno = recnoAt(row);
    return recno != 0 && m_table.go(recno);
}

// Fills the slot on first use. The table stands on the row while the column's value and colour
// functions run, and returns to its place when `keep` goes out of scope. The reference holds until
// refresh() or rememberColours() reassigns the cache.
const BrowseModel::CachedRow& BrowseModel::cached(int row) const {
    auto& slot = m_cache[static_cast<size_t>(row)];
    if (slot) return *slot;
    CachedRow values;
    KeepPosition keep(m_table);
    const bool found = m_table.go(m_recnos[static_cast<size_t>(row)]);
    for (const BrowseColumn& column : m_columns) {
        QString text;
        QColor own = column.background.fixed;
        // A record the table can no longer go to shows blank texts and the fixed colours. It still
        // gets one entry per column, so lookups by column stay in range.
        if (found) {
            text = screenText(column.code, column.value ? column.value(m_table)
                                                        : m_table.getString(column.field));
            if (column.background.isConditional()) own = column.background.rule(m_table);
        }
        values.texts.push_back(text);
        values.ownColours.push_back(own);
    }
    slot = std::move(values);
    return *slot;
}

QColor BrowseModel::background(int row, int column) const {
    // 0 stands for no highlight, so a row outside the list must not match it.
    if (recnoAt(row) != 0 && recnoAt(row) == m_highlighted) return m_highlight;
    if (!m_styled) return QColor(255, 255, 255);
    const CachedRow& values = cached(row);
    // A list whose columns differ from column 1 in their conditional colours, column 1 being
    // conditional itself, is painted in column 1's colours throughout.
    if (m_case == ColourCase::ConditionalDiffers && m_columns.front().background.isConditional())
        return values.ownColours.front();
    return values.ownColours[static_cast<size_t>(column)];
}

QVariant BrowseModel::data(const QModelIndex& index, int role) const {
    // The lookups below index by row and column unchecked, so a stale or foreign index has to stop
    // here.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    switch (role) {
        case Qt::DisplayRole:
            return cached(index.row()).texts[static_cast<size_t>(index.column())];
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(m_columns[static_cast<size_t>(index.column())].alignment);
        case Qt::BackgroundRole:
            return background(index.row(), index.column());
        default:
            return {};
    }
}

QVariant BrowseModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const BrowseColumn& column = m_columns[static_cast<size_t>(section)];
    switch (role) {
        case Qt::DisplayRole:
            return screenText(text::Code::Vni, column.header);
        case Qt::ForegroundRole:
            return m_styled ? QVariant(kHeaderTextColour) : QVariant();
        case Qt::TextAlignmentRole:
            return m_styled ? QVariant::fromValue(Qt::Alignment(Qt::AlignCenter)) : QVariant();
        default:
            return {};
    }
}

Qt::ItemFlags BrowseModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// Compares the columns with the first one, and the first that differs settles the case. A rule is
// compared by its name, since two std::function objects cannot be compared. If column 1 has rule
// "a" and column 2 rule "b", the case is ConditionalDiffers and background() uses column 1's
// colours for the whole row.
void BrowseModel::rememberColours() {
    m_case = ColourCase::Alike;
    if (!m_columns.empty()) {
        const ColumnBackground& first = m_columns.front().background;
        for (const BrowseColumn& column : m_columns) {
            if (column.background.isConditional() != first.isConditional() ||
                column.background.ruleName != first.ruleName) {
                m_case = ColourCase::ConditionalDiffers;
                break;
            }
            if (column.background.fixed != first.fixed) {
                m_case = ColourCase::FixedDiffers;
                break;
            }
        }
    }
    m_styled = true;
    // Cached rows carry colours worked out earlier, so they are dropped and evaluated again at the
    // next paint.
    m_cache.assign(m_recnos.size(), std::nullopt);
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// Only the row that loses the highlight and the one that gains it are repainted. The highlight is
// kept as a record number, so it stays with its record when refresh() changes the row numbers.
void BrowseModel::highlightTableRow() {
    const uint32_t previous = m_highlighted;
    m_highlighted = (m_table.eof() || m_table.bof()) ? 0 : m_table.recno();
    if (previous == m_highlighted) return;
    repaintRow(previous);
    repaintRow(m_highlighted);
}

void BrowseModel::repaintRow(uint32_t recno) {
    const int row = rowOf(recno);
    if (row < 0 || columnCount() == 0) return;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::BackgroundRole});
}

}  // namespace quvel::ui
