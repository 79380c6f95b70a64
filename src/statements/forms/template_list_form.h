// The read-only list of a reloaded statement template (CDKT_DanhMuc_Browse to
// NSNN_DanhMuc_Browse, list mode "0"): the catalog list window over the template's table in
// table order from its first row, the grid grdBrowse with the row highlight, the kind's title
// and columns, no adding, editing or deleting; styled with PreBrowse and open until the user
// closes it. The program's template reload ends on it through QtTemplateListView.
#pragma once

#include "shell/program_host.h"
#include "statements/template_reload_dialogs.h"
#include "statements/template_reload_kind.h"

namespace quvel::statements::forms {

// Requires: host.mainWindow and host.keys are set. A table that cannot be opened is shown as a
// failure instead.
void showTemplateListWindow(const shell::ProgramHost& host, const TemplateKind& kind);

// The reloaded template's list as the program shows it: the window above over the host's main
// window.
// Requires: `host` outlives the view; host.mainWindow and host.keys are set when it shows.
class QtTemplateListView : public TemplateListView {
  public:
    explicit QtTemplateListView(const shell::ProgramHost& host) : m_host(host) {}

    void showTemplateList(const TemplateKind& kind) override { showTemplateListWindow(m_host, kind); }

  private:
    const shell::ProgramHost& m_host;
};

}  // namespace quvel::statements::forms
