/*
 * Runs the whole program, from login to exit, against a demo data set in a temporary folder.
 * runProgram does not return until the program has ended, so each test hands over a list of steps
 * beforehand, and a timer plays them from inside the program's own event loops. The steps type
 * passwords, answer message boxes, and press menu entries or close windows. Afterwards the test
 * compares the exit code, the collected box texts and what was written to the error stream.
 */
#include "shell/main/forms/program.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <sstream>

#include "data/settings_table.h"
#include "platform/table/table.h"
#include "platform/ui/frm_thong_bao1.h"
#include "platform/ui/ui_test_util.h"
#include "shell/start/forms/main_launch_screen.h"
#include "shell/start/forms/main_window.h"
#include "shell/start/forms/mat_khau_form.h"
#include "shell/menu/forms/menu_bar.h"
#include "shell/start/forms/second_launch_screen.h"
#include "shell/main/forms/shell_commands.h"
#include "shell/start/start_fixture.h"
#include "support/temp_dir.h"

namespace quvel::shell::forms {
namespace {

namespace fs = std::filesystem;
using ui::FrmThongBao1;
using ui::testing::visibleWindow;

QString utf8(const char* text) { return QString::fromUtf8(text); }

// Acts on the program's windows while runProgram waits in them: each step runs once its
// condition holds. When the steps do not finish in time the test fails and every window is
// closed until the program has ended.
class Script : public QObject {
  public:
    // The condition is asked again on each tick until it holds; the action then runs once.
    struct Step {
        std::function<bool()> ready;
        std::function<void()> act;
    };

    // The clock starts with the script, so the time limit covers all steps together and not each
    // one. Ticks arrive only while an event loop runs, and a dialog's nested loop serves as well
    // as the main one.
    explicit Script(std::vector<Step> steps) : m_steps(std::move(steps)) {
        m_clock.start();
        connect(&m_timer, &QTimer::timeout, this, &Script::tick);
        m_timer.start(10);
    }
    bool done() const { return m_next == m_steps.size(); }

  private:
    void tick() {
        if (m_clock.elapsed() > 20000) {
            // Ticks go on after the limit, so the flag keeps the failure from being reported again
            // and again.
            if (!m_failed) ADD_FAILURE() << "step " << m_next << " of the script never came";
            m_failed = true;
            // Repeated on every later tick, because closing one window can let the program open
            // the next.
            takeDown();
            return;
        }
        // At most one step starts per tick, which lets the program react before the next condition
        // is asked.
        if (done() || !m_steps[m_next].ready()) return;
        // The index moves on before the action runs. An action may open a dialog with its own
        // event loop, where the timer ticks again; with the old index that tick would start the
        // same step a second time.
        auto act = m_steps[m_next++].act;
        act();
    }
    // Ends each visible window in the way it accepts. The message box is looked for before the
    // general dialog case, so it is left by its button, and the main window has its close box
    // enabled before it is asked to close.
    static void takeDown() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) continue;
            if (auto* box = qobject_cast<FrmThongBao1*>(window))
                box->button(0)->click();
            else if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->done(QDialog::Rejected);
            else if (auto* main = qobject_cast<MainWindow*>(window)) {
                main->setCloseBoxEnabled(true);
                main->close();
            }
        }
    }

    std::vector<Step> m_steps;
    // Index of the step being waited for; it equals the number of steps once all have started.
    size_t m_next = 0;
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_failed = false;
};

// Builds the usual condition of a step: a window of type T is visible.
template <class T>
std::function<bool()> shows() {
    return [] { return visibleWindow<T>() != nullptr; };
}

class ProgramTest : public ::testing::Test {
  protected:
    // Every test gets a data set of its own, so the password check and spoiled tables in one
    // cannot affect another. The second argument is the password the login steps must type.
    ProgramTest() {
        m_root = m_temp / "root";
        testing::createDemoDataSet(m_root, "quvel2007");
    }
    fs::path data() const { return m_root / "DDATA1"; }

    // The script has to exist before runProgram is called, as the call blocks. A program that ends
    // before its last step has started fails here, even when the exit code is the expected one.
    int run(std::vector<Script::Step> steps) {
        Script script(std::move(steps));
        const int result =
            runProgram(m_root / "DCODE" / "quvel", registerShellCommands, m_clock, m_err);
        EXPECT_TRUE(script.done());
        return result;
    }

    // A step that types a password into the login form and presses Enter.
    static Script::Step login(const char* password) {
        // Only the pointer is captured, which is enough for the string literals passed in.
        return {shows<MatKhauForm>(), [password] {
                    auto* form = visibleWindow<MatKhauForm>();
                    QTest::keyClicks(form->entry(), password);
                    QTest::keyClick(form->entry(), Qt::Key_Return);
                }};
    }
    // A step that reads the message box and presses its first button.
    Script::Step answerBox() {
        return {shows<FrmThongBao1>(), [this] {
                    auto* box = visibleWindow<FrmThongBao1>();
                    // The text is read before the button is pressed, since the press ends the box.
                    m_boxes.push_back(box->textLabel()->text());
                    box->button(0)->click();
                }};
    }

    testing::TempDir m_temp;
    fs::path m_root;
    // A fixed date keeps the runs independent of the day they are made on.
    FixedClock m_clock{Date(2007, 5, 14)};
    std::ostringstream m_err;
    QStringList m_boxes;
};

TEST_F(ProgramTest, TheRightPasswordShowsTheLaunchScreenOverTheMainWindow) {
    QString mainCaption, loginCaption, launchCaption;
    int pads = 0;
    // The first step only reads captions and leaves the login form open, so the login step finds
    // the same form. The third waits until the launch screen is active, not merely visible, and
    // then leaves through the menu's exit bar.
    const int result = run({
        {shows<MatKhauForm>(),
         [&] {
             loginCaption = visibleWindow<MatKhauForm>()->windowTitle();
             mainCaption = visibleWindow<MainWindow>()->windowTitle();
         }},
        login("quvel2007"),
        {[] {
             auto* screen = visibleWindow<MainLaunchScreen>();
             return screen && screen->isActiveWindow();
         },
         [&] {
             launchCaption = visibleWindow<MainLaunchScreen>()->windowTitle();
             auto* window = visibleWindow<MainWindow>();
             pads = static_cast<int>(window->menuBar()->actions().size());
             window->findChild<MenuBar*>()->exitBar()->trigger();
         }},
    });
    EXPECT_EQ(result, kExitEnded);
    EXPECT_EQ(loginCaption, utf8("Mật khẩu vào chương trình"));
    EXPECT_EQ(mainCaption, utf8("Phần mềm kế toán Visual Quvel 1.0- Tháng đang làm việc:05/2007"));
    EXPECT_EQ(launchCaption, utf8("Phần mềm kế toán Visual Quvel 1.0 - Công ty TNHH Minh Họa"));
    EXPECT_EQ(pads, 8);
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_EQ(m_err.str(), "");
}

TEST_F(ProgramTest, ThreeWrongPasswordsEndTheProgram) {
    // The second try is the beginning of the right password and the third is the right one with a
    // character added, so neither a shorter nor a longer text passes. The first two boxes ask for
    // another try; the last one ends the program.
    const int result = run({login("wrong1"), answerBox(), login("quvel"), answerBox(),
                            login("quvel20077"), answerBox()});
    EXPECT_EQ(result, kExitNotStarted);
    EXPECT_EQ(m_boxes, (QStringList{utf8("Mật khẩu không chính xác, xin hãy nhập lại"),
                                    utf8("Mật khẩu không chính xác, xin hãy nhập lại"),
                                    utf8("Xin lỗi, mật khẩu không chính xác!")}));
    EXPECT_EQ(visibleWindow<MainLaunchScreen>(), nullptr);
}

TEST_F(ProgramTest, AfterTheLaunchScreenTheMenuBarAloneRunsUntilItsExitBar) {
    bool mainStayed = false;
    const int result = run({
        login("quvel2007"),
        {shows<MainLaunchScreen>(),
         [] { visibleWindow<MainLaunchScreen>()->button(QStringLiteral("cmdThoat"))->click(); }},
        {[] { return visibleWindow<MainLaunchScreen>() == nullptr; },
         [&] {
             auto* window = visibleWindow<MainWindow>();
             mainStayed = window != nullptr;
             // The check on window lets a missing main window show up as a failed expectation
             // below and not as a crash inside the step.
             if (window) window->findChild<MenuBar*>()->exitBar()->trigger();
         }},
    });
    EXPECT_EQ(result, kExitEnded);
    EXPECT_TRUE(mainStayed);
}

TEST_F(ProgramTest, ClosingTheMainWindowWhileTheLaunchScreenIsActiveEndsTheProgram) {
    const int result = run({
        login("quvel2007"),
        {[] {
             auto* screen = visibleWindow<MainLaunchScreen>();
             return screen && screen->isActiveWindow();
         },
         [] { visibleWindow<MainWindow>()->close(); }},
    });
    EXPECT_EQ(result, kExitEnded);
}

// The installed menu's bar opens the second launch screen over Main; the program's end, by the
// exit bar or the main window's close box, closes both screens.
TEST_F(ProgramTest, TheProgramsEndClosesTheSecondLaunchScreenOpenedFromTheMenu) {
    // Both ways out are run in turn on the same data set, each with a new login.
    const std::function<void()> endings[] = {
        [] { visibleWindow<MainWindow>()->findChild<MenuBar*>()->exitBar()->trigger(); },
        [] { visibleWindow<MainWindow>()->close(); },
    };
    for (size_t i = 0; i < std::size(endings); ++i) {
        SCOPED_TRACE(i == 0 ? "the exit bar" : "the main window's close box");
        const auto& end = endings[i];
        bool opened = false;
        const int result = run({
            login("quvel2007"),
            {[] {
                 auto* screen = visibleWindow<MainLaunchScreen>();
                 return screen && screen->isActiveWindow();
             },
             [] { visibleWindow<MainWindow>()->findChild<MenuBar*>()->tableBar(4, 9)->trigger(); }},
            {[] {
                 auto* screen = visibleWindow<SecondLaunchScreen>();
                 return screen && screen->isActiveWindow();
             },
             [&] {
                 // Set before the ending runs, so the test can tell that the second screen was
                 // really open and did not simply never appear.
                 opened = true;
                 end();
             }},
        });
        EXPECT_EQ(result, kExitEnded);
        EXPECT_TRUE(opened);
        EXPECT_EQ(visibleWindow<SecondLaunchScreen>(), nullptr);
        EXPECT_EQ(visibleWindow<MainLaunchScreen>(), nullptr);
    }
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(ProgramTest, ASecondProgramOnTheSameDataFolderIsRefused) {
    // The lock is held by this variable until the test returns, so the program finds the folder
    // taken. It shows one box and never reaches the login.
    auto first = table::FolderLock::acquire(data());
    ASSERT_TRUE(first);
    const int result = run({answerBox()});
    EXPECT_EQ(result, kExitNotStarted);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes[0].startsWith(utf8("Chương trình đang chạy trên thư mục dữ liệu này.")))
        << m_boxes[0].toStdString();
    EXPECT_NE(m_err.str().find("another copy"), std::string::npos) << m_err.str();
}

TEST_F(ProgramTest, SilentEndsWriteTheirReasonOnTheStandardError) {
    // The text in what also names the folder that holds the unspoiled copy.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"no settings table", [](const fs::path& d) { fs::remove(d / "BIENCHUNG.DBF"); },
         "no settings table"},
        {"empty stored password",
         [](const fs::path& d) {
             auto settings = table::Table::open(table::resolveTableFile(d, "BienChung.dbf"),
                                                nullptr, table::OpenMode::ReadWrite);
             ASSERT_TRUE(settings);
             (*settings)->goTop();
             // Three blanks count as no password at all.
             ASSERT_TRUE((*settings)->replace("matkhau", "   "));
         },
         "no login password"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = data();
        fs::path copy = m_temp / c.what;
        // The copy is made before the folder is spoiled and takes its place at the end of the
        // round, so the second case starts from whole data again.
        fs::copy(folder, copy, fs::copy_options::recursive);
        c.spoil(folder);
        bool loginShown = false;
        // Empties the stream, or the first case's line would be counted in the second.
        m_err.str("");
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // Once seen, a window stays recorded, even if it has gone by the next poll.
            loginShown =
                loginShown || visibleWindow<MatKhauForm>() || visibleWindow<FrmThongBao1>();
        });
        watch.start(5);
        // With no steps the script is done from the start; only its time limit still matters,
        // should a window hold the program.
        const int result = run({});
        EXPECT_EQ(result, kExitNotStarted);
        EXPECT_FALSE(loginShown);
        const std::string err = m_err.str();
        EXPECT_NE(err.find(c.reason), std::string::npos) << err;
        // Exactly one line break means the reason was written once and nothing else with it.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        fs::remove_all(folder);
        fs::rename(copy, folder);
    }
}

}  // namespace
}  // namespace quvel::shell::forms
