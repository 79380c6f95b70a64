/*
 * Carries one note line at a time between the month's table and a form. beginEdit copies the
 * current row, or just its header, into a LineEdit; the caller lets the user change it and can ask
 * workOutCost for a cost; save checks it and writes it back. beginEdit and remove act on the row
 * the list stands on, so moving the table changes what they touch. On the issue side m_stock holds
 * the month's movements, and costing happens only where it exists.
 */
#include "stock/note_lines.h"

#include "data/customer_tables.h"
#include "data/stock_tables.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/edited_row.h"
#include "shell/catalog/kept_row.h"
#include "shell/working_month.h"
#include "shell/catalog/blank_rows.h"
#include "stock/month_table.h"

namespace quvel::stock {

namespace {

using shell::EditMode;
using shell::EditResult;
using text::Decimal;

constexpr int kRefusalNoteMode = 301;

const table::RecordLayout& lineLayout(NoteSide side) {
    return side == NoteSide::Receipt ? data::stockReceiptLineLayout()
                                     : data::stockIssueLineLayout();
}

// The list's order as the temporary tag TAM.
table::TagDef listOrder() { return {"TAM", noteListFields(), {}, {}}; }

std::string captionOf(NoteSide side, EditMode mode) {
    if (side == NoteSide::Receipt)
        return text::tcvn3(mode == EditMode::Add ? "Thªm sè liÖu phiÕu nhËp kho"
                                                 : "Söa sè liÖu phiÕu nhËp kho");
    return text::tcvn3(mode == EditMode::Add ? "Thªm sè liÖu phiÕu xuÊt kho"
                                             : "Söa sè liÖu phiÕu xuÊt kho");
}

// The kind is fixed because only the issue side works out costs. The record number is passed in
// since a line being added has no row yet.
StockMovement movementOf(const shell::RecordVariables& line, uint32_t recno) {
    StockMovement m;
    m.kind = StockMovement::Kind::Issue;
    m.masp = line.text("masp");
    m.ngay = line.date("ngay");
    m.sophieu = line.text("sophieu");
    m.stt = line.number("stt").wholePart();
    m.recno = recno;
    m.soluong = line.number("soluong");
    return m;
}

}  // namespace

const std::vector<std::string>& noteListFields() {
    static const std::vector<std::string> fields{"sophieu", "stt", "ngay"};
    return fields;
}

CostedFor costedFor(const shell::RecordVariables& line) {
    return {line.text("masp"), line.text("sophieu"), line.date("ngay"), line.number("soluong")};
}

Result<std::unique_ptr<NoteLines>> NoteLines::open(const std::filesystem::path& dataFolder,
                                                   data::Period month, NoteSide side) {
    std::unique_ptr<NoteLines> notes(new NoteLines(side));
    auto lines = openMonthTable(dataFolder, month, lineLayout(side));
    if (!lines) return lines.status();
    notes->m_lines = std::move(*lines);
    // For writing: the item lookup of the line forms adds and edits items through it.
    auto catalog = table::Table::open(data::periodFile(dataFolder, "NLDM", month),
                                      &data::materialCatalogLayout(), table::OpenMode::ReadWrite);
    if (!catalog) return catalog.status();
    notes->m_catalog = std::move(*catalog);
    auto customers =
        table::Table::open(data::periodFile(dataFolder, "KHDM", month), &data::customerLayout());
    if (!customers) return customers.status();
    notes->m_customers = std::move(*customers);
    // save finds an item with seek, which searches the current order, so the catalog must stand on
    // its item tag first.
    for (auto [t, tag] :
         {std::pair{notes->m_catalog.get(), "MASP"}, std::pair{notes->m_customers.get(), "makh"}})
        if (Status s = t->setOrder(tag); !s) return s;

    // Purging comes before the stock index is built because packing renumbers the remaining rows,
    // and the index knows movements by record number.
    if (Status s = shell::purgeBlankRows(*notes->m_lines, "masp"); !s) return s;
    notes->m_lines->setTemporaryOrder(listOrder());
    notes->m_lines->goTop();
    if (side == NoteSide::Issue) {
        auto receipts = table::Table::open(data::periodFile(dataFolder, "NLNK", month),
                                           &data::stockReceiptLineLayout());
        if (!receipts) return receipts.status();
        notes->m_receipts = std::move(*receipts);
        auto stock = MonthStock::index(*notes->m_catalog, *notes->m_receipts, *notes->m_lines);
        if (!stock) return stock.status();
        notes->m_stock.emplace(std::move(*stock));
    }
    return notes;
}

std::optional<LineEdit> NoteLines::beginEdit(EditMode mode) {
    table::Table& t = *m_lines;
    const bool onLine = !t.eof();
    if (mode == EditMode::Edit && !onLine) return std::nullopt;
    LineEdit edit;
    edit.mode = mode;
    edit.caption = captionOf(m_side, mode);
    if (mode == EditMode::Edit) {
        edit.line = shell::RecordVariables::fromRow(t);
        edit.recno = t.recno();
        edit.storedMasp = t.getString("masp");
    } else {
        edit.line = shell::RecordVariables::blank(t.fields());
        if (onLine) {
            const shell::RecordVariables current = shell::RecordVariables::fromRow(t);
            // The header fields are listed by name without their types, so each is copied both as
            // text and as date.
            for (const std::string& field : noteSide(m_side).header) {
                edit.line.setText(field, current.text(field));
                edit.line.setDate(field, current.date(field));
            }
            edit.line.setNumber("stt", current.number("stt") + Decimal(1));
        } else {
            edit.line.setNumber("stt", 1);
        }
    }
    // For an edit this takes the stored cost as valid for the stored line, so an OK that changes
    // none of the four values leaves dongia and thanhtien as they stand in the form. For a new
    // line it is taken before an item is filled in, so entering one makes the cost due.
    edit.costed = costedFor(edit.line);
    return edit;
}

IssueCost NoteLines::workOutCost(LineEdit& edit) const {
    if (!m_stock) return {};
    // A new line has recno 0 and is costed as if already appended, under the next record number;
    // an edited line keeps its own, by which its stored row is left out.
    const uint32_t recno = edit.recno ? edit.recno : m_stock->nextRecno(StockMovement::Kind::Issue);
    const StockMovement line = movementOf(edit.line, recno);
    edit.costed = costedFor(edit.line);
    return issueCostOf(m_stock->heldBefore(line), line.soluong, edit.line.text("dvt"));
}

EditResult NoteLines::save(LineEdit& edit, Prompter& prompter) {
    const auto refuse = [&](const std::string& vniNote) {
        prompter.ThongBao1(vniNote, kRefusalNoteMode);
        return EditResult::Refused;
    };
    const std::string masp = edit.line.text("masp");
    if (text::trimmed(masp).empty()) return refuse(text::vni("Chöa nhaäp maõ haøng"));
    // An old line whose item has since left the catalog can still be corrected this way; changing
    // its code brings the lookup back.
    const bool keepsItem = edit.mode == EditMode::Edit && masp == edit.storedMasp;
    if (!keepsItem && !m_catalog->seek(masp, table::SeekMode::Exact))
        return refuse(text::vni("Maõ haøng chöa coù trong danh muïc"));

    // If the cost was worked out for a quantity of 10 and the form now says 12, new figures
    // replace those in the form. They stay in edit.line even when the write below is refused.
    if (m_stock && costedFor(edit.line) != edit.costed) {
        const IssueCost cost = workOutCost(edit);
        edit.line.setNumber("dongia", cost.dongia);
        edit.line.setNumber("thanhtien", cost.thanhtien);
    }
    table::Table& t = *m_lines;
    const Status written = shell::writeEditedRow(edit.line, t, edit.mode, edit.recno);
    if (!written) return refuse(text::vniMessage(written.message()));
    // This must follow the write, since an added line gets its record number there; later costs
    // then take the line into account.
    if (m_stock) m_stock->lineSaved(StockMovement::Kind::Issue, t.recno(), masp);
    return EditResult::Saved;
}

// False covers an empty position, a declined question and a failed deletion; only the failure is
// also shown as a message.
bool NoteLines::remove(Prompter& prompter, std::string_view title) {
    table::Table& t = *m_lines;
    if (t.eof()) return false;
    const std::string question = text::vni("Baïn coù chaéc chaén muoán xoùa maõ haøng ") +
                                 text::trimmed(t.getString("masp")) + text::vni(" khoâng?");
    if (!prompter.confirm(question, title)) return false;
    if (Status s = shell::deleteMovingOn(t); !s) {
        prompter.ThongBao(text::vniMessage(s.message()), title);
        return false;
    }
    return true;
}

Status NoteLines::close() {
    return closeTables({m_lines.get(), m_receipts.get(), m_catalog.get(), m_customers.get()});
}

std::optional<std::string> dateWarning(Date ngay, int closingDay, std::string_view workingMonth) {
    if (ngay.isBlank()) return std::nullopt;
    // With closing day 25, a date of 28 March counts as April and is compared as 04.
    const data::Period month = shell::voucherMonth(ngay, closingDay);
    if (data::monthText(month) == workingMonth) return std::nullopt;
    return text::vni("Ngaøy khoâng hôïp vôùi thaùng hieän haønh");
}

}  // namespace quvel::stock
