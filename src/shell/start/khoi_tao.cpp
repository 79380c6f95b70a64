/*
 * Builds the session that the program starts with. The folders come from the start-up program's
 * path, the company data, passwords and working month from the first row of the settings table,
 * and the display values from constants. A missing table, a failed open or an unsuitable password
 * field ends it early with a reason; only the failed open also sets tellUser.
 */
#include "shell/start/khoi_tao.h"

#include "data/settings_table.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::shell {

namespace {

constexpr std::string_view kBrowseFont = "Vni-times";
constexpr int kBrowseFontSize = 11;

StartupOutcome ended(std::string reason, bool tellUser = false) {
    StartupOutcome outcome;
    outcome.reason = std::move(reason);
    outcome.tellUser = tellUser;
    return outcome;
}

bool isTextField(const table::Table& table, std::string_view name) {
    const int index = table.fieldIndex(name);
    // The index is negative for a missing field, so that counts as not being text.
    return index >= 0 && table.fields()[index].type == table::FieldType::Character;
}

// The trimmed text of a field of the first row; blank when the table has no row.
std::string firstRowText(const table::Table& table, std::string_view field) {
    if (table.eof()) return {};
    return text::trimmed(table.getString(field));
}

std::string twoDigitMonth(std::string month) {
    // "3" becomes "03"; "12" and an empty month stay as they are.
    if (month.size() == 1) month.insert(month.begin(), '0');
    return month;
}

}  // namespace

BrowseWindow browseWindow0(ScreenCells mainWindow) {
    return {
        0, 0, mainWindow.rows, mainWindow.columns + 21, std::string(kBrowseFont), kBrowseFontSize};
}

// For 40 rows and 120 columns this gives 30 and 140, where browseWindow0 gives 40 and 141.
BrowseWindow browseWindow(ScreenCells mainWindow) {
    return {1,
            4,
            mainWindow.rows - 10,
            mainWindow.columns + 20,
            std::string(kBrowseFont),
            kBrowseFontSize};
}

StartupOutcome KhoiTao(const std::filesystem::path& startupProgram, ScreenCells mainWindow) {
    Session session;
    setFolders(session, rootOf(startupProgram));

    if (!table::tableExists(session.ddata1, kSettingsTableFile))
        return ended("no settings table " + std::string(kSettingsTableFile) + " in " +
                     session.ddata1.string());
    const auto file = table::resolveTableFile(session.ddata1, kSettingsTableFile);

    {
        // The table is needed just within this block; what the session keeps is copied out of it.
        auto opened = table::Table::open(file, &data::settingsLayout(), table::OpenMode::ReadOnly);
        if (!opened) return ended(opened.message(), true);
        table::Table& settings = **opened;
        settings.goTop();
        session.m_tencongty = firstRowText(settings, "tencongty");
        session.m_diachi = firstRowText(settings, "diachi");
        session.m_masothue = firstRowText(settings, "masothue");
        session.m_dienthoai = firstRowText(settings, "dienthoai");
        // Checked before either password is read. The test looks at the field definitions and not
        // at a row, so it works on an empty table too.
        for (std::string_view field : {"matkhau", "matkhau2"})
            if (!isTextField(settings, field))
                return ended(file.string() + ": the password field " + std::string(field) +
                             " is not a text field");
        session.m_matkhau = firstRowText(settings, "matkhau");
        session.m_matkhau2 = firstRowText(settings, "matkhau2");
        session._th = twoDigitMonth(firstRowText(settings, "thang"));
        session._nm = firstRowText(settings, "nam");
        // 0 stands for a table without a row; otherwise the fraction is dropped.
        session.m_ngaykhoaso =
            settings.eof() ? 0 : static_cast<int>(settings.getNumber("ngaykhoaso").wholePart());
    }

    session.m_browsecolor = "RGB(255,255,0)";
    session.m_font = std::string(kBrowseFont);
    session.m_fntsize = kBrowseFontSize;
    session.m_winbrw0 = browseWindow0(mainWindow);
    session.m_winbrw = browseWindow(mainWindow);
    // Has to start out false, because the exit button and the main window's close box do nothing
    // while it is true.
    session.m_dachay1cn = false;
    session.m_tenct = text::tcvn3("PhÇn mÒm kÕ to¸n Visual Quvel 1.0");

    StartupOutcome outcome;
    outcome.session = std::move(session);
    return outcome;
}

}  // namespace quvel::shell
