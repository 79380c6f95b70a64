// The table side of the receipt and issue programs (NL_nhapkho, NL_xuatkho): the month's note
// lines in the list's order, the catalog and customers the line forms look up, and the add, edit,
// save and delete procedures of one line. A note is the set of lines sharing a number, each line
// carrying the whole header; nothing ties the lines of a note together but the number.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/period.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "shell/catalog/catalog_record.h"
#include "shell/edit_result.h"
#include "stock/issue_cost.h"
#include "stock/month_stock.h"
#include "stock/note_side.h"

namespace quvel::stock {

// What the form's issue cost was last worked out for: when any of these differ at OK, the cost
// is worked out again.
struct CostedFor {
    std::string masp, sophieu;
    Date ngay;
    text::Decimal soluong;
    friend bool operator==(const CostedFor&, const CostedFor&) = default;
};

// One line being added or edited: the record variables named like the fields, the edited row and
// its item code as it was, the form's caption.
struct LineEdit {
    shell::EditMode mode = shell::EditMode::Add;
    shell::RecordVariables line;
    uint32_t recno = 0;       // the edited row; 0 when adding
    std::string storedMasp;   // the edited line's item code as stored
    std::string caption;      // TCVN3
    CostedFor costed;         // issues: what the cost in `line` stands for
};

CostedFor costedFor(const shell::RecordVariables& line);

// The fields of the lists' order, whose stored bytes compare as the order's texts: the note
// number, the line number as right-aligned text, the date as year-month-day text.
const std::vector<std::string>& noteListFields();

class NoteLines {
  public:
    // Opens the working month's lines of `side`, the catalog (NLDM, by MASP) and the customers
    // (KHDM, by MAKH); the issue side also opens the receipt lines for the stock held. The lines
    // with a blank item code are deleted and the table packed; the list's order is set.
    static Result<std::unique_ptr<NoteLines>> open(const std::filesystem::path& dataFolder,
                                                   data::Period month, NoteSide side);

    NoteSide side() const { return m_side; }
    table::Table& lines() { return *m_lines; }
    table::Table& catalog() { return *m_catalog; }
    table::Table& customers() { return *m_customers; }

    // F2 and F3 up to the form: a new line takes the current line's header and its line number
    // plus one (line 1 with a blank header on an empty list); editing copies the current line,
    // and on an empty list or past its end there is nothing to edit.
    std::optional<LineEdit> beginEdit(shell::EditMode mode);

    // The issue cost of the line as its form stands (issues only): the stock of its item held
    // just before it in the month's order, its own stored row left out. Notes `edit.costed`.
    IssueCost workOutCost(LineEdit& edit) const;

    // The save of OK: a blank item is refused, an item the catalog lacks is refused unless an
    // edit keeps the line's item; on the issue side a cost no longer worked out for the item,
    // date, number and quantity of the form is worked out again first. The whole row is written
    // in one call (a value that does not fit its field refuses it, naming the field). Each
    // refusal is a note (mode 301) and nothing is written.
    shell::EditResult save(LineEdit& edit, Prompter& prompter);

    // F8: asks, then deletes the current line; the list moves to the next line, or to the one
    // before when it was the last. True when the line was deleted.
    bool remove(Prompter& prompter, std::string_view title);

    // Closes every table; the first failure is returned.
    Status close();

  private:
    NoteLines(NoteSide side) : m_side(side) {}

    NoteSide m_side;
    std::unique_ptr<table::Table> m_lines, m_receipts, m_catalog, m_customers;
    std::optional<MonthStock> m_stock;  // issues
};

// The warning of a note date outside the working month: the date's month, moved on when its day
// is past the closing day (never past December), compared with the working month's two digits;
// the year is not compared. Nothing for a blank date.
std::optional<std::string> dateWarning(Date ngay, int closingDay, std::string_view workingMonth);

// The lines whose `field` is blank deleted, and every deleted line dropped for good (the table
// packed when any was).
Status purgeLinesWithBlank(table::Table& lines, std::string_view field);

}  // namespace quvel::stock
