// The line form of the receipt and issue programs (nl_nhapkho_f2 / nl_nhapkho_f3 for a new or an
// edited receipt line, nl_xuatkho_f2 / nl_xuatkho_f3 for issues): the note's header, the item and
// its quantity, unit cost and value, over the OK/Cancel pair. Leaving the note date warns of a
// date outside the working month; leaving the item or the customer code looks it up (an exact
// code at once, else the nearest row in the lookup list); entering the name or the unit proposes
// the catalog's; leaving the value costs a receipt from it; leaving an issue's quantity works out
// its moving-average cost. OK saves through NoteLines and closes only when the line was saved.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/prompter.h"
#include "shell/catalog/forms/field_form.h"
#include "shell/lookup_lists.h"
#include "stock/note_lines.h"

namespace quvel::stock::forms {

struct NoteFormServices {
    Prompter& prompter;
    int closingDay = 0;        // BienChung's ngaykhoaso
    std::string workingMonth;  // "03"
    shell::LookupList items;   // the item lookup; none: the row the search stood on is taken
    shell::LookupList customers;
};

class NoteForm : public shell::forms::FieldForm {
    Q_OBJECT

  public:
    // Requires: `notes` and the services' prompter outlive the form.
    NoteForm(NoteLines& notes, LineEdit edit, NoteFormServices services, QWidget* parent = nullptr);

    // The rules run when the focus enters or leaves a field; tests call them directly.
    void leaveDate();
    void leaveItem();
    void leaveCustomer();
    void enterName();
    void enterUnit();
    void leaveQuantity();
    void leaveValue();

    // OK: the form read into the line and saved; the form closes on Saved.
    shell::EditResult save();

  protected:
    std::function<void()> ruleFor(const std::string& field, bool entering) override;
    void accepted() override { save(); }

  private:
    // The item of the form, as the catalog's key holds it (upper case, padded); the catalog then
    // stands on it when it is there.
    std::optional<std::string> typedItem(bool* inCatalog);
    void proposeFromCatalog(const char* field, const std::string& missingNote);
    // The fields the cost depends on read into the line without a note; false when one is not
    // readable as it stands.
    bool readCostInputs();

    NoteLines& m_notes;
    LineEdit m_edit;
    NoteFormServices m_services;
};

}  // namespace quvel::stock::forms
