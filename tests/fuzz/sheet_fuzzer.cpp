// Feeds arbitrary bytes to the whole spreadsheet reader: the compound file, its workbook stream
// wherever it lies, the globals and the first worksheet's records. Every other stream of the
// directory is read too, and the bytes are also walked as a workbook stream of their own, so
// that the record reader is reached without a valid compound file around it. Any crash,
// sanitizer report, hang or run out of memory is a fault; every refusal is an ordinary error.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sheet/biff_workbook.h"
#include "platform/sheet/compound_file.h"
#include "platform/sheet/workbook_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string label = "fuzz.xls";
    const quvel::sheet::SheetLimits limits;
    static_cast<void>(quvel::sheet::readFirstWorksheet(input, label, limits));
    if (auto file = quvel::sheet::CompoundFile::parse(input, label)) {
        for (const auto& entry : file->entries())
            if (entry.type == 2) static_cast<void>(file->readStream(entry));
    }
    static_cast<void>(quvel::sheet::readBiffWorksheet(input, label, limits));
    return 0;
}
