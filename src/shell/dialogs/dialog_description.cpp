/*
 * Builds descriptions under the usual caption and finds a field by scanning for the first match;
 * the pointer it returns goes into the vector, so adding fields can invalidate it.
 */
#include "shell/dialogs/dialog_description.h"

#include "platform/text/literal.h"

namespace quvel::shell {

DialogField* DialogDescription::field(std::string_view wanted) {
    for (DialogField& each : fields)
        if (each.name == wanted) return &each;
    return nullptr;
}

std::string parameterCaption() { return text::tcvn3("Chän th«ng sè"); }

DialogDescription dialog(const char* name, std::vector<DialogField> fields) {
    DialogDescription made;
    made.name = name;
    made.caption = parameterCaption();
    made.fields = std::move(fields);
    return made;
}

}  // namespace quvel::shell
