// The rows of the bulk voucher print as values. One voucher (its header, customer and posting
// lines) is laid out first as the rows of DL_IN_CT1, one per posting line in stored order (a cash
// or bank voucher filled up to six rows, each of the first six carrying a caption line), then
// finished as the rows of DL_IN_CT2 by intonghop (cash and bank kinds) or intonghop1 (credit and
// other kinds): one row per distinct debit/credit pair, ordered by debit then credit account,
// with its sums, completed to the kind's minimum of rows (six, or the settings' sdmax). The run's
// rows (DL_IN_CT) are the finished rows of every voucher, one voucher after another. Texts are
// stored bytes (VNI); numbers exact.
#pragma once

#include <string>
#include <vector>

#include "books/bulk_print_kind.h"
#include "platform/base/date.h"
#include "platform/text/decimal.h"

namespace quvel::books {

struct BulkLine {
    std::string tkno, tkco, mahd;
    text::Decimal stno, stco;
    std::string diengiai;
};

// A voucher header with what the print joins to it. Texts as stored (with their blanks).
struct BulkVoucher {
    std::string sophieu;
    Date ngay;
    std::string makh;
    std::string tenkh, diachi;  // from the month's KHDM; empty when the code is not there
    text::Decimal sotien, sotiennt;
    std::string dvnt, lydo, ctkemtheo;
    std::vector<BulkLine> lines;  // the lines with the header's number, in stored order
};

// A row of DL_IN_CT1, DL_IN_CT2 or DL_IN_CT (the three share their fields).
struct BulkPrintRow {
    long sttct = 0;  // the voucher's position in the run, from 1
    std::string sophieu, ngay, thang, nam, makh, tenkh, diachi;
    text::Decimal tongcong, tongcongnt, tygia;
    std::string dvnt, tienchu1, tienchu2;
    std::string tkno, tkco, mahd;
    text::Decimal stno, stco;
    std::string diengiai, loaict, ctkemtheo;
    std::string tkdu;
    long sodongdk = 0;

    bool operator==(const BulkPrintRow&) const = default;

    // The tables' field names, and the row's values in their order.
    static const std::vector<std::string>& fieldNames();
    void storedValues(std::vector<std::string>& values) const;
};

// Caption line n (1 to 6) of a cash or bank voucher; empty for any other n. `onLine` says the
// row holds a posting line, which gives the receipt and the payment their wider name label.
// Requires: kind.family == BulkFamily::CashBank.
std::string captionLine(const BulkPrintKind& kind, const BulkVoucher& voucher, int n, bool onLine);

// The voucher's DL_IN_CT1 rows: one per posting line, then (cash and bank kinds) filler rows up
// to six in all.
std::vector<BulkPrintRow> voucherLines(const BulkPrintKind& kind, const BulkVoucher& voucher);

// The finished rows of a cash or bank voucher from its DL_IN_CT1 rows: max(6, pairs) rows, the
// first six with the caption lines and the counter-account list tkdu.
// Requires: lines.size() >= 6 (voucherLines gives at least six).
std::vector<BulkPrintRow> intonghop(const BulkPrintKind& kind,
                                    const std::vector<BulkPrintRow>& lines);

// The finished rows of a credit or other voucher from its DL_IN_CT1 rows: max(sdmax, pairs)
// rows, the rows past the pairs carrying only the voucher's number, attachments and customer.
std::vector<BulkPrintRow> intonghop1(const BulkVoucher& voucher,
                                     const std::vector<BulkPrintRow>& lines, long sdmax);

// A run laid out: every voucher's finished rows, and the last voucher's rows of both steps (as
// DL_IN_CT1 and DL_IN_CT2 end the run).
struct BulkPrintRun {
    long vouchers = 0;
    std::vector<BulkPrintRow> rows;
    std::vector<BulkPrintRow> lastLines;
    std::vector<BulkPrintRow> lastFinished;
};

// Lays out one more voucher of the run and appends its finished rows, numbered as the run's
// next voucher.
void appendVoucher(BulkPrintRun& run, const BulkPrintKind& kind, const BulkVoucher& voucher,
                   long sdmax);

}  // namespace quvel::books
