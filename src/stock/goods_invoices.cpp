/*
 * Keeps one side's goods invoices of a month, purchase or sales, as a header table and a line
 * table joined by the stored form of sophieu. An edit runs in two steps: a begin method fills a
 * record in memory, and the matching save method checks and writes it. Saving or removing a line
 * leaves the header's sums alone, so writeTotals has to be called afterwards. Two pieces of state
 * are shared: m_shown, the invoice the line table is filtered to, which scans lift and put back,
 * and m_stock, the sales side's index of quantities, which must follow each change to a sales
 * line.
 */
#include "stock/goods_invoices.h"

#include <cstdio>

#include "data/customer_tables.h"
#include "data/settings_table.h"
#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/edited_row.h"
#include "shell/catalog/kept_row.h"
#include "shell/staged_tables.h"
#include "shell/catalog/blank_rows.h"
#include "stock/month_table.h"

namespace quvel::stock {

namespace {

using shell::EditMode;
using shell::EditResult;
using text::Decimal;

constexpr int kRefusalNoteMode = 301;
// The length of sophieu on both sides, and of sohd wherever the settings give no usable length.
constexpr int kInternalDigits = 5;
constexpr std::string_view kStagingFolder = ".goods_invoices";

const table::RecordLayout& headerLayout(InvoiceSide side) {
    return side == InvoiceSide::Purchase ? data::goodsPurchaseInvoiceLayout()
                                         : data::goodsSalesInvoiceLayout();
}

const table::RecordLayout& lineLayout(InvoiceSide side) {
    return side == InvoiceSide::Purchase ? data::goodsPurchaseLineLayout()
                                         : data::goodsSalesLineLayout();
}

// The lines' order: by invoice, then by goods group, then in the order of entry.
table::TagDef lineOrder() { return {"xeptam", {"sophieu", "manhom"}, {}, {}}; }

// saveHeader and writeTotals seek by number and need this order, so it is set again whenever the
// header table is reopened.
Status orderHeaders(table::Table& headers) { return headers.setOrder("sophieu"); }

// One variable of `from` into `to`, by its field's type.
void copyVariable(const shell::RecordVariables& from, shell::RecordVariables& to,
                  const std::string& field) {
    const table::FieldDef* def = from.fieldDef(field);
    // A field that the source does not have is skipped and leaves the target as it was.
    if (!def) return;
    switch (def->type) {
        case table::FieldType::Numeric:
            to.setNumber(field, from.number(field));
            break;
        case table::FieldType::Date:
            to.setDate(field, from.date(field));
            break;
        default:
            to.setText(field, from.text(field));
            break;
    }
}

// `what` is converted here, so callers pass the plain literal and not one that has been through
// text::vni.
std::string overflowNote(std::string_view what, int digits) {
    return text::vni(what) + " " + text::vni("tieáp theo vöôït quaù ") + std::to_string(digits) +
           text::vni(" chöõ soá, haõy nhaäp soá khaùc");
}

// renumber passes the month's own file, not the staged copy it was reading, so the message names a
// file the user knows.
Status rowGone(const std::filesystem::path& file, uint32_t recno) {
    return Status::error(file.string() + ": row " + std::to_string(recno) +
                         " is no longer in the table");
}

std::string dayMonthYear(Date d) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", d.day(), d.month(), d.year());
    return buffer;
}

// A blank or unreadable setting becomes 0 and a fraction is dropped. A 0 is harmless for dodai_hd,
// which then falls back to the default length, but a 0 in thang or nam makes inWorkingMonth refuse
// all dates.
int settingNumber(const table::Table& settings, std::string_view field) {
    return int(
        Decimal::parse(text::trimmed(settings.getString(field))).value_or(Decimal()).wholePart());
}

}  // namespace

Result<InvoiceSettings> readInvoiceSettings(const std::filesystem::path& dataFolder) {
    const auto file = table::resolveTableFile(dataFolder, "BienChung.dbf");
    auto opened = table::Table::open(file, &data::settingsLayout());
    if (!opened) return opened.status();
    table::Table& settings = **opened;
    // Only the first row counts; further rows are ignored.
    settings.goTop();
    if (settings.eof()) return Status::error(file.string() + ": the settings table has no row");
    InvoiceSettings read;
    read.thang = settingNumber(settings, "thang");
    read.nam = settingNumber(settings, "nam");
    read.dodai_hd = settingNumber(settings, "dodai_hd");
    read.canhbao = text::trimmed(settings.getString("canhbao")) == "C";
    // A failed close fails the whole read, although the values are already in hand.
    if (Status s = settings.close(); !s) return s;
    return read;
}

// A sales setting of 7 gives 7 digits; 0 or 8 is out of range and gives 5. The purchase side
// ignores the setting.
int invoiceNumberDigits(InvoiceSide side, const InvoiceSettings& settings) {
    if (side == InvoiceSide::Sales && settings.dodai_hd >= 1 && settings.dodai_hd <= 7)
        return settings.dodai_hd;
    return kInternalDigits;
}

// The year is compared as well as the month, so the same month of another year is refused. A blank
// date is refused before its parts are read.
bool inWorkingMonth(Date ngay, const InvoiceSettings& settings) {
    return !ngay.isBlank() && ngay.month() == settings.thang && ngay.year() == settings.nam;
}

Result<std::unique_ptr<GoodsInvoices>> GoodsInvoices::open(const std::filesystem::path& dataFolder,
                                                           data::Period month, InvoiceSide side,
                                                           InvoiceSettings settings) {
    std::unique_ptr<GoodsInvoices> invoices(new GoodsInvoices(side, settings));
    GoodsInvoices& g = *invoices;
    for (auto [target, layout] :
         {std::pair{&g.m_headers, &headerLayout(side)}, std::pair{&g.m_lines, &lineLayout(side)}}) {
        auto opened = openMonthTable(dataFolder, month, *layout);
        if (!opened) return opened.status();
        *target = std::move(*opened);
    }
    // Blank rows go before the orders are set and before the stock index notes record numbers, so
    // neither has to deal with them.
    if (Status s = shell::purgeBlankRows(*g.m_lines, "masp"); !s) return s;
    if (Status s = shell::purgeBlankRows(*g.m_headers, "sophieu"); !s) return s;
    // lineRows depends on sophieu leading this order: it keeps the lines of one invoice together.
    g.m_lines->setTemporaryOrder(lineOrder());
    g.m_lines->goTop();
    if (Status s = orderHeaders(*g.m_headers); !s) return s;
    // The invoice with the highest number becomes current, and beginHeader counts on from the
    // current row.
    g.m_headers->goBottom();

    // For writing: the item lookup of the line forms adds and edits items through it.
    auto catalog = openMonthTable(dataFolder, month, data::materialCatalogLayout());
    if (!catalog) return catalog.status();
    g.m_catalog = std::move(*catalog);
    // Unlike the other tables, the groups are opened from the data folder without regard to the
    // month.
    auto groups = table::Table::open(
        table::resolveTableFile(dataFolder, data::stockGroupLayout().stem + ".DBF"),
        &data::stockGroupLayout());
    if (!groups) return groups.status();
    g.m_groups = std::move(*groups);
    auto customers =
        openMonthTable(dataFolder, month, data::customerLayout(), table::OpenMode::ReadOnly);
    if (!customers) return customers.status();
    g.m_customers = std::move(*customers);
    // The seeks in saveLine and stockFigure look items up by code and would fail without the MASP
    // order.
    for (auto [t, tag] :
         {std::pair{g.m_catalog.get(), "MASP"}, std::pair{g.m_groups.get(), "MANHOM"},
          std::pair{g.m_customers.get(), "makh"}})
        if (Status s = t->setOrder(tag); !s) return s;

    // Only sales are checked against stock. On the purchase side both purchase pointers stay null
    // and m_stock stays unfilled.
    if (side == InvoiceSide::Sales) {
        auto headers = openMonthTable(dataFolder, month, data::goodsPurchaseInvoiceLayout(),
                                      table::OpenMode::ReadOnly);
        if (!headers) return headers.status();
        g.m_purchaseHeaders = std::move(*headers);
        auto lines = openMonthTable(dataFolder, month, data::goodsPurchaseLineLayout(),
                                    table::OpenMode::ReadOnly);
        if (!lines) return lines.status();
        g.m_purchaseLines = std::move(*lines);
        // No filter has been set on m_lines yet, so the index sees the lines of all the invoices
        // and not just those of one.
        g.m_stock = InvoiceStock::index(*g.m_purchaseHeaders, *g.m_purchaseLines, *g.m_lines);
    }
    return invoices;
}

// Only fills the edit record; the table is not changed until saveHeader. Editing needs a current
// row and returns nothing without one, while adding also works on an empty table.
std::optional<HeaderEdit> GoodsInvoices::beginHeader(EditMode mode, Prompter& prompter) {
    table::Table& t = *m_headers;
    const bool onRow = !t.eof();
    if (mode == EditMode::Edit && !onRow) return std::nullopt;
    const InvoiceSideInfo& info = invoiceSide(m_side);
    HeaderEdit edit;
    edit.mode = mode;
    edit.caption = mode == EditMode::Add ? info.addCaption : info.editCaption;
    if (mode == EditMode::Edit) {
        edit.header = shell::RecordVariables::fromRow(t);
        // The record number and the old sophieu let saveHeader find the row again and notice a
        // changed number, even if the table has moved meanwhile.
        edit.recno = t.recno();
        edit.storedSophieu = t.getString("sophieu");
        edit.storedMakh = t.getString("makh");
        return edit;
    }
    edit.header = shell::RecordVariables::blank(t.fields());
    std::string sophieu, sohd;
    if (onRow) {
        const shell::RecordVariables current = shell::RecordVariables::fromRow(t);
        // The current row serves as the model for the new one, but only the fields this side lists
        // as carried are taken over.
        for (const std::string& field : info.carried) copyVariable(current, edit.header, field);
        edit.storedMakh = current.text("makh");
        sophieu = current.text("sophieu");
        sohd = current.text("sohd");
    }
    // A number its digits cannot hold stays blank, to be typed.
    const int digits = invoiceNumberDigits(m_side, m_settings);
    // Counted from the current invoice, not from the highest one, so the proposal may already be
    // in use; saveHeader refuses it then. After 99999 the next number would need six digits, so
    // the user gets a note instead.
    const std::optional<std::string> nextSophieu = nextNumber(sophieu, kInternalDigits);
    const std::optional<std::string> nextSohd = nextNumber(sohd, digits);
    if (nextSophieu)
        edit.header.setText("sophieu", *nextSophieu);
    else
        prompter.ThongBao1(overflowNote("Soá noäi boä", kInternalDigits), kRefusalNoteMode);
    if (nextSohd)
        edit.header.setText("sohd", *nextSohd);
    else
        prompter.ThongBao1(overflowNote("Soá hoùa ñôn", digits), kRefusalNoteMode);
    return edit;
}

// Checks the number, the date and then duplicates, and writes only when all three pass. A refusal
// shows its reason and leaves the table's rows unchanged.
EditResult GoodsInvoices::saveHeader(HeaderEdit& edit, Prompter& prompter) {
    const auto refuse = [&](const std::string& vniNote) {
        prompter.ThongBao1(vniNote, kRefusalNoteMode);
        return EditResult::Refused;
    };
    table::Table& t = *m_headers;
    const std::string sophieu = edit.header.text("sophieu");
    if (text::trimmed(sophieu).empty()) return refuse(text::vni("Chöa nhaäp soá hoùa ñôn! "));
    // The calendar month of the working month; the closing day plays no part here.
    if (!inWorkingMonth(edit.header.date("ngay"), m_settings))
        return refuse(text::vni("Ngaøy khoâng phuø hôïp vôùi thaùng hieän haønh"));
    // Both sides are compared in stored form, so a difference in padding alone does not count as a
    // new number. In Add mode this is false, so the duplicate check runs.
    const bool sameNumber =
        edit.mode == EditMode::Edit && storedSophieu(sophieu) == storedSophieu(edit.storedSophieu);
    if (!sameNumber) {
        // The seek moves the header table; this puts the row back when the block ends, on a
        // refusal too.
        const shell::KeptRow kept(t);
        if (t.seek(storedSophieu(sophieu), table::SeekMode::Exact))
            return refuse(text::vni("Soá hoùa ñôn naøy ñaõ toàn taïi! "));
    }
    // The VAT and the total from the net amount as stored and the rate as it now stands.
    const Decimal vat = vatOf(edit.header.number("thanhtien"), edit.header.number("ts"));
    // Worked out on each save because the rate can change without any line being touched. With a
    // net amount of 1,000,000 and a VAT of 100,000, tongcong becomes 1,100,000.
    edit.header.setNumber("thuegtgt", vat);
    edit.header.setNumber("tongcong", edit.header.number("thanhtien") + vat);

    // There are four outcomes: a new row is appended, a row that has disappeared is an error, a
    // changed number with lines under the old one goes through renumber, and the rest is written
    // in place. The test for the missing row also moves the table to the row that the last case
    // writes.
    Status written;
    if (edit.mode == EditMode::Add) {
        written = edit.header.appendTo(t);
    } else if (!t.go(edit.recno)) {
        written =
            Status::error("the edited invoice is no longer in " + t.path().filename().string());
    } else if (const std::vector<uint32_t> lines =
                   sameNumber ? std::vector<uint32_t>{} : lineRows(edit.storedSophieu);
               !lines.empty()) {
        // Checked before anything is staged, so that a refusal names the month's own table.
        if (auto fits = t.storedRow(edit.header.rowFor(t)); !fits)
            return refuse(text::vniMessage(fits.status().message()));
        written = renumber(edit, lines);
    } else {
        written = edit.header.writeInto(t);
    }
    if (!written) return refuse(text::vniMessage(written.message()));
    return EditResult::Saved;
}

// Changes the number in the header and in its lines together. All writing goes to staged copies,
// so an error before the commit leaves the month's files as they were. Renumbering 00012 with
// three lines to 00015 changes four rows in the copies, and then both files are replaced at once.
// Afterwards the open tables, the filter and the stock index are brought into line.
Status GoodsInvoices::renumber(const HeaderEdit& edit, const std::vector<uint32_t>& lines) {
    const std::filesystem::path headersFile = m_headers->path(), linesFile = m_lines->path();
    auto staging = shell::StagedTables::begin(headersFile.parent_path(), kStagingFolder);
    if (!staging) return staging.status();
    shell::StagedTables& staged = **staging;
    const std::string oldNumber = storedSophieu(edit.storedSophieu);
    const std::string newNumber = edit.header.text("sophieu");
    {
        auto headersCopy = staged.stage(headersFile);
        if (!headersCopy) return headersCopy.status();
        auto linesCopy = staged.stage(linesFile);
        if (!linesCopy) return linesCopy.status();
        // m_headers and m_lines still have these two files open while the copies are being
        // changed.
        staged.heldByCaller(headersFile);
        staged.heldByCaller(linesFile);
        auto headers =
            table::Table::open(*headersCopy, &headerLayout(m_side), table::OpenMode::ReadWrite);
        if (!headers) return headers.status();
        auto copied =
            table::Table::open(*linesCopy, &lineLayout(m_side), table::OpenMode::ReadWrite);
        if (!copied) return copied.status();
        // The copy keeps the record numbers of the original, so numbers taken from the month's
        // tables are valid in it.
        if (!(*headers)->go(edit.recno)) return rowGone(headersFile, edit.recno);
        if (Status s = edit.header.writeInto(**headers); !s) return s;
        if (Status s = staged.checkpoint(); !s) return s;
        // Goes by record numbers collected beforehand, because stepping through an order on
        // sophieu while changing sophieu would shift the rows under the loop.
        for (uint32_t recno : lines) {
            if (!(*copied)->go(recno)) return rowGone(linesFile, recno);
            if (Status s = (*copied)->replace("sophieu", newNumber); !s) return s;
        }
        // Both copies must be closed, with their data written out, before the commit puts them in
        // place of the month's files.
        for (auto* copy : {headers->get(), copied->get()})
            if (Status s = copy->close(); !s) return s;
    }
    if (Status s = staged.checkpoint(); !s) return s;
    if (Status s = staged.commit(); !s) return s;

    // The open tables read the files that were replaced: both are opened again in place.
    if (m_shown == oldNumber) m_shown = storedSophieu(newNumber);
    if (Status s = reopen(m_headers); !s) return s;
    // m_shown must already hold the new number, since reopen sets the filter from it; with the old
    // one the renumbered lines would drop out of view.
    if (Status s = reopen(m_lines); !s) return s;
    m_headers->go(edit.recno);
    // The index still has these lines under the old number, so each is reported again under the
    // new one. The quantities are the same as before.
    if (m_side == InvoiceSide::Sales) {
        const shell::KeptRow kept(*m_lines);
        for (uint32_t recno : lines)
            if (m_lines->go(recno))
                m_stock.salesLineSaved(recno, m_lines->getString("masp"), newNumber,
                                       m_lines->getNumber("soluong"));
    }
    return Status::ok();
}

// Opens the file afresh and swaps the result into the existing Table object, so pointers to that
// object stay valid. Order, filter and current row belong to the open table and not to the file,
// so they are set up again here.
Status GoodsInvoices::reopen(std::unique_ptr<table::Table>& table) {
    const bool headers = table == m_headers;
    const std::filesystem::path file = table->path();
    // Record number 0 stands for a table that was past its last row.
    const uint32_t recno = table->eof() ? 0 : table->recno();
    // A failed close does not stop the reopening, so the object is usable again; the status is
    // handed back at the end.
    Status first = table->close();
    auto opened = table::Table::open(file, headers ? &headerLayout(m_side) : &lineLayout(m_side),
                                     table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    table->swap(**opened);  // those holding the table see the new files
    if (headers) {
        if (Status s = orderHeaders(*table); !s) return s;
    } else {
        table->setTemporaryOrder(lineOrder());
        applyShownFilter();
    }
    // Going to the bottom and skipping once leaves the table past its last row, the same state as
    // when no row was current.
    if (recno == 0 || !table->go(recno)) table->goBottom(), table->skip();
    return first;
}

// Returns true only when the row is gone. An invoice that still has lines is refused, so that no
// line is left without its header.
bool GoodsInvoices::removeHeader(Prompter& prompter, std::string_view title) {
    table::Table& t = *m_headers;
    if (t.eof()) return false;
    const std::string sophieu = t.getString("sophieu");
    // lineRows looks past the current filter, so lines are found even while another invoice is
    // being shown.
    if (!lineRows(sophieu).empty()) {
        prompter.ThongBao1(text::vni("Soá hoùa ñôn naøy ñaõ coù chi tieát! "), kRefusalNoteMode);
        return false;
    }
    const std::string question = text::vni("Baïn coù chaéc chaén muoán xoùa soá hoùa ñôn :") +
                                 text::trimmed(sophieu) + text::vni(" khoâng?");
    if (!prompter.confirm(question, title)) return false;
    if (Status s = shell::deleteMovingOn(t); !s) {
        prompter.ThongBao(text::vniMessage(s.message()), title);
        return false;
    }
    return true;
}

// Returns the record numbers of an invoice's lines in the table's order, or an empty list. The
// current row and the filter are the same afterwards.
std::vector<uint32_t> GoodsInvoices::lineRows(std::string_view sophieu) {
    table::Table& t = *m_lines;
    const shell::KeptRow kept(t);
    const std::string key = storedSophieu(sophieu);
    // The filter may be set to another invoice and would hide the lines sought here.
    if (!m_shown.empty()) t.setFilter({});
    std::vector<uint32_t> rows;
    const int at = t.fieldIndex("sophieu");
    // The seek lands on the first line of the invoice, and the others follow directly, so the
    // first different number ends the scan. The raw field is compared, which is why the key has to
    // be in stored form.
    for (bool found = t.seek(key); found && !t.eof() && t.raw(at) == key; t.skip())
        rows.push_back(t.recno());
    // The filter comes back first, and the kept row is restored after it as the function returns.
    applyShownFilter();
    return rows;
}

void GoodsInvoices::applyShownFilter() {
    if (m_shown.empty()) return m_lines->setFilter({});
    // The filter holds its own copy, so changing m_shown has no effect until this method is called
    // again.
    const std::string shown = m_shown;
    m_lines->setFilter(
        [shown](const table::RecordView& row) { return row.raw("sophieu") == shown; });
}

// A blank number removes the filter and shows the lines of all invoices.
void GoodsInvoices::showLinesOf(std::string_view sophieu) {
    m_shown = text::trimRight(sophieu).empty() ? std::string() : storedSophieu(sophieu);
    applyShownFilter();
    // An invoice without lines leaves the table past its end, so that beginLine in Edit mode and
    // removeLine find no row and do nothing.
    if (m_shown.empty())
        m_lines->goTop();
    else if (!m_lines->seek(m_shown))
        m_lines->goBottom(), m_lines->skip();
}

std::vector<table::RowValues> GoodsInvoices::linesOf(std::string_view sophieu) {
    std::vector<table::RowValues> rows;
    const std::vector<uint32_t> recnos = lineRows(sophieu);
    table::Table& t = *m_lines;
    const shell::KeptRow kept(t);
    // lineRows has already put the filter back, so it has to be lifted a second time for the
    // reading.
    if (!m_shown.empty()) t.setFilter({});
    for (uint32_t recno : recnos)
        if (t.go(recno)) rows.push_back(t.row());
    applyShownFilter();
    return rows;
}

// `sophieu` is used only for a new line; an edited line keeps the number it has in its row.
std::optional<InvoiceLineEdit> GoodsInvoices::beginLine(EditMode mode, std::string_view sophieu) {
    table::Table& t = *m_lines;
    if (mode == EditMode::Edit && t.eof()) return std::nullopt;
    const InvoiceSideInfo& info = invoiceSide(m_side);
    InvoiceLineEdit edit;
    edit.mode = mode;
    edit.caption = mode == EditMode::Add ? info.addLineCaption : info.editLineCaption;
    if (mode == EditMode::Edit) {
        edit.line = shell::RecordVariables::fromRow(t);
        edit.recno = t.recno();
        edit.storedMasp = t.getString("masp");
    } else {
        edit.line = shell::RecordVariables::blank(t.fields());
        edit.line.setText("sophieu", sophieu);
    }
    return edit;
}

// A missing item code stops the save, while a zero quantity only brings up a note and is saved all
// the same.
EditResult GoodsInvoices::saveLine(InvoiceLineEdit& edit, Prompter& prompter) {
    const std::string masp = text::trimmed(edit.line.text("masp"));
    if (masp.empty()) {
        prompter.ThongBao1(text::vni("Chöa nhaäp maõ haøng"), kRefusalNoteMode);
        return EditResult::Refused;
    }
    // The trimmed code is what gets written, so that it agrees with the one used for the catalog
    // and the stock index.
    edit.line.setText("masp", masp);
    if (edit.line.number("soluong").isZero())
        prompter.ThongBao(text::vni("Soá löôïng nhaäp lieäu =0 ?"));
    // The weight from the item's grams per unit, on purchase lines as on sales lines.
    {
        // An item that is not in the catalog leaves trongluong as it was in the record.
        const shell::KeptRow kept(*m_catalog);
        if (m_catalog->seek(masp, table::SeekMode::Exact))
            edit.line.setNumber("trongluong", lineWeight(edit.line.number("soluong"),
                                                         m_catalog->getNumber("cannang")));
    }
    table::Table& t = *m_lines;
    const Status written = shell::writeEditedRow(edit.line, t, edit.mode, edit.recno);
    if (!written) {
        prompter.ThongBao1(text::vniMessage(written.message()), kRefusalNoteMode);
        return EditResult::Refused;
    }
    // Comes after the write because the index is keyed by record number, and a new line has one
    // only once it is in the table.
    if (m_side == InvoiceSide::Sales)
        m_stock.salesLineSaved(t.recno(), masp, edit.line.text("sophieu"),
                               edit.line.number("soluong"));
    return EditResult::Saved;
}

bool GoodsInvoices::removeLine(Prompter& prompter, std::string_view title) {
    table::Table& t = *m_lines;
    if (t.eof()) return false;
    const std::string question = text::vni("Baïn coù chaéc chaén muoán xoaù maõ haøng: ") +
                                 text::trimmed(t.getString("masp")) + text::vni(" khoâng?");
    if (!prompter.confirm(question, title)) return false;
    // Read before the deletion, which moves the table on to another row.
    const uint32_t recno = t.recno();
    if (Status s = shell::deleteMovingOn(t); !s) {
        prompter.ThongBao(text::vniMessage(s.message()), title);
        return false;
    }
    m_stock.salesLineRemoved(recno);
    return true;
}

// Sums the invoice's lines and stores the result in its header, together with the masp and tensp
// that invoiceTotals picks. A number without a header is an error; an invoice without lines is
// still written, from an empty list.
Status GoodsInvoices::writeTotals(std::string_view sophieu) {
    const std::vector<table::RowValues> lines = linesOf(sophieu);
    table::Table& t = *m_headers;
    const shell::KeptRow kept(t);
    if (!t.seek(storedSophieu(sophieu), table::SeekMode::Exact))
        return Status::error(t.path().string() + ": no invoice " + text::trimRight(sophieu));
    // The rate is the one stored in the header, so a changed rate must be saved before the totals
    // are written.
    const InvoiceTotals totals = invoiceTotals(lines, t.getNumber("ts"));
    ledger::RowWrite row;
    row.number("thanhtien", totals.thanhtien)
        .number("thuegtgt", totals.thuegtgt)
        .number("tongcong", totals.tongcong)
        .text("masp", totals.masp)
        .text("tensp", totals.tensp);
    return row.writeTo(t);
}

// With an opening quantity of 100, 40 received and 25 sold, the figure is 115. It is not held at
// zero: 10 in stock and 12 sold give -2. The purchase side gets 0, and an item missing from the
// catalog counts with an opening quantity of 0.
Decimal GoodsInvoices::stockFigure(std::string_view masp, Date ngay, std::string_view sophieu,
                                   uint32_t leftOut) const {
    if (m_side != InvoiceSide::Sales) return {};
    Decimal opening;
    {
        const shell::KeptRow kept(*m_catalog);
        if (m_catalog->seek(text::trimmed(masp), table::SeekMode::Exact))
            opening = m_catalog->getNumber("slt");
    }
    return opening + m_stock.received(masp, ngay) - m_stock.sold(masp, sophieu, leftOut);
}

// For a purchase the last two pointers are null, as open fills them only for sales.
Status GoodsInvoices::close() {
    return closeTables({m_headers.get(), m_lines.get(), m_catalog.get(), m_groups.get(),
                        m_customers.get(), m_purchaseHeaders.get(), m_purchaseLines.get()});
}

// Trailing blanks do not count, so four digits padded to five still bring the note. This only
// returns text; saveHeader does not apply the limit.
std::optional<std::string> shortNumberNote(std::string_view sophieu) {
    if (text::trimRight(sophieu).size() >= 5) return std::nullopt;
    return text::vni("Soá phieáu xuaát kho ít nhaát goàm 5 chöõ soá");
}

// The same kind of test with a limit of four characters; here too the caller decides what to do
// with the note.
std::optional<std::string> rateNote(std::string_view sophieu) {
    if (text::trimRight(sophieu).size() >= 4) return std::nullopt;
    return text::vni("Soá hoùa ñôn ít nhaát goàm 4 chöõ soá");
}

// At most one note is set, and the wrong month comes before the comparison with today. A blank
// date counts as outside the month.
DateNotes headerDateNotes(Date ngay, const InvoiceSettings& settings, Date today) {
    DateNotes notes;
    if (!inWorkingMonth(ngay, settings))
        notes.outsideMonth = text::vni("Ngaøy khoâng phuø hôïp vôùi thaùng hieän haønh");
    else if (ngay != today)
        notes.notToday = text::vni("Hoâm nay laø ngaøy: ") + dayMonthYear(today);
    return notes;
}

// Grams become thousands of grams, rounded to two places only at the end: 7 units of 333 give
// 2331, then 2.331, then 2.33.
Decimal lineWeight(Decimal soluong, Decimal cannang) {
    return (soluong * cannang / Decimal(1000)).rounded(2);
}

}  // namespace quvel::stock
