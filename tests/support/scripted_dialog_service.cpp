/*
 * Writes down the opening values, then takes fitting answers in turn until one ends the dialog or
 * none is left. An edit ends it at once; an answer by field name is filled in by
 * AnsweredDialogService and, for Ok, put to the dialog's own check. An answer is spent once taken,
 * even if refused.
 */
#include "support/scripted_dialog_service.h"

#include "platform/text/format.h"
#include "quvel-dataset/answered_dialog_service.h"

namespace quvel::testing {

namespace {

std::map<std::string, std::string> valuesOf(const shell::DialogDescription& description) {
    std::map<std::string, std::string> values;
    for (const shell::DialogField& field : description.fields)
        values[field.name] =
            field.date ? (field.date->isBlank() ? std::string() : text::formatDate(*field.date))
                       : *field.text;
    return values;
}

}  // namespace

std::optional<ScriptedAnswer> ScriptedDialogService::next(const shell::AskedValues& asked) {
    for (auto answer = script.begin(); answer != script.end(); ++answer) {
        // An answer for another struct is passed over but keeps its place for a later dialog.
        if (answer->type && *answer->type != *asked.type) continue;
        ScriptedAnswer taken = std::move(*answer);
        script.erase(answer);
        return taken;
    }
    return std::nullopt;
}

bool ScriptedDialogService::run(shell::DialogDescription& description, bool btv,
                                const shell::AskedValues& asked) {
    // Recorded before an answer is applied, since an edit works on the asked values themselves.
    opened.push_back({description.name, valuesOf(description), asked.copy(asked.values)});
    while (std::optional<ScriptedAnswer> answer = next(asked)) {
        // An edit sets btv itself, as the form's OK or Cancel would.
        if (answer->edit) return answer->edit(asked);
        const shell::FieldAnswers fields(answer->fields.begin(), answer->fields.end());
        if (Status filled =
                dataset::AnsweredDialogService(fields, m_session).fill(description.fields);
            !filled) {
            refusals.push_back(filled.message());
            continue;
        }
        // Looked at after the filling, so a value refused by its field moves on to the next answer
        // even when this one would cancel. Neither ending runs the check.
        if (answer->end == ScriptedAnswer::End::Cancel) return false;
        if (answer->end == ScriptedAnswer::End::WindowBox) return btv;
        if (description.check)
            if (const auto refused = description.check()) {
                refusals.push_back(refused->note);
                continue;
            }
        return true;
    }
    if (const auto standing = m_standing.find(std::type_index(*asked.type));
        standing != m_standing.end())
        return standing->second(asked);
    return btv;
}

}  // namespace quvel::testing
