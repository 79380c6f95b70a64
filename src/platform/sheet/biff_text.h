// The texts of a BIFF workbook as UTF-8. BIFF8 keeps Unicode: a character count, a flags byte
// (0x01 two bytes a character, else one byte that is the character's low byte; 0x08 rich-text
// runs follow, 0x04 an extension block follows) and the characters, perhaps cut across CONTINUE
// records (biff_records.h). BIFF5 keeps bytes of the workbook's code page (the CODEPAGE record,
// Windows-1252 when there is none), read here as that code page's characters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/status.h"
#include "platform/sheet/biff_records.h"

namespace quvel::sheet {

// Turns the bytes of one code page into UTF-8.
class CodePage {
  public:
    CodePage();
    ~CodePage();
    CodePage(CodePage&&) noexcept;
    CodePage& operator=(CodePage&&) noexcept;

    // The code page a CODEPAGE record names; an error for one this reader has no table for.
    static Result<CodePage> byNumber(uint16_t number);

    Result<std::string> toUtf8(std::string_view bytes) const;
    // The bytes of this code page for UTF-8 text (a workbook being written); an error naming a
    // character the code page cannot hold.
    Result<std::string> fromUtf8(std::string_view utf8) const;

  private:
    uint16_t m_number = 1252;
    struct Converter;
    std::unique_ptr<Converter> m_converter;  // the system's converter, for the code pages
                                             // other than 1252 and ASCII
};

// A BIFF8 string at the cursor; `lengthBytes` (1 or 2) is the size of its character count.
// Nothing when the record holds less than the string says.
std::optional<std::string> readUnicodeString(RecordCursor& cursor, int lengthBytes);

// A BIFF5 string at the cursor: a count of `lengthBytes` (1 or 2), then that many bytes.
std::optional<std::string> readByteString(RecordCursor& cursor, int lengthBytes);

// One or the other, as the workbook's version says, in UTF-8. The error says what is wrong.
class BiffText {
  public:
    BiffText(bool biff8, CodePage codePage) : m_biff8(biff8), m_codePage(std::move(codePage)) {}
    bool biff8() const { return m_biff8; }
    Result<std::string> read(RecordCursor& cursor, int lengthBytes) const;

  private:
    bool m_biff8;
    CodePage m_codePage;
};

}  // namespace quvel::sheet
