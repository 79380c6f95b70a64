// Small data folders for the start-up and menu tests, built in code: a settings row with chosen
// particulars, a Menu table from rows written as the installed source writes them, a main frame
// that records the menu brackets, and a context that puts them together with a scripted user.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "shell/menu/menu_rows.h"
#include "shell/shell_context.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "support/recording_frame.h"

namespace quvel::testing {

// Values of the settings row; texts as stored (company VNI, password in its stored form).
struct SettingsValues {
    std::string tencongty;
    std::string diachi;
    std::string matkhau;
    std::string matkhau2;
    std::string thang = "05";
    std::string nam = "2007";
    int ngaykhoaso = 31;
};

void writeSettings(const std::filesystem::path& dataFolder, const SettingsValues& values);

// A data set as `quvel-dataset create` makes it under `root`: the company "Công ty TNHH Minh
// Họa", the working month 05/2007 and the login password `password`.
void createDemoDataSet(const std::filesystem::path& root, const std::string& password);

// Menu rows; prompts written as shown ("CËp nhËt"), as in menu.tsv.
shell::MenuRowSource padRow(int padnum, std::string_view prompt, int hotkey = 1);
shell::MenuRowSource barRow(int padnum, int barnum, std::string_view prompt,
                            std::string_view procedure, int hotkey = 0);
shell::MenuRowSource subRow(int padnum, int barnum, int barnum0, std::string_view prompt,
                            std::string_view procedure = "");
void writeMenu(const std::filesystem::path& dataFolder,
               const std::vector<shell::MenuRowSource>& rows);


// A program root in a temporary folder with its data folder, a session whose folders point
// there, and a context with a scripted user and a recording frame.
class ShellFixture {
  public:
    ShellFixture();

    const std::filesystem::path& root() const { return m_root; }
    const std::filesystem::path& data() const { return session.ddata1; }
    std::filesystem::path startupProgram() const { return m_root / "DCODE" / "quvel"; }

    shell::Session session;
    ScriptedPrompter prompter;
    RecordingFrame frame;
    shell::CommandRegistry registry;
    FixedClock clock{Date(2007, 5, 14)};
    shell::ShellContext context{session, prompter, frame, registry, clock};

  private:
    TempDir m_temp;
    std::filesystem::path m_root;
};

}  // namespace quvel::testing
