// The books' parameter dialogs on the one form, asked through the program's dialog service off
// screen: the service over a blank session, and the Esc every dialog cancels with.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "shell/dialogs/forms/dialog_form.h"
#include "shell/dialogs/forms/qt_dialog_service.h"
#include "shell/session.h"
#include "support/dialog_driver.h"
#include "support/scripted_prompter.h"

namespace quvel::testing {

struct AskedDialog : ::testing::Test {
    shell::Session session;
    ScriptedPrompter prompter;
    shell::LookupLists lists;
    shell::forms::QtDialogService dialogs{nullptr, session, prompter, lists};
};

inline void whenFormOpen(std::function<void(shell::forms::DialogForm&)> act) {
    whenDialogOpen<shell::forms::DialogForm>(std::move(act));
}

// Asks `values` (btv set) and presses Esc in the box `box`: the values given back, the dialog
// closed by the key.
template <class Values>
Values escapedFrom(shell::DialogService& dialogs, Values values, const char* box) {
    bool closed = false;
    whenFormOpen([&closed, box](shell::forms::DialogForm& form) {
        QTest::keyClick(child<QLineEdit>(form, box), Qt::Key_Escape);
        QCoreApplication::processEvents();
        closed = !form.isVisible();
        if (!closed) form.reject();
    });
    values.btv = true;
    Values answered = dialogs.ask(values);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(answered.btv);
    return answered;
}

}  // namespace quvel::testing
