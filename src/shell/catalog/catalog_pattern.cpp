/*
 * Runs the upkeep of one catalog table from a definition that supplies its key fields, tests,
 * texts and hooks. An edit starts in beginEdit, which copies the row, its number and its old key
 * into a CatalogEdit; save then tests and writes that copy, and afterForm closes the round. The
 * methods share one table with one current row and one active order, so they set the key order
 * before relying on it and put the row back after moving it. Refused tests end as notes, and other
 * table failures end in a message box.
 */
#include "shell/catalog/catalog_pattern.h"

#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"

namespace quvel::shell {

// The parameters are moved from, so the table is looked up through the members. That works because
// m_definition and m_workspace are declared, and so built, before m_table. The pointer stays owned
// by the workspace or by whoever lent the table to it.
CatalogPattern::CatalogPattern(CatalogDefinition definition,
                               std::unique_ptr<CatalogWorkspace> workspace, Prompter& prompter)
    : m_definition(std::move(definition)), m_workspace(std::move(workspace)),
      m_table(m_workspace->find(m_definition.alias)), m_prompter(prompter) {}

// A definition's own key order is set afresh on each call, while a tag is set only when another
// order is active.
Status CatalogPattern::setKeyOrder() {
    if (m_definition.keyOrder) {
        m_table->setTemporaryOrder(*m_definition.keyOrder);
        return Status::ok();
    }
    if (m_table->order() == m_definition.keyTag) return Status::ok();
    return m_table->setOrder(m_definition.keyTag);
}

// A row goes only when all its key fields are blank; one filled field keeps it. A definition that
// asks for the purge must list at least one key field, because with none `blank` would stay true
// for each row.
Status CatalogPattern::purgeBlankKeys() {
    if (!m_definition.purgeBlankKeys) return Status::ok();
    if (Status physical = m_table->setOrder(""); !physical) return physical;
    for (m_table->goTop(); !m_table->eof(); m_table->skip(1)) {
        bool blank = true;
        for (const auto& field : m_definition.keyFields)
            if (!text::trimmed(m_table->getString(field)).empty()) blank = false;
        if (blank)
            if (Status deleted = m_table->deleteCurrent(); !deleted) return deleted;
    }
    if (Status packed = m_table->pack(); !packed) return packed;
    // The walk ran under another order, so the key order is put back before the list is used.
    return setKeyOrder();
}

// Lookup mode leaves the current row alone, because positionForLookup may already have placed it.
Status CatalogPattern::startList(ListMode mode) {
    Status ordered = setKeyOrder();
    if (mode == ListMode::Maintenance) m_table->goTop();
    return ordered;
}

CatalogKey CatalogPattern::currentKey() const {
    CatalogKey key;
    for (const auto& field : m_definition.keyFields) key.push_back(m_table->getString(field));
    return key;
}

// Gives the key in the form that the seek and the comparison with the old key expect. In a field
// of width 4, "12" becomes "12" and two blanks. A field the variables do not have gives an empty
// part.
CatalogKey CatalogPattern::keyOf(const RecordVariables& variables) const {
    CatalogKey key;
    for (const auto& field : m_definition.keyFields) {
        const std::string value = m_definition.trimLeadingBlanks
                                      ? text::trimmed(variables.text(field))
                                      : text::trimRight(variables.text(field));
        // Padded to the field's width but never cut: a key longer than its field is refused by
        // the write.
        const table::FieldDef* def = variables.fieldDef(field);
        const size_t width = def ? static_cast<size_t>(def->width) : value.size();
        key.push_back(value.size() < width ? value + std::string(width - value.size(), ' ')
                                           : value);
    }
    return key;
}

// The parts are joined with no separator, so each must already have its field's full width, as
// keyOf gives it. With widths 3 and 1, the parts "A" and "1" must seek as "A", two blanks and "1";
// unpadded they would seek "A1".
bool CatalogPattern::seekKey(const CatalogKey& key) {
    std::string joined;
    for (const auto& part : key) joined += part;
    return m_table->seek(joined, table::SeekMode::Exact);
}

std::optional<CatalogEdit> CatalogPattern::beginEdit(EditMode mode) {
    if (Status ordered = setKeyOrder(); !ordered) {
        fail(ordered);
        return std::nullopt;
    }
    // Adding needs no current row, so an empty list stops only an edit.
    const bool onRow = !m_table->eof() && !m_table->bof() && m_table->count() > 0;
    if (mode == EditMode::Edit && !onRow) return std::nullopt;
    CatalogEdit edit;
    edit.mode = mode;
    if (mode == EditMode::Edit) {
        edit.variables = RecordVariables::fromRow(*m_table);
        edit.recno = m_table->recno();
        edit.oldKey = currentKey();
        edit.caption = m_definition.editCaption;
    } else {
        edit.variables = RecordVariables::blank(m_definition.layout->fields);
        if (onRow)
            for (const auto& field : m_definition.copiedOnAdd)
                edit.variables.setText(field, m_table->getString(field));
        // The hook runs after the copied fields are filled in, so it sees them and can replace
        // them.
        if (m_definition.onAdd) m_definition.onAdd(*m_workspace, edit.variables);
        edit.caption = m_definition.addCaption;
    }
    return edit;
}

// Wraps checkAndWrite to keep the list's place. Row number 0 stands for no current row.
EditResult CatalogPattern::save(CatalogEdit& edit) {
    // A refused save leaves the list on the row it was on (the duplicate seek moves it).
    const uint32_t before = m_table->eof() || m_table->bof() ? 0 : m_table->recno();
    const EditResult result = checkAndWrite(edit);
    // With no row to return to, the list is put past its last row: go to the bottom, then skip
    // one. An empty table is already at its end and needs no skip.
    if (result != EditResult::Saved && (before == 0 || !m_table->go(before))) {
        m_table->goBottom();
        if (!m_table->eof()) m_table->skip(1);
    }
    return result;
}

// Tests run from the cheapest to those that read other rows, and the first refusal ends the save,
// so the user sees one note at a time. Nothing is written until all of them pass.
EditResult CatalogPattern::checkAndWrite(CatalogEdit& edit) {
    if (Status ordered = setKeyOrder(); !ordered) {
        fail(ordered);
        return EditResult::Refused;
    }
    const CatalogKey key = keyOf(edit.variables);
    // The trimmed and padded key goes back into the variables, so the key written is the one
    // tested.
    for (size_t i = 0; i < key.size(); ++i) edit.variables.setText(m_definition.keyFields[i], key[i]);
    for (const auto& part : key) {
        if (text::trimmed(part).empty()) {
            note(m_definition.emptyKeyNote);
            return EditResult::Refused;
        }
    }
    if (m_definition.checkFields) {
        if (CatalogNote refused = m_definition.checkFields(*m_workspace, edit.variables)) {
            note(*refused);
            return EditResult::Refused;
        }
    }
    // An edit that keeps its key skips both tests below; otherwise the seek would find the edited
    // row itself and call it a duplicate.
    const bool sameKey = edit.mode == EditMode::Edit && key == edit.oldKey;
    if (!sameKey) {
        const uint32_t edited = edit.mode == EditMode::Edit ? edit.recno : 0;
        // Both tests return nothing when the key passes and a result when it is refused, which
        // lets the definition choose their order.
        auto duplicate = [&]() -> std::optional<EditResult> {
            if (!(m_definition.isDuplicate ? m_definition.isDuplicate(*m_table, key, edited)
                                           : seekKey(key)))
                return std::nullopt;
            note(m_definition.duplicateNote);
            return m_definition.duplicateResult;
        };
        // This asks about the old key, since that is the one other tables may still hold.
        auto inUse = [&]() -> std::optional<EditResult> {
            if (edit.mode != EditMode::Edit || !m_definition.inUseOnRename) return std::nullopt;
            CatalogNote used = m_definition.inUseOnRename(*m_workspace, edit.oldKey);
            if (!used) return std::nullopt;
            note(*used);
            return EditResult::Refused;
        };
        const bool inUseFirst = m_definition.renameTests == RenameTests::InUseFirst;
        if (auto refused = inUseFirst ? inUse() : duplicate()) return *refused;
        if (auto refused = inUseFirst ? duplicate() : inUse()) return *refused;
    }
    // The whole row in one call, after every test: a value the store cannot hold refuses it,
    // and the table stays as it was.
    Status written;
    // Filled for an edit only, after the table is back on the edited row, which the duplicate seek
    // may have left. It is what the undo below writes back.
    std::optional<RecordVariables> before;
    if (edit.mode == EditMode::Add) {
        written = edit.variables.appendTo(*m_table);
    } else if (!m_table->go(edit.recno)) {
        fail(Status::error("the edited row is no longer in " + m_table->path().filename().string()));
        return EditResult::Refused;
    } else {
        before = RecordVariables::fromRow(*m_table);
        written = edit.variables.writeInto(*m_table);
    }
    if (!written) {
        note(vniNote(written.message()));
        return EditResult::Refused;
    }
    // The row is written before the rename is carried to other tables. If carrying fails, the
    // edited row is found again by its number, because the hook may have moved the table.
    if (!sameKey && before && m_definition.carryRename) {
        if (Status carried = m_definition.carryRename(*m_workspace, edit.oldKey, key); !carried) {
            // The row goes back as it was: the catalog and the tables keep the old key together.
            if (m_table->go(edit.recno)) (void)before->writeInto(*m_table);
            fail(carried);
            return EditResult::Refused;
        }
    }
    runFollowUp();
    return EditResult::Saved;
}

// A saved edit has already run the follow-up inside save, so the follow-up must bear being run
// twice.
void CatalogPattern::afterForm() { runFollowUp(); }

bool CatalogPattern::remove() {
    if (!setKeyOrder()) return false;
    if (m_table->eof() || m_table->bof() || m_table->count() == 0) return false;
    const CatalogKey key = currentKey();
    if (m_definition.inUseOnDelete) {
        if (CatalogNote used = m_definition.inUseOnDelete(*m_workspace, key)) {
            note(*used);
            return false;
        }
    }
    if (!m_prompter.confirm(m_definition.deleteQuestion(key), m_programTitle)) return false;
    // The following row is noted before the deletion, then the table returns to the row to delete.
    // With rows 5, 8 and 9 in key order, deleting 8 leaves the list on 9; deleting 9 leaves it on
    // the last row.
    const uint32_t deleted = m_table->recno();
    m_table->skip(1);
    const uint32_t next = m_table->eof() ? 0 : m_table->recno();
    m_table->go(deleted);
    if (Status removed = m_table->deleteCurrent(); !removed) {
        fail(removed);
        return false;
    }
    if (next == 0 || !m_table->go(next)) m_table->goBottom();
    runFollowUp();
    return true;
}

// A failure here is shown but undoes nothing: save still returns Saved and remove still returns
// true.
void CatalogPattern::runFollowUp() {
    if (!m_definition.followUp) return;
    if (Status done = m_definition.followUp(*m_workspace, m_prompter); !done) fail(done);
}

void CatalogPattern::note(const std::string& vniText) {
    m_prompter.ThongBao1(vniText, kRefusalNoteMode);
}

// Converts the status text to VNI itself, whereas note expects text already converted.
void CatalogPattern::fail(const Status& status) {
    m_prompter.ThongBao(vniNote(status.message()), m_programTitle);
}

std::string vniNote(std::string_view utf8) { return text::vniMessage(utf8); }

// Not fit for seeking: the parts "A" and "1" give "A1", and so does the single part "A1".
std::string keyWithoutBlanks(const CatalogKey& key) {
    std::string joined;
    for (const auto& part : key) joined += text::trimmed(part);
    return joined;
}

}  // namespace quvel::shell
