#include "statements/template_reload_dialogs.h"

namespace quvel::statements {

const std::vector<std::string>& templateKindList() {
    static const std::vector<std::string> kinds = {"CDKT", "KQKD", "LCTT", "TMBC", "TKQT", "NSNN"};
    return kinds;
}

std::vector<shell::RangeVariable> rangeVariables(MauBctc& values, const shell::RangePlace&) {
    return {shell::textVariable("loaibc1", values.loaibc1, kTemplateKindWidth)};
}

}  // namespace quvel::statements
