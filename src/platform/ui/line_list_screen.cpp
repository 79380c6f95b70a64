/*
 * Shows a table's rows in a modal grid and turns four keys into calls of the caller's actions. The
 * constructor builds the model, the grid and a key level of its own. Each bound key goes through
 * run, which suspends the keys, calls the action and then refreshes model and grid from the table.
 */
#include "platform/ui/line_list_screen.h"

#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/table/table.h"
#include "platform/ui/browse_grid.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/discard_keys.h"

namespace quvel::ui {

namespace {

constexpr int kNarrowest = 800;  // the width the list has when its columns need less

}  // namespace

LineListScreen::LineListScreen(table::Table& rows, std::vector<ui::BrowseColumn> columns,
                               QString title, ui::KeyLevels& keys, DetailKeys actions,
                               QWidget* parent)
    : QDialog(parent), m_keys(keys) {
    setObjectName(QStringLiteral("m_winbrw"));
    setModal(true);
    setWindowTitle(title);
    rows.goTop();
    m_model = std::make_unique<ui::BrowseModel>(rows, std::move(columns));
    m_grid = styledGrid(this, "grdbrowse", m_model.get());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    // As wide as its columns need, so that none lies past the right edge, within the screen.
    const QMargins margins = layout->contentsMargins();
    const int wanted = m_grid->widthForColumns() + margins.left() + margins.right();
    const int room = screen() ? screen()->availableGeometry().width() : wanted;
    resize(std::max(kNarrowest, std::min(wanted, room)), 300);
    m_grid->followTable();

    // The action is copied into the command, since the parameter it comes from is gone once the
    // constructor returns. Enter and F2 share the one command.
    auto add = [this, a = actions.add] { run(a); };
    m_level = m_keys.push(this, {{Qt::Key_Return, add},
                                 {Qt::Key_F2, add},
                                 {Qt::Key_F3, [this, a = actions.edit] { run(a); }},
                                 {Qt::Key_F8, [this, a = actions.remove] { run(a); }}});
}

// Popped before any member goes, so no bound key can reach run on a half-destroyed screen.
LineListScreen::~LineListScreen() { m_level.release(); }

void LineListScreen::run(const std::function<void()>& action) {
    discardPendingKeys();
    if (!action) return;
    {
        // The block's end pops this empty level, so the list's own keys act again before the
        // refresh, also when the action throws.
        ui::KeyLevel suspended = m_keys.suspend();  // a form or question opens over the list
        action();
    }
    discardPendingKeys();
    refresh();
}

void LineListScreen::refresh() {
    m_model->refresh();
    m_grid->followTable();
}

}  // namespace quvel::ui
