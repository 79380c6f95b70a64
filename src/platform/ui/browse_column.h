// One column of a browse list: its VNI header, where its text comes from, how many characters
// wide it is, and its own background, which is either a fixed colour or a rule evaluated on each
// row (a named rule, so that two columns can be told to share it).
#pragma once

#include <QColor>
#include <functional>
#include <string>

#include "platform/text/codec.h"

namespace quvel::table {
class Table;
}

namespace quvel::ui {

struct ColumnBackground {
    QColor fixed = QColor(255, 255, 255);
    std::string ruleName;                             // empty for a fixed background
    std::function<QColor(const table::Table&)> rule;  // on the row being painted

    bool isConditional() const { return static_cast<bool>(rule); }
};

struct BrowseColumn {
    std::string header;  // VNI bytes
    std::string field;   // shown as stored unless `value` is given
    // The shown bytes of the current row, in `code` (a mask, a date, a related table's name).
    std::function<std::string(const table::Table&)> value;
    text::Code code = text::Code::Vni;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool isDate = false;
    // Characters the column shows; 0: as many as the field holds (a date ten).
    int width = 0;
    ColumnBackground background;
};

}  // namespace quvel::ui
