// The grid of a browse list (grdBrowse): a read-only table view over a BrowseModel whose
// current row is the table's current row. Moving in the grid moves the table and runs
// HighLightRow; after a procedure moved the table, followTable() brings the grid along. Each
// column is as wide as its field (or the width its column gives), at most kWidestColumn
// characters, wide enough for the texts of its first rows (within half as much again) and never
// narrower than its header; no column stretches over the rest.
#pragma once

#include <QTableView>

namespace quvel::ui {

class BrowseModel;

// The widest a column grows, in characters: a long description leaves room for the others.
inline constexpr int kWidestColumn = 32;

class BrowseGrid : public QTableView {
    Q_OBJECT

  public:
    explicit BrowseGrid(QWidget* parent = nullptr);

    // Requires: `model` outlives the grid's use of it.
    void setBrowseModel(BrowseModel* model);
    BrowseModel* browseModel() const { return m_model; }
    // Makes the table's current row the grid's current row and highlights it.
    void followTable();
    // Gives every column its width again (the model's columns, the grid's font).
    void sizeColumns();
    // The characters column `column` shows: its own width, or its field's.
    int columnCharacters(int column) const;
    // The height that shows the header and `rows` rows whole, with room for the horizontal
    // scroll bar under them.
    int heightForRows(int rows) const;
    // The width that shows every column whole, with room for the vertical scroll bar.
    int widthForColumns() const;

  protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    BrowseModel* m_model = nullptr;
    bool m_following = false;
};

// A grid named `name` in `parent` over `model`, styled by PreBrowse.
// Requires: `model` outlives the grid's use of it.
BrowseGrid* styledGrid(QWidget* parent, const char* name, BrowseModel* model);

}  // namespace quvel::ui
