/*
 * Fills a modal, read-only grid with posting lines. The dialog's constructor turns each line into
 * display text and stores it in an item model, one row per line in the order received, so the grid
 * no longer depends on the vector once it is built. The view's showPostingList builds a new dialog
 * for each call and blocks in exec until it closes. Choosing and sorting the lines is left to the
 * caller.
 */
#include "rangereports/forms/posting_search_list.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/base/date.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "platform/ui/browse_model.h"
#include "platform/ui/entry_box.h"
#include "platform/ui/screen_text.h"

namespace quvel::rangereports::forms {

namespace {

QString vniText(std::string_view bytes) { return ui::screenText(text::Code::Vni, bytes); }

// A stored date that does not parse gives an empty cell, so one such line does not keep the rest
// of the list from showing.
QString dateText(std::string_view stored) {
    const auto date = Date::fromStored(stored);
    return date ? QString::fromStdString(text::formatDate(*date)) : QString();
}

}  // namespace

PostingSearchList::PostingSearchList(QWidget* parent, const std::vector<PostingLine>& lines,
                                     const std::string& titleTcvn3)
    : QDialog(parent) {
    setObjectName(QStringLiteral("chungtu_DanhMuc_Browse"));
    setWindowTitle(ui::screenText(text::Code::Tcvn3, titleTcvn3));
    setModal(true);
    const std::vector<const char*> headings = {
        "Maõ CT", "Ngaøy",  "Soá CT",        "Maõ KH",       "Dieãn giaûi",
        "Tk nôï", "Tk coù", "Soá tieàn nôï", "Soá tieàn coù", "Hoaït ñoäng"};
    // setModel does not take ownership, so the dialog is made the model's parent and frees it.
    auto* model = new QStandardItemModel(static_cast<int>(lines.size()),
                                         static_cast<int>(headings.size()), this);
    for (int column = 0; column < static_cast<int>(headings.size()); ++column)
        model->setHorizontalHeaderItem(column,
                                       new QStandardItem(vniText(text::vni(headings[column]))));
    for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
        const PostingLine& line = lines[static_cast<size_t>(row)];
        // The order must follow `headings`: the text at position n lands under heading n.
        const std::vector<QString> texts = {
            vniText(line.loaict),   dateText(line.ngayct), vniText(line.soct),
            vniText(line.makh),     vniText(line.diengiai), vniText(line.tkno),
            vniText(line.tkco),     ui::numberText(line.stno, 0), ui::numberText(line.stco, 0),
            vniText(line.mahd)};
        for (int column = 0; column < static_cast<int>(texts.size()); ++column) {
            // The texts are stored bytes with their padding, which would otherwise widen the
            // columns sized to contents below.
            auto* item = new QStandardItem(texts[static_cast<size_t>(column)].trimmed());
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // Counted from 0, columns 7 and 8 are stno and stco; moving a column means changing
            // these numbers too.
            if (column == 7 || column == 8) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            model->setItem(row, column, item);
        }
    }
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grdBrowse"));
    m_grid->setModel(model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->setStyleSheet(QStringLiteral("QTableView { selection-background-color: %1; "
                                         "selection-color: black; }")
                              .arg(ui::kDefaultHighlight.name()));
    m_grid->resizeColumnsToContents();
    // An empty list has no row 0 to select.
    if (!lines.empty()) m_grid->selectRow(0);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_grid);
    resize(900, 480);
}

void QtPostingListView::showPostingList(const std::vector<PostingLine>& lines,
                                        const std::string& title) {
    PostingSearchList list(m_parent, lines, title);
    list.exec();
}

}  // namespace quvel::rangereports::forms
