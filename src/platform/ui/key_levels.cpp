/*
 * Keeps a stack of key tables and offers each key to the topmost one only; the tables below wait
 * until it is popped. push() returns a KeyLevel, a handle that changes or removes its table by id,
 * so levels may be released in any order. Keys come in through the application's event filter or
 * through press() and post(), and each command found is carried out by run().
 */
#include "platform/ui/key_levels.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QtDebug>
#include <algorithm>
#include <exception>

namespace quvel::ui {

namespace {

// Return and keypad Enter share one code, so a binding for either answers both. Tables are written
// and searched through this function alone.
int keyCode(QKeyCombination key) {
    if (key.key() == Qt::Key_Enter)
        key = QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier, Qt::Key_Return);
    return key.toCombined();
}

QKeyCombination eventKey(const QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return QKeyCombination(modifiers, static_cast<Qt::Key>(event->key()));
}

}  // namespace

// The source is left without a level, so a later release() through it does nothing.
KeyLevel::KeyLevel(KeyLevel&& other) noexcept
    : m_levels(std::exchange(other.m_levels, nullptr)), m_id(std::exchange(other.m_id, 0)) {}

KeyLevel& KeyLevel::operator=(KeyLevel&& other) noexcept {
    if (this != &other) {
        // The level held so far is popped first, or it would stay on the stack with no handle to
        // remove it.
        release();
        m_levels = std::exchange(other.m_levels, nullptr);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

void KeyLevel::bind(QKeyCombination key, KeyCommand command) {
    if (!m_levels) return;
    // The level is looked up on each call, since its address changes as the stack grows or
    // shrinks. A level already popped is ignored, and a key already bound gets the new command.
    if (auto* level = m_levels->find(m_id)) level->commands[keyCode(key)] = std::move(command);
}

void KeyLevel::unbind(QKeyCombination key) {
    if (!m_levels) return;
    if (auto* level = m_levels->find(m_id)) level->commands.erase(keyCode(key));
}

bool KeyLevel::isCurrent() const {
    return m_levels && !m_levels->m_levels.empty() && m_levels->m_levels.back().id == m_id;
}

void KeyLevel::release() {
    if (m_levels) m_levels->pop(m_id);
    m_levels = nullptr;
    m_id = 0;
}

KeyLevels::KeyLevels(QObject* parent) : QObject(parent) {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

KeyLevels::~KeyLevels() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

KeyLevel KeyLevels::push(QWidget* window, KeyBindings bindings) {
    Level level;
    level.id = m_nextId++;
    // The choice of any window is kept apart from the pointer: a level bound to a window whose
    // pointer is null matches nothing, rather than everything.
    level.anyWindow = window == nullptr;
    level.window = window;
    // When two bindings come to the same code, such as Return and Enter, the later one wins.
    for (auto& [key, command] : bindings) level.commands[keyCode(key)] = std::move(command);
    m_levels.push_back(std::move(level));
    return KeyLevel(this, m_levels.back().id);
}

KeyLevels::Level* KeyLevels::find(int id) {
    auto it = std::find_if(m_levels.begin(), m_levels.end(),
                           [id](const Level& level) { return level.id == id; });
    return it == m_levels.end() ? nullptr : &*it;
}

void KeyLevels::pop(int id) {
    std::erase_if(m_levels, [id](const Level& level) { return level.id == id; });
}

// A key the top level lacks gives null without a look further down. A bound level takes keys sent
// to its window or to a widget inside it.
const KeyCommand* KeyLevels::topCommand(QKeyCombination key, QObject* receiver) const {
    if (m_levels.empty()) return nullptr;
    const Level& top = m_levels.back();
    if (!top.anyWindow) {
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!top.window || !widget || widget->window() != top.window) return nullptr;
    }
    auto it = top.commands.find(keyCode(key));
    return it == top.commands.end() ? nullptr : &it->second;
}

// A command may rebind its own key or pop its level, so it runs from a copy.
void KeyLevels::run(KeyCommand command) {
    // An empty command does nothing, yet its key still counts as handled, in press() and in the
    // filter.
    if (!command) return;
    // Exceptions end here, as they must not travel through Qt's event delivery.
    try {
        command();
    } catch (const std::exception& error) {
        qWarning() << "key command failed:" << error.what();
    } catch (...) {
        qWarning() << "key command failed";
    }
}

// Looks at the top level whatever its window, and returns true even when the command failed.
bool KeyLevels::press(QKeyCombination key) {
    if (m_levels.empty()) return false;
    auto it = m_levels.back().commands.find(keyCode(key));
    if (it == m_levels.back().commands.end()) return false;
    run(it->second);
    return true;
}

void KeyLevels::post(QKeyCombination key) {
    if (m_levels.empty()) return;
    // The id ties the key to the level on top now: if another level is pushed, or this one popped,
    // before the event loop runs the call, the key is dropped.
    const int id = m_levels.back().id;
    QMetaObject::invokeMethod(
        this,
        [this, id, key] {
            if (!m_levels.empty() && m_levels.back().id == id) press(key);
        },
        Qt::QueuedConnection);
}

bool KeyLevels::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    // Qt passes a key to the native window object before the widget; skipping the first keeps a
    // command from running twice.
    if (!watched->isWidgetType()) return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const KeyCommand* command = topCommand(eventKey(keyEvent), watched);
    if (!command) return false;
    // Accepting the override makes Qt send the key again as a KeyPress, and the command runs then.
    if (event->type() == QEvent::ShortcutOverride) {  // the key is ours, not a shortcut's
        event->accept();
        return true;
    }
    // Repeats of a held key are swallowed without running the command again.
    if (!keyEvent->isAutoRepeat()) run(*command);
    return true;
}

}  // namespace quvel::ui
