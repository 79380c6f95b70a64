// The two kinds of goods invoice, purchases (HHNK with its lines NKCT) and VAT sales (HHXK with
// XKCT): the programs, the lists, the forms and the print are the same for both but for what
// this tells apart. Nothing of either is posted to the ledger.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quvel::stock {

enum class InvoiceSide { Purchase, Sales };

struct InvoiceSideInfo {
    InvoiceSide side;
    std::string_view program;       // hh_nhapkho, hh_xuatkho
    std::string_view headerFamily;  // the month's headers: HHNK, HHXK
    std::string_view lineFamily;    // the month's lines: NKCT, XKCT
    std::string_view layout;        // the printed invoice in DREPORT_inhd: MAU_HDDV, MAU_HDDR
    std::string_view printProgram;  // F12's print run headless: hh_nhapkho_in, hh_xuatkho_in
    // The fields a new header takes from the current one (besides the two proposed numbers).
    std::vector<std::string> carried;
    // The header fields the printed invoice copies (its date goes as day, month and year).
    std::vector<std::string> printedHeader;
    std::string addCaption, editCaption;          // TCVN3, the header form
    std::string addLineCaption, editLineCaption;  // TCVN3, the line forms
    std::string formHeading;                      // VNI: "HOAÙ ÑÔN - NHAÄP KHO" / "HOAÙ ÑÔN GTGT"
    std::string lineFormHeading;                  // VNI
    int lineNameWidth;  // characters the new-line and edit forms take for the name: 40, 50
};

const InvoiceSideInfo& invoiceSide(InvoiceSide side);

}  // namespace quvel::stock
