// The memo of one row opened for reading and editing in place (a double-click on a memo column
// of a list): the text decoded from VNI, written back when the user accepts it. A character that
// VNI cannot hold is refused with a note and the editor stays open.
#pragma once

#include <QDialog>
#include <string>

#include "platform/base/prompter.h"

class QPlainTextEdit;

namespace quvel::table {
class Table;
}

namespace quvel::shell::forms {

class CatalogMemoEditor : public QDialog {
    Q_OBJECT

public:
    // Requires: the table is on the row whose memo `field` is edited.
    CatalogMemoEditor(table::Table& table, std::string field, Prompter& prompter,
                      QWidget* parent = nullptr);

    QPlainTextEdit* editor() const { return m_editor; }
    // The OK of the pair: writes the text; the editor closes once it is written.
    void save();

private:
    table::Table& m_table;
    std::string m_field;
    Prompter& m_prompter;
    QPlainTextEdit* m_editor;
};

}  // namespace quvel::shell::forms
