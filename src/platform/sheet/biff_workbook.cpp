/*
 * Turns a BIFF5 or BIFF8 workbook stream into a dense grid of cells for the first worksheet it
 * lists. Two passes run over the records: one from byte 0 gathers the globals (formats, shared
 * strings, sheet offsets), the next starts at the sheet's offset and keeps a light entry for each
 * cell with a value or an error code. Cells refer to their texts by index, so texts are copied
 * only in the last step, once the extent and the text size are known to lie within the caller's
 * limits. The passes cannot be swapped, since a cell's kind and text depend on the globals.
 */
#include "platform/sheet/biff_workbook.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "platform/sheet/biff_records.h"
#include "platform/sheet/biff_text.h"
#include "platform/sheet/number_formats.h"

namespace quvel::sheet {

namespace {

// Record types this reader acts on. Other types are passed over in both passes, so a type that
// matters to a cell's value must be listed here and handled in readGlobals, isCell or readCells.
constexpr uint16_t kBof = 0x0809;
constexpr uint16_t kEof = 0x000A;
constexpr uint16_t kFilePass = 0x002F;
constexpr uint16_t kCodePage = 0x0042;
constexpr uint16_t kDateMode = 0x0022;
constexpr uint16_t kFormat = 0x041E;
constexpr uint16_t kXf = 0x00E0;
constexpr uint16_t kSst = 0x00FC;
constexpr uint16_t kBoundSheet = 0x0085;
constexpr uint16_t kNumber = 0x0203;
constexpr uint16_t kRk = 0x027E;
constexpr uint16_t kMulRk = 0x00BD;
constexpr uint16_t kLabel = 0x0204;
constexpr uint16_t kRString = 0x00D6;
constexpr uint16_t kLabelSst = 0x00FD;
constexpr uint16_t kBoolErr = 0x0205;
constexpr uint16_t kFormula = 0x0006;
constexpr uint16_t kString = 0x0207;
constexpr uint16_t kBlank = 0x0201;
constexpr uint16_t kMulBlank = 0x00BE;

constexpr uint16_t kBiff8Version = 0x0600;
constexpr uint16_t kBiff5Version = 0x0500;
// The second 16-bit word of a BOF record, which says what kind of substream it opens; the first
// word is the version.
constexpr uint16_t kWorksheetKind = 0x0010;

// The last serial number of a date (9999-12-31 in the 1900 date system).
constexpr double kLastSerial = 2958465;

struct SheetEntry {
    std::string name;
    uint32_t offset = 0;
    uint8_t type = 0;  // 0 a worksheet
};

// What the globals say that the cells need.
struct Globals {
    bool biff8 = true;
    bool from1904 = false;
    uint16_t codePage = 1252;
    // A cell names its XF by position in this list, so the order of the XF records must be kept.
    std::vector<uint16_t> xfFormats;          // each XF's format index
    std::map<uint16_t, std::string> formats;  // the formats the workbook spells out
    std::vector<std::string> strings;         // the shared strings
    std::vector<SheetEntry> sheets;
};

// A cell as its record gives it; its text lies in the shared strings or in `ownTexts`.
struct FoundCell {
    // Zero-based, as in the record; messages add 1.
    uint32_t row = 0;
    uint32_t column = 0;
    SheetCell::Kind kind = SheetCell::Kind::Empty;
    double number = 0;
    bool boolean = false;
    Date date;
    bool shared = false;  // Text: `text` indexes the shared strings, else the own texts
    uint32_t text = 0;
};

// Holds the state of a single read. The globals, cells and extent only accumulate, so read() is
// meant to be called once per object.
class Reader {
  public:
    Reader(std::string_view stream, const std::string& label, const SheetLimits& limits)
        : m_stream(stream), m_label(label), m_limits(limits) {}

    Result<Worksheet> read() {
        if (Status globals = readGlobals(); !globals) return globals;
        const SheetEntry* first = nullptr;
        // Sheets are tried in the order of their BOUNDSHEET records, and entries that are not
        // worksheets are passed over. Visibility plays no part in the choice, so a hidden
        // worksheet can be the one read.
        for (const auto& sheet : m_globals.sheets)
            if (sheet.type == 0) {
                first = &sheet;
                break;
            }
        if (!first) return fail("the workbook has no worksheet");
        if (Status cells = readCells(*first); !cells) return cells;
        return grid(first->name);
    }

  private:
    Status fail(const std::string& what) const { return Status::error(m_label + ": " + what); }
    Status failAt(const BiffRecord& record, const std::string& what) const {
        return fail("the workbook's record at byte " + std::to_string(record.offset) + " (type 0x" +
                    hex(record.type) + ") " + what);
    }
    static std::string hex(uint16_t v) {
        char text[8];
        std::snprintf(text, sizeof text, "%04X", v);
        return text;
    }

    Status readGlobals() {
        BiffRecords records(m_stream, 0);
        auto bof = records.next();
        // The order of the tests matters: the result, then the optional inside it, must hold
        // something before the record is looked at. Anything but a leading BOF means the bytes are
        // no workbook stream.
        if (!bof || !*bof || (*bof)->type != kBof || (*bof)->data().size() < 4)
            return fail("the workbook has no worksheet (its stream holds no BIFF5 or BIFF8 records)");
        const uint16_t version = readU16((*bof)->data(), 0);
        m_globals.biff8 = version != kBiff5Version;
        if (version != kBiff5Version && version != kBiff8Version)
            return fail("the workbook is of an unknown BIFF version (0x" + hex(version) +
                        "); save it as an Excel 97-2003 .xls workbook");
        // The kept records hold views into the stream, not copies of its bytes, so holding them
        // back until the globals end costs little memory.
        std::vector<BiffRecord> deferred;  // the texts wait for the code page
        for (;;) {
            auto next = records.next();
            if (!next) return fail(next.message());
            if (!*next) return fail("the workbook stream ends inside its globals (truncated file)");
            BiffRecord& record = **next;
            const std::string_view data = record.data();
            if (record.type == kEof) break;
            switch (record.type) {
                case kFilePass: return fail("the workbook is protected by a password");
                case kCodePage:
                    // A CODEPAGE record too short to hold a number is ignored, and the default of
                    // 1252 stays.
                    if (data.size() >= 2) m_globals.codePage = readU16(data, 0);
                    break;
                case kDateMode:
                    if (data.size() >= 2) m_globals.from1904 = readU16(data, 0) == 1;
                    break;
                case kXf:
                    // Skipping a short XF instead of refusing it would shift the position of those
                    // after it, and cells would then be given the wrong formats.
                    if (data.size() < 4) return failAt(record, "is too short for an XF");
                    m_globals.xfFormats.push_back(readU16(data, 2));
                    break;
                case kFormat:
                case kBoundSheet:
                case kSst: deferred.push_back(std::move(record)); break;
                default: break;
            }
        }
        // BIFF8 texts are Unicode, so the number in a BIFF8 workbook's CODEPAGE record is not used
        // and cannot make the read fail. For BIFF5 an unsupported code page ends the read here,
        // before a text is decoded wrongly.
        auto page = CodePage::byNumber(m_globals.biff8 ? 1252 : m_globals.codePage);
        if (!page) return fail(page.message());
        m_text.emplace(m_globals.biff8, std::move(*page));
        // Records are taken in stream order, which keeps the sheets in the order the workbook
        // lists them.
        for (const BiffRecord& record : deferred) {
            Status read = record.type == kFormat ? readFormat(record)
                          : record.type == kBoundSheet ? readBoundSheet(record)
                                                       : readSharedStrings(record);
            if (!read) return read;
        }
        return Status::ok();
    }

    // The count before the text is 2 bytes in BIFF8 and 1 byte in BIFF5. A later FORMAT record
    // with the same index replaces the earlier one.
    Status readFormat(const BiffRecord& record) {
        RecordCursor cursor(record);
        const uint16_t index = cursor.u16();
        auto text = m_text->read(cursor, m_globals.biff8 ? 2 : 1);
        if (!text) return failAt(record, text.message());
        m_globals.formats[index] = std::move(*text);
        return Status::ok();
    }

    Status readBoundSheet(const BiffRecord& record) {
        RecordCursor cursor(record);
        SheetEntry sheet;
        // The reads are not checked one by one: a failed read leaves the cursor failed, so a
        // record that is too short shows up when the name is read.
        sheet.offset = cursor.u32();
        cursor.u8();  // visibility
        sheet.type = cursor.u8();
        auto name = m_text->read(cursor, 1);
        if (!name) return failAt(record, "(a sheet's name) " + name.message());
        sheet.name = std::move(*name);
        m_globals.sheets.push_back(std::move(sheet));
        return Status::ok();
    }

    Status readSharedStrings(const BiffRecord& record) {
        // Only BIFF8 cells take their text from this table; BIFF5 cells carry their own.
        if (!m_globals.biff8) return Status::ok();
        RecordCursor cursor(record);
        cursor.u32();  // the strings' uses
        const uint32_t count = cursor.u32();
        if (cursor.failed()) return fail("the workbook's shared strings are damaged (too short)");
        // The count is not trusted for memory: strings are kept as they are read.
        for (uint32_t i = 0; i < count && cursor.remaining() > 0; ++i) {
            auto text = readUnicodeString(cursor, 2);
            if (!text)
                return fail("the workbook's shared strings are damaged (string " +
                            std::to_string(i + 1) + " is longer than the records that hold it)");
            m_globals.strings.push_back(std::move(*text));
        }
        return Status::ok();
    }

    // The cell's kind and value for a number, by its XF's format.
    void setNumber(FoundCell& cell, uint16_t xf, double value) {
        cell.kind = SheetCell::Kind::Number;
        cell.number = value;
        // Besides keeping values that can be no date as numbers, this bounds the conversion to
        // long below, which is undefined for NaN or for values too large for the type.
        if (!std::isfinite(value) || value < 0 || value > kLastSerial) return;
        DateFormat format = DateFormat::None;
        // An XF index past the list counts as having no date format, so the cell stays a number.
        if (xf < m_globals.xfFormats.size()) {
            const uint16_t index = m_globals.xfFormats[xf];
            auto spelled = m_globals.formats.find(index);
            // A format spelled out by the workbook wins over the built-in meaning of the same
            // index.
            format = spelled != m_globals.formats.end() ? dateFormatOf(spelled->second)
                                                        : builtInDateFormat(index);
        }
        if (format == DateFormat::None) return;
        long days = long(std::floor(value));
        long seconds = std::lround((value - double(days)) * 86400.0);
        // Rounding to whole seconds can reach a full day: 0.999999 of a day is 86399.9 seconds,
        // which rounds to 86400. It is carried into the next day, so a time never prints as
        // 24:00:00.
        if (seconds >= 86400) {
            ++days;
            seconds -= 86400;
        }
        // A time becomes text made from the fraction alone: both 0.5 and 1.5 give "12:00:00". The
        // day part is dropped.
        if (format == DateFormat::Time) {
            char text[40];
            std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                          seconds % 60);
            cell.kind = SheetCell::Kind::Text;
            cell.shared = false;
            cell.text = uint32_t(m_ownTexts.size());
            m_ownTexts.push_back(text);
            return;
        }
        std::optional<Date> date;
        // In the 1904 system day 0 is 1904-01-01 itself. In the 1900 system serial 61 is
        // 1900-03-01 and 45292 is 2024-01-01, both counted from 1899-12-30.
        if (m_globals.from1904) {
            date = Date(1904, 1, 1).addDays(days);
        } else if (days >= 61) {
            date = Date(1899, 12, 30).addDays(days);
        } else if (days >= 1 && days < 60) {
            // Before the 1900 system's 29 February 1900 (a day that never was).
            date = Date(1899, 12, 31).addDays(days);
        }
        // Serials 0 and 60 of the 1900 system match no real day, so such a cell remains a number.
        // For the others the time of day is not carried into the date.
        if (!date) return;
        cell.kind = SheetCell::Kind::Date;
        cell.date = *date;
    }

    // Unpacks the 4-byte RK form. Bit 1 says the upper 30 bits are a signed integer, otherwise
    // they are the top bits of a double whose remaining bits are zero; bit 0 says to divide by
    // 100. For example 4939 is 1234 * 4 + 3, so it gives 1234 / 100 = 12.34, while 0x3FF00000
    // gives 1.0.
    static double rkValue(uint32_t rk) {
        double value;
        if (rk & 0x02) {
            value = double(int32_t(rk) >> 2);
        } else {
            const uint64_t bits = uint64_t(rk & 0xFFFFFFFCu) << 32;
            std::memcpy(&value, &bits, sizeof value);
        }
        return (rk & 0x01) ? value / 100 : value;
    }

    // Tracks the size of the sheet, one more than the highest row and column seen. The 64-bit type
    // lets grid multiply the two without overflow.
    void extend(uint32_t row, uint32_t column) {
        m_rows = std::max<uint64_t>(m_rows, uint64_t(row) + 1);
        m_columns = std::max<uint64_t>(m_columns, uint64_t(column) + 1);
    }

    // The extent grows even for a cell that is dropped, and that is what makes grid refuse the
    // sheet rather than return it with cells left out.
    void keep(FoundCell cell) {
        extend(cell.row, cell.column);
        // A cell past a limit makes the sheet too large; it is not kept.
        if (cell.row < m_limits.maxRows && cell.column < m_limits.maxColumns)
            m_cells.push_back(cell);
    }

    Status ownText(FoundCell& cell, RecordCursor& cursor, const BiffRecord& record) {
        auto text = m_text->read(cursor, 2);
        if (!text) return failAt(record, text.message());
        cell.kind = SheetCell::Kind::Text;
        cell.text = uint32_t(m_ownTexts.size());
        m_ownTexts.push_back(std::move(*text));
        return Status::ok();
    }

    static bool isCell(uint16_t type) {
        switch (type) {
            case kNumber: case kRk: case kMulRk: case kLabel: case kRString: case kLabelSst:
            case kBoolErr: case kFormula: case kBlank: case kMulBlank: return true;
            default: return false;
        }
    }

    // Requires: isCell(record.type).
    Status readCell(const BiffRecord& record) {
        // A STRING record belongs to the formula right before it (a shared or array formula's
        // records may lie between).
        m_pendingFormula.reset();
        RecordCursor cursor(record);
        FoundCell cell;
        cell.row = cursor.u16();
        cell.column = cursor.u16();
        if (record.type == kBlank || record.type == kMulBlank) {
            // A formatted empty cell: no value, but the sheet reaches it (as its writer's own
            // extent of the sheet does).
            const size_t size = record.data().size();
            if (size < 6) return failAt(record, "is too short");
            // A MULBLANK holds row, first column, one XF per column and the last column, 2 bytes
            // each. Three columns make 12 bytes, and (12 - 4) / 2 - 1 = 3; starting at column 2
            // they extend the sheet to column 4.
            const size_t count = record.type == kBlank ? 1 : (size - 4) / 2 - 1;
            if (count > 0) extend(cell.row, cell.column + uint32_t(count) - 1);
            return Status::ok();
        }
        if (record.type == kMulRk) {
            // Row, first column, then an XF and an RK value for each column, then the last column.
            const size_t size = record.data().size();
            if (size < 12) return failAt(record, "is too short");
            // The fixed fields take 6 bytes and each column another 6, so a record of 24 bytes
            // holds 3 columns. Because the count comes from the record's size, the reads in the
            // loop stay inside its data.
            const size_t count = (size - 6) / 6;
            for (size_t i = 0; i < count; ++i) {
                FoundCell one = cell;
                one.column = cell.column + uint32_t(i);
                // Read in a statement of its own because C++ does not fix the order in which
                // arguments are evaluated, and the XF comes before the value in the record.
                const uint16_t xf = cursor.u16();
                setNumber(one, xf, rkValue(cursor.u32()));
                keep(one);
            }
            return Status::ok();
        }
        const uint16_t xf = cursor.u16();
        switch (record.type) {
            case kNumber: setNumber(cell, xf, cursor.f64()); break;
            case kRk: setNumber(cell, xf, rkValue(cursor.u32())); break;
            case kLabel:
            case kRString:
                if (Status read = ownText(cell, cursor, record); !read) return read;
                break;
            case kLabelSst: {
                const uint32_t index = cursor.u32();
                if (cursor.failed()) break;
                // This check is what lets grid index the shared strings without testing again.
                if (index >= m_globals.strings.size())
                    return fail("row " + std::to_string(cell.row + 1) + ", column " +
                                std::to_string(cell.column + 1) +
                                ": the workbook's shared strings are damaged (string " +
                                std::to_string(index + 1) + " of " +
                                std::to_string(m_globals.strings.size()) + ")");
                cell.kind = SheetCell::Kind::Text;
                cell.shared = true;
                cell.text = index;
                break;
            }
            case kBoolErr: {
                const uint8_t value = cursor.u8();
                // The second byte tells a boolean (0) from an error code. An error cell is still
                // kept, with kind Empty, so it counts towards the sheet's extent.
                if (cursor.u8() == 0) {  // else an error code: no stored value
                    cell.kind = SheetCell::Kind::Boolean;
                    cell.boolean = value != 0;
                }
                break;
            }
            case kFormula: {
                const std::string_view data = record.data();
                if (data.size() < 14) return failAt(record, "is too short");
                // The 8 bytes of the result start at offset 6. When the last two are 0xFFFF they
                // hold no number: the byte at offset 6 then gives the kind of result, and the one
                // at offset 8 a boolean's value.
                if (readU16(data, 12) != 0xFFFF) {
                    setNumber(cell, xf, cursor.f64());
                    break;
                }
                switch (uint8_t(data[6])) {
                    case 0:  // a text, in the STRING record that follows
                        cell.kind = SheetCell::Kind::Text;
                        cell.text = uint32_t(m_ownTexts.size());
                        m_ownTexts.emplace_back();
                        // An index and not a pointer, because the vector of own texts may move its
                        // strings as it grows. If no STRING record follows before the next cell,
                        // the text stays empty.
                        m_pendingFormula = cell.text;
                        break;
                    case 1:
                        cell.kind = SheetCell::Kind::Boolean;
                        cell.boolean = data[8] != 0;
                        break;
                    case 3:  // an empty text
                        cell.kind = SheetCell::Kind::Text;
                        cell.text = uint32_t(m_ownTexts.size());
                        m_ownTexts.emplace_back();
                        break;
                    default: break;  // an error code
                }
                keep(cell);
                return Status::ok();
            }
            default: return Status::ok();
        }
        // One check covers the reads above, since a failed cursor stays failed. It must come
        // before keep, or a value taken from a short record would enter the sheet.
        if (cursor.failed()) return failAt(record, "is too short");
        keep(cell);
        return Status::ok();
    }

    Status readCells(const SheetEntry& sheet) {
        if (sheet.offset >= m_stream.size())
            return fail("the worksheet " + sheet.name +
                        " lies past the end of the workbook stream (truncated file)");
        BiffRecords records(m_stream, sheet.offset);
        // Counts the open BOF records: 0 before the sheet's own, 1 inside the sheet, more inside a
        // substream nested in it, such as an embedded chart.
        int depth = 0;
        for (;;) {
            auto next = records.next();
            if (!next) return fail(next.message());
            if (!*next) {
                if (depth == 0) return fail("the worksheet " + sheet.name + " has no records");
                break;  // a stream that ends without the sheet's EOF: what is there is read
            }
            const BiffRecord& record = **next;
            if (depth == 0) {
                // The offset comes from the globals, so the record found there must prove to be a
                // worksheet's BOF before its cells are believed.
                if (record.type != kBof || record.data().size() < 4 ||
                    readU16(record.data(), 2) != kWorksheetKind)
                    return fail("the worksheet " + sheet.name +
                                " does not begin where the workbook says (damaged file)");
                depth = 1;
                continue;
            }
            if (record.type == kBof) {
                ++depth;
                continue;
            }
            if (record.type == kEof) {
                if (--depth == 0) break;
                continue;
            }
            // Must come before the STRING and cell tests: records of a nested substream would
            // otherwise add cells to this sheet or fill a waiting formula's text.
            if (depth > 1) continue;
            if (record.type == kString) {
                // A STRING record with no formula waiting for it is ignored.
                if (m_pendingFormula) {
                    RecordCursor cursor(record);
                    auto text = m_text->read(cursor, 2);
                    if (!text) return failAt(record, text.message());
                    m_ownTexts[*m_pendingFormula] = std::move(*text);
                    m_pendingFormula.reset();
                }
                continue;
            }
            if (!isCell(record.type)) continue;
            if (Status read = readCell(record); !read) return read;
        }
        return Status::ok();
    }

    Result<Worksheet> grid(const std::string& name) {
        // The limits are tested before the grid is allocated, because its size follows the extent
        // and not the number of cells. Two cells, one in row 65536 and one in column 256, already
        // span 16,777,216 cells.
        if (m_rows > m_limits.maxRows)
            return fail("the worksheet has " + std::to_string(m_rows) + " rows, more than " +
                        std::to_string(m_limits.maxRows));
        if (m_columns > m_limits.maxColumns)
            return fail("the worksheet has " + std::to_string(m_columns) + " columns, more than " +
                        std::to_string(m_limits.maxColumns));
        if (m_rows * m_columns > m_limits.maxCells)
            return fail("the worksheet spans " + std::to_string(m_rows) + " rows and " +
                        std::to_string(m_columns) + " columns, more than " +
                        std::to_string(m_limits.maxCells) + " cells; not read");
        uint64_t textBytes = 0;
        // A shared string is counted once for each cell that uses it, as each cell of the result
        // gets its own copy: a 10 KB string used by 1000 cells counts as about 10 MB.
        for (const FoundCell& cell : m_cells)
            if (cell.kind == SheetCell::Kind::Text)
                textBytes += (cell.shared ? m_globals.strings : m_ownTexts)[cell.text].size();
        if (textBytes > m_limits.maxTextBytes)
            return fail("the worksheet holds " + std::to_string(textBytes >> 20) +
                        " MB of text, more than " + std::to_string(m_limits.maxTextBytes >> 20) +
                        " MB; not read");
        Worksheet sheet;
        sheet.name = name;
        sheet.rows.assign(size_t(m_rows), SheetRow(size_t(m_columns)));
        for (const FoundCell& found : m_cells) {
            // Within range without a test: keep has extended the sheet over each cell it stored,
            // and the rows and columns were just found to be within the limits.
            SheetCell& cell = sheet.rows[found.row][found.column];
            // When two records name the same cell the later one wins, and this reset leaves
            // nothing of the earlier value behind.
            cell = SheetCell();
            cell.kind = found.kind;
            cell.number = found.kind == SheetCell::Kind::Number ? found.number : 0;
            cell.boolean = found.boolean;
            cell.date = found.date;
            if (found.kind == SheetCell::Kind::Text)
                cell.text = (found.shared ? m_globals.strings : m_ownTexts)[found.text];
        }
        return sheet;
    }

    std::string_view m_stream;
    // A reference, like the limits below, so the caller's objects must outlive the reader.
    const std::string& m_label;
    const SheetLimits& m_limits;
    Globals m_globals;
    // Empty until readGlobals knows the version and code page. The methods that read texts through
    // it run only after that.
    std::optional<BiffText> m_text;
    std::vector<FoundCell> m_cells;
    std::vector<std::string> m_ownTexts;
    std::optional<uint32_t> m_pendingFormula;  // the own text a STRING record fills
    uint64_t m_rows = 0;
    uint64_t m_columns = 0;
};

}  // namespace

Result<Worksheet> readBiffWorksheet(std::string_view stream, const std::string& label,
                                    const SheetLimits& limits) {
    // The reader is a temporary that lives until read() has returned, so its references to the
    // arguments stay valid, and the worksheet returned owns copies of its texts.
    return Reader(stream, label, limits).read();
}

}  // namespace quvel::sheet
