/*
 * Shows a catalog's table in a grid dialog that has its own keys while it is open. browseColumns()
 * turns the catalog's columns into model columns whose functions read the table's current row. Key
 * commands collect in m_bindings, go into force as a key level when the dialog is shown, and are
 * released when it is hidden. A double-click moves the table to the clicked row and opens the memo
 * or picture editor on it.
 */
#include "shell/catalog/forms/catalog_list.h"

#include <QShowEvent>
#include <QVBoxLayout>
#include <memory>

#include "platform/table/table.h"
#include "platform/text/format.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/browse_style.h"
#include "shell/catalog/catalog_pattern.h"
#include "shell/catalog/forms/catalog_memo_editor.h"
#include "shell/catalog/forms/catalog_picture_editor.h"

namespace quvel::shell::forms {

namespace {

constexpr QSize kFullWindow(960, 560);
constexpr QSize kSmallWindow(720, 420);

}  // namespace

// Each catalog column gives one browse column at the same index, which editMemo() relies on. The
// kinds are tried in order and the first match wins, so a column with its own value function
// ignores its picture.
std::vector<ui::BrowseColumn> browseColumns(const std::vector<CatalogColumn>& columns) {
    std::vector<ui::BrowseColumn> shown;
    for (const auto& column : columns) {
        ui::BrowseColumn browse;
        browse.header = column.header;
        browse.field = column.field;
        if (column.value) {
            browse.value = column.value;
            browse.width = column.width;
        } else if (!column.picture.empty()) {
            // The functions copy the field name and the picture, because they are called long
            // after the column list passed in may be gone.
            browse.value = [field = column.field, picture = column.picture](const table::Table& t) {
                return text::formatPicture(t.getNumber(field), picture);
            };
            browse.code = text::Code::Ascii;
            browse.alignment = Qt::AlignRight | Qt::AlignVCenter;
            auto shape = text::readPicture(column.picture);
            browse.width = shape ? shape->width() : 0;
        } else if (column.date) {
            browse.value = [field = column.field](const table::Table& t) {
                return text::formatDate(t.getDate(field));
            };
            browse.isDate = true;
        } else if (column.editableMemo) {
            browse.value = [field = column.field](const table::Table& t) {
                std::string memo = t.getMemo(field);
                // A memo "ab", line break, "cd" is shown as "ab", so a row keeps to one line.
                if (auto end = memo.find_first_of("\r\n"); end != std::string::npos) memo.resize(end);
                return memo;
            };
            browse.width = ui::kWidestColumn;  // the memo's first line, not its block number
        } else if (column.editablePicture) {
            // Whether the row has a picture, not its block number.
            browse.value = [field = column.field](const table::Table& t) {
                return t.getMemo(field).empty() ? std::string() : vniNote("Có hình");
            };
        }
        shown.push_back(std::move(browse));
    }
    return shown;
}

CatalogList::CatalogList(table::Table& table, const QString& title,
                         const std::vector<CatalogColumn>& columns, ui::KeyLevels& keys,
                         Prompter& prompter, QWidget* parent, bool small)
    : QDialog(parent), m_table(table), m_columns(columns), m_keys(keys), m_prompter(prompter),
      m_grid(new ui::BrowseGrid(this)), m_model(new ui::BrowseModel(table, browseColumns(columns), this)) {
    setObjectName(QStringLiteral("CatalogList"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    m_grid->setBrowseModel(m_model);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &CatalogList::editMemo);
    m_bindings.emplace_back(QKeyCombination(Qt::ControlModifier, Qt::Key_W), [this] { accept(); });
    resize(small ? kSmallWindow : kFullWindow);
}

CatalogList::~CatalogList() = default;

void CatalogList::bindKey(QKeyCombination key, std::function<void()> command) {
    // Kept twice: m_bindings serves the next showing, m_level the one now open. The command is
    // copied here first, because the next line moves it away.
    m_bindings.emplace_back(key, command);
    m_level.bind(key, std::move(command));
}

void CatalogList::refresh() {
    m_model->refresh();
    m_grid->followTable();
}

void CatalogList::wait() {
    ui::PreBrowse(m_grid);
    exec();
}

void CatalogList::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example on minimizing and restoring.
    // Only a showing by the program pushes the level, matched by the release in hideEvent();
    // otherwise a restore would push it anew.
    if (!event->spontaneous()) m_level = m_keys.push(this, m_bindings);
    m_grid->setFocus();
}

void CatalogList::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) m_level.release();
    QDialog::hideEvent(event);
}

// The editors read and write the table's current row, so the table must be moved to the clicked
// row first; if that fails, nothing opens.
void CatalogList::editMemo(const QModelIndex& index) {
    if (!index.isValid() || index.column() >= static_cast<int>(m_columns.size())) return;
    const CatalogColumn& column = m_columns[static_cast<size_t>(index.column())];
    if (!(column.editableMemo || column.editablePicture) || !m_model->moveTo(index.row())) return;
    // Holds the key levels back until this method returns, so the list's keys do not act while the
    // editor is open.
    auto suspended = m_keys.suspend();
    std::unique_ptr<QDialog> editor;
    if (column.editablePicture)
        editor = std::make_unique<CatalogPictureEditor>(m_table, column.field, m_prompter, this);
    else
        editor = std::make_unique<CatalogMemoEditor>(m_table, column.field, m_prompter, this);
    editor->setWindowTitle(windowTitle());
    if (editor->exec() == QDialog::Accepted) refresh();
}

}  // namespace quvel::shell::forms
