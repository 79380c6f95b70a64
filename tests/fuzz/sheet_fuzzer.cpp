// Feeds arbitrary bytes to the compound-file reader of the spreadsheet reader: the bytes are
// parsed as a compound file, every stream of its directory is read (from the regular sectors or
// the mini-stream) and the yes/no cells of a workbook stream are looked for. Any crash,
// sanitizer report or hang is a fault; every refusal is an ordinary error.
#include <cstdint>
#include <string_view>

#include "platform/sheet/boolean_cells.h"
#include "platform/sheet/compound_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    auto file = quvel::sheet::CompoundFile::parse(input, "fuzz.xls");
    if (!file) return 0;
    for (const auto& entry : file->entries()) {
        if (entry.type != 2) continue;
        auto stream = file->readStream(entry);
        if (stream) static_cast<void>(quvel::sheet::boolErrCells(*stream));
    }
    static_cast<void>(quvel::sheet::boolErrCells(input));
    return 0;
}
