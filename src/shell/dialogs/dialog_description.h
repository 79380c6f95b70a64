// A parameter dialog declared once: its name, caption and fields in screen order over the values
// struct it edits, and the check OK runs over them. Each values struct has its description beside
// it, an overload of describe() in the struct's namespace:
//
//     DialogDescription describe(KhoangThang& values, const DialogPlace& place);
//
// from which the one Qt form draws the dialog (shell/dialogs/forms/dialog_form.h), the headless
// runner answers it by the fields' names, and the tests script it by the same names. A check that
// refuses names the field and says why: the dialog shows the note and stays open on that field.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/dialogs/dialog_field.h"

namespace quvel::shell {

struct DialogRefusal {
    std::string field;  // the field the dialog goes back to
    std::string note;   // VNI bytes; none for a refusal the field itself shows
};

struct DialogDescription {
    std::string name;  // the dialog's own name ("khoang_thang"), also the form's object name
    std::string caption;
    text::Code captionCode = text::Code::Tcvn3;
    std::vector<DialogField> fields;
    // Runs at OK over the bound values; a refusal keeps the dialog open.
    std::function<std::optional<DialogRefusal>()> check;

    DialogField* field(std::string_view name);
};

// The caption most parameter dialogs carry, "Chän th«ng sè" (TCVN3).
std::string parameterCaption();

// A description with the usual caption.
DialogDescription dialog(const char* name, std::vector<DialogField> fields);

// The field names of the dialog whose values struct is `Values`, in screen order: what a program
// declares when it registers, so the headless runner can refuse a name the dialog lacks.
template <class Values>
std::vector<std::string> dialogFieldNames() {
    Values values;
    std::vector<std::string> names;
    for (const DialogField& field : describe(values, DialogPlace{}).fields)
        names.push_back(field.name);
    return names;
}

}  // namespace quvel::shell
