// One variable of a parameter dialog, bound to its member of the dialog's values struct: its name
// (the dialog's own variable, also the input's object name and the headless runner's FIELD), the
// label the screen shows, its kind, and what the kind needs (a width, the catalog a code looks up
// and the name box it fills, the choices of a list and the word shown beside them). A field may
// be shown only while a condition over the values holds (the currency switches after a
// foreign-currency account). Descriptions (dialog_description.h) are lists of these.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "platform/base/date.h"
#include "platform/text/codec.h"
#include "shell/catalog/field_lookup.h"
#include "shell/lookup_lists.h"

namespace quvel::shell {

// Where the dialogs' code fields look their codes up: the data folder and the working month.
struct DialogPlace {
    std::filesystem::path dataFolder;
    data::Period month{1, data::kFirstYear};
};

class Session;

// The data folder and working month of a session; the first month when the session's is none.
DialogPlace placeOf(const Session& session);

struct DialogField {
    enum class Kind {
        Text,    // a box of `width` bytes (VNI as typed), given back blank-padded
        Month,   // two digits
        Year,    // four digits
        Date,    // dd/mm/yyyy
        Code,    // a catalog code (VNI), looked up when left, with its name beside it
        Choice,  // one of `choices`, with its word beside it
        Amount,  // a whole amount typed to `picture` (thousands points shown), kept as typed
    };
    std::string name;
    Kind kind = Kind::Text;
    std::string label;  // stored bytes in labelCode
    text::Code labelCode = text::Code::Vni;
    int width = 0;                // bytes of the value
    // Text: a box that takes digits only; a box whose typed text shows in upper case.
    bool digitsOnly = false;
    bool upperCase = false;
    std::string* text = nullptr;  // every kind but Date
    Date* date = nullptr;         // Date
    // Code: the catalog, the lookup list the program opens on it, the name box (its object name)
    // and the member it fills, when there is one (none for a catalog without names). A code box
    // shows what is typed in upper case; with digitsOnly it takes digits only.
    LookupCatalog catalog;
    LookupList LookupLists::*list = nullptr;
    std::string nameBox;
    std::string* shownName = nullptr;
    // Code: a lookup of the field's own in place of the catalog's (a code box over a table the
    // caller holds open, or whose names come from more than one field): given the typed text
    // and the field's lookup list, the code and name chosen, none to leave the field as it
    // stands, or the error the dialog shows.
    std::function<Result<std::optional<LookupChoice>>(std::string_view typed,
                                                      const LookupList& list)>
        lookup;
    // Choice: the list, the word shown for a choice (VNI bytes; none leaves the word box as it
    // was), the word box's object name. A list that takes typed text (turned to upper case) opens
    // on the caller's value without adding it to the list and gives back the text as typed,
    // neither cut nor padded to the width (which bounds the headless answers only). With
    // wordWhenLeft the word box stays blank until the list is first left, and follows only its
    // leaving. With padTyped the typed text is cut at the width and given back blank-padded to
    // it, as a text field is. A list without a word has no word box. A Text field may have a
    // word and a word box too, written (from the text as typed) when the box is left.
    std::vector<std::string> choices;
    std::function<std::optional<std::string>(std::string_view)> word;
    std::string wordBox;
    bool typed = false;
    bool wordWhenLeft = false;
    bool padTyped = false;
    std::string picture;  // Amount: "999,999,999,999"
    // Text: a warning (VNI bytes) over the bound values, shown in a message box when the row is
    // left with the values of every row stored; the dialog goes on and the value stays (a range typed upside
    // down is warned of, not refused). Nothing on the headless side, where no row is left.
    std::function<std::optional<std::string>()> leftWarning;
    // Shown while this holds over the bound values; always when empty.
    std::function<bool()> shown;
    // Hidden when the dialog opens, whatever `shown` says, until a row is left: a condition over
    // a code is decided once the code has been looked up.
    bool hiddenOnOpening = false;
};

// Month and year fields are Text fields of two and four digits on the headless side.
DialogField textField(const char* name, std::string& value, int width, std::string label = {},
                      text::Code labelCode = text::Code::Vni);
DialogField monthField(const char* name, std::string& value, std::string label = {},
                       text::Code labelCode = text::Code::Tcvn3);
DialogField yearField(const char* name, std::string& value, std::string label = {},
                      text::Code labelCode = text::Code::Tcvn3);
DialogField dateField(const char* name, Date& value, std::string label = {},
                      text::Code labelCode = text::Code::Tcvn3);
DialogField codeField(const char* name, std::string& value, LookupCatalog catalog,
                      std::string* shownName = nullptr);
DialogField choiceField(const char* name, std::string& value, std::vector<std::string> choices,
                        std::function<std::optional<std::string>(std::string_view)> word,
                        std::string wordBox,
                        std::string label = {}, text::Code labelCode = text::Code::Vni);

DialogField amountField(const char* name, std::string& value, std::string picture,
                        std::string label = {}, text::Code labelCode = text::Code::Tcvn3);

// A code field's screen side: its label, the lookup list it opens and its name box.
DialogField shownAs(DialogField field, std::string label, text::Code labelCode,
                    LookupList LookupLists::*list, std::string nameBox);

}  // namespace quvel::shell
