// The read-only list of the posting lines a search found (chungtu_DanhMuc_Browse): one row per
// line in the order given, with the columns kind, date, number, customer, description, debit and
// credit account, debit and credit amount (whole amounts with their thousands points) and
// activity, headed in VNI, under the search's title (TCVN3) as the window's caption. Nothing can
// be added, edited or deleted; the current row is highlighted; Esc closes it.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "rangereports/posting_search.h"

class QTableView;

namespace quvel::rangereports::forms {

class PostingSearchList : public QDialog {
    Q_OBJECT

  public:
    PostingSearchList(QWidget* parent, const std::vector<PostingLine>& lines,
                      const std::string& titleTcvn3);

    QTableView* grid() const { return m_grid; }

  private:
    QTableView* m_grid = nullptr;
};

// The list over the main window, modal: showPostingList returns when the user closes it.
class QtPostingListView : public PostingListView {
  public:
    explicit QtPostingListView(QWidget* parent) : m_parent(parent) {}

    void showPostingList(const std::vector<PostingLine>& lines, const std::string& title) override;

  private:
    QWidget* m_parent;
};

}  // namespace quvel::rangereports::forms
