// The table side of the purchase and VAT sales invoice programs (hh_nhapkho, hh_xuatkho): the
// month's invoice headers and lines, the catalog, groups and customers their forms look up, and
// the add, edit, save and delete procedures of a header and of a line. An invoice is one header
// row and the line rows carrying its internal number. Forms stay thin over this: every rule of
// a save, a proposal or a total is here, tested without a window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "shell/catalog/catalog_record.h"
#include "shell/edit_result.h"
#include "stock/invoice_side.h"
#include "stock/invoice_stock.h"
#include "stock/invoice_totals.h"

namespace quvel::stock {

// What the programs read of BienChung.
struct InvoiceSettings {
    int thang = 0, nam = 0;  // the working month and year
    int dodai_hd = 5;        // digits of a new sales invoice number
    bool canhbao = false;    // "C": the shortage warning of a sales line
};

Result<InvoiceSettings> readInvoiceSettings(const std::filesystem::path& dataFolder);

// One header being added or edited: the record variables named like the fields, the edited row
// with its internal number and supplier (buyer) code as they were, the form's caption.
struct HeaderEdit {
    shell::EditMode mode = shell::EditMode::Add;
    shell::RecordVariables header;
    uint32_t recno = 0;          // the edited row; 0 when adding
    std::string storedSophieu;   // as stored
    std::string storedMakh;      // the remembered supplier (buyer) code
    std::string caption;         // TCVN3
};

// One line being added or edited.
struct InvoiceLineEdit {
    shell::EditMode mode = shell::EditMode::Add;
    shell::RecordVariables line;
    uint32_t recno = 0;
    std::string storedMasp;
    std::string caption;  // TCVN3
};

class GoodsInvoices {
  public:
    // Opens the working month's headers and lines of `side` (ReadWrite), the catalog NLDM (by
    // MASP), the groups NHOMDM_HH (by MANHOM) and the customers KHDM (by makh); the sales side
    // also opens the month's purchases for the stock figure. Lines with a blank item code and
    // headers with a blank internal number are deleted and both tables packed; the lines take
    // the order xeptam (internal number, group code, entry order); the headers stand on their
    // last row in internal-number order.
    static Result<std::unique_ptr<GoodsInvoices>> open(const std::filesystem::path& dataFolder,
                                                       data::Period month, InvoiceSide side,
                                                       InvoiceSettings settings);

    InvoiceSide side() const { return m_side; }
    const InvoiceSettings& settings() const { return m_settings; }
    table::Table& headers() { return *m_headers; }
    table::Table& lines() { return *m_lines; }
    table::Table& catalog() { return *m_catalog; }
    table::Table& groups() { return *m_groups; }
    table::Table& customers() { return *m_customers; }

    // F2 and F3 of the headers list up to the form: a new header takes the current one's carried
    // fields and its internal and invoice numbers plus one ("00001" on an empty list); a number
    // its digits cannot hold is left blank and a note says so. Editing copies the current row;
    // on an empty list or past its end there is nothing to edit.
    std::optional<HeaderEdit> beginHeader(shell::EditMode mode, Prompter& prompter);

    // The save of the header form's OK: a blank internal number, a tested date outside the
    // working month's calendar month and year, an internal number another header has, and a
    // row that does not fit its fields are refused with a note (mode 301), nothing written.
    // Else the row is written in one call, a changed internal number carried to its lines, and
    // the VAT and total worked out again from the stored net amount and the rate.
    shell::EditResult saveHeader(HeaderEdit& edit, Prompter& prompter);

    // F8 of the headers list: an invoice with lines is refused with a note; otherwise asks, and
    // deletes on the first button. True when the header was deleted.
    bool removeHeader(Prompter& prompter, std::string_view title);

    // The lines of invoice `sophieu` in the lines' order: the lines list shows these alone.
    // Setting it positions the lines on the first of them; an empty text clears it.
    void showLinesOf(std::string_view sophieu);
    std::vector<table::RowValues> linesOf(std::string_view sophieu);

    // F2 (and Enter) and F3 of the lines list: a new line carries only the internal number.
    std::optional<InvoiceLineEdit> beginLine(shell::EditMode mode, std::string_view sophieu);

    // The line form's OK: a blank item code is refused (mode 301); a quantity of 0 is asked
    // about ("Soá löôïng nhaäp lieäu =0 ?") and saving goes on; the row is written in one call,
    // a value that does not fit refusing it with a note naming the field.
    shell::EditResult saveLine(InvoiceLineEdit& edit, Prompter& prompter);

    // F8 of the lines list, as removeHeader without the lines test.
    bool removeLine(Prompter& prompter, std::string_view title);

    // Leaving the lines list: the totals of invoice `sophieu` from its lines written into its
    // header, whether or not a line changed.
    Status writeTotals(std::string_view sophieu);

    // Sales: the stock of `masp` just before a line of invoice `sophieu` dated `ngay`: the
    // opening quantity, plus the purchase lines received on or before `ngay`, minus the sales
    // lines whose internal number is not greater than `sophieu` (the row `leftOut`, the line
    // being edited, not counted). Kept current by the saves and deletes of this object.
    text::Decimal stockFigure(std::string_view masp, Date ngay, std::string_view sophieu,
                              uint32_t leftOut = 0) const;

    // Closes every table; the first failure is returned.
    Status close();

  private:
    GoodsInvoices(InvoiceSide side, InvoiceSettings settings) : m_side(side), m_settings(settings) {}

    // The physical rows of invoice `sophieu`'s lines in the lines' order.
    std::vector<uint32_t> lineRows(std::string_view sophieu);
    // The lines shown alone again after the lines table was filtered or reopened.
    void applyShownFilter();
    // An edited header whose internal number changed, written with its lines carried to the
    // new number, all or nothing, through staged copies of both tables; the tables are then
    // reopened in place.
    Status renumber(const HeaderEdit& edit, const std::vector<uint32_t>& lines);
    Status reopen(std::unique_ptr<table::Table>& table);

    InvoiceSide m_side;
    InvoiceSettings m_settings;
    std::unique_ptr<table::Table> m_headers, m_lines, m_catalog, m_groups, m_customers;
    std::unique_ptr<table::Table> m_purchaseHeaders, m_purchaseLines;  // sales
    InvoiceStock m_stock;   // sales
    std::string m_shown;    // the internal number whose lines are shown alone, as stored
};

// The digits of a proposed invoice number: five for purchases; for sales `dodai_hd` when the
// field can hold it (1 to 7), else five.
int invoiceNumberDigits(InvoiceSide side, const InvoiceSettings& settings);

// Whether `ngay` lies in the working month's calendar month and year (a blank date does not).
bool inWorkingMonth(Date ngay, const InvoiceSettings& settings);

// The header form's field notes (mode 301; none blocks): leaving the internal or invoice number
// (and the series) with an internal number shorter than 5, leaving the rate with one shorter
// than 4, the tested date outside the working month or not today. Nothing when none applies.
std::optional<std::string> shortNumberNote(std::string_view sophieu);
std::optional<std::string> rateNote(std::string_view sophieu);
// Leaving the tested date (purchases: the receipt date ngay; sales: the invoice date ngay):
// outside the working month's calendar month and year, the note "Ngaøy khoâng phuø hôïp vôùi
// thaùng hieän haønh"; else, when it is not `today`, the message "Hoâm nay laø ngaøy: dd/mm/yyyy".
struct DateNotes {
    std::optional<std::string> outsideMonth;  // a note, mode 301
    std::optional<std::string> notToday;      // a message, text only
};
DateNotes headerDateNotes(Date ngay, const InvoiceSettings& settings, Date today);

// A line's weight in kg: quantity x the item's grams per unit / 1000, to two decimals.
text::Decimal lineWeight(text::Decimal soluong, text::Decimal cannang);

}  // namespace quvel::stock
