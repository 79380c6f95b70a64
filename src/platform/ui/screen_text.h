// Stored 8-bit texts made ready for the screen, and back: decoded from VNI or TCVN3 to Unicode, and
// captions whose access key is marked with "\<" before the letter turned into Qt's "&" marker.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/text/codec.h"

namespace quvel::ui {

QString screenText(text::Code code, std::string_view bytes);
// The other way: the screen's text as stored bytes; empty when a character has no stored form
// (the boxes' validators refuse such text before it is read).
std::string storedText(text::Code code, const QString& shown);
// "\<ChÊp nhËn" in TCVN3 gives "&Chấp nhận"; a literal "&" is kept as "&&".
QString captionText(text::Code code, std::string_view bytes);

}  // namespace quvel::ui
