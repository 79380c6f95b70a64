#include "platform/ui/browse_grid.h"

#include <QHeaderView>

#include "platform/ui/browse_model.h"
#include "platform/ui/browse_style.h"

namespace quvel::ui {

BrowseGrid::BrowseGrid(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("grdBrowse"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The current row shows through the model's highlight colour, with or without the focus.
    setSelectionMode(QAbstractItemView::NoSelection);
    verticalHeader()->hide();
}

void BrowseGrid::setBrowseModel(BrowseModel* model) {
    m_model = model;
    setModel(model);
    if (m_model) connect(m_model, &QAbstractItemModel::modelReset, this, &BrowseGrid::followTable);
    followTable();
}

void BrowseGrid::followTable() {
    if (!m_model) return;
    const int row = m_model->tableRow();
    m_following = true;
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    setCurrentIndex(row < 0 ? QModelIndex() : m_model->index(row, column));
    m_following = false;
    if (row >= 0) scrollTo(m_model->index(row, column));
    HighLightRow(this);
}

void BrowseGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!m_model || m_following) return;
    if (current.isValid() && current.row() != previous.row()) {
        m_model->moveTo(current.row());
        HighLightRow(this);
    }
}

}  // namespace quvel::ui
