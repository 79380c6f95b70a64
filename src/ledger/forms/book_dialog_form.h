// The form of the books' three dialogs ("Chän th«ng sè"): labelled rows in a column over the
// accept/cancel pair. A code row is a text box turned to upper case with a read-only name box
// beside it, whose lookup runs when the focus leaves it within the dialog (not for Cancel); a
// choice row is a drop-down list with a read-only word box beside it, written when the choice
// changes or is left. Rows can be hidden with their labels and boxes (the currency switches).
// Accept and Cancel (also Esc) close it and say so; the window box closes it without saying either.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/prompter.h"
#include "platform/text/codec.h"
#include "platform/ui/dialog_end.h"
#include "shell/catalog/field_lookup.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace quvel::ui {
class CmgNhanHuy;
}

namespace quvel::ledger::forms {

struct BookCodeRow {
    std::string name;   // the variable, also the box's object name: "sotk1"
    std::string label;  // stored bytes
    text::Code labelCode = text::Code::Vni;
    std::string nameBox;  // the name box's object name
    shell::LookupCatalog catalog;
    shell::LookupList list;
};

struct BookChoiceRow {
    std::string name;  // the variable, also the list's object name: "cap1"
    std::string label;
    text::Code labelCode = text::Code::Vni;
    std::vector<std::string> choices;                   // "C", "K"
    std::function<std::string(std::string_view)> word;  // VNI bytes for the word box
    std::string wordBox;                                // the word box's object name
};

class BookDialogForm : public QDialog {
    Q_OBJECT

  public:
    using Outcome = ui::DialogEnd::Outcome;

    BookDialogForm(QWidget* parent, Prompter& prompter);

    void addCode(BookCodeRow row);
    void addChoice(BookChoiceRow row);
    // Ends the rows with the accept/cancel pair. Requires: every row was added.
    void finish();

    // Codes are stored VNI bytes, given back blank-padded to the catalog's width.
    void setText(const std::string& field, std::string_view bytes);
    std::string text(const std::string& field) const;
    std::string name(const std::string& field) const;  // a code row's name box
    // A choice that is not in the list is added to it, so the caller's value shows.
    void setChoice(const std::string& field, std::string_view choice);
    std::string choice(const std::string& field) const;
    std::string word(const std::string& field) const;  // a choice row's word box
    void setRowShown(const std::string& field, bool shown);
    bool isRowShown(const std::string& field) const;

    // Runs after a code row's lookup, with the row's name.
    void setAfterLookup(std::function<void(const std::string&)> afterLookup) {
        m_afterLookup = std::move(afterLookup);
    }
    // Runs the lookup of a code row as leaving it does.
    void lookup(const std::string& field);

    Outcome outcome() const { return m_end.outcome(); }
    bool btv(bool before) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Row {
        std::string name;
        QLabel* label = nullptr;
        QWidget* line = nullptr;     // the row's boxes
        QLineEdit* input = nullptr;  // code rows
        QLineEdit* side = nullptr;   // the name or word box
        QComboBox* list = nullptr;   // choice rows
        BookCodeRow code;
        std::function<std::string(std::string_view)> word;
    };
    Row* rowOf(const std::string& field);
    const Row* rowOf(const std::string& field) const;
    void writeWord(Row& row);

    std::vector<Row> m_rows;
    QFormLayout* m_form = nullptr;
    Prompter& m_prompter;
    ui::CmgNhanHuy* m_buttons = nullptr;
    ui::DialogEnd m_end;
    bool m_lookingUp = false;
    std::function<void(const std::string&)> m_afterLookup;
};

// A C/K switch whose word ("Coù"/"Khoâng") shows in `wordBox`; the label is VNI.
BookChoiceRow yesNoChoice(const char* name, const char* labelVni, const char* wordBox);

// The two currency switches bcnt1 and bcnt2, hidden until a foreign-currency account or
// customer is left (showCurrencySwitches).
void addCurrencySwitches(BookDialogForm& form, const std::string& bcnt1, const std::string& bcnt2);
void showCurrencySwitches(BookDialogForm& form, bool shown);

}  // namespace quvel::ledger::forms
