// The picture of one row opened for showing and changing in place (a double-click on a picture
// column of a list): a PNG, JPEG or BMP file inserted from disk, shown, or cleared, and written
// back when the user accepts. A file that is too large or is no such picture is refused with a
// note and the picture stays as it was.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "platform/base/prompter.h"

class QLabel;

namespace quvel::table {
class Table;
}

namespace quvel::shell::forms {

class CatalogPictureEditor : public QDialog {
    Q_OBJECT

public:
    // Requires: the table is on the row whose picture `field` is edited.
    CatalogPictureEditor(table::Table& table, std::string field, Prompter& prompter,
                         QWidget* parent = nullptr);

    // The bytes the row will hold when accepted: its stored file, an inserted one, or none.
    const std::string& pictureBytes() const { return m_bytes; }
    QLabel* view() const { return m_view; }

    // Takes the picture file at `path`; false, with a note, when it cannot be read, is larger
    // than a picture may be, or is no PNG, JPEG or BMP picture.
    bool insertFile(const QString& path);
    // Asks for the file to insert.
    void chooseFile();
    void clear();
    // The OK of the pair: writes the picture; the editor closes once it is written.
    void save();

private:
    void showPicture();

    table::Table& m_table;
    std::string m_field;
    Prompter& m_prompter;
    std::string m_bytes;
    QLabel* m_view;
};

}  // namespace quvel::shell::forms
