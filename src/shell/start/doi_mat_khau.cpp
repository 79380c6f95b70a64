/*
 * Runs the password change from opening the settings table to the closing message. DoiMatKhau
 * opens the table before it calls the form, so a table that cannot be opened is reported before
 * anything is typed. The form applies passwordChangeRefusal() itself; here the old password is
 * compared with the stored one, and storePassword() writes the new one. A cancelled form ends the
 * run without a message.
 */
#include "shell/start/doi_mat_khau.h"

#include <memory>

#include "data/settings_table.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/start/khoi_tao.h"
#include "shell/start/password.h"

namespace quvel::shell {

namespace {

constexpr int kStopMode = 101;

// Counts characters, not bytes, by leaving out UTF-8 continuation bytes (10xxxxxx): "é" is the
// bytes C3 A9 and counts as 1.
size_t characterCount(std::string_view utf8) {
    size_t count = 0;
    for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Writes the new password's stored form into the settings row.
Status storePassword(table::Table& settings, std::string_view newPassword) {
    // An empty result means failure and is caught before the row is touched, so the old password
    // stays.
    const std::string stored = MAHOA(newPassword);
    if (stored.empty())
        return Status::error("the password cannot be stored: the system's random source failed");
    settings.goTop();
    if (settings.eof())
        return Status::error(settings.path().string() + ": the settings row is missing");
    return settings.replace("matkhau", std::string_view(stored));
}

}  // namespace

// Spaces at the ends do not count: " abcd " has four characters and is refused. The 5 in the
// message is fixed text and has to change together with kMinPasswordLength.
std::optional<std::string> passwordChangeRefusal(const PasswordChange& entries) {
    const std::string fresh = text::trimmed(entries.newPassword);
    if (characterCount(fresh) < static_cast<size_t>(kMinPasswordLength))
        return text::vni("Maät khaåu phaûi coù ít nhaát 5 kyù töï");
    if (!text::exactEquals(fresh, text::trimmed(entries.confirmation)))
        return text::vni("Maät khaåu khoâng chính xaùc");
    return std::nullopt;
}

void DoiMatKhau(ShellContext& context, const PasswordChangeForm& form) {
    Prompter& prompter = context.prompter;
    // Declared outside the block below, so it is destroyed after the table.
    const ProgramRun run(context);
    {
        const auto file = table::resolveTableFile(context.session.ddata1, kSettingsTableFile);
        auto opened = table::Table::open(file, &data::settingsLayout(), table::OpenMode::ReadWrite);
        if (!opened) {
            prompter.ThongBao(opened.message(), context.session.m_tenct, kStopMode);
        } else if (const auto entries = form()) {
            table::Table& settings = **opened;
            settings.goTop();
            // Without a settings row the old password is checked against an empty stored form.
            const std::string stored =
                settings.eof() ? std::string() : settings.getString("matkhau");
            if (!checkPassword(entries->oldPassword, stored)) {
                prompter.ThongBao(text::vni("Maät khaåu cuõ khoâng chính xaùc! "),
                                  context.session.m_tenct, kStopMode);
            } else if (auto status = storePassword(settings, entries->newPassword); !status) {
                prompter.ThongBao(status.message(), context.session.m_tenct, kStopMode);
            } else {
                // Given with a number where the title goes and 1000 as the mode, the box shows
                // the plain title, no icon and the one OK button.
                prompter.ThongBao(text::vni("Ñoåi maät khaåu thaønh coâng! "), kDefaultTitle, 1000);
            }
        }
    }
}

}  // namespace quvel::shell
