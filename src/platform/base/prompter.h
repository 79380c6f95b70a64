// How plain procedures ask and tell the user: the message box (ThongBao), the transient note
// (ThongBao1), a confirmation and the progress form of a long run. The Qt layer implements it
// for the program, a scripted implementation for tests. Texts travel as their stored bytes:
// messages in VNI, titles in TCVN3.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quvel {

inline constexpr std::string_view kDefaultTitle = "Thong bao";

// Results of the message box.
inline constexpr int kAnswerYes = 1;    // "Dong y"
inline constexpr int kAnswerNo = 0;     // "Khong"
inline constexpr int kAnswerSkip = -1;  // "Bo qua"

// Mode of the message box: icon x 100 + default button x 10 + button set.
struct MessageBoxMode {
    enum class Icon { None, Stop, Question, Information, Information2, Printer };
    enum class Buttons { Ok, OkNo, OkSkip, OkNoSkip };

    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    int focused = 0;  // index of the focused button in the row, from 0

    static MessageBoxMode decode(int mode) {
        constexpr Icon kIcons[] = {Icon::None, Icon::Stop, Icon::Question, Icon::Information,
                                   Icon::Information2};
        constexpr Buttons kSets[] = {Buttons::Ok, Buttons::Ok, Buttons::OkNo, Buttons::OkSkip,
                                     Buttons::OkNoSkip};
        MessageBoxMode result;
        const int iconDigit = mode / 100;
        const int setDigit = mode % 10;
        if (iconDigit >= 1 && iconDigit <= 4) result.icon = kIcons[iconDigit];
        if (setDigit >= 1 && setDigit <= 4) result.buttons = kSets[setDigit];
        const int defaultDigit = (mode / 10) % 10;
        if (defaultDigit == 2 && result.buttons != Buttons::Ok) result.focused = 1;
        if (defaultDigit == 3 && result.buttons == Buttons::OkNoSkip) result.focused = 2;
        return result;
    }

    int buttonCount() const {
        if (buttons == Buttons::Ok) return 1;
        return buttons == Buttons::OkNoSkip ? 3 : 2;
    }
    // The row reads "Dong y", "Khong", "Bo qua" (set 3 without "Khong").
    int answerOf(int buttonIndex) const {
        if (buttonIndex <= 0) return kAnswerYes;
        if (buttons == Buttons::OkSkip) return kAnswerSkip;
        return buttonIndex == 1 ? kAnswerNo : kAnswerSkip;
    }
    int enterAnswer() const { return answerOf(focused); }
};

// The icon of a note: the hundreds of its mode, 1 to 5 (5 is the printer).
inline MessageBoxMode::Icon noteIcon(int mode) {
    if (mode / 100 == 5) return MessageBoxMode::Icon::Printer;
    return MessageBoxMode::decode(mode).icon;
}
// Units 1 make a note modal: the caller waits until it is gone.
inline bool noteIsModal(int mode) { return mode % 10 == 1; }

// The percentage a progress form shows for a position: position / (upper - lower) x 100,
// rounded half away from zero. The position is divided by the width of the range without taking
// the lower bound off first. An empty range shows 0 rather than dividing by zero.
inline long progressPercent(long position, long lower, long upper) {
    long long numerator = static_cast<long long>(position) * 100;
    long long denominator = static_cast<long long>(upper) - lower;
    if (denominator == 0) return 0;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const long long magnitude = numerator < 0 ? -numerator : numerator;
    const long long rounded = (magnitude * 2 + denominator) / (denominator * 2);
    return static_cast<long>(numerator < 0 ? -rounded : rounded);
}

// One open progress form, as its implementation sees it.
class ProgressView {
  public:
    virtual ~ProgressView() = default;  // the form is released
    virtual void setUpper(long upper) = 0;
    virtual void setPosition(long position) = 0;
    virtual void setMessage(std::string_view vniText) = 0;
};

// The progress form of a long run, released when this object goes out of scope (or at finish()),
// so every way out of the routine that opened it closes it.
class Progress {
  public:
    Progress() = default;  // shows nothing
    explicit Progress(std::unique_ptr<ProgressView> view) : m_view(std::move(view)) {}
    Progress(Progress&&) noexcept = default;
    Progress& operator=(Progress&&) noexcept = default;
    ~Progress() = default;

    bool isOpen() const { return m_view != nullptr; }
    // The number of steps of the walk; 100 until set. New bounds count from the next step.
    void setUpper(long upper) {
        if (m_view) m_view->setUpper(upper);
    }
    // One record visited: its running number, then a message such as "... : " + key.
    void step(long position, std::string_view vniMessage) {
        setPosition(position);
        setMessage(vniMessage);
    }
    void setPosition(long position) {
        if (m_view) m_view->setPosition(position);
    }
    void setMessage(std::string_view vniText) {
        if (m_view) m_view->setMessage(vniText);
    }
    void finish() { m_view.reset(); }

  private:
    std::unique_ptr<ProgressView> m_view;
};

class Prompter {
  public:
    virtual ~Prompter() = default;

    // The modal message box; returns 1, 0 or -1 for the button chosen. `title` is TCVN3.
    int ThongBao(std::string_view vniText, std::string_view title = kDefaultTitle, int mode = 1) {
        return showMessageBox(vniText, title, mode);
    }
    // The transient note. Units 1 of the mode make it modal; a time-out of 0 means none; x and y
    // both 0 centre it, else they place its top left corner in the main window.
    void ThongBao1(std::string_view vniText, int mode = 0, int timeoutMs = 0, int x = 0,
                   int y = 0) {
        showNote(vniText, mode, timeoutMs < 0 ? 0 : timeoutMs, x, y);
    }
    // The question of every confirmation: mode 222, "Khong" focused; true only for "Dong y".
    bool confirm(std::string_view vniText, std::string_view title = kDefaultTitle) {
        return ThongBao(vniText, title, 222) == kAnswerYes;
    }
    // Opens the progress form (0 per cent, empty message) with the given upper bound.
    Progress startProgress(long upper = 100) {
        Progress progress(openProgress());
        progress.setUpper(upper);
        return progress;
    }

  protected:
    virtual int showMessageBox(std::string_view vniText, std::string_view title, int mode) = 0;
    virtual void showNote(std::string_view vniText, int mode, int timeoutMs, int x, int y) = 0;
    virtual std::unique_ptr<ProgressView> openProgress() = 0;
};

}  // namespace quvel
