// What the stock catalogs' forms tests share: the widgets of a catalog list and its add/edit form
// as the tests reach them (a box by its variable, the list's grid, the OK/Cancel pair, a focus
// move as Tab makes it), and a fixture with the installed month of March 2024 and a host with
// the main window's key levels over a scripted prompter.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "data/period.h"
#include "platform/base/clock.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/key_levels.h"
#include "support/recording_frame.h"
#include "support/scripted_prompter.h"
#include "support/test_program_host.h"
#include "support/voucher_month.h"

namespace quvel::stock::forms {

namespace widgets {

inline QLineEdit* box(QWidget* form, const char* name) {
    return form->findChild<QLineEdit*>(QString::fromLatin1(name));
}
inline ui::BrowseGrid* grid(QWidget* list) { return list->findChild<ui::BrowseGrid*>(); }
inline void clickOk(QWidget* form) { form->findChild<ui::CmgNhanHuy*>()->command1()->click(); }
inline void clickCancel(QWidget* form) { form->findChild<ui::CmgNhanHuy*>()->command2()->click(); }
// Moves the focus from one box of an active form to another, as Tab would.
inline void moveFocus(QWidget* form, QWidget* to) {
    QApplication::setActiveWindow(form);
    to->setFocus();
    QTest::qWait(20);
}

}  // namespace widgets

class CatalogFormsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        m_session.ddata1 = m_month.dataFolder();
        m_session._th = "03";
        m_session._nm = "2024";
    }

    testing::VoucherMonth m_month{data::Period{3, 2024}};
    testing::ScriptedPrompter m_prompter;
    shell::Session m_session;
    testing::RecordingFrame m_frame;
    shell::CommandRegistry m_registry;
    FixedClock m_clock{Date()};
    shell::ShellContext m_context{m_session, m_prompter, m_frame, m_registry, m_clock};
    ui::KeyLevels m_keys;
    testing::TestProgramHost m_hosted{m_context, &m_keys};
    shell::ProgramHost& m_host = m_hosted.host;
};

}  // namespace quvel::stock::forms
