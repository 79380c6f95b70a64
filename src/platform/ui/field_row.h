// One row of an entry form: the label, the entry and, for a code or a choice, the read-only box
// beside it that shows the name or the choice (no tab stop; named after the entry + "_name").
#pragma once

#include <QString>

class QFormLayout;
class QLineEdit;
class QWidget;

namespace quvel::ui {

// A read-only box beside an entry (a name, a word, a title): no tab stop.
QLineEdit* sideBox(QWidget* parent, const QString& objectName);

// Adds the row; returns the box beside the entry, or null when `withNameBox` is false.
QLineEdit* addFieldRow(QFormLayout* form, const QString& label, QWidget* entry, bool withNameBox);

}  // namespace quvel::ui
