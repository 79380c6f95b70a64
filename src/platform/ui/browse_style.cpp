/*
 * Applies the browse look to a grid by way of the BrowseModel behind it: the view itself gets only
 * column widths and grid lines, while the colours stay in the model. Both functions leave early
 * when the grid has no such model, and hold the view's updates while they work.
 */
#include "platform/ui/browse_style.h"

#include <QTableView>

#include "platform/ui/browse_model.h"

namespace quvel::ui {

namespace {

constexpr int kNarrowDateWidth = 30;
constexpr int kDateWidth = 32;

// Null for a null grid, and for a view with no model or another one. Callers test the result
// before they build HoldUpdates, which dereferences the grid.
BrowseModel* browseModelOf(QTableView* grid) {
    return grid ? qobject_cast<BrowseModel*>(grid->model()) : nullptr;
}

// Screen updates are held while the grid is restyled and resume with one repaint.
class HoldUpdates {
  public:
    explicit HoldUpdates(QTableView* grid) : m_grid(grid), m_wasEnabled(grid->updatesEnabled()) {
        m_grid->setUpdatesEnabled(false);
    }
    ~HoldUpdates() {
        // Puts back the former state, not plain true, so that updates a caller had already
        // switched off stay off.
        m_grid->setUpdatesEnabled(m_wasEnabled);
        m_grid->viewport()->update();
    }
    HoldUpdates(const HoldUpdates&) = delete;
    HoldUpdates& operator=(const HoldUpdates&) = delete;

  private:
    QTableView* m_grid;
    bool m_wasEnabled;
};

}  // namespace

void PreBrowse(QTableView* grid) {
    BrowseModel* model = browseModelOf(grid);
    if (!model) return;
    HoldUpdates hold(grid);
    const auto& columns = model->columns();
    // Only a width of exactly 30 is changed: 31 stays, and a second run finds 32 and widens
    // nothing further.
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        if (columns[static_cast<size_t>(i)].isDate && grid->columnWidth(i) == kNarrowDateWidth)
            grid->setColumnWidth(i, kDateWidth);
    model->rememberColours();
    grid->setShowGrid(true);
    grid->setGridStyle(Qt::SolidLine);
    grid->setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(192, 192, 192); }"));
}

bool HighLightRow(QTableView* grdBrowse) {
    BrowseModel* model = browseModelOf(grdBrowse);
    if (!model) return true;
    HoldUpdates hold(grdBrowse);
    model->highlightTableRow();
    return true;
}

}  // namespace quvel::ui
