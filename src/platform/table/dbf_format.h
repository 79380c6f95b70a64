// The named constants of the table and memo file formats (FORMAT.md draws them) and the byte
// order helpers that read and write their integers. Nothing here touches a file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quvel::table::format {

// Table file (.DBF).
constexpr uint8_t kVersionPlain = 0x03;     // no memo file
constexpr uint8_t kVersionWithMemo = 0xF5;  // FoxPro 2 with a .FPT memo file
constexpr size_t kHeaderSize = 32;
constexpr size_t kVersionOffset = 0;
constexpr size_t kDateOffset = 1;           // three bytes: year - base, month, day
constexpr size_t kRecordCountOffset = 4;    // uint32, little-endian
constexpr size_t kHeaderLengthOffset = 8;   // uint16, little-endian
constexpr size_t kRecordLengthOffset = 10;  // uint16, little-endian
// 1 while an append of many rows is being written (the rows past the count are the unfinished
// append's), else 0; dBase IV keeps its incomplete-transaction flag in the same byte.
constexpr size_t kAppendPendingOffset = 14;
constexpr size_t kTableFlagsOffset = 28;    // 0: no index file, no memo flag
constexpr size_t kCodePageOffset = 29;
constexpr uint8_t kCodePageWindowsAnsi = 0x03;
// The year of the header date counts from 1900 in a dBase file (0x03) and from 2000 in a
// FoxPro 2 file (0xF5), as each flavour's readers take it.
constexpr int kDBaseDateYearBase = 1900;
constexpr int kFoxProDateYearBase = 2000;

constexpr size_t kFieldDescriptorSize = 32;
constexpr size_t kFieldNameSize = 11;  // NUL-padded; at most 10 characters
constexpr size_t kMaxFieldNameLength = 10;
constexpr size_t kFieldTypeOffset = 11;
constexpr size_t kFieldDisplacementOffset = 12;  // uint32, little-endian: offset in the record
constexpr size_t kFieldWidthOffset = 16;
constexpr size_t kFieldDecimalsOffset = 17;
constexpr size_t kFieldFlagsOffset = 18;    // FoxPro field flags; 0 but for pictures
constexpr uint8_t kFieldFlagBinary = 0x04;  // a picture's bytes take no code page translation
constexpr uint8_t kHeaderTerminator = 0x0D;

constexpr char kLiveMark = ' ';
constexpr char kDeletedMark = '*';
constexpr uint8_t kEndOfFile = 0x1A;

constexpr int kMaxCharacterWidth = 254;
constexpr int kMaxNumericWidth = 20;
constexpr int kDateWidth = 8;
constexpr int kLogicalWidth = 1;
constexpr int kMemoPointerWidth = 10;       // block number as right-aligned digits
constexpr int kBinaryMemoPointerWidth = 4;  // read only: block number as uint32, little-endian
constexpr size_t kMaxRecordLength = 65535;

// Memo file (.FPT).
constexpr size_t kMemoHeaderSize = 512;
constexpr size_t kMemoNextFreeOffset = 0;   // uint32, big-endian: the next free block
constexpr size_t kMemoBlockSizeOffset = 6;  // uint16, big-endian
constexpr uint32_t kMemoBlockSize = 64;     // what new memo files use
constexpr size_t kMemoBlockHeaderSize = 8;  // uint32 type, uint32 length, both big-endian
constexpr uint32_t kMemoTypePicture = 0;
constexpr uint32_t kMemoTypeText = 1;

inline uint16_t readLe16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t readLe32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline uint16_t readBe16(const unsigned char* p) { return uint16_t((p[0] << 8) | p[1]); }
inline uint32_t readBe32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
inline void writeLe16(unsigned char* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void writeLe32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
inline void writeBe16(unsigned char* p, uint16_t v) {
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}
inline void writeBe32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * (3 - i)));
}

}  // namespace quvel::table::format
