// The transient note of ThongBao1: an icon and one line of text in a small frame without title
// bar, above the other windows. It closes on any key, on a click, when its time-out elapses and,
// without a time-out, as soon as it stops being the active window. Units 1 of the mode make
// it modal (the caller waits until it is gone); a modeless note lives on beside the caller's
// work and deletes itself when it closes. A modeless note without a time-out tells of work in
// progress: it also closes when another window of the program comes up or becomes active (the
// print preview, a message box, a later note, even where the window system never made the note
// active), and when the work is over and the program waits for the user while the note is not
// the active window, so it never stays over the windows that follow nor holds up their input.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <string_view>

#include "platform/ui/message_layout.h"

namespace quvel::ui {

class FrmWait1 : public QDialog {
    Q_OBJECT

  public:
    // `text` is VNI; a negative time-out counts as none.
    FrmWait1(std::string_view text, int mode, int timeoutMs, QWidget* mainWindow, int x = 0,
             int y = 0);

    bool isModalNote() const { return m_modalNote; }
    int timeoutMs() const { return m_timeoutMs; }
    const QString& text() const { return m_text; }
    bool hasIcon() const { return !m_icon.isNull(); }
    const NoteLayout& noteLayout() const { return m_layout; }

    // Modal: returns when the note is gone. Modeless: shows it and returns at once; the note
    // deletes itself when it closes.
    void present();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void closeForWork();  // the work the note told of is over

    QString m_text;
    QPixmap m_icon;
    NoteLayout m_layout;
    bool m_modalNote = false;
    int m_timeoutMs = 0;
    bool m_wasActive = false;
    bool m_closesWithWork = false;  // modeless, without a time-out
};

}  // namespace quvel::ui
