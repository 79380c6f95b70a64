// The styling of every browse list. PreBrowse runs once, after the list is defined and before
// it is shown: header texts purple and centred, light grey grid lines, date columns of 30
// pixels widened to 32, and each column's own background remembered. HighLightRow runs at every
// row change: the table's current row is painted in the highlight colour, the others in the
// remembered colours (white before PreBrowse). Neither fails: a view that is not a browse grid
// is left alone.
#pragma once

class QTableView;

namespace quvel::ui {

void PreBrowse(QTableView* grid);
bool HighLightRow(QTableView* grdBrowse);  // always true

}  // namespace quvel::ui
