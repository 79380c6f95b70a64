// What makes one catalog of the program different from another: its table and key, the list's
// title and columns, the form's captions, the notes of its refusals, and the hooks for its
// in-use tests and its follow-up. The catalog pattern (catalog_pattern.h) runs every catalog from
// one of these.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/table/record_layout.h"
#include "platform/table/table.h"
#include "shell/catalog/catalog_record.h"
#include "shell/edit_result.h"

namespace quvel::shell {

class CatalogWorkspace;

// A key value: the catalog's key fields, each padded to its width.
using CatalogKey = std::vector<std::string>;

// A VNI note for the user, or nothing when the test passes.
using CatalogNote = std::optional<std::string>;

struct CatalogColumn {
    std::string field;
    std::string header;   // VNI
    std::string picture;  // "999,999,999,999"; empty for text shown as stored
    bool editableMemo = false;  // a double-click opens the memo for editing
    bool date = false;          // a date field, shown dd/mm/yyyy
    // A column worked out from the current row (VNI bytes: another table's field), in place of
    // the field's own value, `width` characters wide.
    std::function<std::string(const table::Table&)> value;
    int width = 0;
    bool editablePicture = false;  // a picture field: a double-click opens the picture editor
};

// The order of the two tests of a changed key: whether the new key is already in the catalog, and
// whether the month's rows still carry the old one.
enum class RenameTests { DuplicateFirst, InUseFirst };

struct CatalogDefinition {
    std::string name;  // "taikhoan_DanhMuc"
    const table::RecordLayout* layout = nullptr;
    std::string alias;  // the catalog's alias in its workspace
    std::vector<std::string> keyFields;
    std::string keyTag;                       // the key order, or
    std::optional<table::TagDef> keyOrder;    // a temporary order made when the list opens
    // Keys lose their leading blanks as well as their trailing ones.
    bool trimLeadingBlanks = true;
    // The program drops the rows whose key is blank before the list opens.
    bool purgeBlankKeys = true;

    std::string title;        // TCVN3
    std::string addCaption;   // TCVN3
    std::string editCaption;  // TCVN3
    std::vector<CatalogColumn> columns;

    std::string emptyKeyNote;  // VNI
    std::string duplicateNote;
    EditResult duplicateResult = EditResult::Refused;
    // The catalog's own duplicate test, in place of an exact seek of the key: whether a row
    // other than the edited one (its row number; 0 when adding) holds a key that `key` repeats.
    // It may move the table's current row.
    std::function<bool(table::Table&, const CatalogKey&, uint32_t edited)> isDuplicate;
    // Fields of the current row that a new row starts with (the rest start blank).
    std::vector<std::string> copiedOnAdd;

    // Further set-up of a new row's variables.
    std::function<void(CatalogWorkspace&, RecordVariables&)> onAdd;
    // The catalog's other required fields, tested after the key.
    std::function<CatalogNote(CatalogWorkspace&, const RecordVariables&)> checkFields;
    // In edit mode, when the key changes: is the old key used by the month's vouchers?
    std::function<CatalogNote(CatalogWorkspace&, const CatalogKey&)> inUseOnRename;
    RenameTests renameTests = RenameTests::DuplicateFirst;
    // In edit mode, once the row with its changed key is written: the new key carried into the
    // tables that hold the old one, all or nothing. When it fails, the row is written back as it
    // was and the save is refused with the failure.
    std::function<Status(CatalogWorkspace&, const CatalogKey& oldKey, const CatalogKey& newKey)>
        carryRename;
    // Before a delete: is the key used?
    std::function<CatalogNote(CatalogWorkspace&, const CatalogKey&)> inUseOnDelete;
    // The question asked before a delete.
    std::function<std::string(const CatalogKey&)> deleteQuestion;
    // Run after every save and delete and after the form closes, saved or cancelled.
    std::function<Status(CatalogWorkspace&, Prompter&)> followUp;
};

}  // namespace quvel::shell
