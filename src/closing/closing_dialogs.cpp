#include "closing/closing_dialogs.h"

#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::closing {

using shell::dateVariable;
using shell::textVariable;

std::vector<shell::RangeVariable> rangeVariables(KhoangNgayKc& values, const shell::RangePlace&) {
    return {dateVariable("ngay1", values.ngay1), textVariable("loaikc1", values.loaikc1, 1),
            textVariable("loaikc2", values.loaikc2, 1)};
}

std::vector<shell::RangeVariable> rangeVariables(KhoangHuyKc& values, const shell::RangePlace&) {
    return {textVariable("loaikc1", values.loaikc1, 1), textVariable("loaikc2", values.loaikc2, 1)};
}

std::vector<shell::RangeVariable> rangeVariables(KhoangSo2& values, const shell::RangePlace&) {
    return {textVariable("loaict1", values.loaict1, 2),
            textVariable("sophieu1", values.sophieu1, 4),
            textVariable("sophieu2", values.sophieu2, 4),
            textVariable("tang_giam", values.tang_giam, 4)};
}

std::string switchWord(std::string_view flag) {
    return text::vni(switchedOn(flag) ? "Coù" : "Khoâng");
}

bool switchedOn(std::string_view flag) { return text::trimmed(flag) == "C"; }

}  // namespace quvel::closing
