/*
 * Finds the values the line form proposes, reading the tables of the shared VoucherList and
 * writing no row.
 */
#include "vouchers/line_entry.h"

#include "platform/text/compare.h"

namespace quvel::vouchers {

std::string standardEntryText(VoucherList& list, std::string_view tkno, std::string_view tkco) {
    const std::string wanted = text::trimmed(tkno) + text::trimmed(tkco);
    table::Table& entries = list.buttoan();
    for (entries.goTop(); !entries.eof(); entries.skip(1)) {
        const std::string joined =
            text::trimmed(entries.getString("tkno")) + text::trimmed(entries.getString("tkco"));
        // The boundary between the accounts is not kept: 111 and 51 join to 11151, which the entry
        // 111 with 5111 (1115111) begins with. Two blank accounts join to an empty text, so the
        // first entry matches.
        if (joined.compare(0, wanted.size(), wanted) == 0 && joined.size() >= wanted.size())
            return entries.getString("diengiai");
    }
    return {};
}

text::Decimal exchangeRate(text::Decimal stno, text::Decimal stnont) {
    // Keeps the division from a zero divisor; 250000 over 12 gives 20833.33.
    if (stnont.isZero()) return text::Decimal();
    return (stno / stnont).rounded(2);
}

std::string proposedCurrency(VoucherList& list, std::string_view current) {
    if (!text::trimmed(current).empty()) return std::string(current);
    table::Table& kh = list.kh();
    if (kh.eof() || kh.bof()) return "   ";
    return kh.getString("dvnt");
}

}  // namespace quvel::vouchers
