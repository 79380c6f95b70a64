// The add/edit form of a catalog (X_F3's form), built from a list of fields bound to the record
// variables: texts (never more bytes than the field holds), numbers in their picture, drop-down
// choices with the box that repeats the choice, the currency code that sets the foreign-currency
// flag, dates (dd/mm/yyyy), and code fields with a field lookup and the chosen code's name beside them. The OK of the
// pair calls the save procedure: 0 closes the form, 4 puts the focus back on the key field, 3
// leaves it as it is; Cancel and Esc close it without saving. A field may have rules of its own
// for entering and leaving it, which read and set the other fields as they stand.
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/prompter.h"
#include "platform/text/codec.h"
#include "platform/text/decimal.h"
#include "shell/catalog/catalog_pattern.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace quvel::ui {
class CmgNhanHuy;
}

namespace quvel::shell::forms {

class CatalogForm;

// A code chosen by a field lookup and the name shown beside it (stored bytes).
struct LookupAnswer {
    std::string code;
    std::string name;
};

struct FormField {
    enum class Kind { Text, Number, Choice, Currency, Lookup, Date };

    Kind kind = Kind::Text;
    std::string variable;  // also the widget's object name
    std::string label;     // in labelCode
    text::Code labelCode = text::Code::Vni;
    int width = 0;         // bytes of a text
    bool upper = false;    // letters forced to upper case
    bool digitsOnly = false;
    bool readOnly = false;
    std::string picture;                // Number
    std::vector<std::string> choices;   // Choice: stored values
    // Choice: the text of the box beside the list for a value (VNI); none when empty. Lookup:
    // the name the box beside the code starts with, for the code the form opens with.
    std::function<std::string(const std::string&)> echo;
    std::string flagVariable;           // Currency: "C" while a currency is given, else blank
    // Lookup: the answer for the typed code (stored bytes); nothing leaves the field alone.
    std::function<std::optional<LookupAnswer>(const std::string&)> lookup;
    // The field's own rules when the focus enters it and when it leaves it.
    std::function<void(CatalogForm&)> onEnter;
    std::function<void(CatalogForm&)> onLeave;
};

struct FormDescription {
    std::string heading;  // VNI; none when empty
    std::vector<FormField> fields;
    std::string keyVariable;  // where result 4 puts the focus
    bool keyOnEveryRefusal = false;  // result 3 puts it there too
    // After a refusal (3 or 4), before the form goes on.
    std::function<void(EditResult)> onRefused;
};

class CatalogForm : public QDialog {
    Q_OBJECT

public:
    using Save = std::function<EditResult(CatalogEdit&)>;

    CatalogForm(CatalogEdit& edit, FormDescription description, Save save, Prompter& prompter,
                QWidget* parent = nullptr);

    QWidget* field(const std::string& variable) const;
    QLineEdit* nameBox(const std::string& variable) const;  // beside a lookup or a choice
    ui::CmgNhanHuy* buttons() const { return m_buttons; }
    // A number field as it stands (0 when its text is no number), and a value put into it.
    text::Decimal numberIn(const std::string& variable) const;
    void showNumber(const std::string& variable, text::Decimal value);
    // A date field as it stands (the blank date when blank; nothing when its text is no date),
    // and a date put into it.
    std::optional<Date> dateIn(const std::string& variable) const;
    void showDate(const std::string& variable, Date value);
    Prompter& prompter() const { return m_prompter; }
    // The OK: collects the fields, calls the save procedure and acts on its result.
    void accept() override;
    EditResult lastResult() const { return m_lastResult; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    int textWidth(const FormField& field) const;  // the bytes a text field takes
    void leaveField(const FormField& field);
    void runLookup(const FormField& field);
    bool collect();

    CatalogEdit& m_edit;
    FormDescription m_description;
    Save m_save;
    Prompter& m_prompter;
    std::map<std::string, QWidget*> m_widgets;
    std::map<std::string, QLineEdit*> m_nameBoxes;
    ui::CmgNhanHuy* m_buttons = nullptr;
    EditResult m_lastResult = EditResult::Refused;
    bool m_inLookup = false;
};

}  // namespace quvel::shell::forms
