/*
 * Writes each reload kind's template table as an Excel workbook beside it. Table fields become
 * cells, cells become rows under a heading, and the rows become one stream inside a compound file.
 * Text passes from VNI through UTF-8 to the Windows code page. The first failure ends the work and
 * leaves the workbooks already written in place.
 */
#include "quvel-dataset/template_workbooks.h"

#include <fstream>
#include <string>

#include "platform/sheet/biff_text.h"
#include "platform/sheet/biff_writer.h"
#include "platform/sheet/compound_file_writer.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "statements/template_reload_kind.h"

namespace quvel::dataset {

namespace fs = std::filesystem;

namespace {

// Vietnamese Windows: every Vietnamese letter, with its tone as a combining byte.
constexpr uint16_t kVietnameseCodePage = 1258;

// Empty text gives an empty cell, not a text cell of length zero. Text the code page cannot
// convert is a failure, so no letter is replaced unnoticed.
Result<sheet::BiffCell> textCell(const sheet::CodePage& page, std::string_view utf8) {
    if (utf8.empty()) return sheet::BiffCell{};
    auto bytes = page.fromUtf8(utf8);
    if (!bytes) return bytes.status();
    return sheet::BiffCell::ofText(std::move(*bytes));
}

Result<sheet::BiffCell> fieldCell(const table::Table& table, const table::FieldDef& field,
                                  const sheet::CodePage& page) {
    switch (field.type) {
        case table::FieldType::Character:
            // Character fields are padded with blanks to their width; trimming first lets a blank
            // field reach textCell as empty text.
            return textCell(page, text::decode(text::Code::Vni,
                                               text::trimRight(table.getString(field.name))));
        case table::FieldType::Numeric:
            // The number goes through its decimal text, so the cell holds the value at the field's
            // own precision: 12.5 with two decimals becomes "12.50" and then 12.5.
            return sheet::BiffCell::ofNumber(std::stod(table.getNumber(field.name).toFixed(field.decimals)));
        case table::FieldType::Logical:
            return sheet::BiffCell::ofBoolean(table.getLogical(field.name));
        case table::FieldType::Date: {
            const Date date = table.getDate(field.name);
            if (date.isBlank()) return sheet::BiffCell{};
            return sheet::BiffCell::ofDate(date.year(), date.month(), date.day());
        }
        // A field of another type still takes a cell, which keeps the later cells under their
        // headings.
        default:
            return sheet::BiffCell{};
    }
}

Result<sheet::BiffRows> workbookRows(const fs::path& folder, const statements::TemplateKind& kind,
                                     const sheet::CodePage& page) {
    const table::RecordLayout& layout = *kind.layout;
    auto opened = table::Table::open(table::resolveTableFile(folder, layout.stem + ".DBF"),
                                     &layout, table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& table = **opened;
    sheet::BiffRows rows(1);
    for (const auto& field : layout.fields) rows[0].push_back(sheet::BiffCell::ofText(field.name));
    for (table.goTop(); !table.eof(); table.skip()) {
        std::vector<sheet::BiffCell> row;
        for (const auto& field : layout.fields) {
            auto cell = fieldCell(table, field, page);
            if (!cell) return Status::error(layout.stem + "." + field.name + ": " + cell.message());
            row.push_back(std::move(*cell));
        }
        rows.push_back(std::move(row));
    }
    // The reload cuts three rows without looking at them, so these stand in for template rows that
    // would be lost. With 60 template rows the sheet has 1 + 60 + 3 = 64, and 61 remain after the
    // cut.
    if (kind.dropsLastThree) {
        for (const char* footer : {"Cộng", "Người lập biểu", "Kế toán trưởng"}) {
            auto cell = textCell(page, footer);
            if (!cell) return cell.status();
            rows.push_back({sheet::BiffCell{}, std::move(*cell)});
        }
    }
    return rows;
}

}  // namespace

Status writeTemplateWorkbooks(const fs::path& folder) {
    auto page = sheet::CodePage::byNumber(kVietnameseCodePage);
    if (!page) return page.status();
    for (const statements::TemplateKind& kind : statements::templateKinds()) {
        auto rows = workbookRows(folder, kind, *page);
        if (!rows) return rows.status();
        const std::string book = sheet::biff5Workbook(*rows, kind.kind, kVietnameseCodePage);
        const fs::path file = folder / kind.workbook;
        std::ofstream out(file, std::ios::binary);
        // "Book" is the stream name under which Excel 5 looks for its workbook; later formats use
        // another.
        const std::string bytes = sheet::writeCompoundFile({{"Book", book}}).bytes;
        // The flush brings out an error of the buffered bytes here; the stream's destructor would
        // swallow it.
        if (!out.write(bytes.data(), std::streamsize(bytes.size())) || !out.flush())
            return Status::error("cannot write " + file.string());
    }
    return Status::ok();
}

}  // namespace quvel::dataset
