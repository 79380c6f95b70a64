/*
 * Turns workbook cells into the stored bytes of table fields. rowFieldValues goes through the
 * fields, not the cells, and asks cellFieldBytes for each one. That function chooses by the
 * field's type: text, number and yes/no fields have a converter that switches on the cell's kind,
 * the other types are settled in place. A result is either bytes or an error Status, and
 * rowFieldValues puts the cell's place in front of the error's message. No state is kept between
 * calls.
 */
#include "platform/sheet/cell_fields.h"

#include <cstdio>

#include "platform/table/field_codec.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/decimal.h"
#include "platform/text/utf8.h"
#include "platform/text/vietnamese_spelling.h"
#include "platform/text/vni_codec.h"
#include "platform/text/windows1252.h"

namespace quvel::sheet {

namespace {

using table::FieldType;
using Kind = SheetCell::Kind;

// The cell's text as the VNI bytes it stands for, when it is such bytes read as Windows-1252
// characters: every character has a Windows-1252 byte, read as Unicode it holds something no
// Vietnamese word has (õ too: VNI's tilde byte, which in Unicode Vietnamese never follows a
// vowel), and read as VNI it holds nothing of the kind. Any other text is Unicode ("Hòa" reads
// well both ways and stays Unicode).
std::optional<std::string> legacyVniBytes(std::string_view utf8) {
    // Text that cannot be decoded gives nullopt, so textBytes hands it to text::encode, whose
    // error then reaches the user.
    auto chars = text::decodeUtf8(utf8);
    if (!chars) return std::nullopt;
    std::string bytes;
    bool tildeByte = false;
    for (char32_t c : *chars) {
        auto byte = text::windows1252Byte(c);
        if (!byte) return std::nullopt;
        bytes += char(*byte);
        tildeByte = tildeByte || c == U'õ' || c == U'Õ';
    }
    // Both tests are needed. This one asks whether the Unicode reading is doubtful; without it,
    // any text whose VNI reading holds up would be taken as legacy bytes, "Hòa" among them.
    if (!tildeByte && !text::holdsNonVietnamese(*chars)) return std::nullopt;
    auto vni = text::decodeUtf8(text::decodeVni(bytes));
    if (!vni || text::holdsNonVietnamese(*vni)) return std::nullopt;
    return bytes;
}

// 7 March 2024 gives "07/03/2024". That is ten characters, so textBytes refuses a date for a
// narrower field.
std::string dateText(Date date) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.day(), date.month(), date.year());
    return buffer;
}

Result<std::string> textBytes(const SheetCell& cell, const table::FieldDef& field) {
    std::string bytes;
    switch (cell.kind) {
        case Kind::Empty:
            break;
        case Kind::Text:
            // The legacy reading has to be tried first: text::encode would take the same
            // characters for Unicode text and encode them a second time.
            if (auto legacy = legacyVniBytes(cell.text)) {
                bytes = *legacy;
            } else {
                auto encoded = text::encode(text::Code::Vni, cell.text);
                if (!encoded)
                    return Status::error("the text \"" + cell.text +
                                         "\" cannot go into the field " + field.name + ": " +
                                         encoded.message());
                bytes = *encoded;
            }
            break;
        case Kind::Number:
            bytes = cell.numberText();
            break;
        case Kind::Date:
            bytes = dateText(cell.date);
            break;
        case Kind::Boolean:
            return Status::error("a yes/no cell does not go into the text field " + field.name);
    }
    // Trimming comes before measuring, so "abc" with two trailing blanks still fits a field of
    // width 3.
    bytes = text::trimRight(bytes);
    // The width is compared with the encoded bytes, not with the characters seen in the sheet. VNI
    // can write an accented letter as two bytes, a base letter and its mark, so a text may be
    // longer here than it looks.
    if (int(bytes.size()) > field.width)
        return Status::error("the text is " + std::to_string(bytes.size()) +
                             " characters long, the field " + field.name + " holds " +
                             std::to_string(field.width));
    return bytes;
}

// A plain decimal text (sign, digits, point, digits) rounded half away from zero to `decimals`
// on its digits, before anything else reads it, so that no decimal beyond the sixth is lost
// to the exact type's scale.
std::optional<std::string> roundedText(std::string_view text, int decimals) {
    std::string sign;
    // The sign is set aside so that the rounding works on the magnitude, which is what takes a
    // half away from zero: "-2.5" to 0 decimals becomes "-3". A plus sign is dropped.
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        if (text[0] == '-') sign = "-";
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    // Without a point, find gives npos and the whole text lands here. "5." and ".5" both pass,
    // while "." and an empty text are refused below. A second point stays in the fraction and
    // fails the digit test, as an exponent does.
    std::string whole(text.substr(0, point));
    std::string fraction(point == std::string_view::npos ? "" : text.substr(point + 1));
    if (whole.empty() && fraction.empty()) return std::nullopt;
    for (char c : whole + fraction)
        if (c < '0' || c > '9') return std::nullopt;
    if (whole.empty()) whole = "0";
    // The first dropped digit alone decides: "1.2499" to one decimal looks at the 4 and gives
    // "1.2". It has to be read before the resize cuts it off.
    bool up = int(fraction.size()) > decimals && fraction[decimals] >= '5';
    if (int(fraction.size()) > decimals) fraction.resize(decimals);
    std::string digits = whole + fraction;
    // Carries the rounding leftwards through the nines, across the place of the point. "9.96" to
    // one decimal leaves the digits "99" with up set; both turn to 0, up is still set, and the 1
    // put in front makes "100", written out as "10.0".
    for (size_t i = digits.size(); up && i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            up = false;
        }
    }
    if (up) digits.insert(digits.begin(), '1');
    // The point is placed by counting from the right, because a carry may have added a digit on
    // the left. A fraction shorter than `decimals` is not padded here; toFixed in numberBytes does
    // that.
    const size_t wholeDigits = digits.size() - fraction.size();
    std::string out = sign + digits.substr(0, wholeDigits);
    if (!fraction.empty()) out += "." + digits.substr(wholeDigits);
    return out;
}

Result<std::string> numberBytes(const SheetCell& cell, const table::FieldDef& field) {
    std::string source;
    switch (cell.kind) {
        case Kind::Empty:
            return text::Decimal().toFixed(field.decimals);
        case Kind::Number:
            source = cell.numberText();
            break;
        case Kind::Text:
            source = text::trimmed(cell.text);
            if (source.empty()) return text::Decimal().toFixed(field.decimals);
            break;
        default:
            return Status::error("not a number for the field " + field.name);
    }
    auto rounded = roundedText(source, field.decimals);
    if (!rounded)
        return Status::error("\"" + source + "\" is not a number (field " + field.name + ")");
    // Digits beyond what the field holds are refused before the exact type reads them.
    if (int(rounded->size()) > field.width)
        return Status::error(source + " has more digits than the field " + field.name + " holds (" +
                             std::to_string(field.width) + " characters)");
    auto value = text::Decimal::parse(*rounded);
    // The length test above does not see decimals that are still to be filled in. "12345" for a
    // field of width 6 with 2 decimals passes it with five characters, yet its stored form
    // 12345.00 takes eight. formatNumber is called for its verdict alone; the bytes returned come
    // from toFixed.
    if (!value || !table::codec::formatNumber(*value, field.width, field.decimals))
        return Status::error(source + " has more digits than the field " + field.name + " holds (" +
                             std::to_string(field.width) + " characters)");
    return value->toFixed(field.decimals);
}

Result<std::string> logicalBytes(const SheetCell& cell, const table::FieldDef& field) {
    switch (cell.kind) {
        case Kind::Empty:
            return std::string("F");
        case Kind::Boolean:
            return std::string(cell.boolean ? "T" : "F");
        case Kind::Number:
            // The comparison is exact, so 2 or 0.5 leaves the switch and ends in the error below,
            // like the other cells that match no case.
            if (cell.number == 1) return std::string("T");
            if (cell.number == 0) return std::string("F");
            break;
        case Kind::Text: {
            const std::string t = text::trimmed(cell.text);
            if (t == "C" || t == "c" || t == "1") return std::string("T");
            if (t == "K" || t == "k" || t == "0" || t.empty()) return std::string("F");
            break;
        }
        case Kind::Date:
            break;
    }
    return Status::error("not yes/no (a yes/no cell, 1 or 0, C or K) for the field " + field.name);
}

}  // namespace

Result<std::string> cellFieldBytes(const SheetCell& cell, const table::FieldDef& field) {
    switch (field.type) {
        case FieldType::Character:
            return textBytes(cell, field);
        case FieldType::Numeric:
            return numberBytes(cell, field);
        case FieldType::Logical:
            return logicalBytes(cell, field);
        case FieldType::Date:
            // Eight blanks have the same length as a stored YYYYMMDD date.
            if (cell.kind == Kind::Empty) return std::string(8, ' ');
            if (cell.kind == Kind::Date) return cell.date.toStored();
            return Status::error("not a date for the field " + field.name);
        // Fields of the remaining types take the cell's text as it stands: unlike in textBytes, it
        // is neither encoded, trimmed nor measured.
        default:
            if (cell.kind == Kind::Empty) return std::string();
            if (cell.kind == Kind::Text) return cell.text;
            return Status::error("not a text for the field " + field.name);
    }
}

std::string columnName(size_t column) {
    std::string name;
    // Letters count from 1 and have no zero digit, hence the n - 1 in both places. Column 26
    // starts with n = 27: 26 % 26 gives A, n becomes 26 / 26 = 1, which gives another A, and the
    // name is "AA".
    for (size_t n = column + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), char('A' + (n - 1) % 26));
    return name;
}

Result<table::RowValues> rowFieldValues(const SheetRow& cells,
                                        const std::vector<table::FieldDef>& fields,
                                        const std::string& label, size_t row) {
    table::RowValues values;
    // Stands in for the cells missing at the end of a short row, so that their fields still get
    // blank values.
    const SheetCell empty;
    for (size_t c = 0; c < fields.size(); ++c) {
        auto bytes = cellFieldBytes(c < cells.size() ? cells[c] : empty, fields[c]);
        if (!bytes)
            return Status::error(label + ", row " + std::to_string(row + 1) + ", column " +
                                 columnName(c) + ": " + bytes.message());
        // Names and values grow together, so the same index in both belongs to one field. The
        // first error returns before a partly filled row can get out.
        values.names.push_back(fields[c].name);
        values.values.push_back(std::move(*bytes));
    }
    return values;
}

}  // namespace quvel::sheet
