// The read-only list of one record's detail rows, opened over the record's list (a voucher's
// posting lines or invoices, an employee's pay lines): Enter and F2 add, F3 edits, F8 deletes,
// on a key level of its own; Esc closes it. What each key does, and what closing writes, belongs
// to the caller.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/browse_column.h"
#include "platform/ui/key_levels.h"

namespace quvel::table {
class Table;
}

namespace quvel::ui {

class BrowseGrid;
class BrowseModel;

struct DetailKeys {
    std::function<void()> add;     // Enter, F2
    std::function<void()> edit;    // F3
    std::function<void()> remove;  // F8
};

class LineListScreen : public QDialog {
    Q_OBJECT

  public:
    // Requires: `rows` (filtered to the voucher's rows) and `keys` outlive the screen.
    LineListScreen(table::Table& rows, std::vector<ui::BrowseColumn> columns, QString title,
                   ui::KeyLevels& keys, DetailKeys actions, QWidget* parent = nullptr);
    ~LineListScreen() override;

    // After a key's procedure wrote the table.
    void refresh();

  private:
    void run(const std::function<void()>& action);

    std::unique_ptr<ui::BrowseModel> m_model;
    ui::BrowseGrid* m_grid;
    ui::KeyLevels& m_keys;
    ui::KeyLevel m_level;
};

}  // namespace quvel::ui
