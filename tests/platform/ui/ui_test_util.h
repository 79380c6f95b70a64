// Small helpers of the widget tests: waiting for a condition while events run, and acting on
// the modal form that a call under test is about to open.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace quvel::ui::testing {

inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 2000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QTest::qWait(5);
    }
    return true;
}

// Runs `action` on the modal widget once it is up and active (the call that opens it is still
// waiting). Gives the poll, which goes once it has run: a test that expects no modal deletes it.
inline QPointer<QTimer> whenModalShows(std::function<void(QWidget*)> action) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || !modal->isActiveWindow()) return;
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start();
    return poll;
}

// The visible window of type T, or null.
template <class T>
T* visibleWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(window); found && found->isVisible()) return found;
    return nullptr;
}

// The widget that has the keyboard focus in `window`, or the window itself.
inline QWidget* keyTarget(QWidget* window) {
    QWidget* focus = window->focusWidget();
    return focus ? focus : window;
}

}  // namespace quvel::ui::testing
