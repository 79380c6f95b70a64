/*
 * Converts workbook strings to UTF-8, and UTF-8 back to a code page's bytes. BiffText::read takes
 * BIFF8 strings as UTF-16 units without any code page, and passes the bytes of other strings
 * through CodePage. A CodePage without a converter maps ASCII or Windows-1252 itself; the others
 * go through iconv. toUtf8 reuses the one handle opened by byNumber, and its conversion state with
 * it, so two threads must not call it on the same object at once.
 */
#include "platform/sheet/biff_text.h"

#include <iconv.h>

#include <cstdio>
#include <optional>

#include "platform/text/utf8.h"
#include "platform/text/windows1252.h"

namespace quvel::sheet {

namespace {

constexpr uint16_t kAscii = 367;
constexpr uint16_t kWindows1252 = 1252;

const std::string kUnreadable = "the workbook's text is in an unreadable code page";

// The system's name of a code page; nothing for one it has no converter for.
std::optional<std::string> systemName(uint16_t number) {
    // ASCII and Windows-1252 are absent because byNumber settles them before asking. 437 gives
    // "CP437".
    switch (number) {
        case 10000:
        case 32768: return "MACINTOSH";
        case 437: case 737: case 775: case 850: case 852: case 855: case 857: case 858:
        case 860: case 861: case 862: case 863: case 864: case 865: case 866: case 869:
        case 874: case 932: case 936: case 949: case 950: case 1250: case 1251: case 1253:
        case 1254: case 1255: case 1256: case 1257: case 1258:
            return "CP" + std::to_string(number);
        default: return std::nullopt;
    }
}

// Pads to four digits but does not cut longer values: 0xE9 gives 00E9, 0x1F600 gives 1F600.
std::string hex(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04X", unsigned(c));
    return buffer;
}

}  // namespace

// Owns one iconv handle and closes it once; a copy would close it a second time, so copying is
// deleted.
struct CodePage::Converter {
    explicit Converter(iconv_t opened) : handle(opened) {}
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { iconv_close(handle); }
    iconv_t handle;
};

// Defaulted here, after Converter is complete, because destroying it through m_converter needs the
// full type.
CodePage::CodePage() = default;
CodePage::~CodePage() = default;
CodePage::CodePage(CodePage&&) noexcept = default;
CodePage& CodePage::operator=(CodePage&&) noexcept = default;

Result<CodePage> CodePage::byNumber(uint16_t number) {
    CodePage page;
    // 32769 is Windows-1252 as the oldest versions number it; 1200 (UTF-16) is what a BIFF8
    // workbook declares, whose texts are Unicode anyway.
    if (number == kWindows1252 || number == 32769 || number == 1200) return page;
    page.m_number = number;
    // A null m_converter tells toUtf8 and fromUtf8 to map characters themselves, and m_number then
    // tells ASCII from Windows-1252.
    if (number == kAscii) return page;
    const auto name = systemName(number);
    if (!name) return Status::error(kUnreadable + " (" + std::to_string(number) + ")");
    // iconv_open takes the target first: this handle reads the code page and writes UTF-8.
    const iconv_t handle = iconv_open("UTF-8", name->c_str());
    // A listed name is no guarantee: the system's iconv may still lack that converter.
    if (handle == iconv_t(-1)) return Status::error(kUnreadable + " (" + std::to_string(number) + ")");
    page.m_converter = std::make_unique<Converter>(handle);
    return page;
}

Result<std::string> CodePage::toUtf8(std::string_view bytes) const {
    std::string out;
    if (!m_converter) {
        out.reserve(bytes.size());
        for (unsigned char byte : bytes) {
            if (m_number == kAscii && byte > 0x7F)
                return Status::error(kUnreadable + " (byte " + std::to_string(byte) + " in ASCII)");
            text::appendUtf8(out, m_number == kAscii ? char32_t(byte) : text::windows1252Char(byte));
        }
        return out;
    }
    // Puts the reused handle back in its initial state, so nothing left from an earlier text,
    // perhaps one that failed midway, affects this one.
    iconv(m_converter->handle, nullptr, nullptr, nullptr, nullptr);
    out.resize(bytes.size() * 4 + 8);  // no code page's character takes more in UTF-8
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* to = out.data();
    size_t toLeft = out.size();
    // The second call, without input, writes out what the converter still holds back, such as a
    // code page 1258 letter waiting for a combining accent. Without it the end of the text could
    // be lost.
    if (iconv(m_converter->handle, &in, &inLeft, &to, &toLeft) == size_t(-1) ||
        iconv(m_converter->handle, nullptr, nullptr, &to, &toLeft) == size_t(-1))
        return Status::error(kUnreadable + " (" + std::to_string(m_number) + ")");
    out.resize(out.size() - toLeft);
    return out;
}

Result<std::string> CodePage::fromUtf8(std::string_view utf8) const {
    std::string out;
    if (!m_converter) {
        auto chars = text::decodeUtf8(utf8);
        if (!chars) return Status::error("the text is not UTF-8");
        for (char32_t c : *chars) {
            const auto byte = m_number == kAscii ? (c < 0x80 ? std::optional<unsigned char>(c)
                                                             : std::nullopt)
                                                 : text::windows1252Byte(c);
            if (!byte) return Status::error("code page " + std::to_string(m_number) +
                                            " has no character U+" + hex(c));
            out += char(*byte);
        }
        return out;
    }
    // A converter exists only for a number systemName knew in byNumber, so the name is present
    // here.
    const iconv_t handle = iconv_open(systemName(m_number)->c_str(), "UTF-8");
    if (handle == iconv_t(-1)) return Status::error(kUnreadable + " (" + std::to_string(m_number) + ")");
    // Held only so that the handle is closed on each way out below.
    const Converter converter(handle);
    out.resize(utf8.size() * 4 + 8);  // a decomposed letter takes a few bytes at most
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* to = out.data();
    size_t toLeft = out.size();
    if (iconv(handle, &in, &inLeft, &to, &toLeft) == size_t(-1) ||
        iconv(handle, nullptr, nullptr, &to, &toLeft) == size_t(-1))
        return Status::error("code page " + std::to_string(m_number) + " cannot hold the text \"" +
                             std::string(utf8) + "\"");
    out.resize(out.size() - toLeft);
    return out;
}

// The counts of formatting runs and extension bytes come before the characters, their data after
// them. A lengthBytes of 1 reads a one-byte count; any other value reads two bytes.
std::optional<std::string> readUnicodeString(RecordCursor& cursor, int lengthBytes) {
    const size_t count = lengthBytes == 1 ? cursor.u8() : cursor.u16();
    const uint8_t flags = cursor.u8();
    const uint16_t runs = (flags & 0x08) ? cursor.u16() : 0;
    const uint32_t extension = (flags & 0x04) ? cursor.u32() : 0;
    const std::u16string units = cursor.characters(count, (flags & 0x01) != 0);
    // Each run takes four bytes. Skipping runs and extension leaves the cursor on whatever follows
    // the string: 3 runs and 10 extension bytes move it 22 bytes.
    cursor.skip(4 * uint64_t(runs));
    cursor.skip(extension);
    // One test covers all the reads above, since a failed cursor stays failed.
    if (cursor.failed()) return std::nullopt;
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;  // half of a pair
        }
        text::appendUtf8(out, c);
    }
    return out;
}

std::optional<std::string> readByteString(RecordCursor& cursor, int lengthBytes) {
    const size_t count = lengthBytes == 1 ? cursor.u8() : cursor.u16();
    // Refuses a count larger than the record before any memory is reserved for it.
    if (cursor.failed() || count > cursor.remaining()) return std::nullopt;
    std::string bytes;
    bytes.reserve(count);
    while (bytes.size() < count && !cursor.failed()) {
        const std::string_view piece = cursor.take(count - bytes.size());
        // At a part's end take gives nothing; u8 then steps into the next part and returns its
        // first byte. Unlike characters(), this expects no flags byte there, so that byte belongs
        // to the text.
        if (piece.empty()) bytes += char(cursor.u8());
        else bytes += piece;
    }
    if (cursor.failed()) return std::nullopt;
    return bytes;
}

Result<std::string> BiffText::read(RecordCursor& cursor, int lengthBytes) const {
    if (m_biff8) {
        auto text = readUnicodeString(cursor, lengthBytes);
        if (!text) return Status::error("a text is longer than its record");
        return std::move(*text);
    }
    auto bytes = readByteString(cursor, lengthBytes);
    if (!bytes) return Status::error("a text is longer than its record");
    // The cursor already stands past the text, so bytes that cannot be decoded do not lose the
    // place in the record.
    return m_codePage.toUtf8(*bytes);
}

}  // namespace quvel::sheet
