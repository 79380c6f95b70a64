// The data check's voucher consistency passes, which only report and change nothing in the
// month: each voucher's amount against the goods and VAT of its invoice lines (KQKT2,
// kqkt_sotien_hoadon), the leaf accounts' opening debits against their opening credits (a
// message), each kind's numbers against its dates (KQKT2, kqkt_soct_ngay), and the posting lines
// whose voucher header does not exist (KQKT, kqkt_chitietco). A pass that works kind by kind
// numbers its findings from 1 within each kind and previews each kind that has findings apart,
// in its own order of kinds. Voucher numbers are filled when the kind's number field is greater
// than four blanks, and compare as their stored bytes.
#pragma once

#include <string>
#include <string_view>

#include "closing/check_month.h"
#include "data/voucher_kind.h"
#include "platform/base/date.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::closing {

// One KQKT2 row as a value: a voucher found at fault.
struct VoucherFindingRow {
    long stt = 0;
    std::string mact, soct;  // the kind's line code ("TH" for the other voucher), the number
    Date ngayct;             // the header's date
    std::string nsd;         // the header's user, stored bytes without trailing blanks
    std::string ketqua;      // VNI
    // The amount check: the header's amount with its sign, its invoice lines' goods plus VAT,
    // and the first less the second; 0 for the number check.
    text::Decimal thanhtien1, thanhtien2, thanhtien3;

    friend bool operator==(const VoucherFindingRow&, const VoucherFindingRow&) = default;
};

// The row as KQKT2 takes it.
table::RowValues voucherFindingValues(const VoucherFindingRow& row);

// The word that names a kind in the check's texts: "thu", "chi", "BC", "BN", "BT", "MT", "TH".
std::string_view checkKindWord(const data::VoucherKindInfo& kind);
// A number field's stored bytes hold a number: they are greater than four blanks.
bool isFilledNumber(std::string_view stored);

// The finding texts (VNI) for a kind.
std::string amountFindingText(const data::VoucherKindInfo& kind);  // "Phieáu thu coù toång ..."
std::string numberDateFindingText(const data::VoucherKindInfo& kind);  // "... soá vaø ngaøy ..."
std::string missingHeaderFindingText(const data::VoucherKindInfo& kind);
// "Toång soá döï nôï, soá dö coù ñaàu kyø caùc taøi khoaûn khoâng caân baèng!"
const std::string& unbalancedOpeningsMessage();

// Each voucher of PT, BC, BT (against HDDR), then PC, BN, MT (against HDDV) that has invoice
// lines, whose amount and invoice total (goods plus VAT over the lines of its number) differ in
// absolute value. The other voucher takes no part. Previews kqkt_sotien_hoadon per kind.
Status checkVoucherAmounts(CheckMonth& month, Prompter& prompter);

// The chart's openings: sdno summed over the leaf accounts (maxl beginning with "Con") against
// sdco summed over them; when they differ, one message. Parents and foreign openings are not
// counted.
Status checkOpeningBalances(CheckMonth& month, Prompter& prompter);

// For each kind in the order of voucherKinds(), each header dated later than some header of the
// kind with a higher number (equal dates are in order); the higher-numbered one is not reported
// for that pair. Previews kqkt_soct_ngay per kind.
Status checkNumberDates(CheckMonth& month, Prompter& prompter);

// For each kind in the order of voucherKinds(), each posting line whose number for the kind is
// filled and that no header of the kind carries, with the line's own date, description,
// accounts and amounts. Previews kqkt_chitietco per kind.
Status checkLinesWithoutHeader(CheckMonth& month, Prompter& prompter);

}  // namespace quvel::closing
