// The one form of every parameter dialog: a description (shell/dialogs/dialog_description.h)
// drawn as labelled rows in a column over the accept/cancel pair, the caption above. Texts,
// months and years are boxes as wide as their fields (a text with a word has a read-only word box
// beside it, written when the text is left); a date a dd/mm/yyyy box; a code a box turned to
// upper case (digits only where the field says) with a read-only name box beside it that Tab
// skips (none for a catalog without names), whose lookup (its catalog's, or the field's own)
// runs when the focus leaves it for another row or for OK (not for Cancel, another window or the
// lookup list); a choice a drop-down
// list with a read-only word box beside it (none for a list without words), written when the
// choice changes or is left (a list that takes typed text keeps a value outside its choices as typed, and may
// write its word only when it is left). In every row Enter moves on as Tab does. Each value goes into its bound member of
// the values struct as its row is left, so that a row shown only under a condition (the currency
// switches after a foreign-currency account) appears or hides then. Accept runs once every box
// holds what its field can take and the description's check lets it (a refusal shows its note
// and puts the focus on its field); Cancel (also Esc) and Accept close it and say so; the window
// box closes it without saying either.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "platform/base/prompter.h"
#include "platform/ui/dialog_end.h"
#include "shell/dialogs/dialog_description.h"
#include "shell/lookup_lists.h"

class QLabel;
class QLineEdit;

namespace quvel::ui {
class ChoiceBox;
class CmgNhanHuy;
}

namespace quvel::shell::forms {

class DialogForm : public QDialog {
    Q_OBJECT

  public:
    using Outcome = ui::DialogEnd::Outcome;

    // Requires: `description`'s bound values outlive the form.
    DialogForm(QWidget* parent, DialogDescription& description, Prompter& prompter,
               const LookupLists& lists);

    Outcome outcome() const { return m_end.outcome(); }
    bool btv(bool before) const { return m_end.btv(before); }

    // Runs the lookup of a code row as leaving it does.
    void lookup(const std::string& field);
    // Shows the warning of a row that has one on leaving, as leaving it does.
    void warnOnLeaving(const std::string& field);
    bool isRowShown(const std::string& field) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // However it closes, the values go back as the user left the boxes.
    void done(int result) override;

  private:
    struct Row {
        DialogField* field = nullptr;
        QLabel* label = nullptr;
        QWidget* line = nullptr;     // the row's boxes
        QLineEdit* input = nullptr;  // every kind but Choice
        ui::ChoiceBox* list = nullptr;  // Choice
        QLineEdit* side = nullptr;   // the name or word box
    };
    void addRow(DialogField& field);
    Row* rowOf(const std::string& field);
    const Row* rowOf(const std::string& field) const;
    void load(Row& row);
    // The row's box into its bound member; false (with the note shown) when it cannot hold it.
    bool store(Row& row, bool tell);
    // The list's text as stored (VNI; upper-cased in a list that takes typed text).
    static std::string listValue(const Row& row);
    void writeWord(Row& row);
    void showRows(bool opening = false);
    bool acceptable();

    DialogDescription& m_description;
    Prompter& m_prompter;
    const LookupLists& m_lists;
    std::vector<Row> m_rows;
    ui::CmgNhanHuy* m_buttons = nullptr;
    ui::DialogEnd m_end;
    bool m_lookingUp = false;
};

}  // namespace quvel::shell::forms
