/*
 * Edits one memo field of the table's current row in a modal dialog, decoding it from VNI at
 * opening and encoding it back on OK.
 */
#include "shell/catalog/forms/catalog_memo_editor.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "platform/ui/cmg_nhan_huy.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::shell::forms {

CatalogMemoEditor::CatalogMemoEditor(table::Table& table, std::string field, Prompter& prompter,
                                     QWidget* parent)
    : QDialog(parent), m_table(table), m_field(std::move(field)), m_prompter(prompter),
      m_editor(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("frmMemo"));
    m_editor->setObjectName(QStringLiteral("edtMemo"));
    m_editor->setPlainText(ui::screenText(text::Code::Vni, m_table.getMemo(m_field)));
    auto* pair = new ui::CmgNhanHuy(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
    layout->addWidget(pair);
    connect(pair, &ui::CmgNhanHuy::accepted, this, &CatalogMemoEditor::save);
    connect(pair, &ui::CmgNhanHuy::cancelled, this, &QDialog::reject);
    resize(560, 360);
}

// Both failures leave the dialog open with the typed text, so the user can correct it and press OK
// again. Text that cannot be encoded is caught before the table is touched.
void CatalogMemoEditor::save() {
    auto bytes = text::encode(text::Code::Vni, m_editor->toPlainText().toStdString());
    if (!bytes) {
        m_prompter.ThongBao1(vniNote(bytes.message()), kRefusalNoteMode);
        return;
    }
    // Writes to the row the table stands on now, so the table must not have moved since the
    // constructor read the memo.
    if (Status written = m_table.replace(m_field, bytes.value()); !written) {
        m_prompter.ThongBao(vniNote(written.message()));
        return;
    }
    accept();
}

}  // namespace quvel::shell::forms
