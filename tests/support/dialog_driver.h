// Driving a modal dialog from a test, offscreen: act on it once it is open (the program's own
// exec() keeps running the event loop), find its boxes by their object names, and type or leave
// a box as the keyboard would.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/text/codec.h"
#include "platform/ui/screen_text.h"

namespace quvel::testing {

// Runs `act` on the modal dialog of type Dialog as soon as the event loop shows it.
template <class Dialog>
void whenDialogOpen(std::function<void(Dialog&)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QApplication::setActiveWindow(dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        act(*dialog);
    });
}

template <class Widget>
Widget* child(QWidget& dialog, const char* name) {
    auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The choice a drop-down list shows.
inline std::string shownChoice(QWidget& dialog, const char* list) {
    auto* combo = child<QComboBox>(dialog, list);
    return combo ? combo->currentText().toStdString() : std::string();
}

// What a read-only name or word box shows, as stored (VNI) bytes.
inline std::string shownBytes(QWidget& dialog, const char* box) {
    auto* side = child<QLineEdit>(dialog, box);
    return side ? ui::storedText(text::Code::Vni, side->text()) : std::string();
}

// Tab out of the box, so its leaving rules run.
inline void leave(QWidget* widget) {
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

// Types `keys` over the whole text of the box.
inline void retype(QComboBox* list, const char* keys) {
    list->setFocus();
    list->lineEdit()->selectAll();
    QTest::keyClicks(list, keys);
}

inline void retype(QLineEdit* box, const char* keys) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, keys);
}

}  // namespace quvel::testing
