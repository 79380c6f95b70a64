// The model under every browse list: the rows of a table in its current order and filter, read
// through the table's own cursor, shown as Unicode text decoded from their stored code. The
// table's current row is the list's current row; it is painted with the highlight colour and
// every other row with the colours PreBrowse remembered.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/ui/browse_column.h"

namespace quvel::table {
class Table;
}

namespace quvel::ui {

inline const QColor kDefaultHighlight(255, 255, 0);
inline const QColor kHeaderTextColour(64, 0, 128);

class BrowseModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    // How the columns' own backgrounds compare with column 1's, as PreBrowse found them.
    enum class ColourCase { Alike, ConditionalDiffers, FixedDiffers };

    // Requires: `table` outlives the model.
    BrowseModel(table::Table& table, std::vector<BrowseColumn> columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    table::Table& table() const { return m_table; }
    const std::vector<BrowseColumn>& columns() const { return m_columns; }

    // Reads the rows again, after the table was written, reordered or filtered.
    void refresh();
    uint32_t recnoAt(int row) const;
    int rowOf(uint32_t recno) const;  // -1 when the row is not listed
    int tableRow() const;             // the list row of the table's current row, or -1
    // Makes a list row the table's current row; false when there is no such row.
    bool moveTo(int row);

    // PreBrowse: remembers every column's own background and the colour case.
    void rememberColours();
    bool isStyled() const { return m_styled; }
    ColourCase colourCase() const { return m_case; }
    // HighLightRow: the table's current row becomes the highlighted one.
    void highlightTableRow();
    uint32_t highlightedRecno() const { return m_highlighted; }
    void setHighlightColour(const QColor& colour) { m_highlight = colour; }
    QColor highlightColour() const { return m_highlight; }
    QColor background(int row, int column) const;

  private:
    struct CachedRow {
        std::vector<QString> texts;
        std::vector<QColor> ownColours;  // each column's background as its rule gives it
    };
    const CachedRow& cached(int row) const;
    void repaintRow(uint32_t recno);

    table::Table& m_table;
    std::vector<BrowseColumn> m_columns;
    std::vector<uint32_t> m_recnos;
    mutable std::vector<std::optional<CachedRow>> m_cache;
    bool m_styled = false;
    ColourCase m_case = ColourCase::Alike;
    QColor m_highlight = kDefaultHighlight;
    uint32_t m_highlighted = 0;
};

}  // namespace quvel::ui
