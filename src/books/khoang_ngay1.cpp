#include "books/khoang_ngay1.h"

#include <array>
#include <utility>

#include "shell/reports/range_settings.h"

namespace quvel::books {

namespace {

// Each switch with its settings field.
std::array<std::pair<std::string KhoangNgay1::*, const char*>, 7> switches() {
    return {{{&KhoangNgay1::pt1, "pt"},
             {&KhoangNgay1::pc1, "pc"},
             {&KhoangNgay1::bc1, "bc"},
             {&KhoangNgay1::bn1, "bn"},
             {&KhoangNgay1::bt1, "bt"},
             {&KhoangNgay1::mt1, "mt"},
             {&KhoangNgay1::pk1, "pk"}}};
}

}  // namespace

Result<KhoangNgay1> khoangNgay1FromSettings(const std::filesystem::path& dataFolder) {
    KhoangNgay1 values;
    auto from = shell::readSettingDate(dataFolder, "tungay");
    if (!from) return from.status();
    auto to = shell::readSettingDate(dataFolder, "denngay");
    if (!to) return to.status();
    values.ngay1 = *from;
    values.ngay2 = *to;
    for (const auto& [member, field] : switches()) {
        auto flag = shell::readSettingText(dataFolder, field);
        if (!flag) return flag.status();
        values.*member = *flag;
    }
    return values;
}

Status saveKhoangNgay1(const std::filesystem::path& dataFolder, const KhoangNgay1& values) {
    std::vector<shell::SettingValue> stored = {{"tungay", values.ngay1},
                                               {"denngay", values.ngay2}};
    for (const auto& [member, field] : switches()) stored.push_back({field, values.*member});
    return shell::writeSettings(dataFolder, stored);
}

std::vector<shell::RangeVariable> rangeVariables(KhoangNgay1& values, const shell::RangePlace&) {
    return {shell::dateVariable("ngay1", values.ngay1), shell::dateVariable("ngay2", values.ngay2),
            shell::textVariable("pt1", values.pt1),     shell::textVariable("pc1", values.pc1),
            shell::textVariable("bc1", values.bc1),     shell::textVariable("bn1", values.bn1),
            shell::textVariable("bt1", values.bt1),     shell::textVariable("mt1", values.mt1),
            shell::textVariable("pk1", values.pk1)};
}

}  // namespace quvel::books
