// The switch dialogs of the VAT invoice lists as the program shows them ("Chän th«ng sè"):
// VatListDialogForm, a column of labelled switches over the accept/cancel pair, each an editable
// drop-down (the user picks from its list or types; typed text turns to upper case) with a
// read-only word box beside it that is written when the switch loses the focus; and
// QtVatListDialogs, which builds it for khoang_daura (ts1 to ts5) and khoang_dauvao (bc1 to bc8,
// ts5) over the main window, fills it from the caller's values, waits until it closes and gives
// the values back with btv (true after OK, false after Cancel or Esc, unchanged when the window
// box closed it). The dialogs read and write no table.
#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ledger/vat_list_dialogs.h"
#include "platform/ui/dialog_end.h"

class QComboBox;
class QFormLayout;
class QLineEdit;

namespace quvel::ui {
class CmgNhanHuy;
}

namespace quvel::ledger::forms {

struct VatSwitchRow {
    std::string name;   // the variable, also the drop-down's object name: "ts1"
    std::string label;  // VNI bytes
    std::vector<std::string> choices;
    std::function<std::string(std::string_view)> word;  // VNI bytes for the word box
    std::string wordBox;                                // the word box's object name: "txtTs1"
};

class VatListDialogForm : public QDialog {
    Q_OBJECT

  public:
    using Outcome = ui::DialogEnd::Outcome;

    explicit VatListDialogForm(QWidget* parent);

    void addSwitch(VatSwitchRow row);
    // Ends the rows with the accept/cancel pair. Requires: every row was added.
    void finish();

    // The value shows as typed text of the drop-down (trailing blanks off).
    void setValue(const std::string& field, std::string_view value);
    // What the drop-down holds, upper case.
    std::string value(const std::string& field) const;
    std::string word(const std::string& field) const;  // VNI bytes of the word box

    Outcome outcome() const { return m_end.outcome(); }
    bool btv(bool before) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Row {
        std::string name;
        QComboBox* list = nullptr;
        QLineEdit* side = nullptr;
        std::function<std::string(std::string_view)> word;
    };
    const Row* rowOf(const std::string& field) const;
    void writeWord(const Row& row);

    std::vector<Row> m_rows;
    QFormLayout* m_form = nullptr;
    ui::CmgNhanHuy* m_buttons = nullptr;
    ui::DialogEnd m_end;
};

// The forms live as children of `parent` (the main window), and so does this object.
class QtVatListDialogs : public QObject, public VatListDialogs {
  public:
    explicit QtVatListDialogs(QWidget* parent) : QObject(parent), m_parent(parent) {}

    KhoangDaura khoang_daura(KhoangDaura values) override;
    KhoangDauvao khoang_dauvao(KhoangDauvao values) override;

  private:
    QPointer<QWidget> m_parent;
};

}  // namespace quvel::ledger::forms
