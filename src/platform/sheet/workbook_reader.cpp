/*
 * Turns a workbook file, or its bytes, into the first worksheet. The overload for a path loads the
 * file and passes the bytes on to the other one, which finds the workbook stream in the compound
 * file and gives its contents to the BIFF reader. Each step returns its error at once, so a later
 * step runs only on the result of one that succeeded.
 */
#include "platform/sheet/workbook_reader.h"

#include <charconv>
#include <fstream>
#include <system_error>

#include "platform/sheet/biff_workbook.h"
#include "platform/sheet/compound_file.h"

namespace quvel::sheet {

namespace fs = std::filesystem;

namespace {

// The size is compared with the limit before the string is allocated, so an oversized file costs
// no memory. A file that turns out shorter than its reported size fails the read and is an error.
Result<std::string> readBytes(const fs::path& file, const SheetLimits& limits) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return Status::error(file.string() + ": the file cannot be read (" + error.message() + ")");
    if (size > limits.maxFileBytes)
        return Status::error(file.string() + ": the file is larger than " +
                             std::to_string(limits.maxFileBytes >> 20) + " MB; not read");
    std::ifstream in(file, std::ios::binary);
    std::string bytes(size, '\0');
    if (!in || !in.read(bytes.data(), std::streamsize(size)))
        return Status::error(file.string() + ": the file cannot be read");
    return bytes;
}

}  // namespace

std::string SheetCell::numberText() const {
    char buffer[400];  // the longest fixed text of a double is 300-odd characters
    // Without a precision, to_chars writes the fewest digits that read back as the same double. It
    // adds no terminating NUL, hence the string built from two pointers.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed).ptr;
    return std::string(buffer, end);
}

Result<Worksheet> readFirstWorksheet(const fs::path& file, SheetLimits limits) {
    auto bytes = readBytes(file, limits);
    if (!bytes) return bytes.status();
    return readFirstWorksheet(*bytes, file.string(), limits);
}

Result<Worksheet> readFirstWorksheet(std::string_view bytes, const std::string& label,
                                     const SheetLimits& limits) {
    // Callers may pass bytes directly, so the limit is checked here too.
    if (bytes.size() > limits.maxFileBytes)
        return Status::error(label + ": the file is larger than " +
                             std::to_string(limits.maxFileBytes >> 20) + " MB; not read");
    // These four bytes open a ZIP archive. Testing them before the compound file is parsed lets
    // the message say how to convert the workbook.
    if (bytes.starts_with("PK\x03\x04"))
        return Status::error(label + ": an .xlsx workbook (Office Open XML) is not read; save it "
                                     "as an Excel 97-2003 .xls workbook");
    auto compound = CompoundFile::parse(bytes, label);
    if (!compound) return compound.status();
    // When a file holds both streams, `Workbook` wins and `Book` is not looked at.
    const CompoundEntry* stream = compound->findStream("Workbook");
    if (!stream) stream = compound->findStream("Book");
    if (!stream) return Status::error(label + ": the compound file holds no workbook stream");
    auto contents = compound->readStream(*stream);
    if (!contents) return contents.status();
    return readBiffWorksheet(*contents, label, limits);
}

}  // namespace quvel::sheet
