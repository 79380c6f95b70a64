/*
 * Describes the dialog that asks for the template kind, over a fixed list of choices.
 */
#include "statements/template_reload_dialogs.h"

#include "platform/text/literal.h"
#include "statements/khoang_thang_bctc.h"

namespace quvel::statements {

// Each entry must begin with a kind matchTemplateKind knows, or choosing it reloads nothing.
const std::vector<std::string>& templateKindList() {
    static const std::vector<std::string> kinds = {"CDKT", "KQKD", "LCTT", "TMBC", "TKQT", "NSNN"};
    return kinds;
}

shell::DialogDescription describe(MauBctc& values, const shell::DialogPlace&) {
    return shell::dialog("mau_bctc", {statementKindField(values.loaibc1, templateKindList(),
                                                         "txtTieude", text::vni("Maãu baùo caùo:"))});
}

}  // namespace quvel::statements
