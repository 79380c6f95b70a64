// The general journal's rows as values: the posting lines of a date range taken voucher by
// voucher (a voucher is a run of lines with equal date, sort code, kind and number), each voucher
// laid out as journal rows by its class (one or several debit accounts, one or several credit
// accounts), with the flat list of the lines beside them. The walk appends to rows already made,
// so a book over several months walks its months one after another into the same rows; whether a
// blank row stands between two vouchers is the caller's choice.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date.h"
#include "platform/text/decimal.h"

namespace quvel::ledger {

using text::Decimal;

// A posting line as the journal reads it; texts keep their stored bytes without trailing blanks.
struct JournalLine {
    std::string loaict, soct, sapxep;
    Date ngayct;
    std::string tkno, tkco;
    Decimal stno, stco, stnont, stcont, tygia;
    std::string dvnt, makh, diengiai, mahd;
};

// An account of the chart, in account-number order.
struct JournalAccount {
    std::string sotk;
    std::string tentk;
};

// One journal row; a row without the voucher's particulars has soct, loaict and ngayct blank,
// and the blank row between two vouchers has every field blank.
struct JournalRow {
    std::string soct;
    Date ngayct;
    std::string loaict;
    std::string taikhoan;
    Decimal stno, stco;
    std::string diengiai;

    bool operator==(const JournalRow&) const = default;

    // SO_NKC's (and SO_NKC1's) field names, and the row's values in their order; the blank row
    // between two vouchers leaves its amounts blank too.
    static const std::vector<std::string>& fieldNames();
    void storedValues(std::vector<std::string>& values) const;
};

// A row of SO_NKC2: a line of the voucher being laid out.
struct JournalVoucherLine {
    JournalLine line;

    static const std::vector<std::string>& fieldNames();
    void storedValues(std::vector<std::string>& values) const;
};

// A row of the flat list SO_NKC_XLS: a line of the range with the month label ("03/2024") and
// the range text ("26/02/2024->25/03/2024").
struct JournalExportRow {
    JournalLine line;
    std::string thang, tuthang;

    static const std::vector<std::string>& fieldNames();
    void storedValues(std::vector<std::string>& values) const;
};

// The range text of SO_NKC_XLS: both dates as dd/mm/yyyy joined by "->".
std::string journalRangeText(Date first, Date last);

// The journal rows and, beside them, the lines in the journal's order.
struct Journal {
    std::vector<JournalRow> rows;
    std::vector<JournalLine> lines;
};

// Whether a blank row stands between two vouchers (never before the first nor after the last).
enum class BlankRows { BetweenVouchers, None };

// The name of `account`: tentk of the first account of `chart` whose number without blanks
// begins with the account's number without blanks; empty when none does.
std::string journalAccountName(const std::vector<JournalAccount>& chart, std::string_view account);

// A blank, "(", the code without blanks and ")" when the code is two characters or longer;
// empty otherwise.
std::string customerMark(std::string_view makh);

// The indexes of the lines dated from `first` to `last` (both included), ordered by date, sort
// code, kind and number; lines with equal keys in stored order.
std::vector<size_t> journalLineOrder(const std::vector<JournalLine>& lines, Date first, Date last);
// Puts line positions in that order (a blank date first); equal keys keep their order.
void sortJournalOrder(const std::vector<JournalLine>& lines, std::vector<size_t>& order);

// The journal rows of one voucher's lines (in stored order) by its class.
std::vector<JournalRow> voucherJournalRows(const std::vector<JournalLine>& voucher,
                                           const std::vector<JournalAccount>& chart);

// Appends to `journal` the vouchers of the lines dated from `first` to `last`: their rows, with
// a blank row before each voucher when the rule asks for one and rows already stand before it,
// and their lines.
void appendJournal(Journal& journal, const std::vector<JournalLine>& lines, Date first, Date last,
                   const std::vector<JournalAccount>& chart, BlankRows blankRows);
// The same over every line of `lines`, whatever its date (a month's own table walked whole).
// `onVoucher` is told each voucher's first line before it is laid out.
void appendWholeJournal(Journal& journal, const std::vector<JournalLine>& lines,
                        const std::vector<JournalAccount>& chart, BlankRows blankRows,
                        const std::function<void(const JournalLine&)>& onVoucher = {});

// The last voucher laid out, as SO_NKC1 (its rows) and SO_NKC2 (its lines) keep it: the rows
// after the journal's last blank row and the trailing lines with the last line's date, sort
// code, kind and number. Both empty for a journal without rows.
struct JournalVoucher {
    std::vector<JournalRow> rows;
    std::vector<JournalVoucherLine> lines;
};
JournalVoucher lastJournalVoucher(const Journal& journal);

}  // namespace quvel::ledger
