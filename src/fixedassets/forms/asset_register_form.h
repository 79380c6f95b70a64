// The edit form of an asset file (khts_danhmuc_f3): every field of the register row, the names of
// the asset code, its group, the department and the method in read-only boxes beside the codes.
// Leaving a code looks it up in its catalog (an exact code at once, else the catalog's lookup list
// on the nearest row); entering the name or the unit takes the current asset code's when blank;
// entering the put-into-use date takes the invoice date when blank; entering the rate, the
// coefficient, the month's depreciation and the value carried proposes their defaults; the notes
// on leaving a field never stop the entry. OK saves through AssetRegister and closes only when
// the file was saved. The rules themselves are register_rules'.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "fixedassets/asset_register.h"
#include "platform/base/prompter.h"
#include "shell/catalog/catalog_workspace.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/catalog/forms/field_form.h"

namespace quvel::fixedassets::forms {

// A code field's lookup: the answer for the typed code (an exact code at once, else the code
// chosen in the catalog's list); nothing leaves the field alone.
using FieldLookup =
    std::function<std::optional<shell::forms::LookupAnswer>(std::string_view typed)>;

struct AssetFormServices {
    Prompter& prompter;
    shell::CatalogPlace catalogs;  // the catalogs' folder, read as they stand now
    FieldLookup assetCode;         // by the code's beginning, then shorter beginnings
    FieldLookup department;        // by a part of the code
    FieldLookup method;
};

class AssetRegisterForm : public shell::forms::FieldForm {
    Q_OBJECT

  public:
    // Requires: `assets` and the services' prompter outlive the form.
    AssetRegisterForm(AssetRegister& assets, AssetFileEdit edit, AssetFormServices services,
                      QWidget* parent = nullptr);

    // The rules run when the focus enters or leaves a field; tests call them directly.
    void leaveFileNumber();
    void leaveAssetCode();
    void enterName();
    void enterUnit();
    void leaveInvoiceDate();
    void leaveBookingDate();
    void enterUseDate();
    void leaveUseDate();
    void leaveDepartment();
    void leaveMethod();
    void leaveLife();
    void enterRate();
    void enterCoefficient();
    void enterDepreciation();
    void enterCarriedValue();
    void leaveDesignOutput();
    void leaveAchievedOutput();

    // OK: the form read into the file and saved; the form closes on Saved.
    shell::EditResult save();

    const AssetFileEdit& edit() const { return m_edit; }

  protected:
    std::function<void()> ruleFor(const std::string& field, bool entering) override;
    void accepted() override { save(); }

  private:
    // The file as the boxes hold it now (the boxes that do not read keep the file's values).
    shell::RecordVariables shownFile() const;
    void note(const std::optional<std::string>& text);
    void leaveMonthDate(const char* field);
    // The asset code's unit and group name beside the code, its name as given.
    void showAssetCode(const std::string& name);
    // A field of the asset code's catalog row, as the catalog stands now; blank for none.
    std::string assetCodeField(const char* field) const;
    // Entering the name or the unit: the current asset code's, when the box is blank.
    void takeFromAssetCode(const char* field);
    void showDefault(const char* field, const register_rules::Default& proposal);
    // A department or method field left: its code and the name beside it as the lookup answers.
    void lookUp(const char* field, const char* nameBox, const FieldLookup& lookup);

    AssetRegister& m_assets;
    AssetFileEdit m_edit;
    AssetFormServices m_services;
    // The asset code whose name and unit the blank name and unit take: the one the code lookup
    // found, before any lookup the code of the register row current when the form opened.
    std::string m_assetCode;
};

}  // namespace quvel::fixedassets::forms
