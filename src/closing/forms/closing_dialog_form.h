// The form of the closing dialogs ("Chän th«ng sè"): labelled rows in a column over the
// accept/cancel pair. A date row is a dd/mm/yyyy box; a choice row is a drop-down list with a
// read-only word box beside it, written when the choice changes or is left; a text row is a box
// of so many bytes. Accept (once every box holds what its field can take) and Cancel (also Esc)
// close it and say so; the window box closes it without saying either.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/prompter.h"
#include "platform/ui/dialog_end.h"

class QComboBox;
class QFormLayout;
class QLineEdit;

namespace quvel::closing::forms {

class ClosingDialogForm : public QDialog {
    Q_OBJECT

  public:
    using Outcome = ui::DialogEnd::Outcome;
    using Word = std::function<std::string(std::string_view)>;  // VNI bytes for the word box

    ClosingDialogForm(QWidget* parent, Prompter& prompter);

    // Each row's input carries the variable's name as its object name; labels are VNI.
    void addDate(const std::string& name, const char* labelVni);
    void addChoice(const std::string& name, const char* labelVni, std::vector<std::string> choices,
                   Word word, const std::string& wordBox);
    void addText(const std::string& name, const char* labelVni, int width);
    // Ends the rows with the accept/cancel pair. Requires: every row was added.
    void finish();

    void setDate(const std::string& name, const Date& date);
    Date date(const std::string& name) const;  // blank when the box holds no date
    // A choice that is not in the list is added to it, so the caller's value shows.
    void setChoice(const std::string& name, std::string_view choice);
    std::string choice(const std::string& name) const;
    std::string word(const std::string& name) const;
    void setText(const std::string& name, std::string_view bytes);
    std::string text(const std::string& name) const;  // blank-padded to its width

    Outcome outcome() const { return m_end.outcome(); }
    bool btv(bool before) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Row {
        std::string name;
        QLineEdit* input = nullptr;  // date and text rows
        int width = 0;
        QComboBox* list = nullptr;  // choice rows
        QLineEdit* side = nullptr;  // the word box
        Word word;
    };
    Row* rowOf(const std::string& name);
    const Row* rowOf(const std::string& name) const;
    void addRow(const char* labelVni, QWidget* field);
    void writeWord(Row& row);
    bool readable();

    std::vector<Row> m_rows;
    QFormLayout* m_form = nullptr;
    Prompter& m_prompter;
    ui::DialogEnd m_end;
};

}  // namespace quvel::closing::forms
