// The leave reason catalog's program (lydo_danhmuc), its add/edit form, and its list in lookup
// mode over the caller's open LYDO, with F2 and F3 adding and editing there too and no title.
// Every function here requires a host with the main window's key levels (host.keys not null).
#pragma once

#include <optional>
#include <string_view>

#include "shell/catalog/forms/catalog_form.h"
#include "shell/program_host.h"

namespace quvel::payroll::forms {

void lydo_danhmuc(const shell::ProgramHost& host);

// lydo_DanhMuc_F3: the code, 12 characters in capitals, and the name, as wide as its field.
shell::forms::FormDescription lydoForm();

// A form's reason code field on leaving it: a reason whose code begins with the typed text is
// the answer at once; otherwise the reason list opens, without a title, on the first reason
// whose code holds the typed text (on the first reason when none does, a blank code too), and
// the reason current when it closes is the answer. Nothing when LYDO is empty or cannot be
// opened (told in a note).
std::optional<shell::forms::LookupAnswer> lookUpLeaveReason(const shell::ProgramHost& host,
                                                            std::string_view typed);

}  // namespace quvel::payroll::forms
