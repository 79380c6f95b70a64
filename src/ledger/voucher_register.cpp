/*
 * Picks the journal lines of a date range and of the chosen voucher kinds, sorts them and turns
 * them into register rows. registerRows asks RegisterKinds::takes about each dated line within the
 * range; storedValues later writes a row as texts in the order of fieldNames. registerDateFits is
 * a separate test of a date against an accounting month.
 */
#include "ledger/voucher_register.h"

#include <algorithm>

#include "platform/table/field_codec.h"
#include "platform/text/compare.h"

namespace quvel::ledger {

bool RegisterKinds::takes(std::string_view loaict) const {
    // The code is compared without its surrounding blanks; TH follows the switch pk, and an
    // unknown code is refused.
    const std::string code = text::trimmed(loaict);
    if (code == "PT") return pt;
    if (code == "PC") return pc;
    if (code == "BC") return bc;
    if (code == "BN") return bn;
    if (code == "BT") return bt;
    if (code == "MT") return mt;
    if (code == "TH") return pk;
    return false;
}

const std::vector<std::string>& RegisterRow::fieldNames() {
    // storedValues fills its values by index, so a change of this order must be made there too.
    static const std::vector<std::string> names = {"loaict", "soct", "ngayct", "tkno",    "tkco",
                                                   "mahd",   "stno", "stco",   "diengiai"};
    return names;
}

void RegisterRow::storedValues(std::vector<std::string>& values) const {
    // The vector is resized and its strings overwritten, so a caller can pass the same one for row
    // after row.
    values.resize(fieldNames().size());
    values[0].assign(loaict);
    values[1].assign(soct);
    table::codec::dateText(ngayct, values[2]);
    values[3].assign(tkno);
    values[4].assign(tkco);
    values[5].assign(mahd);
    table::codec::numberText(stno, 0, values[6]);
    table::codec::numberText(stco, 0, values[7]);
    values[8].assign(diengiai);
}

bool registerDateFits(Date date, int thang, int closingDay) {
    if (date.isBlank()) return false;
    int month = date.month();
    // With closing day 25, 26 March counts as month 4 and 25 March as month 3; 26 December stays
    // in month 12. The year is not compared.
    if (date.day() > closingDay && month != 12) ++month;
    return month == thang;
}

std::vector<RegisterRow> registerRows(const std::vector<JournalLine>& lines, Date first, Date last,
                                      const RegisterKinds& kinds) {
    // Positions are sorted instead of lines, which spares copying them. A blank first or last date
    // leaves this empty, so no rows result; both bounds are inclusive.
    std::vector<size_t> order;
    if (!first.isBlank() && !last.isBlank())
        for (size_t i = 0; i < lines.size(); ++i)
            if (!lines[i].ngayct.isBlank() && first <= lines[i].ngayct &&
                lines[i].ngayct <= last && kinds.takes(lines[i].loaict))
                order.push_back(i);
    // The stable sort keeps lines with equal date and sapxep in their journal order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (lines[a].ngayct != lines[b].ngayct) return lines[a].ngayct < lines[b].ngayct;
        return lines[a].sapxep < lines[b].sapxep;
    });
    std::vector<RegisterRow> rows;
    rows.reserve(order.size());
    for (size_t i : order) {
        const JournalLine& line = lines[i];
        RegisterRow row{line.loaict, line.soct, line.ngayct, line.tkno, line.tkco,
                        line.mahd,   line.stno, line.stco,   text::trimmed(line.diengiai)};
        const std::string makh = text::trimmed(line.makh);
        // A text "Thu" with makh "KH01" becomes "Thu (KH01)"; a blank makh adds nothing.
        if (!makh.empty()) row.diengiai += " (" + makh + ")";
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace quvel::ledger
