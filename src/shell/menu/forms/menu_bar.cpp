/*
 * Builds the menu bar from the menu definition and connects each entry to what it starts.
 * defi_menu empties the bar, reads the definition and lets fill and addEntry make the popups and
 * actions. On the way they record the table's bars by pad and bar number, which disableTableBars
 * later uses to switch them off. Nothing here enables a bar again; the next defi_menu makes new
 * ones.
 */
#include "shell/menu/forms/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>

#include "platform/ui/screen_text.h"
#include "shell/run_command.h"

namespace quvel::shell::forms {

namespace {

constexpr const char* kMenuFont = "Vn-Sans-Serif";
constexpr int kMenuFontSize = 8;

QString caption(const std::string& tcvn3) { return ui::captionText(text::Code::Tcvn3, tcvn3); }

// The slot of the widget with the focus that an edit bar calls; a widget without it is left
// alone.
const char* editSlot(EditAction action) {
    switch (action) {
        case EditAction::Undo:
            return "undo";
        case EditAction::Redo:
            return "redo";
        case EditAction::Cut:
            return "cut";
        case EditAction::Copy:
            return "copy";
        case EditAction::Paste:
            return "paste";
        case EditAction::Find:
            return "find";
        case EditAction::FindNext:
            return "findNext";
    }
    // Reached only by a value outside the enum; runEdit then looks for "()", finds no such method
    // and does nothing.
    return "";
}

void runEdit(EditAction action) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return;
    const char* slot = editSlot(action);
    // indexOfMethod wants the full signature, such as "copy()", while invokeMethod takes the bare
    // name. Looking first avoids Qt's warning about a missing method.
    const QByteArray signature = QByteArray(slot) + "()";
    if (focus->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(focus, slot);
}

}  // namespace

MenuBar::MenuBar(QMenuBar* bar, ShellContext& context, std::function<void()> exitProgram)
    : QObject(bar), m_bar(bar), m_context(context), m_exitProgram(std::move(exitProgram)) {}

// Null when the current menu has no such pad, as after a failed rebuild.
QMenu* MenuBar::popup(int padnum) const {
    const auto found = m_padPopups.find(padnum);
    return found == m_padPopups.end() ? nullptr : found->second;
}

QAction* MenuBar::tableBar(int padnum, int barnum) const {
    const auto found = m_tableBars.find({padnum, barnum});
    return found == m_tableBars.end() ? nullptr : found->second;
}

void MenuBar::defi_menu() {
    m_context.session.m_font = kMenuFont;
    // This removes the actions from the bar, but the QMenu objects remain its children and have to
    // be deleted separately.
    m_bar->clear();
    // The bar that asked for the rebuild may still be on the stack: the old menus go later.
    for (auto& old : m_popups)
        if (old) old->deleteLater();
    // The maps are emptied before the definition is read, so a failed read leaves an empty bar and
    // no pointers to old actions.
    m_popups.clear();
    m_padPopups.clear();
    m_tableBars.clear();
    m_exit = nullptr;
    m_bar->setFont(QFont(kMenuFont, kMenuFontSize));

    // Checked at each rebuild, so commands must be registered before the menu is built for About
    // to count as available.
    const bool aboutAvailable =
        m_context.registry.contains(CommandKind::Program, parseCommandText(kAboutCommand)->name);
    auto definition = readMenuDefinition(m_context.session.ddata1, aboutAvailable);
    if (!definition) {
        m_context.prompter.ThongBao(definition.message(), m_context.session.m_tenct, 101);
        return;
    }
    for (const auto& pad : definition->pads) {
        auto* menu = new QMenu(caption(pad.prompt), m_bar);
        menu->setObjectName(QStringLiteral("pad%1").arg(pad.padnum));
        menu->setFont(m_bar->font());
        menu->setToolTipsVisible(false);
        m_popups.emplace_back(menu);
        m_padPopups[pad.padnum] = menu;
        fill(menu, pad.entries, pad.padnum, true);
        m_bar->addMenu(menu);
        // Comes after fill, because the height is worked out from the finished entries.
        shorten(menu, pad.hiddenRows);
    }
}

void MenuBar::fill(QMenu* menu, const std::vector<MenuEntry>& entries, int padnum, bool padPopup) {
    for (const auto& entry : entries) {
        QAction* action = addEntry(menu, entry);
        if (entry.kind == MenuEntry::Kind::SubPopup) {
            auto* sub = action->menu();
            fill(sub, entry.entries, padnum, false);
        }
        // Only entries directly in the pad's popup are recorded: bar 3 of pad 2 goes under {2, 3}.
        // Entries of a sub-popup are not, but disabling the bar that opens it closes the way to
        // them.
        if (padPopup && entry.fromTable) m_tableBars[{padnum, entry.barnum}] = action;
    }
}

// Works in two steps: the first switch creates the action, the second connects it by kind.
// Separators and sub-popups get no connection.
QAction* MenuBar::addEntry(QMenu* menu, const MenuEntry& entry) {
    using Kind = MenuEntry::Kind;
    QAction* action = nullptr;
    switch (entry.kind) {
        case Kind::Separator:
            action = menu->addSeparator();
            break;
        case Kind::SubPopup: {
            auto* sub = new QMenu(caption(entry.prompt), menu);
            sub->setFont(menu->font());
            m_popups.emplace_back(sub);
            action = menu->addMenu(sub);
            break;
        }
        default:
            action = menu->addAction(caption(entry.prompt));
            break;
    }
    action->setEnabled(entry.enabled);
    if (!entry.command.empty()) action->setStatusTip(QString::fromLatin1(entry.command));
    if (!entry.shortcut.empty())
        action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));

    // A copy for the closure, since the definition that owns `entry` is gone once defi_menu
    // returns.
    const std::string command = entry.command;
    switch (entry.kind) {
        case Kind::Bar:
            // Queued, so the command starts from the event loop after the click has been handled.
            // A command may rebuild the menu, and this keeps it from doing so inside the signal of
            // the action it replaces.
            connect(
                action, &QAction::triggered, this,
                [this, command] { PCommand(m_context, command); }, Qt::QueuedConnection);
            break;
        case Kind::Exit:
            m_exit = action;
            action->setObjectName(QStringLiteral("exitBar"));
            connect(
                action, &QAction::triggered, this,
                [this] {
                    // Read at the moment of the click, not when the menu is built, so Exit does
                    // nothing for as long as the flag is set.
                    if (!m_context.session.m_dachay1cn) m_exitProgram();
                },
                Qt::QueuedConnection);
            break;
        case Kind::Edit:
            // Connected directly, unlike the others: the edit acts at once on the widget that has
            // the focus.
            connect(action, &QAction::triggered, this, [edit = entry.edit] { runEdit(edit); });
            break;
        case Kind::About:
            action->setObjectName(QStringLiteral("aboutBar"));
            connect(
                action, &QAction::triggered, this, [this] { PCommand(m_context, kAboutCommand); },
                Qt::QueuedConnection);
            break;
        default:
            break;
    }
    return action;
}

// A popup with more entries than the limit is drawn that many rows shorter, at most two, and
// scrolls to the rest.
void MenuBar::shorten(QMenu* menu, int hiddenRows) {
    if (hiddenRows <= 0) return;
    menu->setStyleSheet(QStringLiteral("QMenu { menu-scrollable: 1; }"));
    int rowHeight = 0;
    // The first entry that is not a separator gives the row height, as separators have a height of
    // their own. With separators alone it stays 0 and nothing is cut off.
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) {
            rowHeight = menu->actionGeometry(action).height();
            break;
        }
    // With a natural height of 440 pixels, rows of 20 and 2 hidden rows, the limit is 400.
    menu->setMaximumHeight(menu->sizeHint().height() - hiddenRows * rowHeight);
}

// Reads the table again and switches off the bars it names now; a bar added since the menu was
// built has no action and is passed over.
void MenuBar::disableTableBars() {
    auto bars = tableBars(m_context.session.ddata1);
    if (bars) {
        for (const auto& bar : *bars)
            if (QAction* action = tableBar(bar.padnum, bar.barnum)) action->setEnabled(false);
    } else {
        // The table cannot be read again: every bar made from it stops.
        for (auto& [ref, action] : m_tableBars) action->setEnabled(false);
    }
    // Exit is handled apart from the table's bars and is null until a menu with an exit entry has
    // been built.
    if (m_exit) m_exit->setEnabled(false);
}

}  // namespace quvel::shell::forms
