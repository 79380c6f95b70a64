#include "ledger/vat_list_dialogs.h"

#include "ledger/book_dialog_variables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::ledger {

namespace {

bool blank(const std::string& value) { return text::trimmed(value).empty(); }

}  // namespace

bool hasBlankSwitch(const KhoangDaura& values) {
    return blank(values.ts1) || blank(values.ts2) || blank(values.ts3) || blank(values.ts4);
}

bool hasBlankSwitch(const KhoangDauvao& values) {
    for (const std::string* value : {&values.bc1, &values.bc2, &values.bc3, &values.bc4,
                                     &values.bc5, &values.bc6, &values.bc7})
        if (blank(*value)) return true;
    return false;
}

std::string layoutWord(std::string_view layout) {
    return text::trimmed(layout) == kPlainVatLayout ? text::vni("Bình thöôøng")
                                                    : text::vni("Thoâng tö 60");
}

std::vector<shell::RangeVariable> rangeVariables(KhoangDaura& values, const shell::RangePlace&) {
    return {textVariable("ts1", values.ts1), textVariable("ts2", values.ts2),
            textVariable("ts3", values.ts3), textVariable("ts4", values.ts4),
            textVariable("ts5", values.ts5, kVatLayoutWidth)};
}

std::vector<shell::RangeVariable> rangeVariables(KhoangDauvao& values, const shell::RangePlace&) {
    return {textVariable("bc1", values.bc1),
            textVariable("bc2", values.bc2),
            textVariable("bc3", values.bc3),
            textVariable("bc4", values.bc4),
            textVariable("bc5", values.bc5),
            textVariable("bc6", values.bc6),
            textVariable("bc7", values.bc7),
            textVariable("bc8", values.bc8),
            textVariable("ts5", values.ts5, kVatLayoutWidth)};
}

}  // namespace quvel::ledger
