// The screens of the template reload cn_mau_bctc: the dialog mau_bctc ("Chän th«ng sè"), one
// kind loaibc1 chosen from "CDKT,KQKD,LCTT,TMBC,TKQT,NSNN" or typed (forced to capitals), with
// OK (btv true) and Cancel (btv false), described for the dialog service; and the read-only list
// of a reloaded template (its list procedure, CDKT_DanhMuc_Browse to NSNN_DanhMuc_Browse), open
// until the user closes it, which the Qt list window shows for the program (statements/forms)
// and the headless runner does not show.
#pragma once

#include <string>
#include <vector>

#include "shell/dialogs/dialog_description.h"
#include "statements/template_reload_kind.h"

namespace quvel::statements {

struct MauBctc {
    std::string loaibc1;  // the kind, upper case, at most nine characters as the statement run's
    bool btv = false;     // true after OK
};

// The list window the reload ends on.
class TemplateListView {
  public:
    virtual ~TemplateListView() = default;
    // The kind's list over its table in the data folder, in table order, from the first row.
    virtual void showTemplateList(const TemplateKind& kind) = 0;
};

// The kinds the drop-down list offers, in its order.
const std::vector<std::string>& templateKindList();

// mau_bctc: loaibc1 "Maãu baùo caùo:" over templateKindList(), the title in txtTieude.
shell::DialogDescription describe(MauBctc& values, const shell::DialogPlace& place);

}  // namespace quvel::statements
