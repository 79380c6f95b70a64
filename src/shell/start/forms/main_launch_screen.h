// Main, the launch screen that start-up shows after the login: the voucher lists, the
// catalogs, the checks and the multi-machine functions (shown only on the machine that holds
// the workstation catalog), and the report list, besides the buttons every launch screen has.
#pragma once

#include "shell/start/forms/launch_screen.h"

namespace quvel::shell::forms {

class ReportList;

// The workstation catalog; only the controlling machine of several has it.
inline constexpr std::string_view kWorkstationTable = "maydm.DBF";

class MainLaunchScreen : public LaunchScreen {
    Q_OBJECT

  public:
    MainLaunchScreen(ShellContext& context, MainWindow& mainWindow);

    ReportList* reportList() const { return m_reports; }

  private:
    ReportList* m_reports;
};

}  // namespace quvel::shell::forms
