// Writes a compound file that holds one stream in regular 512-byte sectors, padded with zeros to
// at least 4,096 bytes so that no reader looks for it in a mini-stream: how a workbook stream
// taken out of another file's mini-stream is handed to FreeXL, which reads a workbook stream in
// regular sectors reliably. Layout: header, the stream's sectors from sector 0, then the
// directory sector (root entry and the stream's entry), then the FAT sectors; no mini-stream.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/status.h"

namespace quvel::sheet {

// The bytes of such a file with the stream `name` (ASCII, up to 31 characters) holding
// `stream`. Requires: the stream is under 6 MB (the FAT fits the header's 109 slots).
Result<std::string> singleStreamFile(std::string_view name, std::string_view stream);

}  // namespace quvel::sheet
