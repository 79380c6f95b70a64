/*
 * Writes the DBF tables that the start-up and menu tests read, and sets up the session that points
 * at them. Each table writer creates its file in the folder it is given, fills it and closes it.
 * The row helpers build on one another, subRow on barRow and barRow on padRow, and their rows are
 * what writeMenu takes. The gtest ASSERT macros return only from the helper they stand in, so a
 * calling test runs on after a failure here.
 */
#include "shell/start/start_fixture.h"

#include <gtest/gtest.h>

#include "data/menu_table.h"
#include "data/settings_table.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"

namespace quvel::testing {

namespace fs = std::filesystem;

void writeSettings(const fs::path& dataFolder, const SettingsValues& values) {
    auto created = table::Table::create(dataFolder / "BIENCHUNG.DBF", data::settingsLayout());
    ASSERT_TRUE(created) << created.message();
    table::Table& settings = **created;
    ASSERT_TRUE(settings.append());
    // The pairs hold pointers into values, so the texts are not copied on the way to the table.
    const std::pair<const char*, const std::string*> texts[] = {
        {"tencongty", &values.tencongty}, {"diachi", &values.diachi}, {"matkhau", &values.matkhau},
        {"matkhau2", &values.matkhau2},   {"thang", &values.thang},   {"nam", &values.nam},
    };
    for (const auto& [field, value] : texts)
        ASSERT_TRUE(settings.replace(field, std::string_view(*value))) << field;
    ASSERT_TRUE(settings.replace("ngaykhoaso", text::Decimal(values.ngaykhoaso)));
    ASSERT_TRUE(settings.close());
}

void createDemoDataSet(const fs::path& root, const std::string& password) {
    dataset::CreateOptions options;
    options.root = root;
    options.company = "Công ty TNHH Minh Họa";
    options.month = {5, 2007};
    options.password = password;
    options.secondPassword = "second";
    options.resources = dataset::builtInResources();
    const Status made = dataset::createDataSet(options);
    ASSERT_TRUE(made) << made.message();
}

shell::MenuRowSource padRow(int padnum, std::string_view prompt, int hotkey) {
    shell::MenuRowSource row;
    row.padnum = padnum;
    row.bar = text::tcvn3(prompt);
    row.hotkey = hotkey;
    return row;
}

shell::MenuRowSource barRow(int padnum, int barnum, std::string_view prompt,
                            std::string_view procedure, int hotkey) {
    shell::MenuRowSource row = padRow(padnum, prompt, hotkey);
    row.barnum = barnum;
    row.procedure = std::string(procedure);
    return row;
}

// The hotkey is left to barRow's default of 0; subbar is what marks the row as a submenu entry.
shell::MenuRowSource subRow(int padnum, int barnum, int barnum0, std::string_view prompt,
                            std::string_view procedure) {
    shell::MenuRowSource row = barRow(padnum, barnum, prompt, procedure);
    row.barnum0 = barnum0;
    row.subbar = true;
    return row;
}

void writeMenu(const fs::path& dataFolder, const std::vector<shell::MenuRowSource>& rows) {
    auto created = table::Table::create(dataFolder / "MENU.DBF", data::menuLayout());
    ASSERT_TRUE(created) << created.message();
    ASSERT_TRUE(shell::appendMenuRows(**created, rows));
    ASSERT_TRUE((*created)->close());
}

// m_temp is declared before m_root in the class, so the temporary folder exists when the root path
// is formed. The month 05/2007 matches the defaults of SettingsValues and the fixture's clock.
ShellFixture::ShellFixture() : m_root(m_temp / "ACC") {
    fs::create_directories(m_root / "DCODE");
    fs::create_directories(m_root / "DDATA1");
    shell::setFolders(session, m_root);
    session.m_tenct = text::tcvn3("PhÇn mÒm kÕ to¸n Visual Quvel 1.0");
    session._th = "05";
    session._nm = "2007";
}

}  // namespace quvel::testing
