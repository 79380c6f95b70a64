/*
 * Replaces a statement template by the rows of its workbook. cn_mau_bctc drives it: HOIBAN asks
 * for the kind and remembers it, matchTemplateKind turns the choice into a table entry, and after
 * a confirmation reloadTemplate does the work. The rows are all converted in memory before a
 * staged table is built, and the commit comes last, so an earlier error returns before the
 * template is replaced.
 */
#include "statements/template_reload.h"

#include <strings.h>

#include "platform/sheet/cell_fields.h"
#include "platform/sheet/workbook_reader.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/staged_tables.h"

namespace quvel::statements {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kStagingName = "template_reload";

// The end of every message of a reload that did not take place.
constexpr const char kUnchanged[] = "mẫu báo cáo không thay đổi.";

// A template has some hundred lines; a workbook of more rows is no template.
constexpr uint32_t kMaxTemplateRows = 5000;

// The workbook `name` in the folder, matched without regard to case.
fs::path workbookFile(const fs::path& folder, const std::string& name) {
    // The lengths are compared first because strncasecmp looks only at the given number of
    // characters: without that test CDKT.xlsx would pass for CDKT.xls. When nothing matches or the
    // folder cannot be listed, the plain path is returned and workbookRows reports the file as
    // missing.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string found = entry.path().filename().string();
        if (found.size() == name.size() &&
            strncasecmp(found.c_str(), name.c_str(), name.size()) == 0)
            return entry.path();
    }
    return folder / name;
}

Result<std::vector<table::RowValues>> workbookRows(const fs::path& file, const TemplateKind& kind) {
    sheet::SheetLimits limits;
    limits.maxRows = kMaxTemplateRows;
    const std::string name = file.filename().string();
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return Status::error("Không có tệp " + name + " trong thư mục dữ liệu; " + kUnchanged);
    auto sheet = sheet::readFirstWorksheet(file, limits);
    if (!sheet)
        return Status::error("Không đọc được tệp " + name +
                             ": tệp không phải bảng tính Excel 97-2003 (.xls) hoặc đã hỏng; " +
                             kUnchanged);
    // The first row is the workbook's heading; CDKT and KQKD also end on three rows of totals
    // and signatures. Those rows are dropped unread: their cells need not fit the fields.
    const size_t first = 1;
    // The end is one past the last row kept. With ten rows and three dropped it is 7, so rows 1 to
    // 6 are read. The test against 3 keeps the unsigned subtraction from wrapping round on a short
    // sheet.
    size_t end = sheet->rows.size();
    if (kind.dropsLastThree) end = end > 3 ? end - 3 : 0;
    const auto& fields = kind.layout->fields;
    std::vector<table::RowValues> rows;
    for (size_t r = first; r < end; ++r) {
        // One cell that does not fit ends the whole read, so no partial list of rows reaches the
        // template.
        auto row = sheet::rowFieldValues(sheet->rows[r], fields, name, r);
        if (!row) return Status::error(row.message() + "; the template was not changed");
        rows.push_back(std::move(*row));
    }
    return rows;
}

}  // namespace

Status reloadTemplate(const fs::path& dataFolder, const TemplateKind& kind) {
    const fs::path file = workbookFile(dataFolder, kind.workbook);
    auto rows = workbookRows(file, kind);
    if (!rows) return rows.status();
    auto staging = shell::StagedTables::begin(dataFolder, kStagingName);
    if (!staging) return staging.status();
    const fs::path target = table::resolveTableFile(dataFolder, kind.layout->stem + ".DBF");
    // The staged file bears the file name of the table it is to replace.
    const fs::path staged = (*staging)->place(target.filename().string());
    {
        // The block ends the life of the table object before the commit, and the explicit close
        // lets a failure there stop the reload.
        auto created = table::Table::create(staged, *kind.layout);
        if (!created) return created.status();
        if (Status written = (*created)->appendRows(*rows); !written) return written;
        if (Status closed = (*created)->close(); !closed) return closed;
    }
    return (*staging)->commit();
}

Result<MauBctc> HOIBAN(const fs::path& dataFolder, shell::DialogService& dialogs) {
    auto remembered = shell::readSettingText(dataFolder, "loaibc");
    if (!remembered) return remembered.status();
    MauBctc values;
    // Trailing blanks of the stored setting are cut before the dialog shows it.
    values.loaibc1 = text::trimRight(*remembered);
    values = dialogs.ask(values);
    // The same struct is returned after Cancel or a blank choice, only without saving, so success
    // here does not mean that a kind was chosen and the caller must test again.
    if (values.btv && !text::trimmed(values.loaibc1).empty()) {
        if (Status saved = shell::writeSettings(dataFolder, {{"loaibc", values.loaibc1}}); !saved)
            return saved;
    }
    return values;
}

Status cn_mau_bctc(shell::ShellContext& context, shell::DialogService& dialogs,
                   TemplateListView& list) {
    shell::ProgramRun run(context);
    const fs::path& dataFolder = context.session.ddata1;
    auto asked = HOIBAN(dataFolder, dialogs);
    if (!asked) return shell::tellFailure(context.prompter, asked.status());
    if (!asked->btv || text::trimmed(asked->loaibc1).empty()) return Status::ok();
    // The kind is matched after HOIBAN has saved, so even a choice that matches nothing is
    // remembered.
    const TemplateKind* kind = matchTemplateKind(asked->loaibc1);
    if (!kind) return Status::ok();
    if (!context.prompter.confirm(kind->confirmation, context.session.m_tenct)) return Status::ok();
    if (Status reloaded = reloadTemplate(dataFolder, *kind); !reloaded)
        return shell::tellFailure(context.prompter, reloaded, context.session.m_tenct);
    list.showTemplateList(*kind);
    return Status::ok();
}

}  // namespace quvel::statements
