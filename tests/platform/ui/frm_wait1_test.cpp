/*
 * Exercises the short notes that a prompter puts up through ThongBao1, where the mode and the
 * time-out decide how a note lives. A modal note holds its caller until a key is pressed; a
 * modeless one returns at once and goes away by itself, on a key, a click, its time-out or, when
 * it has no time-out, as soon as another window takes over. The cases follow a note through a
 * QPointer, which turns null when the note is deleted. The placement arithmetic is checked apart,
 * without a window.
 */
#include "platform/ui/frm_wait1.h"

#include <gtest/gtest.h>

#include <QPointer>

#include "platform/text/literal.h"
#include "platform/ui/qt_prompter.h"
#include "ui_test_util.h"

namespace quvel::ui {
namespace {

using testing::waitUntil;
using testing::whenModalShows;

const std::string kDone = text::vni("Chöông trình ñaõ thöïc hieän xong!");

FrmWait1* openNote() { return testing::visibleWindow<FrmWait1>(); }

class NoteTest : public ::testing::Test {
  protected:
    // A modeless note can outlive the call that opened it, and openNote() of the next case would
    // find it. Deleting it takes it out of the visible windows, so the loop ends.
    void TearDown() override {
        while (FrmWait1* note = openNote()) delete note;
    }
    QtPrompter m_prompter{nullptr};
};

TEST_F(NoteTest, ModelessNoteLetsTheCallerGoOnAndVanishesAtItsTimeOut) {
    // The call returns while the note is still up; with a modal note the lines below would run
    // only after it had closed.
    m_prompter.ThongBao1(kDone, 300, 60);
    QPointer<FrmWait1> note = openNote();
    ASSERT_TRUE(note);
    EXPECT_FALSE(note->isModalNote());
    EXPECT_TRUE(note->hasIcon());
    EXPECT_EQ(note->text(), QString::fromUtf8("Chương trình đã thực hiện xong!"));
    EXPECT_TRUE(waitUntil([&] { return note.isNull(); }));
}

TEST_F(NoteTest, AKeyClosesIt) {
    m_prompter.ThongBao1(kDone, 0, 0);
    QPointer<FrmWait1> note = openNote();
    ASSERT_TRUE(note);
    QTest::keyClick(note, Qt::Key_A);
    EXPECT_TRUE(waitUntil([&] { return note.isNull(); }));
}

TEST_F(NoteTest, ARepeatOfAHeldKeyDoesNotCloseIt) {
    m_prompter.ThongBao1(kDone, 0, 0);
    QPointer<FrmWait1> note = openNote();
    ASSERT_TRUE(note);
    // The last argument marks the press as an auto-repeat, as sent while a key is held down. Such
    // a press must not close a note that has only just opened.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(note, &repeat);
    QApplication::processEvents();
    EXPECT_TRUE(note && note->isVisible());
}

TEST_F(NoteTest, AClickClosesIt) {
    m_prompter.ThongBao1(kDone, 400, 5000);
    QPointer<FrmWait1> note = openNote();
    ASSERT_TRUE(note);
    QTest::mouseClick(note, Qt::LeftButton, Qt::NoModifier, note->noteLayout().text.center());
    EXPECT_TRUE(waitUntil([&] { return note.isNull(); }));
}

struct DeactivationCase {
    int mode;
    int timeoutMs;
    bool staysOpen;
};

// NoteTest already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class NoteDeactivation : public NoteTest, public ::testing::WithParamInterface<DeactivationCase> {};

TEST_P(NoteDeactivation, OnlyANoteWithoutTimeOutVanishesWhenAnotherWindowIsActivated) {
    const DeactivationCase& c = GetParam();
    m_prompter.ThongBao1(kDone, c.mode, c.timeoutMs);
    QPointer<FrmWait1> note = openNote();
    ASSERT_TRUE(note);
    // A note that was never active cannot lose the activation, so the case waits for that before
    // opening the other window.
    ASSERT_TRUE(waitUntil([&] { return note && note->isActiveWindow(); }));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(waitUntil([&] { return other.isActiveWindow(); }));
    QApplication::processEvents();
    // Processing events may leave deleteLater() requests pending, so they are delivered explicitly
    // before the note is looked at.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(!note.isNull() && note->isVisible(), c.staysOpen);
}

// Mode 400 appears both with and without a time-out and ends differently, which shows that the
// time-out decides and not the mode.
INSTANTIATE_TEST_SUITE_P(Table, NoteDeactivation,
                         ::testing::Values(DeactivationCase{0, 0, false},
                                           DeactivationCase{400, 0, false},
                                           DeactivationCase{400, 5000, true}),
                         [](const auto& info) {
                             return "mode" + std::to_string(info.param.mode) + "_timeout" +
                                    std::to_string(info.param.timeoutMs);
                         });

// Where the window system never makes a note the active window (under X a note of a main window
// that a modal form blocks), losing the activation tells nothing: off screen it would be made
// active, so this keeps the news of its activation from it.
class NotesNeverActivated : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool activation = event->type() == QEvent::ActivationChange ||
                                event->type() == QEvent::WindowActivate;
        // Returning true stops the event before the note sees it. Other events, and those of other
        // widgets, pass through.
        return activation && qobject_cast<FrmWait1*>(watched) != nullptr;
    }
};

// A note without a time-out tells of work in progress: the next note or window of the program
// (a preview, a box) takes its place, so notes never pile up over the windows that follow. A note
// with a time-out stays for its time.
TEST_F(NoteTest, AWorkNoteGivesWayToTheNextNoteOrWindow) {
    NotesNeverActivated asUnderX;
    // On the application object the filter sees the events of every widget, including notes
    // created later. Qt drops it when the local object is destroyed.
    qApp->installEventFilter(&asUnderX);
    const std::string preparing = text::vni("Chöông trình ñang chuaån bò soá lieäu in ");
    m_prompter.ThongBao1(preparing, 400, 0);
    QPointer<FrmWait1> first = openNote();
    ASSERT_TRUE(first);
    // The same text and mode again: the second note must replace the first, not stand beside it.
    m_prompter.ThongBao1(preparing, 400, 0);
    EXPECT_TRUE(waitUntil([&] { return first.isNull(); }));
    QPointer<FrmWait1> second = openNote();
    ASSERT_TRUE(second);
    QWidget other;
    other.show();
    EXPECT_TRUE(waitUntil([&] { return second.isNull(); }));

    m_prompter.ThongBao1(kDone, 400, 5000);
    QPointer<FrmWait1> timed = openNote();
    ASSERT_TRUE(timed);
    QWidget later;
    later.show();
    // Gives the event loop time in which a wrong closing would happen; checking at once would
    // prove nothing.
    QTest::qWait(20);
    EXPECT_TRUE(timed && timed->isVisible());
}

TEST_F(NoteTest, ModalNoteHoldsItsCallerUntilAKey) {
    bool keySent = false;
    bool wasModal = false;
    whenModalShows([&](QWidget* modal) {
        // The object name makes sure that the modal window is the note and not a message box.
        wasModal = modal->objectName() == QLatin1String("frm_wait1");
        QTest::qWait(30);
        keySent = true;
        QTest::keyClick(modal, Qt::Key_Space);
    });
    m_prompter.ThongBao1(text::vni("Chöa nhaäp soá phieáu thu! "), 301);
    // True only if ThongBao1 ran its own event loop until the key came; a call that returned at
    // once would leave it false.
    EXPECT_TRUE(keySent);
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(openNote(), nullptr);
}

TEST_F(NoteTest, IsPlacedAtItsPositionInTheMainWindow) {
    QWidget mainWindow;
    mainWindow.resize(800, 600);
    mainWindow.move(40, 30);
    mainWindow.show();
    QtPrompter prompter(&mainWindow);
    prompter.ThongBao1(text::vni("Chöông trình ñang copy döï phoøng! "), 400, 1000, 205, 160);
    QPointer<FrmWait1> note = openNote();
    ASSERT_TRUE(note);
    // The last two arguments are an offset within the main window, so they are mapped to the
    // screen before the comparison.
    EXPECT_EQ(note->pos(), mainWindow.mapToGlobal(QPoint(205, 160)));
}

TEST(NoteLayout, TextStandsBesideTheIconAndTheFormFitsIt) {
    const NoteLayout withIcon = layoutNote(200, 16, QSize(32, 32));
    EXPECT_EQ(withIcon.icon, QRect(kNoteMargin, kNoteMargin, 32, 32));
    EXPECT_EQ(withIcon.text.left(), withIcon.icon.right() + 1 + kNoteMargin);
    // The icon is 32 high and the text 16, so (32 - 16) / 2 = 8 centres the text on the icon.
    EXPECT_EQ(withIcon.text.top(), kNoteMargin + 8);  // lower by half the difference
    EXPECT_EQ(withIcon.form.width(), 200 + kNoteMargin + 32 + 2 * kNoteMargin);
    EXPECT_EQ(withIcon.form.height(), withIcon.text.bottom() + 1 + kNoteMargin);

    // A default QSize is invalid and stands for no icon, which drops both the icon's width and the
    // margin beside it.
    const NoteLayout plain = layoutNote(200, 16, QSize());
    EXPECT_TRUE(plain.icon.isNull());
    EXPECT_EQ(plain.text, QRect(kNoteMargin, kNoteMargin, 200, 16));
    EXPECT_EQ(plain.form, QSize(200 + 2 * kNoteMargin, 16 + 2 * kNoteMargin));
}

}  // namespace
}  // namespace quvel::ui
