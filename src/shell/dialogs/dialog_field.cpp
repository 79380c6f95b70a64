/*
 * Builds the field records that descriptions are made of. The builders start from one private
 * helper that sets name, kind and label, then add what their kind needs. They bind the address of
 * the caller's string or date, not a copy, so those members must stay in place as long as the
 * field is used. Flags, conditions and warnings keep their defaults until the caller sets them.
 */
#include "shell/dialogs/dialog_field.h"

#include <algorithm>

#include "shell/session.h"
#include "shell/working_month.h"

namespace quvel::shell {

namespace {

using Kind = DialogField::Kind;

DialogField field(const char* name, Kind kind, std::string label, text::Code labelCode) {
    DialogField made;
    made.name = name;
    made.kind = kind;
    made.label = std::move(label);
    made.labelCode = labelCode;
    return made;
}

// A field kept as the text of `width` bytes.
DialogField textOf(const char* name, Kind kind, std::string& value, int width, std::string label,
                   text::Code labelCode) {
    DialogField made = field(name, kind, std::move(label), labelCode);
    made.width = width;
    made.text = &value;
    return made;
}

}  // namespace

DialogPlace placeOf(const Session& session) {
    DialogPlace place{session.ddata1, {}};
    // When the session's texts give no period, the default month of DialogPlace stands, so a
    // lookup has a month to work with.
    if (auto month = periodFromTexts(session._th, session._nm)) place.month = *month;
    return place;
}

DialogField textField(const char* name, std::string& value, int width, std::string label,
                      text::Code labelCode) {
    return textOf(name, Kind::Text, value, width, std::move(label), labelCode);
}

DialogField monthField(const char* name, std::string& value, std::string label,
                       text::Code labelCode) {
    return textOf(name, Kind::Month, value, 2, std::move(label), labelCode);
}

DialogField yearField(const char* name, std::string& value, std::string label,
                      text::Code labelCode) {
    return textOf(name, Kind::Year, value, 4, std::move(label), labelCode);
}

DialogField dateField(const char* name, Date& value, std::string label, text::Code labelCode) {
    DialogField made = field(name, Kind::Date, std::move(label), labelCode);
    made.width = 10;
    made.date = &value;
    return made;
}

DialogField codeField(const char* name, std::string& value, LookupCatalog catalog,
                      std::string* shownName) {
    DialogField made = field(name, Kind::Code, {}, text::Code::Vni);
    // The width is taken from the catalog before the catalog is moved away below.
    made.width = catalog.width;
    made.text = &value;
    made.catalog = std::move(catalog);
    made.shownName = shownName;
    return made;
}

DialogField choiceField(const char* name, std::string& value, std::vector<std::string> choices,
                        std::function<std::optional<std::string>(std::string_view)> word,
                        std::string wordBox,
                        std::string label, text::Code labelCode) {
    DialogField made = field(name, Kind::Choice, std::move(label), labelCode);
    // The longest of the choices and the caller's present value sets the width: choices of 1 and 3
    // bytes with a value of 5 give 5.
    for (const std::string& choice : choices)
        made.width = std::max(made.width, static_cast<int>(choice.size()));
    made.width = std::max(made.width, static_cast<int>(value.size()));
    made.text = &value;
    made.choices = std::move(choices);
    made.word = std::move(word);
    made.wordBox = std::move(wordBox);
    return made;
}

DialogField amountField(const char* name, std::string& value, std::string picture,
                        std::string label, text::Code labelCode) {
    DialogField made = field(name, Kind::Amount, std::move(label), labelCode);
    // Thousands separators count here: "999,999,999,999" gives 15, though it has 12 digits.
    made.width = static_cast<int>(picture.size());
    made.text = &value;
    made.picture = std::move(picture);
    return made;
}

// Works on its own copy of the field and returns it, so it can wrap a codeField() call inside a
// list; the binding and the catalog pass through unchanged.
DialogField shownAs(DialogField field, std::string label, text::Code labelCode,
                    LookupList LookupLists::*list, std::string nameBox) {
    field.label = std::move(label);
    field.labelCode = labelCode;
    field.list = list;
    field.nameBox = std::move(nameBox);
    return field;
}

}  // namespace quvel::shell
