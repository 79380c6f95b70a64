/*
 * Steps through a BIFF stream record by record in two passes: the first finds the offset of the
 * first worksheet in the globals, the second starts at that offset and notes for each BOOLERR
 * record whether it holds a yes/no value or an error code.
 */
#include "platform/sheet/boolean_cells.h"

namespace quvel::sheet {

namespace {

constexpr uint16_t kBoundSheet = 0x0085;
constexpr uint16_t kBoolErr = 0x0205;
constexpr uint16_t kEof = 0x000A;

uint16_t u16(std::string_view b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

}  // namespace

BoolErrCells boolErrCells(std::string_view stream) {
    BoolErrCells cells;
    // The globals, up to their EOF: the first worksheet's BOUNDSHEET.
    size_t sheetAt = 0;
    bool found = false;
    for (size_t at = 0; at + 4 <= stream.size();) {
        const uint16_t type = u16(stream, at), length = u16(stream, at + 2);
        if (at + 4 + length > stream.size() || type == kEof) break;
        // The sheet type is the sixth data byte, at + 9, hence the length test; sheets of a
        // non-zero type are passed over.
        if (type == kBoundSheet && length >= 6 && uint8_t(stream[at + 9]) == 0) {
            sheetAt = size_t(u16(stream, at + 4)) | size_t(u16(stream, at + 6)) << 16;
            found = true;
            break;
        }
        // The four header bytes count too, so a record of length 0 still moves the walk on.
        at += 4 + length;
    }
    if (!found) return cells;
    for (size_t at = sheetAt; at + 4 <= stream.size();) {
        const uint16_t type = u16(stream, at), length = u16(stream, at + 2);
        if (at + 4 + length > stream.size()) break;
        if (type == kEof && at != sheetAt) break;
        if (type == kBoolErr && length >= 8)
            cells[{u16(stream, at + 4), u16(stream, at + 6)}] =
                stream[at + 11] ? BoolErrKind::Error : BoolErrKind::Boolean;
        at += 4 + length;
    }
    return cells;
}

}  // namespace quvel::sheet
