/*
 * Adds up a voucher's lines and its invoices, and turns each sum into column values for the
 * voucher's header. Each side works in two steps: a walk over the voucher's rows collects the
 * totals, then a row function formats them and compares them with the other side's total as it
 * stands in the header. Nothing is written to a table here; the callers get the values.
 */
#include "ledger/header_totals.h"

#include <algorithm>

#include "ledger/row_write.h"
#include "ledger/voucher_rows.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::ledger {

namespace {

using text::Decimal;

// `count` right-aligned in `width` positions; asterisks when it does not fit.
std::string rightAligned(int count, int width) {
    // In width 3, 12 becomes " 12" and 1000 becomes "***", so the result is exactly `width` long.
    const std::string digits = std::to_string(count);
    if (static_cast<int>(digits.size()) > width) return std::string(width, '*');
    return std::string(width - digits.size(), ' ') + digits;
}

// The purchase side names its documents by the type of the first counted line.
std::string purchasePrefix(std::string_view type) {
    // Just the first two bytes count, in upper case; a shorter or different type falls through to
    // the general prefix.
    const std::string_view first = type.substr(0, std::min<size_t>(2, type.size()));
    if (first == "GT") return text::vni("Hoaù ñôn: ");
    if (first == "GN") return text::vni("Giaáy noäp tieàn: ");
    if (first == "BL") return text::vni("Bieân lai: ");
    if (first == "TK") return text::vni("Tôø khai HQ: ");
    return text::vni("Soá CT: ");
}

// ks: the invoices' total is not 0 and differs by absolute value from the lines' total.
Decimal mismatch(Decimal invoices, Decimal lines) {
    // Invoices of -110 against lines of 110 give 0, 110 against 100 gives 1, and 0 against 100
    // gives 0.
    return Decimal(!invoices.isZero() && invoices.abs() != lines.abs() ? 1 : 0);
}

}  // namespace

Result<LineTotals> lineTotals(table::Table& ctct, const data::VoucherKindInfo& kind,
                              std::string_view number) {
    LineTotals totals;
    Status walked = forEachVoucherRow(ctct, kind, number, [&] {
        totals.amount += ctct.getNumber("stco");
        totals.foreignAmount += ctct.getNumber("stcont");
        // The old count is tested, so the description comes from the first row alone, even when it
        // is blank.
        if (totals.lines++ == 0) totals.firstDescription = ctct.getString("diengiai");
        // Later rows overwrite earlier ones: the currency is that of the last row with a nonzero
        // stnont.
        if (!ctct.getNumber("stnont").isZero()) totals.currency = ctct.getString("dvnt");
        return Status::ok();
    });
    // A failed walk returns its status, never the partial sums.
    if (!walked) return walked;
    return totals;
}

table::RowValues lineTotalsRow(const LineTotals& totals, const table::Table& header) {
    const Decimal invoices = header.getNumber("tienhang") + header.getNumber("thuevat");
    RowWrite row;
    row.number("sotien", totals.amount)
        .number("sotiennt", totals.foreignAmount)
        .text("dvnt", totals.currency)
        .number("ks", mismatch(invoices, totals.amount));
    // Fills the reason just when the header has none, so text already there is kept.
    if (text::trimmed(header.getString("lydo")).empty()) row.text("lydo", totals.firstDescription);
    return row.values();
}

Result<InvoiceTotals> invoiceTotals(table::Table& invoices, const data::VoucherKindInfo& kind,
                                    std::string_view number, bool salesSide) {
    InvoiceTotals totals;
    Status walked = forEachVoucherRow(invoices, kind, number, [&] {
        const Decimal goods = invoices.getNumber("tienhang");
        const Decimal vat = invoices.getNumber("thuevat");
        totals.goods += goods;
        totals.vat += vat;
        // A row whose goods and VAT cancel out, say 100 and -100, still enters both sums but is
        // neither counted nor listed.
        if (!(goods + vat).isZero()) {
            // The prefix is set once, at the first counted row; later ones add a comma, giving
            // "Hoaù ñôn: 001, 002".
            if (++totals.counted == 1)
                totals.listText = salesSide ? text::vni("Hoaù ñôn: ")
                                            : purchasePrefix(invoices.getString("loaihd"));
            else
                totals.listText += ", ";
            totals.listText += text::trimRight(invoices.getString("sohd"));
        }
        return Status::ok();
    });
    if (!walked) return walked;
    return totals;
}

table::RowValues invoiceTotalsRow(const InvoiceTotals& totals, const table::Table& header) {
    const Decimal total = totals.goods + totals.vat;
    RowWrite row;
    // With nothing counted, ctkemtheo is left out of the values, while tong_sohd is still given,
    // as an empty text.
    if (totals.counted > 0)
        row.text("ctkemtheo", attachedDocuments(totals.listText, totals.counted));
    row.number("tienhang", totals.goods)
        .number("thuevat", totals.vat)
        .number("tongcong", total)
        .number("ks", mismatch(total, header.getNumber("sotien")))
        .text("tong_sohd", invoiceCountText(totals.counted));
    return row.values();
}

std::string attachedDocuments(std::string_view listText, int count) {
    std::string result(listText);
    // Both branches end at 50 bytes for counts up to 999: 45 padded plus "(", or 41 plus "... (",
    // make 46, then three for the count and one for ")". A text of 45 bytes is already cut.
    if (result.size() < 45)
        result = text::padRight(result, 45) + "(";
    else
        result = result.substr(0, 41) + "... (";
    return result + rightAligned(count, 3) + ")";
}

std::string invoiceCountText(int count) {
    if (count < 1) return {};
    // A count of 3 reads "Toång coäng (   3 HÑ)"; above 9999 the number turns to four asterisks.
    return text::vni("Toång coäng (") + rightAligned(count, 4) + text::vni(" HÑ") + ")";
}

}  // namespace quvel::ledger
