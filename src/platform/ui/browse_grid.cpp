/*
 * Keeps the current row of a table view and the current record of the table behind its model in
 * step, in both directions. A move in the view goes through currentChanged to the model, which
 * moves the table; a move of the table comes back through followTable, with a flag that stops the
 * two from calling each other. Column widths are worked out from the field widths, the headers and
 * a sample of the rows, and are not measured again when the model resets.
 */
#include "platform/ui/browse_grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/browse_style.h"
#include "platform/ui/entry_box.h"

namespace quvel::ui {

namespace {

constexpr int kDateCharacters = 10;  // dd/mm/yyyy
constexpr int kUnknownCharacters = 10;
constexpr int kCellPadding = 12;  // the cell's margins on both sides
constexpr int kSampledRows = 50;  // the rows whose texts a column's width looks at

}  // namespace

BrowseGrid::BrowseGrid(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("grdBrowse"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The current row shows through the model's highlight colour, with or without the focus.
    setSelectionMode(QAbstractItemView::NoSelection);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(false);
    // One line a row: a text longer than its column ends in an ellipsis, never wraps half out.
    setWordWrap(false);
}

void BrowseGrid::setBrowseModel(BrowseModel* model) {
    m_model = model;
    setModel(model);
    // A reset drops the view's current index, so the row has to be found again from the table
    // afterwards.
    if (m_model) connect(m_model, &QAbstractItemModel::modelReset, this, &BrowseGrid::followTable);
    sizeColumns();
    followTable();
}

// The column's own width wins, then the date width, then the width of the field of that name,
// ASCII case ignored. A computed column whose field name matches nothing gets kUnknownCharacters.
int BrowseGrid::columnCharacters(int column) const {
    if (!m_model || column < 0 || column >= m_model->columnCount()) return 0;
    const BrowseColumn& shown = m_model->columns()[static_cast<size_t>(column)];
    if (shown.width > 0) return shown.width;
    if (shown.isDate) return kDateCharacters;
    const std::string wanted = text::upperAscii(shown.field);
    for (const table::FieldDef& field : m_model->table().fields())
        if (text::upperAscii(field.name) == wanted) return field.width;
    return kUnknownCharacters;
}

void BrowseGrid::sizeColumns() {
    if (!m_model) return;
    const QFontMetrics metrics(font());
    const int character = characterWidth(metrics);
    // Letters with marks and capitals run wider than the average: the first rows' texts may
    // widen a column by half again.
    const int widestContent = kWidestColumn * character * 3 / 2 + kCellPadding;
    // Reading a row that is not cached yet moves the table there and back, so the sample bounds
    // that work on a long list.
    const int sampled = std::min(m_model->rowCount(), kSampledRows);
    QHeaderView* header = horizontalHeader();
    for (int i = 0; i < m_model->columnCount(); ++i) {
        const int characters = std::min(columnCharacters(i), kWidestColumn);
        // The cap on characters does not apply to the header, which may make the column wider
        // still.
        int width = std::max(characters * character + kCellPadding, header->sectionSizeHint(i));
        for (int row = 0; row < sampled; ++row) {
            const int content =
                metrics.horizontalAdvance(m_model->index(row, i).data().toString()) + kCellPadding;
            width = std::max(width, std::min(content, widestContent));
        }
        setColumnWidth(i, width);
    }
}

int BrowseGrid::heightForRows(int rows) const {
    return 2 * frameWidth() + horizontalHeader()->sizeHint().height() +
           rows * verticalHeader()->defaultSectionSize() +
           horizontalScrollBar()->sizeHint().height();
}

// Adds up the widths the sections have now, so call it after sizeColumns().
int BrowseGrid::widthForColumns() const {
    return 2 * frameWidth() + horizontalHeader()->length() +
           verticalScrollBar()->sizeHint().width();
}

void BrowseGrid::followTable() {
    if (!m_model) return;
    const int row = m_model->tableRow();
    // setCurrentIndex calls currentChanged before it returns; without the flag that would move the
    // table again.
    m_following = true;
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    // Row -1, when the table is off its records or on one the model does not list, clears the
    // current index.
    setCurrentIndex(row < 0 ? QModelIndex() : m_model->index(row, column));
    m_following = false;
    if (row >= 0) scrollTo(m_model->index(row, column));
    HighLightRow(this);
}

void BrowseGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!m_model || m_following) return;
    // A move along the same row leaves the table alone. An invalid previous index has row -1, so
    // the first row entered counts as a move.
    if (current.isValid() && current.row() != previous.row()) {
        m_model->moveTo(current.row());
        HighLightRow(this);
    }
}

BrowseGrid* styledGrid(QWidget* parent, const char* name, BrowseModel* model) {
    auto* grid = new BrowseGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setBrowseModel(model);
    PreBrowse(grid);
    return grid;
}

}  // namespace quvel::ui
