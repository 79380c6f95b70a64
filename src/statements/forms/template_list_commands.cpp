#include "statements/forms/template_list_commands.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "statements/forms/mau_bctc_form.h"
#include "statements/forms/template_list_form.h"
#include "statements/template_reload_programs.h"

namespace quvel::statements::forms {

namespace {

class QtTemplateReloadDialogs : public TemplateReloadDialogs {
  public:
    explicit QtTemplateReloadDialogs(shell::ProgramHost& host) : m_host(host) {}

    MauBctc mau_bctc(MauBctc values) override {
        MauBctcForm form(m_host.mainWindow, values);
        form.exec();
        return form.values(values);
    }
    void showTemplateList(const TemplateKind& kind) override {
        showTemplateListWindow(m_host, kind);
    }

  private:
    shell::ProgramHost& m_host;
};

// The Qt dialogs, a child of the main window so that they live as long as it does.
struct TemplateDialogsHolder : QObject {
    explicit TemplateDialogsHolder(shell::ProgramHost& host)
        : QObject(host.mainWindow), dialogs(host) {}
    QtTemplateReloadDialogs dialogs;
};

}  // namespace

void registerTemplateCommands(shell::ProgramHost& host) {
    auto* holder = new TemplateDialogsHolder(host);
    registerTemplatePrograms(host, holder->dialogs);
}

}  // namespace quvel::statements::forms
