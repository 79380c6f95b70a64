// The keyboard and display rules every entry form shares, installed once per form: Enter moves
// to the next field as Tab does (so leaving a field runs the same rules; the last field's Enter
// moves to the accept button, and Enter on a button presses it), and a box whose text is set
// while it does not have the focus shows the start of its text, not its end.
#pragma once

#include <QObject>

class QWidget;

namespace quvel::ui {

class EntryRules : public QObject {
    Q_OBJECT

  public:
    // Installs the rules on `form` and the boxes it holds now; they live as long as the form.
    static EntryRules* install(QWidget* form);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit EntryRules(QWidget* form);
    void showStarts();

    QWidget* m_form;
};

}  // namespace quvel::ui
