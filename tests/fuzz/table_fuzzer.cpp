// Feeds arbitrary bytes to the table reader: the input is a table file, optionally followed by
// the marker QUVELFPT and the bytes of its memo file. The table is opened and every field of
// every row read, then an order is built over its first field and sought in; any crash,
// sanitizer report or hang is a fault.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/table/read_all_fields.h"
#include "platform/table/table.h"

namespace {

constexpr std::string_view kMemoMarker = "QUVELFPT";

const std::filesystem::path& workFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quvel-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

void write(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view table = input, memo;
    if (size_t at = input.rfind(kMemoMarker); at != std::string_view::npos) {
        table = input.substr(0, at);
        memo = input.substr(at + kMemoMarker.size());
    }
    const std::filesystem::path file = workFolder() / "T.DBF";
    const std::filesystem::path memoFile = workFolder() / "T.FPT";
    write(file, table);
    std::error_code ignored;
    if (memo.empty())
        std::filesystem::remove(memoFile, ignored);
    else
        write(memoFile, memo);

    static_cast<void>(quvel::table::testing::readAllFields(file));  // any status will do

    auto opened = quvel::table::Table::open(file);
    if (opened && !(*opened)->fields().empty()) {
        quvel::table::Table& t = **opened;
        quvel::table::TagDef order;
        order.name = "first";
        order.fields = {t.fields().front().name};
        t.setTemporaryOrder(order);
        for (std::string_view key :
             {std::string_view(""), input.substr(0, 3), input.substr(0, 300)}) {
            t.seek(key);
            t.seek(key, quvel::table::SeekMode::Exact);
            if (!t.eof()) t.skip(-1);
        }
    }
    return 0;
}
