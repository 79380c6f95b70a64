// The words every add/edit form and its save procedure share, catalogs and vouchers alike: the
// mode the form was opened in, and what the save answered. A form closes on Saved and stays
// open, with what was typed, on a refusal; the refusal's note has already been shown.
#pragma once

namespace quvel::shell {

// The mode of the add/edit procedure: "M" add, "S" edit.
enum class EditMode { Add, Edit };

// Results of a save procedure: 0 saved (the form closes), 3 refused (the form stays as it is),
// 4 refused with the focus put back on the key field.
enum class EditResult { Saved = 0, Refused = 3, RefusedKey = 4 };

}  // namespace quvel::shell
