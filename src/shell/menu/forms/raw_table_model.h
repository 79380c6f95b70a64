// An editable grid over any table file, for the maintenance list lenh_browse: one column per
// field, the rows that are not deleted in stored order. Without knowing which code a text field
// holds, its bytes are shown and typed as their Windows-1252 characters, so every byte survives
// an edit unchanged. Numbers show as stored, dates as dd/mm/yyyy, logicals as T or F; memo and
// picture fields are not edited here. A value the field cannot hold is refused.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <vector>

namespace quvel::table {
class Table;
}

namespace quvel::shell::forms {

class RawTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // Requires: `table` outlives the model.
    explicit RawTableModel(table::Table& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  private:
    bool goRow(int row) const;

    table::Table& m_table;
    std::vector<uint32_t> m_recnos;
};

}  // namespace quvel::shell::forms
