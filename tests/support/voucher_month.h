// A data folder with one working month for the voucher tests: the installed data made by the
// data-set builder, then voucher, line, invoice and customer rows written in code.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/period.h"
#include "data/voucher_kind.h"
#include "platform/table/record_layout.h"
#include "support/temp_dir.h"

namespace quvel::testing {

// field -> stored bytes; a date field takes "YYYYMMDD".
using Fields = std::vector<std::pair<std::string, std::string>>;

class VoucherMonth {
  public:
    explicit VoucherMonth(data::Period month = {3, 2024});

    const std::filesystem::path& dataFolder() const { return m_dataFolder; }
    data::Period period() const { return m_period; }

    // The settings row: the closing day, and the working month the saves test against (the
    // tables stay those of period()).
    void setClosingDay(int day);
    void setWorkingMonth(data::Period month);

    // Appends rows to the month's table of `family` ("CT", "CTCT", "HDDR", "HDDV", "KHDM").
    void add(std::string_view family, const std::vector<Fields>& rows);
    // A header of `kind` numbered `number`, dated `date` ("YYYYMMDD"), with more fields.
    void addVoucher(data::VoucherKind kind, std::string number, std::string date = "20240310",
                    Fields more = {});
    void addLine(data::VoucherKind kind, std::string number, Fields more = {});
    void addInvoice(data::VoucherKind kind, std::string number, Fields more = {});
    void addCustomer(std::string code, std::string name);
    void addWorkstationCatalog();

    // The field's stored values over the rows of the month's table in physical order, deleted
    // rows left out; `folder` defaults to the data folder.
    std::vector<std::string> column(std::string_view family, std::string_view field,
                                    const std::filesystem::path& folder = {}) const;
    // Physical rows of the table, deleted ones included.
    uint32_t recordCount(std::string_view family) const;
    std::filesystem::path file(std::string_view family) const;
    // Writes `bytes`, right-aligned in the field, as the stored value of `field` in row `recno`
    // of the month's table, byte for byte as another program would (nothing checks them);
    // returns the bytes that were there.
    std::string plant(std::string_view family, uint32_t recno, std::string_view field,
                      const std::string& bytes);

  private:
    TempDir m_temp;
    std::filesystem::path m_dataFolder;
    data::Period m_period;
};

// Appends rows to the table file (a catalog or work table of the data folder), made from
// `layout` when missing; values as VoucherMonth::add takes them.
void appendRows(const std::filesystem::path& file, const table::RecordLayout& layout,
                const std::vector<Fields>& rows);

// The rows of a table file, deleted ones left out, each as "value/value/..." of the fields asked
// in their order, every value without its leading and trailing blanks.
std::vector<std::string> tableRows(const std::filesystem::path& file,
                                   const std::vector<const char*>& fields);

// The rows of a table file, deleted ones left out, each as field (lower case) -> stored value
// without blanks around it; and a whole number field of such a row (0 when blank).
using FieldRow = std::map<std::string, std::string>;
std::vector<FieldRow> fieldRows(const std::filesystem::path& file);
long long wholeNumber(const FieldRow& row, const char* field);

// The opening debit balance (sdno less sdco) of the leaf accounts of a month's chart TK whose
// number begins with `prefix`, and what posting lines of CTCT move onto those accounts (debits
// less credits of stno).
long long openingDebit(const std::vector<FieldRow>& chart, std::string_view prefix);
long long postedDebit(const std::vector<FieldRow>& lines, std::string_view prefix);

// Copies every table of `from`'s period files in the data folder to `to`'s (the month's ledger,
// register and disposals made as copies of another month's).
void copyMonthTables(const std::filesystem::path& dataFolder, data::Period from, data::Period to);

// A number field's bytes: "12" -> "12  ".
std::string number4(std::string_view number);

}  // namespace quvel::testing
