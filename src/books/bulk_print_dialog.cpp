#include "books/bulk_print_dialog.h"

#include "shell/reports/range_settings.h"

namespace quvel::books {

namespace {

constexpr int kKindWidth = 2;
constexpr int kNumberWidth = 4;

}  // namespace

Result<InChungtu> inChungtuFromSettings(const std::filesystem::path& dataFolder) {
    InChungtu values;
    auto kind = shell::readSettingText(dataFolder, "loaict");
    if (!kind) return kind.status();
    auto first = shell::readSettingText(dataFolder, "tuso");
    if (!first) return first.status();
    auto last = shell::readSettingText(dataFolder, "denso");
    if (!last) return last.status();
    values.loaict1 = *kind;
    values.tuso1 = *first;
    values.denso1 = *last;
    return values;
}

Status saveInChungtu(const std::filesystem::path& dataFolder, const InChungtu& values) {
    return shell::writeSettings(
        dataFolder, {{"loaict", values.loaict1}, {"tuso", values.tuso1}, {"denso", values.denso1}});
}

std::vector<shell::RangeVariable> rangeVariables(InChungtu& values, const shell::RangePlace&) {
    return {shell::textVariable("loaict1", values.loaict1, kKindWidth),
            shell::textVariable("tuso1", values.tuso1, kNumberWidth),
            shell::textVariable("denso1", values.denso1, kNumberWidth)};
}

}  // namespace quvel::books
