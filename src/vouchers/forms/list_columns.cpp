/*
 * Describes the grid columns of the voucher list screen and supplies the column builders that
 * other lists use too. A column is a header, a field and, where the stored value isn't shown as it
 * is, a function that computes the text from a row. These functions run later, when the grid is
 * drawn, so they carry copies of field names but refer to the catalogs themselves. Two grids also
 * get a rule that colours marked rows.
 */
#include "vouchers/forms/list_columns.h"

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"

namespace quvel::vouchers::forms {

namespace {

using ui::BrowseColumn;

constexpr const char* kAmount = "999,999,999,999";
// The @Z prefix shows a zero as blanks; kAmount above shows it as 0.
constexpr const char* kAmountOrBlank = "@Z 999,999,999,999";
constexpr const char* kForeignOrBlank = "@Z 999,999,999.99";
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The field name is captured by value because the function outlives this call.
BrowseColumn date(std::string_view header, std::string field) {
    BrowseColumn column = plainColumn(header, field);
    column.value = [field](const table::Table& row) {
        return text::formatDate(row.getDate(field));
    };
    column.isDate = true;
    return column;
}

// A field of the row that `code` names in a catalog, read without moving the catalog: its
// current row is the procedures' (kh stands on the current voucher's customer).
std::string related(table::Table& catalog, std::string_view code, std::string_view field) {
    // Remembers the place before seeking. On row 7, a seek may land on row 12; the value is read
    // there and go(7) returns.
    const bool eof = catalog.eof() || catalog.bof();
    const uint32_t recno = eof ? 0 : catalog.recno();
    std::string value;
    // A blank code is not sought, and a code that isn't found gives an empty text.
    if (!text::trimmed(code).empty() && catalog.seek(code, table::SeekMode::Exact))
        value = catalog.getString(field);
    // There was no row to return to, so the catalog is put past its end again. In an empty catalog
    // goBottom already ends there, and the skip is left out.
    if (eof) {
        catalog.goBottom();
        if (!catalog.eof()) catalog.skip(1);
    } else {
        catalog.go(recno);
    }
    return value;
}

// The width of a catalog's field, for a column that shows it in place of the code.
int widthIn(const table::Table& catalog, std::string_view field) {
    // Field names are compared in upper case, so tenkh finds TENKH; an unknown field gives width
    // 0.
    const std::string wanted = text::upperAscii(field);
    for (const table::FieldDef& def : catalog.fields())
        if (text::upperAscii(def.name) == wanted) return def.width;
    return 0;
}

// The column keeps the key as its field but shows the related name, so its width has to come from
// the catalog's field: the code's width would cut the name.
BrowseColumn relatedName(std::string_view header, table::Table& catalog, std::string key,
                         std::string field) {
    BrowseColumn column = plainColumn(header, key);
    column.width = widthIn(catalog, field);
    column.value = [&catalog, key, field](const table::Table& row) {
        return related(catalog, row.getString(key), field);
    };
    return column;
}

// Every column of a grid shares one colour rule.
void paintMarked(std::vector<BrowseColumn>& columns, std::string name,
                 std::function<bool(const table::Table&)> marked) {
    // The rule is set on each column, so a marked row is coloured across its whole length.
    // Unmarked rows are returned as white explicitly.
    for (BrowseColumn& column : columns) {
        column.background.ruleName = name;
        column.background.rule = [marked](const table::Table& row) {
            return marked(row) ? kMarkedRow : QColor(255, 255, 255);
        };
    }
}

}  // namespace

// Sets no value function, which is what leaves the field shown as stored; the other builders start
// from this and add theirs.
BrowseColumn plainColumn(std::string_view header, std::string field) {
    BrowseColumn column;
    column.header = text::vni(header);
    column.field = std::move(field);
    return column;
}

// The picture is kept as a pointer, not copied, so it must outlive the column: pass a literal or a
// constant, never the c_str() of a temporary string.
BrowseColumn amountColumn(std::string_view header, std::string field, const char* picture) {
    BrowseColumn column = plainColumn(header, field);
    column.value = [field, picture](const table::Table& row) {
        return text::formatPicture(row.getNumber(field), picture);
    };
    column.alignment = kRight;
    auto shape = text::readPicture(picture);
    // The width follows from the picture, which for 999,999,999,999 has 15 characters; a picture
    // that can't be read gives 0.
    column.width = shape ? shape->width() : 0;
    return column;
}

std::vector<BrowseColumn> voucherColumns(VoucherList& list) {
    const ListKind& texts = list.texts();
    std::vector<BrowseColumn> columns{
        plainColumn(texts.numberHeader, std::string(list.numberField())),
        date("Ngaøy", "ngay"),
        plainColumn(texts.reasonHeader, "lydo"),
        relatedName("Teân ñoái töôïng", list.kh(), "makh", "tenkh"),
        amountColumn("Toång tieàn", "sotien", kAmount),
    };
    // Marking comes after the last column is in place, since columns added later would stay
    // unpainted. Here a row is marked when ks equals 1.
    paintMarked(columns, "ks",
                [](const table::Table& row) { return row.getNumber("ks") == text::Decimal(1); });
    return columns;
}

std::vector<BrowseColumn> lineColumns(VoucherList& list) {
    const ListKind& texts = list.texts();
    std::vector<BrowseColumn> columns{plainColumn("TK Nôï", "tkno"), plainColumn("TK Coù", "tkco"),
                                      plainColumn("Dieãn giaûi", "diengiai")};
    // The activity column is present or absent by the kind's texts, which shifts the columns after
    // it by one; don't address them by a fixed index.
    if (texts.activityColumn) columns.push_back(plainColumn("HÑ", "mahd"));
    columns.push_back(plainColumn("Ng.teä", "dvnt"));
    columns.push_back(amountColumn(texts.foreignAmountHeader, "stnont", kForeignOrBlank));
    columns.push_back(amountColumn("Soá tieàn noäi teä", "stno", kAmount));
    columns.push_back(plainColumn("Maõ khaùch haøng", "makh"));
    return columns;
}

std::vector<BrowseColumn> invoiceColumns(VoucherList& list) {
    std::vector<BrowseColumn> columns{
        plainColumn("Kyù hieäu", "kyhieu"),
        plainColumn("Soá h.ñôn", "sohd"),
        date("Ngaøy h.ñôn", "ngayhd"),
        relatedName("Teân haøng", list.nhom(), "manhom", "tennhom"),
        amountColumn("Tieàn haøng", "tienhang", kAmountOrBlank),
        amountColumn("TS (%)", "ts", "99"),
        amountColumn("Thueá GTGT", "thuevat", kAmountOrBlank),
        plainColumn("Maõ khaùch haøng", "makh"),
    };
    // An invoice is marked when khaithue is exactly K.
    paintMarked(columns, "khaithue",
                [](const table::Table& row) { return row.getString("khaithue") == "K"; });
    return columns;
}

}  // namespace quvel::vouchers::forms
