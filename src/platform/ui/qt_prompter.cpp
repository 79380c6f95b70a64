/*
 * Opens the message box, the note and the progress form as children of the main window. Because
 * that parent may delete a form early, the forms are watched through QPointer wherever they are
 * used again after being shown. Boxes and modal notes also hold an empty key level until their
 * function returns.
 */
#include "platform/ui/qt_prompter.h"

#include "platform/ui/frm_thong_bao1.h"
#include "platform/ui/frm_tien_trinh.h"
#include "platform/ui/frm_wait1.h"
#include "platform/ui/key_levels.h"

namespace quvel::ui {

namespace {

class FormProgress : public ProgressView {
  public:
    explicit FormProgress(QWidget* mainWindow) : m_form(new FrmTienTrinh(mainWindow)) {
        m_form->open();
    }
    // Deleting a null pointer does nothing, so a form already taken down is no problem.
    ~FormProgress() override { delete m_form.data(); }

    void setUpper(long upper) override {
        if (m_form) m_form->setGhTren(upper);
    }
    void setPosition(long position) override {
        if (m_form) m_form->setVitri(position);
    }
    void setMessage(std::string_view vniText) override {
        if (m_form) m_form->setThongbao(vniText);
    }

  private:
    QPointer<FrmTienTrinh> m_form;  // the main window may take it down first
};

}  // namespace

int QtPrompter::showMessageBox(std::string_view vniText, std::string_view title, int mode) {
    KeyLevel suspended;
    if (m_keys) suspended = m_keys->suspend();
    QPointer<FrmThongBao1> box = new FrmThongBao1(vniText, title, mode, m_mainWindow);
    box->exec();
    // exec runs its own event loop, in which the box can be deleted; it must not be touched before
    // this test.
    if (!box) return kAnswerSkip;  // taken down with the main window
    const int answer = box->answer();
    delete box.data();
    return answer;
}

void QtPrompter::showNote(std::string_view vniText, int mode, int timeoutMs, int x, int y) {
    auto* note = new FrmWait1(vniText, mode, timeoutMs, m_mainWindow, x, y);
    // A note that is not modal leaves the keys active and is not deleted here.
    if (!note->isModalNote()) {
        note->present();
        return;
    }
    KeyLevel suspended;
    if (m_keys) suspended = m_keys->suspend();
    QPointer<FrmWait1> guard(note);
    note->present();
    delete guard.data();
}

std::unique_ptr<ProgressView> QtPrompter::openProgress() {
    return std::make_unique<FormProgress>(m_mainWindow);
}

}  // namespace quvel::ui
