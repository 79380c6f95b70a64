// The catalog pattern: the procedures every catalog of the program shares, run from its
// CatalogDefinition. X_F3 is beginEdit (before the form) and afterForm (after it), X_Edit is
// save, X_Xoa is remove; X_Browse's table side is startList. Every refusal is a transient note
// (mode 301), the store's refusal of a value that does not fit its field among them; any other
// failure of the table store is shown in a message box and refuses the save.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/prompter.h"
#include "shell/catalog/catalog_definition.h"
#include "shell/catalog/catalog_record.h"
#include "shell/catalog/catalog_workspace.h"

namespace quvel::shell {

inline constexpr int kRefusalNoteMode = 301;
inline constexpr int kConfirmMode = 222;

// What the add/edit procedure keeps for the save procedure.
struct CatalogEdit {
    EditMode mode = EditMode::Add;
    RecordVariables variables;
    uint32_t recno = 0;  // the edited row
    CatalogKey oldKey;
    std::string caption;  // TCVN3
};

enum class ListMode { Maintenance, Lookup };  // "0" and "1"

class CatalogPattern {
public:
    // Requires: the workspace holds the definition's alias.
    CatalogPattern(CatalogDefinition definition, std::unique_ptr<CatalogWorkspace> workspace,
                   Prompter& prompter);

    const CatalogDefinition& definition() const { return m_definition; }
    CatalogWorkspace& workspace() { return *m_workspace; }
    table::Table& table() { return *m_table; }
    Prompter& prompter() { return m_prompter; }
    // The title of the delete confirmation (m_tenct, TCVN3).
    void setProgramTitle(std::string title) { m_programTitle = std::move(title); }

    // The maintenance program's start: rows with a blank key deleted and the table packed.
    Status purgeBlankKeys();
    // X_Browse: the key order; the first row in maintenance mode, the current row in lookup.
    Status startList(ListMode mode);

    // X_F3 up to the form: nothing to edit in edit mode on an empty list or past its end.
    std::optional<CatalogEdit> beginEdit(EditMode mode);
    // X_Edit: the catalog's tests in order, then the whole row written in one call; a value
    // that does not fit its field is refused with the store's words as the note, and nothing is
    // written.
    EditResult save(CatalogEdit& edit);
    // X_F3 after the form, saved or cancelled: the catalog's follow-up.
    void afterForm();
    // X_Xoa; true when the row was deleted.
    bool remove();

    // The key of the current row.
    CatalogKey currentKey() const;
    // The key the variables hold, trimmed as the catalog trims it and padded.
    CatalogKey keyOf(const RecordVariables& variables) const;

private:
    Status setKeyOrder();
    EditResult checkAndWrite(CatalogEdit& edit);
    bool seekKey(const CatalogKey& key);
    void runFollowUp();
    void note(const std::string& vniText);
    void fail(const Status& status);

    CatalogDefinition m_definition;
    std::unique_ptr<CatalogWorkspace> m_workspace;
    table::Table* m_table;
    Prompter& m_prompter;
    std::string m_programTitle{kDefaultTitle};
};

// Our own texts of the notes that the catalogs add, given in Unicode and stored as VNI.
std::string vniNote(std::string_view utf8);
// The key's fields without blanks, joined.
std::string keyWithoutBlanks(const CatalogKey& key);

}  // namespace quvel::shell
