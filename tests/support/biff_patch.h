// Changes made to a BIFF workbook stream by the tests of hostile workbooks: find a record, write
// a number into it, or put a record in (in the globals, the sheets' offsets moved past it, or
// before the sheet's EOF). The stream is the records one after another, as biff_writer.h
// writes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quvel::testing {

struct BiffRecordAt {
    uint16_t type;
    size_t offset;  // of its header
    size_t length;
};

std::vector<BiffRecordAt> biffRecords(const std::string& stream);

// The offset of the data of the first record of `type`. Requires: there is one.
size_t biffDataOf(const std::string& stream, uint16_t type);

void put16(std::string& bytes, size_t at, uint32_t value);
void put32(std::string& bytes, size_t at, uint32_t value);

std::string biffRecord(uint16_t type, const std::string& data);

// `inserted` right after the globals' BOF, the first sheet's offset moved past it.
std::string withGlobalsRecord(std::string stream, const std::string& inserted);
// `inserted` right before the stream's last record (the sheet's EOF).
std::string withSheetRecord(std::string stream, const std::string& inserted);

// A NUMBER record of 2 at (row, column).
std::string biffNumber(uint16_t row, uint16_t column);

}  // namespace quvel::testing
