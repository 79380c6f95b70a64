// Boxes that take codes: what is typed shows in upper case at once, the cursor staying where the
// typing left it (typing in the middle of a code, or a combo box's line, never moves it to the
// end).
#pragma once

class QComboBox;
class QLineEdit;

namespace quvel::ui {

void upperCaseAsTyped(QLineEdit* box);
// The combo box must be editable.
void upperCaseAsTyped(QComboBox* list);

}  // namespace quvel::ui
