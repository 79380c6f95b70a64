// Stored text <-> Unicode. Text fields and the program's own texts hold 8-bit bytes in one of
// three codes; the screen and the printed page show Unicode. Decoding never fails; encoding
// refuses, with a message naming it, a character the code cannot hold: nothing is dropped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/status.h"
#include "platform/text/tcvn3_codec.h"
#include "platform/text/vni_codec.h"

namespace quvel::text {

// Vni: messages, column headers, labels, the data users type. Tcvn3: titles, menu prompts,
// captions. Ascii: codes and flags; a byte above 0x7F reads as its Windows-1252 character.
enum class Code { Vni, Tcvn3, Ascii };

std::string_view codeName(Code code);  // "VNI", "TCVN3", "ASCII"

std::string decode(Code code, std::string_view bytes);  // UTF-8 in NFC
Result<std::string> encode(Code code, std::string_view utf8);

// The bytes `utf8` takes in `code`, or why it cannot be stored.
Result<std::size_t> encodedLength(Code code, std::string_view utf8);
// Encodes for a text field of `width` bytes; refuses text that does not fit (never cuts it).
Result<std::string> encodeForField(Code code, std::string_view utf8, int width);

// A message for the message box and the notes, which show VNI: a UTF-8 message encoded, each
// character VNI cannot hold (a value echoed from a workbook or typed text) written whole as its
// code point "<U+4E2D>", never split into bytes that would read as other letters; a message that
// is not UTF-8 (one holding stored bytes already) as it is.
std::string vniMessage(std::string_view message);

}  // namespace quvel::text
