#include "statements/forms/template_list_commands.h"

#include <QObject>
#include <QWidget>

#include "statements/forms/template_list_form.h"
#include "statements/template_reload_programs.h"

namespace quvel::statements::forms {

namespace {

class QtTemplateListView : public TemplateListView {
  public:
    explicit QtTemplateListView(shell::ProgramHost& host) : m_host(host) {}

    void showTemplateList(const TemplateKind& kind) override {
        showTemplateListWindow(m_host, kind);
    }

  private:
    shell::ProgramHost& m_host;
};

// The list view, a child of the main window so that it lives as long as it does.
struct TemplateListHolder : QObject {
    explicit TemplateListHolder(shell::ProgramHost& host) : QObject(host.mainWindow), list(host) {}
    QtTemplateListView list;
};

}  // namespace

void registerTemplateCommands(shell::ProgramHost& host) {
    auto* holder = new TemplateListHolder(host);
    registerTemplatePrograms(host, holder->list);
}

}  // namespace quvel::statements::forms
