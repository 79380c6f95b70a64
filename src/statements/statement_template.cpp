/*
 * Guards the opening of a statement template: openTemplate lets templatePresent look for the table
 * file first and passes its error on, so a missing template ends in a message and not in a new
 * file.
 */
#include "statements/statement_template.h"

#include "statements/template_reload_kind.h"

namespace quvel::statements {

namespace fs = std::filesystem;

Status templatePresent(const fs::path& dataFolder, const table::RecordLayout& layout) {
    const fs::path file = table::resolveTableFile(dataFolder, layout.stem + ".DBF");
    std::error_code error;
    // With the error code a failed look-up gives false instead of throwing, so it is reported as
    // missing too.
    if (fs::is_regular_file(file, error)) return Status::ok();
    std::string message = file.string() + ": the statement template " + layout.stem +
                          " is missing, so no statement is made from it";
    // A layout that matches no kind leaves the message without the reload hint.
    for (const TemplateKind& kind : templateKinds())
        if (kind.layout->stem == layout.stem)
            message += "; cn_mau_bctc reloads it from " + kind.workbook + " in the data folder";
    return Status::error(message);
}

Result<std::unique_ptr<table::Table>> openTemplate(const fs::path& dataFolder,
                                                   const table::RecordLayout& layout,
                                                   table::OpenMode mode) {
    if (Status present = templatePresent(dataFolder, layout); !present) return present;
    return table::Table::open(table::resolveTableFile(dataFolder, layout.stem + ".DBF"), &layout,
                              mode);
}

}  // namespace quvel::statements
