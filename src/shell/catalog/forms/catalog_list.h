// The list window of a catalog (X_Browse): the grid grdBrowse over the catalog's table in its key
// order, with the catalog's title and read-only columns, the current row highlighted. While it is
// open its own key level holds its keys (F2, F3, F8 or Enter, as its owner binds them); Esc and
// Ctrl+W close it. A double-click on an editable memo column opens the memo for editing.
#pragma once

#include <QDialog>
#include <QKeyCombination>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/browse_column.h"
#include "platform/ui/key_levels.h"
#include "shell/catalog/catalog_definition.h"

namespace quvel::table {
class Table;
}

namespace quvel::ui {
class BrowseGrid;
class BrowseModel;
}  // namespace quvel::ui

namespace quvel::shell::forms {

// The columns of a catalog as the browse model shows them (numbers through their picture).
std::vector<ui::BrowseColumn> browseColumns(const std::vector<CatalogColumn>& columns);

class CatalogList : public QDialog {
    Q_OBJECT

public:
    // `title` as shown; `small` for the smaller browse window.
    CatalogList(table::Table& table, const QString& title, const std::vector<CatalogColumn>& columns,
                ui::KeyLevels& keys, Prompter& prompter, QWidget* parent, bool small = false);
    ~CatalogList() override;

    void bindKey(QKeyCombination key, std::function<void()> command);
    // Reads the table again and follows its current row.
    void refresh();
    // PreBrowse, then waits until the list is closed.
    void wait();

    ui::BrowseGrid* grid() const { return m_grid; }
    ui::BrowseModel* model() const { return m_model; }
    table::Table& table() const { return m_table; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void editMemo(const QModelIndex& index);

    table::Table& m_table;
    std::vector<CatalogColumn> m_columns;
    ui::KeyLevels& m_keys;
    Prompter& m_prompter;
    ui::KeyLevel m_level;
    ui::KeyBindings m_bindings;
    ui::BrowseGrid* m_grid;
    ui::BrowseModel* m_model;
};

}  // namespace quvel::shell::forms
