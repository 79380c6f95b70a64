// The frame of the entry forms over a month table (stock notes, invoices, asset files): a heading,
// one box a field over record variables (text, digits, a whole number, a date, a number through
// an entry picture or a drop-down list of choices), each optionally with a read-only box beside
// it, and the OK/Cancel pair. The
// rules a form runs when the focus enters or leaves a box run once the focus has moved, one after
// another, so a rule that opens a message or a lookup list sees the values the rule before it left.
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/base/prompter.h"
#include "platform/text/decimal.h"
#include "shell/catalog/catalog_record.h"

class QLineEdit;

namespace quvel::ui {
class ChoiceBox;
}

namespace quvel::shell::forms {

enum class Entry { Text, Digits, Number, Date, Picture, Choice };

// The entry pictures of quantities and prices, and of amounts; the mode of a field rule's note.
inline constexpr const char* kQuantityPicture = "999,999,999.99";
inline constexpr const char* kAmountPicture = "999,999,999,999";
inline constexpr int kRuleNoteMode = 301;

struct FieldBox {
    const char* variable;
    std::string label;  // VNI, or TCVN3 when `tcvn3`
    Entry entry = Entry::Text;
    int width = 0;  // a text's characters; 0: the field's own width
    bool upper = false;
    const char* picture = nullptr;
    // A read-only box beside the entry, by its object name, with its label (VNI, may be empty).
    const char* beside = nullptr;
    std::string besideLabel = {};
    bool tcvn3 = false;
    // Shown, never typed into: the form's rules fill it (it still takes the focus, so a rule on
    // entering it runs).
    bool readOnly = false;
    // Choice: the stored values listed (VNI); `typed` lets text outside them be typed too.
    std::vector<std::string> choices = {};
    bool typed = false;
};

class FieldForm : public QDialog {
    Q_OBJECT

  public:
    // The box of a field by the field's name, or a read-only box by its name; null for none.
    QLineEdit* box(const std::string& name) const;
    // The list of a Choice field; null for none.
    ui::ChoiceBox* list(const std::string& variable) const;

  protected:
    FieldForm(QWidget* parent, Prompter& prompter);

    // Lays out `heading` (VNI), the boxes of `fields` filled from `values`, and the OK/Cancel
    // pair, OK calling accepted().
    void build(const std::string& heading, std::vector<FieldBox> fields,
               const RecordVariables& values);
    // The boxes read into `values`; a box that cannot be read is shown as a note, gets the
    // focus, and false is returned.
    bool readAll(RecordVariables& values);
    // The boxes that read as they stand read into `values`, the others left as they are; no
    // note. For a rule that works from what the other fields hold.
    void readReadable(RecordVariables& values) const;

    // The rule a form runs when the focus enters (`entering`) or leaves the box of `field`;
    // none by default.
    virtual std::function<void()> ruleFor(const std::string& field, bool entering) = 0;
    virtual void accepted() = 0;

    // A number box's value through its picture (0 when it does not read), and a value shown in it.
    text::Decimal shownNumber(const std::string& field) const;
    void showNumber(const std::string& field, text::Decimal value);
    // Stored bytes (VNI) shown in a box, trailing blanks off.
    void showText(const std::string& name, std::string_view bytes);
    // A Choice field's value as shown (VNI, trailing blanks off), and a value shown in it.
    std::string shownChoice(const std::string& variable) const;
    void showChoice(const std::string& variable, std::string_view bytes);

    bool eventFilter(QObject* watched, QEvent* event) override;

    Prompter& m_prompter;

  private:
    void runRule(std::function<void()> rule);
    const FieldBox* fieldOf(const std::string& variable) const;

    std::vector<FieldBox> m_fields;
    std::map<std::string, QLineEdit*> m_boxes;
    std::map<std::string, ui::ChoiceBox*> m_lists;
    bool m_inRule = false;  // a rule's message or lookup holds the focus
};

// Stored VNI bytes as the forms show them, trailing blanks off.
QString shownVni(std::string_view bytes);

}  // namespace quvel::shell::forms
