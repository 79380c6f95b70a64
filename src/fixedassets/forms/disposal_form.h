// The disposal form giamtscd_f3: the file number, the asset code (read-only), the date, the
// quantity and cost that leave, their accumulated, start-of-year and month's depreciation and the
// value remaining, and the reason, over the OK/Cancel pair. Leaving the file number takes the
// file (a number the register holds at once, else the one the register's lookup list closes on)
// and copies its values; entering the accumulated depreciation prorates the three amounts by the
// cost typed; entering the remaining value works it out. OK saves through Disposals and closes
// only when the row was saved.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "fixedassets/disposals.h"
#include "platform/base/prompter.h"
#include "shell/catalog/forms/field_form.h"

namespace quvel::fixedassets::forms {

// The file lookup of the number field: the typed text to the number of the file taken, the
// register standing on it; none on an empty register.
using FileLookup = std::function<std::optional<std::string>(std::string_view typed)>;

struct DisposalFormServices {
    Prompter& prompter;
    FileLookup files;
};

class DisposalForm : public shell::forms::FieldForm {
    Q_OBJECT

  public:
    // Requires: `disposals` and the services' prompter outlive the form.
    DisposalForm(Disposals& disposals, DisposalEdit edit, DisposalFormServices services,
                 QWidget* parent = nullptr);

    // The rules run when the focus enters or leaves a field; tests call them directly.
    void leaveFileNumber();
    void enterAccumulated();
    void enterRemaining();

    // OK: the form read into the disposal and saved; the form closes on Saved.
    shell::EditResult save();

  protected:
    std::function<void()> ruleFor(const std::string& field, bool entering) override;
    void accepted() override { save(); }

  private:
    // The file's names in the read-only boxes (its name, unit, group, department and method).
    void showFileNames();

    Disposals& m_disposals;
    DisposalEdit m_edit;
    DisposalFormServices m_services;
};

}  // namespace quvel::fixedassets::forms
