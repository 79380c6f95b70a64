// The form of every range dialog ("Chän th«ng sè"): labelled fields in a column (months,
// years, dates, catalog codes with a read-only name box beside them that Tab skips) over the
// accept/cancel pair. Accept (once every box holds what its field can take: a code its bytes, a
// date a day of its month) and Cancel (also Esc) close it and say so; the window box closes it
// without saying either, so the caller's btv stays as it was. A code field runs the field lookup
// when the focus leaves it for another field.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/prompter.h"
#include "platform/text/codec.h"
#include "platform/ui/dialog_end.h"
#include "shell/catalog/field_lookup.h"

class QLineEdit;

namespace quvel::shell::forms {

struct RangeField {
    enum class Kind { Month, Year, Date, Code };
    Kind kind = Kind::Code;
    std::string name;   // the variable, also the input's object name: "th1", "makh1"
    std::string label;  // stored bytes
    text::Code labelCode = text::Code::Tcvn3;
    // Code fields: the name box's object name ("Tensp1"), the catalog and its list.
    std::string nameBox;
    LookupCatalog catalog;
    LookupList list;
};

class RangeDialogForm : public QDialog {
    Q_OBJECT

  public:
    using Outcome = ui::DialogEnd::Outcome;

    RangeDialogForm(QWidget* parent, std::vector<RangeField> fields, Prompter& prompter);

    // Texts are stored bytes (VNI for codes and names); months, years and codes come back
    // blank-padded to their width.
    void setText(const std::string& field, std::string_view bytes);
    std::string text(const std::string& field) const;
    void setDate(const std::string& field, const Date& date);
    Date date(const std::string& field) const;         // blank when the entry is no date
    std::string name(const std::string& field) const;  // the name box of a code field

    Outcome outcome() const { return m_end.outcome(); }
    // btv after the form closed, given the caller's btv before.
    bool btv(bool before) const;

    // Runs the lookup of a code field as leaving it does.
    void lookup(const std::string& field);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Row {
        RangeField spec;
        QLineEdit* input = nullptr;
        QLineEdit* nameBox = nullptr;
    };
    Row* rowOf(const std::string& field);
    const Row* rowOf(const std::string& field) const;
    int widthOf(const Row& row) const;
    // Every box holds what its field can take; the first that does not is told and refused.
    bool readable();

    std::vector<Row> m_rows;
    Prompter& m_prompter;
    QWidget* m_buttons = nullptr;
    ui::DialogEnd m_end;
    bool m_lookingUp = false;
};

}  // namespace quvel::shell::forms
