/*
 * Runs the small jobs that rewrite one field throughout a table. sapxep_menu and
 * replaceActivityCode share a pattern: open for writing, walk the records, stop at the first write
 * that fails, and return the status of close. lenh_replace wraps the second job for the user, from
 * choosing the file to showing the error.
 */
#include "shell/menu/menu_maintenance.h"

#include "data/menu_table.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"

namespace quvel::shell {

namespace {

constexpr std::string_view kActivityField = "mahd";
constexpr std::string_view kActivityCode = "01";

}  // namespace

std::string sapxepText(int position) {
    std::string digits = std::to_string(position);
    // Pads to three digits: 7 gives "007". From 1000 on the number is longer than three and stays
    // as it is, since the guard keeps 3 - size from wrapping around.
    digits.insert(0, digits.size() < 3 ? 3 - digits.size() : 0, '0');
    return digits;
}

Status sapxep_menu(const std::filesystem::path& dataFolder) {
    const auto file = table::resolveTableFile(dataFolder, "Menu.dbf");
    auto opened = table::Table::open(file, &data::menuLayout(), table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& menu = **opened;
    int position = 0;
    // No order is set, so the records come as stored. A failed write leaves the rows after it with
    // their old numbers.
    for (menu.goTop(); !menu.eof(); menu.skip()) {
        const std::string sapxep = sapxepText(++position);
        if (auto status = menu.replace("sapxep", std::string_view(sapxep)); !status) return status;
    }
    return menu.close();
}

Status replaceActivityCode(const std::filesystem::path& tableFile) {
    auto opened = table::Table::open(tableFile, nullptr, table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table::Table& table = **opened;
    const int index = table.fieldIndex(kActivityField);
    // The index test must come first, as it guards the two lookups into fields(). The whole check
    // precedes the loop, so a refused table has no row changed.
    if (index < 0 || table.fields()[index].type != table::FieldType::Character ||
        table.fields()[index].width < static_cast<int>(kActivityCode.size()))
        return Status::error(tableFile.filename().string() +
                             ": the table has no text field mahd for the activity code");
    for (table.goTop(); !table.eof(); table.skip())
        if (auto status = table.replace(kActivityField, kActivityCode); !status) return status;
    return table.close();
}

void lenh_replace(ShellContext& context, const TablePicker& pickTable) {
    // Held until the function returns, so the picker and the message both fall within the program
    // run.
    const ProgramRun run(context);
    if (const auto file = pickTable()) {
        if (auto status = replaceActivityCode(*file); !status)
            context.prompter.ThongBao(status.message(), context.session.m_tenct, 101);
    }
}

}  // namespace quvel::shell
