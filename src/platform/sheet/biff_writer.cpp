/*
 * Builds a BIFF5 workbook stream in memory as one growing byte string, and cuts trailing padding
 * from such a stream. A record is opened with a zero length, filled field by field and closed,
 * which writes the real length back. The globals go first, and the sheet's position in them stays
 * zero until the sheet's start is known. Cells name their format by XF position, so the order of
 * the XF records must agree with the index constants.
 */
#include "platform/sheet/biff_writer.h"

#include <cstdint>
#include <cstring>

namespace quvel::sheet {

namespace {

// Only one record can be open at a time: begin() overwrites m_at, so a second begin() before end()
// would leave the first record's length at zero.
class Records {
  public:
    void begin(uint16_t type) {
        m_at = m_bytes.size();
        u16(type);
        u16(0);
    }
    void end() {
        // The 4 header bytes are not counted. A length of 300 is stored as 0x2C, 0x01; the field
        // has 16 bits, so the data must stay within 65535 bytes.
        const size_t length = m_bytes.size() - m_at - 4;
        m_bytes[m_at + 2] = char(length & 0xFF);
        m_bytes[m_at + 3] = char(length >> 8);
    }
    void u8(uint8_t v) { m_bytes += char(v); }
    void u16(uint16_t v) {
        u8(v & 0xFF);
        u8(v >> 8);
    }
    void u32(uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void f64(double v) {
        uint64_t bits;
        // Copies the bit pattern of the double; writing the low half first then gives
        // little-endian order.
        std::memcpy(&bits, &v, 8);
        u32(uint32_t(bits));
        u32(uint32_t(bits >> 32));
    }
    void bytes(const std::string& b) { m_bytes += b; }
    // Overwrites four bytes in place, so they must already have been written.
    void patch32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) m_bytes[at + i] = char(v >> (8 * i) & 0xFF);
    }
    size_t size() const { return m_bytes.size(); }
    const std::string& result() const { return m_bytes; }

  private:
    std::string m_bytes;
    size_t m_at = 0;
};

// The first four are XF indices, put in cell records; kDateTimeFormat is a format number, put in
// FORMAT and in the XF that uses it.
constexpr uint16_t kGeneralXf = 15;
constexpr uint16_t kDateXf = 16;
constexpr uint16_t kTimeXf = 17;
constexpr uint16_t kDateTimeXf = 18;
constexpr uint16_t kDateTimeFormat = 164;

// `kind` is 0x0005 for the globals and 0x0010 for the worksheet.
void bof(Records& r, uint16_t kind) {
    r.begin(0x0809);
    r.u16(0x0500);
    r.u16(kind);
    r.u16(0x0DBB);
    r.u16(0x07CC);
    r.end();
}

void xf(Records& r, uint16_t format, bool style) {
    r.begin(0x00E0);
    r.u16(0);                      // font
    r.u16(format);                 // format index: 0 General, 14 a date
    r.u16(style ? 0xFFF5 : 0x0001);  // style XF, or cell XF locked with parent 0
    r.u16(0x0020);  // alignment: general, bottom
    r.u32(0);
    r.u32(0);
    r.u16(0);
    r.end();
}

// Days since 1899-12-30, the 1900 date system's serial number.
double serial(int y, int m, int d) {
    auto days = [](int y, int m, int d) {  // days since 0000-03-01 (civil)
        y -= m <= 2;
        const int era = y / 400;
        const int yoe = y - era * 400;
        // Months count from March, so a leap day falls at the end of the year and needs no special
        // case.
        const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe;
    };
    // For 1 March 1900 this is 693960 - 693899 = 61.
    return double(days(y, m, d) - days(1899, 12, 30));
}

}  // namespace

// The RK value of a whole number that fits its 30 bits.
uint32_t rk(double value) { return uint32_t(int32_t(value)) << 2 | 0x02; }

std::string biff5Workbook(const BiffRows& rows, const std::string& sheetName, uint16_t codePage) {
    Records r;
    bof(r, 0x0005);
    r.begin(0x0042);  // CODEPAGE
    r.u16(codePage);
    r.end();
    const std::string dateTime = "dd/mm/yyyy hh:mm";
    r.begin(0x041E);  // FORMAT
    r.u16(kDateTimeFormat);
    r.u8(uint8_t(dateTime.size()));
    r.bytes(dateTime);
    r.end();
    for (int i = 0; i < 5; ++i) {  // FONT; index 4 is never used, as Excel writes
        r.begin(0x0031);
        r.u16(200);
        r.u16(0);
        r.u16(0x7FFF);
        r.u16(400);
        r.u16(0);
        r.u8(0);
        r.u8(0);
        r.u8(0);
        r.u8(0);
        r.u8(5);
        r.bytes("Arial");
        r.end();
    }
    // These take indices 0 to 14, so the four cell XFs below become 15 to 18. Adding or moving one
    // shifts the formats of all cells.
    for (int i = 0; i < 15; ++i) xf(r, 0, true);
    xf(r, 0, false);
    xf(r, 14, false);
    xf(r, 20, false);  // h:mm
    xf(r, kDateTimeFormat, false);
    r.begin(0x0022);  // DATEMODE
    r.u16(0);
    r.end();
    r.begin(0x0085);  // BOUNDSHEET
    // Remembers where the sheet's offset field lies, to be filled in once the globals are
    // complete.
    const size_t offsetAt = r.size();
    r.u32(0);
    r.u8(0);
    r.u8(0);
    r.u8(uint8_t(sheetName.size()));
    r.bytes(sheetName);
    r.end();
    r.begin(0x000A);
    r.end();

    // The stream's size here is the position of the sheet's BOF, so this must run just before that
    // BOF is written.
    r.patch32(offsetAt, uint32_t(r.size()));
    bof(r, 0x0010);
    size_t columns = 0;
    // Rows may differ in length; the widest one counts. The bounds below are one past the last row
    // and column.
    for (const auto& row : rows) columns = std::max(columns, row.size());
    r.begin(0x0200);  // DIMENSIONS
    r.u16(0);
    r.u16(uint16_t(rows.size()));
    r.u16(0);
    r.u16(uint16_t(columns));
    r.u16(0);
    r.end();
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t col = 0; col < rows[row].size(); ++col) {
            const BiffCell& cell = rows[row][col];
            // Leaves the record open: the case adds its data and the r.end() after the switch
            // closes it.
            auto where = [&](uint16_t type, uint16_t xfIndex) {
                r.begin(type);
                r.u16(uint16_t(row));
                r.u16(uint16_t(col));
                r.u16(xfIndex);
            };
            // A formula: its result (8 bytes), flags, a reserved word and the formula's tokens.
            auto formula = [&](double number, uint8_t type, uint8_t value, bool isNumber) {
                where(0x0006, kGeneralXf);
                if (isNumber) {
                    r.f64(number);
                } else {
                    // The type byte is 0 for text, 1 for yes/no and 2 for an error, with the value
                    // two bytes later. The closing 0xFFFF marks the result as not a number.
                    r.u8(type);
                    r.u8(0);
                    r.u8(value);
                    r.u8(0);
                    r.u16(0);
                    r.u16(0xFFFF);
                }
                r.u16(0);
                r.u32(0);
                // Three bytes: the token and its 16-bit integer. The formula is the constant 1
                // whatever result is kept with it.
                r.u16(3);    // the tokens: one integer
                r.u8(0x1E);  // tInt
                r.u16(1);
            };
            switch (cell.kind) {
                // Goes on to the next column without reaching r.end(), as no record was opened.
                case BiffCell::Kind::Empty: continue;
                case BiffCell::Kind::Text:
                    where(0x0204, kGeneralXf);  // LABEL
                    r.u16(uint16_t(cell.text.size()));
                    r.bytes(cell.text);
                    break;
                case BiffCell::Kind::Number:
                    where(0x0203, kGeneralXf);  // NUMBER
                    r.f64(cell.number);
                    break;
                case BiffCell::Kind::Boolean:
                case BiffCell::Kind::Error:
                    where(0x0205, kGeneralXf);  // BOOLERR
                    r.u8(cell.kind == BiffCell::Kind::Error ? uint8_t(cell.number) : cell.boolean);
                    // The second byte tells the two apart: error 7 gives 07 01, yes gives 01 00.
                    r.u8(cell.kind == BiffCell::Kind::Error);
                    break;
                case BiffCell::Kind::Date:
                    where(0x0203, kDateXf);
                    r.f64(serial(cell.year, cell.month, cell.day));
                    break;
                case BiffCell::Kind::Time:
                case BiffCell::Kind::DateTime:
                    where(0x0203, cell.kind == BiffCell::Kind::Time ? kTimeXf : kDateTimeXf);
                    r.f64(cell.number);
                    break;
                case BiffCell::Kind::Integer: {
                    size_t last = col;
                    while (last + 1 < rows[row].size() &&
                           rows[row][last + 1].kind == BiffCell::Kind::Integer)
                        ++last;
                    if (last == col) {
                        where(0x027E, kGeneralXf);  // RK
                        // The number is cut to an integer, moved up two bits and marked as an
                        // integer by bit 1: 5 becomes 5 << 2 | 2 = 22.
                        r.u32(rk(cell.number));
                        break;
                    }
                    r.begin(0x00BD);  // MULRK
                    r.u16(uint16_t(row));
                    r.u16(uint16_t(col));
                    for (size_t c = col; c <= last; ++c) {
                        r.u16(kGeneralXf);
                        r.u32(rk(rows[row][c].number));
                    }
                    // The last column closes the record. A run over columns 2 to 4 holds 4 + 3 * 6
                    // + 2 = 24 bytes of data.
                    r.u16(uint16_t(last));
                    // The loop's ++col then moves past the run, so its cells are not written
                    // twice.
                    col = last;
                    break;
                }
                case BiffCell::Kind::FormulaText:
                    formula(0, 0, 0, false);
                    // Closes the FORMULA record by hand, since its text follows in a record of its
                    // own, which the shared r.end() closes.
                    r.end();
                    r.begin(0x0207);  // STRING
                    r.u16(uint16_t(cell.text.size()));
                    r.bytes(cell.text);
                    break;
                case BiffCell::Kind::FormulaNumber: formula(cell.number, 0, 0, true); break;
                case BiffCell::Kind::FormulaBoolean: formula(0, 1, cell.boolean, false); break;
                case BiffCell::Kind::FormulaError: formula(0, 2, 0x07, false); break;
            }
            r.end();
        }
    }
    r.begin(0x000A);
    r.end();
    return r.result();
}

std::string trimBiffPadding(const std::string& stream) {
    size_t at = 0;
    while (at + 4 <= stream.size()) {
        const uint16_t type = uint16_t(uint8_t(stream[at]) | uint8_t(stream[at + 1]) << 8);
        const uint16_t length = uint16_t(uint8_t(stream[at + 2]) | uint8_t(stream[at + 3]) << 8);
        // Both must be zero: a record with a type but no data, such as EOF, is stepped over.
        if (type == 0 && length == 0) break;
        at += 4 + length;
    }
    // A last record whose length runs past the end takes `at` beyond the stream; the minimum then
    // keeps the whole stream. Fewer than 4 bytes left after the last record are dropped.
    return stream.substr(0, std::min(at, stream.size()));
}

}  // namespace quvel::sheet
