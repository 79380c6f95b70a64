// Levels of function keys. A list or form that opens over another pushes a level with its own
// bindings; the bindings of every level below are suspended until it is popped, so the keys of
// a voucher list, of its line list and of a line form never act at the same time. A key runs
// only the command of the level on top, and a held key's repeats run nothing.
#pragma once

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace quvel::ui {

using KeyCommand = std::function<void()>;
using KeyBindings = std::vector<std::pair<QKeyCombination, KeyCommand>>;

class KeyLevels;

// One pushed level; it is popped when this handle is destroyed or released.
class KeyLevel {
  public:
    KeyLevel() = default;
    KeyLevel(KeyLevel&& other) noexcept;
    KeyLevel& operator=(KeyLevel&& other) noexcept;
    KeyLevel(const KeyLevel&) = delete;
    KeyLevel& operator=(const KeyLevel&) = delete;
    ~KeyLevel() { release(); }

    // Binds or rebinds a key on this level (also while a level above suspends it).
    void bind(QKeyCombination key, KeyCommand command);
    void unbind(QKeyCombination key);
    bool isCurrent() const;
    void release();

  private:
    friend class KeyLevels;
    KeyLevel(KeyLevels* levels, int id) : m_levels(levels), m_id(id) {}
    QPointer<KeyLevels> m_levels;
    int m_id = 0;
};

class KeyLevels : public QObject {
    Q_OBJECT

  public:
    // Watches the key presses of the whole application while it lives.
    explicit KeyLevels(QObject* parent = nullptr);
    ~KeyLevels() override;

    // A level whose keys act in `window` (any window when null). Enter and the keypad's Enter
    // are one key.
    [[nodiscard]] KeyLevel push(QWidget* window, KeyBindings bindings = {});
    // A level without bindings: everything below is suspended while it lives.
    [[nodiscard]] KeyLevel suspend() { return push(nullptr); }
    int depth() const { return static_cast<int>(m_levels.size()); }

    // Runs the top level's command for `key` now; false when it has none.
    bool press(QKeyCombination key);
    // Runs it once the current event has been handled, and only if the same level is still on
    // top then: a key queued under a level that has since been covered or closed is dropped.
    void post(QKeyCombination key);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class KeyLevel;
    struct Level {
        int id = 0;
        bool anyWindow = true;
        QPointer<QWidget> window;
        std::map<int, KeyCommand> commands;
    };

    Level* find(int id);
    void pop(int id);
    const KeyCommand* topCommand(QKeyCombination key, QObject* receiver) const;
    static void run(KeyCommand command);

    std::vector<Level> m_levels;
    int m_nextId = 1;
};

}  // namespace quvel::ui
