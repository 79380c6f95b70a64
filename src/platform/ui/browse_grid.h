// The grid of a browse list (grdBrowse): a read-only table view over a BrowseModel whose
// current row is the table's current row. Moving in the grid moves the table and runs
// HighLightRow; after a procedure moved the table, followTable() brings the grid along.
#pragma once

#include <QTableView>

namespace quvel::ui {

class BrowseModel;

class BrowseGrid : public QTableView {
    Q_OBJECT

  public:
    explicit BrowseGrid(QWidget* parent = nullptr);

    // Requires: `model` outlives the grid's use of it.
    void setBrowseModel(BrowseModel* model);
    BrowseModel* browseModel() const { return m_model; }
    // Makes the table's current row the grid's current row and highlights it.
    void followTable();

  protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    BrowseModel* m_model = nullptr;
    bool m_following = false;
};

}  // namespace quvel::ui
