// The screens of the template reload cn_mau_bctc: the dialog mau_bctc ("Chän th«ng sè"), one
// kind loaibc1 chosen from "CDKT,KQKD,LCTT,TMBC,TKQT,NSNN" or typed (forced to capitals), with
// OK (btv true) and Cancel (btv false); and the read-only list of a reloaded template (its
// list procedure, CDKT_DanhMuc_Browse to NSNN_DanhMuc_Browse), open until the user closes it.
// The Qt forms implement them for the program (statements/forms), tests from a script, the
// headless runner from its FIELD=VALUE answers (and shows no list).
#pragma once

#include <string>
#include <vector>

#include "shell/reports/range_variables.h"
#include "statements/template_reload_kind.h"

namespace quvel::statements {

// loaibc1 holds at most this many characters (KQKD_MAU2, the longest kind).
inline constexpr int kTemplateKindWidth = 9;

struct MauBctc {
    std::string loaibc1;  // the kind, upper case
    bool btv = false;     // true after OK
};

class TemplateReloadDialogs {
  public:
    virtual ~TemplateReloadDialogs() = default;
    virtual MauBctc mau_bctc(MauBctc values) = 0;
    // The kind's list over its table in the data folder, in table order, from the first row.
    virtual void showTemplateList(const TemplateKind& kind) = 0;
};

// The kinds the drop-down list offers, in its order.
const std::vector<std::string>& templateKindList();

// loaibc1 (9 characters, as the statement run's kind).
std::vector<shell::RangeVariable> rangeVariables(MauBctc& values, const shell::RangePlace& place);

}  // namespace quvel::statements
