// The cash book and the bank book: the book's account (a parent or a leaf, both levels taken) is
// first written into SOCAI_CT as one block by the balance rule, one row per posting line in date,
// sort code, kind and number order; then the rows of each voucher are summed into one SOQUY row
// with the running balance after it. The two books differ only in the points of CashBookKind.
// The book over a range of months takes the same two steps month after month, each over the
// month's own tables, its running balance starting again at each month's opening.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "ledger/balance_month.h"
#include "ledger/ledger_row.h"
#include "platform/base/prompter.h"
#include "platform/table/table.h"

namespace quvel::ledger {

// Cash: the SOQUY numbers go into sophieut (money in) and sophieuc (money out). Bank: a line of
// kind "PC" is written with the sort code "01" and one of kind "PT" with "07", the vouchers are
// taken in date, sort code as written and number order, and the numbers go into sophieubc and
// sophieubn.
enum class CashBookKind { Cash, Bank };

// One SOQUY row: one voucher of the book, or the opening alone of an account without lines.
struct CashBookRow {
    std::string sotk, tentk;
    std::string loaict;
    std::string sophieut, sophieuc, sophieubc, sophieubn;
    Date ngay;
    std::string lydo;
    Decimal stno, stco;
    Decimal tondk, tonlk;  // signed: debit minus credit
    std::string dvnt;
    Decimal tygia;
    Decimal stnont, stcont;
    Decimal tondknt, tonlknt;
    std::string tieude;
    std::string thang;

    // SOQUY's field names, and the row's values in their order (see LedgerRow).
    static const std::vector<std::string>& fieldNames();
    void storedValues(std::vector<std::string>& values) const;
};

// The book's account: the first account of the chart, in number order, whose number begins with
// the chosen one (blanks around it aside), which is the chosen account itself when it exists.
std::optional<uint32_t> cashBookAccount(const BookPeriod& period, std::string_view chosen);

// The account's SOCAI_CT block (empty when the skip rule leaves it out). A parent's opening sums
// all its leaves of the chart. Each line's row carries the line's customer and the description
// followed by the customer code in parentheses, empty ones included.
std::vector<LedgerRow> cashBookLedgerRows(const BookPeriod& period, uint32_t account,
                                          CashBookKind kind, BookCurrency currency);

// The SOQUY rows from the block: one voucher is a run of rows with the same sort code, kind,
// number and date in the book's order; its movements are the run's sums, and the running balance
// starts at the opening (opening debit minus opening credit). The progress counts against the
// block's rows and steps once per voucher with its kind and number; `tieude` is the title
// "Thaùng 03/2024" every row carries.
std::vector<CashBookRow> cashBookRows(const std::vector<LedgerRow>& block, CashBookKind kind,
                                      std::string_view tieude, Progress& progress);

// "Thaùng " followed by the month, a slash and the year (VNI).
std::string monthTitle(std::string_view thang, std::string_view nam);

// The book over months: SOCAI_CT's blocks and SOQUY's rows, month after month, and the month
// whose chart lacks the account, where the walk stopped (the months before it kept).
struct CashBookMonths {
    std::vector<LedgerRow> ledgerRows;
    std::vector<CashBookRow> rows;
    std::optional<data::Period> missingAccount;
};

// How the walk reads a month: the month's TK and CTCT.
using BookMonthReader = std::function<Result<BookPeriod>(data::Period)>;
BookMonthReader bookMonthReader(const std::filesystem::path& dataFolder);

// Walks `months` in their order: before each the note "Chöông trình ñang laäp soå quõy ñeán
// thaùng: MM/YYYY" passes; the book's account is found in the month's chart (cashBookAccount);
// its block (cashBookLedgerRows, every row labelled "MM/YYYY", the sort codes of cash payments
// and receipts re-keyed when the chosen account begins with "112") and its vouchers
// (cashBookRows in the cash book's order and number fields, titled "Thaùng MM/YYYY") are
// appended. A month that cannot be read stops the walk with its failure.
Result<CashBookMonths> cashBookOverMonths(const std::vector<data::Period>& months,
                                          const BookMonthReader& read, std::string_view chosen,
                                          BookCurrency currency, Prompter& prompter);

}  // namespace quvel::ledger
