/*
 * Lets the user pick a table file and edit it in a modal grid. The path goes from the picker to
 * browseTable, which opens the table, puts a model over it and blocks until the list is closed.
 */
#include "shell/menu/forms/lenh_browse.h"

#include <QDialog>
#include <QFileDialog>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/table/table.h"
#include "shell/program_run.h"
#include "shell/forms/browse_window.h"
#include "shell/menu/forms/raw_table_model.h"

namespace quvel::shell::forms {

std::optional<std::filesystem::path> pickTableFile(const Session& session, QWidget* parent) {
    // Both spellings are given because file names can be case-sensitive.
    const QString file = QFileDialog::getOpenFileName(
        parent, QString(), QString::fromStdString(session.ddata1.string()),
        QStringLiteral("*.dbf *.DBF"));
    if (file.isEmpty()) return std::nullopt;
    return std::filesystem::path(file.toStdString());
}

void browseTable(const std::filesystem::path& file, ShellContext& context, QWidget* mainWindow) {
    auto opened = table::Table::open(file, nullptr, table::OpenMode::ReadWrite);
    if (!opened) {
        context.prompter.ThongBao(opened.message(), context.session.m_tenct, 101);
        return;
    }
    QDialog list(mainWindow);
    list.setObjectName(QStringLiteral("lenh_browse"));
    list.setWindowTitle(QString::fromStdString(file.filename().string()));
    // The model works on the open table, so `opened` has to stay in scope until exec returns.
    RawTableModel model(**opened);
    auto* grid = new QTableView(&list);
    grid->setObjectName(QStringLiteral("grdBrowse"));
    grid->setModel(&model);
    auto* layout = new QVBoxLayout(&list);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    // Uses the first browse window's extent from the session, so the list opens where that window
    // would.
    placeBrowseWindow(&list, context.session.m_winbrw0, context.session, mainWindow);
    list.exec();
}

void lenh_browse(ShellContext& context, QWidget* mainWindow) {
    // The named object spans the picker and the list; an unnamed temporary would end on this line.
    // Cancelling the picker also ends the run normally.
    const ProgramRun run(context);
    if (const auto file = pickTableFile(context.session, mainWindow))
        browseTable(*file, context, mainWindow);
}

}  // namespace quvel::shell::forms
