// What the tests of the fixed-asset forms share: a small data folder for May 2007 with a program
// host over the main window's key levels, and the steps that drive the lists and forms off
// screen.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/base/clock.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/key_levels.h"
#include "shell/catalog/catalog_fixture.h"
#include "shell/catalog/forms/catalog_list.h"
#include "support/recording_frame.h"
#include "support/test_program_host.h"

namespace quvel::fixedassets::forms::testing {

// Runs `action` on a catalog list once one is up and active over the window that opened it.
// Gives the poll, which goes once it has run.
inline QPointer<QTimer> whenListShows(std::function<void(shell::forms::CatalogList*)> action) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        auto* list = qobject_cast<shell::forms::CatalogList*>(QApplication::activeModalWidget());
        if (!list || !list->isVisible() || !list->isActiveWindow()) return;
        poll->stop();
        poll->deleteLater();
        action(list);
    });
    poll->start();
    return poll;
}

inline QLineEdit* box(QWidget* form, const char* name) {
    return form->findChild<QLineEdit*>(QString::fromLatin1(name));
}
inline void clickOk(QWidget* form) { form->findChild<ui::CmgNhanHuy*>()->command1()->click(); }
inline void clickCancel(QWidget* form) { form->findChild<ui::CmgNhanHuy*>()->command2()->click(); }
inline ui::BrowseGrid* gridOf(QWidget* list) { return list->findChild<ui::BrowseGrid*>(); }

class AssetFormsFixture : public shell::testing::CatalogFixture {
  protected:
    void SetUp() override {
        CatalogFixture::SetUp();
        m_session.ddata1 = m_dir.path();
        m_session._th = "05";
        m_session._nm = "2007";
    }

    shell::Session m_session;
    quvel::testing::RecordingFrame m_frame;
    shell::CommandRegistry m_registry;
    FixedClock m_clock{Date()};
    shell::ShellContext m_context{m_session, m_prompter, m_frame, m_registry, m_clock};
    ui::KeyLevels m_keys;
    quvel::testing::TestProgramHost m_hosted{m_context, &m_keys};
    shell::ProgramHost& m_host = m_hosted.host;
};

}  // namespace quvel::fixedassets::forms::testing
